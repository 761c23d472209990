#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

// Marks the opening in the makeover room's floor that fired items rise out of. On create it stores its world
// position and the x of its local scale where FurnitureBase reads them; both stay zero until one is created.
// The room has exactly one.
class MakeoverHole : public engine::Component {
public:
    static constexpr float RimDiameter = 2.2f;  // world units at scale 1, across the rim round the opening

    static glm::vec3 Position() { return position; }
    static float Scale() { return scale; }

protected:
    void OnCreate() override;

private:
    static inline glm::vec3 position{0.0f};
    static inline float scale = 0.0f;
};

}  // namespace game
