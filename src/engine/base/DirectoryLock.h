#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a directory for as long as the object lives: a lock file in it, locked with flock, so
// the lock goes with its process however that ends (kill -9 included) and never outlives it. Taking it never
// waits. In the browser each tab is one process and the page keeps the saves to one tab with a Web Lock of
// its own, so there the lock is always taken.
class DirectoryLock {
public:
    enum class Outcome {
        Taken,   // this process holds the directory
        InUse,   // another process holds it
        Failed,  // the lock file could not be opened or locked (see Error)
    };

    static constexpr const char* FileName = "sinkhole.lock";

    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    Outcome Result() const { return outcome; }
    // Why the lock could not be taken when Failed.
    const std::string& Error() const { return error; }

private:
#ifndef __EMSCRIPTEN__
    int descriptor = -1;
#endif
    Outcome outcome = Outcome::Failed;
    std::string error;
};

}  // namespace engine
