// Table_Buff: one battle buff; row i holds id i + 1. Copies (the buff lookups hand them out)
// copy all six fields.
#pragma once

#include <cstdint>

#include "engine/serial/Reflection.h"

class Table_Buff {
public:
    int32_t id = 0;
    int32_t name = 0;  // text id
    // 1 heal, 2 maximum health, 3 attack, 4 attack speed, 5 move speed, 6 team shield, 7 gold, 8
    // extra soldier
    int32_t buffType = 0;
    float buffNum = 0;    // the buff's value
    int32_t buffQua = 0;  // quality group used when offers are drawn
    float priceNum = 0;

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    int32_t Name() const { return name; }
    int32_t BuffType() const { return buffType; }
    float BuffNum() const { return buffNum; }
    int32_t BuffQua() const { return buffQua; }
    float PriceNum() const { return priceNum; }
};
QV_SERIAL_CLASS(Table_Buff, "Table_Buff", id, name, buffType, buffNum, buffQua, priceNum);
