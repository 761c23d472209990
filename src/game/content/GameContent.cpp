#include "game/content/GameContent.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/base/AssetsFolder.h"
#include "game/content/LayoutVariation.h"
#include "game/core/MyStaticMethods.h"

namespace game {

GameContent GameContent::Load() {
    GameContent loaded;
    if (auto catalog = ItemCatalog::LoadFile(ItemCatalog::DefaultPath())) loaded.items = std::move(*catalog);
    for (int index = 0; index < LayoutCount; ++index)
        loaded.layouts[static_cast<size_t>(index)] =
            LevelLayout::LoadFile(LevelLayout::DefaultPath(index), loaded.items);
    loaded.prices = UpgradePriceLists::LoadFile(UpgradePriceLists::DefaultPath());
    loaded.room = RoomLayout::LoadFile(RoomLayout::DefaultPath(), loaded.items);
    loaded.chapters = ChapterList::LoadFile(ChapterList::DefaultPath(), loaded.items);
    return loaded;
}

const GameContent& GameContent::Get() {
    // Kept per folder for the whole process: what a caller holds stays valid when a later run in the same
    // process (a test) plays another folder.
    static std::map<std::filesystem::path, std::unique_ptr<const GameContent>> loaded;
    auto& content = loaded[engine::AssetsFolder::Root()];
    if (!content) content = std::make_unique<const GameContent>(Load());
    return *content;
}

ChapterChoice GameContent::ChapterOf(int level) const {
    std::vector<bool> usable;
    for (const Chapter& chapter : chapters) usable.push_back(chapter.Usable());
    return ChapterPlan::For(level, usable);
}

std::optional<LevelLayout> GameContent::LayoutFor(int level) const {
    const ChapterChoice choice = ChapterOf(level);
    const auto applied = static_cast<size_t>(MyStaticMethods::GetAppliedLevel(level));
    if (applied >= layouts.size()) return std::nullopt;
    if (choice.source == 0) return layouts[applied];
    auto layout = chapters[static_cast<size_t>(choice.source - 1)].layouts[applied];
    if (!layout) return std::nullopt;
    // A repeat keeps its own countdown and item scale, which were made for its pieces: the last chapter's scale
    // on another chapter's largest piece built a wall no growth could pass. It plays with the last chapter's
    // heavier items, which tip in later without closing the level.
    const auto& last = chapters[static_cast<size_t>(choice.tuningSource - 1)].layouts[applied];
    if (choice.round > 0 && last) layout->tuning.itemMass = std::max(layout->tuning.itemMass, last->tuning.itemMass);
    return LayoutVariation::Vary(std::move(*layout), choice.round, static_cast<std::uint32_t>(choice.chapter));
}

std::filesystem::path GameContent::LayoutFileFor(int level) const {
    const ChapterChoice choice = ChapterOf(level);
    const int applied = MyStaticMethods::GetAppliedLevel(level);
    if (choice.source == 0) return LevelLayout::DefaultPath(applied);
    return chapters[static_cast<size_t>(choice.source - 1)].LayoutFile(applied);
}

const RoomLayout* GameContent::RoomFor(int level) const {
    const ChapterChoice choice = ChapterOf(level);
    const auto& chosen = choice.source == 0 ? room : chapters[static_cast<size_t>(choice.source - 1)].room;
    // Points into this object, so the result must not outlive it.
    return chosen ? &*chosen : nullptr;
}

std::string GameContent::ChapterNameFor(int level) const {
    const ChapterChoice choice = ChapterOf(level);
    return choice.source == 0 ? std::string() : chapters[static_cast<size_t>(choice.source - 1)].name;
}

}  // namespace game
