/*
 * Draws plain lit meshes by joining the shared LitShading sources with a main that shades the
 * instance colour alone; an empty list returns before the shader is bound or any uniform set.
 */
#include "engine/render/LitPass.h"

#include <string>

#include "engine/render/LitShading.h"

namespace engine {
namespace {

const char* const FragmentMain = R"(
void main() { fragColor = Shade(vAlbedo); }
)";

}  // namespace

LitPass::LitPass()
    : shader("lit", LitShading::VertexSource, (std::string(LitShading::FragmentHead) + FragmentMain).c_str()) {}

void LitPass::Draw(const InstanceBatches& batches, const FrameDrawLists& frame, MeshBufferCache& meshes,
                   RenderStats& stats) {
    if (batches.Batches().empty()) return;
    shader.Use();
    LitShading::SetUniforms(shader, frame);
    batcher.Draw(batches, meshes, stats);
}

}  // namespace engine
