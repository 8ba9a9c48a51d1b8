// RewardChestInfo: one reward chest of the player (kept in PlayerModel's chest slots and saved
// with it): silver (type 0) or gold (any other type), the chapter it was won in, its slot and its
// unlock timer. Opening it grants gold by chapter and chips of randomly drawn soldiers, then
// shows the reward window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/data/ItemModel.h"
#include "core/data/Table_Chapter.h"
#include "core/data/Table_Constvar.h"
#include "engine/serial/Reflection.h"

class RewardChestInfo {
public:
    // Replaces the reward window (tests record what it would show). Empty: the granted items and
    // the chest type open WindowName::RewardWindow.
    static inline std::function<void(const std::vector<ItemModel>&, int32_t)> rewardWindow;

    // For loading.
    RewardChestInfo() = default;
    // A chest with its timer stopped, holding the configuration's constants row.
    RewardChestInfo(int32_t initType, int32_t initChap, int32_t initIndex);

    int64_t TgtTime() const { return tgtTime; }
    int32_t Type() const { return type; }
    int32_t Chpater() const { return chapter; }
    bool BeginOpen() const { return beginOpen; }
    int32_t Pos() const { return pos; }
    bool IsSilver() const { return type == 0; }

    // Starts the unlock timer once; a started chest keeps its target time.
    void BeginOpenChest();
    // Grants the contents when the timer has started and run out (at the target second itself
    // too); false, granting nothing, before that.
    bool OpenChest();
    // Grants the contents at once and shows them.
    void OpenChestDirectly();

    // The Table_Chapter row a chest of `chapter` takes its gold from: the row at index `chapter`
    // (the row after the chapter's own), or the last row for a chest of the last chapter, which
    // has no row after it. Null only without chapter rows. The chest windows show the same gold.
    static std::shared_ptr<Table_Chapter> ChestCashRow(int32_t chapter);
    // The gold a chest of this type and chapter grants.
    static int32_t ChestCash(int32_t chapter, int32_t chestType);

private:
    QV_SERIAL_FRIEND(RewardChestInfo);
    friend class PlayerModel;

    int64_t tgtTime = 0;     // stamp at which the chest may open; 0 until the timer starts
    int32_t type = 0;        // 0 silver, any other value gold
    int32_t chapter = 0;     // the player's chapter when the chest was made
    bool beginOpen = false;  // the timer has started
    int32_t pos = 0;         // slot 0 to 3, or -1 for a chest opened at once
    // The constants row the chest was made under: its unlock times.
    std::shared_ptr<Table_Constvar> curCV;
};
QV_SERIAL_CLASS(RewardChestInfo, "RewardChestInfo", (tgtTime, Optional), (type, Optional),
                (chapter, Optional), (beginOpen, Optional), (pos, Optional), (curCV, Optional));
