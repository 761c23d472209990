#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The makeover scene's opening banner. On start the band is closed and the two lines wait off screen, the
// upper one to the right, the lower one to the left. Once the curtain has opened (its wait and slide) and
// AfterSceneTransitionDelay more, the band opens and both lines slide in; SideTextDisplayTime after the upper
// one arrives MakeoverUIEvents.ShowButtons is raised and both slide out the other way, the band closing with
// them; then all three hide. Buttons come at 1.75 s, the banner is gone at 2.35 s.
class SceneStart : public engine::Component {
public:
    static constexpr float AfterSceneTransitionDelay = 0.1f;  // seconds after the curtain has opened

    engine::GameObject* darkBackground = nullptr;
    engine::GameObject* upperText = nullptr;
    engine::GameObject* lowerText = nullptr;

protected:
    void OnStart() override;

private:
    void ShowStart();
    void RemoveNow();
};

}  // namespace game
