#pragma once

#include <functional>
#include <vector>

namespace engine {

// Whether the application is in view of the player. The window reports minimising and restoring, a page hidden
// and shown again, and the system's background and foreground notices here, never mere focus; anything that
// must react (the frame loop, which holds game time while away, the ad layer's app-open ad, audio) listens.
// Listeners run on the main thread, inside the window's event pump, once per real change of state, in the
// order they were added. A listener may add or remove listeners; the change applies from the next
// notification on.
class AppLifecycle {
public:
    enum class State { Foreground, Background };
    using Listener = std::function<void(State state)>;

    // Returns a token for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int token);

    static State Current() { return current; }
    // Records the state and notifies the listeners when it differs from the current one.
    static void Report(State state);

private:
    struct Entry {
        int token;
        Listener listener;
    };
    static inline std::vector<Entry> listeners;
    static inline State current = State::Foreground;
    static inline int nextToken = 1;
};

}  // namespace engine
