#pragma once

#include <atomic>
#include <memory>

namespace engine {

// A shared pointer that threads may load and swap without a lock. C++20's std::atomic<std::shared_ptr> where
// the standard library has it; elsewhere (the browser build's library) the older free atomic functions, which
// do the same job.
template <class T>
class AtomicSharedPtr {
public:
    explicit AtomicSharedPtr(std::shared_ptr<T> initial) : value(std::move(initial)) {}

#if defined(__cpp_lib_atomic_shared_ptr)
    std::shared_ptr<T> load() const { return value.load(); }
    bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) {
        return value.compare_exchange_weak(expected, std::move(desired));
    }

private:
    std::atomic<std::shared_ptr<T>> value;
#else
    std::shared_ptr<T> load() const { return std::atomic_load(&value); }
    bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) {
        return std::atomic_compare_exchange_weak(&value, &expected, std::move(desired));
    }

private:
    std::shared_ptr<T> value;
#endif
};

}  // namespace engine
