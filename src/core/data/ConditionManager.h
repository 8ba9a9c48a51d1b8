// ConditionManager: decides the unlock conditions of soldiers: type 1 always holds, type 15
// [chapter, level] holds once the player has reached that chapter and 0-based level; every other
// condition never holds. Scene singleton on the object "ConditionManager", made on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/PlayerModel.h"
#include "core/services/SceneSingleton.h"

class ConditionManager final : public SceneSingleton<ConditionManager> {
    QV_TYPE(ConditionManager)

public:
    static constexpr int32_t kAlwaysType = 1;
    static constexpr int32_t kChapterLevelType = 15;

    // The player when the manager was made.
    std::shared_ptr<PlayerModel> curPlayer;

    bool ConditionJudge(int32_t type, int32_t num) const;
    bool ConditionJudge(int32_t type, const std::vector<int32_t>& nums) const;
    // The player is past chapter nums[0], or in it at level nums[1] or later.
    bool FulfillChapAndLvlNum(const std::vector<int32_t>& nums) const;
    bool OpenInstantly() const { return true; }

protected:
    void SingletonAwake() override;
};
