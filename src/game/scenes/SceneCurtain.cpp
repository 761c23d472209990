/*
 * Builds the curtain once and hands it to the SceneTransition that drives it. The canvas object
 * holds the canvas, its scaler and the transition; its one child is the stretched, coloured
 * surface. The title mark hangs under that surface, so whatever moves the curtain moves the mark
 * with it.
 */
#include "game/scenes/SceneCurtain.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SurfaceFill.h"
#include "engine/ui/Text.h"
#include "game/flow/SceneTransition.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

namespace game {
namespace {

constexpr int CurtainSortOrder = 1000;  // above every HUD canvas
constexpr glm::vec2 Centre{0.5f};
constexpr glm::vec2 RimSize{300.0f, 150.0f};  // reference units
// Smaller than the rim and set 6 units lower, so the rim shows as an uneven lip: 19 units at the
// top (-15 to -34), 7 at the bottom (-158 to -165) and 18 at each side.
constexpr glm::vec2 PitSize{264.0f, 124.0f};  // reference units
constexpr glm::vec4 Pit{0.16f, 0.13f, 0.27f, 1.0f};

// The game's title over its hole, riding in the middle of the curtain.
void AddTitleMark(engine::World& world, engine::Transform& curtain) {
    engine::Image& rim = Widgets::Shape(Widgets::Rect(world, "Mark rim", curtain, Centre, RimSize, {0.0f, -90.0f}),
                                        engine::ImageShape::RoundedRectangle, Palette::Rim);
    rim.cornerRadius = RimSize.y * 0.5f;
    engine::Image& pit = Widgets::Shape(Widgets::Rect(world, "Mark pit", curtain, Centre, PitSize, {0.0f, -96.0f}),
                                        engine::ImageShape::RoundedRectangle, Pit);
    pit.cornerRadius = PitSize.y * 0.5f;
    engine::Text& title = Widgets::Label(
        Widgets::Rect(world, "Mark title", curtain, Centre, {1000.0f, 200.0f}, {0.0f, 90.0f}), "SINKHOLE", 150.0f,
        Palette::White);
    title.outline = true;
    title.outlineColor = Palette::Ink;
    title.shadow = true;
    title.wrap = false;
}

}  // namespace

void BuildSceneCurtain(engine::World& world, int sceneToLoad) {
    // Lasts to the end of the function, so the batch closes only after the transition, added last,
    // has its sceneToLoad and blackImage.
    engine::World::Batch batch(world);
    engine::GameObject& canvasObject = world.CreateObject("Scene transition");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>().sortOrder = CurtainSortOrder;
    canvasObject.AddComponent<engine::CanvasScaler>().mode = engine::ScaleMode::Expand;

    engine::GameObject& curtain = world.CreateObject("Curtain", &canvasObject.GetTransform());
    auto& rect = curtain.AddComponent<engine::RectTransform>();
    rect.Stretch();
    curtain.AddComponent<engine::SurfaceFill>();
    auto& image = curtain.AddComponent<engine::Image>();
    // Not black: a frame that catches the curtain shut still shows the game, not a dead screen.
    image.color = Palette::Lilac;
    image.raycastTarget = false;
    AddTitleMark(world, curtain.GetTransform());

    auto& transition = canvasObject.AddComponent<SceneTransition>();
    transition.sceneToLoad = sceneToLoad;
    // Takes the curtain's rectangle, not its Image: the transition works on the transform that the
    // mark hangs under.
    transition.blackImage = &rect;
}

}  // namespace game
