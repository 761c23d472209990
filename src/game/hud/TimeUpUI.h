#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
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
// ran out makes the timer raise a second TimeUp, which must not end the level twice. Listens to (subscribed on enable):
//   HoleGameplayEvents.TimeUp              TimeUp: the banner
//   HoleGameplayEvents.ScoreGoalCompleted  GameWin: the winning text, an open offer closed; the banner
//                                          waits for the TimeUp after it
//   HoleUIEvents.DontGiveUp                DontGiveUp: banner and panel vanish at once; the offer stays used
//   HoleUIEvents.CoinsGoUp                 LevelOver: later TimeUps are ignored
class TimeUpUI : public engine::Component {
public:
    static constexpr const char* FailText = "TIME UP!";
    static constexpr const char* WinText = "WELL DONE!";

    engine::GameObject* finishText = nullptr;  // the banner, carrying a text label; shown at local x = 0
    engine::GameObject* continueUI = nullptr;  // the continue panel, carrying ContinueUI

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void GameWin();
    void TimeUp();
    void ShowContinueUI();
    void DontGiveUp();
    void LevelOver();

    engine::Text* text = nullptr;
    bool hasWon = false;
    bool hasSeenContinue = false;
    bool levelOver = false;  // CoinsGoUp has been raised, here or by a give-up
};

}  // namespace game
