/*
 * Caches one file's integers in a single process-wide State and reads and writes them as JSON.
 * Lookups, SetInt and Save go through Values, which loads the file when nothing is loaded or the
 * path has changed. ReadFile also marks a file it could not read, and Save checks that mark before
 * writing.
 */
#include "engine/platform/SettingsStore.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/JsonFile.h"
#include "engine/base/JsonNumber.h"
#include "engine/base/Log.h"
#include "engine/base/Storage.h"

namespace engine {
namespace {

constexpr const char* Fallback = "using default settings";

struct Loaded {
    std::filesystem::path file;
    bool loaded = false;
    std::map<std::string, int> values;
    // The file whose read failed in this run, if any: it may hold good settings, so nothing is written over
    // it until the game starts again and can read it.
    std::optional<std::filesystem::path> unreadable;
};

Loaded& State() {
    static Loaded state;
    return state;
}

std::map<std::string, int> ReadFile(const std::filesystem::path& file) {
    const auto read = JsonFile::ReadObject(file, Fallback);
    if (read.status == JsonFile::Status::ReadFailed) {
        // Logs once for a file that keeps failing, since a Reload can bring the same path here
        // again.
        if (State().unreadable != file)
            Log::Error(
                "cannot read {}: {}; it is left as it is, {}, and settings are not saved until the game "
                "starts again",
                file.string(), read.readError, Fallback);
        State().unreadable = file;
        return {};
    }
    if (read.status != JsonFile::Status::Loaded) return {};
    std::map<std::string, int> values;
    for (const auto& [key, value] : read.object.items()) {
        const auto number = JsonNumber::Int(value);
        if (!number) {
            // One bad value discards the whole file: {"a":1,"b":"x"} yields an empty map, not a =
            // 1.
            JsonFile::MoveAside(file, key + " is not a 32-bit integer", Fallback);
            return {};
        }
        values[key] = *number;
    }
    return values;
}

}  // namespace

std::filesystem::path SettingsStore::FilePath() {
    return Storage::DataDirectory() / "settings.json";
}

std::map<std::string, int>& SettingsStore::Values() {
    Loaded& state = State();
    const std::filesystem::path file = FilePath();
    // When the path has changed, values set for the old one but not yet saved are dropped here.
    if (!state.loaded || state.file != file) {
        state.values = ReadFile(file);
        state.file = file;
        state.loaded = true;
    }
    return state.values;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    const auto& values = Values();
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
}

void SettingsStore::Reload() {
    // Unsaved SetInt changes are lost at the next use; the unreadable mark stays, so Save still
    // refuses that file.
    State().loaded = false;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Values()[key] = value;
}

bool SettingsStore::HasKey(const std::string& key) {
    return Values().contains(key);
}

bool SettingsStore::Save() {
    // Values comes first because it may load the file, and that load can set the mark tested next.
    const nlohmann::json object(Values());
    if (State().unreadable == FilePath()) return false;
    return Storage::WriteWholeFileAtomic(FilePath(), object.dump());
}

}  // namespace engine
