#include "ui/screens/ChestPreviewWindow.h"

#include <nlohmann/json.hpp>

#include "core/data/ConfigReader.h"
#include "core/data/GlobalConfig.h"
#include "core/data/PlayerCtr.h"
#include "core/data/ResourcesType.h"
#include "core/services/GameTools.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"
#include "ui/screens/ChestView.h"

QV_REGISTER_TYPE(ChestPreviewWindow, BaseWindow);
QV_REGISTER_WINDOW(ChestPreviewWindow, WindowName::ChestPreviewWindow);

namespace {
void SetShown(engine::Transform* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
}  // namespace

ChestPreviewWindow::ChestPreviewWindow() {
    selfName = WindowName::ChestPreviewWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::OuterScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void ChestPreviewWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    opened = false;
    curRwdInfo = nullptr;
    if (!TakeArgs(args, curRwdInfo) || !curRwdInfo) return;
    const auto& config = ConfigReader::configData;
    curCV = config && !config->Table_Constvar.empty() ? config->Table_Constvar.front() : nullptr;
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    if (!curPlayer) return;
    InitUI();
    ThirdSdkLog::SendEventLogDirectly("appear_reward_video",
                                      {{"Zhanshi_guangao", "zhanshi_bxjiasu"}});
}

void ChestPreviewWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    chestImg = FindWidget<engine::Image>("ChestImg");
    GetInstantly = FindWidget<engine::Button>("Btn_GetInstantly");
    numCard = FindWidget<engine::Text>("NumCard");
    numGold = FindWidget<engine::Text>("NumGold");
    engine::Transform* button = GetInstantly ? &GetInstantly->transform() : nullptr;
    diaWay = button ? button->Find("inside/content") : nullptr;
    adWay = button ? button->Find("inside/descContent/Img_Ad") : nullptr;
}

void ChestPreviewWindow::InitUI() {
    curPlayer->AddChestInstOpenWay(curRwdInfo);
    way = curPlayer->GetInstChestOpenWay(curRwdInfo);

    ChestView::Show(*curRwdInfo, chestImg.get(), numCard.get(), numGold.get());

    const bool ready = IsReady();
    SetShown(diaWay.get(), !ready && way == 0);
    SetShown(adWay.get(), !ready && way == 1);

    if (GetInstantly) {
        GetInstantly->onClick.RemoveAllListeners();
        GetInstantly->onClick.AddListener(Action(this, &ChestPreviewWindow::OnGetInstantly));
    }
    RunTask(ChestView::RebuildLayouts(numCard, numGold));
}

bool ChestPreviewWindow::IsReady() const {
    return curRwdInfo->BeginOpen() &&
           curRwdInfo->TgtTime() - GameTools::GetTimeStampBySecond() <= 0;
}

bool ChestPreviewWindow::IsStillHeld() const {
    return curPlayer && curRwdInfo &&
           curPlayer->GetChestInfoByIndex(curRwdInfo->Pos()) == curRwdInfo;
}

void ChestPreviewWindow::OnGetInstantly() {
    if (opened) return;
    if (!IsStillHeld()) {
        CloseView();
        return;
    }
    if (IsReady()) {
        Opened(chestOpen::shijian);
        return;
    }
    if (way != 0) {
        ThirdSdkLog::SendEventLogDirectly("show_reward_video", {{"Laqi_guanggao", "Laqi_bxjiasu"}});
        UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &ChestPreviewWindow::OnAdWatched),
                        {}, {});
        return;
    }
    if (!curPlayer->ConsumeRes(ResourcesType::Diamond, kDiamondPrice, false)) return;
    Opened(chestOpen::zuanshi);
}

void ChestPreviewWindow::OnAdWatched() {
    // A video that ends after the view has opened its chest, or after the slot changed, grants
    // nothing.
    if (opened) return;
    if (!IsStillHeld()) {
        CloseView();
        return;
    }
    ThirdSdkLog::SendEventLogDirectly("complete_reward_video",
                                      {{"kanwan_guanggao", "kanwan_bxjiasu"}});
    Opened(chestOpen::shipin);
}

void ChestPreviewWindow::Opened(chestOpen openWay) {
    opened = true;
    ThirdSdkLog::SendEventLogDirectly("Baoxiang_Gk", {{"kaiqi_type", ChestOpenName(openWay)}});
    if (openWay == chestOpen::shijian) {
        curPlayer->OpenChest(curRwdInfo->Pos());
    } else {
        curPlayer->OpenChestDirectly(curRwdInfo->Pos());
    }
    CloseView();
}

void ChestPreviewWindow::CloseView() {
    WindowManager::Instance().CloseWindow(selfName, false);
}
