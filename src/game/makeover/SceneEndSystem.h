#pragma once

#include "engine/scene/Component.h"

namespace game {

// Decides when the makeover scene is over and how it ended. A size is finished when its button has fired
// everything it can, or from the start when it has nothing to fire or this level has no button for it. When
// all four are finished (checked at each size event and when the buttons come into view,
// MakeoverUIEvents.ShowButtons, which is what ends a scene with nothing to build) step EndScene runs, once:
//   + ItemLandTime          MakeoverUIEvents.AllFinished, as the last fired item lands
//   + WinWaitBeforeEnding   won (every count equals its maximum, and the layout had items):
//                           MakeoverBackendEvents.RoomFinished at applied level MaxLevel, otherwise
//                           MakeoverBackendEvents.MakeoverSceneEnd(true)
//   + WaitBeforeEnding      lost: MakeoverBackendEvents.MakeoverSceneEnd(false)
// The win compares the raw tallies, not the scaled counts of the buttons. A scene entered with no hole level
// behind it (every tally 0) has nothing to celebrate and ends lost, leading on to the hole scene.
// Listens to (subscribed on enable): MakeoverUIEvents.SmallFinished ... HugeFinished, ShowButtons.
class SceneEndSystem : public engine::Component {
public:
    static constexpr float WaitBeforeEnding = 0.75f;     // seconds from the last finish to a lost result
    static constexpr float WinWaitBeforeEnding = 1.25f;  // seconds from the last finish to a won result

    bool HasFinished() const { return hasFinished; }
    // Every item of every size was collected, from a layout that had some.
    static bool HasWon();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SmallFinished();
    void MediumFinished();
    void LargeFinished();
    void HugeFinished();
    void SizeFinished(bool& flag);
    void CheckIfAllFinished();
    void EndScene();
    void ButtonsFinished();
    void GameWin();
    void GameLose();

    bool smallFinished = false;
    bool mediumFinished = false;
    bool largeFinished = false;
    bool hugeFinished = false;
    bool hasFinished = false;
    bool hasEnded = false;  // EndScene ran: exactly one result per scene
};

}  // namespace game
