/*
 * Plays the opening banner as a chain of timers and tween callbacks, with the upper line's arrival
 * driving the next step. OnStart checks the three objects once, and the later steps use them
 * unchecked, so they must last as long as the chain. Both paths raise the show-buttons event,
 * which SceneEndSystem needs to end a scene with nothing to build.
 */
#include "game/makeover/SceneStart.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/core/MyDataValues.h"
#include "game/flow/SceneTransition.h"
#include "game/look/SideTextMoves.h"

namespace game {

using engine::Tween;

void SceneStart::OnStart() {
    if (!darkBackground || !upperText || !lowerText) {
        // Without its banner the scene still has to show its buttons.
        engine::Log::Warning("scene start has no banner. showing the buttons at once");
        MakeoverUIEvents::ShowButtonsEvent();
        return;
    }
    darkBackground->SetActive(true);
    upperText->SetActive(true);
    lowerText->SetActive(true);
    // With y at 0 the band is active but has no height, so it stays unseen until OpenBand.
    darkBackground->GetTransform().SetLocalScale({1.0f, 0.0f, 0.0f});
    for (auto [text, side] : {std::pair{upperText, 1.0f}, std::pair{lowerText, -1.0f}}) {
        glm::vec3 waiting = text->GetTransform().LocalPosition();
        // The shift is relative to the laid-out place: a line resting at x = 40 waits at 40 plus
        // or minus the limit.
        waiting.x += side * MyDataValues::SideTextLimit;
        text->GetTransform().SetLocalPosition(waiting);
    }
    const float wait =
        SceneTransition::ImageTransitionTime + SceneTransition::SceneBeginDelay + AfterSceneTransitionDelay;
    Tween::DelayedCall(GetGameObject(), wait, [this] { ShowStart(); });
}

void SceneStart::ShowStart() {
    SideTextMoves::OpenBand(*darkBackground);
    SideTextMoves::SlideIn(*upperText, upperText->GetTransform().LocalPosition().x, [this] {
        Tween::DelayedCall(GetGameObject(), MyDataValues::SideTextDisplayTime, [this] { RemoveNow(); });
    });
    // No callback here: a second one would run RemoveNow twice and raise the show-buttons event
    // twice.
    SideTextMoves::SlideIn(*lowerText, lowerText->GetTransform().LocalPosition().x);
}

void SceneStart::RemoveNow() {
    MakeoverUIEvents::ShowButtonsEvent();
    SideTextMoves::SlideOut(*upperText, -MyDataValues::SideTextLimit);
    SideTextMoves::SlideOut(*lowerText, MyDataValues::SideTextLimit);
    Tween::DelayedCall(GetGameObject(), SideTextMoves::BandCloseDelay(), [this] {
        SideTextMoves::CloseBand(*darkBackground, [this] {
            darkBackground->SetActive(false);
            upperText->SetActive(false);
            lowerText->SetActive(false);
        });
    });
}

}  // namespace game
