#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// Makes the hole larger: every size-up and every size upgrade adds to the hole's uniform scale with a short
// springy tween and scales the camera rig up by CameraIncreaseRatio of that with a slower one, so the view
// widens as the hole grows. Growth targets are kept apart from the shown scale, so a growth that starts while
// another is still running ends at the sum of both. Listens to (subscribed on enable):
//   HoleGameplayEvents.SizeUp          SizeUp: grow by the current amount, which then rises by SizeUpMultiplier
//   HoleUIEvents.SizeUpgrade           UpgradeSize: grow by SizeUpgradeAmount
//   HoleBackendEvents.SizeLoad(index)  LoadSizeUpgrade: the saved upgrades at once, without tweens
// The targets are taken from the transforms on start, so the scene must start SaveLoadSystem (whose start
// raises SizeLoad) before this component: later growth then builds on the upgraded scale.
class HoleSize : public engine::Component {
public:
    static constexpr float SizeUpBase = 0.3f;         // hole scale added by the first size-up
    static constexpr float SizeUpMultiplier = 1.15f;  // factor on the size-up amount after each size-up
    static constexpr float SizeUpgradeAmount = 0.5f;  // hole scale added per size upgrade level
    static constexpr float IncreaseTime = 0.3f;       // seconds of the hole's growth tween
    static constexpr float CameraHeightIncreaseTime = 0.9f;  // seconds of the camera rig's growth tween
    static constexpr float CameraIncreaseRatio = 0.32f;      // rig scale added per unit of hole scale added

    // The camera rig, set by the scene: the object that follows the hole and holds the camera at an offset.
    explicit HoleSize(engine::GameObject& holeCameraParent) : holeCameraParent(&holeCameraParent) {}

    glm::vec3 CurrentHoleScale() const { return currentHoleScale; }
    glm::vec3 CurrentCameraScale() const { return currentCameraScale; }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void SizeUp();
    void UpgradeSize();
    void LoadSizeUpgrade(int index);
    void IncreaseSize(float amount);

    engine::GameObject* holeCameraParent;
    float currentSizeUpAmount = SizeUpBase;
    glm::vec3 currentHoleScale{1.0f};
    glm::vec3 currentCameraScale{1.0f};
};

}  // namespace game
