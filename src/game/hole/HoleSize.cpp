/*
 * Keeps one target scale for the hole and one for the camera rig, and tweens both towards new
 * targets with each growth. SizeUp and UpgradeSize share IncreaseSize, while LoadSizeUpgrade
 * writes the transforms directly and leaves the targets for OnStart to read.
 */
#include "game/hole/HoleSize.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"

namespace game {

void HoleSize::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnSizeUp, this, &HoleSize::SizeUp);
    subscriptions.Add(HoleUIEvents::OnSizeUpgrade, this, &HoleSize::UpgradeSize);
    subscriptions.Add(HoleBackendEvents::OnSizeLoad, this, &HoleSize::LoadSizeUpgrade);
}

void HoleSize::OnStart() {
    currentSizeUpAmount = SizeUpBase;
    currentHoleScale = GetTransform().LocalScale();
    currentCameraScale = holeCameraParent->GetTransform().LocalScale();
}

void HoleSize::SizeUp() {
    // The amount is used before it is raised: the first size-up adds 0.3, the second 0.345.
    IncreaseSize(currentSizeUpAmount);
    currentSizeUpAmount *= SizeUpMultiplier;
}

void HoleSize::UpgradeSize() {
    IncreaseSize(SizeUpgradeAmount);
}

void HoleSize::IncreaseSize(float amount) {
    const glm::vec3 holeGrowth(amount);
    const glm::vec3 cameraGrowth(CameraIncreaseRatio * amount);
    // The end values come from the stored targets because the transforms may be mid-tween. From
    // scales of 1.0, an amount of 0.3 sends the hole to 1.3 and the rig to 1.096.
    engine::Tween::Scale(GetGameObject(), currentHoleScale + holeGrowth, IncreaseTime)
        .SetEase(engine::Ease::OutBack);
    engine::Tween::Scale(*holeCameraParent, currentCameraScale + cameraGrowth, CameraHeightIncreaseTime)
        .SetEase(engine::Ease::InOutSine);
    currentHoleScale += holeGrowth;
    currentCameraScale += cameraGrowth;
}

void HoleSize::LoadSizeUpgrade(int index) {
    // Index 2 adds 1.0 to the hole and 0.32 to the rig; index 0 leaves both as they are.
    const float amount = SizeUpgradeAmount * static_cast<float>(index);
    engine::Transform& hole = GetTransform();
    engine::Transform& rig = holeCameraParent->GetTransform();
    hole.SetLocalScale(hole.LocalScale() + glm::vec3(amount));
    rig.SetLocalScale(rig.LocalScale() + glm::vec3(CameraIncreaseRatio * amount));
}

}  // namespace game
