#include "game/core/SaveData.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/JsonFile.h"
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

struct IntMember {
    const char* name;
    int SaveItems::*field;
};

constexpr IntMember IntMembers[] = {
    {"savedMoney", &SaveItems::savedMoney},
    {"savedLevel", &SaveItems::savedLevel},
    {"savedTimerUpgrade", &SaveItems::savedTimerUpgrade},
    {"savedSizeUpgrade", &SaveItems::savedSizeUpgrade},
    {"savedSpeedUpgrade", &SaveItems::savedSpeedUpgrade},
    {"savedTimesFail", &SaveItems::savedTimesFail},
    {"savedTimesSeenFailTutorial", &SaveItems::savedTimesSeenFailTutorial},
};
constexpr const char* FloatMember = "savedHighscorePercentage";

std::string Serialise(const SaveItems& items) {
    SaveJson object = SaveJson::object();
    for (const IntMember& member : IntMembers) object[member.name] = items.*member.field;
    object[FloatMember] = items.savedHighscorePercentage;
    return object.dump();
}

// Reads the members into items; returns the reason the record cannot be used, or nothing. What it tolerates
// (missing members, a null float) goes into warnings, logged only once the record is known to be usable.
std::optional<std::string> ReadMembers(const nlohmann::json& object, SaveItems& items,
                                       std::vector<std::string>& warnings) {
    std::string missing;
    for (const IntMember& member : IntMembers) {
        const auto found = object.find(member.name);
        if (found == object.end()) {
            missing += missing.empty() ? member.name : std::string(", ") + member.name;
            continue;
        }
        if (!found->is_number_integer()) return std::string(member.name) + " is not an integer";
        const bool inRange =
            found->is_number_unsigned()
                ? found->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                : found->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      found->get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!inRange) return std::string(member.name) + " is out of the 32-bit integer range";
        items.*member.field = static_cast<int>(found->get<std::int64_t>());
    }
    const auto found = object.find(FloatMember);
    if (found == object.end()) {
        missing += missing.empty() ? FloatMember : std::string(", ") + FloatMember;
    } else if (found->is_null()) {
        warnings.push_back(std::string(FloatMember) + " is not a finite number; it reads as 0");
    } else if (!found->is_number()) {
        return std::string(FloatMember) + " is not a number";
    } else {
        const double value = found->get<double>();
        if (!(std::abs(value) <= std::numeric_limits<float>::max()))
            return std::string(FloatMember) + " is out of the 32-bit float range";
        items.savedHighscorePercentage = static_cast<float>(value);
    }
    if (!missing.empty()) warnings.push_back("missing " + missing + "; read as 0");
    return std::nullopt;
}

}  // namespace

std::filesystem::path SaveData::FilePath() {
    return engine::Storage::DataDirectory() / FileName;
}

bool SaveData::Save() {
    SaveItems items = values;
    if (!std::isfinite(items.savedHighscorePercentage)) {
        engine::Log::Warning("HighscorePercentage is not a finite number; it is saved as 0");
        items.savedHighscorePercentage = 0.0f;
    }
    return engine::Storage::WriteWholeFileAtomic(FilePath(), Serialise(items));
}

void SaveData::Load() {
    values = SaveItems{};
    const std::filesystem::path file = FilePath();
    const engine::JsonFile::Result read = engine::JsonFile::ReadObject(file, Fallback);
    if (read.status != engine::JsonFile::Status::Loaded) return;
    SaveItems loaded;
    std::vector<std::string> warnings;
    if (const auto problem = ReadMembers(read.object, loaded, warnings)) {
        engine::JsonFile::MoveAside(file, *problem, Fallback);
        return;
    }
    for (const std::string& warning : warnings) engine::Log::Warning("{}: {}", file.string(), warning);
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
