/*
 * Builds the description of a room and its targets from JSON text, or a bare room in code. Small
 * readers check type and range and write through a reference; those above them return a reason as
 * a string, empty when all is well, which gathers names on its way up to Parse, where it is
 * logged. An error in the room itself refuses the file, while one in a target costs that target
 * alone. One part budget runs through shell, surroundings and targets in that order, so the room
 * must be read before the targets.
 */
#include "game/content/RoomLayout.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/AssetsFolder.h"
#include "engine/base/ContentJson.h"
#include "engine/base/Log.h"
#include "engine/base/Storage.h"
#include "game/core/MyDataValues.h"
#include "game/look/Palette.h"

namespace game {
namespace {

using nlohmann::json;

// Parsing never throws: every read checks the node's type first, and numbers must be finite and in range.
bool ReadNumber(const json& node, float low, float high, float& out) {
    // The range is checked on the double, before the cast to float. NaN would slip past both
    // comparisons, as each is false for it, hence the isfinite test.
    if (!node.is_number()) return false;
    const double value = node.get<double>();
    if (!std::isfinite(value) || value < low || value > high) return false;
    out = static_cast<float>(value);
    return true;
}

// Components are written as they are read, so after a failure out may hold a mix of old and new
// values; the callers then give up the object it belongs to.
bool ReadVector(const json& object, const char* key, float low, float high, glm::vec3& out) {
    if (!object.contains(key)) return false;
    const json& node = object[key];
    if (!node.is_array() || node.size() != 3) return false;
    for (glm::length_t i = 0; i < 3; ++i)
        if (!ReadNumber(node[static_cast<size_t>(i)], low, high, out[i])) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadColor(const json& node, glm::vec4& out) {
    if (!node.is_string()) return false;
    const std::string& text = node.get_ref<const std::string&>();
    if (text.size() != 7 || text[0] != '#') return false;
    for (int channel = 0; channel < 3; ++channel) {
        const int high = HexDigit(text[static_cast<size_t>(1 + 2 * channel)]);
        const int low = HexDigit(text[static_cast<size_t>(2 + 2 * channel)]);
        if (high < 0 || low < 0) return false;
        // Two digits make one channel: in #4080FF the first pair gives 4 * 16 + 0 = 64, or about
        // 0.251, the second 128, about 0.502, and the third 255, exactly 1.
        out[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out.a = 1.0f;
    return true;
}

// Names match exactly, case included, so Box is refused where box is accepted. A new shape needs a
// row here and a mention in PartProblem.
bool ReadShape(const json& node, PartShape& out) {
    if (!node.is_string()) return false;
    const std::string& name = node.get_ref<const std::string&>();
    static constexpr std::pair<const char*, PartShape> Shapes[] = {
        {"box", PartShape::Box}, {"cylinder", PartShape::Cylinder}, {"sphere", PartShape::Sphere}, {"cone", PartShape::Cone}};
    for (const auto& [shapeName, shape] : Shapes)
        if (name == shapeName) {
            out = shape;
            return true;
        }
    return false;
}

bool ReadSize(const json& node, ItemSize& out) {
    if (!node.is_string()) return false;
    const std::string& name = node.get_ref<const std::string&>();
    static constexpr std::pair<const char*, ItemSize> Sizes[] = {
        {"Small", ItemSize::Small}, {"Medium", ItemSize::Medium}, {"Large", ItemSize::Large}, {"Huge", ItemSize::Huge}};
    for (const auto& [sizeName, size] : Sizes)
        if (name == sizeName) {
            out = size;
            return true;
        }
    return false;
}

constexpr const char* PartProblem =
    "every part needs a shape (box, cylinder, sphere, cone), a center, a size above 0 and a #RRGGBB color";

bool ReadPart(const json& node, ItemPart& part) {
    const float limit = RoomLayout::MaxExtent;
    if (!node.is_object() || !node.contains("shape") || !ReadShape(node["shape"], part.shape)) return false;
    if (!ReadVector(node, "center", -limit, limit, part.center)) return false;
    if (!ReadVector(node, "size", 0.0f, limit, part.size) || part.size.x <= 0.0f || part.size.y <= 0.0f ||
        part.size.z <= 0.0f)
        return false;
    if (!node.contains("color") || !ReadColor(node["color"], part.color)) return false;
    // No rotation is fine and keeps the part's zero; one that is there must be three numbers
    // within a full turn either way.
    return !node.contains("rotation") || ReadVector(node, "rotation", -360.0f, 360.0f, part.rotationDegrees);
}

// Returns the reason the piece is unusable, or an empty string.
std::string ReadPiece(const json& node, bool needsParts, RoomPiece& piece) {
    // Position and rotation are optional and leave the piece's own defaults when absent. A failure
    // part-way leaves the parts read so far in the piece, so the caller must drop it.
    const float limit = RoomLayout::MaxExtent;
    if (!node.is_object()) return "a piece is not an object";
    if (node.contains("position") && !ReadVector(node, "position", -limit, limit, piece.position))
        return "position must be three numbers within " + std::to_string(static_cast<int>(limit));
    if (node.contains("rotation") && !ReadNumber(node["rotation"], -360.0f, 360.0f, piece.rotationDegrees))
        return "rotation must be a number of degrees";
    if (!needsParts) return {};
    if (!node.contains("parts") || !node["parts"].is_array() || node["parts"].empty())
        return "parts must be a non-empty list";
    for (const json& partNode : node["parts"]) {
        ItemPart part;
        if (!ReadPart(partNode, part)) return PartProblem;
        piece.parts.push_back(part);
    }
    return {};
}

std::string ReadTarget(const json& node, const ItemCatalog& catalog, RoomTarget& target) {
    if (!node.is_object()) return "a target is not an object";
    if (!node.contains("name") || !node["name"].is_string()) return "a target has no name";
    // Stored before the other checks because each later reason begins with it.
    target.name = node["name"].get<std::string>();
    float level = -1.0f;
    // The integer test comes on top of the range, so 2.5 is refused and so is 2.0, which the JSON
    // library keeps as a float. That leaves whole numbers for the cast back to int.
    if (!node.contains("level") || !node["level"].is_number_integer() ||
        !ReadNumber(node["level"], 0.0f, static_cast<float>(MyDataValues::MaxLevel), level))
        return target.name + ": level must be a whole number from 0 to " + std::to_string(MyDataValues::MaxLevel);
    target.level = static_cast<int>(level);
    if (!node.contains("size") || !ReadSize(node["size"], target.size))
        return target.name + ": size must be Small, Medium, Large or Huge";
    if (!node.contains("item") || !node["item"].is_string() || !catalog.Find(node["item"].get<std::string>()))
        return target.name + ": item must name a kind of items.json";
    target.item = node["item"].get<std::string>();
    if (const std::string problem = ReadPiece(node, false, target.placement); !problem.empty())
        return target.name + ": " + problem;
    const std::string kind = node.contains("kind") && node["kind"].is_string() ? node["kind"].get<std::string>() : "";
    if (kind == "single") {
        target.kind = TargetKind::Single;
        if (!node.contains("finished") || !node.contains("broken"))
            return target.name + ": a single target needs a finished and a broken piece";
        // Both pieces go through the same check, and the key becomes part of the reason, as in
        // "Sofa broken: parts must be a non-empty list".
        for (auto [key, piece] : {std::pair{"finished", &target.finished}, std::pair{"broken", &target.broken}})
            if (const std::string problem = ReadPiece(node[key], true, *piece); !problem.empty())
                return target.name + " " + key + ": " + problem;
        return {};
    }
    if (kind == "multiple") {
        target.kind = TargetKind::Multiple;
        if (!node.contains("pieces") || !node["pieces"].is_array() || node["pieces"].empty())
            return target.name + ": a multiple target needs a non-empty list of pieces";
        for (const json& pieceNode : node["pieces"]) {
            RoomPiece piece;
            if (const std::string problem = ReadPiece(pieceNode, true, piece); !problem.empty())
                return target.name + " piece: " + problem;
            target.pieces.push_back(std::move(piece));
        }
        return {};
    }
    return target.name + ": kind must be single or multiple";
}

// Parts of the whole room, shell and targets together: what comes after the budget is spent is skipped whole
// (a piece or a target at a time) and counted, for one line at the end.
class PartBudget {
public:
    // Once one request is refused, the later ones are too, even those that would fit: with 10
    // left, a piece of 12 is skipped and so is a piece of 3 after it. What is kept is thus an
    // unbroken run from the start of the reading order. Testing parts against left first also
    // keeps the unsigned subtraction from wrapping.
    bool Take(size_t parts) {
        if (skipped == 0 && parts <= left) {
            left -= parts;
            return true;
        }
        ++skipped;
        return false;
    }
    int Skipped() const { return skipped; }

private:
    size_t left = RoomLayout::MaxParts;
    int skipped = 0;
};

// A single target with 12 finished and 8 broken parts costs 20. ReadTarget fills either that pair
// or the list of pieces, so one sum serves both kinds.
size_t PartCount(const RoomTarget& target) {
    size_t parts = target.finished.parts.size() + target.broken.parts.size();
    for (const RoomPiece& piece : target.pieces) parts += piece.parts.size();
    return parts;
}

// A malformed piece ends the list and, through ReadRoom, refuses the whole file, whereas a piece
// over the budget is just left out. Pieces past the budget are still checked.
std::string ReadPieces(const json& nodes, const std::string& what, PartBudget& budget, std::vector<RoomPiece>& pieces) {
    for (const json& node : nodes) {
        RoomPiece piece;
        if (const std::string problem = ReadPiece(node, true, piece); !problem.empty()) return what + ": " + problem;
        if (budget.Take(piece.parts.size())) pieces.push_back(std::move(piece));
    }
    return {};
}

std::string ReadRoom(const json& room, RoomLayout& layout, PartBudget& budget) {
    const float limit = RoomLayout::MaxExtent;
    if (!room.is_object()) return "its room must be an object";
    if (!room.contains("shell") || !room["shell"].is_array()) return "room needs a shell list";
    // The shell is read first, so it draws on the budget ahead of the surroundings.
    if (const std::string problem = ReadPieces(room["shell"], "shell", budget, layout.shell); !problem.empty())
        return problem;
    if (room.contains("surroundings")) {
        if (!room["surroundings"].is_array()) return "room surroundings must be a list";
        if (const std::string problem = ReadPieces(room["surroundings"], "surroundings", budget, layout.surroundings);
            !problem.empty())
            return problem;
    }
    if (!room.contains("hole") || !room["hole"].is_object() ||
        !ReadVector(room["hole"], "position", -limit, limit, layout.holePosition) ||
        !room["hole"].contains("scale") || !ReadNumber(room["hole"]["scale"], 0.01f, limit, layout.holeScale))
        return "room needs a hole with a position and a scale above 0";
    if (!room.contains("camera") || !room["camera"].is_object() ||
        !ReadVector(room["camera"], "position", -limit, limit, layout.view.cameraPosition) ||
        !ReadVector(room["camera"], "lookAt", -limit, limit, layout.view.lookAt) ||
        !room["camera"].contains("fieldOfView") ||
        !ReadNumber(room["camera"]["fieldOfView"], 10.0f, 120.0f, layout.view.fieldOfView))
        return "room needs a camera with a position, a lookAt and a fieldOfView of 10 to 120 degrees";
    // The view direction is the difference of the two points, and below a thousandth it is too
    // short to point anywhere dependable.
    if (glm::length(layout.view.lookAt - layout.view.cameraPosition) < 1e-3f)
        return "the camera must look away from where it stands";
    if (room.contains("lightDirection")) {
        // The length is tested before normalising, which would divide by zero for three zeros. A
        // given 1, -1, 0 has length 1.414 and is stored as about 0.707, -0.707, 0.
        if (!ReadVector(room, "lightDirection", -1.0f, 1.0f, layout.lightDirection) ||
            glm::length(layout.lightDirection) < 1e-3f)
            return "lightDirection must be three numbers from -1 to 1, not all 0";
        layout.lightDirection = glm::normalize(layout.lightDirection);
    }
    return {};
}

}  // namespace

// At most one target matches in a parsed room, since Parse skips a second one for the same level
// and size. The pointer leads into targets and holds only until that list changes; null means
// there is no such target.
const RoomTarget* RoomLayout::Find(int level, ItemSize size) const {
    const auto found = std::find_if(targets.begin(), targets.end(), [&](const RoomTarget& target) {
        return target.level == level && target.size == size;
    });
    return found == targets.end() ? nullptr : &*found;
}

// Sets up a floor and three walls and adds no targets. The floor box is 0.2 high and centred at y
// -0.1, which puts its top at 0. Its half width of 4.6 meets the inner faces of the side walls,
// 4.7 - 0.1, and the side at low z, where the camera stands, has no wall.
RoomLayout RoomLayout::Plain() {
    constexpr glm::vec3 NoTurn{0.0f};
    RoomLayout room;
    RoomPiece shell;
    shell.parts = {
        {PartShape::Box, {0.0f, -0.1f, 0.5f}, {9.2f, 0.2f, 8.2f}, NoTurn, Palette::Oak},
        {PartShape::Box, {0.0f, 2.4f, 4.7f}, {9.2f, 5.0f, 0.2f}, NoTurn, Palette::Haze},
        {PartShape::Box, {-4.7f, 2.4f, 0.5f}, {0.2f, 5.0f, 8.6f}, NoTurn, Palette::Haze},
        {PartShape::Box, {4.7f, 2.4f, 0.5f}, {0.2f, 5.0f, 8.6f}, NoTurn, Palette::Haze},
    };
    room.shell.push_back(std::move(shell));
    room.holePosition = {0.0f, 0.0f, -2.35f};
    room.holeScale = 1.5f;
    room.view = {{0.0f, 24.8f, -17.7f}, {0.0f, 1.2f, 0.8f}, 36.0f};
    return room;
}

std::filesystem::path RoomLayout::DefaultPath() { return engine::AssetsFolder::File("room.json"); }

std::optional<RoomLayout> RoomLayout::LoadFile(const std::filesystem::path& file, const ItemCatalog& catalog) {
    if (!engine::Storage::Exists(file)) {
        engine::Log::Error("room {} does not exist", file.string());
        return std::nullopt;
    }
    const auto text = engine::ContentJson::ReadFile(file);
    if (!text) return std::nullopt;
    return Parse(*text, file.string(), catalog);
}

std::optional<RoomLayout> RoomLayout::Parse(std::string_view text, const std::string& sourceName,
                                            const ItemCatalog& catalog) {
    const json root = engine::ContentJson::Parse(text, sourceName);
    if (root.is_discarded() || !root.is_object() || !root.contains("room") || !root.contains("targets") ||
        !root["targets"].is_array()) {
        engine::Log::Error("{}: expected an object with a room and a targets list", sourceName);
        return std::nullopt;
    }
    RoomLayout layout;
    PartBudget budget;
    if (const std::string problem = ReadRoom(root["room"], layout, budget); !problem.empty()) {
        engine::Log::Error("{}: {}", sourceName, problem);
        return std::nullopt;
    }
    for (const json& node : root["targets"]) {
        RoomTarget target;
        if (const std::string problem = ReadTarget(node, catalog, target); !problem.empty()) {
            engine::Log::Error("{}: {}; target skipped", sourceName, problem);
            continue;
        }
        // Checked before the budget, so a duplicate costs no parts; the target kept earlier stays.
        if (layout.Find(target.level, target.size)) {
            engine::Log::Error("{}: {} is a second target for level {} and its size; target skipped", sourceName,
                               target.name, target.level);
            continue;
        }
        if (budget.Take(PartCount(target))) layout.targets.push_back(std::move(target));
    }
    if (budget.Skipped() > 0)
        engine::Log::Error(
            "{}: a room holds at most {} parts; the {} pieces and targets beyond them are skipped",
            sourceName, MaxParts, budget.Skipped());
    return layout;
}

}  // namespace game
