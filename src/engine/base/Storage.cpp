#include "engine/base/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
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

// The lock on the chosen directory once this process has tried to take it. Appends ask from worker threads.
struct DataDirectoryClaim {
    std::mutex mutex;
    std::unique_ptr<DirectoryLock> lock;
    std::filesystem::path directory;
};

DataDirectoryClaim& ClaimState() {
    static DataDirectoryClaim claim;
    return claim;
}

bool HeldElsewhere(const std::filesystem::path& directory) {
    DataDirectoryClaim& claim = ClaimState();
    std::lock_guard guard(claim.mutex);
    return claim.lock && claim.lock->Result() == DirectoryLock::Outcome::InUse && directory == claim.directory;
}

std::atomic<unsigned> TemporaryCount{0};

std::string TemporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp.";
}

// Whether the process that named a temporary "<prefix><pid>.<count>" may still be writing it: any other
// process that is running. Our own writes are done by the time anything cleans up.
bool WrittenByAnotherLiveProcess(std::string_view suffix) {
#ifdef __EMSCRIPTEN__
    (void)suffix;
    return false;
#else
    const std::size_t dot = suffix.find('.');
    if (dot == 0 || dot == std::string_view::npos) return false;
    pid_t pid = 0;
    for (const char c : suffix.substr(0, dot)) {
        if (c < '0' || c > '9' || pid > 100000000) return false;
        pid = pid * 10 + (c - '0');
    }
    if (pid == ::getpid()) return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;
#endif
}

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Why what a path names is not a file to read, or nothing when it is a regular file.
std::optional<std::string> NotRegular(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return ErrorText(EISDIR);
    if (S_ISFIFO(info.st_mode)) return std::string("it is a FIFO, not a regular file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return std::string("it is a device, not a regular file");
    return std::string("it is not a regular file");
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
    ChosenDirectory() = directory;
    {
        DataDirectoryClaim& claim = ClaimState();
        std::lock_guard guard(claim.mutex);
        if (claim.directory != directory) claim.lock.reset();
    }
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Log::Error("cannot create the data directory {}: {}", directory.string(), error.message());
        return false;
    }
    return true;
}

Storage::DataDirectoryClaimResult Storage::ClaimDataDirectory() {
    DataDirectoryClaim& claim = ClaimState();
    std::lock_guard guard(claim.mutex);
    // A second lock from this process would be refused by the first: the same directory stays taken.
    if (!claim.lock || claim.directory != DataDirectory() || claim.lock->Result() != DirectoryLock::Outcome::Taken) {
        claim.lock.reset();
        claim.directory = DataDirectory();
        claim.lock = std::make_unique<DirectoryLock>(claim.directory);
    }
    return {claim.lock->Result(), claim.lock->Error()};
}

bool Storage::MayWriteInDataDirectory() {
    return !HeldElsewhere(DataDirectory());
}

bool Storage::Exists(const std::filesystem::path& file) {
    // A path that cannot be examined counts as absent: the error is dropped and the answer is
    // false.
    std::error_code error;
    return std::filesystem::exists(file, error);
}

Storage::ReadResult Storage::ReadFile(const std::filesystem::path& file, std::size_t maxBytes) {
    // Only a regular file is opened: opening a FIFO waits for a writer for ever, and a device may never end.
    // Looked at before opening, and again on what was opened (without waiting), in case it was swapped.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return {};
        return {ReadResult::Status::Failed, {}, ErrorText(errno)};
    }
    if (const auto problem = NotRegular(info)) return {ReadResult::Status::Failed, {}, *problem};
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) return {};
        return {ReadResult::Status::Failed, {}, ErrorText(errno)};
    }
    const ReadResult tooLarge{ReadResult::Status::Failed,
                              {},
                              fmt::format("it is larger than {} bytes, the most it may hold", maxBytes)};
    if (::fstat(descriptor, &info) != 0 || NotRegular(info)) {
        const int error = errno;
        ::close(descriptor);
        return {ReadResult::Status::Failed, {}, NotRegular(info).value_or(ErrorText(error))};
    }
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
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
            result = {ReadResult::Status::Failed, {}, ErrorText(errno)};
            break;
        }
        // A file that grows while it is read, or a device without an end, stops at the bound too.
        if (static_cast<std::size_t>(count) > maxBytes - result.text.size()) {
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

std::filesystem::path Storage::NextTemporaryPath(const std::filesystem::path& file) {
    return fmt::format("{}.tmp.{}.{}", file.string(), ::getpid(), TemporaryCount.load() + 1);
}

void Storage::RemoveLeftoverTemporary(const std::filesystem::path& file) {
    if (HeldElsewhere(file.parent_path())) return;
    std::error_code error;
    const std::filesystem::path older = file.string() + ".tmp";
    if (std::filesystem::is_regular_file(older, error)) std::filesystem::remove(older, error);
    const std::string prefix = TemporaryPrefix(file);
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.is_regular_file(error) &&
            !WrittenByAnotherLiveProcess(std::string_view(name).substr(prefix.size())))
            std::filesystem::remove(entry.path(), error);
    }
}

bool Storage::WriteWholeFileAtomic(const std::filesystem::path& file, std::string_view text) {
    if (HeldElsewhere(file.parent_path())) return false;
    const std::filesystem::path temporary =
        fmt::format("{}.tmp.{}.{}", file.string(), ::getpid(), ++TemporaryCount);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::Error("cannot write {}: {}", file.string(), ErrorText(errno));
        return false;
    }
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
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    WebPage::PersistFiles();
    return true;
}

std::string Storage::LineAfter(std::optional<char> lastByte, std::string_view line) {
    // Every append ends its line, so a file ends in one unless a crash tore its end: not knowing, the line
    // goes on as it is, since a guessed newline would leave an empty line where the end was whole.
    std::string text;
    if (lastByte && *lastByte != '\n') text.push_back('\n');
    text.append(line);
    text.push_back('\n');
    return text;
}

bool Storage::AppendLine(const std::filesystem::path& file, std::string_view line) {
    if (HeldElsewhere(file.parent_path())) return false;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::Error("cannot append to {}: {}", file.string(), ErrorText(errno));
        return false;
    }
    const off_t size = ::lseek(descriptor, 0, SEEK_END);
    std::optional<char> last;
    if (size > 0) {
        char byte = '\n';
        const ssize_t read = ::pread(descriptor, &byte, 1, size - 1);
        if (read == 1)
            last = byte;
        else
            Log::Error("cannot read the end of {}: {}; the line is appended as it is", file.string(),
                       read < 0 ? ErrorText(errno) : "the file is shorter than it was");
    } else {
        last = '\n';
    }
    const std::string text = LineAfter(last, line);
    // One write, so that no other append lands inside the line; a short one is undone at once, so the file
    // holds whole lines only and the next append starts clean.
    ssize_t written = -1;
    do written = ::write(descriptor, text.data(), text.size());
    while (written < 0 && errno == EINTR);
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
    const std::filesystem::path probe = directory / fmt::format(".write-probe.{}", ::getpid());
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return ErrorText(errno);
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
