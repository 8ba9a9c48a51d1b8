/*
 * Derives both grounds for a soldier's red dot from the player's holdings and the clock, without
 * keeping any state.
 */
#include "ui/framework/SoldierRedDot.h"

#include "core/data/PlayerModel.h"
#include "core/data/SoldierModel.h"
#include "core/services/GameTools.h"

bool SoldierRedDot::IsLuckyLevel(int32_t level) {
    // The range test comes first, as shifting 32 bits by 32 or more is undefined. Level 5 finds
    // its bit set, level 4 does not.
    return level >= 0 && level < 32 && ((kLuckyLevelMask >> level) & 1U) != 0;
}

SoldierRedDot SoldierRedDot::Of(PlayerModel& player, const SoldierModel& soldier) {
    SoldierRedDot dot;
    // At the maximum level the costs are those of the last level: no upgrade is possible.
    dot.affordable = soldier.Lvl() < soldier.MaxLvl() &&
                     player.UseItems(soldier.ChipId(), soldier.CurNeedChips(), true, false) &&
                     player.ConsumeRes(ResourcesType::Gold, soldier.CurNeedGold(), true);
    if (IsLuckyLevel(soldier.Lvl())) {
        const int64_t stamp = player.GetCurLvlLuckyTgtStamp(soldier.Id(), soldier.Lvl());
        // A stamp equal to the current second already counts as over.
        dot.lucky = static_cast<int32_t>(stamp - GameTools::GetTimeStampBySecond()) > 0;
    }
    return dot;
}
