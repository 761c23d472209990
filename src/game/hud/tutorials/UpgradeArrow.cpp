/*
 * Bobs the arrow endlessly: Rise and Sink start each other on completion, from OnStart on.
 */
#include "game/hud/tutorials/UpgradeArrow.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void UpgradeArrow::OnCreate() {
    // Must be read before the first Rise moves the arrow, or the sink would end at the wrong
    // height.
    lowerY = GetTransform().LocalPosition().y;
}

void UpgradeArrow::OnStart() {
    Rise();
}

void UpgradeArrow::Rise() {
    engine::Tween::MoveLocalY(GetGameObject(), UpperY, UpTime).OnComplete([this] { Sink(); });
    ScaleX(Stretch);
}

void UpgradeArrow::Sink() {
    engine::Tween::MoveLocalY(GetGameObject(), lowerY, DownTime).OnComplete([this] { Rise(); });
    ScaleX(1.0f);
}

void UpgradeArrow::ScaleX(float x) {
    const glm::vec3 scale = GetTransform().LocalScale();
    engine::Tween::Scale(GetGameObject(), {x, scale.y, scale.z}, StretchTime);
}

}  // namespace game
