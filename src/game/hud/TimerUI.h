#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TimerSystem;

// The level countdown drawn over the hole: fillMask's fill shows the remaining fraction, fillImage turns from
// green through yellow to red, timerText reads minutes:seconds. At StartShakeTimeRemain seconds or less it
// raises HoleUIEvents.TimeAboutToRunOut once and pulses until the level ends; a revive arms it again.
// It lives in a layer under the hole, so its own scale is the compensation factor (camera rig x scale over
// hole x scale) times the pulse: it keeps its on-screen size while the hole grows. Without a TimerSystem it
// logs `no "Timer System" found. disabling timer UI.` and deactivates its object. Each frame, in this order:
// fill, label, colour, height (from the previous frame's factor), scale. Listens to (subscribed on enable):
//   HoleGameplayEvents.ScoreGoalCompleted StopShaking: the pulse stops for good, scale back to the factor
//   HoleGameplayEvents.TimeUp             StopShaking
//   HoleUIEvents.DontGiveUp               ResetShake: the warning and pulse may start again
//   HoleBackendEvents.FirstTutorial       FirstTutorial: deactivates its object; no timer on the first level
class TimerUI : public engine::Component {
public:
    static constexpr float ShakeTime = 0.15f;            // seconds of one half of the pulse
    static constexpr float ShakeScaleAmount = 1.15f;     // peak pulse scale, from 1
    static constexpr float StartShakeTimeRemain = 5.0f;  // seconds left at or below which the warning starts

    engine::Image* fillMask = nullptr;
    engine::Image* fillImage = nullptr;
    engine::RectTransform* timerBackground = nullptr;
    engine::Text* timerText = nullptr;
    engine::GameObject* holeParent = nullptr;
    engine::GameObject* holeCameraParent = nullptr;

    // Writes the seconds rounded up as minutes:seconds ("0:25", "1:05") into out, reusing its storage.
    static void FormatTime(float seconds, std::string& out);

    bool IsShaking() const { return hasStartedShaking; }
    float RatioScale() const { return ratioScale; }
    float ShakeScale() const { return shakeScale; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update(float seconds) override;

private:
    void UpdateColor(float percentageRemain);
    void UpdateHeight();
    void UpdateScale();
    void StopShaking();
    void ResetShake();
    void FirstTutorial();

    TimerSystem* timerSystem = nullptr;
    std::string stringBuilder;
    bool hasStartedShaking = false;
    bool hasShaked = false;
    float ratioScale = 1.0f;
    float shakeScale = 1.0f;
    float timerImageHeight = 0.0f;
    float defaultTimerPositionY = 0.0f;
};

}  // namespace game
