/*
 * Places the best-attempt marker along the progress bar. OnCreate measures the bar and hides the
 * marker; loading the saves then checks the stored share and shows the marker if there is
 * something to mark. Completing the goal hides the two child objects, while a damaged share
 * switches off the whole object.
 */
#include "game/hud/HighScoreBox.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/SaveData.h"

namespace game {

void HighScoreBox::OnCreate() {
    const auto* maskRect =
        fillMaskImage ? fillMaskImage->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    // Measured once; with no mask the width is 0 and the marker would sit at x = 0 for every
    // share.
    fillMaskWidth = maskRect ? maskRect->Size().x : 0.0f;
    rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
    SetScoreBoxInActive();
}

void HighScoreBox::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &HighScoreBox::SetScoreBoxInActive);
    subscriptions.Add(HoleBackendEvents::OnSavesLoad, this, &HighScoreBox::LoadHighscorePercentage);
}

bool HighScoreBox::Shown() const {
    return GetGameObject().ActiveInHierarchy() && images && images->ActiveInHierarchy();
}

void HighScoreBox::SetScoreBoxInActive() {
    if (images) images->SetActive(false);
    if (highScoreIcon) highScoreIcon->SetActive(false);
}

void HighScoreBox::LoadHighscorePercentage() {
    // The range test below is written as a negated "inside" because comparisons with NaN are
    // false, so NaN is rejected too.
    const float share = SaveData::HighscorePercentage();
    // Negative and non-finite shares are as damaged as those above 1: none can be placed on the bar.
    if (!(share >= 0.0f && share <= 1.0f)) {
        engine::Log::Error("highscorePercentage is invalid");
        GetGameObject().SetActive(false);
        return;
    }
    if (share > 0.0f) SetScoreBoxActive();
}

void HighScoreBox::SetScoreBoxActive() {
    glm::vec3 position = GetTransform().LocalPosition();
    // On a bar 400 wide, a share of 0.75 gives 300 - 200 = 100, right of the centre.
    position.x = fillMaskWidth * SaveData::HighscorePercentage() - fillMaskWidth * 0.5f;
    GetTransform().SetLocalPosition(position);
    if (images) images->SetActive(true);
    if (highScoreIcon) highScoreIcon->SetActive(true);
}

}  // namespace game
