/*
 * Spaces up to four size panels in a centred row, grows them in when the buttons are to be shown
 * and shrinks each one once its size is finished. OnCreate hides the panels at zero scale and
 * OnStart places them by the applied level. Finish events can come before or after the show event,
 * so the spent flags and the shown flag together decide when a panel's delayed exit is scheduled.
 */
#include "game/makeover/ButtonLayout.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/core/MyDataValues.h"
#include "game/makeover/FurnitureBase.h"
#include "game/makeover/Tick.h"

namespace game {
namespace {

void Shrink(engine::RectTransform& panel) {
    engine::Tween::Scale(panel.GetGameObject(), glm::vec3(0.0f), MyDataValues::UITransitionTime)
        .SetEase(engine::Ease::InCubic);
}

void SetX(engine::RectTransform* panel, float x) {
    if (!panel) return;
    glm::vec2 position = panel->AnchoredPosition();
    position.x = x;
    panel->SetAnchoredPosition(position);
}

}  // namespace

float ButtonLayout::SpentPanelDelay() {
    // The spent panel stays through the item's landing, two UI transitions and the tick's wait,
    // and only then starts to shrink.
    return FurnitureBase::ItemLandTime + 2.0f * MyDataValues::UITransitionTime + Tick::WaitTime;
}

int ButtonLayout::NumberOfButtons(int appliedLevel) {
    // Levels 0, 1 and 2 give 1, 2 and 3 buttons; from level 3 on there are 4.
    return appliedLevel > 2 ? 4 : appliedLevel + 1;
}

void ButtonLayout::OnCreate() {
    for (engine::RectTransform* panel : {small, medium, large, huge})
        if (panel) panel->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void ButtonLayout::OnEnable() {
    subscriptions.Add(MakeoverUIEvents::OnShowButtons, this, &ButtonLayout::ShowButtons);
    subscriptions.Add(MakeoverUIEvents::OnAllFinished, this, &ButtonLayout::RemoveButtons);
    subscriptions.Add(MakeoverUIEvents::OnSmallFinished, this, &ButtonLayout::SpendSmall);
    subscriptions.Add(MakeoverUIEvents::OnMediumFinished, this, &ButtonLayout::SpendMedium);
    subscriptions.Add(MakeoverUIEvents::OnLargeFinished, this, &ButtonLayout::SpendLarge);
    subscriptions.Add(MakeoverUIEvents::OnHugeFinished, this, &ButtonLayout::SpendHuge);
}

void ButtonLayout::OnStart() {
    SetNumberOfButtons(NumberOfButtons(MakeoverData::AppliedLevelNumber()));
}

void ButtonLayout::SetNumberOfButtons(int count) {
    // Neighbours are one separation apart and the row is centred on x = 0: two panels sit at -0.5s
    // and 0.5s, four at -1.5s, -0.5s, 0.5s and 1.5s. Panels beyond the count keep their x.
    const float s = ButtonSeperation;
    switch (count) {
        case 1:
            SetSmallPosition(0.0f);
            break;
        case 2:
            SetSmallPosition(-0.5f * s);
            SetMediumPosition(0.5f * s);
            break;
        case 3:
            SetSmallPosition(-s);
            SetMediumPosition(0.0f);
            SetLargePosition(s);
            break;
        default:
            SetSmallPosition(-1.5f * s);
            SetMediumPosition(-0.5f * s);
            SetLargePosition(0.5f * s);
            SetHugePosition(1.5f * s);
            break;
    }
}

void ButtonLayout::SetSmallPosition(float x) { SetX(small, x); }
void ButtonLayout::SetMediumPosition(float x) { SetX(medium, x); }
void ButtonLayout::SetLargePosition(float x) { SetX(large, x); }
void ButtonLayout::SetHugePosition(float x) { SetX(huge, x); }

void ButtonLayout::ShowButtons() {
    const auto collected = [](ItemSize size) { return MakeoverData::Count(size) != 0; };
    // With nothing collected in any size the panels stay at zero scale and shown stays false, so a
    // later finish event only records its flag.
    if (std::none_of(MakeoverData::Sizes.begin(), MakeoverData::Sizes.end(), collected)) return;
    shown = true;
    for (engine::RectTransform* panel : {small, medium, large, huge})
        if (panel)
            engine::Tween::Scale(panel->GetGameObject(), glm::vec3(1.0f), MyDataValues::UITransitionTime)
                .SetEase(engine::Ease::OutCubic);
    // Sizes finished before the panels appeared were only recorded by Spend; their exit is
    // scheduled now. The delay contains two UITransitionTime, so the growth started above is over
    // before the shrink begins.
    const std::pair<engine::RectTransform*, bool> panels[] = {
        {small, smallSpent}, {medium, mediumSpent}, {large, largeSpent}, {huge, hugeSpent}};
    for (const auto& [panel, spent] : panels)
        if (spent) LeaveLater(panel);
}

void ButtonLayout::RemoveButtons() {
    for (engine::RectTransform* panel : {small, medium, large, huge})
        if (panel) Shrink(*panel);
}

void ButtonLayout::Spend(engine::RectTransform* panel, bool& spent) {
    // A repeated finish event must not schedule a second shrink.
    if (spent) return;
    spent = true;
    if (shown) LeaveLater(panel);
}

void ButtonLayout::LeaveLater(engine::RectTransform* panel) {
    if (!panel) return;
    engine::Tween::DelayedCall(GetGameObject(), SpentPanelDelay(), [panel] { Shrink(*panel); });
}

}  // namespace game
