#include <gtest/gtest.h>

#include "app/App.h"
#include "game/feedback/SoundSet.h"
#include "support/HeadlessRun.h"

namespace {

bool AnyMade() {
    game::SoundSet& sounds = game::SoundSet::Get();
    for (bool loops : {false, true})
        for (const engine::ClipSlot* slot : sounds.Slots(loops))
            if (slot->Get()) return true;
    return false;
}

// A headless run makes no sound at all, so it spends nothing on making clips: after a level played through
// the loading screen, the hole and the makeover room, every slot of the sound set is still empty.
TEST(StartupSoundTest, AHeadlessRunMakesNoClips) {
    if (AnyMade()) GTEST_SKIP() << "another test of this process made the sound set";
    testing_support::TempDataDirectory data;
    app::AppOptions options = testing_support::OneAutoplayedLevel(data);
    options.scene = "Loading";
    options.seconds = 40.0;
    ASSERT_EQ(testing_support::RunGame(options).exitCode, 0);
    EXPECT_FALSE(AnyMade());
}

// A windowed run makes them off the frame loop once its first frame is up: the first clips exist by the end
// of a second's run, which then ends without waiting for the rest.
TEST(StartupSoundTest, AWindowedRunMakesItsClipsAfterTheFirstFrame) {
    testing_support::TempDataDirectory data;
    app::AppOptions options;
    options.dataDirectory = data.path.string();
    options.seconds = 1.0;
    const testing_support::RunResult run = testing_support::RunGame(options);
    if (run.exitCode == 1) GTEST_SKIP() << "no window or GL context can be made here";
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(game::SoundSet::Get().itemDrop[0].Get(), nullptr);
}

}  // namespace
