/*
 * Runs a battle pop-up that halts the squad, offers either a weapon change or a set of buffs, and
 * grants the offer through one button. Awake takes the type and the close action, SetUIObject
 * finds the widgets, and OnEnable fills the texts and, for type 1, builds the cards. The type then
 * steers BuyAll, which grants from the same allBuff list the cards are made from. OnDestroy lets
 * the squad move again before it runs the close action.
 */
#include "ui/screens/VeryCleanWindow.h"

#include <string>

#include "battle/flow/BattleDataManager.h"
#include "core/data/BuffConfigModel.h"
#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/services/GameTools.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(VeryCleanWindow, BaseWindow);
QV_REGISTER_WINDOW(VeryCleanWindow, WindowName::VeryCleanWindow);

namespace {

constexpr const char* kPanelPath = "MainPanel/PanelPart";
constexpr const char* kCardsPath = "MainPanel/PanelPart/SelectRwd";

void SetSoldierStop(bool stop) {
    // Never the creating accessor: the battle may be gone when the window closes.
    if (BattleDataManager* data = BattleDataManager::TryGet()) data->SoldierStop = stop;
}

// Gives null for a null panel as well as for one without the layout, so callers test only the
// result.
engine::VerticalLayoutGroup* PanelLayout(engine::Transform* panel) {
    return panel ? panel->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
}

}  // namespace

VeryCleanWindow::VeryCleanWindow() {
    selfName = WindowName::VeryCleanWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::BattleScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void VeryCleanWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    Action closeAct;
    if (TakeArgs(args, type, closeAct)) closeCallBack = closeAct;
    allBuffIcons.clear();
    taken = false;
    SetSoldierStop(true);
}

void VeryCleanWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    selectRwds = GetRoot()->Find(kCardsPath);
    buyAll = FindWidget<engine::Button>("Btn-BuyAll");
    titleText = FindWidget<engine::Text>("Text-TitleText");
}

void VeryCleanWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (buyAll) buyAll->onClick.AddListener(Action(this, &VeryCleanWindow::BuyAll));
}

void VeryCleanWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    // The caption sits two levels down, in the first child of the button's first child; a gap on
    // the way leaves label null and the text as it was.
    engine::Transform* label =
        buyAll && buyAll->transform().childCount() > 0 ? buyAll->transform().GetChild(0) : nullptr;
    label = label && label->childCount() > 0 ? label->GetChild(0) : nullptr;
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) {
        text->SetText(L::G(kButtonText) + kButtonPrice);
    }
    if (titleText) {
        titleText->SetText(L::G(type != kWeaponType ? kBuffsTitleText : kWeaponTitleText));
    }
    if (type == 1) VeryCleanUI();
}

void VeryCleanWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    for (const auto& card : allBuffIcons) card->CloseIcon(true);
    allBuffIcons.clear();
    SetSoldierStop(false);
    // The field is emptied before the call and the action runs from a local copy, so another pass
    // through here would find nothing left to run.
    const Action close = closeCallBack;
    closeCallBack = {};
    close();
}

void VeryCleanWindow::VeryCleanUI() {
    if (selectRwds) GameTools::DestroyAllChildren(*selectRwds);
    allBuff.clear();
    const BuffConfigModel& buffs = BuffConfigModel::Instance();
    for (int32_t id : kBuffIds) {
        // An id without a config entry is logged and left out of allBuff, so it gets no card and
        // BuyAll does not grant it.
        if (!buffs.buffConfigDic.contains(id)) {
            engine::Log::Error("VeryCleanWindow: there is no buff " + std::to_string(id));
            continue;
        }
        allBuff.push_back(buffs.GetBuffCfgById(id));
    }
    // The list is complete by now, so the button still grants the buffs when there is no root to
    // put cards under.
    if (!selectRwds) return;
    for (const Table_Buff& buff : allBuff) {
        auto card = std::make_unique<BuffIcon>(buff, selectRwds.get(), false, Action{}, false);
        card->NewIcon();
        allBuffIcons.push_back(std::move(card));
    }
    engine::Transform* panel = GetRoot()->Find(kPanelPath);
    if (auto* layout = PanelLayout(panel)) {
        layout->SetEnabled(false);
        RunTask(RebuildLayout(panel));
    }
}

engine::Task VeryCleanWindow::RebuildLayout(engine::Ref<engine::Transform> panel) {
    co_await engine::EndOfFrame{};
    // The frame has run on since the panel was found, so the layout is looked up afresh and a null
    // panel is skipped.
    if (auto* layout = PanelLayout(panel.get())) layout->SetEnabled(true);
}

void VeryCleanWindow::BuyAll() {
    if (taken) return;
    taken = true;
    if (buyAll) buyAll->SetInteractable(false);
    if (type != kWeaponType) {
        if (const auto player = PlayerCtr::Instance().GetCurPlayerInfo()) {
            for (const Table_Buff& buff : allBuff) player->RefreshBattleBuffList(buff.Id(), false);
        }
    } else if (BattleDataManager* data = BattleDataManager::TryGet()) {
        data->SoldierChangeWeapon(kWeaponSoldierId);
    }
    WindowManager::Instance().CloseWindow(selfName, false);
}
