#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Confetti over the room: the small burst for a won level (MakeoverBackendEvents.MakeoverSceneEnd with true;
// a loss plays none), the big one for a completed room (MakeoverBackendEvents.RoomFinished).
class MakeoverConfettis : public engine::Component {
public:
    engine::ParticleSystem* small = nullptr;
    engine::ParticleSystem* huge = nullptr;

protected:
    void OnEnable() override;

private:
    void PlaySmall(bool hasWon);
    void PlayHuge();
};

}  // namespace game
