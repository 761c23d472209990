#pragma once

// The hole scene's benchmark layouts, shared by the benchmarks that play them.

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "game/content/GameContent.h"
#include "game/hole/HoleSceneFixture.h"

namespace bench {

using testing_support::HoleSceneFixture;

constexpr int NearPathCount = 24;          // items within reach of the hole's path: the ones it tips and swallows
constexpr float PathLength = 34.0f;        // world units the hole travels along +x in one drive
constexpr float NearPathHalfWidth = 1.5f;  // world units either side of the path
constexpr float Gap = 0.3f;                // world units kept free between two items' turned footprints
constexpr float SettleSeconds = 2.5f;      // longer than Bullet's 2 s before a resting body may sleep
constexpr int FramesPerDrive = 540;        // 9 s at 60 Hz: the hole stays inside its bounds and its countdown
constexpr float Frame = 1.0f / 60.0f;
constexpr int MaxMisses = 20000;  // kinds that found no room before the floor counts as full

struct Placed {
    glm::vec2 position;
    float radius;
};

// The kinds in the proportions the authored layouts use them.
inline std::vector<const game::ItemKind*> KindMix() {
    const game::GameContent& content = game::GameContent::Get();
    std::vector<const game::ItemKind*> mix;
    for (const auto& layout : content.layouts)
        if (layout)
            for (const game::ItemPlacement& placement : layout->placements)
                if (const game::ItemKind* kind = content.items.Find(placement.kind)) mix.push_back(kind);
    return mix;
}

// Items standing apart: a few along the line the hole drives (from the origin to +x), the rest spread over
// the floor away from it, where they settle and sleep. Seeded, so every run places the same layout.
inline std::vector<game::ItemPlacement> Placements(size_t count) {
    const std::vector<const game::ItemKind*> mix = KindMix();
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> pick(0, mix.size() - 1);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f);
    std::vector<Placed> taken{{{0.0f, 0.0f}, 1.6f}};  // keep the hole's start clear
    std::vector<game::ItemPlacement> placements;
    const auto fits = [&](glm::vec2 at, float radius, bool nearPath) {
        if (!nearPath && std::abs(at.y) < NearPathHalfWidth + 6.0f) return false;  // the drive's surroundings stay clear
        for (const Placed& other : taken)
            if (glm::distance(at, other.position) < radius + other.radius + Gap) return false;
        return true;
    };
    for (int misses = 0; placements.size() < count && misses < MaxMisses;) {
        const game::ItemKind& kind = *mix[pick(random)];
        // Any turn about the vertical stays inside this circle.
        const float radius = kind.FootprintRadius() * std::numbers::sqrt2_v<float>;
        const bool nearPath = placements.size() < NearPathCount;
        if (nearPath && radius > 1.2f) continue;  // only what the small opening can take
        const auto candidate = [&] {
            return nearPath ? glm::vec2(std::uniform_real_distribution<float>(2.0f, PathLength)(random),
                                        std::uniform_real_distribution<float>(-NearPathHalfWidth, NearPathHalfWidth)(random))
                            : glm::vec2(std::uniform_real_distribution<float>(-38.0f, 38.0f)(random),
                                        std::uniform_real_distribution<float>(-28.0f, 110.0f)(random));
        };
        glm::vec2 at = candidate();
        for (int attempt = 0; attempt < 100 && !fits(at, radius, nearPath); ++attempt) at = candidate();
        if (!fits(at, radius, nearPath)) {  // crowded: try another kind
            ++misses;
            continue;
        }
        taken.push_back({at, radius});
        placements.push_back({kind.id, at, turn(random)});
    }
    return placements;
}

// A fresh scene whose items have settled, with a finger holding the joystick fully to the right.
inline std::unique_ptr<HoleSceneFixture> DrivingScene(const std::vector<game::ItemPlacement>& placements) {
    auto scene = std::make_unique<HoleSceneFixture>(placements);
    scene->StepSeconds(SettleSeconds);
    scene->Press();
    scene->Drag({200.0f, 0.0f});
    scene->test.StepFrames(1);
    return scene;
}

}  // namespace bench
