/*
 * Runs coroutine bodies from slots in one record table and resumes them from a separate wait list
 * for each kind of wait. Start fills a slot and runs the body through Resume; a wait reaches a
 * Park method, which puts a fresh token in both the record and a list entry, and a later phase
 * resumes the entries whose token still matches. Ending a task never searches the lists: Finish
 * resets the record, and leftover entries stop matching. Resuming, calling a predicate or
 * destroying a body can re-enter the scheduler and move the records, so they are looked up again
 * by slot afterwards.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/log/Guard.h"

namespace engine {
namespace {

// Not owned: whoever installs a scheduler must uninstall it or let its destructor do so.
TaskScheduler* current = nullptr;

// Frame times are sums of float deltas; without a little slack a 1 s wait at 0.02 s frames would
// fall a rounding error short after 50 frames and wait one frame more.
constexpr double kDeadlineSlack = 1e-6;

}  // namespace

TaskScheduler::~TaskScheduler() {
    for (uint32_t slot = 0; slot < records_.size(); ++slot) {
        if (records_[slot].root) Finish(slot);
    }
    // Comes after the loop so that destructors of the bodies can still reach an installed
    // scheduler through Current(). If another one is installed, it stays.
    if (current == this) current = nullptr;
}

TaskScheduler& TaskScheduler::Current() {
    if (!current) throw std::logic_error("No task scheduler is installed.");
    return *current;
}

void TaskScheduler::SetCurrent(TaskScheduler* scheduler) {
    current = scheduler;
}

TaskHandle TaskScheduler::Start(uint64_t ownerId, Task task, std::string name) {
    const TaskCoroutine body = task.Release();
    if (!body) return {};
    uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Record& r = records_[slot];
    r.root = body;
    r.parked = body;
    r.ownerId = ownerId;
    r.name = std::move(name);
    LinkOwner(slot);
    ++live_;
    // Must be set before the first resume, because Park finds the record through the promise's
    // slot_ as soon as the body waits.
    body.promise().scheduler_ = this;
    body.promise().slot_ = slot;
    // Taken before Resume: a body that ends at once is finished in there, which changes the slot's
    // generation, and the handle must name the task just started.
    const TaskHandle handle = HandleOf(slot);
    Resume(slot);
    return handle;
}

void TaskScheduler::Stop(TaskHandle handle) {
    const uint32_t slot = Find(handle);
    if (slot == kNoSlot) return;
    Record& r = records_[slot];
    if (!r.running) {
        Finish(slot);
    } else if (!r.stopRequested) {
        // Its body is on the call stack: it is destroyed once it has suspended.
        r.stopRequested = true;
        ++stopping_;
    }
}

void TaskScheduler::StopNamed(uint64_t ownerId, std::string_view name) {
    // Unnamed tasks were not started under a name, so an empty name matches none.
    if (!name.empty()) StopMatching(ownerId, &name);
}

void TaskScheduler::StopOwner(uint64_t ownerId) {
    StopMatching(ownerId, nullptr);
}

void TaskScheduler::StopMatching(uint64_t ownerId, const std::string_view* name) {
    const auto owner = owners_.find(ownerId);
    if (owner == owners_.end()) return;
    // Collect first: destroying a body runs its destructors, which may start or stop tasks.
    std::vector<TaskHandle> matched;
    for (uint32_t slot = owner->second.first; slot != kNoSlot; slot = records_[slot].nextOfOwner) {
        if (!name || records_[slot].name == *name) matched.push_back(HandleOf(slot));
    }
    // Stop looks each handle up afresh, so a task that ended during an earlier turn of this loop
    // is ignored, even if its slot has been reused.
    for (const TaskHandle handle : matched) Stop(handle);
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
    const uint32_t slot = Find(handle);
    // A task told to stop reads as ended at once, though its body may still be on the call stack;
    // RunningCount leaves it out too.
    return slot != kNoSlot && !records_[slot].stopRequested;
}

uint32_t TaskScheduler::Find(TaskHandle handle) const {
    // The low 32 bits are the slot, the high 32 the generation. An empty handle gives slot 0 with
    // generation 0, which no record has, so it finds nothing.
    const auto slot = static_cast<uint32_t>(handle.id());
    if (slot >= records_.size()) return kNoSlot;
    const Record& r = records_[slot];
    if (!r.root || r.generation != static_cast<uint32_t>(handle.id() >> 32)) return kNoSlot;
    return slot;
}

TaskHandle TaskScheduler::HandleOf(uint32_t slot) const {
    // Slot 3 in generation 2 gives (2 << 32) | 3 = 8589934595.
    return TaskHandle{(static_cast<uint64_t>(records_[slot].generation) << 32) | slot};
}

bool TaskScheduler::Park(TaskCoroutine body, Parked& parked) {
    const uint32_t slot = body.promise().slot_;
    Record& r = records_[slot];
    // The body still suspends but joins no list; Resume then sees stopRequested and destroys it.
    if (r.stopRequested) return false;
    r.parked = body;
    // Tokens rise with each wait, so they also record the order in which waits began.
    r.waitToken = nextToken_++;
    parked = {r.waitToken, slot};
    return true;
}

void TaskScheduler::ParkNextFrame(TaskCoroutine body) {
    Parked parked{};
    if (Park(body, parked)) nextFrame_.push_back({parked, now().frame});
}

void TaskScheduler::ParkEndOfFrame(TaskCoroutine body) {
    Parked parked{};
    if (Park(body, parked)) endOfFrame_.push_back(parked);
}

void TaskScheduler::ParkUntilTime(TaskCoroutine body, double scaledDeadline) {
    Parked parked{};
    if (Park(body, parked)) PushTimed(scaledHeap_, {scaledDeadline, parked});
}

void TaskScheduler::ParkUntilRealTime(TaskCoroutine body, double realDeadline) {
    Parked parked{};
    if (Park(body, parked)) PushTimed(realHeap_, {realDeadline, parked});
}

void TaskScheduler::ParkUntil(TaskCoroutine body, std::function<bool()> predicate) {
    Parked parked{};
    if (Park(body, parked)) predicates_.push_back({parked, std::move(predicate)});
}

void TaskScheduler::Resume(uint32_t slot) {
    Record& r = records_[slot];
    const std::coroutine_handle<> body = r.parked;
    // Tokens start at 1, so 0 matches no list entry.
    r.waitToken = 0;
    r.running = true;
    body.resume();
    // The body may have started tasks, so the records may have moved.
    Record& after = records_[slot];
    // The root decides even when a child was resumed, since a child that ends passes control to
    // its parent within the same resume call.
    if (after.root.done()) {
        // Must precede Finish, which clears the name to be logged and destroys the promise holding
        // the exception.
        if (after.root.promise().exception_) Fail(slot, after.root.promise().exception_);
        Finish(slot);
    } else if (after.stopRequested) {
        Finish(slot);
    } else {
        after.running = false;
    }
}

void TaskScheduler::Finish(uint32_t slot) {
    Record& r = records_[slot];
    const TaskCoroutine root = r.root;
    // Needs the ownerId and neighbour links that the reset below wipes.
    UnlinkOwner(slot);
    if (r.stopRequested) --stopping_;
    const uint32_t generation = r.generation + 1;
    r = Record{};
    // The new generation makes old handles to this slot stale. Skipping 0 on wrap-around keeps
    // slot 0 from ever producing the id of an empty handle.
    r.generation = generation == 0 ? 1 : generation;
    freeSlots_.push_back(slot);
    --live_;
    // Last, because the body's destructors may start or stop tasks.
    root.destroy();
}

void TaskScheduler::Fail(uint32_t slot, const std::exception_ptr& error) const {
    const std::string& name = records_[slot].name;
    LogEscaped(name.empty() ? std::string() : "Task " + name, error);
}

void TaskScheduler::LinkOwner(uint32_t slot) {
    Record& r = records_[slot];
    OwnerTasks& owner = owners_[r.ownerId];
    // Appending keeps the chain in start order, so StopOwner goes through the oldest task first.
    r.prevOfOwner = owner.last;
    r.nextOfOwner = kNoSlot;
    if (owner.last == kNoSlot) {
        owner.first = slot;
    } else {
        records_[owner.last].nextOfOwner = slot;
    }
    owner.last = slot;
}

void TaskScheduler::UnlinkOwner(uint32_t slot) {
    const Record& r = records_[slot];
    const auto owner = owners_.find(r.ownerId);
    if (r.prevOfOwner == kNoSlot) {
        owner->second.first = r.nextOfOwner;
    } else {
        records_[r.prevOfOwner].nextOfOwner = r.nextOfOwner;
    }
    if (r.nextOfOwner == kNoSlot) {
        owner->second.last = r.prevOfOwner;
    } else {
        records_[r.nextOfOwner].prevOfOwner = r.prevOfOwner;
    }
    // The entry goes with the owner's last task, so a missing entry means that the owner has none.
    if (owner->second.first == kNoSlot) owners_.erase(owner);
}

void TaskScheduler::ResumeFrame() {
    ResumeFrameWaits();
    ResumeTimedWaits();
    ResumePredicateWaits();
}

void TaskScheduler::ResumeFrameWaits() {
    const int64_t frame = now().frame;
    std::vector<FrameWait>& waiting = nextFrameSpare_;
    // The spare is empty between passes, so tasks that park during this one land in an empty
    // nextFrame_ and are not visited now.
    waiting.swap(nextFrame_);
    // Entries to keep are packed towards the front; kept never exceeds i, so no unread entry is
    // overwritten.
    size_t kept = 0;
    for (size_t i = 0; i < waiting.size(); ++i) {
        const FrameWait wait = waiting[i];
        if (wait.frame == frame) {
            // Began waiting in this frame (during Update): its next frame has not come yet.
            waiting[kept++] = wait;
        } else if (IsParked(wait.task)) {
            Resume(wait.task.slot);
        }
    }
    waiting.resize(kept);
    if (kept != 0) {
        // Kept entries began waiting before those parked during this pass, so the new ones go
        // behind them.
        waiting.insert(waiting.end(), nextFrame_.begin(), nextFrame_.end());
        nextFrame_.swap(waiting);
    }
    waiting.clear();
}

void TaskScheduler::ResumeTimedWaits() {
    due_.clear();
    const TaskTime time = now();
    // With a deadline of 1.0 and a clock at 0.9999999, the bound is 1.0000009 and the wait counts
    // as over.
    TakeDue(scaledHeap_, time.scaledSeconds + kDeadlineSlack, due_);
    TakeDue(realHeap_, time.realSeconds + kDeadlineSlack, due_);
    // Merges scaled and real waits into the order in which they began, whichever deadline came
    // first.
    std::sort(due_.begin(), due_.end(),
              [](const Parked& a, const Parked& b) { return a.token < b.token; });
    // New timed waits go into the heaps, not due_, so one whose deadline has already passed
    // resumes at the next call. The check skips tasks stopped by one resumed earlier in the loop.
    for (size_t i = 0; i < due_.size(); ++i) {
        if (IsParked(due_[i])) Resume(due_[i].slot);
    }
}

void TaskScheduler::ResumePredicateWaits() {
    std::vector<PredicateWait>& waiting = predicatesSpare_;
    waiting.swap(predicates_);
    size_t kept = 0;
    for (size_t i = 0; i < waiting.size(); ++i) {
        PredicateWait& wait = waiting[i];
        if (!IsParked(wait.task)) continue;
        const uint32_t slot = wait.task.slot;
        // The predicate counts as part of the body: stopping the task from inside it takes
        // effect afterwards, and a throw ends the task like a throw in the body.
        records_[slot].running = true;
        bool ready = false;
        std::exception_ptr error;
        try {
            ready = wait.predicate();
        } catch (...) {
            error = std::current_exception();
        }
        if (error) Fail(slot, error);
        if (error || records_[slot].stopRequested) {
            Finish(slot);
        } else if (ready) {
            Resume(slot);
        } else {
            // The token is left alone, so the kept entry still matches next time. If three
            // predicates answer false, true, false, the first stays at 0, the third moves to 1 and
            // kept ends at 2.
            records_[slot].running = false;
            if (kept != i) waiting[kept] = std::move(wait);
            ++kept;
        }
    }
    waiting.resize(kept);
    if (kept != 0) {
        std::move(predicates_.begin(), predicates_.end(), std::back_inserter(waiting));
        predicates_.swap(waiting);
    }
    waiting.clear();
}

void TaskScheduler::ResumeEndOfFrame() {
    std::vector<Parked>& waiting = endOfFrameSpare_;
    // A task that waits for the end of the frame again lands in the other list and resumes at the
    // next call, so this loop cannot chase it.
    waiting.swap(endOfFrame_);
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (IsParked(waiting[i])) Resume(waiting[i].slot);
    }
    waiting.clear();
}

namespace {

// Orders a min-heap on (deadline, token): ties resume in the order they began waiting.
template <class Wait>
bool Later(const Wait& a, const Wait& b) {
    // The standard heap functions keep the greatest element in front, so ranking later deadlines
    // as smaller puts the earliest there.
    if (a.deadline != b.deadline) return a.deadline > b.deadline;
    return a.task.token > b.task.token;
}

}  // namespace

void TaskScheduler::PushTimed(std::vector<TimedWait>& heap, TimedWait wait) {
    heap.push_back(wait);
    std::push_heap(heap.begin(), heap.end(), Later<TimedWait>);
}

void TaskScheduler::TakeDue(std::vector<TimedWait>& heap, double now, std::vector<Parked>& due) {
    // The front has the earliest deadline, so the first one not yet due ends the search.
    while (!heap.empty() && heap.front().deadline <= now) {
        std::pop_heap(heap.begin(), heap.end(), Later<TimedWait>);
        due.push_back(heap.back().task);
        heap.pop_back();
    }
}

}  // namespace engine
