#include "engine/platform/BackgroundTasks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <deque>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

// The browser build has no threads: each job runs on the main thread as a task of its own, after the frame
// that asked for it has ended, so it never lengthens a frame. Jobs still pending when the runner goes run
// then, in order, which keeps the promise that the work is done once the runner is destroyed.
class DeferredBackgroundTasks : public BackgroundTasks {
public:
    DeferredBackgroundTasks() = default;
    DeferredBackgroundTasks(const DeferredBackgroundTasks&) = delete;
    DeferredBackgroundTasks& operator=(const DeferredBackgroundTasks&) = delete;
    ~DeferredBackgroundTasks() override {
        while (queue->RunNext()) {
        }
    }

    void Run(std::function<void()> work) override {
        queue->jobs.push_back(std::move(work));
        auto handle = std::make_unique<std::weak_ptr<Queue>>(queue);
        emscripten_async_call(&DeferredBackgroundTasks::RunQueued, handle.release(), 0);
    }

    // Each slice queues the next behind whatever else was asked for meanwhile.
    void RunInSlices(std::function<bool()> slice) override {
        Run([this, slice = std::move(slice)]() mutable {
            if (slice()) RunInSlices(std::move(slice));
        });
    }

private:
    struct Queue {
        std::deque<std::function<void()>> jobs;

        bool RunNext() {
            if (jobs.empty()) return false;
            const std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            job();
            return true;
        }
    };

    // One call per job; a call that finds the runner gone (its jobs already run) does nothing.
    static void RunQueued(void* handle) {
        const std::unique_ptr<std::weak_ptr<Queue>> owned(static_cast<std::weak_ptr<Queue>*>(handle));
        if (const auto queue = owned->lock()) queue->RunNext();
    }

    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
};

}  // namespace

std::unique_ptr<BackgroundTasks> BackgroundTasks::Create() {
    return std::make_unique<DeferredBackgroundTasks>();
}
#else
std::unique_ptr<BackgroundTasks> BackgroundTasks::Create() {
    return std::make_unique<ThreadBackgroundTasks>();
}
#endif

ThreadBackgroundTasks::~ThreadBackgroundTasks() {
    for (std::thread& thread : threads)
        if (thread.joinable()) thread.join();
}

void ThreadBackgroundTasks::Run(std::function<void()> work) {
    threads.emplace_back(std::move(work));
}

}  // namespace engine
