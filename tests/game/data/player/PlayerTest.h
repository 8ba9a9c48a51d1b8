// Fixture of the player-progress tests: a fresh engine world and game state, the game's real
// configuration (a copy a test may change) with its texts and buffs filled as start-up fills
// them, a clock that stands still until a test moves it, a seeded random source, and recorders
// for the events, floating tips, reward windows and analytics the player model sends.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/ConfigData.h"
#include "core/data/ItemModel.h"
#include "core/data/PlayerModel.h"
#include "engine/serial/ClassInfo.h"
#include "support/EngineTest.h"

namespace player_test {

class PlayerTest : public testing_support::EngineTest {
protected:
    // 2023-11-14 22:13:20 on the local clock.
    static constexpr int64_t kStartStamp = 1700000000;

    PlayerTest();
    ~PlayerTest() override;

    // The configuration the game reads; changes show in later reads.
    ConfigData& config() { return *config_; }
    // Creates the new player and its soldier roster as start-up does, and returns the player.
    PlayerModel& NewPlayer();
    PlayerModel& player();
    // The save and player steps of start-up: the saved game is loaded, or a new player made, and
    // the autosave starts.
    void StartGame();
    // A new run of the game in the same data directory: every game state is dropped and the
    // configuration read again (objects of the engine world stay).
    void Restart();

    void SetNow(int64_t stamp) { nowMs_ = stamp * 1000; }
    int64_t now() const { return nowMs_ / 1000; }

    // "1900", "200:1003": each event broadcast since the last ClearEvents, with its argument.
    const std::vector<std::string>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    std::vector<std::string> tips;
    std::vector<std::pair<std::vector<ItemModel>, int32_t>> rewardWindows;
    // The analytics events written so far, one object per event.
    std::vector<nlohmann::json> Analytics() const;

    // The soldier ids of Table_Soldier rows of a 0-based quality that are in the roster.
    std::vector<int32_t> RosterOfQuality(int32_t quality) const;

private:
    void Prepare();
    void Listen();

    std::shared_ptr<ConfigData> config_;
    int64_t nowMs_ = kStartStamp * 1000;
    std::vector<std::string> events_;
};

// A saved field of a reflected object by its member name, for setting up what an older or
// edited save holds; throws when the name or the type does not match.
template <class T, class C>
T& SavedField(C& object, std::string_view name) {
    const engine::serial::FieldInfo* field = engine::serial::ClassOf<C>().FindField(name);
    if (!field || &field->type() != &engine::serial::OpsFor<T>()) {
        throw std::logic_error("no field " + std::string(name) + " of that type");
    }
    return *static_cast<T*>(field->get(&object));
}

}  // namespace player_test
