// Table_LevelRevise: one level plan: enemy health factor, difficulty and after-victory pick per
// level.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/Reflection.h"

class Table_LevelRevise {
public:
    int32_t id = 0;
    std::vector<float> hpRevise;
    std::vector<int32_t> creepNum;
    std::vector<int32_t> interType;

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    const std::vector<float>& HpRevise() const { return hpRevise; }
    const std::vector<int32_t>& CreepNum() const { return creepNum; }
    const std::vector<int32_t>& InterType() const { return interType; }
};
QV_SERIAL_CLASS(Table_LevelRevise, "Table_LevelRevise", id, hpRevise, creepNum, interType);
