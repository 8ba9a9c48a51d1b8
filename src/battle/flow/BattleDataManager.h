// BattleDataManager: the state of one battle on the battle's "ControlRoot": chapter and level,
// the kind of level (difficulty, map size, mode, level-table row), the enemy groups, the level's
// end, the coins collected, the shop offer caches of the in-battle shops, the squad's formation
// slots, battle buffs, soldier voices and the geometry functions units share. Destroyed with the
// battle, so every battle starts from fresh data.
//
// Callers outside the battle reach it through TryGet(), which never creates a manager.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/units/BattleArray.h"
#include "battle/units/BuffData.h"
#include "battle/units/GamePlayMode.h"
#include "core/data/PlayerModel.h"
#include "core/data/SoldierModel.h"
#include "core/data/Table_Buff.h"
#include "core/services/GameTools.h"
#include "core/services/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "engine/serial/Dictionary.h"

class IndividualAttribute;
class Table_Star;

class BattleDataManager : public SceneSingleton<BattleDataManager> {
    QV_TYPE(BattleDataManager)

public:
    // Bought flags per offer slot of a shop.
    using BuyCondition = engine::serial::Dictionary<int32_t, std::array<bool, 3>>;

    // Map size of chapter 1 level 1 and the difficulty it is forced to.
    static constexpr int32_t kFirstLevelMapId = 3;
    static constexpr int32_t kFirstLevelDiff = 7;
    // Ids of the enemy groups: the ordinary enemy, and the first special kind (shield).
    static constexpr int32_t kOrdinaryMonsterId = 2001;
    static constexpr int32_t kSpecialMonsterBaseId = 2002;
    // Distance between formation rows and between units of a row.
    static constexpr float kFormationSpacing = 0.7f;

    // Level within the chapter, from 0.
    int32_t CurrentLevel = 0;
    // Chapter, from 1.
    int32_t CurrentChap = 0;
    // Entered through the bonus keypad (or rebuilt after a revive in such a battle).
    bool IsSpecialEneter = false;
    // 0: a shop stop without enemies; 1 and above: fighting levels.
    int32_t CurrentDiff = 0;
    // Row 0 to 3 of Table_LevelRevise.
    int32_t CurrentFunId = 0;
    // 0 fighting, 1 won, 2 the squad may board, 3 boarded.
    int32_t CurrentOverState = 0;
    // The enemy groups: one list of monster ids per group.
    std::vector<std::vector<int32_t>> CurrentMonsterDataList;
    // Map size 1 to 5.
    int32_t CurrentMapId = 0;
    // Enemies drawn for the level.
    int32_t AllSoldierCount = 0;
    GamePlayMode CurrentGamePlayMode = GamePlayMode::Normal;
    bool IsChangeWeapon = false;
    // Until the battle's one guaranteed Character pick-up has dropped.
    bool ChangeBigFirst = false;
    // Set by the first GameOver.
    bool IsGameOver = false;
    // A squad unit is shooting.
    bool SoldierInBattle = false;
    // Squad steering halted.
    bool SoldierStop = false;
    // The screen recording was started for this battle.
    bool StartRecord = false;
    // Slot picked in the soldier pick-one-of-three, -1 for none.
    int32_t chooseSoldierIdx = -1;
    // Slot picked in the buff pick-one-of-three, -1 for none.
    int32_t chooseBuffIdx = -1;

    // Coins collected in this battle.
    int32_t CurrentGoldCount() const { return currentGoldCount; }
    // Sets the coins and broadcasts GOLD_CHANGE.
    void SetCurrentGoldCount(int32_t value);
    // The number of enemy groups.
    int32_t CurrentMonsterWaves() const {
        return static_cast<int32_t>(CurrentMonsterDataList.size());
    }

    // Shop offer caches; each getter creates its collection on first read, each setter stores a
    // copy.
    // The soldier shop's three offers.
    std::vector<std::shared_ptr<SoldierModel>>& SoldierIconTemp();
    void SetSoldierIconTemp(const std::vector<std::shared_ptr<SoldierModel>>& value);
    // The buff shop's three offers.
    std::vector<Table_Buff>& BuffIconTemp();
    void SetBuffIconTemp(const std::vector<Table_Buff>& value);
    // Bought flags of the soldier shop (key 0).
    BuyCondition& BuyConditionSoldier();
    void SetBuyConditionSoldier(const BuyCondition& value);
    // Bought flags of the buff shop (key 1).
    BuyCondition& BuyConditionBuff();
    void SetBuyConditionBuff(const BuyCondition& value);

