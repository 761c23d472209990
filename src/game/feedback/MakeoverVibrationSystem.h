#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Vibration;
}

namespace game {

// A short buzz each time a size button has fired its last item, whether or not that size was collected in
// full. Uses the World's Vibration, found on create (without one it logs "MakeoverVibrationSystem finds no
// Vibration: the makeover scene does not vibrate"). With vibrationEnabled off it logs the warning "Vibration
// is disabled" on create and never vibrates. Listens to MakeoverUIEvents.SmallFinished, MediumFinished,
// LargeFinished and HugeFinished (subscribed on enable).
class MakeoverVibrationSystem : public engine::Component {
public:
    static constexpr std::int64_t ItemsFinishVibrateMiliSeconds = 50;

    bool vibrationEnabled = true;  // scene setting

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Vibrate();

    engine::Vibration* vibration = nullptr;
};

}  // namespace game
