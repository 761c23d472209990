/*
 * Runs a level's result banner as a chain of delayed calls: the scene-end event fills in the
 * texts, and each later step is started by the timer or tween of the one before. ShowText alone
 * checks endText and darkBackground, so both must stay set until the chain has run out. With or
 * without a banner, the chain ends in the scene-finish event.
 */
#include "game/makeover/SceneEnd.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralEvents.h"
#include "game/core/MakeoverBackendEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/MyDataValues.h"
#include "game/look/SideTextMoves.h"

namespace game {

using engine::Tween;

std::string SceneEnd::MissedText(int items) {
    return std::to_string(items) + (items == 1 ? " item missed" : " items missed");
}

int SceneEnd::ItemsMissed() {
    // Clamped per size, so a surplus in one size cannot hide a shortage in another: 5 of 3 small
    // and 2 of 4 medium give 0 + 2 = 2 missed.
    const auto missed = [](int count, int max) { return max > count ? max - count : 0; };
    return missed(MakeoverData::SmallCount(), MakeoverData::SmallMax()) +
           missed(MakeoverData::MediumCount(), MakeoverData::MediumMax()) +
           missed(MakeoverData::LargeCount(), MakeoverData::LargeMax()) +
           missed(MakeoverData::HugeCount(), MakeoverData::HugeMax());
}

void SceneEnd::OnEnable() {
    subscriptions.Add(MakeoverBackendEvents::OnMakeoverSceneEnd, this, &SceneEnd::ShowText);
}

void SceneEnd::OnStart() {
    if (endText) endText->GetGameObject().SetActive(false);
    if (darkBackground) darkBackground->SetActive(false);
}

void SceneEnd::ShowText(bool hasWon) {
    if (!endText || !darkBackground) {
        // The scene must still be left, banner or not.
        engine::Log::Warning("scene end has no banner. finishing the scene at once");
        GeneralEvents::SceneFinishEvent();
        return;
    }
    endText->text = hasWon ? WinText : LoseText;
    if (missedText) {
        const int missed = ItemsMissed();
        // A level can be lost with nothing missed, as when every tally is 0; the line then stays
        // hidden too.
        missedText->GetGameObject().SetActive(!hasWon && missed > 0);
        missedText->text = MissedText(missed);
    }
    Tween::DelayedCall(GetGameObject(), StartDelay, [this] { ShowNow(); });
}

void SceneEnd::ShowNow() {
    engine::GameObject& line = endText->GetGameObject();
    line.SetActive(true);
    darkBackground->SetActive(true);
    SideTextMoves::OpenBand(*darkBackground);
    // The line still sits at its resting x here, so the limit is added in the call; SceneStart
    // moves its lines out beforehand.
    SideTextMoves::SlideIn(line, line.GetTransform().LocalPosition().x + MyDataValues::SideTextLimit, [this] {
        Tween::DelayedCall(GetGameObject(), MyDataValues::SideTextDisplayTime, [this] { RemoveNow(); });
    });
}

void SceneEnd::RemoveNow() {
    SideTextMoves::SlideOut(endText->GetGameObject(), -MyDataValues::SideTextLimit);
    Tween::DelayedCall(GetGameObject(), SideTextMoves::BandCloseDelay(), [this] {
        SideTextMoves::CloseBand(*darkBackground, [this] {
            // Hiding waits for the closing callback, so the band is not switched off while it
            // still moves.
            darkBackground->SetActive(false);
            endText->GetGameObject().SetActive(false);
            GeneralEvents::SceneFinishEvent();
        });
    });
}

}  // namespace game
