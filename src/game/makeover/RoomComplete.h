#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The presentation of a completed room, on MakeoverBackendEvents.RoomFinished (subscribed on enable):
//   +0.5   the band opens; the congratulation line waits at FirstTextStartingScale, transparent
//   +1.0   it settles to scale 1 and fades in; FirstTextLifeTime after that it has faded out again
//   +2.85  the room-completed line slides in, rests CompletedTextShowTime, slides out with the band closing
//   +5.2   the prompt pops in and pulses; from then on the first tap anywhere shrinks it away and raises
//          GeneralEvents.SceneFinish; earlier and later taps do nothing
// The scene builds the band and the lines inactive.
class RoomComplete : public engine::Component {
public:
    static constexpr float StartDelay = 0.5f;               // seconds from the room's completion to the band
    static constexpr float FirstTextShowDelay = 0.5f;       // seconds from the band to the first line
    static constexpr float FirstTextStartingScale = 1.65f;  // the first line's scale before it settles
    static constexpr float FirstTextScaleDownTime = 0.6f;   // seconds of its settling
    static constexpr float FirstTextLifeTime = 1.85f;       // seconds from its fade-in start to its fade-out end
    static constexpr float FirstTextAlphaChangeTime = 0.6f; // seconds of each fade
    static constexpr float CompletedTextShowTime = 1.15f;   // seconds the second line rests
    static constexpr float ContinueTextLoopTime = 0.7f;     // seconds of each half of the prompt's pulse
    static constexpr float ContinueTextMinScale = 0.9f;     // the prompt's low scale

    engine::Text* greatJobText = nullptr;
    engine::Text* completedText = nullptr;
    engine::GameObject* continueText = nullptr;
    engine::GameObject* darkBackground = nullptr;

    bool ShowingContinue() const { return showingContinue; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void Update(float seconds) override;

private:
    void RoomFinished();
    void ShowBackground();
    void ShowFirstText();
    void RemoveFirstText();
    void ChangeAlpha(float alpha);
    void ShowCompletedText();
    void RemoveNow();
    void Removed();

    bool showingContinue = false;
};

}  // namespace game
