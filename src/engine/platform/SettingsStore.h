#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

// Integers by key for the whole process, kept in "settings.json" in the data directory as one JSON object
// (e.g. {"inter_ads":3,"rewarded_ads":7}). Values are read from the file on first use and again after the
// data directory has changed; SetInt changes memory only and Save writes every value at once, atomically. A
// file whose content cannot be used (not JSON, not an object, a value that is not a 32-bit integer) is logged
// as an error, moved aside to "settings.json.corrupt", and every key reads its default. A file that cannot be
// read at all (an I/O error) stays where it is, with one error line: every key reads its default, values set
// live in memory, and nothing is saved over it for the rest of the process, so good settings on disk are
// never replaced by defaults. Main thread only.
class SettingsStore {
public:
    static std::filesystem::path FilePath();

    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    // False when the write failed (logged, the previous file stays, the values stay in memory) or when this
    // process could not read the file.
    static bool Save();
    // Forgets the values in memory: the next use reads the file again (another writer changed it).
    static void Reload();

private:
    static std::map<std::string, int>& Values();
};

}  // namespace engine
