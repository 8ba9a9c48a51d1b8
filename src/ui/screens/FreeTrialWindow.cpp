/*
 * Offers a soldier on trial for watching an ad, just before a battle. Awake takes the soldier and
 * the type, then sizes the progress bar, fills the view and wires the buttons. Accepting plays the
 * ad, whose reward callback updates the squad and opens ReforceShowWindow with ToBattleFunc as its
 * action; giving up calls ToBattleFunc at once. Both paths end there, and `launching` lets the
 * battle be broadcast once per opening.
 */
#include "ui/screens/FreeTrialWindow.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"
#include "ui/screens/ToBattleWindow.h"

QV_REGISTER_TYPE(FreeTrialWindow, BaseWindow);
QV_REGISTER_WINDOW(FreeTrialWindow, WindowName::FreeTrialWindow);

FreeTrialWindow::FreeTrialWindow() {
    selfName = WindowName::FreeTrialWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::OuterScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void FreeTrialWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    // The manager reuses one instance for the whole run, so the flag left true by an earlier
    // launch has to be cleared, or ToBattleFunc would return at once.
    launching = false;
    if (!TakeArgs(args, soldierInfo, type) || !soldierInfo) return;
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    // SetProgress and InitUI use soldierInfo and curPlayer without testing them, so both must be
    // set before this point is passed.
    if (!curPlayer) return;
    SetProgress();
    InitUI();
    ThirdSdkLog::SendEventLogDirectly("appear_reward_video",
                                      {{"Zhanshi_guangao", "zhanshi_shiyong"}});
}

void FreeTrialWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    soldierImg = FindWidget<engine::Image>("SoldierImg");
    soldierName = FindWidget<engine::Text>("Text_SoldierName");
    desc = FindWidget<engine::Text>("Text_Remain");
    btnGet = FindWidget<engine::Button>("Btn_Get");
    btnGiveUp = FindWidget<engine::Button>("Btn_GiveUp");
    engine::Transform* bar = GetRoot()->Find("BgPanel/Progress");
    // The marks are children of the bar's first child, not of the bar itself. Without a bar or a
    // child this is null, and the progress code skips its work.
    progress = bar && bar->childCount() > 0 ? bar->GetChild(0) : nullptr;
}

int32_t FreeTrialWindow::WatchesToUnlock() const {
    const std::vector<int32_t>& unlockNum = soldierInfo->UnlockNum();
    // The first entry is the number of watches needed; an empty list counts as 0, which gives the
    // bar no width.
    return unlockNum.empty() ? 0 : unlockNum.front();
}

void FreeTrialWindow::SetProgress() {
    // Only a premium soldier has a bar; it is as wide as the marks it needs.
    if (!soldierInfo->IsPremium() || !progress || progress->childCount() == 0) return;
    auto* bar = dynamic_cast<engine::RectTransform*>(progress->parent());
    auto* mark = dynamic_cast<engine::RectTransform*>(progress->GetChild(0));
    const auto* layout = progress->GetComponent<engine::HorizontalLayoutGroup>();
    if (!bar || !mark || !layout) return;
    // Each mark counts with one spacing: spacing 10, marks 40 wide and 3 watches give (10 + 40) *
    // 3 = 150.
    bar->SetSizeWithCurrentAnchors(
        0, (layout->spacing() + mark->rect().width) * static_cast<float>(WatchesToUnlock()));
}

void FreeTrialWindow::InitUI() {
    const int32_t id = soldierInfo->Id();
    if (soldierImg) {
        soldierImg->SetSprite(
            engine::Resources::Load<engine::Sprite>(kSoldierIconPath + std::to_string(id)));
    }
    if (soldierName) soldierName->SetText(soldierInfo->Name());
    const bool premium = soldierInfo->IsPremium();
    // The parent is switched, so the bar disappears together with its marks for a soldier that
    // isn't premium.
    if (progress && progress->parent()) progress->parent()->gameObject().SetActive(premium);
    if (desc) desc->gameObject().SetActive(premium);
    if (premium) {
        const int32_t watched = curPlayer->GetPremiumSoldierWatchCount(id);
        if (desc) {
            // Shows what is left to watch: 3 needed and 1 watched gives 2.
            desc->SetText(UIUtil::CombineText(L::G(kRemainTextId),
                                              {std::to_string(WatchesToUnlock() - watched)}));
        }
        for (int32_t j = 0; progress && j < progress->childCount(); ++j) {
            // With 2 watched, marks 0 and 1 are shown and the rest hidden; a count above the
            // number of marks shows them all.
            progress->GetChild(j)->gameObject().SetActive(j < watched);
        }
    }
    // The handlers depend on `type`, which is known only once Awake has taken the arguments.
    if (type == kOfferType) {
        if (btnGet)
            btnGet->onClick.AddListener(Action(this, &FreeTrialWindow::ToBattleWithPremium));
        if (btnGiveUp) btnGiveUp->onClick.AddListener(Action(this, &FreeTrialWindow::ToBattleFunc));
    }
    if (btnGet && btnGiveUp) UIUtil::RandomTransSort(btnGet->transform(), btnGiveUp->transform());
}

void FreeTrialWindow::ToBattleWithPremium() {
    ThirdSdkLog::SendEventLogDirectly("show_reward_video", {{"Laqi_guanggao", "Laqi_shiyong"}});
    // Nothing is granted here; the squad and the watch count change in TakeTrialSoldier, when the
    // reward callback runs.
    UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &FreeTrialWindow::TakeTrialSoldier), {},
                    {});
}

void FreeTrialWindow::TakeTrialSoldier() {
    // The ad facade grants each play once; a later play's reward while the trial soldier is in
    // use grants nothing: the player model would take the squad soldier again and refuse the rest.
    if (!curPlayer || !curPlayer->CanPremiumChooseAgain()) return;
    const int32_t id = soldierInfo->Id();
    ThirdSdkLog::SendEventLogDirectly("complete_reward_video",
                                      {{"kanwan_guanggao", "kanwan_shiyong"}});
    curPlayer->RefreshBattleSquadList(id);
    // The watch counts only while no trial is in use, so the trial mark comes after it.
    curPlayer->AddPremiumSoldierWatchCount(id);
    curPlayer->RefreshCurUsingTestPreSoldierId(true, id);
    // This window stays open behind the new one; the action passed along closes it and starts the
    // battle when it is run.
    WindowManager::Instance().OpenWindow(
        WindowName::ReforceShowWindow,
        SoldierCtr::SoldierList{SoldierCtr::Instance().GetSoldierModelById(id)},
        Action(this, &FreeTrialWindow::ToBattleFunc), true);
}

void FreeTrialWindow::ToBattleFunc() {
    if (launching) return;
    // Set before the closes and the broadcast, so a second click or a call made during them
    // returns above instead of starting another battle.
    launching = true;
    WindowManager& windows = WindowManager::Instance();
    windows.CloseWindow(selfName, false);
    // These two need not be open: the manager also accepts a close for a window that isn't on its
    // lists. All three closes come before the battle is announced.
    windows.CloseWindow(WindowName::ToBattleWindow, false);
    windows.CloseWindow(WindowName::StickWindow, false);
    ToBattleWindow::BroadcastBattleCreate();
}
