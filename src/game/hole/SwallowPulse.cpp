#include "game/hole/SwallowPulse.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/HoleGameplayEvents.h"

namespace game {
namespace {

// Up and back to rest; a pulse that starts while one runs starts again from the scale shown, so a burst of
// swallows keeps the rim lively without ever leaving it grown.
void Pulse(engine::GameObject& object, glm::vec3 rest, float top, float rise, float fall) {
    engine::Tween::Cancel(object);
    engine::Tween::Scale(object, rest * top, rise)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([&object, rest, fall] {
            engine::Tween::Scale(object, rest, fall).SetEase(engine::Ease::OutBack);
        });
}

}  // namespace

void SwallowPulse::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnItemCollect, this, &SwallowPulse::Swallowed);
    subscriptions.Add(HoleGameplayEvents::OnSizeUp, this, &SwallowPulse::SizedUp);
}

void SwallowPulse::OnStart() {
    if (rim) rimRest = rim->GetTransform().LocalScale();
    if (ring) ringRest = ring->GetTransform().LocalScale();
}

void SwallowPulse::Swallowed(int) {
    if (rim) Pulse(*rim, rimRest, SwallowScale, SwallowRiseTime, SwallowFallTime);
    if (puff) puff->Play();
}

void SwallowPulse::SizedUp() {
    if (ring) Pulse(*ring, ringRest, SizeUpScale, SizeUpRiseTime, SizeUpFallTime);
}

}  // namespace game
