#include "engine/platform/BackgroundTasks.h"

namespace engine {

std::unique_ptr<BackgroundTasks> BackgroundTasks::Create() {
    return std::make_unique<ThreadBackgroundTasks>();
}

ThreadBackgroundTasks::~ThreadBackgroundTasks() {
    for (std::thread& thread : threads)
        if (thread.joinable()) thread.join();
}

void ThreadBackgroundTasks::Run(std::function<void()> work) {
    threads.emplace_back(std::move(work));
}

}  // namespace engine
