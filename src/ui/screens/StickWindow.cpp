/*
 * Keeps a currency bar and its tabs in step with the player's data. Enabling the bar reports the
 * first start, flips the battle tab and refreshes the texts and dots; after that the events in
 * kListeners repeat the refreshes. Tab changes arrive through the toggle listeners bound in
 * SetUIObject, and CanSwitchWindow filters them by the tab index it remembers. The soldier dot
 * also drives itself: its refresh starts a timed task for each lucky soldier, and those tasks call
 * the same refresh until it ends them.
 */
#include "ui/screens/StickWindow.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ConfigData.h"
#include "core/data/ConfigReader.h"
#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "core/services/CoroutineManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/SoldierRedDot.h"
#include "ui/framework/Tips.h"
#include "ui/framework/WindowListeners.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(StickWindow, BaseWindow);
QV_REGISTER_WINDOW(StickWindow, WindowName::StickWindow);

namespace {
constexpr const char* kStartGameEvent = "StartGame";
const engine::Vector3 kRedDotOffset(-20.0f, -20.0f, 0.0f);
constexpr float kRedDotCheckSeconds = 1.0f;
// The two icons of a tab that carry its red dot.
constexpr std::string_view kTabDotPaths[] = {"bg/SelectIcon", "bg/UnselectIcon"};

// Added and removed in this order; two handlers hear the gold change.
constexpr WindowListener<StickWindow> kListeners[] = {
    {GameEventType::BROADCAST_ALL_GOLDCHANGE, &StickWindow::RefreshUI},
    {GameEventType::BROADCAST_ALL_DIASTONECHANGE, &StickWindow::RefreshUI},
    {GameEventType::BROADCAST_ALL_PERKUPGRADE, &StickWindow::RefreshRedDotPerk},
    {GameEventType::BROADCAST_ALL_GOLDCHANGE, &StickWindow::RefreshRedDotSoldier},
    {GameEventType::BROADCAST_ALL_SOLDIERCHIPCONSUME, &StickWindow::RefreshRedDotSoldier},
    {GameEventType::BROADCAST_ALL_SOLDIERLVLUP, &StickWindow::RefreshRedDotSoldier},
};

// The perk upgrade price at `level`, or null (logged) when the table has no row for it.
const Table_Perkup* PerkupRow(int32_t level) {
    const ConfigData* config = ConfigReader::configData.get();
    // The level is used directly as the row index, so level 0 reads the first row. The sign is
    // tested before the cast, which would turn a negative level into a huge index.
    if (config && level >= 0 && static_cast<size_t>(level) < config->Table_Perkup.size()) {
        if (const Table_Perkup* row = config->Table_Perkup[static_cast<size_t>(level)].get()) {
            return row;
        }
    }
    engine::Log::Warning("StickWindow: no Table_Perkup row for level " + std::to_string(level));
    return nullptr;
}

void SetTabRedDot(const engine::Ref<engine::Toggle>& tab, bool show) {
    if (!tab) return;
    for (std::string_view path : kTabDotPaths) {
        engine::Transform* icon = tab->transform().Find(path);
        if (!icon) {
            engine::Log::Warning("StickWindow: no " + std::string(path) + " under " +
                                 tab->gameObject().name());
            // One missing icon does not stop the other from getting its dot.
            continue;
        }
        Tips::Instance().SetRedDot(*icon, show, kRedDotOffset);
    }
}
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
        // The handler runs long after this lambda has returned, so it captures the toggle's
        // pointer and the page by value; the listener hangs on that same toggle.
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
    AddWindowListeners<StickWindow>(*this, kListeners);
}

void StickWindow::OnRemoveListener() {
    BaseWindow::OnRemoveListener();
    RemoveWindowListeners<StickWindow>(*this, kListeners);
}

void StickWindow::OnDisable() {
    BaseWindow::OnDisable();
    // The base stopped the re-checks; a revived bar (no Awake) must start them anew.
    redDotCors.clear();
}

