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

class CutFloor;

// Draws the floor from the cut floor's own mesh, so the opening the player sees is the one items fall through.
//
// Each frame, after the hole has moved, it has the floor cut at the hole's current pose: the rim and the pit,
// children of the hole, are drawn at that pose, and an opening left at the last physics step's pose would show
// a crescent of the pit's wall outside the rim on the trailing side. The look is rebuilt only when the cut
// changed, so at most once per drawn frame, and not at all in a run without a renderer.
class CutFloorLook : public engine::Component {
public:
    CutFloorLook(CutFloor& cutFloor, std::shared_ptr<engine::Mesh> mesh)
        : cutFloor(cutFloor), mesh(std::move(mesh)) {}

protected:
    void OnCreate() override;
    void Update(float seconds) override;

private:
    CutFloor& cutFloor;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<glm::vec2> points;  // kept between cuts: the floor changes nearly every frame
    std::uint64_t shownRevision = 0;
    bool drawn = false;  // a renderer draws this world
};

}  // namespace game
