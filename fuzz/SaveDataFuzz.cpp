#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/Storage.h"
#include "game/core/SaveData.h"

namespace {

// One data directory for the whole run, emptied before each input so numbered .corrupt files never pile up.
const std::filesystem::path& Directory() {
    static const std::filesystem::path directory = [] {
        // In memory where there is such a place: every save syncs to disk, which would cap the fuzzer at a few
        // dozen inputs a second.
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "sinkhole-fuzz-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        fuzz::Require(made != nullptr);
        engine::Storage::SetDataDirectory(made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(engine::Storage::DataDirectory(), ignored);
        });
        return std::filesystem::path(made);
    }();
    return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::filesystem::path& directory = Directory();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        std::filesystem::remove_all(entry.path(), error);
    std::ofstream(game::SaveData::FilePath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    using game::SaveData;
    SaveData::Load();
    // Whatever the file held, every value is inside its domain.
    for (const int count :
         {SaveData::Money(), SaveData::Level(), SaveData::TimesFail(), SaveData::TimesSeenFailTutorial()})
        fuzz::Require(count >= 0);
    for (const int upgrades : {SaveData::TimerUpgrade(), SaveData::SizeUpgrade(), SaveData::SpeedUpgrade()})
        fuzz::Require(upgrades >= 0 && upgrades <= SaveData::MaxUpgradeLevel);
    const float fraction = SaveData::HighscorePercentage();
    fuzz::Require(fraction >= 0.0f && fraction <= 1.0f);

    // And what is saved reads back as the same values.
    const int level = SaveData::Level();
    fuzz::Require(SaveData::Save());
    SaveData::Load();
    fuzz::Require(SaveData::Level() == level && SaveData::HighscorePercentage() == fraction);
    return 0;
}
