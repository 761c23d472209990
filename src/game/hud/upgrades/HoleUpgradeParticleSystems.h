#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A burst at the hole for every size or speed upgrade, bought, free or rewarded. The scene sets the two
// systems; a missing one plays nothing. Listens to (subscribed on enable):
//   HoleUIEvents.SizeUpgrade   PlaySize
//   HoleUIEvents.SpeedUpgrade  PlaySpeed
class HoleUpgradeParticleSystems : public engine::Component {
public:
    engine::ParticleSystem* size = nullptr;
    engine::ParticleSystem* speed = nullptr;

protected:
    void OnEnable() override;

private:
    void PlaySize();
    void PlaySpeed();
};

}  // namespace game
