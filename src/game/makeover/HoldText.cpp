/*
 * Shows a pulsing hint and takes it away once. ShowText pops the text in and its completion starts
 * the endless pulse, while RemoveText stops that and shrinks the text. The removed flag links the
 * two: after a removal, neither method does anything more.
 */
#include "game/makeover/HoldText.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/core/MyDataValues.h"

namespace game {

using engine::Ease;
using engine::Tween;

void HoldText::OnCreate() {
    if (text) text->SetActive(false);
    removed = false;
}

void HoldText::OnEnable() {
    subscriptions.Add(MakeoverUIEvents::OnShowButtons, this, &HoldText::ShowText);
    // One of the two removal events is chosen here, on enable, so the level number must already be
    // set.
    if (MakeoverData::LevelNumber() != 0)
        subscriptions.Add(MakeoverUIEvents::OnButtonPressed, this, &HoldText::RemoveText);
    else
        subscriptions.Add(MakeoverUIEvents::OnAllFinished, this, &HoldText::RemoveText);
}

void HoldText::ShowText() {
    if (!text || removed) return;
    text->GetTransform().SetLocalScale(glm::vec3(0.0f));
    text->SetActive(true);
    Tween::Scale(*text, glm::vec3(MaxScale), MyDataValues::UITransitionTime)
        .SetEase(Ease::OutSine)
        .OnComplete([this] {
            Tween::Scale(*text, glm::vec3(1.0f), LoopTime).SetEase(Ease::InOutSine).SetLoopPingPong();
        });
}

void HoldText::RemoveText() {
    if (removed || !text) return;
    removed = true;
    // The pulse never ends by itself and would keep changing the scale against the shrink below.
    Tween::Cancel(*text);
    Tween::Scale(*text, glm::vec3(0.0f), MyDataValues::UITransitionTime)
        .SetEase(Ease::InCubic)
        .OnComplete([this] { text->SetActive(false); });
}

}  // namespace game