    // Plays "BattleStart", sets the level up and registers the battle's event handlers.
    void InitDataManager(int32_t chap, int32_t level, bool isSpecial);
    // The level set-up: flags, coins, level-table row, then the steps below.
    void InitLevel(int32_t chap, int32_t level, bool isSpecial);
    // The difficulty from the level table (7 for chapter 1 level 1; 1 past the table).
    void InitDiff();
    // The map size (1 when no size is offered).
    void InitMapId();
    // Double in chapter 1 and above difficulty 5, else Normal.
    void InitGameMode();
    // The enemy groups of a fighting level.
    void InitMonsterData();
    // The number of enemies of the level (drawn anew on each call).
    int32_t GetMonsterAllCount();
    // For a range [a, b]: 0 when a is 0, else a random integer from a to b.
    static int32_t RandomNumByArray(const std::vector<int32_t>& array);
    // The enemy ranges of map sizes 1 to 5 in a row of Table_Star (map1 to map5).
    static std::array<const std::vector<int32_t>*, 5> MapSizeColumns(const Table_Star& row);
    // The map sizes the row offers, ascending: those whose range starts above 0.
    static std::vector<int32_t> OfferedMapSizes(const Table_Star& row);
    // The elements in random order; the argument is left unchanged.
    template <class T>
    static std::vector<T> RandomSort(const std::vector<T>& list);
    // True for the first call in a battle, which also stops every unit attacking.
    bool GameOver();

    // Offset of slot `index` in a squad of `allCount` units; zero when index >= allCount.
    static engine::Vector3 GetSoldierOffset(int32_t index, int32_t allCount);
    // Handler of SOLDIER_ADD_CHANGE: a new squad unit at the control point, then new slots.
    void SoldierAdd(int32_t soldierId);
    // Replaces every live own unit by one of kind `soldierId`; a kind without a template is
    // logged and the units stay.
    void SoldierChangeWeapon(int32_t soldierId);
    // Whether a live own unit is of kind `soldierId`.
    bool HasSoldier(int32_t soldierId) const;
    // Handlers of JOYSTICK_SHOW / JOYSTICK_HIDE: the control point's ground marker on and off.
    void JoystickShow();
    void JoystickHide();
    // The current player's battle statistics.
    PlayerModel::PlayerChaInfo GetChaInfo() const;
    // The squad's move speed: the player's moveSpd times 1 + the amounts of the battle's saved
    // move-speed buffs, shared by the steering, the soldiers' joystick step and their walk back.
    float GetSquadMoveSpeed() const;

    // Handler of BUFF_ADD_CHANGE: applies battle buff `buffId` and announces its pop-up.
    void BuffAdd(int32_t buffId);
    // The unit buff of battle buff `buffId`, or none (also for an unknown id, logged).
    std::optional<BuffData> GetBuffDataById(int32_t buffId) const;

    // Whether kind `soldierId` may play its firing voice now.
    bool CanPlayerAudio(int32_t soldierId) const;
    // Plays "Soldier" + id when CanPlayerAudio allows it.
    void PlayerSoldierAudio(int32_t soldierId) const;

    // Red for Blue, Blue for Red, Green for Green.
    static BattleArray GetOpposeBattleArray(BattleArray battleArray);
    // +infinity when a unit is gone; with a zero centre the gap between the two units, else
    // the gap from `center` to target1.
    static float FindDistanceToTarget(const IndividualAttribute* target0,
                                      const IndividualAttribute* target1,
                                      const engine::Vector3& center);
    // `position` turned about the vertical axis by `angle` degrees, height dropped.
    static engine::Vector3 GetRotateAxesPosition(const engine::Vector3& position, float angle);
    // The angle between two directions in degrees, 0 to 360.
    static float GetIncludedAngle(const engine::Vector3& from, const engine::Vector3& to);
    // `point` turned about `center` by the Euler angles `euler` (degrees).
    static engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point,
                                                  const engine::Vector3& center,
                                                  const engine::Vector3& euler);
    // Centre of the box around the first renderer of every live own unit; the control point's
    // position for an empty squad.
    engine::Vector3 GetCenterPoint() const;

protected:
    void OnDestroy() override;

private:
    // The Table_Star row of the current difficulty, or null (logged).
    const Table_Star* StarRow() const;
    // The Table_LevelRevise entry `CurrentLevel` of `column`, or null (logged).
    const int32_t* LevelEntry(const std::vector<int32_t>& column, const char* name) const;
    void AddListeners();
    void RemoveListeners();

    int32_t currentGoldCount = 0;
    std::optional<std::vector<std::shared_ptr<SoldierModel>>> soldierIconTemp;
    std::optional<std::vector<Table_Buff>> buffIconTemp;
    std::optional<BuyCondition> buyConditionSoldier;
    std::optional<BuyCondition> buyConditionBuff;
    bool listening_ = false;
};

template <class T>
std::vector<T> BattleDataManager::RandomSort(const std::vector<T>& list) {
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const T& element : list) {
        const int32_t at = GameTools::GetRandomNum(0, static_cast<int32_t>(sorted.size()) + 1);
        sorted.insert(sorted.begin() + at, element);
    }
    return sorted;
}
