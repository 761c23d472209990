/*
 * Runs the end banner as a chain of tween callbacks: TimeUp slides it in, the landing punches the
 * label and starts the wait, the end of the wait slides it out, and ShowContinueUI then picks
 * between the continue panel and CoinsGoUp. The flags hasWon, hasSeenContinue and levelOver steer
 * that chain and are reset in OnCreate. Tweens are cancelled by object, which lets TimeUp restart
 * the banner and DontGiveUp drop it halfway.
 */
#include "game/hud/levelend/TimeUpUI.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MyDataValues.h"
#include "game/look/SideTextMoves.h"

namespace game {

using engine::Ease;
using engine::Tween;

void TimeUpUI::OnCreate() {
    hasWon = false;
    hasSeenContinue = false;
    levelOver = false;
    text = finishText ? finishText->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!text) {
        engine::Log::Warning("no finish text found. disabling time up ui");
        GetGameObject().SetActive(false);
        return;
    }
    text->text = FailText;
    finishText->SetActive(false);
    if (continueUI) continueUI->SetActive(false);
    HideRibbon();
}

void TimeUpUI::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnTimeUp, this, &TimeUpUI::TimeUp);
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &TimeUpUI::GameWin);
    subscriptions.Add(HoleUIEvents::OnDontGiveUp, this, &TimeUpUI::DontGiveUp);
    subscriptions.Add(HoleUIEvents::OnCoinsGoUp, this, &TimeUpUI::LevelOver);
}

// Changes the text and the flag but starts no motion; TimeUp reads hasWon for the ribbon's colour
// and ShowContinueUI reads it again after the slide-out.
void TimeUpUI::GameWin() {
    text->text = WinText;
    hasWon = true;
    if (continueUI) continueUI->SetActive(false);
}

void TimeUpUI::TimeUp() {
    if (levelOver) return;
    engine::GameObject& banner = *finishText;
    Tween::Cancel(banner);
    banner.SetActive(true);
    // Reads the position first so that y and z keep their values and x alone jumps to the start of
    // the slide.
    glm::vec3 start = banner.GetTransform().LocalPosition();
    start.x = MyDataValues::SideTextLimit;
    banner.GetTransform().SetLocalPosition(start);
    if (ribbon) {
        engine::GameObject& band = ribbon->GetGameObject();
        Tween::Cancel(band);
        ribbon->color = hasWon ? winColor : failColor;
        band.SetActive(true);
        SideTextMoves::OpenBand(band);
    }
    Tween::MoveLocalX(banner, 0.0f, MyDataValues::SideTextMoveTime)
        .SetEase(Ease::OutBack)
        .OnComplete([this, &banner] {
            Punch();
            // The wait is bound to the banner, so cancelling the banner's tweens covers the pause
            // as well as the slides.
            Tween::DelayedCall(banner, MyDataValues::SideTextDisplayTime, [this, &banner] {
                Tween::MoveLocalX(banner, -MyDataValues::SideTextLimit, MyDataValues::SideTextMoveTime)
                    .SetEase(Ease::InBack)
                    .OnComplete([this] { ShowContinueUI(); });
                if (ribbon) {
                    engine::GameObject& band = ribbon->GetGameObject();
                    // Bound to the band instead, so HideRibbon can cancel a pending close without
                    // touching the banner.
                    Tween::DelayedCall(band, SideTextMoves::BandCloseDelay(), [&band] {
                        SideTextMoves::CloseBand(band, [&band] { band.SetActive(false); });
                    });
                }
            });
        });
}

void TimeUpUI::Punch() {
    engine::GameObject& label = text->GetGameObject();
    // With PunchTime 0.3 the label takes 0.15 s up to 1.12 and 0.15 s back to 1. The callback
    // copies half because it runs after Punch has returned.
    const float half = PunchTime * 0.5f;
    Tween::Cancel(label);
    Tween::Scale(label, glm::vec3(PunchScale), half).SetEase(Ease::OutCubic).OnComplete([&label, half] {
        Tween::Scale(label, glm::vec3(1.0f), half).SetEase(Ease::InCubic);
    });
}

void TimeUpUI::HideRibbon() {
    if (!ribbon) return;
    Tween::Cancel(ribbon->GetGameObject());
    ribbon->GetGameObject().SetActive(false);
}

void TimeUpUI::ShowContinueUI() {
    // A first loss opens the panel; a second loss finds hasSeenContinue set and raises CoinsGoUp,
    // which comes back through the subscription to LevelOver.
    if (hasWon || hasSeenContinue || !continueUI) {
        HoleUIEvents::CoinsGoUpEvent();
        return;
    }
    hasSeenContinue = true;
    continueUI->SetActive(true);
}

void TimeUpUI::LevelOver() {
    levelOver = true;
}

void TimeUpUI::DontGiveUp() {
    Tween::Cancel(*finishText);
    finishText->SetActive(false);
    HideRibbon();
    if (continueUI) continueUI->SetActive(false);
}

}  // namespace game
