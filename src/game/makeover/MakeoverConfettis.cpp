/*
 * Plays one of two particle systems to mark how a makeover ended. Enabling the component
 * subscribes a handler to each ending event, and a particle system left null is skipped.
 */
#include "game/makeover/MakeoverConfettis.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/MakeoverBackendEvents.h"

namespace game {

void MakeoverConfettis::OnEnable() {
    subscriptions.Add(MakeoverBackendEvents::OnMakeoverSceneEnd, this, &MakeoverConfettis::PlaySmall);
    subscriptions.Add(MakeoverBackendEvents::OnRoomFinished, this, &MakeoverConfettis::PlayHuge);
}

void MakeoverConfettis::PlaySmall(bool hasWon) {
    if (hasWon && small) small->Play();
}

void MakeoverConfettis::PlayHuge() {
    if (huge) huge->Play();
}

}  // namespace game
