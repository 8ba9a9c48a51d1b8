// RogueBuy: how a battle pick was paid for, as the analytics events name it.
#pragma once

#include <cstdint>
#include <string_view>

enum class RogueBuy : int32_t {
    jinbi = 0,    // gold
    shipin = 1,   // rewarded video
    mianfei = 2,  // free
};

constexpr std::string_view RogueBuyName(RogueBuy way) {
    switch (way) {
        case RogueBuy::jinbi:
            return "jinbi";
        case RogueBuy::shipin:
            return "shipin";
        case RogueBuy::mianfei:
            return "mianfei";
    }
    return {};
}
