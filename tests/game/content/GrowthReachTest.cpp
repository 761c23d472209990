#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/content/GameContent.h"
#include "game/core/MyDataValues.h"
#include "game/hole/HoleFill.h"
#include "game/hole/HoleSize.h"
#include "game/hole/ItemFactory.h"

namespace {

// The share of the opening's radius a piece may span and still tip in whole (the content tool's FIT_SHARE).
constexpr float FitShare = 0.9f;

// The opening's radius once the hole has eaten this many points, grown as the hole scene grows it.
float OpeningAfter(float points) {
    float goal = static_cast<float>(game::HoleFill::InitialFillGoal);
    float radius = 1.0f;
    float step = game::HoleSize::SizeUpBase;
    while (points >= goal) {
        points -= goal;
        goal *= game::HoleFill::FillGoalIncreaseMultiplier;
        radius += step;
        step *= game::HoleSize::SizeUpMultiplier;
    }
    return radius;
}

// A level is a contest that skill can win: eating what it can, smallest first, a hole without a size upgrade
// grows to take every piece of every shipped level, its largest too, and so on every repeat.
TEST(GrowthReachTest, EveryLevelsGrowthTakesItsLargestPieceWithoutASizeUpgrade) {
    const auto& content = game::GameContent::Get();
    const int levels = (static_cast<int>(content.chapters.size()) + 2) * game::MyDataValues::MaxLevel + 1;
    for (int level = 0; level < levels; ++level) {
        const auto layout = content.LayoutFor(level);
        ASSERT_TRUE(layout) << "level " << level;
        std::vector<std::pair<float, int>> pieces;  // reach from the piece's axis, points
        for (const game::ItemPlacement& placement : layout->placements) {
            const game::ItemKind* kind = content.items.Find(placement.kind);
            ASSERT_TRUE(kind) << placement.kind;
            const game::ItemKind tuned = game::ItemFactory::Tuned(*kind, layout->tuning);
            pieces.emplace_back(engine::HorizontalReach(game::ItemFactory::ColliderParts(tuned), glm::vec3(1.0f)),
                                kind->settings.Point());
        }
        std::sort(pieces.begin(), pieces.end());
        float eaten = 0.0f;
        for (const auto& [footprint, points] : pieces) {
            ASSERT_LE(footprint, FitShare * OpeningAfter(eaten))
                << "level " << level << " (" << layout->name << "): a piece reaching " << footprint
                << " after " << eaten << " points eaten";
            eaten += static_cast<float>(points);
        }
    }
}

}  // namespace
