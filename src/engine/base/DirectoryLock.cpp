/*
 * Takes an flock on a file in the directory when constructed and gives it up when destroyed; in
 * the browser it only reports Taken.
 */
#include "engine/base/DirectoryLock.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

DirectoryLock::DirectoryLock(const std::filesystem::path&) : outcome(Outcome::Taken) {}
DirectoryLock::~DirectoryLock() = default;

#else

DirectoryLock::DirectoryLock(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / FileName;
    // O_CLOEXEC keeps a program started with exec from inheriting the descriptor, and with it the
    // lock.
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = std::error_code(errno, std::generic_category()).message();
        return;
    }
    int locked = -1;
    do locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        outcome = Outcome::Taken;
        return;
    }
    // Saved first, because close may change errno.
    const int lockError = errno;
    ::close(descriptor);
    // Keeps the destructor from closing the descriptor a second time.
    descriptor = -1;
    if (lockError == EWOULDBLOCK) {
        outcome = Outcome::InUse;
        return;
    }
    error = std::error_code(lockError, std::generic_category()).message();
}

DirectoryLock::~DirectoryLock() {
    // Closing releases the lock; the file itself stays.
    if (descriptor >= 0) ::close(descriptor);
}

#endif

}  // namespace engine
