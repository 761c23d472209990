#pragma once

namespace game::CoinFlightTiming {

// The coin burst's timing, shared by the coin flight (which plays it) and the hole's sounds (which time the
// coins' fall to it); kept here so that feedback need not reach up into the HUD for two numbers.
constexpr float InitialMoveTime = 0.25f;       // seconds of the burst
constexpr float AfterInitialMoveDelay = 0.1f;  // seconds between burst and flight

}  // namespace game::CoinFlightTiming
