#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The result banner of a makeover level: "Completed" after a won level, "Try Again" after a lost one. On
// MakeoverBackendEvents.MakeoverSceneEnd (subscribed on enable) it waits StartDelay, slides the line in over
// its opening band, rests SideTextDisplayTime, slides it out with the band closing, and raises
// GeneralEvents.SceneFinish 2.2 s after the result. Hidden on start.
class SceneEnd : public engine::Component {
public:
    static constexpr float StartDelay = 0.5f;  // seconds from the result to the banner
    static constexpr const char* WinText = "Completed";
    static constexpr const char* LoseText = "Try Again";

    engine::Text* endText = nullptr;
    engine::GameObject* darkBackground = nullptr;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void ShowText(bool hasWon);
    void ShowNow();
    void RemoveNow();
};

}  // namespace game
