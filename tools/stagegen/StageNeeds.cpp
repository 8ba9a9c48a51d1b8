/*
 * Collects the difficulties named by the level plans, adds the tutorial's, and sorts each one's
 * largest group count into the tutorial, hard or custom needs. Sets drop duplicates and keep the
 * sizes ascending.
 */
#include "StageNeeds.h"

#include <algorithm>
#include <set>

#include "core/data/ConfigData.h"

namespace stagegen {

namespace {

// Takes the second value as the upper end: {2, 5} gives 5, {3} gives 3, and an empty list 0.
int MaxOf(const std::vector<int32_t>& range) {
    return range.size() > 1 ? range[1] : (range.empty() ? 0 : range[0]);
}

// mapSize must be 1 to 5, as it indexes the columns unchecked. An empty column or a leading 0
// means not offered.
bool Offers(const Table_Star& row, int mapSize) {
    const std::vector<int32_t>* columns[] = {&row.map1, &row.map2, &row.map3, &row.map4, &row.map5};
    const std::vector<int32_t>& column = *columns[mapSize - 1];
    return !column.empty() && column[0] != 0;
}

}  // namespace

StageNeeds NeedsOf(const ConfigData& config) {
    std::set<int> difficulties;
    for (const auto& plan : config.Table_LevelRevise) {
        difficulties.insert(plan->creepNum.begin(), plan->creepNum.end());
    }
    difficulties.insert(kTutorialDifficulty);
    StageNeeds needs;
    std::set<int> sizes;
    for (int d : difficulties) {
        // Rows are found by position: difficulty 1 is row 0.
        if (d < 1 || d > static_cast<int>(config.Table_Star.size())) continue;
        const Table_Star& row = *config.Table_Star[static_cast<size_t>(d - 1)];
        const int groups = MaxOf(row.mstGroup);
        if (d == kTutorialDifficulty) {
            needs.tutorialGroups = groups;
        } else if (d >= kFirstHardDifficulty) {
            needs.hardGroups[d] = groups;
        } else {
            for (int size = 1; size <= 5; ++size) {
                if (!Offers(row, size)) continue;
                sizes.insert(size);
                needs.customGroups[size] = std::max(needs.customGroups[size], groups);
            }
        }
    }
    needs.fightingSizes.assign(sizes.begin(), sizes.end());
    return needs;
}

}  // namespace stagegen
