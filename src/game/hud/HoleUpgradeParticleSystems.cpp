/*
 * Plays one particle effect when a size upgrade is raised and another for a speed upgrade,
 * listening only while enabled; an effect left unset is skipped.
 */
#include "game/hud/HoleUpgradeParticleSystems.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/HoleUIEvents.h"

namespace game {

void HoleUpgradeParticleSystems::OnEnable() {
    HoleUIEvents::OnSizeUpgrade.Subscribe(this, &HoleUpgradeParticleSystems::PlaySize);
    HoleUIEvents::OnSpeedUpgrade.Subscribe(this, &HoleUpgradeParticleSystems::PlaySpeed);
}

// Each Subscribe in OnEnable needs its matching Unsubscribe here, or the handler would outlive the
// enabled state.
void HoleUpgradeParticleSystems::OnDisable() {
    HoleUIEvents::OnSizeUpgrade.Unsubscribe(this, &HoleUpgradeParticleSystems::PlaySize);
    HoleUIEvents::OnSpeedUpgrade.Unsubscribe(this, &HoleUpgradeParticleSystems::PlaySpeed);
}

void HoleUpgradeParticleSystems::PlaySize() {
    if (size) size->Play();
}

void HoleUpgradeParticleSystems::PlaySpeed() {
    if (speed) speed->Play();
}

}  // namespace game
