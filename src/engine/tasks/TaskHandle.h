// The handle of a started task: a small value naming one task of one scheduler. It stays valid
// to pass around after the task ends; the scheduler then answers that it is not running.
#pragma once

#include <cstdint>

namespace engine {

class TaskHandle {
public:
    constexpr TaskHandle() = default;
    constexpr explicit TaskHandle(uint64_t id) : id_(id) {}

    constexpr uint64_t id() const { return id_; }
    // True if the handle names a task at all (running or not).
    constexpr explicit operator bool() const { return id_ != 0; }
    friend constexpr bool operator==(TaskHandle, TaskHandle) = default;

private:
    uint64_t id_ = 0;
};

}  // namespace engine
