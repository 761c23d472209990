/*
 * Stores listeners under increasing tokens and tells them about changes of state, ignoring
 * repeats.
 */
#include "engine/platform/AppLifecycle.h"

#include <algorithm>

namespace engine {

int AppLifecycle::AddListener(Listener listener) {
    const int token = nextToken++;
    listeners.push_back({token, std::move(listener)});
    return token;
}

void AppLifecycle::RemoveListener(int token) {
    std::erase_if(listeners, [token](const Entry& entry) { return entry.token == token; });
}

void AppLifecycle::Report(State state) {
    if (state == current) return;
    current = state;
    // Iterating a copy keeps the loop valid; a listener removed during it is still called this
    // time.
    const std::vector<Entry> snapshot = listeners;
    for (const Entry& entry : snapshot) entry.listener(state);
}

}  // namespace engine
