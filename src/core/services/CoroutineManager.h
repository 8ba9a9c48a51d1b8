// CoroutineManager: the runner of resumable tasks that must outlive whoever starts them (the day
// tick, window animations and countdowns, tip fades). Its tasks belong to the persistent object
// "CoroutineManager", so closing a window or destroying a battle object does not stop them; the
// starter keeps the handle from Run and stops the task with Terminate. A task body is moved into
// Run, so the handle is also how a running body is named later.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

class CoroutineManager final : public engine::Component {
    QV_TYPE(CoroutineManager)

public:
    // Creates the runner's persistent object once; a second call logs a warning.
    static void Initialize();
    // The runner; empty until Initialize has run (dereferencing it then throws).
    static engine::Ref<CoroutineManager> Instance() { return instance; }

    // Starts `routine` on the runner, running it up to its first wait, and returns its handle.
    engine::TaskHandle Run(engine::Task routine, std::string name = {});
    // Stops the runner's tasks started under `name`.
    void Terminate(std::string_view name);
    // Stops the task with this handle; ended or unknown tasks are ignored.
    void Terminate(engine::TaskHandle handle);

    void Awake() override;

private:
    static inline engine::Ref<CoroutineManager> instance;
};
