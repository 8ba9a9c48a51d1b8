/*
 * The single-number overload of ConditionJudge accepts only type 1 and the list overload only type
 * 15, which it settles by comparing with the player cached in SingletonAwake.
 */
#include "core/data/ConditionManager.h"

#include "core/data/PlayerCtr.h"

QV_REGISTER_TYPE(ConditionManager, engine::Component);

void ConditionManager::SingletonAwake() {
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
}

bool ConditionManager::ConditionJudge(int32_t type, int32_t) const {
    return type == kAlwaysType;
}

bool ConditionManager::ConditionJudge(int32_t type, const std::vector<int32_t>& nums) const {
    return type == kChapterLevelType && FulfillChapAndLvlNum(nums);
}

bool ConditionManager::FulfillChapAndLvlNum(const std::vector<int32_t>& nums) const {
    if (!curPlayer || nums.size() < 2) return false;
    const int32_t chap = curPlayer->GetCurChap();
    // For nums {3, 4}, chapter 4 level 0 passes, while chapter 3 needs level 4 or later.
    return chap > nums[0] || (chap == nums[0] && curPlayer->GetCurLvl() >= nums[1]);
}
