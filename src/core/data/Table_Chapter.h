// Table_Chapter: one chapter: its level gold factor, shop prices and chest gold.
#pragma once

#include <cstdint>

#include "engine/serial/Reflection.h"

class Table_Chapter {
public:
    int32_t id = 0;
    float goldFac = 0;  // gold factor of level rewards
    int32_t chaPrice = 0;
    int32_t buffPrice = 0;        // price of a shop buff
    int32_t silverChestCash = 0;  // gold in a silver chest
    int32_t goldChestCash = 0;    // gold in a gold chest

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    float GoldFac() const { return goldFac; }
    int32_t ChaPrice() const { return chaPrice; }
    int32_t BuffPrice() const { return buffPrice; }
    int32_t SilverChestCash() const { return silverChestCash; }
    int32_t GoldChestCash() const { return goldChestCash; }
};
QV_SERIAL_CLASS(Table_Chapter, "Table_Chapter", id, goldFac, chaPrice, buffPrice, silverChestCash,
                goldChestCash);
