#include "game/core/SaveData.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/JsonFile.h"
#include "engine/base/JsonNumber.h"
#include "engine/base/Log.h"
#include "engine/base/Storage.h"

namespace game {
namespace {

constexpr const char* FileName = "savefile.json";
constexpr const char* Fallback = "starting from zeroed progress";

// Ordered so members come out in SaveItems order; float so the shortest round-trip digits are those of a
// 32-bit float ("0.4", not "0.4000000059604645").
using SaveJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

constexpr int NoLimit = std::numeric_limits<int>::max();

struct IntMember {
    const char* name;
    int SaveItems::*field;
    int max;  // the domain is 0 to max
};

constexpr IntMember IntMembers[] = {
    {"savedMoney", &SaveItems::savedMoney, NoLimit},
    {"savedLevel", &SaveItems::savedLevel, NoLimit},
    {"savedTimerUpgrade", &SaveItems::savedTimerUpgrade, SaveData::MaxUpgradeLevel},
    {"savedSizeUpgrade", &SaveItems::savedSizeUpgrade, SaveData::MaxUpgradeLevel},
    {"savedSpeedUpgrade", &SaveItems::savedSpeedUpgrade, SaveData::MaxUpgradeLevel},
    {"savedTimesFail", &SaveItems::savedTimesFail, NoLimit},
    {"savedTimesSeenFailTutorial", &SaveItems::savedTimesSeenFailTutorial, NoLimit},
};
constexpr const char* FloatMember = "savedHighscorePercentage";

std::string Serialise(const SaveItems& items) {
    SaveJson object = SaveJson::object();
    for (const IntMember& member : IntMembers) object[member.name] = items.*member.field;
    object[FloatMember] = items.savedHighscorePercentage;
    return object.dump();
}

// The save whose read failed in this run, if any: it may hold good progress, so nothing is written over it
// until the game starts again and can read it.
std::optional<std::filesystem::path>& UnreadableFile() {
    static std::optional<std::filesystem::path> file;
    return file;
}

// Reads the members into items; returns the reason the record cannot be used, or nothing. What it tolerates
// (missing members, a null float) goes into warnings, logged only once the record is known to be usable.
std::optional<std::string> ReadMembers(const SaveJson& object, SaveItems& items,
                                       std::vector<std::string>& warnings) {
    std::string missing;
    for (const IntMember& member : IntMembers) {
        const auto found = object.find(member.name);
        if (found == object.end()) {
            missing += missing.empty() ? member.name : std::string(", ") + member.name;
            continue;
        }
        if (!found->is_number_integer()) return std::string(member.name) + " is not an integer";
        const auto value = engine::JsonNumber::Int(*found);
        if (!value) return std::string(member.name) + " is out of the 32-bit integer range";
        items.*member.field = *value;
    }
    const auto found = object.find(FloatMember);
    if (found == object.end()) {
        missing += missing.empty() ? FloatMember : std::string(", ") + FloatMember;
    } else if (found->is_null()) {
        warnings.push_back(std::string(FloatMember) + " is not a finite number; it reads as 0");
    } else if (!found->is_number()) {
        return std::string(FloatMember) + " is not a number";
    } else {
        const auto value = engine::JsonNumber::Float(*found);
        if (!value) return std::string(FloatMember) + " is out of the 32-bit float range";
        items.savedHighscorePercentage = *value;
    }
    if (!missing.empty()) warnings.push_back("missing " + missing + "; read as 0");
    return std::nullopt;
}

// Every count is at least 0, an upgrade count at most MaxUpgradeLevel and the best attempt a fraction: a
// hand-edited -3 would otherwise start a level with no layout that can never be won, and a negative upgrade
// would shorten the countdown or steer backwards.
void ClampToDomain(SaveItems& items, std::string_view source) {
    for (const IntMember& member : IntMembers) {
        int& value = items.*member.field;
        if (value >= 0 && value <= member.max) continue;
        const int clamped = value < 0 ? 0 : member.max;
        engine::Log::Warning("{}: {} is {}, outside 0 to {}; it reads as {}", source, member.name, value,
                             member.max, clamped);
        value = clamped;
    }
    float& fraction = items.savedHighscorePercentage;
    if (fraction >= 0.0f && fraction <= 1.0f) return;
    const float clamped = fraction > 1.0f ? 1.0f : 0.0f;  // NaN reads as 0, like a null in the file
    engine::Log::Warning("{}: {} is {}, outside 0 to 1; it reads as {}", source, FloatMember, fraction,
                         clamped);
    fraction = clamped;
}

}  // namespace

std::filesystem::path SaveData::FilePath() {
    return engine::Storage::DataDirectory() / FileName;
}

bool SaveData::Save() {
    if (UnreadableFile() == FilePath()) return false;
    SaveItems items = values;
    if (!std::isfinite(items.savedHighscorePercentage)) {
        engine::Log::Warning("HighscorePercentage is not a finite number; it is saved as 0");
        items.savedHighscorePercentage = 0.0f;
    }
    return engine::Storage::WriteWholeFileAtomic(FilePath(), Serialise(items));
}

void SaveData::Load() {
    const std::filesystem::path file = FilePath();
    // The file could not be read earlier in this run: the progress made since lives only in memory, and a
    // player who won a level must not be sent back to zeroed progress by the next hole scene.
    if (UnreadableFile() == file) return;
    values = SaveItems{};
    engine::Storage::RemoveLeftoverTemporary(file);
    const auto read = engine::JsonFile::ReadObject<SaveJson>(file, Fallback);
    if (read.status == engine::JsonFile::Status::ReadFailed) {
        if (UnreadableFile() != file)
            engine::Log::Error(
                "cannot read {}: {}; it is left as it is, {}, and nothing is saved until the game "
                "starts again",
                file.string(), read.readError, Fallback);
        UnreadableFile() = file;
        return;
    }
    if (read.status != engine::JsonFile::Status::Loaded) return;
    SaveItems loaded;
    std::vector<std::string> warnings;
    if (const auto problem = ReadMembers(read.object, loaded, warnings)) {
        engine::JsonFile::MoveAside(file, *problem, Fallback);
        return;
    }
    for (const std::string& warning : warnings) engine::Log::Warning("{}: {}", file.string(), warning);
    ClampToDomain(loaded, file.string());
    values = loaded;
}

void SaveData::LoadCustom(int loadMoney, int loadLevel, int loadTimerUpgrade, int loadSizeUpgrade,
                          int loadSpeedUpgrade, float loadHighscorePercentage, int loadTimesSeenFailTutorial,
                          int loadTimesFail) {
    values.savedMoney = loadMoney;
    values.savedLevel = loadLevel;
    values.savedTimerUpgrade = loadTimerUpgrade;
    values.savedSizeUpgrade = loadSizeUpgrade;
    values.savedSpeedUpgrade = loadSpeedUpgrade;
    values.savedHighscorePercentage = loadHighscorePercentage;
    values.savedTimesSeenFailTutorial = loadTimesSeenFailTutorial;
    values.savedTimesFail = loadTimesFail;
}

}  // namespace game
