#pragma once

#include <functional>

#include "engine/render/FrameDrawLists.h"

namespace engine {

class Camera;
class World;

using UiSource = std::function<void(UiDrawList& list)>;

// Gathers a frame's draw lists from the world: the main camera, the scene's lighting, every active
// MeshRenderer's parts grouped by mesh (patterned objects apart), the blob shadows, the outlined objects, the live particles and the UI (from the UI
// source, called once per frame with an empty list). CPU only: no GL context is needed.
class FrameBuilder {
public:
    void Build(World& world, glm::ivec2 viewport, const UiSource& uiSource, FrameDrawLists& lists) const;

private:
    static void AddRenderers(World& world, FrameDrawLists& lists);
    static void AddShadows(World& world, FrameDrawLists& lists);
    static void AddOutlines(World& world, FrameDrawLists& lists);
    static void AddParticles(World& world, const Camera& camera, FrameDrawLists& lists);
};

}  // namespace engine
