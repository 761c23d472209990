#include "game/autoplay/AttemptForm.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"

namespace game {
namespace {

// Spreads nearby inputs over the whole range (SplitMix64's finaliser), so seeds 1 and 2, or attempts 3 and 4,
// play nothing alike.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

}  // namespace

AttemptForm AttemptForm::Draw(float playerSkill, std::uint32_t seed, int attempt) {
    const float base = std::isnan(playerSkill) ? AutoplaySkill::Default : std::clamp(playerSkill, 0.0f, 1.0f);
    engine::Random random(static_cast<std::uint32_t>(Mix((static_cast<std::uint64_t>(seed) << 32) ^
                                                         static_cast<std::uint32_t>(attempt))));
    AttemptForm form;
    const float skill = std::clamp(base + random.Range(-SkillSpread, SkillSpread), 0.0f, 1.0f);
    form.skill = AutoplaySkill::ForSkill(skill);
    // Like the aim itself, the pull and the wandering route shrink as the skill grows.
    const float steadiness = std::exp2(skill - AutoplaySkill::Default);
    form.aimBiasDegrees = random.Range(-MaxAimBiasDegrees, MaxAimBiasDegrees) / steadiness;
    form.routeNoise = RouteNoise / steadiness;
    form.randomSeed = static_cast<std::uint32_t>(random.Range(0, 1 << 30));
    return form;
}

}  // namespace game
