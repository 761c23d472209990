/*
 * Counts the time a wait is shown and swaps the ring for the note after NoVideoAfter seconds.
 */
#include "game/hud/upgrades/AdWaitLook.h"

#include "engine/scene/GameObject.h"

namespace game {

void AdWaitLook::OnEnable() {
    waited = 0.0f;
    Show(false);
}

void AdWaitLook::OnDisable() {
    if (noVideo) {
        // Cleared before the callback, so ShowsNoVideo already answers false inside it.
        noVideo = false;
        if (noVideoChanged) noVideoChanged(false);
    }
}

void AdWaitLook::Update(float seconds) {
    // Stops the clock once the note is up, so true is reported once per showing.
    if (noVideo) return;
    waited += seconds;
    if (waited < NoVideoAfter) return;
    Show(true);
    if (noVideoChanged) noVideoChanged(true);
}

void AdWaitLook::Show(bool noVideoNow) {
    noVideo = noVideoNow;
    if (ring) ring->SetActive(!noVideoNow);
    if (noVideoNote) noVideoNote->SetActive(noVideoNow);
}

}  // namespace game
