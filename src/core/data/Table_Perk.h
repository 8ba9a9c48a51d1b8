// Table_Perk: one perk (rows 0 to 4: health, fire rate, attack, move speed, rank).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/Reflection.h"

class Table_Perk {
public:
    int32_t id = 0;
    int32_t name = 0;  // text id
    int32_t perkType = 0;
    // the stat's value at each perk level, index = perk level
    std::vector<float> perkNum;
    int32_t desc = 0;  // text id

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    int32_t Name() const { return name; }
    int32_t PerkType() const { return perkType; }
    const std::vector<float>& PerkNum() const { return perkNum; }
    int32_t Desc() const { return desc; }
};
QV_SERIAL_CLASS(Table_Perk, "Table_Perk", id, name, perkType, perkNum, desc);
