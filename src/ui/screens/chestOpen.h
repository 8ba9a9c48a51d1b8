// chestOpen: how a chest was opened, as the analytics record "Baoxiang_Gk" names it.
#pragma once

#include <cstdint>
#include <string_view>

enum class chestOpen : int32_t {
    shipin = 0,   // at once, after a rewarded video
    zuanshi = 1,  // at once, for diamonds
    shijian = 2,  // when its timer ran out
};

constexpr std::string_view ChestOpenName(chestOpen way) {
    switch (way) {
        case chestOpen::shipin:
            return "shipin";
        case chestOpen::zuanshi:
            return "zuanshi";
        case chestOpen::shijian:
            return "shijian";
    }
    return {};
}
