/*
 * Gathers what a chest view works with: SetUIObject finds the widgets, and TakeChest reads the
 * chest, constants and player that the derived window then uses.
 */
#include "ui/screens/ChestWindow.h"

#include <nlohmann/json.hpp>

#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/WindowManager.h"

void ChestWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    chestImg = FindWidget<engine::Image>("ChestImg");
    GetInstantly = FindWidget<engine::Button>("Btn_GetInstantly");
    numCard = FindWidget<engine::Text>("NumCard");
    numGold = FindWidget<engine::Text>("NumGold");
    engine::Transform* button = GetInstantly ? &GetInstantly->transform() : nullptr;
    // Both markers are looked up beneath the button, so without it they are null too.
    diaWay = button ? button->Find("inside/content") : nullptr;
    adWay = button ? button->Find("inside/descContent/Img_Ad") : nullptr;
}

bool ChestWindow::TakeChest(const WindowArgs& args) {
    // Cleared first, so a refused opening leaves no chest from an earlier one.
    curRwdInfo = nullptr;
    if (!TakeArgs(args, curRwdInfo) || !curRwdInfo) return false;
    const auto& config = ConfigReader::configData;
    curCV = config && !config->Table_Constvar.empty() ? config->Table_Constvar.front() : nullptr;
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    // True promises only a chest: curCV is null when the table is empty, and callers check
    // curPlayer themselves.
    return true;
}

void ChestWindow::LogAppear() {
    ThirdSdkLog::SendEventLogDirectly("appear_reward_video",
                                      {{"Zhanshi_guangao", "zhanshi_bxjiasu"}});
}

void ChestWindow::CloseView() {
    WindowManager::Instance().CloseWindow(selfName, false);
}
