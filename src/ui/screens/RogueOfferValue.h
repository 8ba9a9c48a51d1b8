// RogueOfferValue: what an offer of the in-battle shop and picks is worth: its gold price in the
// shop, and its weight when a pick draws the granted card.
#pragma once

#include <cstdint>

class Table_Buff;
class Table_Chapter;

class RogueOfferValue {
public:
    // The price factor of a 0-based soldier quality: 1, 1, 1.5, 2, 3, and 0 for any other.
    static float GetPriceFac(int32_t quality);
    // (int)(factor x chaPrice) cut to whole tens.
    static int32_t SoldierPrice(int32_t quality, const Table_Chapter& chapter);
    // (int)(priceNum x buffPrice), not cut.
    static int32_t BuffPrice(const Table_Buff& buff, const Table_Chapter& chapter);
    // The pick weight of a 0-based soldier quality: 20, 45, 30, 4, 1, and 0 for any other.
    static int32_t GetSoldierQuaFac(int32_t quality);
    // The pick weight of a buff quality: 47, 47, 6 for 1 to 3, and 0 for any other.
    static int32_t GetBuffQuaFac(int32_t buffQua);
};
