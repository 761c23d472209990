#include <gtest/gtest.h>

#include <map>

#include "game/content/GameContent.h"
#include "game/core/MyStaticMethods.h"
#include "game/makeover/SingleFurniture.h"
#include "game/makeover/MakeoverSceneFixture.h"

namespace {

using testing_support::MakeoverSceneFixture;
using testing_support::Tallies;

// Level 8 is the last of chapter 1: its room is the one completed, won (the save already on level 9, the
// next chapter's) or lost. Level 9 opens chapter 2, whose room starts from bare walls: only the first level's
// targets stand, and they are still to be built.
TEST(ChapterRoomTest, TheLastLevelCompletesItsChaptersRoomAndTheNextLevelStartsTheNextRoomBare) {
    const auto& content = game::GameContent::Get();
    ASSERT_GE(content.chapters.size(), 2u);
    for (const auto& [level, won] : {std::pair{8, true}, std::pair{8, false}, std::pair{9, true}}) {
        SCOPED_TRACE(testing::Message() << level << (won ? " won" : " lost"));
        const int applied = game::MyStaticMethods::GetAppliedLevel(level);
        const game::RoomLayout& room = *content.chapters[static_cast<size_t>(level == 8 ? 0 : 1)].room;
        ASSERT_EQ(content.RoomFor(level), &room);
        Tallies tallies;
        tallies.level = level;
        tallies.won = won;
        tallies.max = tallies.count = {1, 1, 1, 1};
        MakeoverSceneFixture scene(tallies);
        std::map<const game::RoomTarget*, engine::GameObject*> objects;
        for (const game::RoomTarget& target : room.targets) {
            objects[&target] = scene.World().FindObjectByName(target.name);
            ASSERT_NE(objects[&target], nullptr) << target.name;
        }
        scene.test.StepFrames(1);
        for (const auto& [target, object] : objects) {
            SCOPED_TRACE(target->name);
            EXPECT_EQ(object->ActiveInHierarchy(), target->level <= applied);
            if (target->level > applied || target->kind != game::TargetKind::Single) continue;
            EXPECT_EQ(object->GetComponent<game::SingleFurniture>()->furniture->ActiveSelf(), target->level < applied);
        }
    }
}

}  // namespace
