// BattleSceneControl: lives in the game's scene for the whole run and owns the life of the
// battles. BATTLE_SCENCE_CREATE (chapter, level, special flag) builds a battle on a new instance
// of "Prefabs/BaseMap"; BATTLE_SCENCE_DESTORY tears it down and, with false, rebuilds the
// player's current level 1.5 seconds later. The resources only the torn-down level used are
// released a frame after it goes.
//
// One battle exists at a time: a create while a battle stands is logged and ignored, and repeated
// tear-downs keep a single pending rebuild. The first create checks once that every map path the
// tables can produce has its content.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/TaskHandle.h"

class BattleSceneControl final : public engine::Component {
    QV_TYPE(BattleSceneControl)

public:
    // Resource path of the battle template.
    static constexpr const char* kBattleTemplate = "Prefabs/BaseMap";
    // Seconds of game time from a tear-down with false to the rebuild.
    static constexpr float kRebuildDelay = 1.5f;

    // Builds the battle of chapter `chap` (from 1), level `level` (from 0).
    void BattleSceneCreate(int32_t chap, int32_t level, bool isSpecial);
    // Tears the battle down; with false the player's current level is rebuilt after the delay.
    void BattleSceneDestory(bool isDestory);

    // The battle template instance of the standing battle, or null.
    engine::GameObject* CurrentBattle() const;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task UnloadLevel();
    engine::Task Rebuild();

    engine::Ref<engine::GameObject> battle_;
    engine::TaskHandle rebuild_;
    bool contentChecked_ = false;
};
