// Singleton<T>: the lazily created single instance of a plain object (controllers, configuration
// dictionaries, day change). Instance() creates T with its parameterless constructor on first
// use, under a lock so that the constructor runs once; a constructor that throws leaves no
// instance, its exception reaches the caller and the next call tries again. Reads after creation
// take no lock. The base has no fields and a public constructor, so further instances of T may
// still be made as plain values; only Instance() is shared. Tests discard every instance with
// SingletonRegistry::ResetAll().
#pragma once

#include <atomic>
#include <mutex>

#include "core/services/SingletonRegistry.h"

template <class T>
class Singleton {
public:
    Singleton() = default;

    static T& Instance() {
        if (T* existing = _instance.load(std::memory_order_acquire)) return *existing;
        const std::lock_guard lock(mutex);
        if (!_instance.load(std::memory_order_relaxed)) {
            T* created = new T();
            if (!registered) {
                registered = true;
                SingletonRegistry::Register(&Reset);
            }
            _instance.store(created, std::memory_order_release);
        }
        return *_instance.load(std::memory_order_relaxed);
    }

private:
    static void Reset() {
        const std::lock_guard lock(mutex);
        delete _instance.exchange(nullptr);
    }

    static inline std::atomic<T*> _instance{nullptr};
    static inline std::mutex mutex;
    static inline bool registered = false;
};
