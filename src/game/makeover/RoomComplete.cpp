/*
 * Runs the finished-room presentation as a chain of tweens and delayed calls, each step starting
 * the next, from the room-finished event to the scene-finish event. The band opens, two lines
 * follow one another, the band closes and a pulsing prompt appears. Only then does the flag that
 * the per-frame update checks let a tap end the scene.
 */
#include "game/makeover/RoomComplete.h"

#include "engine/platform/Input.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralEvents.h"
#include "game/core/MakeoverBackendEvents.h"
#include "game/core/MyDataValues.h"
#include "game/look/SideTextMoves.h"

namespace game {

using engine::Ease;
using engine::Tween;

void RoomComplete::OnEnable() {
    subscriptions.Add(MakeoverBackendEvents::OnRoomFinished, this, &RoomComplete::RoomFinished);
}

void RoomComplete::OnStart() {
    showingContinue = false;
}

void RoomComplete::RoomFinished() {
    // Later steps use these four pointers unchecked, so one missing object skips the whole
    // presentation; the finish event still goes out, so the scene does not wait for a prompt that
    // cannot show.
    if (!greatJobText || !completedText || !continueText || !darkBackground) {
        engine::Log::Warning("room complete has no texts. finishing the scene at once");
        GeneralEvents::SceneFinishEvent();
        return;
    }
    Tween::DelayedCall(GetGameObject(), StartDelay, [this] { ShowBackground(); });
}

void RoomComplete::ShowBackground() {
    darkBackground->SetActive(true);
    greatJobText->GetGameObject().SetActive(true);
    greatJobText->GetTransform().SetLocalScale(glm::vec3(FirstTextStartingScale));
    // Made transparent before the delay starts, so the enlarged line is not seen while the band
    // opens.
    ChangeAlpha(0.0f);
    SideTextMoves::OpenBand(*darkBackground);
    Tween::DelayedCall(GetGameObject(), FirstTextShowDelay, [this] { ShowFirstText(); });
}

void RoomComplete::ShowFirstText() {
    engine::GameObject& line = greatJobText->GetGameObject();
    Tween::Scale(line, glm::vec3(1.0f), FirstTextScaleDownTime).SetEase(Ease::OutCubic);
    Tween::Value(line, 0.0f, 1.0f, FirstTextAlphaChangeTime, [this](float alpha) { ChangeAlpha(alpha); });
    // The fade-out has to start one fade before the end of the line's life: 1.85 - 0.6 = 1.25 s
    // after this call, ending at 1.85 s.
    Tween::DelayedCall(GetGameObject(), FirstTextLifeTime - FirstTextAlphaChangeTime, [this] { RemoveFirstText(); });
}

void RoomComplete::RemoveFirstText() {
    Tween::Value(greatJobText->GetGameObject(), 1.0f, 0.0f, FirstTextAlphaChangeTime, [this](float alpha) {
        ChangeAlpha(alpha);
    }).OnComplete([this] { ShowCompletedText(); });
}

void RoomComplete::ChangeAlpha(float alpha) {
    greatJobText->SetAlpha(alpha);
}

void RoomComplete::ShowCompletedText() {
    greatJobText->GetGameObject().SetActive(false);
    engine::GameObject& line = completedText->GetGameObject();
    line.SetActive(true);
    SideTextMoves::SlideIn(line, line.GetTransform().LocalPosition().x + MyDataValues::SideTextLimit, [this] {
        Tween::DelayedCall(GetGameObject(), CompletedTextShowTime, [this] { RemoveNow(); });
    });
}

void RoomComplete::RemoveNow() {
    SideTextMoves::SlideOut(completedText->GetGameObject(), -MyDataValues::SideTextLimit);
    Tween::DelayedCall(GetGameObject(), SideTextMoves::BandCloseDelay(), [this] {
        SideTextMoves::CloseBand(*darkBackground, [this] { Removed(); });
    });
}

void RoomComplete::Removed() {
    darkBackground->SetActive(false);
    completedText->GetGameObject().SetActive(false);
    // Taps count from here on, while the prompt is still growing.
    showingContinue = true;
    continueText->SetActive(true);
    continueText->GetTransform().SetLocalScale(glm::vec3(0.0f));
    Tween::Scale(*continueText, glm::vec3(1.0f), MyDataValues::UITransitionTime)
        .SetEase(Ease::OutSine)
        .OnComplete([this] {
            Tween::Scale(*continueText, glm::vec3(ContinueTextMinScale), ContinueTextLoopTime)
                .SetEase(Ease::InOutSine)
                .SetLoopPingPong();
        });
}

void RoomComplete::Update(float) {
    if (!showingContinue) return;
    const auto* input = GetWorld().GetSystem<engine::Input>();
    if (!input || !input->PrimaryPointerWentDownThisFrame()) return;
    // Cleared first, so a second tap during the shrink cannot start another one and raise the
    // finish event twice.
    showingContinue = false;
    // The pop-in or the endless pulse may still be running and would write the same scale as the
    // shrink.
    Tween::Cancel(*continueText);
    Tween::Scale(*continueText, glm::vec3(0.0f), MyDataValues::UITransitionTime)
        .SetEase(Ease::InCubic)
        .OnComplete([] { GeneralEvents::SceneFinishEvent(); });
}

}  // namespace game
