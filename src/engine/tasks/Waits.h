// What a task body can wait for:
//
//   co_await NextFrame{};            // the task phase of the next frame
//   co_await EndOfFrame{};           // the end-of-frame phase of this frame
//   co_await WaitSeconds{1.5f};      // scaled game time; stands still while the time scale is 0
//   co_await WaitRealSeconds{1.0f};  // real time since start-up
//   co_await WaitUntil{[p] { return p->ready(); }};  // checked once per frame; no wait if true
//   co_await Child();                // another task (engine/tasks/Task.h)
//
// Each awaitable parks the awaiting body on the scheduler with one of TaskScheduler's Park
// calls; other modules add waits the same way (or by deriving from WaitUntil).
#pragma once

#include <functional>

#include "engine/tasks/Task.h"

namespace engine {

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(TaskCoroutine body) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(TaskCoroutine body) const;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(TaskCoroutine body) const;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(TaskCoroutine body) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(TaskCoroutine body);
    void await_resume() const noexcept {}
};

}  // namespace engine
