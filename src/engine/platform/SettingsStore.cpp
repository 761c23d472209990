#include "engine/platform/SettingsStore.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/JsonFile.h"
#include "engine/base/Storage.h"

namespace engine {
namespace {

constexpr const char* Fallback = "using default settings";

struct Loaded {
    std::filesystem::path file;
    bool loaded = false;
    std::map<std::string, int> values;
};

Loaded& State() {
    static Loaded state;
    return state;
}

bool IsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

std::map<std::string, int> ReadFile(const std::filesystem::path& file) {
    const JsonFile::Result read = JsonFile::ReadObject(file, Fallback);
    if (read.status != JsonFile::Status::Loaded) return {};
    std::map<std::string, int> values;
    for (const auto& [key, value] : read.object.items()) {
        if (!IsInt32(value)) {
            JsonFile::MoveAside(file, key + " is not a 32-bit integer", Fallback);
            return {};
        }
        values[key] = value.get<int>();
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

void SettingsStore::SetInt(const std::string& key, int value) {
    Values()[key] = value;
}

bool SettingsStore::HasKey(const std::string& key) {
    return Values().contains(key);
}

bool SettingsStore::Save() {
    const nlohmann::json object(Values());
    return Storage::WriteWholeFileAtomic(FilePath(), object.dump());
}

}  // namespace engine
