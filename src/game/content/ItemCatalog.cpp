/*
 * Turns the JSON text of an item list into a catalog of kinds that are looked up by id. LoadFile
 * fetches the text, Parse checks the outline and hands each entry to ReadKind, whose small readers
 * return an empty optional for whatever does not fit. ReadKind answers with a reason instead of
 * logging, so Parse alone decides that a bad kind is dropped and the rest go on. Layouts and rooms
 * are checked against the catalog, so it has to be loaded before them.
 */
#include "game/content/ItemCatalog.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/AssetsFolder.h"
#include "engine/base/ContentJson.h"
#include "engine/base/JsonNumber.h"
#include "engine/base/Log.h"

namespace game {
namespace {

using engine::JsonNumber;
using nlohmann::json;

// Bounds far beyond any household item, well inside what the physics and the renderer handle: a kind past
// them is a typing slip, and accepted it would stall the level (an item too heavy to tip) or break the maths.
constexpr int MaxPoint = 1000000;       // points, and coins, of one item
// This limit and the two below are also written out as 10000, 100 and 3600 in ReadKind's messages,
// so a change here needs the same change there.
constexpr float MaxMass = 10000.0f;     // kilograms
constexpr float MaxLength = 100.0f;     // metres, for part centres, part sizes and the centre of mass
constexpr float MaxRotation = 3600.0f;  // degrees, either way

// The limit holds on both sides, from -limit to limit, for each of the three numbers. One that
// fails refuses the whole vector, so no caller sees a half-read one.
std::optional<glm::vec3> ReadVector(const json& node, float limit) {
    if (!node.is_array() || node.size() != 3) return std::nullopt;
    glm::vec3 value(0.0f);
    for (int i = 0; i < 3; ++i) {
        const auto number = JsonNumber::Float(node[static_cast<size_t>(i)], -limit, limit);
        if (!number) return std::nullopt;
        value[i] = *number;
    }
    return value;
}

// Colours are written as "#RRGGBB" so the palette reads like a designer's swatch list.
std::optional<glm::vec4> ReadColor(const json& node) {
    if (!node.is_string()) return std::nullopt;
    const std::string text = node.get<std::string>();
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned int rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = text[i];
        const int digit = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
        if (digit < 0) return std::nullopt;
        // Each digit moves the earlier ones up by four bits: #FF8000 ends as 0xFF8000, from which
        // the return takes red 255, green 128 and blue 0, giving 1.0, about 0.502 and 0.0.
        rgb = rgb * 16 + static_cast<unsigned int>(digit);
    }
    return glm::vec4(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
}

std::optional<PartShape> ReadShape(const json& node) {
    if (!node.is_string()) return std::nullopt;
    const std::string name = node.get<std::string>();
    if (name == "box") return PartShape::Box;
    if (name == "cylinder") return PartShape::Cylinder;
    if (name == "sphere") return PartShape::Sphere;
    if (name == "cone") return PartShape::Cone;
    return std::nullopt;
}

std::optional<ItemSize> ReadSize(const json& node) {
    if (!node.is_string()) return std::nullopt;
    const std::string name = node.get<std::string>();
    if (name == "Small") return ItemSize::Small;
    if (name == "Medium") return ItemSize::Medium;
    if (name == "Large") return ItemSize::Large;
    if (name == "Huge") return ItemSize::Huge;
    return std::nullopt;
}

// Returns the reason the kind is unusable, or an empty string.
std::string ReadKind(const json& node, size_t entry, ItemKind& kind) {
    // The kind is filled in as the checks pass, so when a reason is returned it may be half
    // written and must be dropped, as Parse does. Until the id is read, a message can name the
    // entry only by its position, counted from 0.
    if (!node.is_object()) return "entry " + std::to_string(entry) + " is not an object";
    const auto id = node.find("id");
    if (id == node.end() || !id->is_string() || id->get<std::string>().empty())
        return "entry " + std::to_string(entry) + " has no id";
    kind.id = id->get<std::string>();
    kind.name = kind.id;
    if (const auto name = node.find("name"); name != node.end()) {
        if (!name->is_string()) return kind.id + ": name must be a string";
        kind.name = name->get<std::string>();
    }
    // Members are tested with contains before they are indexed, because operator[] on a const json
    // may not be given a key that is not there. A missing member then fails just like a bad one.
    const auto size = node.contains("size") ? ReadSize(node["size"]) : std::nullopt;
    if (!size) return kind.id + ": size must be Small, Medium, Large or Huge";
    const auto point = node.contains("point") ? JsonNumber::Int(node["point"], 1, MaxPoint) : std::nullopt;
    if (!point) return kind.id + ": point must be a positive integer up to " + std::to_string(MaxPoint);
    const auto mass = node.contains("mass") ? JsonNumber::Float(node["mass"], 0.0f, MaxMass) : std::nullopt;
    if (!mass || !(*mass > 0.0f))
        return kind.id + ": mass must be a positive number of kilograms up to 10000";
    const auto centerOfMass = node.contains("centerOfMass")
                                  ? JsonNumber::Float(node["centerOfMass"], -MaxLength, MaxLength)
                                  : std::nullopt;
    if (!centerOfMass) return kind.id + ": centerOfMass must be a number of metres within 100";
    kind.settings = ItemBase(*centerOfMass, *point, *size);
    kind.mass = *mass;
    if (!node.contains("parts") || !node["parts"].is_array() || node["parts"].empty())
        return kind.id + ": parts must be a non-empty list";
    for (const json& partNode : node["parts"]) {
        ItemPart part;
        const bool isObject = partNode.is_object();
        const auto shape =
            isObject && partNode.contains("shape") ? ReadShape(partNode["shape"]) : std::nullopt;
        const auto center = isObject && partNode.contains("center")
                                ? ReadVector(partNode["center"], MaxLength)
                                : std::nullopt;
        // Assigned in a statement of its own: GCC 12 at -O3 takes the conditional form for a read of an
        // uninitialised vector (a false -Wmaybe-uninitialized).
        std::optional<glm::vec3> extents;
        if (isObject && partNode.contains("size")) extents = ReadVector(partNode["size"], MaxLength);
        const auto color =
            isObject && partNode.contains("color") ? ReadColor(partNode["color"]) : std::nullopt;
        if (!shape || !center || !extents || !color)
            return kind.id +
                   ": every part needs a shape (box, cylinder, sphere, cone), a center, a size (metres "
                   "within 100) "
                   "and a #RRGGBB color";
        // ReadVector also accepts negatives, which a centre needs but an extent cannot have.
        if (extents->x <= 0 || extents->y <= 0 || extents->z <= 0) return kind.id + ": part sizes must be positive";
        part.shape = *shape;
        part.center = *center;
        part.size = *extents;
        part.color = *color;
        if (partNode.contains("rotation")) {
            const auto rotation = ReadVector(partNode["rotation"], MaxRotation);
            if (!rotation) return kind.id + ": rotation must be three numbers (degrees within 3600)";
            part.rotationDegrees = *rotation;
        }
        kind.parts.push_back(part);
    }
    return {};
}

}  // namespace

// Takes the widest reach from the pivot on x or z over the parts, with abs making both sides count
// alike. A part centred at x 0.5 with width 1 reaches 0.5 + 0.5 = 1.0; at z 0 with depth 0.6 it
// reaches 0.3, so it counts as 1.0. Without parts the result is 0.
float ItemKind::FootprintRadius() const {
    float radius = 0.0f;
    for (const ItemPart& part : parts) {
        const float reach = std::max(std::abs(part.center.x) + part.size.x * 0.5f, std::abs(part.center.z) + part.size.z * 0.5f);
        radius = std::max(radius, reach);
    }
    return radius;
}

std::filesystem::path ItemCatalog::DefaultPath() { return engine::AssetsFolder::File("items.json"); }

std::optional<ItemCatalog> ItemCatalog::LoadFile(const std::filesystem::path& file) {
    const auto text = engine::ContentJson::ReadFile(file);
    if (!text) return std::nullopt;
    return Parse(*text, file.string());
}

std::optional<ItemCatalog> ItemCatalog::Parse(std::string_view text, const std::string& sourceName) {
    const json root = engine::ContentJson::Parse(text, sourceName);
    if (root.is_discarded() || !root.is_object() || !root.contains("items") || !root["items"].is_array()) {
        engine::Log::Error("{}: expected an object with an items list", sourceName);
        return std::nullopt;
    }
    ItemCatalog catalog;
    const json& items = root["items"];
    for (size_t entry = 0; entry < items.size(); ++entry) {
        ItemKind kind;
        const std::string problem = ReadKind(items[entry], entry, kind);
        if (!problem.empty()) {
            engine::Log::Error("{}: {}; kind skipped", sourceName, problem);
            continue;
        }
        // Find returns the first match, so a second kind with the same id could never be reached;
        // the one listed earlier stays.
        if (catalog.Find(kind.id)) {
            engine::Log::Error("{}: item kind {} is listed twice; the second is skipped", sourceName, kind.id);
            continue;
        }
        catalog.kinds.push_back(std::move(kind));
    }
    // An empty items list ends here too, so a catalog returned by Parse holds at least one kind.
    if (catalog.kinds.empty()) {
        engine::Log::Error("{}: no usable item kinds", sourceName);
        return std::nullopt;
    }
    return catalog;
}

// Walks the list in file order and compares ids exactly, case included. The pointer leads into
// kinds, so it holds only while that list is neither changed nor destroyed; null means the id is
// unknown.
const ItemKind* ItemCatalog::Find(std::string_view id) const {
    const auto found = std::find_if(kinds.begin(), kinds.end(), [&](const ItemKind& kind) { return kind.id == id; });
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace game
