/*
 * Rebuilds the whole picture on each Show: it reads the file, tells a layout from a room by a
 * top-level key and hands the parsed result to PreviewPictures. The line that comes back doubles
 * as the success flag.
 */
#include "dev/PreviewView.h"

#include <nlohmann/json.hpp>

#include "dev/PreviewPictures.h"
#include "engine/base/ContentJson.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"

namespace dev {

void PreviewView::Show() {
    engine::World& world = GetWorld();
    // The picture's components wake once it is whole: a canvas is told it is a world-space one first.
    engine::World::Batch batch(world);
    // The pointer is replaced straight after, so the old root is destroyed once and never touched
    // again.
    if (picture) world.Destroy(*picture);
    picture = &world.CreateObject("Preview picture");
    labels.clear();
    ++timesShown;
    const std::string name = file.filename().string();
    const auto text = engine::ContentJson::ReadFile(file);
    // An unreadable file gives a null value, which fails both object checks; inside those branches
    // text is therefore known to hold a value.
    const nlohmann::json root = text ? engine::ContentJson::Parse(*text, file.string()) : nlohmann::json();
    const game::ItemCatalog& catalog = game::GameContent::Get().items;
    std::string what;
    if (root.is_object() && root.contains("items")) {
        if (const auto layout = game::LevelLayout::Parse(*text, file.string(), catalog))
            what = PreviewPictures::Layout(world, picture->GetTransform(), *layout, catalog, labels);
    } else if (root.is_object() && root.contains("targets")) {
        if (const auto room = game::RoomLayout::Parse(*text, file.string(), catalog))
            what = PreviewPictures::Room(world, picture->GetTransform(), *room, *hud, labels);
    } else if (text) {
        engine::Log::Error("{}: neither a layout (an object with items) nor a makeover room (with targets)",
                           file.string());
    }
    // Both builders return a non-empty line, so an empty one means that reading, recognising or
    // parsing failed.
    caption->text = name + "\n" + (what.empty() ? "cannot be shown: the log says why" : what);
}

}  // namespace dev
