/*
 * Links an awaited child body to its parent's task and carries the child's exception back when the
 * parent goes on.
 */
#include "engine/tasks/Task.h"

#include "engine/tasks/TaskScheduler.h"

namespace engine {

std::coroutine_handle<> Task::Enter(TaskCoroutine parent, TaskCoroutine child) {
    const TaskPromise& p = parent.promise();
    // The no-op leaves the parent suspended, so control returns to Resume, which destroys it.
    if (p.scheduler_->IsStopping(p.slot_)) return std::noop_coroutine();
    TaskPromise& c = child.promise();
    c.scheduler_ = p.scheduler_;
    c.slot_ = p.slot_;
    c.continuation_ = parent;
    return child;
}

void Task::RethrowFailure(TaskCoroutine child) {
    if (child && child.promise().exception_) std::rethrow_exception(child.promise().exception_);
}

}  // namespace engine
