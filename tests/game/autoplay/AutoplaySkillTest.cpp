#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/autoplay/AutoplaySkill.h"
#include "game/autoplay/TargetPicker.h"

namespace {

using game::AutoplaySkill;

// The tables in the README were measured with this player: the default skill must be it, bit for bit.
TEST(AutoplaySkillTest, TheDefaultSkillIsThePlayerTheTablesWereMeasuredWith) {
    const AutoplaySkill skill = AutoplaySkill::ForSkill(AutoplaySkill::Default);
    EXPECT_EQ(skill.minReactionSeconds, 0.12f);
    EXPECT_EQ(skill.maxReactionSeconds, 0.4f);
    EXPECT_EQ(skill.maxAimErrorDegrees, 12.0f);
    EXPECT_EQ(skill.tracking, 1.0f);
    EXPECT_EQ(skill.fitMargin, 0.92f);
    EXPECT_EQ(skill.giveUpSeconds, 4.0f);
    EXPECT_EQ(skill.letGoDepth, 0.5f);
}

// Along the skills of a newcomer, the default and an expert, every parameter moves one way only.
TEST(AutoplaySkillTest, AHigherSkillReactsSoonerAimsCloserAndJudgesItsRouteBetter) {
    const std::vector<float> skills{0.0f, 0.2f, 0.5f, 0.9f, 1.0f};
    for (size_t i = 1; i < skills.size(); ++i) {
        const AutoplaySkill lower = AutoplaySkill::ForSkill(skills[i - 1]);
        const AutoplaySkill higher = AutoplaySkill::ForSkill(skills[i]);
        SCOPED_TRACE(skills[i]);
        EXPECT_LT(higher.minReactionSeconds, lower.minReactionSeconds);
        EXPECT_LT(higher.maxReactionSeconds, lower.maxReactionSeconds);
        EXPECT_LT(higher.minReactionSeconds, higher.maxReactionSeconds);
        EXPECT_LT(higher.maxAimErrorDegrees, lower.maxAimErrorDegrees);
        EXPECT_GE(higher.tracking, lower.tracking);
        EXPECT_LE(higher.giveUpSeconds, lower.giveUpSeconds);
        EXPECT_GE(higher.fitMargin, lower.fitMargin);
        EXPECT_LT(higher.letGoDepth, lower.letGoDepth);
    }
    EXPECT_LT(AutoplaySkill::ForSkill(0.2f).tracking, 1.0f) << "a newcomer steers where it looked last";
    EXPECT_GT(AutoplaySkill::ForSkill(0.0f).letGoDepth, 0.0f);
    EXPECT_GT(AutoplaySkill::ForSkill(1.0f).letGoDepth, 0.0f) << "a piece at rest on the floor is never left";
}

TEST(AutoplaySkillTest, SkillOutsideZeroToOneIsTheNearestEnd) {
    EXPECT_EQ(AutoplaySkill::ForSkill(-3.0f).maxAimErrorDegrees, AutoplaySkill::ForSkill(0.0f).maxAimErrorDegrees);
    EXPECT_EQ(AutoplaySkill::ForSkill(7.0f).maxAimErrorDegrees, AutoplaySkill::ForSkill(1.0f).maxAimErrorDegrees);
    EXPECT_EQ(AutoplaySkill::ForSkill(std::nanf("")).maxAimErrorDegrees, 12.0f);
}

// A piece a little narrower than the opening: the default player goes for it, a newcomer leaves it for later.
TEST(AutoplaySkillTest, ANewcomerDaresBigPiecesLater) {
    const std::vector<game::ItemView> items{{{1.0f, 0.0f}, 0.9f}, {{5.0f, 0.0f}, 0.2f}};
    const float defaultFit = AutoplaySkill::ForSkill(AutoplaySkill::Default).fitMargin;
    EXPECT_EQ(game::TargetPicker::Pick({0.0f, 0.0f}, 1.0f, items, -1, defaultFit), 0);
    EXPECT_EQ(game::TargetPicker::Pick({0.0f, 0.0f}, 1.0f, items, -1, AutoplaySkill::ForSkill(0.2f).fitMargin), 1);
}

// However skilled, the player never believes a piece wider than the opening fits: it goes for one that does.
TEST(AutoplaySkillTest, NoSkillTakesAPieceWiderThanTheOpeningForOneThatFits) {
    const std::vector<game::ItemView> items{{{1.0f, 0.0f}, 1.05f}, {{5.0f, 0.0f}, 0.2f}};
    for (const float skill : {0.0f, 0.5f, 0.8f, 1.0f}) {
        SCOPED_TRACE(skill);
        const float fit = AutoplaySkill::ForSkill(skill).fitMargin;
        EXPECT_LE(fit, 1.0f);
        EXPECT_EQ(game::TargetPicker::Pick({0.0f, 0.0f}, 1.0f, items, -1, fit), 1);
        EXPECT_EQ(game::TargetPicker::Pick({0.0f, 0.0f}, 1.0f, items, 0, fit), 1) << "nor keeps chasing it";
    }
}

}  // namespace
