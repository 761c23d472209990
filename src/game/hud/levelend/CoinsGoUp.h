#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "game/core/CoinFlightTiming.h"

namespace game {

// The coin flight at a level's end. Sits on the coin layer, an object of an overlay canvas, where a world
// position is a screen point in pixels. On create it takes the hole's screen point once and makes a pool of
// SingleCoinsToSpawn copies of `singleCoin`, deactivated. On HoleUIEvents.CoinsGoUp every coin of the pool
// grows in at the hole while it bursts out to a random point within OffsetMaxLength (world randomness),
// waits, flies to `moneyCoinIcon` and shrinks away as it arrives, then deactivates; InitialMoveTime +
// AfterInitialMoveDelay + CoinMoveUpTime (0.85 s) after each burst it raises GeneralEvents.SceneFinish.
// Without a HoleMovement it logs the error "no hole parent found. disabling coins go up ui." and deactivates,
// and then no burst happens and no SceneFinish is raised.
class CoinsGoUp : public engine::Component {
public:
    static constexpr int SingleCoinsToSpawn = 30;         // coins per burst
    static constexpr int OffsetMaxLength = 125;           // screen pixels, the largest burst radius
    static constexpr float CoinScaleTime = 0.25f;         // seconds a coin grows, and shrinks
    static constexpr float InitialMoveTime = CoinFlightTiming::InitialMoveTime;
    static constexpr float AfterInitialMoveDelay = CoinFlightTiming::AfterInitialMoveDelay;
    static constexpr float CoinMoveUpTime = 0.5f;         // seconds of the flight to the counter

    engine::Template singleCoin;                  // one coin
    engine::GameObject* moneyCoinIcon = nullptr;  // the counter's coin, where the coins land

    const std::vector<engine::GameObject*>& Coins() const { return coinsList; }
    glm::vec3 ScreenHoleLocation() const { return screenHoleLocation; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void StartSpawningCoins();
    void Fly(engine::GameObject& coin);

    std::vector<engine::GameObject*> coinsList;
    glm::vec3 screenHoleLocation{0.0f};
};

}  // namespace game
