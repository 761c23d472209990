#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "game/autoplay/AttemptForm.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/TargetPicker.h"
#include "game/hole/HoleSceneFixture.h"

namespace {

using game::AttemptForm;
using game::AutoplaySkill;

bool SameForm(const AttemptForm& a, const AttemptForm& b) {
    return a.skill.maxAimErrorDegrees == b.skill.maxAimErrorDegrees && a.aimBiasDegrees == b.aimBiasDegrees &&
           a.routeNoise == b.routeNoise && a.randomSeed == b.randomSeed;
}

// A seed replays its attempts; another attempt, or another seed, plays otherwise.
TEST(AttemptFormTest, TheSeedAndTheAttemptNumberDecideTheForm) {
    EXPECT_TRUE(SameForm(AttemptForm::Draw(0.5f, 7, 3), AttemptForm::Draw(0.5f, 7, 3)));
    EXPECT_FALSE(SameForm(AttemptForm::Draw(0.5f, 7, 3), AttemptForm::Draw(0.5f, 7, 4)));
    EXPECT_FALSE(SameForm(AttemptForm::Draw(0.5f, 7, 3), AttemptForm::Draw(0.5f, 8, 3)));
}

// Over many attempts the form lies on both sides of the player's own skill, never farther than the spread: a
// good day and a bad one.
TEST(AttemptFormTest, EachAttemptPlaysNearThePlayersOwnSkill) {
    for (const float skill : {0.2f, 0.5f, 0.9f}) {
        SCOPED_TRACE(skill);
        const float sloppiest =
            AutoplaySkill::ForSkill(skill - AttemptForm::SkillSpread).maxAimErrorDegrees * 1.0001f;
        const float sharpest = AutoplaySkill::ForSkill(skill + AttemptForm::SkillSpread).maxAimErrorDegrees * 0.9999f;
        const float own = AutoplaySkill::ForSkill(skill).maxAimErrorDegrees;
        int sharper = 0;
        int sloppier = 0;
        for (int attempt = 0; attempt < 200; ++attempt) {
            const AttemptForm form = AttemptForm::Draw(skill, 11, attempt);
            EXPECT_LE(form.skill.maxAimErrorDegrees, sloppiest);
            EXPECT_GE(form.skill.maxAimErrorDegrees, sharpest);
            sharper += form.skill.maxAimErrorDegrees < own;
            sloppier += form.skill.maxAimErrorDegrees > own;
            EXPECT_GT(form.routeNoise, 0.0f);
        }
        EXPECT_GT(sharper, 50);
        EXPECT_GT(sloppier, 50);
    }
}

// However sharp an attempt, a piece wider than the opening is never taken for one that fits: the player would
// push it about for nothing while the countdown runs.
TEST(AttemptFormTest, NoAttemptTakesAPieceWiderThanTheOpeningForOneThatFits) {
    const std::vector<game::ItemView> items{{{1.0f, 0.0f}, 1.02f}, {{6.0f, 0.0f}, 0.3f}};
    for (const float skill : {0.5f, 0.9f, 1.0f}) {
        EXPECT_LE(AutoplaySkill::ForSkill(skill).fitMargin, 1.0f);
        EXPECT_EQ(game::TargetPicker::Pick({0.0f, 0.0f}, 1.0f, items, 0, AutoplaySkill::ForSkill(skill).fitMargin), 1);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const AttemptForm form = AttemptForm::Draw(skill, 5, attempt);
            ASSERT_LE(form.skill.fitMargin, 1.0f) << skill << " attempt " << attempt;
            ASSERT_EQ(game::TargetPicker::Pick({0.0f, 0.0f}, 1.0f, items, -1, form.skill.fitMargin), 1);
        }
    }
}

// The picker goes by distance as the player judges it: a piece it misjudges as far loses to a farther one.
TEST(AttemptFormTest, ThePickerGoesByTheJudgedDistance) {
    std::vector<game::ItemView> items{{{2.0f, 0.0f}, 0.3f, 1.0f}, {{0.0f, 2.5f}, 0.3f, 1.0f}};
    EXPECT_EQ(game::TargetPicker::Pick({0.0f, 0.0f}, 1.0f, items, -1, 0.92f), 0);
    items[0].detour = 1.5f;
    EXPECT_EQ(game::TargetPicker::Pick({0.0f, 0.0f}, 1.0f, items, -1, 0.92f), 1);
}

// Six mugs around the hole's start, all equally far: which one an attempt goes for first, and how it steers
// there, is the attempt's own.
std::vector<game::ItemPlacement> MugsAround() {
    std::vector<game::ItemPlacement> mugs;
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(i) * 1.0472f + 0.3f;
        mugs.push_back({"mug", {5.0f * std::cos(angle), 5.0f * std::sin(angle)}, 0.0f});
    }
    return mugs;
}

// Where the hole is, every half second of the attempt's first seconds of play.
std::vector<glm::vec3> Path(testing_support::HoleSceneFixture& scene) {
    std::vector<glm::vec3> path;
    for (int sample = 0; sample < 10; ++sample) {
        scene.StepSeconds(0.5f);
        path.push_back(scene.Hole().GetTransform().Position());
    }
    return path;
}

float Apart(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
    float most = 0.0f;
    for (size_t i = 0; i < a.size(); ++i) most = std::max(most, glm::distance(a[i], b[i]));
    return most;
}

TEST(AttemptFormTest, TwoAttemptsAtTheSameLevelSteerDifferentlyAndASeedReplaysThem) {
    std::vector<glm::vec3> first;
    std::vector<glm::vec3> second;
    {
        testing_support::HoleSceneFixture scene(MugsAround());
        engine::GameObject& player = scene.World().CreateObject("Player");
        player.AddComponent<game::AutoPlayer>(0.5f, 1.0f, 7u);
        scene.World().DontDestroyOnLoad(player);
        first = Path(scene);
        scene.World().Scenes().LoadScene(1);
        scene.World().ApplyPendingSceneLoad();
        second = Path(scene);
    }
    testing_support::HoleSceneFixture scene(MugsAround());
    scene.World().CreateObject("Player").AddComponent<game::AutoPlayer>(0.5f, 1.0f, 7u);
    const std::vector<glm::vec3> replay = Path(scene);

    EXPECT_LT(Apart(first, replay), 1e-3f) << "the same seed and attempt replay the same steering";
    EXPECT_GT(Apart(first, second), 0.5f) << "the next attempt steers its own way";
}

}  // namespace
