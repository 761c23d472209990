#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Mesh;
}

namespace game {

class HoleMovement;

// Draws the floor from the very mesh the physics uses, so the opening the player sees is the one items fall
// through. It rebuilds its look only when the hole has re-cut the floor since the last frame.
class CutFloorLook : public engine::Component {
public:
    CutFloorLook(const HoleMovement& holeMovement, std::shared_ptr<engine::Mesh> mesh)
        : holeMovement(holeMovement), mesh(std::move(mesh)) {}

protected:
    void Update(float seconds) override;

private:
    const HoleMovement& holeMovement;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<glm::vec2> points;  // kept between re-cuts: the floor changes nearly every frame
    std::uint64_t shownRevision = 0;
};

}  // namespace game
