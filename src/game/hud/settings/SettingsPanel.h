#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ToggleSwitch;

// The small settings screen of the hole scene: the gear button opens it, and its three switches turn the
// game's sound, music and vibration on and off (FeedbackSettings, stored at once). While it is open the game's time
// stands still, so the countdown loses nothing; closing it (its button, or a tap beside the card) restores
// the time scale it found. Once the scene is finishing (GeneralEvents.SceneFinish, subscribed on enable) it
// closes and no longer opens, so the curtain of the scene change never freezes halfway. Leaving the scene with
// it open restores the time scale too.
class SettingsPanel : public engine::Component {
public:
    engine::GameObject* panel = nullptr;  // the overlay shown while open
    ToggleSwitch* soundToggle = nullptr;
    ToggleSwitch* musicToggle = nullptr;
    ToggleSwitch* vibrationToggle = nullptr;

    void Open();
    void Close();
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSettings();
    void SceneFinishing();

    bool isOpen = false;
    bool sceneFinishing = false;
    float timeScaleBefore = 1.0f;
};

}  // namespace game
