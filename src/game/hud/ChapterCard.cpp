/*
 * Shows the card once saves are loaded and takes it away again, driving panel, caption and title
 * from one shared alpha. ShowIfNewChapter starts the fade-in, the pop and a delayed FadeOut as
 * tweens on the card; the first movement calls the same FadeOut sooner. Showing() and fadingOut
 * let one of these calls act per showing, and Hide clears the flag when the fade ends.
 */
#include "game/hud/ChapterCard.h"

#include <fmt/format.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/MyStaticMethods.h"
#include "game/core/SaveData.h"

namespace game {

using engine::Ease;
using engine::Tween;

void ChapterCard::OnCreate() {
    if (card) card->SetActive(false);
}

void ChapterCard::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnSavesLoad, this, &ChapterCard::ShowIfNewChapter);
    subscriptions.Add(HoleGameplayEvents::OnStartedMoving, this, &ChapterCard::FadeOut);
}

void ChapterCard::ShowIfNewChapter() {
    const int level = SaveData::Level();
    const int chapter = MyStaticMethods::GetChapter(level);
    if (!card || chapter < 1 || MyStaticMethods::GetAppliedLevel(level) != 1 || SaveData::TimesFail() > 0) return;
    const std::string name = roomName ? roomName(level) : std::string();
    if (name.empty()) return;
    if (caption) caption->text = fmt::format("CHAPTER {}", chapter);
    if (title) title->text = name;
    fadingOut = false;
    card->SetActive(true);
    SetAlpha(0.0f);
    card->GetTransform().SetLocalScale(glm::vec3(StartScale));
    Tween::Value(*card, 0.0f, 1.0f, FadeInTime, [this](float alpha) { SetAlpha(alpha); });
    Tween::Scale(*card, glm::vec3(1.0f), FadeInTime).SetEase(Ease::OutBack);
    Tween::DelayedCall(*card, FadeInTime + ShowTime, [this] { FadeOut(); });
}

void ChapterCard::FadeOut() {
    if (!Showing() || fadingOut) return;
    fadingOut = true;
    // The fade-in and the delayed call run on the card too; left alive, the fade-in would write
    // alpha against the fade-out.
    Tween::Cancel(*card);
    // Dividing by PanelAlpha recovers the progress: a panel alpha of 0.47 gives 0.5, so the fade
    // starts there without a jump and takes 0.3 s.
    const float from = panel ? panel->color.a / PanelAlpha : 1.0f;
    Tween::Value(*card, from, 0.0f, FadeOutTime * from, [this](float alpha) { SetAlpha(alpha); })
        .OnComplete([this] { Hide(); });
}

void ChapterCard::Hide() {
    fadingOut = false;
    if (card) card->SetActive(false);
}

void ChapterCard::SetAlpha(float alpha) {
    if (panel) panel->color.a = PanelAlpha * alpha;
    if (caption) caption->color.a = alpha;
    if (title) title->color.a = alpha;
}

}  // namespace game
