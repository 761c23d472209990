/*
 * Keeps an overlay up while some upgrade can be paid for. StartTutorial shows it transparent,
 * ImageTouched gives it its colour, and Update polls the upgrades until none is affordable, then
 * hides it and clears tutorialActive, which stops the polling.
 */
#include "game/hud/tutorials/UpgradeTutorial.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/HoleBackendEvents.h"
#include "game/hole/UpgradesBase.h"

namespace game {

void UpgradeTutorial::OnCreate() {
    if (darkBackground) darkBackground->GetGameObject().SetActive(false);
    tutorialActive = false;
    // Gathered once, so upgrades created later are not polled.
    allUpgrades = GetWorld().FindObjectsOfType<UpgradesBase>();
    if (allUpgrades.empty()) {
        engine::Log::Warning("no upgrade system instance found. disabling upgrade tutorial");
        GetGameObject().SetActive(false);
    }
    // Saved here because StartTutorial overwrites the colour with full transparency.
    if (darkBackground) defaultColor = darkBackground->color;
}

void UpgradeTutorial::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnUpgradeTutorial, this, &UpgradeTutorial::StartTutorial);
}

void UpgradeTutorial::StartTutorial() {
    if (!darkBackground) return;
    darkBackground->GetGameObject().SetActive(true);
    darkBackground->color = glm::vec4(0.0f);
    tutorialActive = true;
}

void UpgradeTutorial::Update(float) {
    if (!tutorialActive || !darkBackground) return;
    engine::GameObject& overlay = darkBackground->GetGameObject();
    const bool affordable =
        std::any_of(allUpgrades.begin(), allUpgrades.end(), [](const UpgradesBase* u) { return u->CanPay(); });
    if (affordable) {
        // Brings the overlay back if something else hid it while an upgrade is still affordable.
        if (!overlay.ActiveInHierarchy()) overlay.SetActive(true);
        return;
    }
    overlay.SetActive(false);
    tutorialActive = false;
}

void UpgradeTutorial::ImageTouched() {
    if (darkBackground && darkBackground->color != defaultColor) darkBackground->color = defaultColor;
}

}  // namespace game
