#include "game/content/LevelLayout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Storage.h"
#include "game/content/ItemCatalog.h"

namespace game {
namespace {

using nlohmann::json;

bool ReadFinite(const json& node, float& out) {
    if (!node.is_number()) return false;
    out = node.get<float>();
    return std::isfinite(out);
}

}  // namespace

std::filesystem::path LevelLayout::DefaultPath(int index) {
    return std::filesystem::path(SINKHOLE_ASSET_DIR) / "levels" / ("layout_" + std::to_string(index) + ".json");
}

std::optional<LevelLayout> LevelLayout::LoadFile(const std::filesystem::path& file, const ItemCatalog& catalog) {
    if (!engine::Storage::Exists(file)) {
        engine::Log::Error("level layout {} does not exist", file.string());
        return std::nullopt;
    }
    const auto text = engine::Storage::ReadWholeFile(file);
    if (!text) return std::nullopt;
    return Parse(*text, file.string(), catalog);
}

std::optional<LevelLayout> LevelLayout::Parse(std::string_view text, const std::string& sourceName,
                                              const ItemCatalog& catalog) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("items") || !root["items"].is_array()) {
        engine::Log::Error("{}: expected an object with an items list", sourceName);
        return std::nullopt;
    }
    LevelLayout layout;
    layout.name = root.contains("name") && root["name"].is_string() ? root["name"].get<std::string>() : sourceName;
    for (const json& node : root["items"]) {
        ItemPlacement placement;
        const bool shaped = node.is_object() && node.contains("kind") && node["kind"].is_string() &&
                            node.contains("position") && node["position"].is_array() && node["position"].size() == 2 &&
                            ReadFinite(node["position"][0], placement.position.x) &&
                            ReadFinite(node["position"][1], placement.position.y);
        if (!shaped) {
            engine::Log::Error("{}: every item needs a kind and a position [x, z]; entry skipped", sourceName);
            continue;
        }
        placement.kind = node["kind"].get<std::string>();
        if (!catalog.Find(placement.kind)) {
            engine::Log::Error("{}: unknown item kind {}; entry skipped", sourceName, placement.kind);
            continue;
        }
        if (node.contains("rotation") && !ReadFinite(node["rotation"], placement.rotationDegrees)) {
            engine::Log::Error("{}: rotation of {} must be a number of degrees; entry skipped", sourceName,
                               placement.kind);
            continue;
        }
        layout.placements.push_back(std::move(placement));
    }
    return layout;
}

}  // namespace game
