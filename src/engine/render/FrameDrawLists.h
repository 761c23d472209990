#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/InstanceBatches.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SurfacePattern.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// The parts of one patterned object (see PatternedSurface).
struct PatternedDraw {
    SurfacePattern pattern;
    InstanceBatches batches;
};

// Everything one frame draws, gathered from the world on the CPU before any GL call.
struct FrameDrawLists {
    bool hasCamera = false;
    glm::mat4 viewProjection{1.0f};
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::ivec2 viewport{0, 0};  // drawable pixels
    LightingSettings lighting;
    InstanceBatches opaque;  // every MeshRenderer part of an object without a pattern
    std::vector<PatternedDraw>
        patterned;  // the first patternedCount are this frame's; the rest keep capacity
    size_t patternedCount = 0;
    InstanceBatches shadows;         // one quad per BlobShadow, lying on the floor, darkness in alpha
    InstanceBatches particles;       // every live particle
    InstanceBatches outlineMasks;    // the parts of outlined objects, marking the inside that no outline covers
    InstanceBatches outlineAll;      // hulls of mode All: drawn over everything
    InstanceBatches outlineVisible;  // hulls of mode Visible: depth tested
    UiDrawList ui;

    void Clear();
    // A fresh entry of `patterned` for this frame.
    PatternedDraw& AddPatterned(const SurfacePattern& pattern);
};

}  // namespace engine