void StickWindow::RefreshUI() {
    if (!curPlayer) return;
    basicInfo = curPlayer->GetBasicInfo();
    if (textGold) textGold->SetText(std::to_string(basicInfo.gold));
    if (textDia) textDia->SetText(std::to_string(basicInfo.diamond));
    RefreshRedDotPerk();
    RefreshRedDotSoldier();
}

void StickWindow::RefreshRedDotPerk() {
    if (!curPlayer) return;
    // Without a price row the dot is switched off, and the cost is not asked for.
    const Table_Perkup* row = PerkupRow(curPlayer->GetChaInfo().lvl);
    SetTabRedDot(toggle2Perk,
                 row && curPlayer->ConsumeRes(ResourcesType::Gold, row->NeedGold(), true));
}

void StickWindow::RefreshRedDotSoldier() {
    if (!curPlayer) return;
    bool anyShown = false;
    // The loop does not stop at the first soldier with a dot, because each soldier's timed task
    // has to be started or ended on the way.
    for (const auto& soldier : SoldierCtr::Instance().GetUnlockSoldiers()) {
        if (!soldier) continue;
        const SoldierRedDot dot = SoldierRedDot::Of(*curPlayer, *soldier);
        anyShown = anyShown || dot.Shown();
        const auto stored = redDotCors.find(soldier->Id());
        if (dot.lucky) {
            // The map allows one task per soldier: a refresh that finds the id stored leaves the
            // running task alone, so frequent events do not pile up timers.
            if (stored == redDotCors.end())
                redDotCors.emplace(soldier->Id(), RunTask(SetRedCors()));
        } else if (stored != redDotCors.end()) {
            // The task has no exit of its own and is ended here, when the lucky state is over. The
            // handle leaves both the window's task list and the map, so a later lucky level-up of
            // the same soldier starts a new task.
            CoroutineManager::Instance()->Terminate(stored->second);
            std::erase(coroutines, stored->second);
            redDotCors.erase(stored);
        }
    }
    SetTabRedDot(toggle2Soldier, anyShown);
}

engine::Task StickWindow::SetRedCors() {
    for (;;) {
        // The wait comes first because the refresh that starts this task is already checking the
        // dot.
        co_await engine::WaitRealSeconds{kRedDotCheckSeconds};
        RefreshRedDotSoldier();
    }
}

void StickWindow::ReportStartGame() {
    // The sent mark lives in the player model, not in the window, so reopening the bar does not
    // report again.
    if (!curPlayer || curPlayer->EventSendBefore(kStartGameEvent)) return;
    ThirdSdkLog::SendEventLog(kStartGameEvent, nlohmann::json::object());
    curPlayer->RefreshEventSend(kStartGameEvent);
}

void StickWindow::InitToggleAnime() {
    if (!toggle2Battle || !toggle2Battle->gameObject().activeSelf()) return;
    // Switching off first makes the next line a real change of value even when the tab was already
    // on; the off change itself is ignored by SwitchPage.
    toggle2Battle->SetIsOn(false);
    toggle2Battle->SetIsOn(true);
}

// Despite its name this also stores the new index, so it may be asked only once per change and
// only for a tab going on. The starting value -1 equals no sibling index, so the first tab always
// passes.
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
    // The order of the two tests matters: when the player moves from tab 2 to tab 1, the off
    // change of tab 2 must not reach CanSwitchWindow, or it could be stored as the current tab.
    if (!isOn || !CanSwitchWindow(toggle)) return;
    // The old page is closed while curOpenWinName still names it; the new name is stored only
    // after that.
    CloseCurWindow();
    WindowManager::Instance().OpenWindow(page);
    curOpenWinName = page;
}

void StickWindow::ShowPlaceholderTip(const engine::Toggle& toggle, bool isOn) {
    // This takes over the current index but leaves the page and curOpenWinName alone. Going from
    // battle to shop and back to battle therefore passes the index test, closes the battle page
    // still open and opens it again.
    if (!isOn || !CanSwitchWindow(toggle)) return;
    Tips::Instance().ShowFloatTips(L::G(kPlaceholderTipId));
}
