/*
 * Turns a finished share into a single reward and passes the end of the battle on when the view
 * goes away. Awake stores the type, the running battle and the play mode; OnEnable, ShareSuccess
 * and OnDestroy read them, so it has to run first. A press goes through Share to the recorder,
 * which answers with ShareSuccess or ShareFail, and both ignore an answer that comes after the
 * grant or while the view is not visible. OnDestroy then sends RECORD_CLOSE with one of two
 * receiver types.
 */
#include "ui/screens/RecordWindow.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "battle/control/BloodAccount.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/map/FinishArea.h"
#include "core/data/GlobalConfig.h"
#include "core/data/ItemModel.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/ResourcesType.h"
#include "core/services/EventCenter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "platform/ThirdSdkRecorder.h"
#include "ui/framework/Tips.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(RecordWindow, BaseWindow);
QV_REGISTER_WINDOW(RecordWindow, WindowName::RecordWindow);

RecordWindow::RecordWindow() {
    selfName = WindowName::RecordWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::BattleScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void RecordWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    rewarded = false;
    curType = 0;
    TakeArgs(args, curType);
    BattleDataManager* data = BattleDataManager::TryGet();
    battle = data;
    // Without a battle the mode counts as not Double, so the soldier stays part of the offer.
    speMode = data && data->CurrentGamePlayMode == GamePlayMode::Double;
}

void RecordWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    recImage = FindWidget<engine::RawImage>("tgtImage");
    shareBtn = FindWidget<engine::Button>("Btn_Share");
    shareBtn2 = FindWidget<engine::Button>("Btn_Share2");
    shareBtn3 = FindWidget<engine::Button>("BgPhone");
    blueGuy = FindWidget<engine::Image>("BlueGuy");
    plus = FindWidget<engine::Text>("plus");
}

void RecordWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    for (const engine::Ref<engine::Button>& button : {shareBtn, shareBtn2, shareBtn3}) {
        if (button) button->onClick.AddListener([this] { Share(); });
    }
}

void RecordWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    // Without a still picture the phone's own screen shows instead of an empty rectangle.
    if (recImage) {
        recImage->SetTexture(ThirdSdkRecorder::renderTexture);
        recImage->SetEnabled(ThirdSdkRecorder::renderTexture != nullptr);
    }
    // ShareSuccess leaves the soldier out in this mode, so its picture and the plus sign are
    // hidden to match.
    if (speMode) {
        if (plus) plus->gameObject().SetActive(false);
        if (blueGuy) blueGuy->gameObject().SetActive(false);
    }
}

void RecordWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    // A battle that has ended or been replaced must not receive this view's close event.
    if (!battle || battle.get() != BattleDataManager::TryGet()) return;
    if (curType != 0) {
        EventCenter::Broadcast(GameEventType::RECORD_CLOSE, {&FinishArea::StaticType()});
        return;
    }
    // For type 0 a defeat window on the scene means the defeat has already been presented.
    if (WindowManager::Instance().IsCertainWinOnScene(WindowName::FailedResultWindow)) return;
    EventCenter::Broadcast(GameEventType::RECORD_CLOSE, {&BloodAccount::StaticType()});
}

void RecordWindow::Share() {
    ThirdSdkRecorder::ShareRecord({this, &RecordWindow::ShareSuccess},
                                  {this, &RecordWindow::ShareFail}, {});
}

void RecordWindow::ShareSuccess() {
    if (rewarded || !IsVisible()) return;
    // Set before the close and the grants, so another success arriving during them stops at the
    // check above.
    rewarded = true;
    WindowManager::Instance().CloseWindow(selfName, false);
    PlayerCtr::Instance().AddPlayerResource(ResourcesType::Gold, kRewardGold);
    // Mirrors the grants for display: 1000 gold, plus one soldier 1201 outside Double.
    std::vector<ItemModel> rewards{ItemModel(ItemModel::kGoldId, kRewardGold)};
    if (!speMode) {
        if (const auto player = PlayerCtr::Instance().GetCurPlayerInfo()) {
            player->RefreshBattleSquadList(kRewardSoldier);
        }
        rewards.emplace_back(kRewardSoldier, 1, ItemType::BlueGuy);
    }
    WindowManager::Instance().OpenWindow(WindowName::CommonRewardWindow, rewards);
    ThirdSdkLog::SendEventLogDirectly("Fenxiang", {{"jieguo", "true"}});
}

void RecordWindow::ShareFail() {
    // A failure leaves `rewarded` unset, so the player can share again and still earn the reward.
    if (rewarded || !IsVisible()) return;
    Tips::Instance().ShowFloatTips(L::G(kShareFailedTipId));
    ThirdSdkLog::SendEventLogDirectly("Fenxiang", {{"jieguo", "false"}});
}
