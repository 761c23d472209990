#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The hint that asks the player to hold a button. Hidden on create; on MakeoverUIEvents.ShowButtons it pops
// in to MaxScale and pulses. It goes (once) at the first MakeoverUIEvents.ButtonPressed, except on the game's
// very first level (MakeoverData.LevelNumber 0), where it stays until MakeoverUIEvents.AllFinished.
class HoldText : public engine::Component {
public:
    static constexpr float MaxScale = 1.07f;  // the hint's scale at the end of its pop-in
    static constexpr float LoopTime = 1.0f;   // seconds of each half of its pulse

    engine::GameObject* text = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowText();
    void RemoveText();

    bool removed = false;
};

}  // namespace game
