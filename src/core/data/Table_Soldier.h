// Table_Soldier: one soldier kind: its stats per level, its unlock rule and its upgrade costs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/Reflection.h"

class Table_Soldier {
public:
    int32_t id = 0;           // soldier kind id
    int32_t name = 0;         // text id
    int32_t soldierType = 0;  // 4: kept out of the roster
    int32_t quality = 0;      // 1-based
    int32_t unlockType = 0;
    std::vector<int32_t> unlockNum;
    std::vector<float> atk;  // attack per level, index level - 1
    // attack speed per level; its length is the maximum level
    std::vector<float> atkSpd;
    int32_t atkDistance = 0;
    float atkRange = 0;
    int32_t chipId = 0;              // item id of this soldier's chips
    std::vector<int32_t> lvlupChip;  // chips for the next level, index level - 1
    std::vector<int32_t> lvlupGold;  // gold for the next level, index level - 1
    int32_t desc = 0;                // text id

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    int32_t Name() const { return name; }
    int32_t SoldierType() const { return soldierType; }
    int32_t Quality() const { return quality; }
    int32_t UnlockType() const { return unlockType; }
    const std::vector<int32_t>& UnlockNum() const { return unlockNum; }
    const std::vector<float>& Atk() const { return atk; }
    const std::vector<float>& AtkSpd() const { return atkSpd; }
    int32_t AtkDistance() const { return atkDistance; }
    float AtkRange() const { return atkRange; }
    int32_t ChipId() const { return chipId; }
    const std::vector<int32_t>& LvlupChip() const { return lvlupChip; }
    int32_t Desc() const { return desc; }
};
QV_SERIAL_CLASS(Table_Soldier, "Table_Soldier", id, name, soldierType, quality, unlockType,
                unlockNum, atk, atkSpd, atkDistance, atkRange, chipId, lvlupChip, lvlupGold, desc);
