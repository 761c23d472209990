#pragma once

#include <glm/glm.hpp>

#include "engine/render/InstanceBatches.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// Everything one frame draws, gathered from the world on the CPU before any GL call.
struct FrameDrawLists {
    bool hasCamera = false;
    glm::mat4 viewProjection{1.0f};
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::ivec2 viewport{0, 0};  // drawable pixels
    LightingSettings lighting;
    InstanceBatches opaque;          // every MeshRenderer part
    InstanceBatches particles;       // every live particle
    InstanceBatches outlineMasks;    // the parts of outlined objects, marking the inside that no outline covers
    InstanceBatches outlineAll;      // hulls of mode All: drawn over everything
    InstanceBatches outlineVisible;  // hulls of mode Visible: depth tested
    UiDrawList ui;

    void Clear();
};

}  // namespace engine
