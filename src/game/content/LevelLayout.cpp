/*
 * Turns a level's JSON text into a list of item placements plus its room style and difficulty
 * numbers. Parse gives up only when the outline is wrong; after that a bad entry costs just itself
 * and a bad tuning member falls back to its default. Each placement kept names a kind found in the
 * catalog passed in, so the catalog must be loaded first. An items list that is empty, or has no
 * usable entry, still gives a layout.
 */
#include "game/content/LevelLayout.h"

#include <nlohmann/json.hpp>

#include "engine/base/AssetsFolder.h"
#include "engine/base/ContentJson.h"
#include "engine/base/JsonNumber.h"
#include "engine/base/Log.h"
#include "engine/base/Storage.h"
#include "game/content/ItemCatalog.h"

namespace game {
namespace {

using engine::JsonNumber;
using nlohmann::json;

// Far outside every floor, yet small enough that the physics keeps its precision: a placement beyond is a
// typing slip.
constexpr float MaxPosition = 1000.0f;  // metres from the floor's origin, on x and on z
// Like MaxPosition, this number is written out again in Parse's messages, so a change here needs
// one there.
constexpr float MaxRotation = 3600.0f;  // degrees, either way

// Writes out only on success, so a refused number leaves the caller's default in place.
bool ReadNumber(const json& node, float limit, float& out) {
    const auto number = JsonNumber::Float(node, -limit, limit);
    if (number) out = *number;
    return number.has_value();
}

// A member that is not there is passed over silently, one out of range is logged; either way out
// keeps the 1 that ReadTuning's fresh LevelTuning holds.
void ReadFactor(const json& tuning, const char* member, const std::string& sourceName, float& out) {
    if (!tuning.contains(member)) return;
    if (const auto factor = JsonNumber::Float(tuning[member], LevelTuning::MinFactor, LevelTuning::MaxFactor)) {
        out = *factor;
        return;
    }
    engine::Log::Error("{}: tuning {} must be a factor from 0.25 to 4; 1 is used", sourceName, member);
}

LevelTuning ReadTuning(const json& tuning, const std::string& sourceName) {
    LevelTuning out;
    if (!tuning.is_object()) {
        engine::Log::Error("{}: tuning must be an object; the defaults are used", sourceName);
        return out;
    }
    if (tuning.contains("seconds")) {
        out.seconds = JsonNumber::Float(tuning["seconds"], LevelTuning::MinSeconds, LevelTuning::MaxSeconds);
        if (!out.seconds)
            engine::Log::Error("{}: tuning seconds must be from 5 to 600; the timer's default is used", sourceName);
    }
    ReadFactor(tuning, "itemScale", sourceName, out.itemScale);
    ReadFactor(tuning, "itemMass", sourceName, out.itemMass);
    return out;
}

}  // namespace

std::filesystem::path LevelLayout::DefaultPath(int index) {
    return engine::AssetsFolder::File(std::filesystem::path("levels") /
                                      ("layout_" + std::to_string(index) + ".json"));
}

std::optional<LevelLayout> LevelLayout::LoadFile(const std::filesystem::path& file, const ItemCatalog& catalog) {
    // Tested apart from the read so that an absent file gets a line naming it as a level layout.
    if (!engine::Storage::Exists(file)) {
        engine::Log::Error("level layout {} does not exist", file.string());
        return std::nullopt;
    }
    const auto text = engine::ContentJson::ReadFile(file);
    if (!text) return std::nullopt;
    return Parse(*text, file.string(), catalog);
}

std::optional<LevelLayout> LevelLayout::Parse(std::string_view text, const std::string& sourceName,
                                              const ItemCatalog& catalog) {
    const json root = engine::ContentJson::Parse(text, sourceName);
    if (root.is_discarded() || !root.is_object() || !root.contains("items") || !root["items"].is_array()) {
        engine::Log::Error("{}: expected an object with an items list", sourceName);
        return std::nullopt;
    }
    LevelLayout layout;
    // The name has to be settled before the room is parsed, since RoomStyle::Parse is given it.
    layout.name = root.contains("name") && root["name"].is_string() ? root["name"].get<std::string>() : sourceName;
    if (root.contains("room")) layout.room = RoomStyle::Parse(root["room"], layout.name);
    if (root.contains("tuning")) layout.tuning = ReadTuning(root["tuning"], sourceName);
    const json& items = root["items"];
    for (size_t entry = 0; entry < items.size(); ++entry) {
        // Counts the placements kept, not the entries read, so skipped entries use up no space.
        // With 1003 usable entries the test first holds at entry 1000, and the message reports
        // 1003 - 1000 = 3 entries skipped.
        if (layout.placements.size() == MaxItems) {
            engine::Log::Error(
                "{}: a layout holds at most {} items; the {} entries from entry {} on are skipped",
                sourceName, MaxItems, items.size() - entry, entry);
            break;
        }
        const json& node = items[entry];
        ItemPlacement placement;
        // The order matters: each test guards the index after it, and the two numbers are read
        // last. The second number, world z, goes into position.y because the vector has two
        // components.
        const bool shaped = node.is_object() && node.contains("kind") && node["kind"].is_string() &&
                            node.contains("position") && node["position"].is_array() &&
                            node["position"].size() == 2 &&
                            ReadNumber(node["position"][0], MaxPosition, placement.position.x) &&
                            ReadNumber(node["position"][1], MaxPosition, placement.position.y);
        if (!shaped) {
            engine::Log::Error(
                "{}: entry {}: every item needs a kind and a position [x, z] (metres within 1000); entry "
                "skipped",
                sourceName, entry);
            continue;
        }
        placement.kind = node["kind"].get<std::string>();
        if (!catalog.Find(placement.kind)) {
            engine::Log::Error("{}: unknown item kind {}; entry skipped", sourceName, placement.kind);
            continue;
        }
        // A bad rotation drops the item, while a bad group below costs it just its label, which
        // has no bearing on where the item stands.
        if (node.contains("rotation") &&
            !ReadNumber(node["rotation"], MaxRotation, placement.rotationDegrees)) {
            engine::Log::Error(
                "{}: entry {}: rotation of {} must be a number of degrees within 3600; entry skipped",
                sourceName, entry, placement.kind);
            continue;
        }
        if (node.contains("group")) {
            if (node["group"].is_string())
                placement.group = node["group"].get<std::string>();
            else
                engine::Log::Warning("{}: entry {}: group of {} must be a name; the item is kept without one",
                                     sourceName, entry, placement.kind);
        }
        layout.placements.push_back(std::move(placement));
    }
    return layout;
}

}  // namespace game
