#pragma once

namespace game {

// What steers the hole: two axes in -1..1, read once a frame. The on-screen joystick is one; the hole needs
// nothing else of it.
class SteeringInput {
public:
    virtual float Horizontal() const = 0;  // -1 pushes towards world -x, 1 towards +x
    virtual float Vertical() const = 0;    // -1 pushes towards world -z, 1 towards +z

protected:
    ~SteeringInput() = default;
};

}  // namespace game
