/*
 * Keeps the process-wide trace switch and prints one line per traced raise.
 */
#include "engine/events/EventChannel.h"

#include <cstdio>
#include <mutex>

namespace engine {

std::atomic<bool>& EventTrace::Flag() {
    static std::atomic<bool> enabled{false};
    return enabled;
}

void EventTrace::Write(const char* channel, const char* event, const std::string& argument) {
    // Shared by all channels, so concurrent raises write their lines one at a time.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (argument.empty()) {
        std::fprintf(stderr, "event %s.%s\n", channel, event);
    } else {
        std::fprintf(stderr, "event %s.%s %s\n", channel, event, argument.c_str());
    }
}

}  // namespace engine
