/*
 * Sets up a HUD with an empty caption and a second object that carries a PreviewView and a
 * FileWatch on the same path. The view builds the picture and fills the caption when it starts,
 * and the watch's callback makes it do so again.
 */
#include "dev/PreviewScene.h"

#include "dev/FileWatch.h"
#include "dev/PreviewView.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

namespace dev {
namespace {

constexpr float CaptionFontSize = 44.0f;           // reference units
constexpr glm::vec2 CaptionSize{1000.0f, 140.0f};  // reference units
constexpr glm::vec2 CaptionOffset{0.0f, -40.0f};   // reference units below the screen's top edge

}  // namespace

// An explicit file wins over the level, even when both are set.
std::filesystem::path PreviewSubject::File() const {
    if (file) return *file;
    return game::GameContent::Get().LayoutFileFor(level.value_or(0));
}

void BuildPreviewScene(engine::World& world, const PreviewSubject& subject) {
    // Held to the end of the function, so the components wake only when canvas, caption, view and
    // watch are all in place.
    engine::World::Batch batch(world);
    engine::GameObject& hud = world.CreateObject("Preview HUD");
    auto& canvas = hud.AddComponent<engine::Canvas>();
    hud.AddComponent<engine::CanvasScaler>().mode = engine::ScaleMode::Expand;
    engine::RectTransform& captionRect =
        game::Widgets::Rect(world, "Caption", hud.GetTransform(), {0.5f, 1.0f}, CaptionSize, CaptionOffset);
    game::Widgets::Shape(captionRect, engine::ImageShape::RoundedRectangle, game::Palette::Pill);
    engine::Text& caption = game::Widgets::Label(captionRect, "", CaptionFontSize, game::Palette::Ink);

    const std::filesystem::path file = subject.File();
    engine::GameObject& preview = world.CreateObject("Preview");
    auto& view = preview.AddComponent<PreviewView>(file, canvas, caption);
    // The callback holds a reference to the view, so the watch must not call it after the view is
    // gone; both sit on one object for that reason.
    preview.AddComponent<FileWatch>(file, [&view] { view.Show(); });
}

}  // namespace dev
