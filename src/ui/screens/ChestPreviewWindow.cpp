/*
 * Fills the preview from the chest given at opening and leads its one button to one of three
 * openings: by the elapsed timer, by diamonds or by a watched video. Awake needs both a chest and
 * a player before it calls InitUI, which dereferences them unchecked. The tap and the video
 * callback both check the opened flag and the slot again, and each successful path ends in Opened.
 */
#include "ui/screens/ChestPreviewWindow.h"

#include <nlohmann/json.hpp>

#include "core/data/GlobalConfig.h"
#include "core/data/ResourcesType.h"
#include "core/services/GameTools.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/UIUtil.h"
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
    if (!TakeChest(args) || !curPlayer) return;
    InitUI();
    LogAppear();
}

void ChestPreviewWindow::InitUI() {
    // The player model has to settle the chest's instant way before the next line reads it back.
    curPlayer->AddChestInstOpenWay(curRwdInfo);
    way = curPlayer->GetInstChestOpenWay(curRwdInfo);

    ChestView::Show(*curRwdInfo, chestImg.get(), numCard.get(), numGold.get());

    const bool ready = IsReady();
    SetShown(diaWay.get(), !ready && way == 0);
    SetShown(adWay.get(), !ready && way == 1);

    if (GetInstantly) {
        // Earlier listeners go first, so running InitUI again still leaves one handler and a tap
        // acts once.
        GetInstantly->onClick.RemoveAllListeners();
        GetInstantly->onClick.AddListener(Action(this, &ChestPreviewWindow::OnGetInstantly));
    }
    RunTask(ChestView::RebuildLayouts(numCard, numGold));
}

bool ChestPreviewWindow::IsReady() const {
    // A chest whose timer has not started is never ready, whatever its target time. The end is
    // inclusive: with a target of 1000, second 999 leaves 1 and is too early, while second 1000
    // leaves 0 and is ready.
    return curRwdInfo->BeginOpen() &&
           curRwdInfo->TgtTime() - GameTools::GetTimeStampBySecond() <= 0;
}

bool ChestPreviewWindow::IsStillHeld() const {
    // Compares the chest objects themselves, not their contents, so another chest of the same type
    // in this slot does not count.
    return curPlayer && curRwdInfo &&
           curPlayer->GetChestInfoByIndex(curRwdInfo->Pos()) == curRwdInfo;
}

void ChestPreviewWindow::OnGetInstantly() {
    if (opened) return;
    if (!IsStillHeld()) {
        CloseView();
        return;
    }
    // Tested before the instant ways, so a chest that is ready costs neither diamonds nor a video.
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
    // When the diamonds cannot be taken, the view stays open and the chest unopened, so the player
    // can tap again.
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
