#include "game/hud/levelend/WinConfetti.h"

#include "engine/scene/GameObject.h"
#include "game/core/HoleGameplayEvents.h"

namespace game {

void WinConfetti::OnCreate() {
    if (confetti) firstSize = confetti->settings;
}

void WinConfetti::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &WinConfetti::Burst);
}

void WinConfetti::Burst() {
    if (!confetti) return;
    // Speed and pull scaled alike keep the flight's shape: every distance grows by the same factor.
    const float scale = confetti->GetTransform().LossyScale().x;
    engine::ParticleSettings& settings = confetti->settings;
    settings.size = firstSize.size * scale;
    settings.speed = firstSize.speed * scale;
    settings.gravity = firstSize.gravity * scale;
    confetti->Play();
}

}  // namespace game
