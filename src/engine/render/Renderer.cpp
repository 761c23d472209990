#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"
#include "engine/render/LitPass.h"
#include "engine/render/OutlinePass.h"
#include "engine/render/UiPass.h"

namespace engine {

Renderer::Renderer()
    : litPass(std::make_unique<LitPass>()),
      outlinePass(std::make_unique<OutlinePass>()),
      uiPass(std::make_unique<UiPass>()) {}

Renderer::~Renderer() = default;

bool Renderer::IsReady() const { return litPass->IsValid() && outlinePass->IsValid() && uiPass->IsValid(); }

void Renderer::Render(World& world) {
    stats = {};
    const glm::ivec2 viewport{Screen::Width(), Screen::Height()};
    builder.Build(world, viewport, uiSource, lists);

    glViewport(0, 0, viewport.x, viewport.y);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(lists.clearColor.r, lists.clearColor.g, lists.clearColor.b, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    if (lists.hasCamera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Meshes face where cross(b - a, c - a) points; the camera's flip from the left-handed world into GL's
        // view space mirrors the picture, so a front face arrives clockwise on screen.
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        litPass->Draw(lists.opaque, lists, meshes, stats);
        litPass->Draw(lists.particles, lists, meshes, stats);
        outlinePass->Draw(lists, meshes, stats);
    }
    uiPass->Draw(lists.ui, viewport, stats);
    meshes.Sweep();
}

CapturedImage Renderer::CaptureFrame() const { return FrameCapture::ReadFramebuffer(lists.viewport); }

bool Renderer::SaveScreenshot(const std::filesystem::path& path) const {
    return FrameCapture::WritePng(path, CaptureFrame());
}

}  // namespace engine
