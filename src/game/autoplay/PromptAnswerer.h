#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The built-in player's answers to what the hole scene asks between moves, read off the screen and given by
// taps through engine::Input as a person would: the first level's pop-up (its continue button, once grown
// in; then it watches the joystick hint for HintSeconds), the walk-through (the button under the pointing hand), the shop nudge's overlay (the cheapest button
// that looks affordable, until the overlay goes) and the continue offer after a lost level. At an offer it
// revives when the revive button is enabled and the world's seeded randomness says so (reviveChance), and
// otherwise waits for the give-up button to have grown in and gives up. One answerer serves one scene: make
// a fresh one for the next.
class PromptAnswerer {
public:
    // Share of offers answered with a revive when an ad is ready, for a player who takes every ad on offer;
    // adShare scales it.
    static constexpr float ReviveChance = 0.5f;
    explicit PromptAnswerer(float adShare = 1.0f) : reviveChance(ReviveChance * adShare) {}

    static constexpr float TapSeconds = 0.1f;    // seconds the finger rests on a button, > 0
    static constexpr float LookSeconds = 0.3f;   // seconds before it looks again after a tap, > 0
    static constexpr float HintSeconds = 1.0f;   // seconds it watches the joystick hint before it moves

    // Whether a prompt holds the player's attention: the caller then lifts its own finger before Answer.
    bool Busy(engine::World& world);
    // Advances the answer by a frame.
    void Answer(engine::World& world, float seconds);

private:
    // The button to tap now, or null while the showing prompt wants a wait; showing tells whether any does.
    engine::GameObject* Next(engine::World& world, bool& showing);
    engine::GameObject* OfferButton(engine::World& world, engine::GameObject& panel);
    void TapOn(engine::World& world, const engine::GameObject& target);

    float reviveChance;
    float hintWatched = 0.0f;        // seconds the grown joystick hint has been watched
    std::uint64_t decidedOffer = 0;  // id of the offer panel whose answer is chosen
    bool revive = false;
    float waitSeconds = 0.0f;
    bool pressing = false;
    glm::vec2 pressPoint{0.0f};
};

}  // namespace game
