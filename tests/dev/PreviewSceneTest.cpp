/*
 * Builds the Preview scene headless for a numbered level, a watched layout file and a makeover
 * room file, and checks what it shows against the same file loaded separately or against text the
 * test wrote. PreviewWorld sets the screen size, builds the scene and steps two frames, so a test
 * starts with its subject already shown. The tests then read the view's labels and shown count,
 * the caption and the objects found by name. The screen size is shared by the whole process, so it
 * is put back when the world goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dev/PreviewScene.h"
#include "dev/PreviewView.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameContent.h"
#include "support/TempDataDirectory.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TempDataDirectory;

// The Preview of one subject, headless on a phone-shaped screen.
class PreviewWorld : public testing_support::TestWorld {
public:
    explicit PreviewWorld(const dev::PreviewSubject& subject)
        : savedWidth(engine::Screen::Width()), savedHeight(engine::Screen::Height()) {
        // Portrait, and the same 540 by 960 that ExpectLabelsOnScreen has as its bounds: change
        // both together.
        engine::Screen::SetSize(540, 960);
        ui = &world.AddSystem<engine::UiSystem>();
        dev::BuildPreviewScene(world, subject);
        StepFrames(2);
    }
    ~PreviewWorld() { engine::Screen::SetSize(savedWidth, savedHeight); }

    const dev::PreviewView& View() const { return *world.FindObjectOfType<dev::PreviewView>(); }
    std::string Caption() const {
        return world.FindObjectByName("Caption")->GetComponent<engine::Text>()->text;
    }
    // Every label card's centre lies on the screen, in front of the camera.
    void ExpectLabelsOnScreen() const {
        // Camera::Main takes a non-const world, hence the cast in this const method.
        const engine::Camera* camera = engine::Camera::Main(const_cast<engine::World&>(world));
        ASSERT_NE(camera, nullptr);
        for (const std::string& label : View().Labels()) {
            const engine::GameObject* card = world.FindObjectByName("Label " + label);
            ASSERT_NE(card, nullptr) << label;
            const glm::vec3 screen = camera->WorldToScreenPoint(card->GetTransform().Position());
            // Depth is checked as well as x and y, since a point behind the camera can still
            // project to coordinates within the screen.
            EXPECT_GT(screen.z, camera->nearPlane) << label;
            EXPECT_TRUE(screen.x >= 0 && screen.x <= 540 && screen.y >= 0 && screen.y <= 960)
                << label << " at " << screen.x << ", " << screen.y;
        }
    }
    // Collects the UI's geometry into a local list, so the test can tell that something would be
    // drawn without drawing it.
    size_t UiVertices() {
        engine::UiDrawList list;
        ui->BuildDrawList(world, list);
        return list.vertices.size();
    }

    engine::UiSystem* ui;

private:
    int savedWidth, savedHeight;
};

// Writes two mugs per group, 1 apart in x, with groups starting 3 apart from -4: "stove" gets -4
// and -3, "table" -1 and 0. Names go into the JSON unescaped, so they must hold no quotes or
// backslashes.
std::string LayoutWithGroups(const std::vector<std::string>& groups) {
    std::string items;
    float x = -4.0f;
    for (const std::string& group : groups) {
        for (int i = 0; i < 2; ++i)
            items += (items.empty() ? "" : ",") + std::string(R"({"kind": "mug", "position": [)") +
                     std::to_string(x + i) + R"(, 6], "group": ")" + group + "\"}";
        x += 3.0f;
    }
    return R"({"name": "Sketch", "room": {"floorColor": "Sky"}, "items": [)" + items + "]}";
}

// A saved level's layout is shown with a card over every group it names, all in view; the shipped layouts name
// their groups.
TEST(PreviewSceneTest, ALevelsLayoutShowsEveryGroupLabelled) {
    PreviewWorld preview(dev::PreviewSubject{38, std::nullopt});
    const auto layout = game::LevelLayout::LoadFile(game::GameContent::Get().LayoutFileFor(38),
                                                    game::GameContent::Get().items);
    ASSERT_TRUE(layout.has_value());
    // Many placements may share a group but the view gives one label for each, so repeats are
    // dropped before comparing.
    std::vector<std::string> groups;
    for (const auto& placement : layout->placements)
        if (std::find(groups.begin(), groups.end(), placement.group) == groups.end())
            groups.push_back(placement.group);
    std::vector<std::string> labels = preview.View().Labels();
    // Both lists are sorted, so the order in which the view labels its groups doesn't matter here.
    std::sort(groups.begin(), groups.end());
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, groups);
    // Without a minimum, two empty lists would compare equal and pass.
    EXPECT_GE(labels.size(), 3u);
    preview.ExpectLabelsOnScreen();
    EXPECT_NE(preview.Caption().find("layout_2.json"), std::string::npos) << preview.Caption();
    EXPECT_GT(preview.UiVertices(), 0u);
}

// The file given is watched from the frame loop: rewritten, it is shown anew within a poll, with its new groups;
// broken, the caption says so and the preview waits for the next change.
TEST(PreviewSceneTest, AWatchedLayoutIsShownAnewWhenItChanges) {
    // Declared before the preview so that it is destroyed after it, and the watched file's folder
    // outlasts the watcher.
    const TempDataDirectory folder;
    folder.Write("layout.json", LayoutWithGroups({"stove", "table"}));
    PreviewWorld preview(dev::PreviewSubject{std::nullopt, folder.File("layout.json")});
    EXPECT_EQ(preview.View().TimesShown(), 1);
    EXPECT_EQ(preview.View().Labels(), (std::vector<std::string>{"stove", "table"}));

    folder.Write("layout.json", LayoutWithGroups({"bath", "sink", "towels"}));
    EXPECT_TRUE(preview.StepUntil([&] { return preview.View().TimesShown() == 2; }, 1.0f));
    EXPECT_EQ(preview.View().Labels(), (std::vector<std::string>{"bath", "sink", "towels"}));
    // The labels are compared at once, but the old card gets one more frame to leave the world.
    preview.StepFrames(1);
    EXPECT_EQ(preview.world.FindObjectByName("Label stove"), nullptr);
    preview.ExpectLabelsOnScreen();

    folder.Write("layout.json", "{ not json");
    // A failed load counts as a showing too, so the count goes from 2 to 3 while the labels empty.
    EXPECT_TRUE(preview.StepUntil([&] { return preview.View().TimesShown() == 3; }, 1.0f));
    EXPECT_TRUE(preview.View().Labels().empty());
    EXPECT_NE(preview.Caption().find("cannot be shown"), std::string::npos) << preview.Caption();
    EXPECT_TRUE(preview.log.ContainsSubstring(engine::LogLevel::Error, "neither a layout"));
    // Twice the time allowed for noticing a change: a broken file must not be shown again at each
    // poll.
    preview.StepSeconds(2.0f);
    EXPECT_EQ(preview.View().TimesShown(), 3);  // nothing changed since
}

// A makeover room file shows every target, each with a card naming its level and size.
TEST(PreviewSceneTest, ARoomShowsEveryTarget) {
    const auto file = game::GameContent::Get().chapters.front().folder / "room.json";
    PreviewWorld preview(dev::PreviewSubject{std::nullopt, file});
    const auto room = game::RoomLayout::LoadFile(file, game::GameContent::Get().items);
    ASSERT_TRUE(room.has_value());
    ASSERT_EQ(preview.View().Labels().size(), room->targets.size());
    EXPECT_NE(preview.View().Labels().front().find(room->targets.front().name + ": level "),
              std::string::npos);
    // Targets are found under their own names, apart from the cards, whose names start with "Label
    // ".
    for (const auto& target : room->targets) EXPECT_NE(preview.world.FindObjectByName(target.name), nullptr);
    preview.ExpectLabelsOnScreen();
}

}  // namespace
