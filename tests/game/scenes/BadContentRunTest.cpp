#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibration.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/MakeoverAutoPlayer.h"
#include "game/content/GameContent.h"
#include "game/core/SaveData.h"
#include "game/flow/PersistentObject.h"
#include "game/hole/ItemFactory.h"
#include "game/scenes/HoleScene.h"
#include "game/scenes/MakeoverScene.h"
#include "support/TempDataDirectory.h"
#include "support/TestWorld.h"

namespace {

using game::SaveData;

// One content file as it might reach a player: each layout slot holds `layout` when it is set, and the room
// file holds `room` when that is set; the rest is the game's own content.
struct BadContent {
    const char* name;
    int level;  // the saved level the run starts at
    std::optional<std::string> layout;
    std::optional<std::string> room;
};

// A layout the built-in player clears in moments, for the room's cases: one mug next to the hole.
constexpr const char* OneMug = R"({"items":[{"kind":"mug","position":[0,2.5]}]})";

constexpr const char* RoomShell =
    R"({"shell": [], "hole": {"position": [0, 0, -2], "scale": 1.5},
        "camera": {"position": [0, 20, -15], "lookAt": [0, 1, 1], "fieldOfView": 36}})";

std::string RoomWith(const std::string& room, const std::string& targets) {
    return R"({"room": )" + room + R"(, "targets": [)" + targets + "]}";
}

std::vector<engine::Template> Layouts(const std::string& text) {
    const auto& catalog = game::GameContent::Get().items;
    const auto layout = game::LevelLayout::Parse(text, "layout.json", catalog);
    return std::vector<engine::Template>(
        game::GameContent::LayoutCount,
        layout ? game::ItemFactory::LayoutTemplate(*layout, catalog) : engine::Template());
}

class BadContentRunTest : public ::testing::TestWithParam<BadContent> {};

// Whatever is wrong with a content file, the built-in player gets from the hole level through the makeover
// room to the next hole level: a layout with nothing usable is won at once, and a room with nothing to build
// ends at once. Game time is bounded, so a stall fails the test instead of hanging it.
TEST_P(BadContentRunTest, AutoplayReachesTheNextHoleLevel) {
    const BadContent& bad = GetParam();
    testing_support::TempDataDirectory data;
    SaveData::LoadCustom(0, bad.level, 0, 0, 0, 0.0f, 3, 0);
    ASSERT_TRUE(SaveData::Save());
    engine::Screen::SetSize(540, 960);
    testing_support::TestWorld test;
    engine::World& world = test.world;
    world.AddSystem<engine::Input>();
    world.AddSystem<engine::TweenSystem>();
    world.AddSystem<engine::PhysicsWorld>();
    world.AddSystem<engine::UiSystem>();
    world.AddSystem<engine::AudioSystem>(world);
    world.AddSystem<engine::Vibration>(world);

    const std::vector<engine::Template> layouts = Layouts(bad.layout.value_or(OneMug));
    const std::optional<game::RoomLayout> room =
        bad.room ? game::RoomLayout::Parse(*bad.room, "room.json", game::GameContent::Get().items)
                 : game::GameContent::Get().room;
    world.Scenes().Register(1, "Hole", [&layouts](engine::World& w) { game::BuildHoleScene(w, layouts); });
    world.Scenes().Register(2, "Makeover", [&room](engine::World& w) {
        game::BuildMakeoverScene(w, room ? &*room : nullptr);
    });
    int holeLoads = 0;
    const int token = world.Scenes().AddSceneLoadedListener([&holeLoads](const std::string& name) {
        if (name == "Hole") ++holeLoads;
    });
    game::BuildPersistentObject(world, {1.0, 0.5, false});
    engine::GameObject& player = world.CreateObject("Autoplay");
    player.AddComponent<game::AutoPlayer>();
    player.AddComponent<game::MakeoverAutoPlayer>();
    world.DontDestroyOnLoad(player);
    world.Scenes().LoadScene(1);
    world.ApplyPendingSceneLoad();

    EXPECT_TRUE(test.StepUntil([&] { return holeLoads == 2; }, 150.0f)) << world.Scenes().ActiveSceneName();
    EXPECT_EQ(SaveData::Level(), bad.level + 1) << "the level was not won";
    world.Scenes().RemoveSceneLoadedListener(token);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadContentRunTest,
    ::testing::Values(
        BadContent{"layout_empty_file", 2, "", std::nullopt},
        BadContent{"layout_not_json", 2, R"({"items":[)", std::nullopt},
        BadContent{"layout_invalid_utf8_in_a_name", 2, "{\"name\":\"\xff\",\"items\":[]}", std::nullopt},
        BadContent{"layout_items_not_a_list", 3, R"({"items":{"kind":"mug"}})", std::nullopt},
        BadContent{"layout_every_entry_overflows", 2,
                   R"({"items":[{"kind":"mug","position":[1e999,2]},{"kind":"cup","position":[0,1e999]}]})",
                   std::nullopt},
        BadContent{"layout_every_kind_unknown", 1, R"({"items":[{"kind":"dragon","position":[0,2]}]})",
                   std::nullopt},
        BadContent{"layout_first_level_empty", 0, R"({"items":[]})", std::nullopt},
        BadContent{"room_empty_file", 2, std::nullopt, ""},
        BadContent{"room_not_json", 2, std::nullopt, R"({"room":)"},
        BadContent{"room_member_of_the_wrong_type", 2, std::nullopt, RoomWith("7", "")},
        BadContent{"room_camera_out_of_range", 2, std::nullopt,
                   RoomWith(R"({"shell": [], "hole": {"position": [0, 0, -2], "scale": 1.5},
                                "camera": {"position": [0, 20, -15], "lookAt": [0, 1, 1], "fieldOfView": 500}})",
                            "")},
        BadContent{"room_overflowing_number", 2, std::nullopt,
                   RoomWith(R"({"shell": [], "hole": {"position": [0, 0, 1e999], "scale": 1.5},
                                "camera": {"position": [0, 20, -15], "lookAt": [0, 1, 1], "fieldOfView": 36}})",
                            "")},
        BadContent{"room_its_one_target_bad", 2, std::nullopt,
                   RoomWith(RoomShell, R"({"name": "Rug", "level": -1, "size": "Small", "kind": "multiple",
                                           "item": "cushion", "pieces": []})")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
