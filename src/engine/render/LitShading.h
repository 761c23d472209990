#pragma once

#include "engine/render/FrameDrawLists.h"
#include "engine/render/ShaderProgram.h"

namespace engine::LitShading {

// The vertex shader of every lit surface. The art is flat-shaded, so the light is worked out once per face
// here (every vertex of a face carries its normal) and passed on flat, for both sides of the face: a flat quad
// (a confetti piece) is seen from both.
extern const char* const VertexSource;
// The start of every lit fragment shader: its inputs, and Shade, which lights an albedo with its face's light,
// darkens the sides of things near the floor and fogs what lies below it. Each shader adds its own main.
extern const char* const FragmentHead;

// Sets the uniforms of both from the frame's camera and lighting; the shader is in use.
void SetUniforms(ShaderProgram& shader, const FrameDrawLists& frame);

}  // namespace engine::LitShading
