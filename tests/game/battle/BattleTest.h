// Fixture of the battle set-up tests: the player-progress fixture (the game's configuration, a new
// player, a seeded random source) with the window framework, a scripted host, the remote banner
// switch on, and the scene's BattleSceneControl, so battles are built from the game's templates
// as a launch builds them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleSceneControl.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "game/data/player/PlayerTest.h"

namespace battle_test {

class BattleTest : public player_test::PlayerTest {
protected:
    BattleTest();
    ~BattleTest() override;

    // Broadcasts BATTLE_SCENCE_CREATE / BATTLE_SCENCE_DESTORY as the screens do.
    static void Launch(int32_t chap, int32_t level, bool isSpecial = false);
    static void TearDown(bool isDestory);

    // The battle template instances that exist and are not being destroyed.
    std::vector<engine::GameObject*> Battles();
    // Scene roots with this name.
    int CountRoots(const std::string& name);
    // Names of the analytics events written so far.
    std::vector<std::string> AnalyticsEvents() const;

    engine::ScriptedHost& host() { return static_cast<engine::ScriptedHost&>(link_.host()); }
    BattleSceneControl& control() { return *control_; }

private:
    engine::HostLink link_;
    BattleSceneControl* control_ = nullptr;
};

}  // namespace battle_test
