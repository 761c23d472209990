/*
 * Loads the chapter list and, for each entry, the chapter's layouts and makeover room. LoadFile
 * reads the index and hands each entry to LoadChapter, which checks the entry, then where its
 * files lie, then loads them and lets Problem judge the result. A failure is kept as text in the
 * chapter instead of ending the load, so the returned vector can hold chapters that are not usable
 * and callers have to ask Usable before playing one. A missing or malformed index gives an empty
 * list.
 */
#include "game/content/Chapter.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/AssetsFolder.h"
#include "engine/base/ContentJson.h"
#include "engine/base/Log.h"
#include "engine/base/Storage.h"
#include "game/content/ItemCatalog.h"

namespace game {
namespace {

using nlohmann::json;

// Indexed by an item's size as a number, for messages only.
constexpr const char* SizeNames[] = {"small", "medium", "large", "huge"};

// A folder inside assets/: relative and never climbing out, so the index can only name our own files.
bool SafeFolder(const std::string& folder) {
    const std::filesystem::path path(folder);
    if (folder.empty() || path.is_absolute() || path.has_root_name()) return false;
    // A .. step is refused wherever it stands, even in a/../b, which would end up inside again.
    for (const auto& step : path)
        if (step == "..") return false;
    return true;
}

std::filesystem::path LayoutPath(const std::filesystem::path& folder, int level) {
    return folder / ("layout_" + std::to_string(level) + ".json");
}

Chapter LoadChapter(const json& entry, size_t number, const std::filesystem::path& assets,
                    const ItemCatalog& catalog) {
    Chapter chapter;
    // The order matters: contains has to come before the lookup, since reading an absent key of a
    // const json object is undefined.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        !entry.contains("folder") || !entry["folder"].is_string() ||
        !SafeFolder(entry["folder"].get<std::string>())) {
        chapter.name = fmt::format("chapter {}", number);
        chapter.problem = "chapters.json: every chapter needs a name and a folder inside assets/";
        return chapter;
    }
    chapter.name = entry["name"].get<std::string>();
    const std::filesystem::path folder = assets / entry["folder"].get<std::string>();
    chapter.folder = folder;
    // The chapter's files are read only when they stay inside the assets folder, links followed.
    std::vector<std::filesystem::path> files{folder, folder / "room.json"};
    for (int level = 1; level <= MyDataValues::MaxLevel; ++level) files.push_back(LayoutPath(folder, level));
    // The first path that leads outside ends the load before any layout or room is read.
    for (const std::filesystem::path& file : files)
        if (const auto escape = engine::ContentJson::Escapes(file, assets)) {
            chapter.problem = file.string() + ": " + *escape;
            return chapter;
        }
    // Slot 0 stays empty, so the level is the index.
    for (int level = 1; level <= MyDataValues::MaxLevel; ++level)
        chapter.layouts[static_cast<size_t>(level)] = LevelLayout::LoadFile(LayoutPath(folder, level), catalog);
    chapter.room = RoomLayout::LoadFile(folder / "room.json", catalog);
    chapter.problem = ChapterList::Problem(chapter, folder, catalog);
    return chapter;
}

}  // namespace

std::filesystem::path Chapter::LayoutFile(int level) const {
    return LayoutPath(folder, level);
}

std::filesystem::path ChapterList::DefaultPath() {
    return engine::AssetsFolder::File("chapters.json");
}

std::string ChapterList::Problem(const Chapter& chapter, const std::filesystem::path& folder,
                                 const ItemCatalog& catalog) {
    const std::string roomFile = (folder / "room.json").string();
    if (!chapter.room) return roomFile + ": the makeover room could not be loaded";
    for (int level = 1; level <= MyDataValues::MaxLevel; ++level) {
        const auto& layout = chapter.layouts[static_cast<size_t>(level)];
        const std::string file = LayoutPath(folder, level).string();
        if (!layout) return file + ": the layout could not be loaded";
        if (layout->placements.empty()) return file + ": the layout has no items";
        for (const ItemPlacement& placement : layout->placements) {
            // A kind the catalog does not know is passed over here; a known one needs a target in
            // the room for this level and its size, so a medium item in layout_2.json asks for a
            // level 2 medium target.
            const ItemKind* kind = catalog.Find(placement.kind);
            // A size outside 0 to 3 is named huge in the message, so the name lookup stays inside
            // the table.
            const int size = kind ? static_cast<int>(kind->settings.Size()) : 0;
            if (kind && !chapter.room->Find(level, kind->settings.Size()))
                return fmt::format("{}: no furniture target for level {}'s {} items ({})", roomFile, level,
                                   SizeNames[size >= 0 && size <= 3 ? size : 3], placement.kind);
        }
    }
    return {};
}

std::vector<Chapter> ChapterList::LoadFile(const std::filesystem::path& index, const ItemCatalog& catalog) {
    std::vector<Chapter> chapters;
    if (!engine::Storage::Exists(index)) {
        engine::Log::Error("chapter list {} does not exist: only the first chapter is played", index.string());
        return chapters;
    }
    const std::filesystem::path assets = index.parent_path();
    const auto text = engine::ContentJson::ReadFile(index, assets);
    // An unreadable index becomes a null value, which fails the object test below and ends in the
    // same error.
    const json root = text ? engine::ContentJson::Parse(*text, index.string()) : json();
    if (!root.is_object() || !root.contains("chapters") || !root["chapters"].is_array()) {
        engine::Log::Error("{}: expected an object with a chapters list: only the first chapter is played",
                           index.string());
        return chapters;
    }
    const json& listed = root["chapters"];
    if (listed.size() > MaxChapters)
        engine::Log::Error("{}: {} chapters listed; the first {} are played and the rest skipped", index.string(),
                           listed.size(), MaxChapters);
    for (const json& entry : listed) {
        // Unusable chapters count towards the limit too, as they keep their place in the list.
        if (chapters.size() == MaxChapters) break;
        chapters.push_back(LoadChapter(entry, chapters.size() + 1, assets, catalog));
        // Used only until the next push_back, which may move the elements.
        const Chapter& chapter = chapters.back();
        if (!chapter.Usable())
            engine::Log::Error("chapter {} ({}) is skipped: {}", chapters.size(), chapter.name, chapter.problem);
    }
    return chapters;
}

}  // namespace game
