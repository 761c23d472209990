#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace game {

// A confetti burst out of the hole the moment the level is won. It rides on the hole, which grows and pulls the
// camera back with it, so the burst is scaled by the hole's size as it plays: it fills the same share of the
// screen whatever the size. Listens to (subscribed on enable):
//   HoleGameplayEvents.ScoreGoalCompleted  Burst
class WinConfetti : public engine::Component {
public:
    engine::ParticleSystem* confetti = nullptr;  // its settings are the burst at the hole's first size

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Burst();

    engine::ParticleSettings firstSize;
};

}  // namespace game
