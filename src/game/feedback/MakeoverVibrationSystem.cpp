/*
 * Asks for one fixed-length vibration per size-finished event. All four events lead to the same
 * handler, so the size makes no difference to what is felt.
 */
#include "game/feedback/MakeoverVibrationSystem.h"

#include "engine/base/Log.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/World.h"
#include "game/core/MakeoverUIEvents.h"

namespace game {

void MakeoverVibrationSystem::OnCreate() {
    if (!vibrationEnabled) engine::Log::Warning("Vibration is disabled");
    vibration = GetWorld().GetSystem<engine::Vibration>();
    if (!vibration)
        engine::Log::Warning("MakeoverVibrationSystem finds no Vibration: the makeover scene does not vibrate");
}

void MakeoverVibrationSystem::OnEnable() {
    subscriptions.Add(MakeoverUIEvents::OnSmallFinished, this, &MakeoverVibrationSystem::Vibrate);
    subscriptions.Add(MakeoverUIEvents::OnMediumFinished, this, &MakeoverVibrationSystem::Vibrate);
    subscriptions.Add(MakeoverUIEvents::OnLargeFinished, this, &MakeoverVibrationSystem::Vibrate);
    subscriptions.Add(MakeoverUIEvents::OnHugeFinished, this, &MakeoverVibrationSystem::Vibrate);
}

void MakeoverVibrationSystem::Vibrate() {
    // There is no countdown as in the hole scene: two sizes finishing close together each make
    // their own request. The pointer stays null when the World had no Vibration on create.
    if (vibrationEnabled && vibration) vibration->Vibrate(ItemsFinishVibrateMiliSeconds);
}

}  // namespace game
