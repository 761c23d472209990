/*
 * Replays one text's whole animation on each activation: OnEnable resets alpha, scale and height,
 * then starts overlapping tweens on the object. The rise lasts longest, and its completion
 * deactivates the object until it is activated again.
 */
#include "game/hud/SizeUpText.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Ease;
using engine::Tween;

void SizeUpText::OnCreate() {
    text = GetGameObject().GetComponentInChildren<engine::Text>(true);
}

void SizeUpText::OnEnable() {
    SetAlpha(0.0f);
    GetTransform().SetLocalScale(glm::vec3(StartScale));
    glm::vec3 position = GetTransform().LocalPosition();
    position.y = StartY;
    GetTransform().SetLocalPosition(position);
    engine::GameObject& self = GetGameObject();
    Tween::Value(self, 0.0f, 1.0f, ShowTextTime, [this](float alpha) { SetAlpha(alpha); });
    Tween::Scale(self, glm::vec3(1.0f), ScaleTime).SetEase(Ease::OutBack);
    Tween::MoveLocalY(self, EndY, LifeTime).SetEase(SizeUpMoveType).OnComplete([&self] {
        self.SetActive(false);
    });
    Tween::DelayedCall(self, DisappearStartTime, [this] { StartDisappearing(); });
}

void SizeUpText::OnDisable() {
    // Drops what is left when the object is switched off early; an old tween would otherwise
    // compete with those of the next activation.
    Tween::Cancel(GetGameObject());
}

void SizeUpText::StartDisappearing() {
    // 0.8 - 0.5 = 0.3 seconds, so alpha reaches zero just as the rise ends.
    Tween::Value(GetGameObject(), 1.0f, 0.0f, LifeTime - DisappearStartTime,
                 [this](float alpha) { SetAlpha(alpha); });
}

void SizeUpText::SetAlpha(float alpha) {
    if (text) text->SetAlpha(alpha);
}

}  // namespace game
