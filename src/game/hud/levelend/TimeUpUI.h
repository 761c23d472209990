#pragma once

#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The end banner of a hole level: "WELL DONE!" once the score goal is completed, "TIME UP!" otherwise. On
// each HoleGameplayEvents.TimeUp it slides along its parent's x axis from SideTextLimit in to 0
// (SideTextMoveTime, out-back), rests SideTextDisplayTime, slides out to -SideTextLimit (in-back) and stays
// there; then ShowContinueUI: a won level, or one whose continue offer was already opened, raises
// HoleUIEvents.CoinsGoUp; otherwise the continue panel opens, once per level. A goal completed while the
// panel is open (the last items were still sinking) closes it: the level is won, and the TimeUp that follows
// the goal runs the winning banner. A TimeUp during the banner starts it anew. Once CoinsGoUp has been
// raised the level is over and later TimeUps are ignored: an item that completes the goal after the countdown
// ran out makes the timer raise a second TimeUp, which must not end the level twice.
// Behind the sliding text a ribbon spans the screen's width: it opens as the text sets off (winColor after a
// win, failColor otherwise), and closes to finish with the slide-out. The text lands with a punch: its label
// swells to PunchScale and settles.
// Listens to (subscribed on enable):
//   HoleGameplayEvents.TimeUp              TimeUp: the banner
//   HoleGameplayEvents.ScoreGoalCompleted  GameWin: the winning text, an open offer closed; the banner
//                                          waits for the TimeUp after it
//   HoleUIEvents.DontGiveUp                DontGiveUp: banner and panel vanish at once; the offer stays used
//   HoleUIEvents.CoinsGoUp                 LevelOver: later TimeUps are ignored
class TimeUpUI : public engine::Component {
public:
    static constexpr const char* FailText = "TIME UP!";
    static constexpr const char* WinText = "WELL DONE!";
    static constexpr float PunchScale = 1.12f;  // the label's peak scale as it lands; the text stays on screen
    static constexpr float PunchTime = 0.3f;    // seconds of the whole punch

    engine::GameObject* finishText = nullptr;  // the banner, carrying a text label; shown at local x = 0
    engine::GameObject* continueUI = nullptr;  // the continue panel, carrying ContinueUI
    engine::Image* ribbon = nullptr;           // optional; spans the width behind the banner's track
    glm::vec4 winColor{1.0f};
    glm::vec4 failColor{1.0f};

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void GameWin();
    void TimeUp();
    void ShowContinueUI();
    void DontGiveUp();
    void LevelOver();
    void Punch();
    void HideRibbon();

    engine::Text* text = nullptr;
    bool hasWon = false;
    bool hasSeenContinue = false;
    bool levelOver = false;  // CoinsGoUp has been raised, here or by a give-up
};

}  // namespace game
