#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/MyEnums.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The continue offer after a lost level: "+ 20 seconds" for a rewarded ad, or give up. Sits on the panel,
// which TimeUpUI activates once per level. Each opening pops the panel in (UITransitionTime, out-back) and
// grows the give-up button in GiveUpScaleTime after GiveUpShowDelay; the reward is heard only while the
// panel is open. The scene binds the revive button to AdPress and the give-up button to GiveUpPress.
//   PublishEvents.UpgradeReward(Revive)   CheckIfRevivePress: the panel shrinks, then HoleUIEvents.DontGiveUp
//   give-up press                         the panel shrinks, then HoleUIEvents.CoinsGoUp
// One answer per opening: once a give-up or a revive has started the shrink, further presses and rewards are
// ignored, so a double tap flies the coins once. Closing the panel from outside (a goal completed while it was
// open) cancels a shrink under way, so neither event follows.
class ContinueUI : public engine::Component {
public:
    static constexpr float GiveUpShowDelay = 2.0f;  // seconds from the opening to the give-up button's grow
    static constexpr float GiveUpScaleTime = 0.4f;  // seconds of the give-up button's grow

    engine::Text* plusSecondsText = nullptr;
    engine::GameObject* giveUpButton = nullptr;

    // "+ ", the seconds without trailing zeros, " seconds".
    static std::string PlusSecondsText(float seconds);

    void AdPress();
    void GiveUpPress();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckIfRevivePress(RewardType rewardType);
    void Close(void (*then)());

    bool answered = false;  // a give-up or revive is shrinking the panel
};

}  // namespace game
