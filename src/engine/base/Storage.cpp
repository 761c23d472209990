#include "engine/base/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/WebPage.h"

namespace engine {
namespace {

std::filesystem::path& CurrentDirectory() {
    static std::filesystem::path directory = Storage::DefaultDataDirectory();
    return directory;
}

bool WriteAll(int descriptor, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, left);
        if (written < 0) {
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
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "sinkhole";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "sinkhole";
    return std::filesystem::current_path() / "sinkhole-data";
}

const std::filesystem::path& Storage::DataDirectory() { return CurrentDirectory(); }

bool Storage::SetDataDirectory(const std::filesystem::path& directory) {
    CurrentDirectory() = directory;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Log::Error("cannot create the data directory {}: {}", directory.string(), error.message());
        return false;
    }
    return true;
}

bool Storage::Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

std::optional<std::string> Storage::ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("cannot read {}: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("cannot read {}: read failed", file.string());
        return std::nullopt;
    }
    return text.str();
}

bool Storage::WriteWholeFileAtomic(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::Error("cannot write {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    ::close(descriptor);
    if (!written) {
        Log::Error("cannot write {}: {}", file.string(), std::strerror(writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Error("cannot replace {}: {}", file.string(), std::strerror(errno));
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

bool Storage::AppendLine(const std::filesystem::path& file, std::string_view line) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::Error("cannot append to {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    std::string text;
    const off_t size = ::lseek(descriptor, 0, SEEK_END);
    char last = '\n';
    if (size > 0 && ::pread(descriptor, &last, 1, size - 1) == 1 && last != '\n') text.push_back('\n');
    text.append(line);
    text.push_back('\n');
    const bool written = WriteAll(descriptor, text);
    const int writeError = errno;
    ::close(descriptor);
    if (!written) {
        Log::Error("cannot append to {}: {}", file.string(), std::strerror(writeError));
        return false;
    }
    WebPage::PersistFiles();
    return true;
}

bool Storage::CanWriteIn(const std::filesystem::path& directory) {
    const std::filesystem::path probe = directory / ".write-probe";
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, "probe");
    ::close(descriptor);
    ::unlink(probe.c_str());
    return written;
}

}  // namespace engine
