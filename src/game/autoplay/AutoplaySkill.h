#pragma once

namespace game {

// How well the built-in player plays, from a skill of 0 (a hesitant newcomer) to 1 (an expert). A skill of
// 0.5 is the player every table was first measured with, so those tables stay reproducible.
struct AutoplaySkill {
    static constexpr float Default = 0.5f;

    // It looks again every so often, between these game seconds, drawn from the world's seeded randomness.
    float minReactionSeconds = 0.12f;
    float maxReactionSeconds = 0.4f;
    float maxAimErrorDegrees = 12.0f;  // how far off it steers at most, drawn anew at each look
    // Between looks: 1 steers at the target every frame; 0 keeps the direction it chose at its last look, so
    // a slow looker overshoots what it aimed at.
    float tracking = 1.0f;
    // Its route: the share of the opening's radius it believes an item may span and still fit (a newcomer
    // dares big pieces late), how long it pushes at one before trying another, and how far below the floor a
    // piece has sunk before it leaves it for the next (an expert moves on as soon as a piece tips in).
    float fitMargin = 0.92f;
    float giveUpSeconds = 4.0f;
    float letGoDepth = 0.5f;

    // Skill outside 0 to 1 is taken as the nearest end, NaN as the default.
    static AutoplaySkill ForSkill(float skill);
};

}  // namespace game
