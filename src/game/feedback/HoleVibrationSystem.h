#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Vibration;
}

namespace game {

// A short buzz for every item that falls into the hole, at most one per vibration's length, so a handful of
// items in one frame is felt once. Uses the World's Vibration, found on create (without one it logs
// "HoleVibrationSystem finds no Vibration: the hole scene does not vibrate"). With vibrationEnabled off it
// logs the warning "Vibration is disabled" on create and never vibrates. Listens to
// HoleGameplayEvents.ItemCollect (subscribed on enable).
class HoleVibrationSystem : public engine::Component {
public:
    static constexpr std::int64_t ItemCollectVibrateMiliSeconds = 50;

    bool vibrationEnabled = true;  // scene setting

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void Vibrate(int itemPoint);

    engine::Vibration* vibration = nullptr;
    bool isVibrating = false;
    float timeRemainVibrate = 0.0f;  // seconds before the next item may vibrate
};

}  // namespace game
