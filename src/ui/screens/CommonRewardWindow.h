// CommonRewardWindow: the plain reward pop-up, a row of item cards for items the caller has
// already granted. Opened with the item list, or with the list and an action that runs once
// when the view is destroyed (after its cards are gone). It closes through its close button.
//
// Show is the way to open it with an action: a shown instance is closed (running its own
// action) first, so the new action is never lost to an open that finds the window shown.
#pragma once

#include <memory>
#include <vector>

#include "core/data/ItemModel.h"
#include "engine/core/Ref.h"
#include "ui/framework/Action.h"
#include "ui/framework/BaseWindow.h"

class ItemIcon;

class CommonRewardWindow final : public BaseWindow {
    QV_TYPE(CommonRewardWindow)

public:
    // Opens a fresh view with `items` and `destroyAct`, closing a shown one first.
    static void Show(const std::vector<ItemModel>& items, const Action& destroyAct);

    CommonRewardWindow();
    ~CommonRewardWindow() override;

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void OnEnable(bool openFromNull) override;
    void OnDestroy() override;

    void RefreshUI();

private:
    std::vector<ItemModel> itemInfo;
    std::vector<std::unique_ptr<ItemIcon>> allIcons;
    Action destroyAct;
    engine::Ref<engine::Transform> rwdContent;
};
