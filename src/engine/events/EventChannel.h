#pragma once

#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/events/AtomicSharedPtr.h"

namespace engine {

// Writes one line per raise to standard error when on (--trace-events): "event <Channel>.<Event> [argument]".
class EventTrace {
public:
    static void SetEnabled(bool enabled) { Flag().store(enabled, std::memory_order_relaxed); }
    static bool Enabled() { return Flag().load(std::memory_order_relaxed); }
    static void Write(const char* channel, const char* event, const std::string& argument);

    template <class T>
    static std::string Format(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else {
            return std::to_string(value);
        }
    }

private:
    static std::atomic<bool>& Flag();
};

// A handler bound to one target object and one member function. Two handlers are equal when both match.
template <class... Args>
class EventHandler {
public:
    template <class T>
    EventHandler(T* target, void (T::*method)(Args...))
        : target(target), methodType(&typeid(method)), invoke(&Invoke<T>) {
        static_assert(sizeof(method) <= sizeof(methodBytes));
        std::memcpy(methodBytes, &method, sizeof(method));
        methodSize = sizeof(method);
    }

    void operator()(Args... args) const { invoke(*this, args...); }

    bool operator==(const EventHandler& other) const {
        return target == other.target && *methodType == *other.methodType && methodSize == other.methodSize &&
               std::memcmp(methodBytes, other.methodBytes, methodSize) == 0;
    }

private:
    template <class T>
    static void Invoke(const EventHandler& self, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, self.methodBytes, sizeof(method));
        (static_cast<T*>(self.target)->*method)(args...);
    }

    void* target;
    const std::type_info* methodType;
    void (*invoke)(const EventHandler&, Args...);
    alignas(std::max_align_t) unsigned char methodBytes[2 * sizeof(void*)] = {};
    size_t methodSize = 0;
};

// One event of a static channel class: an immutable, ordered subscriber list behind an atomic pointer.
// Subscribe and Unsubscribe are read-copy-update loops with compare-and-swap, safe from any thread. A raise
// reads the list once and calls that snapshot in subscription order, synchronously: a handler that
// subscribes or unsubscribes (itself or another) during a raise changes the next raise, not this one.
// Raises nest: a handler may raise another event, which completes first.
// Only the owning channel class can raise, through its <Event>Event operation.
template <class Owner, class... Args>
class Event {
public:
    using Handler = EventHandler<Args...>;
    using List = std::vector<Handler>;

    Event(const char* channelName, const char* eventName)
        : channelName(channelName), eventName(eventName), subscribers(std::make_shared<const List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends the handler; one already present is appended again and then runs once per occurrence.
    template <class T>
    void Subscribe(T* target, void (T::*method)(Args...)) {
        const Handler handler(target, method);
        Update([&](const List& old) {
            auto next = std::make_shared<List>(old);
            next->push_back(handler);
            return next;
        });
    }

    // Removes the last equal occurrence; without one the list stays as it is.
    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        const Handler handler(target, method);
        Update([&](const List& old) -> std::shared_ptr<const List> {
            for (size_t i = old.size(); i-- > 0;) {
                if (old[i] == handler) {
                    auto next = std::make_shared<List>(old);
                    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                    return next;
                }
            }
            return nullptr;
        });
    }

    size_t SubscriberCount() const { return subscribers.load()->size(); }

private:
    friend Owner;

    void Raise(Args... args) const {
        if (EventTrace::Enabled()) {
            std::string argument;
            // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict on "literal" + std::string.
            ((argument.append(argument.empty() ? "" : " ").append(EventTrace::Format(args))), ...);
            EventTrace::Write(channelName, eventName, argument);
        }
        const std::shared_ptr<const List> snapshot = subscribers.load();
        for (const Handler& handler : *snapshot) handler(args...);
    }

    template <class Build>
    void Update(Build build) {
        std::shared_ptr<const List> current = subscribers.load();
        for (;;) {
            std::shared_ptr<const List> next = build(*current);
            if (!next) return;
            if (subscribers.compare_exchange_weak(current, next)) return;
        }
    }

    const char* channelName;
    const char* eventName;
    AtomicSharedPtr<const List> subscribers;
};

}  // namespace engine
