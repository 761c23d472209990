#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/FrameBuilder.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/MultisampleTarget.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class FloorPass;
class LitPass;
class OutlinePass;
class ShadowPass;
class UiPass;

// Draws the world at the end of every frame (the Render step of WorldSystem), into the current GL context over
// the Screen's whole surface: the main camera's view of every MeshRenderer, lit per face and fogged, the floors
// patterned where a PatternedSurface says so, with blob shadows on those surfaces; the particles; the outlines;
// then the UI on top, placed at the Screen's origin: all in one pass, multisampled where the driver allows (see
// MultisampleTarget). Add it after every other system so that it draws what they have settled.
// It does not present the frame: the frame loop reads back a screenshot, if wanted, and then presents.
class Renderer : public WorldSystem {
public:
    // Needs a current OpenGL ES 3.0 context; check IsReady (a shader that does not build logs its error).
    Renderer();
    ~Renderer() override;

    bool IsReady() const;
    // Called once per frame with an empty list to fill with the frame's UI.
    void SetUiSource(UiSource source) { uiSource = std::move(source); }
    // The colour the surface is cleared to while no camera draws (a camera's own clear colour wins).
    void SetBackdrop(glm::vec4 color) { backdrop = color; }

    void Render(World& world) override;

    const RenderStats& LastFrameStats() const { return stats; }
    const FrameDrawLists& LastFrameLists() const { return lists; }
    // The frame drawn by the last Render, read back before it is presented: the whole drawable.
    CapturedImage CaptureFrame() const;
    bool SaveScreenshot(const std::filesystem::path& path) const;

private:
    void DrawScene();

    FrameBuilder builder;
    FrameDrawLists lists;
    glm::vec4 backdrop{0.0f, 0.0f, 0.0f, 1.0f};
    MeshBufferCache meshes;
    std::unique_ptr<LitPass> litPass;
    std::unique_ptr<FloorPass> floorPass;
    std::unique_ptr<ShadowPass> shadowPass;
    std::unique_ptr<OutlinePass> outlinePass;
    MultisampleTarget multisample;
    std::unique_ptr<UiPass> uiPass;
    UiSource uiSource;
    RenderStats stats;
};

}  // namespace engine
