#pragma once

#include <functional>
#include <vector>

#include "engine/events/EventChannel.h"

namespace engine {

// The subscriptions one owner holds, ended together. A component's own set (Component::subscriptions) is
// ended by the engine right after its OnDisable, so a handler never outlives the enabled span of its component
// and no Subscribe needs a hand-written twin. Ending unsubscribes in reverse order of Add, each through the
// event's own Unsubscribe, so the channel's rules hold: the removal of one subscription takes the last equal
// handler, and one ended inside a raise still runs in that raise's snapshot but in no later raise.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class Owner, class... Args, class T>
    void Add(Event<Owner, Args...>& event, T* target, void (T::*method)(Args...)) {
        event.Subscribe(target, method);
        endings.emplace_back([&event, target, method] { event.Unsubscribe(target, method); });
    }

    void Clear() {
        while (!endings.empty()) {
            const std::function<void()> end = std::move(endings.back());
            endings.pop_back();
            end();
        }
    }

    size_t Count() const { return endings.size(); }

private:
    std::vector<std::function<void()>> endings;
};

}  // namespace engine
