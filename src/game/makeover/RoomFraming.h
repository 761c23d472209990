#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "game/makeover/RoomBox.h"

namespace engine {
class Canvas;
}

namespace game {

// Places the makeover camera so the room fills the screen on any shape. The camera keeps the direction and
// field of view the room was authored with and only moves: as close as it can while the room's box spans the
// screen's width, centred across, with its lowest corner standing on the stage's
// floor, the interface's bottom row. On a tall phone the height left over goes to the room itself, its walls
// rising under the title band and, if they are tall enough, past the screen's top edge; a room too tall for the
// screen is cut at the top, never shrunk. In a landscape window the view fills the whole window, and the whole
// room stands between the stage's floor and the top edge, centred. It frames on start and again whenever the
// screen changes size. Stage edges are in the interface canvas's reference units.
class RoomFraming : public engine::Component {
public:
    RoomBox box;
    const engine::Canvas* canvas = nullptr;  // the interface, for its reference units; none: 1 unit = 1 pixel
    float stageBottom = 0.0f;      // reference units above the screen's bottom edge

protected:
    void OnStart() override;
    void Update(float seconds) override;

private:
    void Frame();

    glm::ivec2 framedFor{0};
};

}  // namespace game
