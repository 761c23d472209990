#pragma once

#include <cstdint>

#include "game/autoplay/AutoplaySkill.h"

namespace game {

// How one attempt of the built-in player differs from its usual play, as a person's tries at a level do: on
// some it is sharper, on others slower and sloppier (its skill for the attempt lies around its own), it pulls
// a little to one side, and it happens to notice the pieces in another order. Drawn at the start of each hole
// scene from the run's seed and the attempt's number, so a seed replays a run exactly and two attempts differ.
struct AttemptForm {
    static constexpr float SkillSpread = 0.15f;       // the attempt's skill lies within this of the player's
    static constexpr float MaxAimBiasDegrees = 5.0f;  // a steady pull to one side, at the default skill
    // How much farther than it is a piece may look this attempt, as a share of its distance, at the default
    // skill: a newcomer's route wanders more, an expert's less.
    static constexpr float RouteNoise = 0.6f;

    AutoplaySkill skill;
    float aimBiasDegrees = 0.0f;
    // How much farther than it is the player may judge a piece this attempt, as a share of its distance.
    float routeNoise = 0.0f;
    std::uint32_t randomSeed = 0;  // for the attempt's own draws: its looks, its aim, its misjudged distances

    static AttemptForm Draw(float playerSkill, std::uint32_t seed, int attempt);
};

}  // namespace game
