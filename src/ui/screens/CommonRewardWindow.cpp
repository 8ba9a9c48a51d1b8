/*
 * Shows one card per item and runs the caller's action at the end of the view. Awake stores the
 * items and the action, OnEnable builds the cards under the content node found by SetUIObject, and
 * OnDestroy closes them before running the action.
 */
#include "ui/screens/CommonRewardWindow.h"

#include <utility>

#include "core/data/GlobalConfig.h"
#include "ui/framework/ItemIcon.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(CommonRewardWindow, BaseWindow);
QV_REGISTER_WINDOW(CommonRewardWindow, WindowName::CommonRewardWindow);

void CommonRewardWindow::Show(const std::vector<ItemModel>& items, const Action& destroyAct) {
    WindowManager& windows = WindowManager::Instance();
    windows.CloseWindow(WindowName::CommonRewardWindow, true);
    windows.OpenWindow(WindowName::CommonRewardWindow, items, destroyAct);
}

CommonRewardWindow::CommonRewardWindow() {
    selfName = WindowName::CommonRewardWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::MixScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

// Defined here, where ItemIcon is complete; the header only declares it, and destroying the
// unique_ptr elements needs the full type.
CommonRewardWindow::~CommonRewardWindow() = default;

void CommonRewardWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    itemInfo.clear();
    destroyAct = {};
    // The list-only form is tried first and leaves destroyAct empty; only if it is refused are a
    // list and an action read.
    if (!TakeArgs(args, itemInfo)) TakeArgs(args, itemInfo, destroyAct);
    allIcons.clear();
}

void CommonRewardWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    rwdContent = GetRoot()->Find("RwdContent");
}

void CommonRewardWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    RefreshUI();
}

void CommonRewardWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    for (const std::unique_ptr<ItemIcon>& icon : allIcons) icon->CloseIcon(true);
    allIcons.clear();
    // Taken out of the member before the call, so the action cannot run a second time from it.
    const Action act = std::exchange(destroyAct, Action{});
    act();
}

void CommonRewardWindow::RefreshUI() {
    for (const ItemModel& item : itemInfo) {
        auto icon = std::make_unique<ItemIcon>(item, rwdContent.get());
        icon->NewIcon();
        allIcons.push_back(std::move(icon));
    }
}
