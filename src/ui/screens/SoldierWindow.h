// SoldierWindow: the soldier tab of the navigation bar. A scrolling page of soldier cards in three
// groups, premium (unlocked by ad watches), unlocked and locked, each ordered by quality, lowest
// first. The cards open the soldier details themselves; the page only sorts the roster into the
// groups, and regroups a card whose soldier is unlocked or locked while the page is open. The
// page is kept: every open reads the roster anew and builds the cards, every close destroys them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/SoldierCtr.h"
#include "engine/core/Ref.h"
#include "engine/serial/Dictionary.h"
#include "engine/tasks/Task.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class VerticalLayoutGroup;
}
class SoldierIcon;
class SoldierModel;

class SoldierWindow final : public BaseWindow {
    QV_TYPE(SoldierWindow)

public:
    // Cards by soldier id, in the order they were added.
    using IconMap = engine::serial::Dictionary<int32_t, std::unique_ptr<SoldierIcon>>;

    SoldierWindow();
    ~SoldierWindow() override;

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void OnEnable(bool openFromNull) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnDisable() override;

    // Reads the roster anew.
    void RefreshData();
    // A card per soldier in its group, the groups sorted, then one layout pass.
    void RefreshUI();
    // The card of one soldier in the premium, unlocked or locked group.
    void InitUIStorageObj(const std::shared_ptr<SoldierModel>& soldier);
    void SortIcons();
    // Lowest quality first, ties in the group's order, by sibling order.
    void SortSingleIcons(const IconMap& icons);
    // Moves the card of a soldier whose lock state changed between the unlocked and locked
    // groups; premium cards stay.
    void RefreshUIByCertainSoldierRefresh(SoldierModel* soldier);

    // The cards of each group, for the page's readers.
    const IconMap& UnlockIcons() const { return soldierUnlockDic; }
    const IconMap& LockIcons() const { return soldierLockDic; }
    const IconMap& PremiumIcons() const { return soldierPremiumDic; }

private:
    // Switches off the shown vertical layout groups until the end of the frame, so that they lay
    // out once with every card in place.
    void PauseLayoutGroups();
    void ResumeLayoutGroups();
    engine::Task ResumeLayoutGroupsAfterFrame();
    void CloseIcons(IconMap& icons);

    SoldierCtr::SoldierMap soldierDic;
    IconMap soldierUnlockDic;
    IconMap soldierLockDic;
    IconMap soldierPremiumDic;
    engine::Ref<engine::Transform> contentUnlock;
    engine::Ref<engine::Transform> contentLock;
    engine::Ref<engine::Transform> contentPremium;
    // The layout groups switched off by the last build; a close switches them on again even when
    // it comes before the end of the frame.
    std::vector<engine::Ref<engine::VerticalLayoutGroup>> pausedGroups;
};
