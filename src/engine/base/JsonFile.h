#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// Reads the JSON object files the game writes for itself (the save file, the settings store). A file that
// exists but cannot be used is never left where the next save would overwrite it: it is moved aside to
// "<file>.corrupt" (replacing an older one), so the player's data can still be recovered by hand, and the
// caller carries on from its defaults.
class JsonFile {
public:
    enum class Status { Missing, Unusable, Loaded };

    struct Result {
        Status status = Status::Missing;
        nlohmann::json object;  // a JSON object when status is Loaded, null otherwise
    };

    // Missing: there is no file. Unusable: it could not be read, is not JSON or not a JSON object; it has
    // already been reported and moved aside. fallback says what the caller does instead, for the log line.
    static Result ReadObject(const std::filesystem::path& file, std::string_view fallback);

    // For a file whose content the caller rejects: logs the error "<file> cannot be used (<reason>); moved
    // aside to <file>.corrupt, <fallback>" and moves it. A failed move is logged too; the file then stays in
    // place.
    static void MoveAside(const std::filesystem::path& file, std::string_view reason,
                          std::string_view fallback);

    static std::filesystem::path CorruptPath(const std::filesystem::path& file);
};

}  // namespace engine
