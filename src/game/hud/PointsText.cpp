/*
 * Runs one score label through tweens bound to its own object. Enabling it places it at the bottom
 * of the rise and starts the fade-in, the rise and a timer for the fade-out together. The end of
 * the rise deactivates the object, and disabling cancels what still runs, so no callback of one
 * activation reaches the next.
 */
#include "game/hud/PointsText.h"

#include <charconv>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Tween;

namespace {
constexpr size_t BufferCapacity = 8;  // "+" and up to seven digits without a new allocation
}

void PointsText::OnCreate() {
    text = GetGameObject().GetComponentInChildren<engine::Text>(true);
    stringBuilder.reserve(BufferCapacity);
}

void PointsText::OnEnable() {
    if (text) text->SetAlpha(0.0f);
    glm::vec3 position = GetTransform().LocalPosition();
    position.y = StartY + lift;
    GetTransform().SetLocalPosition(position);
    engine::GameObject& self = GetGameObject();
    // With these times the fade-in ends at 0.07 s, before the fade-out runs from 0.2 s to 0.3 s,
    // inside the 0.34 s rise.
    Tween::Value(self, 0.0f, 1.0f, ShowTextTime, [this](float alpha) { SetAlpha(alpha); });
    Tween::MoveLocalY(self, EndY + lift, LifeTime).SetEase(PointsMoveType).OnComplete([this] { RemoveText(); });
    Tween::DelayedCall(self, DisappearStartTime, [this] { StartDisappearing(); });
}

void PointsText::OnDisable() {
    Tween::Cancel(GetGameObject());
}

void PointsText::StartDisappearing() {
    Tween::Value(GetGameObject(), 1.0f, 0.0f, DisappearTime, [this](float alpha) { SetAlpha(alpha); });
}

void PointsText::SetAlpha(float alpha) {
    if (text) text->SetAlpha(alpha);
    if (coinImage) coinImage->SetAlpha(alpha);
}

void PointsText::SetPoints(int points) {
    // Ample for a 32-bit int with its sign (11 characters), so the conversion cannot run out of
    // room.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, points);
    stringBuilder.clear();
    stringBuilder.push_back('+');
    stringBuilder.append(digits, result.ptr);
    if (text) text->text.assign(stringBuilder);
}

void PointsText::RemoveText() {
    GetGameObject().SetActive(false);
}

}  // namespace game
