// Fixture of the platform-bridge tests: a fresh world with a scripted host connected, the scene's
// PlatformHelper, every process-wide game state reset before and after, and frames of a quarter
// second (exact in binary, so waits of whole seconds end on known frames).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/SingletonRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "platform/PlatformHelper.h"
#include "support/EngineTest.h"

class PlatformTest : public testing_support::EngineTest {
protected:
    static constexpr float kFrame = 0.25f;

    PlatformTest()
        : link(world(), std::make_unique<engine::ScriptedHost>()),
          host(static_cast<engine::ScriptedHost&>(link.host())) {
        SingletonRegistry::ResetAll();
        helper = &engine::GameObject::Create("PlatformHelper").AddComponent<PlatformHelper>();
    }
    // The helper goes first, while the event table it registered with still stands.
    ~PlatformTest() override {
        engine::Object::Destroy(&helper->gameObject());
        Step();
        SingletonRegistry::ResetAll();
    }

    // Runs frames for `seconds` of real time and returns the game times (scaled) of the frames
    // in which the host was asked for `method`, once per call.
    std::vector<double> CallTimes(std::string_view method, float seconds) {
        std::vector<double> times;
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            const int before = host.CountCalls(method);
            Step(1, kFrame);
            for (int n = before; n < host.CountCalls(method); ++n) {
                times.push_back(engine::Time::timeAsDouble());
            }
        }
        return times;
    }

    engine::HostLink link;
    engine::ScriptedHost& host;
    PlatformHelper* helper = nullptr;
};
