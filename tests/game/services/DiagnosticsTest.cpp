/*
 * Covers the diagnostics behind the overlay: where Debugger sends messages, how DebugManager fills
 * and bounds its list, and how ShowFPS measures its rate. The message list is static state that
 * outlives any manager component, whereas copying engine errors into it takes a living one. Time
 * is advanced by stepping the test world, so the frame rates are exact.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "core/services/DebugManager.h"
#include "core/services/Debugger.h"
#include "core/services/ShowFPS.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/services/ServicesTest.h"

namespace {

using engine::LogLevel;

class DiagnosticsTest : public ServicesTest {};

TEST_F(DiagnosticsTest, DebuggerWritesTheListOnTheDeviceAndTheEngineLogElsewhere) {
    // One call and its two outcomes: the number of messages in the list and the number of matching
    // engine log entries.
    struct Case {
        bool onDevice;
        void (*write)(std::string_view);
        LogLevel level;
        size_t listed;
        int logged;
    };
    // Off the device, Log writes to both places, but errors and warnings reach the engine log
    // alone. No DebugManager component exists here to copy the error into the list, which is why
    // those rows expect 0.
    const std::vector<Case> cases = {
        {true, &Debugger::Log, LogLevel::Info, 1, 0},
        {true, &Debugger::LogError, LogLevel::Error, 1, 0},
        {true, &Debugger::LogWarning, LogLevel::Warning, 1, 0},
        {false, &Debugger::Log, LogLevel::Info, 1, 1},
        {false, &Debugger::LogError, LogLevel::Error, 0, 1},
        {false, &Debugger::LogWarning, LogLevel::Warning, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::Log::LevelName(c.level)) + (c.onDevice ? " device" : ""));
        // List and log are emptied for each row, as the expected counts assume a start from
        // nothing.
        SingletonRegistry::ResetAll();
        ClearLog();
        Debugger::onDevice = c.onDevice;
        c.write("未找到对应的特效预制体:Boom");
        EXPECT_EQ(DebugManager::errorInfoList().size(), c.listed);
        if (c.listed == 1) {
            EXPECT_EQ(DebugManager::errorInfoList()[0], "未找到对应的特效预制体:Boom");
        }
        EXPECT_EQ(CountLog(c.level, "未找到对应的特效预制体:Boom"), c.logged);
    }
}

TEST_F(DiagnosticsTest, EngineErrorsAndExceptionsAreCopiedIntoTheListWhileTheManagerLives) {
    engine::GameObject& object = engine::GameObject::Create("Debug");
    object.AddComponent<DebugManager>();
    Step();
    engine::Log::Info("loaded");
    engine::Log::Warning("slow frame");
    engine::Log::Error("MainRoot is null");
    engine::Log::Exception("bad cast");
    // Info and warning are left out. The trace part is empty, yet its label is still written.
    EXPECT_EQ(DebugManager::errorInfoList(),
              (std::deque<std::string>{"condition = MainRoot is null \n stackTrace = ",
                                       "condition = bad cast \n stackTrace = "}));

    engine::Object::Destroy(&object);
    Step();
    engine::Log::Error("after");
    // "after" is not copied, and the two earlier entries survive the manager that copied them.
    EXPECT_EQ(DebugManager::errorInfoList().size(), 2u);
}

TEST_F(DiagnosticsTest, SwitchCountsItsOpeningsAndClearEmptiesTheList) {
    DebugManager::Log("a");
    DebugManager::Switch();
    EXPECT_TRUE(DebugManager::DebugInfo);
    // Opening empties the list and writes the number of openings so far, so "a" gives way to "1".
    // Closing leaves the list alone, which is why "b" is still there after the second Switch.
    EXPECT_EQ(DebugManager::errorInfoList(), (std::deque<std::string>{"1"}));
    DebugManager::Log("b");
    DebugManager::Switch();
    EXPECT_FALSE(DebugManager::DebugInfo);
    EXPECT_EQ(DebugManager::errorInfoList(), (std::deque<std::string>{"1", "b"}));
    DebugManager::Switch();
    EXPECT_EQ(DebugManager::DebugCount, 2);
    EXPECT_EQ(DebugManager::errorInfoList(), (std::deque<std::string>{"2"}));
    DebugManager::Clear();
    EXPECT_TRUE(DebugManager::errorInfoList().empty());
}

TEST_F(DiagnosticsTest, TheListKeepsTheNewestMessages) {
    const size_t extra = 5;
    for (size_t i = 0; i < DebugManager::kMaxMessages + extra; ++i) {
        DebugManager::Log(std::to_string(i));
    }
    EXPECT_EQ(DebugManager::errorInfoList().size(), DebugManager::kMaxMessages);
    // With five messages too many, "0" to "4" are dropped and "5" is the oldest one left.
    EXPECT_EQ(DebugManager::errorInfoList().front(), std::to_string(extra));
    EXPECT_EQ(DebugManager::errorInfoList().back(),
              std::to_string(DebugManager::kMaxMessages + extra - 1));
}

TEST_F(DiagnosticsTest, ShowFpsMeasuresHalfSecondWindowsOfRealTime) {
    engine::GameObject& object = engine::GameObject::Create("Fps");
    const ShowFPS& fps = object.AddComponent<ShowFPS>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 100);
    Step(20);
    // Twenty frames at 60 per second last about 0.33 seconds, less than the half second a
    // measurement needs.
    EXPECT_EQ(fps.Label(), "FPS:0.00");
    StepSeconds(1.0f);
    EXPECT_EQ(fps.Label(), "FPS:60.00");
    // Real time is measured, so the time scale does not slow the measurement.
    engine::Time::setTimeScale(0.0f);
    // The window in progress may mix both frame rates; 1.5 seconds leave room for a later one made
    // up of 1/30 second frames alone.
    StepSeconds(1.5f, 1.0f / 30.0f);
    EXPECT_EQ(fps.Label(), "FPS:30.00");
}

}  // namespace
