#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DirectoryLock.h"

namespace engine {

// The application's persistent data directory and whole-file access to it. Failures are logged as errors and
// reported through the return value; nothing throws.
class Storage {
public:
    // What a read found: the text, no file at all, or a file that could not be read (an I/O error, no
    // permission, a directory in its place). Keeping the last two apart lets a caller tell a first launch
    // from data it must not overwrite.
    struct ReadResult {
        enum class Status { Read, Missing, Failed };
        Status status = Status::Missing;
        std::string text;   // the whole file when Read
        std::string error;  // why the read failed when Failed
    };

    // $XDG_DATA_HOME/sinkhole, else ~/.local/share/sinkhole, else sinkhole-data beside the executable
    // (logged, since saves then live somewhere the player would not look). Never throws, even when the
    // working directory is gone.
    static std::filesystem::path DefaultDataDirectory();
    // The directory set last, or the default one when none was set.
    static const std::filesystem::path& DataDirectory();
    // Sets and creates the directory; false (and an error line) when it cannot be created. A lock taken on
    // another directory is let go.
    static bool SetDataDirectory(const std::filesystem::path& directory);
    // Takes the data directory for this process until the process ends or another directory is set (one game
    // per directory: two writing the same files lose progress). Taken again for the same directory it stays
    // taken. While another process holds it, nothing is written in it: the writes below return false without
    // a word, the caller having said once that this game plays without saving.
    struct DataDirectoryClaimResult {
        DirectoryLock::Outcome outcome;
        std::string error;  // why the lock could not be taken when Failed
    };
    static DataDirectoryClaimResult ClaimDataDirectory();
    // False only while another process holds the data directory.
    static bool MayWriteInDataDirectory();

    static bool Exists(const std::filesystem::path& file);
    // Reads without logging; the caller decides what a missing or unreadable file means. A file holding more
    // than maxBytes is a failed read, found out before or while reading, so a huge file is never read whole.
    // Only a regular file is read: a FIFO, a device or a directory is a failed read at once, never a wait.
    static ReadResult ReadFile(const std::filesystem::path& file,
                               std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    // The whole file, or nothing with an error line naming the file and the reason.
    static std::optional<std::string> ReadWholeFile(
        const std::filesystem::path& file, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    // Writes a temporary file beside the target, flushes and syncs it, then renames it over the target, so a
    // crash or a full disk leaves either the old file or the new one, never a torn one. Every write has a
    // temporary of its own (NextTemporaryPath), so no two writers, in one process or two, share one.
    static bool WriteWholeFileAtomic(const std::filesystem::path& file, std::string_view text);
    // Appends one line (a newline is added) in a single write, so a killed process leaves the line whole or
    // absent and the file ends in a newline; a short write (a full disk) is cut back to the file's length
    // before it, so no half line stays. A file whose last line was torn by an earlier crash gets a newline
    // first, so the torn remains never swallow the new line; one whose last byte cannot be read (logged) gets
    // the line as it is, since a guessed newline would leave an empty line, which line readers reject. Safe to
    // call from any thread for different files.
    static bool AppendLine(const std::filesystem::path& file, std::string_view line);
    // What AppendLine writes after a file's last byte (nothing when that could not be read; a newline for an
    // empty file).
    static std::string LineAfter(std::optional<char> lastByte, std::string_view line);
    // Whether a file can be created in the directory now (it creates and removes a probe). Any thread.
    static bool CanWriteIn(const std::filesystem::path& directory);
    // Why no file can be created in the directory now ("it is not a directory", "Read-only file system"), or
    // nothing when one can. Any thread.
    static std::optional<std::string> WriteProblemIn(const std::filesystem::path& directory);
    // The temporary file the next WriteWholeFileAtomic of this process uses for file,
    // "<file>.tmp.<process id>.<count>", which a crash mid-write can leave behind.
    static std::filesystem::path NextTemporaryPath(const std::filesystem::path& file);
    // Removes what writes of file interrupted by a crash left behind: the temporaries of processes no longer
    // running (and "<file>.tmp", an older build's), never one another live process is writing. Nothing while
    // another process holds the data directory.
    static void RemoveLeftoverTemporary(const std::filesystem::path& file);
};

}  // namespace engine
