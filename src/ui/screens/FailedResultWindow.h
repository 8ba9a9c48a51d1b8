// FailedResultWindow: the defeat screen. On an ordinary battle it refills the squad's health and
// offers up to three soldier cards (two unlocked soldiers and one locked one), each revived by a
// rewarded video: the soldier joins the squad and the same level is built again. Its button
// gives up and returns to the chapter page. In the Double play mode there are no cards and the
// button fights the level again. Each view settles once: the first revive, give-up or retry
// wins, and later presses and video ends do nothing.
//
// Opened with one bool: the battle runs in the Double play mode.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/SoldierCtr.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/SoldierIcon.h"

namespace engine {
class Button;
}  // namespace engine

class FailedResultWindow final : public BaseWindow {
    QV_TYPE(FailedResultWindow)

public:
    static constexpr const char* kFailureSound = "Failure";

    FailedResultWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnDestroy() override;

    const std::vector<std::unique_ptr<SoldierIcon>>& cards() const { return allSoldierIcons; }

private:
    // Two unlocked soldiers and then one locked one (a third unlocked one when none is locked),
    // never more than there are.
    SoldierCtr::SoldierList DrawSoldiers();
    std::shared_ptr<SoldierModel> TakeUnlockSoldier();
    void AddCard(const std::shared_ptr<SoldierModel>& soldier);
    void WatchReviveAd(size_t card);
    void OnReviveRewarded(size_t card);
    void OnReturn();
    void GiveUp();
    void FightAgain();
    // Builds the lost level again: a special battle at its own chapter and level, any other one
    // as the player's current level.
    static void RebuildLevel();
    static engine::Task CreateSpecialBattle(int32_t chapter, int32_t level);
    // True for the first way out of this view, false after.
    bool Settle();

    SoldierCtr::SoldierList unlockSoldiers;
    std::vector<std::unique_ptr<SoldierIcon>> allSoldierIcons;
    SoldierCtr::SoldierList lockSoldiers;
    bool formSpecial = false;
    engine::Ref<engine::Transform> selectRwds;
    engine::Ref<engine::Button> returnBtn;
    engine::Ref<engine::Transform> imageAd;
    bool settled = false;
};
