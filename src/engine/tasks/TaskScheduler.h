// The task scheduler: starts task bodies, keeps them parked on their waits and resumes them in
// the frame's task phases. The engine owns one and installs it as Current(); tests may create
// and install their own.
//
// Each frame the loop calls ResumeFrame() (phase 4: tasks waiting for the next frame, then those
// whose scaled or real seconds are over, then those whose WaitUntil predicate holds) and, after
// layout and rendering, ResumeEndOfFrame() (phase 7). Within each group tasks resume in the order
// they began waiting, and each task at most once per call. Frames and seconds are read from the
// scheduler's clock (engine/tasks/TaskClock.h). "Next frame" counts the clock's frames:
// a task that begins waiting NextFrame in frame N resumes in the first ResumeFrame of a later
// frame, so one started during Update does not resume in that same frame's task phase. A body
// that throws (or whose WaitUntil predicate throws) ends there; the exception is logged and the
// others go on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskClock.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {

class TaskScheduler {
public:
    // A scheduler that reads frames and seconds from `clock`.
    explicit TaskScheduler(TaskClock clock) : clock_(clock) {}
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    // Destroys every task still parked.
    ~TaskScheduler();

    // The scheduler game code reaches; throws std::logic_error while none is installed.
    static TaskScheduler& Current();
    static void SetCurrent(TaskScheduler* scheduler);

    // Runs `task` up to its first wait and returns its handle. A body that ends before waiting
    // still gets a handle, which reads as not running. An empty task gets an empty handle.
    TaskHandle Start(uint64_t ownerId, Task task, std::string name = {});
    // Stops a task and destroys its body. A task stopped while its body runs (itself, or a task
    // further up the call chain) does not continue past its next suspension and is destroyed
    // once control is back with the scheduler. Unknown or ended tasks are ignored.
    void Stop(TaskHandle handle);
    // Stops the owner's tasks that were started under `name` (an empty name matches none).
    void StopNamed(uint64_t ownerId, std::string_view name);
    // Stops every task of the owner.
    void StopOwner(uint64_t ownerId);

    bool IsRunning(TaskHandle handle) const;
    // The scheduler's clock, read now.
    TaskTime now() const { return clock_(); }
    size_t RunningCount() const { return live_ - stopping_; }

    void ResumeFrame();
    void ResumeEndOfFrame();

    // Parking, the mechanism behind every awaitable: an awaitable's await_suspend hands the
    // awaiting body to one of these and the scheduler resumes it in the matching phase. A new
    // kind of wait builds on them, e.g. a web request parks with ParkUntil on its done flag.
    void ParkNextFrame(TaskCoroutine body);
    void ParkEndOfFrame(TaskCoroutine body);
    void ParkUntilTime(TaskCoroutine body, double scaledDeadline);
    void ParkUntilRealTime(TaskCoroutine body, double realDeadline);
    void ParkUntil(TaskCoroutine body, std::function<bool()> predicate);

private:
    friend class Task;
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    struct Record {
        TaskCoroutine root;              // empty while the slot is free
        std::coroutine_handle<> parked;  // the body (root or child) to resume next
        uint64_t ownerId = 0;
        std::string name;
        // Token of the wait the task is parked on (0: not parked); list entries carrying another
        // token are stale and skipped.
        uint64_t waitToken = 0;
        uint32_t generation = 1;
        uint32_t prevOfOwner = kNoSlot;
        uint32_t nextOfOwner = kNoSlot;
        bool running = false;
        bool stopRequested = false;
    };
    struct OwnerTasks {
        uint32_t first = kNoSlot;
        uint32_t last = kNoSlot;
    };
    // A task parked on a wait, as a wait list holds it.
    struct Parked {
        uint64_t token;
        uint32_t slot;
    };
    struct FrameWait {
        Parked task;
        int64_t frame;  // the frame it began waiting in
    };
    struct TimedWait {
        double deadline;
        Parked task;
    };
    struct PredicateWait {
        Parked task;
        std::function<bool()> predicate;
    };

    uint32_t Find(TaskHandle handle) const;
    TaskHandle HandleOf(uint32_t slot) const;
    bool IsParked(Parked task) const { return records_[task.slot].waitToken == task.token; }
    bool IsStopping(uint32_t slot) const { return records_[slot].stopRequested; }
    // Records `body` as the task's parked point; returns false if the task is being stopped, in
    // which case it must not join a wait list.
    bool Park(TaskCoroutine body, Parked& parked);
    void Resume(uint32_t slot);
    void Finish(uint32_t slot);
    void Fail(uint32_t slot, const std::exception_ptr& error) const;
    void LinkOwner(uint32_t slot);
    void UnlinkOwner(uint32_t slot);
    void StopMatching(uint64_t ownerId, const std::string_view* name);
    void ResumeFrameWaits();
    void ResumeTimedWaits();
    void ResumePredicateWaits();
    static void PushTimed(std::vector<TimedWait>& heap, TimedWait wait);
    static void TakeDue(std::vector<TimedWait>& heap, double now, std::vector<Parked>& due);

    TaskClock clock_;
    std::vector<Record> records_;
    std::vector<uint32_t> freeSlots_;
    std::unordered_map<uint64_t, OwnerTasks> owners_;
    size_t live_ = 0;
    size_t stopping_ = 0;
    uint64_t nextToken_ = 1;

    // Each kind of wait keeps its list in the order tasks began waiting; the phases swap a list
    // with its spare so tasks parking during a phase land in the fresh list.
    std::vector<FrameWait> nextFrame_, nextFrameSpare_;
    std::vector<Parked> endOfFrame_, endOfFrameSpare_;
    std::vector<TimedWait> scaledHeap_, realHeap_;  // min-heaps on (deadline, token)
    std::vector<Parked> due_;
    std::vector<PredicateWait> predicates_, predicatesSpare_;
};

}  // namespace engine
