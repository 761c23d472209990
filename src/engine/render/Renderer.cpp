#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"
#include "engine/render/FloorPass.h"
#include "engine/render/LitPass.h"
#include "engine/render/OutlinePass.h"
#include "engine/render/ShadowPass.h"
#include "engine/render/UiPass.h"

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// The page's WebGL context antialiases the default framebuffer and the browser resolves it: a target of our
// own would only add a blit.
constexpr bool UsesOwnMultisampleTarget = false;
#else
constexpr bool UsesOwnMultisampleTarget = true;
#endif

}  // namespace

Renderer::Renderer()
    : litPass(std::make_unique<LitPass>()),
      floorPass(std::make_unique<FloorPass>()),
      shadowPass(std::make_unique<ShadowPass>()),
      outlinePass(std::make_unique<OutlinePass>()),
      uiPass(std::make_unique<UiPass>()) {}

Renderer::~Renderer() = default;

bool Renderer::IsReady() const {
    return litPass->IsValid() && floorPass->IsValid() && shadowPass->IsValid() && outlinePass->IsValid() &&
           uiPass->IsValid();
}

void Renderer::Render(World& world) {
    stats = {};
    // The 3D scene fills the whole surface; the interface keeps its column (the whole surface but in a landscape
    // window, where it is a portrait strip in the middle), placed at the origin, and may reach past it, as a dim
    // over everything does.
    const glm::ivec2 origin{Screen::OriginX(), Screen::OriginY()};
    const glm::ivec2 surface{Screen::SurfaceWidth(), Screen::SurfaceHeight()};
    builder.Build(world, surface, uiSource, lists);

    // One pass: everything is cleared first (so a tile-based GPU loads nothing), the scene and the UI are drawn
    // into the same target, and that is resolved once into the window. A frame of UI alone (the loading
    // screen) is drawn straight into the window: the UI feathers its own edges, and the first frame of a start
    // then waits for no multisampled target.
    const bool sampled = UsesOwnMultisampleTarget && lists.hasCamera && multisample.Begin(surface);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glViewport(0, 0, surface.x, surface.y);
    const glm::vec4 clear = lists.hasCamera ? lists.clearColor : backdrop;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    if (lists.hasCamera) DrawScene();
    uiPass->Draw(lists.ui, surface, origin, stats);
    if (sampled) multisample.Resolve();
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
    // What stands on the floors goes first, so the depth test spares the floors' costlier fragments beneath it.
    litPass->Draw(lists.opaque, lists, meshes, stats);
    // The patterned surfaces then mark where they are the nearest thing: the shadows fall only there, never on
    // what stands on them or into an opening.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, ShadowPass::ReceiverBit, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(ShadowPass::ReceiverBit);
    for (size_t i = 0; i < lists.patternedCount; ++i)
        floorPass->Draw(lists.patterned[i], i, lists, meshes, stats);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    shadowPass->Draw(lists, meshes, stats);
    litPass->Draw(lists.particles, lists, meshes, stats);
    outlinePass->Draw(lists, meshes, stats);
}

CapturedImage Renderer::CaptureFrame() const {
    // The whole window: what the player sees. The resolve left the discarded target bound for reading.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return FrameCapture::ReadFramebuffer({0, 0}, lists.viewport);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path) const {
    return FrameCapture::WritePng(path, CaptureFrame());
}

}  // namespace engine
