// SpawnArea: where the squad enters the level. Its set-up moves the squad's control point there,
// creates the leader in the front slot and the carried soldiers at the spawn point (they walk to
// their slots, shortest attack distance in front), re-applies the saved battle buffs and shows the
// helicopter that has just dropped the squad off.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/serial/Dictionary.h"

class SpawnArea final : public engine::Component {
    QV_TYPE(SpawnArea)

public:
    // The leader of Double mode, and the saved buff that stands for one Airman.
    static constexpr int32_t kDoubleLeaderId = 1001;
    static constexpr int32_t kAirmanBuffId = 18;

    // Brings in the squad.
    void InitArea();
    // Every kind repeated by its count (counts of 0 or less left out), shortest attack distance
    // first; 1201 ranks with 1001's distance and a kind the roster lacks with 0.
    static std::vector<int32_t> SortSoldier(
        const engine::serial::Dictionary<int32_t, int32_t>& dic);

private:
    // The saved battle buffs, each as often as its count.
    void ApplySavedBuffs();
    void ShowHelicopter();
};
