#include "ui/screens/GuanZhuWindow.h"

#include <nlohmann/json.hpp>

#include "core/data/ConfigReader.h"
#include "core/data/GlobalConfig.h"
#include "core/data/PlayerCtr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkCore.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/WindowManager.h"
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
    curRwdInfo = nullptr;
    if (!TakeArgs(args, curRwdInfo) || !curRwdInfo) return;
    const auto& config = ConfigReader::configData;
    curCV = config && !config->Table_Constvar.empty() ? config->Table_Constvar.front() : nullptr;
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    InitUI();
    ThirdSdkLog::SendEventLogDirectly("appear_reward_video",
                                      {{"Zhanshi_guangao", "zhanshi_bxjiasu"}});
}

void GuanZhuWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    chestImg = FindWidget<engine::Image>("ChestImg");
    GetInstantly = FindWidget<engine::Button>("Btn_GetInstantly");
    numCard = FindWidget<engine::Text>("NumCard");
    numGold = FindWidget<engine::Text>("NumGold");
    engine::Transform* button = GetInstantly ? &GetInstantly->transform() : nullptr;
    diaWay = button ? button->Find("inside/content") : nullptr;
    adWay = button ? button->Find("inside/descContent/Img_Ad") : nullptr;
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

void GuanZhuWindow::CloseView() {
    WindowManager::Instance().CloseWindow(selfName, false);
}
