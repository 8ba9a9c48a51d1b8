// LaunchRecorder: the battle launches a test hears: every BATTLE_SCENCE_CREATE sent to the
// battle's receiver type, with its chapter, level and replay flag. While the battle is not built,
// a stand-in type carries the receiver's name. The listener lasts as long as the run's event
// centre, which each test starts anew, so a recorder must live at least as long as that run.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/core/TypeInfo.h"

namespace screens_test {

using Launch = std::tuple<int32_t, int32_t, bool>;

class LaunchRecorder {
public:
    LaunchRecorder() = default;
    LaunchRecorder(const LaunchRecorder&) = delete;
    LaunchRecorder& operator=(const LaunchRecorder&) = delete;

    // From now on, once the run's event centre exists.
    void Listen() {
        EventCenter::AddListener(
            GameEventType::BATTLE_SCENCE_CREATE, Receiver(),
            CallBack<int32_t, int32_t, bool>(engine::CallbackToken{this, 0},
                                             [this](int32_t chapter, int32_t level, bool again) {
                                                 launches.emplace_back(chapter, level, again);
                                             }));
    }

    std::vector<Launch> launches;

private:
    static const engine::TypeInfo& Receiver() {
        static const engine::TypeInfo standIn{"BattleSceneControl", nullptr, {}};
        if (const engine::TypeInfo* type = engine::TypeRegistry::Find("BattleSceneControl")) {
            return *type;
        }
        engine::TypeRegistry::Register(standIn);
        return standIn;
    }
};

}  // namespace screens_test
