#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Storage.h"

namespace engine {

// Reads the JSON object files the game writes for itself (the save file, the settings store). A file whose
// content cannot be used is never left where the next save would overwrite it: it is moved aside to
// "<file>.corrupt" (or "<file>.corrupt.1", ".2", ... when older ones are there, so none is ever replaced),
// the player's data can still be recovered by hand, and the caller carries on from its defaults. A file that
// could not be read at all stays where it is: its content may be fine.
class JsonFile {
public:
    enum class Status { Missing, ReadFailed, Unusable, Loaded };

    template <class Json = nlohmann::json>
    struct Result {
        Status status = Status::Missing;
        Json object;            // a JSON object when status is Loaded, null otherwise
        std::string readError;  // why the read failed when status is ReadFailed
    };

    // Missing: there is no file. ReadFailed: the file is there but reading it failed; nothing is logged, the
    // caller says what it does about it. Unusable: it is not JSON or not a JSON object; it has already been
    // reported and moved aside. fallback says what the caller does instead, for the log line. Json is the
    // nlohmann type to parse into (the save file reads its float as a 32-bit float).
    template <class Json = nlohmann::json>
    static Result<Json> ReadObject(const std::filesystem::path& file, std::string_view fallback) {
        Storage::ReadResult read = Storage::ReadFile(file);
        if (read.status == Storage::ReadResult::Status::Missing) return {};
        if (read.status == Storage::ReadResult::Status::Failed)
            return {Status::ReadFailed, nullptr, std::move(read.error)};
        Json parsed = Json::parse(read.text, nullptr, false);
        if (parsed.is_discarded()) {
            // A reader of 32-bit floats refuses numbers beyond their range as a parse error; say so.
            const bool tooLarge = !std::is_same_v<Json, nlohmann::json> && nlohmann::json::accept(read.text);
            MoveAside(file, tooLarge ? "a number is out of the 32-bit float range" : "not JSON", fallback);
            return {Status::Unusable, nullptr, {}};
        }
        if (!parsed.is_object()) {
            MoveAside(file, "not a JSON object", fallback);
            return {Status::Unusable, nullptr, {}};
        }
        return {Status::Loaded, std::move(parsed), {}};
    }

    // For a file whose content the caller rejects: logs the error "<file> cannot be used (<reason>); moved
    // aside to <corrupt path>, <fallback>" and moves it. A failed move is logged too; the file then stays in
    // place.
    static void MoveAside(const std::filesystem::path& file, std::string_view reason,
                          std::string_view fallback);

    // The first of "<file>.corrupt", "<file>.corrupt.1", "<file>.corrupt.2", ... that does not exist yet.
    static std::filesystem::path CorruptPath(const std::filesystem::path& file);
};

}  // namespace engine
