#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "game/makeover/RoomBox.h"

namespace engine {
class Canvas;
}

namespace game {

// Places the makeover camera so the whole room stands in view on any screen shape. The camera keeps the
// direction and field of view the room was authored with and only moves: as close as it can while every
// corner of the room's box lies inside the stage, the part of the screen between the interface's bottom row
// and the title band, with the room centred across and standing on the stage's floor. On a tall phone the
// width decides, and the height left over goes to the sky and the title band above the room. It frames on
// start and again whenever the screen changes size. Stage edges are in the interface canvas's reference units.
class RoomFraming : public engine::Component {
public:
    RoomBox box;
    const engine::Canvas* canvas = nullptr;  // the interface, for its reference units; none: 1 unit = 1 pixel
    float stageBottom = 0.0f;      // reference units above the screen's bottom edge
    float stageTop = 0.0f;         // reference units above the screen's centre
    float sideMargin = 0.0f;       // reference units kept free at the left and right edges

protected:
    void OnStart() override;
    void Update(float seconds) override;

private:
    void Frame();

    glm::ivec2 framedFor{0};
};

}  // namespace game
