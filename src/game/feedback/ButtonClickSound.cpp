/*
 * Links button presses to a one-shot sound through a callback held by the UiSystem, set on enable
 * and emptied on disable. The AudioSource is looked up once on create, the UiSystem anew at each
 * use.
 */
#include "game/feedback/ButtonClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSlot.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace game {

void ButtonClickSound::OnCreate() {
    audioSource = GetGameObject().GetComponent<engine::AudioSource>();
    if (!audioSource || !GetWorld().GetSystem<engine::UiSystem>())
        engine::Log::Warning("ButtonClickSound has no AudioSource or UiSystem: buttons are silent");
}

void ButtonClickSound::OnEnable() {
    if (auto* ui = GetWorld().GetSystem<engine::UiSystem>()) ui->SetButtonPressListener([this] { Click(); });
}

void ButtonClickSound::OnDisable() {
    // The callback captures this, so leaving it in place would let a press reach a disabled or
    // destroyed component.
    if (auto* ui = GetWorld().GetSystem<engine::UiSystem>()) ui->SetButtonPressListener({});
}

void ButtonClickSound::Click() const {
    if (audioSource && click) audioSource->PlayOneShot(click->Get());
}

}  // namespace game
