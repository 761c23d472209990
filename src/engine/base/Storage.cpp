/*
 * Holds the chosen data directory and reads, replaces and appends to files through POSIX
 * descriptors. Reads go through ReadFile's bounded loop, and ReadWholeFile adds the error line. A
 * replacement is written to a sibling temporary file, synced and then renamed over the target,
 * while an append goes out as one write. Both finish with WebPage::PersistFiles, once the data is
 * in place. Where cleanup comes before the error report, errno is copied first, since calls such
 * as close can change it.
 */
#include "engine/base/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/WebPage.h"

namespace engine {
namespace {

// Empty until a directory is set or first asked for, so a run given --data-dir never looks at the defaults.
std::optional<std::filesystem::path>& ChosenDirectory() {
    static std::optional<std::filesystem::path> directory;
    return directory;
}

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// SDL knows where the executable lives on every platform it runs on; nothing when it cannot tell.
std::optional<std::filesystem::path> ExecutableDirectory() {
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    std::filesystem::path directory(base);
    // SDL hands over ownership of the string, so it is freed once the path has copied it.
    SDL_free(base);
    return directory;
}

// Writes all of text, or returns false with errno holding the reason. One write may take fewer
// bytes than asked: if 4 of 10 are taken, data moves on by 4 and the next call offers the
// remaining 6.
bool WriteAll(int descriptor, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, left);
        if (written < 0) {
            // A signal arrived before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::filesystem::path Storage::DefaultDataDirectory() {
    // A variable that is set but empty counts as unset; otherwise the result would be a path
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "sinkhole";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "sinkhole";
    // Not the working directory: it may have been deleted, and asking for it then throws.
    const std::filesystem::path directory =
        ExecutableDirectory().value_or(std::filesystem::path()) / "sinkhole-data";
    Log::Warning("neither XDG_DATA_HOME nor HOME is set; keeping the game's data in {}", directory.string());
    return directory;
}

const std::filesystem::path& Storage::DataDirectory() {
    std::optional<std::filesystem::path>& chosen = ChosenDirectory();
    // The default is kept, so later calls return the same path without reading the environment or
    // repeating the fallback warning.
    if (!chosen) chosen = DefaultDataDirectory();
    return *chosen;
}

bool Storage::SetDataDirectory(const std::filesystem::path& directory) {
    // The choice stands even when creating the directory fails, so DataDirectory returns this path
    // either way.
    ChosenDirectory() = directory;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Log::Error("cannot create the data directory {}: {}", directory.string(), error.message());
        return false;
    }
    return true;
}

bool Storage::Exists(const std::filesystem::path& file) {
    // A path that cannot be examined counts as absent: the error is dropped and the answer is
    // false.
    std::error_code error;
    return std::filesystem::exists(file, error);
}

Storage::ReadResult Storage::ReadFile(const std::filesystem::path& file, std::size_t maxBytes) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // ENOENT, which also covers a missing parent directory, is the one error that means no
        // file; others, such as a denied permission, are failures.
        if (errno == ENOENT) return {};
        return {ReadResult::Status::Failed, {}, ErrorText(errno)};
    }
    const ReadResult tooLarge{ReadResult::Status::Failed,
                              {},
                              fmt::format("it is larger than {} bytes, the most it may hold", maxBytes)};
    struct stat info {};
    // Refuses an oversized file before reading any of it. A size of 0 or a failed fstat settles
    // nothing, since a device may report no length, so the loop below counts for itself.
    if (::fstat(descriptor, &info) == 0 && info.st_size > 0 &&
        static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(descriptor);
        return tooLarge;
    }
    ReadResult result{ReadResult::Status::Read, {}, {}};
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            // Replacing the whole result drops the text read so far, so a partial file is never
            // returned as Read.
            result = {ReadResult::Status::Failed, {}, ErrorText(errno)};
            break;
        }
        // A file that grows while it is read, or a device without an end, stops at the bound too.
        if (static_cast<std::size_t>(count) > maxBytes - result.text.size()) {
            // The text never grows past maxBytes, so the subtraction above cannot wrap. With a
            // bound of 100 and 90 bytes held, a block of 10 still fits and one of 11 ends here.
            result = tooLarge;
            break;
        }
        result.text.append(buffer, static_cast<size_t>(count));
    }
    ::close(descriptor);
    return result;
}

