/*
 * Turns palette JSON into a list of named colours and answers lookups by name. InUse loads a
 * folder's file through LoadFile and Parse on first request and then serves the stored result.
 * Failures end in a usable palette, possibly empty: Find reports a gap as nullopt, while Require
 * logs it and returns a substitute colour.
 */
#include "game/look/NamedPalette.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/AssetsFolder.h"
#include "engine/base/ContentJson.h"
#include "engine/base/JsonNumber.h"
#include "engine/base/Log.h"

namespace game {
namespace {

constexpr glm::vec4 MissingColor{1.0f, 0.0f, 1.0f, 1.0f};

std::optional<glm::vec4> ReadColor(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    glm::vec4 color{0.0f};
    for (int channel = 0; channel < 4; ++channel) {
        const auto number = engine::JsonNumber::Float(value[static_cast<size_t>(channel)], 0.0f, 1.0f);
        // One bad channel rejects the whole colour, so [1, 0.5, 2, 1] gives nullopt rather than a
        // clamped value.
        if (!number) return std::nullopt;
        color[channel] = *number;
    }
    return color;
}

}  // namespace

NamedPalette NamedPalette::Parse(std::string_view text, const std::string& sourceName) {
    NamedPalette palette;
    palette.source = sourceName;
    const nlohmann::json root = engine::ContentJson::Parse(text, sourceName);
    // The order matters: the type and the key are checked before root["colors"] is read, because
    // indexing a const JSON object with an absent key is undefined behaviour.
    if (root.is_discarded() || !root.is_object() || !root.contains("colors") || !root["colors"].is_object()) {
        engine::Log::Error("{}: expected an object with a colors object; the palette is empty", sourceName);
        return palette;
    }
    for (const auto& [name, value] : root["colors"].items()) {
        if (const auto color = ReadColor(value)) {
            palette.colors.emplace_back(name, *color);
            continue;
        }
        engine::Log::Error(
            "{}: colour {} must be [red, green, blue, alpha], each from 0 to 1, not {}; skipped", sourceName,
            name, value.dump());
    }
    return palette;
}

NamedPalette NamedPalette::LoadFile(const std::filesystem::path& file) {
    const auto text = engine::ContentJson::ReadFile(file);
    if (!text) {
        NamedPalette empty;
        // The empty palette still carries its path, so the errors Require logs later name the
        // file.
        empty.source = file.string();
        return empty;
    }
    return Parse(*text, file.string());
}

std::filesystem::path NamedPalette::DefaultPath() {
    return engine::AssetsFolder::File("palette.json");
}

const NamedPalette& NamedPalette::InUse() {
    // The map holds pointers and drops no entry, so a returned reference stays valid after the
    // assets folder changes and another palette is loaded.
    static std::map<std::filesystem::path, std::unique_ptr<const NamedPalette>> loaded;
    auto& palette = loaded[engine::AssetsFolder::Root()];
    if (!palette) palette = std::make_unique<const NamedPalette>(LoadFile(DefaultPath()));
    return *palette;
}

std::optional<glm::vec4> NamedPalette::Find(std::string_view name) const {
    const auto found =
        std::find_if(colors.begin(), colors.end(), [name](const auto& entry) { return entry.first == name; });
    if (found == colors.end()) return std::nullopt;
    return found->second;
}

glm::vec4 NamedPalette::Require(std::string_view name) const {
    if (const auto color = Find(name)) return *color;
    // Callers may ask for the same colour every frame; remembering the name, in a mutable list
    // since lookups are const, keeps the log to one line.
    if (std::find(reportedMissing.begin(), reportedMissing.end(), name) == reportedMissing.end()) {
        reportedMissing.emplace_back(name);
        engine::Log::Error("{} has no colour {}: it is drawn magenta", source, name);
    }
    return MissingColor;
}

}  // namespace game
