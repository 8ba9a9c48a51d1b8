// A scheduler of its own for each test, with the clock reset, a hand-driven frame and the
// exceptions the log received.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"

namespace engine {

class TaskFixture : public ::testing::Test {
public:
    static constexpr uint64_t kOwner = 1;

protected:
    void SetUp() override {
        TimeDriver::Reset();
        TaskScheduler::SetCurrent(&tasks);
        listener_ = Log::AddListener([this](const LogEntry& entry) {
            if (entry.level == LogLevel::Exception) exceptions.push_back(entry.message);
        });
    }
    void TearDown() override {
        Log::RemoveListener(listener_);
        TaskScheduler::SetCurrent(nullptr);
        TimeDriver::Reset();
    }

    TaskHandle Start(Task task, std::string name = {}, uint64_t owner = kOwner) {
        return tasks.Start(owner, std::move(task), std::move(name));
    }
    // One whole frame: the clock advances, then both task phases run.
    void Frame(float dt = 1.0f / 60.0f) {
        TimeDriver::BeginFrame(dt);
        tasks.ResumeFrame();
        tasks.ResumeEndOfFrame();
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    // Live frames holding a FrameGuard. Declared before the scheduler, so that bodies still
    // parked when the test ends count down into it as the scheduler destroys them.
    int live = 0;
    TaskScheduler tasks{&Time::taskTime};
    std::vector<std::string> exceptions;

private:
    int listener_ = 0;
};

// Counts live coroutine frames: a body holding one shows when its frame is destroyed.
struct FrameGuard {
    explicit FrameGuard(int* live) : live_(live) { ++*live_; }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() { --*live_; }

private:
    int* live_;
};

}  // namespace engine
