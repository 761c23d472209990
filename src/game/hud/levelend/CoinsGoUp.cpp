/*
 * Plays the coin burst from a pool filled once on create, so a burst only reactivates existing
 * coins. The event starts one Fly chain per coin, plus a single delayed call on this component's
 * object that ends the scene. That call counts fixed times rather than waiting for the coins, so
 * the durations used in Fly and in its delay must stay in step.
 */
#include "game/hud/levelend/CoinsGoUp.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/HoleMovement.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Tween;

void CoinsGoUp::OnCreate() {
    const HoleMovement* hole = GetWorld().FindObjectOfType<HoleMovement>();
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (hole && camera) {
        screenHoleLocation = camera->WorldToScreenPoint(hole->GetTransform().Position());
        // The overlay is flat: the camera distance in z would only push coins off the layer's plane.
        screenHoleLocation.z = 0.0f;
    } else {
        engine::Log::Error("no hole parent found. disabling coins go up ui.");
        GetGameObject().SetActive(false);
    }
    coinsList.clear();
    // With no template the pool stays empty; a burst then shows nothing but still raises
    // SceneFinish after the usual delay.
    if (!singleCoin) return;
    for (int i = 0; i < SingleCoinsToSpawn; ++i) {
        GameObject& coin = GetWorld().Instantiate(singleCoin, &GetTransform());
        coin.SetActive(false);
        coin.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        coin.GetTransform().SetLocalScale(glm::vec3(1.0f));
        coinsList.push_back(&coin);
    }
}

void CoinsGoUp::OnEnable() {
    subscriptions.Add(HoleUIEvents::OnCoinsGoUp, this, &CoinsGoUp::StartSpawningCoins);
}

void CoinsGoUp::StartSpawningCoins() {
    for (GameObject* coin : coinsList) {
        // Shrunk before activation, so a coin is never active at the full size it was given when
        // the pool was made.
        coin->GetTransform().SetLocalScale(glm::vec3(0.0f));
        coin->SetActive(true);
        coin->GetTransform().SetPosition(screenHoleLocation);
        Fly(*coin);
    }
    Tween::DelayedCall(GetGameObject(), InitialMoveTime + AfterInitialMoveDelay + CoinMoveUpTime,
                       [] { GeneralEvents::SceneFinishEvent(); });
}

void CoinsGoUp::Fly(GameObject& coin) {
    engine::Random& random = GetWorld().GetRandom();
    glm::vec3 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0.0f};
    // A draw too close to zero can't be normalised, so that coin simply stays at the hole.
    // Otherwise (0.3, 0.4) becomes (0.6, 0.8), and a distance of 100 puts the coin 60 pixels
    // across and 80 up.
    direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : glm::vec3(0.0f);
    const float distance = random.Range(0.0f, static_cast<float>(OffsetMaxLength));

    Tween::Scale(coin, glm::vec3(1.0f), CoinScaleTime).SetEase(Ease::OutSine);
    // Runs alongside the growth above. The lambdas outlive this call, which works because coin
    // refers to the pooled object, not to a local copy.
    Tween::Move(coin, screenHoleLocation + direction * distance, InitialMoveTime)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, &coin] {
            Tween::DelayedCall(coin, AfterInitialMoveDelay, [this, &coin] {
                // Looked up when the flight begins, not at the burst, so the coin heads for where
                // the icon is by then. Without an icon it returns to the hole.
                const glm::vec3 icon =
                    moneyCoinIcon ? moneyCoinIcon->GetTransform().Position() : screenHoleLocation;
                Tween::Move(coin, icon, CoinMoveUpTime).SetEase(Ease::InOutSine);
                // The shrink starts 0.5 - 0.25 = 0.25 s into the flight, so it finishes as the
                // coin lands.
                Tween::DelayedCall(coin, CoinMoveUpTime - CoinScaleTime, [&coin] {
                    Tween::Scale(coin, glm::vec3(0.0f), CoinScaleTime)
                        .SetEase(Ease::InSine)
                        .OnComplete([&coin] { coin.SetActive(false); });
                });
            });
        });
}

}  // namespace game
