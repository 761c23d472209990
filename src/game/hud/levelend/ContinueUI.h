#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/MyEnums.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The continue offer after a lost level: "+ 20 seconds" for a rewarded ad, or give up. Sits on the panel,
// which TimeUpUI activates once per level. Each opening pops the panel in (UITransitionTime, out-back) and
// grows the give-up button in GiveUpScaleTime after GiveUpShowDelay; the reward is heard only while the
// panel is open. The scene binds the revive button to AdPress and the give-up button to GiveUpPress.
//   PublishEvents.UpgradeReward(Revive)   CheckIfRevivePress: the panel shrinks, then HoleUIEvents.DontGiveUp
//   give-up press                         the panel shrinks, then HoleUIEvents.CoinsGoUp
// Each opening also writes how many items are still on the floor into itemsLeftText and drains the countdown
// ring over GiveUpCountdown of game time, until the give-up button has grown in; the ring then leaves. The
// offer itself stays open until the player answers: nothing gives up for them. While the revive waits so long for
// an ad that it says there is no video (PromoteGiveUp(true), from its AdWaitLook), the give-up button wears the
// revive's colour and the revive a quiet one: "No thanks" is then the way on. The revive's colours come back
// when an ad arrives.
// One answer per opening: once a give-up or a revive has started the shrink, further presses and rewards are
// ignored, so a double tap flies the coins once. Closing the panel from outside (a goal completed while it was
// open) cancels a shrink under way, so neither event follows. The timer display (coveredDisplay) is hidden
// while the offer is open.
class ContinueUI : public engine::Component {
public:
    static constexpr float GiveUpShowDelay = 2.0f;  // seconds from the opening to the give-up button's grow
    static constexpr float GiveUpScaleTime = 0.4f;  // seconds of the give-up button's grow
    // seconds from the opening until the give-up button is fully in: the countdown ring's span
    static constexpr float GiveUpCountdown = GiveUpShowDelay + GiveUpScaleTime;

    engine::Text* plusSecondsText = nullptr;
    engine::GameObject* giveUpButton = nullptr;
    engine::Text* itemsLeftText = nullptr;
    engine::Image* countdownRing = nullptr;  // its fill drains from 1 to 0 over GiveUpCountdown
    engine::Text* countdownText = nullptr;   // the whole seconds left, inside the ring
    engine::Image* reviveFace = nullptr;
    engine::Image* giveUpFace = nullptr;
    glm::vec4 quietFace{1.0f};  // the revive's face while the give-up button leads
    // The level's timer, which stands where the card opens: shrunk away while the offer is open, so its "0:00"
    // never peeks out from behind the card nor sits under the countdown badge, and back at its size after.
    engine::GameObject* coveredDisplay = nullptr;

    // "1 item left", "3 items left".
    static std::string ItemsLeftText(int items);

    // The give-up button leads (true) or the revive does again (false).
    void PromoteGiveUp(bool giveUpLeads);
    bool GiveUpLeads() const { return giveUpLeads; }

    // "+ ", the seconds without trailing zeros, " seconds".
    static std::string PlusSecondsText(float seconds);

    void AdPress();
    void GiveUpPress();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float seconds) override;

private:
    glm::vec3 coveredScale{1.0f};
    void CheckIfRevivePress(RewardType rewardType);
    void Close(void (*then)());

    void ShowCountdown();

    bool answered = false;  // a give-up or revive is shrinking the panel
    bool giveUpLeads = false;
    float secondsLeft = GiveUpCountdown;
    glm::vec4 reviveColor{1.0f};  // the faces' authored colours, read on create
    glm::vec4 giveUpColor{1.0f};
};

}  // namespace game
