#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The hand that points at the first button. Hidden on start; on MakeoverUIEvents.ShowButtons it shows, but
// only when small items were collected (the small button is the one it points at). It goes (once, shrinking
// this component's object) at the first MakeoverUIEvents.ButtonPressed, or on the game's very first level at
// MakeoverUIEvents.AllFinished.
class MakeoverHand : public engine::Component {
public:
    engine::GameObject* tutorialHand = nullptr;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void ShowHand();
    void RemoveHand();

    bool removed = false;
};

}  // namespace game
