/*
 * Plays one of two optional particle systems when the matching upgrade event fires; enabling the
 * component connects the events to the handlers, which skip a null system.
 */
#include "game/hud/upgrades/HoleUpgradeParticleSystems.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/HoleUIEvents.h"

namespace game {

void HoleUpgradeParticleSystems::OnEnable() {
    subscriptions.Add(HoleUIEvents::OnSizeUpgrade, this, &HoleUpgradeParticleSystems::PlaySize);
    subscriptions.Add(HoleUIEvents::OnSpeedUpgrade, this, &HoleUpgradeParticleSystems::PlaySpeed);
}

void HoleUpgradeParticleSystems::PlaySize() {
    if (size) size->Play();
}

void HoleUpgradeParticleSystems::PlaySpeed() {
    if (speed) speed->Play();
}

}  // namespace game
