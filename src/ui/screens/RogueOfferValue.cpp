/*
 * Maps a quality to a price factor or a draw weight through fixed switches, and scales the
 * chapter's base prices. Soldier prices take their factor from GetPriceFac, while buff prices use
 * the buff's own PriceNum. The functions keep no state.
 */
#include "ui/screens/RogueOfferValue.h"

#include "core/data/Table_Buff.h"
#include "core/data/Table_Chapter.h"

float RogueOfferValue::GetPriceFac(int32_t quality) {
    switch (quality) {
        case 0:
        case 1:
            return 1.0f;
        case 2:
            return 1.5f;
        case 3:
            return 2.0f;
        case 4:
            return 3.0f;
        default:
            return 0.0f;
    }
}

int32_t RogueOfferValue::SoldierPrice(int32_t quality, const Table_Chapter& chapter) {
    const auto price =
        static_cast<int32_t>(GetPriceFac(quality) * static_cast<float>(chapter.ChaPrice()));
    // Integer division drops the last digit: quality 2 at a chapter price of 125 gives 187.5, cut
    // to 187, then 180. Anything below 10 becomes 0.
    return price / 10 * 10;
}

int32_t RogueOfferValue::BuffPrice(const Table_Buff& buff, const Table_Chapter& chapter) {
    return static_cast<int32_t>(buff.PriceNum() * static_cast<float>(chapter.BuffPrice()));
}

int32_t RogueOfferValue::GetSoldierQuaFac(int32_t quality) {
    // The five weights add up to 100.
    switch (quality) {
        case 0:
            return 20;
        case 1:
            return 45;
        case 2:
            return 30;
        case 3:
            return 4;
        case 4:
            return 1;
        default:
            return 0;
    }
}

int32_t RogueOfferValue::GetBuffQuaFac(int32_t buffQua) {
    // Buff qualities count from 1, unlike the soldiers', so 0 weighs nothing here.
    switch (buffQua) {
        case 1:
        case 2:
            return 47;
        case 3:
            return 6;
        default:
            return 0;
    }
}
