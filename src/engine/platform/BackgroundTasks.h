#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

// Runs work off the frame loop, for the few jobs that may block (a slow file system check). The work must
// not touch the world: it reports back through state it publishes itself (an atomic flag, a log line).
// Destroying the runner waits for the work it started, so the work may use whatever outlives the runner.
// The browser build, which may have no threads, replaces the implementation and may run the work in place.
class BackgroundTasks {
public:
    virtual ~BackgroundTasks() = default;
    virtual void Run(std::function<void()> work) = 0;
    // Long work cut into slices: calls slice again and again until it returns false. A thread runs the slices
    // back to back; the browser runs one slice per task after a frame, so no frame waits for more than one.
    // The slices may share state without locking: they never overlap each other.
    virtual void RunInSlices(std::function<bool()> slice) {
        Run([slice = std::move(slice)] {
            while (slice()) {
            }
        });
    }

    // The platform's runner: a thread per job on the desktop; in the browser, a task after the frame.
    static std::unique_ptr<BackgroundTasks> Create();
};

// One std::thread per job, joined on destruction.
class ThreadBackgroundTasks : public BackgroundTasks {
public:
    ThreadBackgroundTasks() = default;
    ThreadBackgroundTasks(const ThreadBackgroundTasks&) = delete;
    ThreadBackgroundTasks& operator=(const ThreadBackgroundTasks&) = delete;
    ~ThreadBackgroundTasks() override;

    void Run(std::function<void()> work) override;

private:
    std::vector<std::thread> threads;
};

}  // namespace engine
