// Table_Constvar: the game constants (row 0 only).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/Reflection.h"

class Table_Constvar {
public:
    int32_t maxChestNum = 0;    // chest slots
    int32_t silverChestCD = 0;  // unlock time in seconds
    int32_t goldChestCD = 0;    // unlock time in seconds
    // weights of soldier qualities drawn from a chest, index = 0-based quality
    std::vector<int32_t> silverChestCardAtt;
    std::vector<int32_t> goldChestCardAtt;
    float baseMove = 0;  // base move speed
    int32_t bombDis = 0;
    float bombRange = 0;
    int32_t bossBombDis = 0;
    float bossBomdRange = 0;  // the member name as the data file spells it

    // Read-only views of the fields.
    int32_t MaxChestNum() const { return maxChestNum; }
    int32_t SilverChestCD() const { return silverChestCD; }
    int32_t GoldChestCD() const { return goldChestCD; }
    const std::vector<int32_t>& SilverChestCardAtt() const { return silverChestCardAtt; }
    const std::vector<int32_t>& GoldChestCardAtt() const { return goldChestCardAtt; }
    float BaseMove() const { return baseMove; }
    int32_t BombDis() const { return bombDis; }
    float BombRange() const { return bombRange; }
    int32_t BossBombDis() const { return bossBombDis; }
    float BossBomdRange() const { return bossBomdRange; }
};
QV_SERIAL_CLASS(Table_Constvar, "Table_Constvar", maxChestNum, silverChestCD, goldChestCD,
                silverChestCardAtt, goldChestCardAtt, baseMove, bombDis, bombRange, bossBombDis,
                bossBomdRange);
