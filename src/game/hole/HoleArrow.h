#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class HoleMovement;

// The direction arrow around the hole: shown only while the stick asks the hole to move (also when a bound
// stops it), turned about its local z axis by the signed angle from straight up (0, 1) to the stick's
// direction, positive to the left: right is -90 degrees, left +90, down 180.
class HoleArrow : public engine::Component {
public:
    HoleArrow(const HoleMovement& movement, engine::GameObject& holeArrowParent)
        : movement(movement), holeArrowParent(holeArrowParent) {}

    engine::GameObject& Arrow() const { return holeArrowParent; }

protected:
    void Update(float seconds) override;

private:
    const HoleMovement& movement;
    engine::GameObject& holeArrowParent;  // its local z axis is the world's vertical
};

}  // namespace game
