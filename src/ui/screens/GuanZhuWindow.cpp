/*
 * Offers a chest for following the game's account: Awake takes the chest from the arguments,
 * InitUI draws it and connects the button, and the platform's answer comes back to Success or
 * Fail, both of which close the view.
 */
#include "ui/screens/GuanZhuWindow.h"

#include "core/data/GlobalConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkCore.h"
#include "ui/framework/WindowRegistry.h"
#include "ui/screens/ChestView.h"

QV_REGISTER_TYPE(GuanZhuWindow, BaseWindow);
QV_REGISTER_WINDOW(GuanZhuWindow, WindowName::GuanZhuWindow);

GuanZhuWindow::GuanZhuWindow() {
    selfName = WindowName::GuanZhuWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::OuterScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void GuanZhuWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    // InitUI dereferences curRwdInfo, so without a chest nothing is drawn, connected or logged.
    if (!TakeChest(args)) return;
    InitUI();
    LogAppear();
}

void GuanZhuWindow::InitUI() {
    ChestView::Show(*curRwdInfo, chestImg.get(), numCard.get(), numGold.get());
    if (GetInstantly) {
        GetInstantly->onClick.AddListener([this] {
            ThirdSdkCore::FollowDouYin({this, &GuanZhuWindow::Success},
                                       {this, &GuanZhuWindow::Fail});
        });
    }
    RunTask(ChestView::RebuildLayouts(numCard, numGold));
}

void GuanZhuWindow::Success() {
    // The player's mark is tested here, when the answer arrives, so repeated successes grant one
    // chest. A repeat still closes the view.
    if (curPlayer && curRwdInfo && !curPlayer->GetHasGuanZhu()) {
        // Marked first, so a success reported again while the grant runs finds it taken.
        curPlayer->HasGuanZhu();
        curRwdInfo->OpenChestDirectly();
    }
    CloseView();
}

void GuanZhuWindow::Fail() {
    CloseView();
}
