// RogueOfferDraw: the draws of the in-battle shop's and picks' offers. Soldiers come from the
// unlocked kinds (each drawn kind leaves the list, so the offers differ) or, for the shop's third
// slot, from the locked kinds; buffs come from the rows of asked qualities, filtered by what the
// squad already has. A draw with nothing left to draw gives no offer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/SoldierCtr.h"
#include "core/data/Table_Buff.h"

class PlayerModel;

class RogueOfferDraw {
public:
    // The buff id whose presence in the battle keeps every other type-6 buff out of the draws.
    static constexpr int32_t kTeamShieldBuffId = 16;

    // With `wantLocked` and a locked kind left: a random locked kind (the list stays). Otherwise
    // a random unlocked kind, taken out of `unlockSoldiers`; null when none is left.
    static std::shared_ptr<SoldierModel> RandomSoldier(SoldierCtr::SoldierList& unlockSoldiers,
                                                       const SoldierCtr::SoldierList& lockSoldiers,
                                                       bool wantLocked);
    // Appends one buff of a quality in `quaSet` to `allBuff` unless it holds three already: not
    // one it holds, not a third of a type it holds twice, no healing at full battle health, no
    // type 6 once the battle holds the team shield, and in the shop no gold. Appends nothing when
    // no candidate is left.
    static void RandomBuff(std::vector<Table_Buff>& allBuff, const std::vector<int32_t>& quaSet,
                           bool isShop, const PlayerModel& player);
    // Removes every buff of type `buffType`.
    static void RemoveCertainTypeBuffList(std::vector<Table_Buff>& buffs, int32_t buffType);
    // Orders the buffs by buffQua, lowest first.
    static void SortByQuality(std::vector<Table_Buff>& buffs);
};
