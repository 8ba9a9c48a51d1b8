// Table_Perkup: the gold of the next perk upgrade; row n is read after n upgrades.
#pragma once

#include <cstdint>

#include "engine/serial/Reflection.h"

class Table_Perkup {
public:
    int32_t level = 0;
    int32_t needGold = 0;

    // Read-only views of the fields.
    int32_t Level() const { return level; }
    int32_t NeedGold() const { return needGold; }
};
QV_SERIAL_CLASS(Table_Perkup, "Table_Perkup", level, needGold);
