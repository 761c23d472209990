#include "game/autoplay/AutoplaySkill.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float NewcomerFitOverestimate = 0.3f;  // fit margin added per skill below the default

}  // namespace

AutoplaySkill AutoplaySkill::ForSkill(float skill) {
    const float s = std::isnan(skill) ? Default : std::clamp(skill, 0.0f, 1.0f);
    // Twice as slow and as far off at 0, half at 1: reaction and aim scale together.
    const float slowness = std::exp2(1.0f - 2.0f * s);
    const float belowDefault = std::max(0.0f, Default - s);
    const AutoplaySkill reference;
    AutoplaySkill result;
    result.minReactionSeconds = reference.minReactionSeconds * slowness;
    result.maxReactionSeconds = reference.maxReactionSeconds * slowness;
    result.maxAimErrorDegrees = reference.maxAimErrorDegrees * slowness;
    result.tracking = std::min(1.0f, s / Default);
    result.fitMargin = reference.fitMargin + NewcomerFitOverestimate * belowDefault;
    result.giveUpSeconds = reference.giveUpSeconds * std::max(1.0f, slowness);
    result.lookAhead = std::max(0.0f, (s - Default) / (1.0f - Default));
    return result;
}

}  // namespace game
