#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The result banner of a makeover level: "Completed" after a won level, "Try Again" after a lost one. On
// MakeoverBackendEvents.MakeoverSceneEnd (subscribed on enable) it waits StartDelay, slides the line in over
// its opening band, rests SideTextDisplayTime, slides it out with the band closing, and raises
// GeneralEvents.SceneFinish 2.2 s after the result. Hidden on start. After a lost level missedText, which
// rides under the line, says how many of the level's items were not collected ("3 items missed"); after a
// won one it stays hidden.
class SceneEnd : public engine::Component {
public:
    static constexpr float StartDelay = 0.5f;  // seconds from the result to the banner
    static constexpr const char* WinText = "Completed";
    static constexpr const char* LoseText = "Try Again";

    engine::Text* endText = nullptr;
    engine::GameObject* darkBackground = nullptr;
    engine::Text* missedText = nullptr;  // optional; a child of endText's object, so it slides along

    // "1 item missed", "3 items missed".
    static std::string MissedText(int items);
    // Items of the level just played that were not collected, from MakeoverData's tallies.
    static int ItemsMissed();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void ShowText(bool hasWon);
    void ShowNow();
    void RemoveNow();
};

}  // namespace game
