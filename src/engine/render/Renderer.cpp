#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"
#include "engine/render/LitPass.h"
#include "engine/render/OutlinePass.h"
#include "engine/render/ShadowPass.h"
#include "engine/render/UiPass.h"

namespace engine {

Renderer::Renderer()
    : litPass(std::make_unique<LitPass>()),
      shadowPass(std::make_unique<ShadowPass>()),
      outlinePass(std::make_unique<OutlinePass>()),
      uiPass(std::make_unique<UiPass>()) {}

Renderer::~Renderer() = default;

bool Renderer::IsReady() const {
    return litPass->IsValid() && shadowPass->IsValid() && outlinePass->IsValid() && uiPass->IsValid();
}

void Renderer::Render(World& world) {
    stats = {};
    // The 3D scene fills the whole surface; the interface keeps its column (the whole surface but in a landscape
    // window, where it is a portrait strip in the middle) and may reach past it, as a dim over everything does.
    const glm::ivec2 column{Screen::Width(), Screen::Height()};
    const glm::ivec2 origin{Screen::OriginX(), Screen::OriginY()};
    const glm::ivec2 surface{Screen::SurfaceWidth(), Screen::SurfaceHeight()};
    builder.Build(world, surface, uiSource, lists);

    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    const bool sampled = lists.hasCamera && multisample.Begin(surface);
    glViewport(0, 0, surface.x, surface.y);
    const glm::vec4 clear = lists.hasCamera ? lists.clearColor : backdrop;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    if (lists.hasCamera) {
        DrawScene();
        if (sampled) multisample.Resolve({0, 0}, surface);
    }
    uiPass->Draw(lists.ui, surface, origin, stats);
    meshes.Sweep();
}

void Renderer::DrawScene() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes face where cross(b - a, c - a) points; the camera's flip from the left-handed world into GL's
    // view space mirrors the picture, so a front face arrives clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // Patterned surfaces first, marking where they are the nearest thing so far: what stands on them later
    // covers the mark's colour but not the mark, and the shadow's depth test keeps it off those things.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, ShadowPass::ReceiverBit, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(ShadowPass::ReceiverBit);
    for (size_t i = 0; i < lists.patternedCount; ++i)
        litPass->Draw(lists.patterned[i].batches, lists, meshes, stats, lists.patterned[i].pattern);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    litPass->Draw(lists.opaque, lists, meshes, stats);
    shadowPass->Draw(lists, meshes, stats);
    litPass->Draw(lists.particles, lists, meshes, stats);
    outlinePass->Draw(lists, meshes, stats);
}

CapturedImage Renderer::CaptureFrame() const {
    // The whole window: what the player sees.
    return FrameCapture::ReadFramebuffer({0, 0}, lists.viewport);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path) const {
    return FrameCapture::WritePng(path, CaptureFrame());
}

}  // namespace engine
