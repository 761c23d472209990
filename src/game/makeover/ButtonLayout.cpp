#include "game/makeover/ButtonLayout.h"

#include <initializer_list>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/core/MyDataValues.h"

namespace game {
namespace {

void SetX(engine::RectTransform* panel, float x) {
    if (!panel) return;
    glm::vec2 position = panel->AnchoredPosition();
    position.x = x;
    panel->SetAnchoredPosition(position);
}

}  // namespace

int ButtonLayout::NumberOfButtons(int appliedLevel) {
    return appliedLevel > 2 ? 4 : appliedLevel + 1;
}

void ButtonLayout::OnCreate() {
    for (engine::RectTransform* panel : {small, medium, large, huge})
        if (panel) panel->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void ButtonLayout::OnEnable() {
    subscriptions.Add(MakeoverUIEvents::OnShowButtons, this, &ButtonLayout::ShowButtons);
    subscriptions.Add(MakeoverUIEvents::OnAllFinished, this, &ButtonLayout::RemoveButtons);
}

void ButtonLayout::OnStart() {
    SetNumberOfButtons(NumberOfButtons(MakeoverData::AppliedLevelNumber()));
}

void ButtonLayout::SetNumberOfButtons(int count) {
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
    if (MakeoverData::SmallCount() == 0 && MakeoverData::MediumCount() == 0 && MakeoverData::LargeCount() == 0 &&
        MakeoverData::HugeCount() == 0)
        return;
    for (engine::RectTransform* panel : {small, medium, large, huge})
        if (panel)
            engine::Tween::Scale(panel->GetGameObject(), glm::vec3(1.0f), MyDataValues::UITransitionTime)
                .SetEase(engine::Ease::OutCubic);
}

void ButtonLayout::RemoveButtons() {
    for (engine::RectTransform* panel : {small, medium, large, huge})
        if (panel)
            engine::Tween::Scale(panel->GetGameObject(), glm::vec3(0.0f), MyDataValues::UITransitionTime)
                .SetEase(engine::Ease::InCubic);
}

}  // namespace game
