/*
 * Compiles a vertex and a fragment shader, links them into a program and remembers uniform
 * locations by name. Failures are logged rather than thrown, and a program that does not link is
 * deleted and set back to 0. The constructor needs a current GL context, as do the other calls
 * that reach GL.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

GLuint Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
    Log::Error("Shader {} ({}) does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
               message);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    // Both stages are compiled before either is checked, so errors in both are logged in one run.
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char message[1024] = {};
            glGetProgramInfoLog(program, sizeof(message), nullptr, message);
            Log::Error("Shader {} does not link: {}", name, message);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // The linked program no longer needs these: GL only flags an attached shader and frees it
    // along with the program.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

void ShaderProgram::Use() const { glUseProgram(program); }

int ShaderProgram::Uniform(const std::string& uniformName) {
    const auto found = uniforms.find(uniformName);
    if (found != uniforms.end()) return found->second;
    // A missing name is cached as -1 too, so it is looked up once; glUniform calls ignore location
    // -1. Locations stay fixed because the program is linked only in the constructor.
    const int location = program ? glGetUniformLocation(program, uniformName.c_str()) : -1;
    uniforms.emplace(uniformName, location);
    return location;
}

}  // namespace engine
