#include "game/autoplay/AutoplaySkill.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float TimidFitPerSkill = 0.2f;  // fit margin given up per skill below the default
constexpr float LetGoPerSkill = 0.9f;     // let-go depth, in world units, per skill away from the default

}  // namespace

AutoplaySkill AutoplaySkill::ForSkill(float skill) {
    const float s = std::isnan(skill) ? Default : std::clamp(skill, 0.0f, 1.0f);
    // Twice as slow and as far off at 0, half at 1: reaction and aim scale together.
    const float slowness = std::exp2(1.0f - 2.0f * s);
    const AutoplaySkill reference;
    AutoplaySkill result;
    result.minReactionSeconds = reference.minReactionSeconds * slowness;
    result.maxReactionSeconds = reference.maxReactionSeconds * slowness;
    result.maxAimErrorDegrees = reference.maxAimErrorDegrees * slowness;
    result.tracking = std::min(1.0f, s / Default);
    result.fitMargin = reference.fitMargin - TimidFitPerSkill * std::max(0.0f, Default - s);
    result.giveUpSeconds = reference.giveUpSeconds * std::max(1.0f, slowness);
    result.letGoDepth = reference.letGoDepth - LetGoPerSkill * (s - Default);
    return result;
}

}  // namespace game
