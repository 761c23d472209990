/*
 * Builds the loading screen: a canvas with a painted backdrop, a title, an animated label and a
 * progress bar, plus the loading system and the feedback objects. BuildLoadingScene makes the
 * canvas root and passes its transform to the Add helpers in turn; that transform is all they
 * share. Later siblings are drawn over earlier ones, so the order of calls is the order of
 * painting. What moves afterwards is left to the attached components, which get their references
 * here.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SurfaceFill.h"
#include "engine/ui/Text.h"
#include "game/core/MyDataValues.h"
#include "game/flow/LoadingProgressBar.h"
#include "game/flow/LoadingSystem.h"
#include "game/flow/LoadingText.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "game/scenes/FeedbackBuilder.h"

namespace game {
namespace {

using engine::ImageShape;
using engine::RectTransform;
using engine::Transform;
using engine::World;

constexpr glm::vec2 Centre{0.5f};
constexpr glm::vec2 BarSize{760.0f, 64.0f};  // reference units
constexpr float BarY = -560.0f;              // reference units from the centre
constexpr float BarInset = 10.0f;            // reference units between the track and the fill
constexpr glm::vec4 Dusk{0.47f, 0.53f, 0.86f, 1.0f};       // the lower half of the backdrop
constexpr glm::vec4 Glow{1.0f, 1.0f, 1.0f, 0.12f};         // soft discs over the backdrop
constexpr glm::vec4 Pit{0.16f, 0.13f, 0.27f, 1.0f};        // the hole

// Places a shape of equal width and height by its offset from the canvas centre, y pointing up.
// With RoundedRectangle the diameter is simply the side length, and the corner radius stays at the
// image's default, as nothing here sets it.
void Disc(World& world, Transform& parent, const char* name, float diameter, glm::vec2 at, glm::vec4 color,
          ImageShape shape = ImageShape::Circle) {
    Widgets::Shape(Widgets::Rect(world, name, parent, Centre, glm::vec2(diameter), at), shape, color);
}

// A hole in a pastel floor with toys tipping in: the game in one picture, behind the title.
void AddBackdrop(World& world, Transform& canvas) {
    RectTransform& sky = Widgets::Rect(world, "Backdrop", canvas, Centre, glm::vec2(0.0f), glm::vec2(0.0f));
    sky.Stretch();
    sky.GetGameObject().AddComponent<engine::SurfaceFill>();
    Widgets::Shape(sky, ImageShape::Rectangle, Palette::Backdrop);
    RectTransform& dusk = Widgets::Rect(world, "Dusk", canvas, {0.5f, 0.0f}, {0.0f, 960.0f}, glm::vec2(0.0f));
    // Anchored to both bottom corners, the rect's x size is a surplus over the canvas's width, so
    // 0 means exactly as wide as the canvas. Both y anchors are the same, so 960 stays a plain
    // height.
    dusk.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    // The strip stands on the canvas's bottom edge; with a centred pivot half of it would hang
    // below.
    dusk.SetPivot({0.5f, 0.0f});
    Widgets::Shape(dusk, ImageShape::Rectangle, Dusk);
    Disc(world, canvas, "Glow left", 900.0f, {-420.0f, 640.0f}, Glow);
    Disc(world, canvas, "Glow right", 700.0f, {460.0f, -760.0f}, Glow);

    RectTransform& floor = Widgets::Rect(world, "Floor", canvas, Centre, {820.0f, 420.0f}, {0.0f, -150.0f});
    Widgets::Shape(floor, ImageShape::RoundedRectangle, Palette::Floor).cornerRadius = 120.0f;
    RectTransform& rim = Widgets::Rect(world, "Rim", canvas, Centre, {380.0f, 190.0f}, {0.0f, -150.0f});
    Widgets::Shape(rim, ImageShape::RoundedRectangle, Palette::Rim).cornerRadius = 95.0f;
    // The pit sits 8 units lower than the rim's centre, so more of the rim shows at the back. The
    // rim spans y -245 to -55 and the pit -238 to -78, which leaves 23 units above, 7 below and 20
    // at either side.
    RectTransform& pit = Widgets::Rect(world, "Pit", canvas, Centre, {340.0f, 160.0f}, {0.0f, -158.0f});
    Widgets::Shape(pit, ImageShape::RoundedRectangle, Pit).cornerRadius = 80.0f;

    Disc(world, canvas, "Ball", 110.0f, {-250.0f, -60.0f}, Palette::Coral);
    Disc(world, canvas, "Cube", 96.0f, {250.0f, -40.0f}, Palette::Butter, ImageShape::RoundedRectangle);
    // The two falling toys lie wholly inside the pit's outline and must be created after it to be
    // seen. This one spans y -155 to -85. The two toys before them stay outside the rim, whose
    // sides are at x -190 and 190.
    Disc(world, canvas, "Falling ball", 70.0f, {-40.0f, -120.0f}, Palette::Mint);
    Disc(world, canvas, "Falling cube", 60.0f, {70.0f, -110.0f}, Palette::Pink, ImageShape::RoundedRectangle);
}

void AddTitle(World& world, Transform& canvas) {
    engine::Text& title = Widgets::Label(
        Widgets::Rect(world, "Title", canvas, Centre, {1000.0f, 240.0f}, {0.0f, 430.0f}), "SINKHOLE", 190.0f,
        Palette::White);
    title.outline = true;
    title.shadow = true;
    // Outlined as the title is: cream alone on the pale backdrop is too faint to read.
    Widgets::Label(Widgets::Rect(world, "Tagline", canvas, Centre, {1000.0f, 90.0f}, {0.0f, 270.0f}),
                   "swallow the room, rebuild it", 56.0f, Palette::Pill)
        .outline = true;
}

void AddLoadingText(World& world, Transform& canvas) {
    RectTransform& rect = Widgets::Rect(world, "Loading text", canvas, Centre, {420.0f, 100.0f}, {0.0f, -440.0f});
    // Centred with the width of all three dots kept, so the word stays put while its dots come and go.
    engine::Text& label = Widgets::Label(rect, LoadingText::textStrings[0], 80.0f, Palette::White);
    // Relies on the last string being the widest one of the list.
    label.reservedWidthOf = LoadingText::textStrings.back();
    label.wrap = false;
    label.outline = true;
    rect.GetGameObject().AddComponent<LoadingText>();
}

void AddBar(World& world, Transform& canvas) {
    // Shadow, track and fill are children centred on this rect, so BarY alone moves the whole bar.
    RectTransform& bar = Widgets::Rect(world, "Loading bar", canvas, Centre, BarSize, {0.0f, BarY});
    Transform& face = bar.GetTransform();
    Widgets::Shape(Widgets::Rect(world, "Shadow", face, Centre, BarSize, {0.0f, -10.0f}),
                   ImageShape::RoundedRectangle, Palette::Drop)
        .cornerRadius = BarSize.y * 0.5f;
    Widgets::Shape(Widgets::Rect(world, "Track", face, Centre, BarSize, glm::vec2(0.0f)),
                   ImageShape::RoundedRectangle, Palette::Pill)
        .cornerRadius = BarSize.y * 0.5f;
    // The inset is taken off once per side, hence twice per axis: 740 by 44 units, and a corner
    // radius of 22 keeps the ends round.
    const glm::vec2 fillSize = BarSize - glm::vec2(2.0f * BarInset);
    engine::Image& fill = Widgets::Shape(Widgets::Rect(world, "Fill", face, Centre, fillSize, glm::vec2(0.0f)),
                                         ImageShape::RoundedRectangle, Palette::Mint);
    fill.cornerRadius = fillSize.y * 0.5f;
    fill.fill = engine::ImageFill::Horizontal;
    // Starts empty; LoadingProgressBar holds this image as its fill mask.
    fill.fillAmount = 0.0f;
    auto& progress = bar.GetGameObject().AddComponent<LoadingProgressBar>();
    progress.fillMask = &fill;
    // Looked up by name, so the target stays right when the order of the scenes changes.
    progress.sceneToLoad = world.Scenes().BuildIndexOf(MyDataValues::HoleSceneName);
}

}  // namespace

void BuildLoadingScene(World& world) {
    // Lives until the function returns, so components start only once the whole screen exists and
    // is wired up.
    World::Batch batch(world);
    world.CreateObject("Loading system").AddComponent<LoadingSystem>();
    engine::GameObject& root = world.CreateObject("Loading screen");
    root.AddComponent<RectTransform>();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>().mode = engine::ScaleMode::Expand;
    Transform& canvas = root.GetTransform();
    AddBackdrop(world, canvas);
    AddTitle(world, canvas);
    AddLoadingText(world, canvas);
    AddBar(world, canvas);
    FeedbackBuilder::BuildLoading(world);
}

}  // namespace game
