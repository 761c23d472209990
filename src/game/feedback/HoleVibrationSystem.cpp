/*
 * Buzzes on item collects and uses a countdown to hold back further buzzes. Vibrate starts the
 * countdown and Update runs it down, so without Update only the first item would be felt.
 */
#include "game/feedback/HoleVibrationSystem.h"

#include "engine/base/Log.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/World.h"
#include "game/core/HoleGameplayEvents.h"

namespace game {

void HoleVibrationSystem::OnCreate() {
    if (!vibrationEnabled) engine::Log::Warning("Vibration is disabled");
    vibration = GetWorld().GetSystem<engine::Vibration>();
    if (!vibration) engine::Log::Warning("HoleVibrationSystem finds no Vibration: the hole scene does not vibrate");
}

void HoleVibrationSystem::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnItemCollect, this, &HoleVibrationSystem::Vibrate);
}

void HoleVibrationSystem::Update(float seconds) {
    if (!isVibrating) return;
    // The flag drops one update after the time runs out: with frames of 0.016 seconds, 0.05 falls
    // below zero on the fourth update and the fifth lets the next item buzz.
    if (timeRemainVibrate > 0.0f)
        timeRemainVibrate -= seconds;
    else
        isVibrating = false;
}

void HoleVibrationSystem::Vibrate(int /*itemPoint*/) {
    if (isVibrating || !vibrationEnabled) return;
    isVibrating = true;
    if (vibration) vibration->Vibrate(ItemCollectVibrateMiliSeconds);
    timeRemainVibrate = static_cast<float>(ItemCollectVibrateMiliSeconds) * 0.001f;
}

}  // namespace game
