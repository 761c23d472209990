/*
 * Turns a layout's JSON room object into a RoomStyle, with the built-in default room as both
 * starting point and fallback. Parse makes a RoomReader, whose Read copies Default() and lets the
 * member readers overwrite its fields one after another; a missing member leaves the default value
 * in place. The first reader that meets a bad value logs it through Refuse and returns false,
 * which ends the chain, and Parse then hands back a fresh Default(). Decorations are read last and
 * cannot reject the room.
 */
#include "game/content/RoomStyle.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/JsonNumber.h"
#include "engine/base/Log.h"
#include "game/look/NamedPalette.h"
#include "game/look/Palette.h"

namespace game {
namespace {

using nlohmann::json;

constexpr float MinCellSize = 0.2f;  // world units; finer patterns shimmer at a phone's resolution
constexpr float MaxCellSize = 8.0f;
// World units from the floor's middle: far beyond every floor, small enough for the floor shader's float
// maths.
constexpr float MaxRugReach = 100.0f;

constexpr std::array<std::pair<std::string_view, engine::PatternKind>, 4> PatternNames{{
    {"plain", engine::PatternKind::None},
    {"planks", engine::PatternKind::Planks},
    {"tiles", engine::PatternKind::Tiles},
    {"checks", engine::PatternKind::Checks},
}};

// Reads one room; on the first unusable member says which and returns none.
class RoomReader {
public:
    RoomReader(const json& node, const std::string& layoutName) : node(node), layoutName(layoutName) {}

    // Fills a local copy, so values stored before a failure are dropped with it and no half-read
    // room gets out.
    std::optional<RoomStyle> Read() {
        RoomStyle room = RoomStyle::Default();
        if (!node.is_object()) {
            engine::Log::Warning("{}: room must be an object; the default room is used", layoutName);
            return std::nullopt;
        }
        // The order decides which problem is reported: || stops at the first failure, so a room
        // with a bad pattern and a bad wall colour logs only the pattern. outsideColor has no
        // reader and keeps the default's value.
        if (!ReadPattern(room.floorPattern.kind) || !ReadColor("floorColor", room.floorColor) ||
            !ReadColor("lineColor", room.floorPattern.lineColor) || !ReadColor("wallColor", room.wallColor) ||
            !ReadColor("skirtingColor", room.skirtingColor) || !ReadCellSize(room.floorPattern.cellSize) ||
            !ReadRugs(room.floorPattern))
            return std::nullopt;
        // A bad decoration costs only itself: the walls keep the rest.
        if (node.contains("decor")) room.decor = WallDecor::ParseList(node["decor"], layoutName);
        return room;
    }

private:
    std::nullopt_t Refuse(std::string_view member, std::string_view why) const {
        engine::Log::Warning("{}: room {} {}; the default room is used", layoutName, member, why);
        return std::nullopt;
    }

    bool ReadPattern(engine::PatternKind& out) const {
        // The contains test must come first: operator[] on a const json object may not be given a
        // missing key.
        if (!node.contains("floor")) return true;
        const json& value = node["floor"];
        if (value.is_string())
            for (const auto& [name, kind] : PatternNames)
                if (value.get<std::string>() == name) {
                    out = kind;
                    return true;
                }
        // Reached by a value that is not a string as well as by an unlisted name; dump() shows
        // either as it stands in the JSON.
        Refuse("floor", "names an unknown pattern " + value.dump());
        return false;
    }

    bool ReadColorValue(const json& value, std::string_view member, glm::vec4& out) const {
        if (value.is_string())
            if (const auto color = RoomStyle::PaletteColor(value.get<std::string>())) {
                out = *color;
                return true;
            }
        Refuse(member, "names an unknown colour " + value.dump());
        return false;
    }

    bool ReadColor(const char* member, glm::vec4& out) const {
        return !node.contains(member) || ReadColorValue(node[member], member, out);
    }

    bool ReadCellSize(float& out) const {
        if (!node.contains("cellSize")) return true;
        const json& value = node["cellSize"];
        // is_number goes first because get<float>() throws on a string. Both ends are allowed: 0.2
        // converts to the same float as MinCellSize and passes, while 8.5 is refused.
        if (value.is_number() && std::isfinite(value.get<float>()) && value.get<float>() >= MinCellSize &&
            value.get<float>() <= MaxCellSize) {
            out = value.get<float>();
            return true;
        }
        // The limits are spelled out in this text, so it has to change together with MinCellSize
        // and MaxCellSize.
        Refuse("cellSize", "must be a number of world units from 0.2 to 8, not " + value.dump());
        return false;
    }

    static bool ReadPair(const json& value, float low, float high, glm::vec2& out) {
        if (!value.is_array() || value.size() != 2) return false;
        const auto x = engine::JsonNumber::Float(value[0], low, high);
        const auto z = engine::JsonNumber::Float(value[1], low, high);
        if (!x || !z) return false;
        out = {*x, *z};
        return true;
    }

    bool ReadRugs(engine::SurfacePattern& pattern) const {
        if (!node.contains("rugs")) return true;
        const json& rugs = node["rugs"];
        if (!rugs.is_array() || rugs.size() > engine::SurfacePattern::MaxRugs) {
            Refuse("rugs", "must be a list of at most four rugs");
            return false;
        }
        // rugCount is also the index of the next free slot. It rises only once a rug is read in
        // full, and the size check above keeps it below MaxRugs inside the loop.
        pattern.rugCount = 0;
        for (const json& rug : rugs) {
            engine::SurfaceRug& out = pattern.rugs[static_cast<size_t>(pattern.rugCount)];
            glm::vec2 size{0.0f};
            // value() throws on anything but an object, hence the first test. A missing key gives
            // null, which ReadPair refuses because it is not an array.
            if (!rug.is_object() ||
                !ReadPair(rug.value("center", json()), -MaxRugReach, MaxRugReach, out.center) ||
                !ReadPair(rug.value("size", json()), 0.0f, 2.0f * MaxRugReach, size) || size.x <= 0.0f ||
                size.y <= 0.0f) {
                Refuse("rugs",
                       "each need a center [x, z] within 100 and a positive size [width, depth] up to 200");
                return false;
            }
            // The file gives full extents, the pattern stores halves: size [6, 4] becomes (3, 2).
            out.halfSize = size * 0.5f;
            if (!ReadColorValue(rug.value("color", json()), "rug color", out.color)) return false;
            ++pattern.rugCount;
        }
        return true;
    }

    // Both are references, so the arguments must outlive the reader; Parse uses it as a temporary
    // within one expression.
    const json& node;
    const std::string& layoutName;
};

}  // namespace

RoomStyle RoomStyle::Default() {
    RoomStyle room;
    room.floorPattern.kind = engine::PatternKind::Planks;
    room.floorPattern.lineColor = Palette::OakSeam;
    room.floorPattern.cellSize = 1.1f;
    room.floorColor = Palette::Oak;
    room.wallColor = Palette::Haze;
    room.skirtingColor = Palette::Cream;
    room.outsideColor = Palette::Backdrop;
    return room;
}

RoomStyle RoomStyle::Parse(const json& node, const std::string& layoutName) {
    return RoomReader(node, layoutName).Read().value_or(Default());
}

std::optional<glm::vec4> RoomStyle::PaletteColor(std::string_view name) {
    return NamedPalette::InUse().Find(name);
}

}  // namespace game
