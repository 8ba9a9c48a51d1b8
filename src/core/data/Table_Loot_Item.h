// Table_Loot_Item: the contents of the breakable loot case (row 0 only).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/Reflection.h"

class Table_Loot_Item {
public:
    // A plain row: the members are public, and the accessors hand out references into it, valid
    // only while the row itself lives.
    int32_t id = 0;
    // Nothing here ties the lengths of the five lists together, so code that pairs them by index
    // must check each size.
    std::vector<int32_t> itemType;
    std::vector<int32_t> itemNum;
    std::vector<int32_t> itemWeight;
    std::vector<int32_t> minNum;
    std::vector<int32_t> maxNum;

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    const std::vector<int32_t>& ItemType() const { return itemType; }
    const std::vector<int32_t>& ItemNum() const { return itemNum; }
    const std::vector<int32_t>& ItemWeight() const { return itemWeight; }
    const std::vector<int32_t>& MinNum() const { return minNum; }
    const std::vector<int32_t>& MaxNum() const { return maxNum; }
};
QV_SERIAL_CLASS(Table_Loot_Item, "Table_Loot_Item", id, itemType, itemNum, itemWeight, minNum,
                maxNum);
