// Resumable tasks: the coroutine type of task bodies.
//
//   Task Blink(Ref<Image> image) {
//       while (true) { image->SetEnabled(!image->enabled()); co_await WaitSeconds{0.5f}; }
//   }
//   TaskHandle h = StartTask(Blink(image));
//
// Creating a Task only makes a suspended body; starting it on a TaskScheduler runs it at once up
// to its first wait. A Task is move-only and owns its body until the scheduler takes it. A body
// may `co_await` another Task: the child runs at once up to its first wait, the parent goes on
// when the child ends, an exception leaving the child is thrown on in the parent, and stopping
// the parent destroys the child. The waits a body can await are in engine/tasks/Waits.h.
//
// Coroutine lambdas must not capture anything, by reference or by value: captures live in the
// closure object, which is normally gone before the body first resumes. Pass what the body needs
// as parameters instead; parameters are copied into the coroutine frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/tasks/TaskHandle.h"

namespace engine {

class Task;
class TaskPromise;
class TaskScheduler;

// The suspended body of a task (a root task or a child at any depth), as awaitables receive it.
using TaskCoroutine = std::coroutine_handle<TaskPromise>;

class TaskPromise {
public:
    Task get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    // A finished child hands control straight back to its parent; a finished root returns to the
    // scheduler, which destroys it.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(TaskCoroutine self) const noexcept {
            const std::coroutine_handle<> parent = self.promise().continuation_;
            return parent ? parent : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception_ = std::current_exception(); }

    // The scheduler running this body; set once the body has been started.
    TaskScheduler& scheduler() const { return *scheduler_; }

private:
    friend class Task;
    friend class TaskScheduler;
    TaskScheduler* scheduler_ = nullptr;
    // The scheduler's record of the root task this body belongs to.
    uint32_t slot_ = 0;
    std::coroutine_handle<> continuation_;
    std::exception_ptr exception_;
};

class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise;

    Task() noexcept = default;
    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            coroutine_ = std::exchange(other.coroutine_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // True while this object owns a body.
    explicit operator bool() const noexcept { return static_cast<bool>(coroutine_); }

    class Awaiter {
    public:
        bool await_ready() const noexcept { return !child_ || child_.done(); }
        std::coroutine_handle<> await_suspend(TaskCoroutine parent) const {
            return Task::Enter(parent, child_);
        }
        void await_resume() const { Task::RethrowFailure(child_); }

    private:
        friend class Task;
        explicit Awaiter(TaskCoroutine child) : child_(child) {}
        TaskCoroutine child_;
    };
    // Awaiting a task runs it as a child of the awaiting body; the Task keeps owning it.
    Awaiter operator co_await() && noexcept { return Awaiter{coroutine_}; }

private:
    friend class TaskPromise;
    friend class TaskScheduler;
    explicit Task(TaskCoroutine coroutine) noexcept : coroutine_(coroutine) {}
    TaskCoroutine Release() noexcept { return std::exchange(coroutine_, {}); }
    void Reset() noexcept {
        if (coroutine_) std::exchange(coroutine_, {}).destroy();
    }
    // Binds `child` to the parent's task and returns what runs next: the child, or nothing when
    // the parent's task has been stopped meanwhile.
    static std::coroutine_handle<> Enter(TaskCoroutine parent, TaskCoroutine child);
    static void RethrowFailure(TaskCoroutine child);

    TaskCoroutine coroutine_;
};

inline Task TaskPromise::get_return_object() noexcept {
    return Task{TaskCoroutine::from_promise(*this)};
}

}  // namespace engine
