/*
 * Checks when the chapter card shows and how it leaves. Each case plays in its own
 * HoleSceneFixture, finds the ChapterCard in that world and compares Showing() with what is
 * expected. Time passes only when the test steps the scene, so the card's own fade constants
 * decide how far to step.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/core/SaveData.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hud/ChapterCard.h"

namespace {

using testing_support::HoleSceneFixture;

// Only the first level of a chapter after the first names its room, on its first try (a retry after a lost
// attempt goes straight to play), and the card goes by itself.
TEST(ChapterCardTest, TheFirstLevelOfANewChapterNamesItsRoomAndTheCardFadesAway) {
    struct Case {
        int level;
        int timesFailed;
        bool shown;
    };
    for (const Case& c : {Case{5, 0, true}, Case{9, 0, true}, Case{5, 1, false}, Case{4, 0, false}, Case{6, 0, false},
                          Case{1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.level << " after " << c.timesFailed << " lost");
        HoleSceneFixture scene({{"mug", {0.0f, 6.0f}}}, c.level, 0, 0.0f,
                               [&](engine::World&) {
                                   // The count goes into the save from the fixture's setup
                                   // callback, which is how a case stands for a retry: level 5
                                   // shows the card with 0 losses and not with 1.
                                   game::SaveData::SetTimesFail(c.timesFailed);
                                   game::SaveData::Save();
                               });
        const auto* card = scene.World().FindObjectOfType<game::ChapterCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Showing(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(card->title->text, game::GameContent::Get().ChapterNameFor(c.level));
        // Integer division: level 5 gives 4 / 4 = 1 and level 9 gives 8 / 4 = 2.
        EXPECT_EQ(card->caption->text, "CHAPTER " + std::to_string((c.level - 1) / 4));
        scene.StepSeconds(game::ChapterCard::FadeInTime + game::ChapterCard::ShowTime + game::ChapterCard::FadeOutTime +
                          0.1f);
        EXPECT_FALSE(card->Showing());
    }
}

TEST(ChapterCardTest, TheFirstMoveSendsTheCardAway) {
    HoleSceneFixture scene({{"mug", {0.0f, 6.0f}}}, 5);
    const auto* card = scene.World().FindObjectOfType<game::ChapterCard>();
    ASSERT_TRUE(card && card->Showing());
    scene.Press();
    scene.Drag({0.0f, 40.0f});
    // FadeInTime and ShowTime are left out of this wait, so the drag has to start the fade.
    scene.StepSeconds(game::ChapterCard::FadeOutTime + 0.1f);
    EXPECT_FALSE(card->Showing());
}

}  // namespace
