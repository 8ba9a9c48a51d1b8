/*
 * Parks the awaiting body on the scheduler found through its promise, turning relative waits into
 * absolute deadlines on the matching clock.
 */
#include "engine/tasks/Waits.h"

#include <utility>

#include "engine/tasks/TaskScheduler.h"

namespace engine {

void NextFrame::await_suspend(TaskCoroutine body) const {
    body.promise().scheduler().ParkNextFrame(body);
}

void EndOfFrame::await_suspend(TaskCoroutine body) const {
    body.promise().scheduler().ParkEndOfFrame(body);
}

void WaitSeconds::await_suspend(TaskCoroutine body) const {
    TaskScheduler& scheduler = body.promise().scheduler();
    // Awaiting 1.5 seconds at scaled time 10 parks the body until 11.5.
    scheduler.ParkUntilTime(body, scheduler.now().scaledSeconds + seconds);
}

void WaitRealSeconds::await_suspend(TaskCoroutine body) const {
    TaskScheduler& scheduler = body.promise().scheduler();
    scheduler.ParkUntilRealTime(body, scheduler.now().realSeconds + seconds);
}

void WaitUntil::await_suspend(TaskCoroutine body) {
    // await_ready has already tested the predicate, so it can be moved away here.
    body.promise().scheduler().ParkUntil(body, std::move(predicate));
}

}  // namespace engine
