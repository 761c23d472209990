#pragma once

#include <string>
#include <unordered_map>

namespace engine {

// A linked GLSL ES 3.00 program. Needs a current GL context for its whole life.
class ShaderProgram {
public:
    // Compiles and links; on failure logs the compiler's message under the given name and stays invalid.
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool IsValid() const { return program != 0; }
    void Use() const;
    // -1 when the program has no such active uniform (GL then ignores the write).
    int Uniform(const std::string& uniformName);

private:
    unsigned program = 0;
    std::unordered_map<std::string, int> uniforms;
};

}  // namespace engine
