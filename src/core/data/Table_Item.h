// Table_Item: one item: its name and its ItemType.
#pragma once

#include <cstdint>

#include "engine/serial/Reflection.h"

class Table_Item {
public:
    int32_t id = 0;
    int32_t itemName = 0;  // text id
    int32_t itemType = 0;  // ItemType

    // Read-only views of the fields.
    int32_t ItemId() const { return id; }
    int32_t ItemName() const { return itemName; }
    int32_t ItemType() const { return itemType; }
};
QV_SERIAL_CLASS(Table_Item, "Table_Item", id, itemName, itemType);
