// IconType: the kind of an icon card.
#pragma once

#include <cstdint>

enum class IconType : int32_t {
    SoldierIcon = 0,
    OutfitIcon = 1,
    ItemIcon = 2,
    BuffIcon = 3,
};
