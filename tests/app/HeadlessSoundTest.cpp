#include <gtest/gtest.h>

#include "game/feedback/SoundSet.h"
#include "support/HeadlessRun.h"

namespace {

// A headless run makes no sound at all, so it spends nothing on making clips: after a level played through
// the loading screen, the hole and the makeover room, every slot of the sound set is still empty.
TEST(HeadlessSoundTest, AHeadlessRunMakesNoClips) {
    testing_support::TempDataDirectory data;
    app::AppOptions options = testing_support::OneAutoplayedLevel(data);
    options.scene = "Loading";
    options.seconds = 40.0;
    ASSERT_EQ(testing_support::RunGame(options).exitCode, 0);
    game::SoundSet& sounds = game::SoundSet::Get();
    for (bool loops : {false, true})
        for (const engine::ClipSlot* slot : sounds.Slots(loops)) EXPECT_EQ(slot->Get(), nullptr);
}

}  // namespace
