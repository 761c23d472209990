#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

// Hides the joystick when the level ends and shows it again on a revive, by alpha alone: nothing is
// deactivated, so the joystick keeps its state. The images are `background` and `handle` with everything
// drawn below them (ring, disc, rim); "opaque" is the alpha each image was built with, so a translucent ring
// comes back translucent. Changes are immediate.
//   HoleGameplayEvents.TimeUp, ScoreGoalCompleted   MakeTransparent
//   HoleUIEvents.DontGiveUp                         MakeOpaque
class JoystickVisibility : public engine::Component {
public:
    engine::Image* background = nullptr;
    engine::Image* handle = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    struct ImageAlpha {
        engine::Image* image;
        float opaque;
    };

    void MakeOpaque();
    void MakeTransparent();
    void Collect(engine::Image* root);

    std::vector<ImageAlpha> images;
};

}  // namespace game
