/*
 * Checks the easing curves at their ends and at a few points between, calling ApplyEase directly
 * without a world or a running tween.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsKnownMidpoint) {
    struct Case {
        const char* name;
        Ease ease;
        float atHalf;
    };
    // Midpoints of the standard formulas; the back curves dip below 0 and overshoot above 1.
    const Case cases[] = {
        {"Linear", Ease::Linear, 0.5f},         {"InSine", Ease::InSine, 0.2928932f},
        {"OutSine", Ease::OutSine, 0.7071068f}, {"InOutSine", Ease::InOutSine, 0.5f},
        {"InCubic", Ease::InCubic, 0.125f},     {"OutCubic", Ease::OutCubic, 0.875f},
        {"InOutCubic", Ease::InOutCubic, 0.5f}, {"InBack", Ease::InBack, -0.0876975f},
        {"OutBack", Ease::OutBack, 1.0876975f}, {"InOutBack", Ease::InOutBack, 0.5f},
    };
    // The midpoint tells the curves apart where the ends cannot. InBack, for example, gives
    // 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975.
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::ApplyEase(c.ease, 0.0f), 0.0f, 1e-6f) << c.name;
        EXPECT_NEAR(engine::ApplyEase(c.ease, 1.0f), 1.0f, 1e-6f) << c.name;
        EXPECT_NEAR(engine::ApplyEase(c.ease, 0.5f), c.atHalf, 1e-5f) << c.name;
    }
}

// At one half this curve is exactly 0.5, which says nothing about its overshoot, so it is sampled
// near both ends.
TEST(EaseTest, InOutBackOvershootsOnBothSides) {
    EXPECT_LT(engine::ApplyEase(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(engine::ApplyEase(Ease::InOutBack, 0.9f), 1.0f);
}

}  // namespace
