// ItemType: the kind of an item (Table_Item.itemType and the item models built from it).
#pragma once

#include <cstdint>

enum class ItemType : int32_t {
    SoldierClip = 1,  // soldier chips, counted in the player's items
    Res = 2,          // resources: 1020 gold, 1021 diamonds
    BattleItems = 3,  // no item of this kind is ever made
    BlueGuy = 99,     // the extra soldier 1201 of the record reward
};
