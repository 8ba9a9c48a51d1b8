#include "ui/screens/StickWindow.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/Tips.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(StickWindow, BaseWindow);
QV_REGISTER_WINDOW(StickWindow, WindowName::StickWindow);

namespace {
constexpr const char* kStartGameEvent = "StartGame";
}  // namespace

StickWindow::StickWindow() {
    selfName = WindowName::StickWindow;
    selfType = WindowType::Stick;
    sceneType = ScenesType::OuterScene;
    alwaysSet = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void StickWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
}

void StickWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    btnSetting = FindWidget<engine::Button>("Btn-Setting");
    toggle2Shop = FindWidget<engine::Toggle>("Btn-ToShop");
    toggle2Perk = FindWidget<engine::Toggle>("Btn-ToPerk");
    toggle2Battle = FindWidget<engine::Toggle>("Btn-ToBattle");
    toggle2Soldier = FindWidget<engine::Toggle>("Btn-ToSoldier");
    toggle2Instance = FindWidget<engine::Toggle>("Btn-ToInstance");
    textGold = FindWidget<engine::Text>("Text-Gold");
    textDia = FindWidget<engine::Text>("Text-Diamond");
    const auto bindPage = [this](const engine::Ref<engine::Toggle>& toggle, WindowName page) {
        if (!toggle) return;
        engine::Toggle* target = toggle.get();
        toggle->onValueChanged.AddListener(
            [this, target, page](bool isOn) { SwitchPage(*target, isOn, page); });
    };
    const auto bindTip = [this](const engine::Ref<engine::Toggle>& toggle) {
        if (!toggle) return;
        engine::Toggle* target = toggle.get();
        toggle->onValueChanged.AddListener(
            [this, target](bool isOn) { ShowPlaceholderTip(*target, isOn); });
    };
    bindTip(toggle2Shop);
    bindPage(toggle2Perk, WindowName::PerkWindow);
    bindPage(toggle2Battle, WindowName::ToBattleWindow);
    bindPage(toggle2Soldier, WindowName::SoldierWindow);
    bindTip(toggle2Instance);
}

void StickWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (btnSetting) {
        btnSetting->onClick.AddListener(
            [] { WindowManager::Instance().OpenWindow(WindowName::SettingPopupWindow); });
    }
}

void StickWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    ReportStartGame();
    InitToggleAnime();
    RefreshUI();
}

void StickWindow::OnAddListener() {
    EventCenter::AddListener(GameEventType::BROADCAST_ALL_GOLDCHANGE, GetType(),
                             CallBack<>(this, &StickWindow::RefreshUI));
    EventCenter::AddListener(GameEventType::BROADCAST_ALL_DIASTONECHANGE, GetType(),
                             CallBack<>(this, &StickWindow::RefreshUI));
}

void StickWindow::OnRemoveListener() {
    BaseWindow::OnRemoveListener();
    EventCenter::RemoveListener(GameEventType::BROADCAST_ALL_GOLDCHANGE, GetType(),
                                CallBack<>(this, &StickWindow::RefreshUI));
    EventCenter::RemoveListener(GameEventType::BROADCAST_ALL_DIASTONECHANGE, GetType(),
                                CallBack<>(this, &StickWindow::RefreshUI));
}

void StickWindow::RefreshUI() {
    if (!curPlayer) return;
    basicInfo = curPlayer->GetBasicInfo();
    if (textGold) textGold->SetText(std::to_string(basicInfo.gold));
    if (textDia) textDia->SetText(std::to_string(basicInfo.diamond));
}

void StickWindow::ReportStartGame() {
    if (!curPlayer || curPlayer->EventSendBefore(kStartGameEvent)) return;
    ThirdSdkLog::SendEventLog(kStartGameEvent, nlohmann::json::object());
    curPlayer->RefreshEventSend(kStartGameEvent);
}

void StickWindow::InitToggleAnime() {
    if (!toggle2Battle || !toggle2Battle->gameObject().activeSelf()) return;
    toggle2Battle->SetIsOn(false);
    toggle2Battle->SetIsOn(true);
}

bool StickWindow::CanSwitchWindow(const engine::Toggle& toggle) {
    const int index = toggle.transform().GetSiblingIndex();
    if (index == curOpenWindowIndex) return false;
    curOpenWindowIndex = index;
    return true;
}

void StickWindow::CloseCurWindow() {
    if (curOpenWinName != WindowName::NullWindow) {
        WindowManager::Instance().CloseWindow(curOpenWinName, false);
    }
}

void StickWindow::SwitchPage(const engine::Toggle& toggle, bool isOn, WindowName page) {
    if (!isOn || !CanSwitchWindow(toggle)) return;
    CloseCurWindow();
    WindowManager::Instance().OpenWindow(page);
    curOpenWinName = page;
}

void StickWindow::ShowPlaceholderTip(const engine::Toggle& toggle, bool isOn) {
    if (!isOn || !CanSwitchWindow(toggle)) return;
    Tips::Instance().ShowFloatTips(L::G(kPlaceholderTipId));
}
