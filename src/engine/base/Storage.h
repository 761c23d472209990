#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The application's persistent data directory and whole-file access to it. Failures are logged as errors and
// reported through the return value; nothing throws.
class Storage {
public:
    // $XDG_DATA_HOME/sinkhole, else ~/.local/share/sinkhole, else ./sinkhole-data.
    static std::filesystem::path DefaultDataDirectory();
    static const std::filesystem::path& DataDirectory();
    // Sets and creates the directory; false (and an error line) when it cannot be created.
    static bool SetDataDirectory(const std::filesystem::path& directory);

    static bool Exists(const std::filesystem::path& file);
    static std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
    // Writes a temporary file beside the target, flushes and syncs it, then renames it over the target, so a
    // crash or a full disk leaves either the old file or the new one, never a torn one.
    static bool WriteWholeFileAtomic(const std::filesystem::path& file, std::string_view text);
    // Appends one line (a newline is added) in a single write, so a killed process leaves the line whole or
    // absent. A file whose last line was torn by an earlier crash gets that line closed first, so the torn
    // remains never swallow the new line. Safe to call from any thread for different files.
    static bool AppendLine(const std::filesystem::path& file, std::string_view line);
    // Whether a file can be created in the directory now (it creates and removes a probe). Any thread.
    static bool CanWriteIn(const std::filesystem::path& directory);
};

}  // namespace engine
