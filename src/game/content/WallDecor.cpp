/*
 * Reads the list of wall decorations from a room's JSON, keeping the usable entries and logging
 * the rest. ParseList passes each element to Read, which returns either a finished WallDecor or
 * the reason for refusing it. Colour names are looked up through RoomStyle::PaletteColor, so
 * decorations and room surfaces share one palette.
 */
#include "game/content/WallDecor.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/base/JsonNumber.h"
#include "engine/base/Log.h"
#include "game/content/RoomStyle.h"

namespace game {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, WallDecor::Kind>, 3> KindNames{{
    {"window", WallDecor::Kind::Window},
    {"picture", WallDecor::Kind::Picture},
    {"shelf", WallDecor::Kind::Shelf},
}};

constexpr std::array<std::pair<std::string_view, WallDecor::Wall>, 3> WallNames{{
    {"far", WallDecor::Wall::Far},
    {"left", WallDecor::Wall::Left},
    {"right", WallDecor::Wall::Right},
}};

// T comes from the table passed in, so one lookup serves both kinds and walls. A value that is not
// a string gives none, just like an unknown name.
template <typename T, size_t N>
std::optional<T> Named(const json& value, const std::array<std::pair<std::string_view, T>, N>& names) {
    if (value.is_string())
        for (const auto& [name, known] : names)
            if (value.get<std::string>() == name) return known;
    return std::nullopt;
}

std::optional<glm::vec4> Color(const json& value) {
    return value.is_string() ? RoomStyle::PaletteColor(value.get<std::string>()) : std::nullopt;
}

// One entry, or the reason it cannot be used.
std::variant<WallDecor, std::string> Read(const json& node) {
    // Must precede the value() calls below, which throw on anything but an object. They turn a
    // missing key into null, which then fails that member's own check.
    if (!node.is_object()) return std::string("must be an object");
    WallDecor decor;
    const auto kind = Named(node.value("kind", json()), KindNames);
    if (!kind) return "kind must be \"window\", \"picture\" or \"shelf\", not " + node.value("kind", json()).dump();
    const auto wall = Named(node.value("wall", json()), WallNames);
    if (!wall) return "wall must be \"far\", \"left\" or \"right\", not " + node.value("wall", json()).dump();
    const auto along = engine::JsonNumber::Float(node.value("at", json()), 0.0f, 1.0f);
    const auto height = engine::JsonNumber::Float(node.value("height", json()), 0.0f, WallDecor::MaxHeight);
    if (!along || !height) return std::string("needs \"at\" from 0 to 1 and a \"height\" from 0 to 6");
    // value() returns a new json here; binding it to a const reference keeps it alive until the
    // function ends.
    const json& size = node.value("size", json());
    // The array and length tests guard the indexing, which is unchecked on a const json array.
    const auto width = size.is_array() && size.size() == 2
                           ? engine::JsonNumber::Float(size[0], 0.0f, WallDecor::MaxWidth) : std::nullopt;
    const auto tall = size.is_array() && size.size() == 2
                          ? engine::JsonNumber::Float(size[1], 0.0f, WallDecor::MaxHeight) : std::nullopt;
    // Zero is refused here: [0, 2] fails although neither number is negative.
    if (!width || !tall || *width <= 0.0f || *tall <= 0.0f)
        return std::string("size must be [width, height], each above 0, at most 8 and 6");
    const auto frame = Color(node.value("frame", json()));
    const auto color = Color(node.value("color", json()));
    if (!frame || !color) return std::string("frame and color must name colours of the palette");
    decor.kind = *kind;
    decor.wall = *wall;
    decor.along = *along;
    decor.height = *height;
    decor.size = {*width, *tall};
    decor.frameColor = *frame;
    decor.color = *color;
    return decor;
}

}  // namespace

std::vector<WallDecor> WallDecor::ParseList(const json& node, const std::string& layoutName) {
    std::vector<WallDecor> decor;
    if (!node.is_array()) {
        engine::Log::Warning("{}: room decor must be a list; the walls stay bare", layoutName);
        return decor;
    }
    for (size_t i = 0; i < node.size(); ++i) {
        auto entry = Read(node[i]);
        // The reason is logged with the entry's zero-based place in the file. If the second of
        // three entries is bad, the log names 1 and the result holds two, so later entries move
        // up.
        if (auto* reason = std::get_if<std::string>(&entry)) {
            engine::Log::Warning("{}: room decor {} {}; it is left out", layoutName, i, *reason);
            continue;
        }
        decor.push_back(std::get<WallDecor>(entry));
    }
    return decor;
}

}  // namespace game