std::optional<std::string> Storage::ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    ReadResult read = ReadFile(file, maxBytes);
    if (read.status == ReadResult::Status::Read) return std::move(read.text);
    // A Missing result carries no error text, so the reason is made from ENOENT.
    Log::Error("cannot read {}: {}", file.string(),
               read.status == ReadResult::Status::Missing ? ErrorText(ENOENT) : read.error);
    return std::nullopt;
}

std::filesystem::path Storage::TemporaryPath(const std::filesystem::path& file) {
    // Staying in the target's directory keeps both names on one file system, which rename
    // requires.
    return file.string() + ".tmp";
}

void Storage::RemoveLeftoverTemporary(const std::filesystem::path& file) {
    std::error_code error;
    // The check leaves a directory of this name alone; remove would delete an empty one.
    if (std::filesystem::is_regular_file(TemporaryPath(file), error))
        std::filesystem::remove(TemporaryPath(file), error);
}

bool Storage::WriteWholeFileAtomic(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path temporary = TemporaryPath(file);
    // O_TRUNC empties a temporary file left by an earlier crash, so its old bytes cannot end up in
    // the new file.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::Error("cannot write {}: {}", file.string(), ErrorText(errno));
        return false;
    }
    // The sync must come before the rename; otherwise a power cut could leave the target's name on
    // a file whose content never reached the disk.
    const bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    ::close(descriptor);
    if (!written) {
        Log::Error("cannot write {}: {}", file.string(), ErrorText(writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Error("cannot replace {}: {}", file.string(), ErrorText(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // Sync the directory too, so the rename itself survives a power cut.
    const int directory = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    // Failing to open the directory does not fail the call, since the target has already been
    // replaced.
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    WebPage::PersistFiles();
    return true;
}

bool Storage::AppendLine(const std::filesystem::path& file, std::string_view line) {
    // Read access is needed for checking the last byte, and O_APPEND puts the write at the file's
    // current end.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::Error("cannot append to {}: {}", file.string(), ErrorText(errno));
        return false;
    }
    std::string text;
    // An empty file needs no separator. A result of -1, from something that cannot seek, skips
    // both the check of the last byte and the later truncation.
    const off_t size = ::lseek(descriptor, 0, SEEK_END);
    if (size > 0) {
        char last = '\n';
        const ssize_t read = ::pread(descriptor, &last, 1, size - 1);
        if (read != 1) {
            // Not knowing how the file ends, a new line costs at most an empty line; guessing wrong would
            // glue this line to torn remains and lose both.
            Log::Error("cannot read the end of {}: {}; the line starts on a new line", file.string(),
                       read < 0 ? ErrorText(errno) : "the file is shorter than it was");
            last = 'x';
        }
        // If the file ends in "abc" with no newline, appending "d" writes "\nd\n".
        if (last != '\n') text.push_back('\n');
    }
    text.append(line);
    text.push_back('\n');
    // One write, so that no other append lands inside the line; a short one is undone at once, so the file
    // holds whole lines only and the next append starts clean.
    ssize_t written = -1;
    do written = ::write(descriptor, text.data(), text.size());
    while (written < 0 && errno == EINTR);
    // A short write sets no errno, so 0 stands for that case and selects the message with the byte
    // counts below.
    const int writeError = written < 0 ? errno : 0;
    const bool whole = written == static_cast<ssize_t>(text.size());
    if (!whole && written > 0 && size >= 0 && ::ftruncate(descriptor, size) != 0)
        Log::Error("cannot remove the torn end of {}: {}", file.string(), ErrorText(errno));
    ::close(descriptor);
    if (!whole) {
        Log::Error("cannot append to {}: {}", file.string(),
                   writeError ? ErrorText(writeError)
                              : fmt::format("only {} of {} bytes were written; the line is left out", written,
                                            text.size()));
        return false;
    }
    WebPage::PersistFiles();
    return true;
}

std::optional<std::string> Storage::WriteProblemIn(const std::filesystem::path& directory) {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) return std::string("it is not a directory");
    const std::filesystem::path probe = directory / ".write-probe";
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return ErrorText(errno);
    // Some bytes are written as well, because a full disk may still allow an empty file to be
    // created.
    const bool written = WriteAll(descriptor, "probe");
    const int writeError = errno;
    ::close(descriptor);
    ::unlink(probe.c_str());
    if (!written) return ErrorText(writeError);
    return std::nullopt;
}

bool Storage::CanWriteIn(const std::filesystem::path& directory) {
    return !WriteProblemIn(directory);
}

}  // namespace engine
