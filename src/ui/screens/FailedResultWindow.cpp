/*
 * Decides what a lost battle leads to. OnEnable branches on formSpecial: the special mode just
 * relabels the return button, while an ordinary battle draws soldiers and builds a card for each,
 * whose press leads through a video to OnReviveRewarded. The return button leads to OnReturn. Both
 * routes must get a true from Settle before they change anything, so a late video end and a press
 * cannot both act. Revive and retry then meet in RebuildLevel, which asks the battle scene by
 * broadcast to tear down and, for a special battle, to create the level again after a delay.
 */
#include "ui/screens/FailedResultWindow.h"

#include <string>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleSceneControl.h"
#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/services/AudioManager.h"
#include "core/services/CoroutineManager.h"
#include "core/services/GameTools.h"
#include "core/services/NamedBroadcast.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/RewardVideoRecord.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(FailedResultWindow, BaseWindow);
QV_REGISTER_WINDOW(FailedResultWindow, WindowName::FailedResultWindow);

namespace {
constexpr int32_t kFightAgainTextId = 1047;
constexpr int32_t kUnlockDraws = 2;
// The tag of the revive video in the rewarded-video records.
constexpr const char* kAdTag = "fuhuo";
constexpr const char* kGiveUpInterstitial = "fuhuochaping";

// GiveUp passes true because the battle is being left. RebuildLevel passes false for an ordinary
// battle, and true for a special one, which it then creates by a separate broadcast.
void DestroyBattle(bool isDestory) {
    NamedBroadcast::To({"BattleSceneControl"}, GameEventType::BATTLE_SCENCE_DESTORY, isDestory);
}

void OpenChapterPage() {
    WindowManager::Instance().OpenWindow(WindowName::ToBattleWindow);
    WindowManager::Instance().OpenWindow(WindowName::StickWindow);
}
}  // namespace

FailedResultWindow::FailedResultWindow() {
    selfName = WindowName::FailedResultWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::BattleScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void FailedResultWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    // Cleared on each Awake, or a view opened again on the same object would still count as
    // settled and ignore its buttons.
    settled = false;
    formSpecial = false;
    TakeArgs(args, formSpecial);
    ThirdSdkLog::SendEventLogGuanQia("Shibai_Gk");
}

void FailedResultWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    engine::Transform* root = GetRoot();
    if (!root) return;
    selectRwds = root->Find("MainPanel/SelectRwd");
    returnBtn = FindWidget<engine::Button>("Btn_Return");
    imageAd = WidgetLookup::FindNamed(*root, "image_Ad");
}

void FailedResultWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (returnBtn) returnBtn->onClick.AddListener([this] { OnReturn(); });
}

void FailedResultWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    // In the special mode the refill is left to FightAgain, when the player really retries.
    if (!formSpecial && player) player->BattleHp2Full();
    AudioManager::Instance().PlayAudioEffect(kFailureSound);
    if (formSpecial) {
        // Hides the parent of SelectRwd, so whatever stands beside the cards in that row goes with
        // them.
        if (engine::Transform* row = selectRwds ? selectRwds->parent() : nullptr) {
            row->gameObject().SetActive(false);
        }
        engine::Transform* caption = returnBtn && returnBtn->transform().childCount() > 0
                                         ? returnBtn->transform().GetChild(0)
                                         : nullptr;
        if (auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr) {
            text->SetText(L::G(kFightAgainTextId));
        }
        return;
    }
    // Both lists are filled afresh before DrawSoldiers, which removes the soldiers it picks from
    // unlockSoldiers.
    lockSoldiers = SoldierCtr::Instance().GetAllLockSoldier(false);
    unlockSoldiers = SoldierCtr::Instance().GetUnlockSoldiers();
    const SoldierCtr::SoldierList drawn = DrawSoldiers();
    RewardVideoRecord::Appear(kAdTag);
    for (const auto& soldier : drawn) AddCard(soldier);
}

void FailedResultWindow::OnDestroy() {
    // The icons are closed first, while they still exist; clear() then destroys the card objects
    // and makes the indexes held by pending video callbacks out of range.
    for (const auto& card : allSoldierIcons) card->CloseIcon(true);
    allSoldierIcons.clear();
}

// With five unlocked soldiers and one locked this returns three. With one unlocked and none locked
// it returns one: the first pass takes it, and the second pass and the fallback both get null.
SoldierCtr::SoldierList FailedResultWindow::DrawSoldiers() {
    SoldierCtr::SoldierList drawn;
    for (int32_t i = 0; i < kUnlockDraws; ++i) {
        if (auto soldier = TakeUnlockSoldier()) drawn.push_back(std::move(soldier));
    }
    if (!lockSoldiers.empty()) {
        // The result is used directly as an index, so this counts on GetRandomNum leaving out its
        // upper bound.
        const int32_t index = GameTools::GetRandomNum(0, static_cast<int32_t>(lockSoldiers.size()));
        drawn.push_back(lockSoldiers[static_cast<size_t>(index)]);
    } else if (auto soldier = TakeUnlockSoldier()) {
        drawn.push_back(std::move(soldier));
    }
    return drawn;
}

std::shared_ptr<SoldierModel> FailedResultWindow::TakeUnlockSoldier() {
    // With none left there is no card to add: fewer cards, never a repeat.
    if (unlockSoldiers.empty()) return nullptr;
    const int32_t index = GameTools::GetRandomNum(0, static_cast<int32_t>(unlockSoldiers.size()));
    const auto picked = unlockSoldiers.begin() + index;
    // The pointer is copied out before the erase, which invalidates the iterator it is read
    // through.
    std::shared_ptr<SoldierModel> soldier = *picked;
    unlockSoldiers.erase(picked);
    return soldier;
}

void FailedResultWindow::AddCard(const std::shared_ptr<SoldierModel>& soldier) {
    auto card = std::make_unique<SoldierIcon>(soldier, selectRwds.get(), true, Action{}, false);
    card->NewIcon();
    engine::Transform* view = card->GetTransform();
    engine::Transform* bg = view ? view->Find("Bg") : nullptr;
    // Puts a copy of the ad badge on the card, with its anchor at the middle of the lower edge of
    // Bg. A card without a view or Bg goes without the badge but still gets its action.
    if (bg && imageAd) {
        engine::GameObject& badge = engine::Instantiate(imageAd->gameObject(), bg);
        badge.SetActive(true);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&badge.transform())) {
            rect->SetAnchorMin({0.5f, 0.0f});
            rect->SetAnchorMax({0.5f, 0.0f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    // The size before push_back is the position this card will take: 0 for the first, 1 for the
    // second. Cards are not removed one by one, so the index stays right until OnDestroy empties
    // the list.
    const size_t index = allSoldierIcons.size();
    card->RandomAct(
        Action(engine::CallbackToken{this, index}, [this, index] { WatchReviveAd(index); }));
    allSoldierIcons.push_back(std::move(card));
}

// Starting a video does not settle the view; that waits for the reward. A video that brings no
// reward therefore leaves the cards and the return button usable.
void FailedResultWindow::WatchReviveAd(size_t card) {
    if (settled) return;
    RewardVideoRecord::Show(kAdTag);
    UIUtil::WatchAd({},
                    ThirdAdCore::NoParamsCallback(engine::CallbackToken{this, card},
                                                  [this, card] { OnReviveRewarded(card); }),
                    {}, {});
}

void FailedResultWindow::OnReviveRewarded(size_t card) {
    // The index is tested before Settle, so a reward arriving after OnDestroy has emptied the
    // cards neither reads a missing card nor uses up the view's one exit.
    if (card >= allSoldierIcons.size() || !Settle()) return;
    SoldierIcon& icon = *allSoldierIcons[card];
    // This shared_ptr keeps the soldier alive for ReforceShowWindow below, whatever closing the
    // window does to the cards.
    const std::shared_ptr<SoldierModel> soldier = icon.GetSoldierInfo();
    RewardVideoRecord::Complete(kAdTag);
    if (const auto player = PlayerCtr::Instance().GetCurPlayerInfo(); player && soldier) {
        // The squad is changed before RebuildLevel asks for the new battle, so the soldier is
        // already in it by then.
        player->RefreshBattleSquadList(soldier->Id());
    }
    if (engine::Button* button = icon.GetBgButton()) button->SetInteractable(false);
    WindowManager::Instance().CloseWindow(selfName, false);
    RebuildLevel();
    WindowManager::Instance().OpenWindow(WindowName::ReforceShowWindow,
                                         SoldierCtr::SoldierList{soldier});
}

void FailedResultWindow::OnReturn() {
    if (!Settle()) return;
    if (formSpecial) {
        FightAgain();
    } else {
        GiveUp();
    }
}

void FailedResultWindow::GiveUp() {
    UIUtil::OpenInterAd(kGiveUpInterstitial);
    WindowManager::Instance().CloseWindow(selfName, true);
    DestroyBattle(true);
    OpenChapterPage();
}

void FailedResultWindow::FightAgain() {
    // The button is disabled before the window closes; Settle has already turned away any second
    // press.
    if (returnBtn) returnBtn->SetInteractable(false);
    WindowManager::Instance().CloseWindow(selfName, true);
    // The shared health also drains in this mode; the retried level starts with it full.
    if (const auto player = PlayerCtr::Instance().GetCurPlayerInfo()) player->BattleHp2Full();
    RebuildLevel();
}

void FailedResultWindow::RebuildLevel() {
    // Missing battle data is handled like an ordinary battle: a single broadcast with false.
    const BattleDataManager* battle = BattleDataManager::TryGet();
    if (!battle || !battle->IsSpecialEneter) {
        DestroyBattle(false);
        return;
    }
    // Chapter and level are copied before the teardown, so creating the level does not depend on
    // what the battle data holds afterwards.
    const int32_t chapter = battle->CurrentChap;
    const int32_t level = battle->CurrentLevel;
    DestroyBattle(true);
    // The task runs on the shared CoroutineManager because this window has already been closed. It
    // is static and takes its numbers by value, so it uses nothing of the window.
    if (const engine::Ref<CoroutineManager> runner = CoroutineManager::Instance()) {
        runner->Run(CreateSpecialBattle(chapter, level));
    }
}

engine::Task FailedResultWindow::CreateSpecialBattle(int32_t chapter, int32_t level) {
    // Leaves kRebuildDelay between the destroy and the create broadcast.
    co_await engine::WaitSeconds{BattleSceneControl::kRebuildDelay};
    NamedBroadcast::To({"BattleSceneControl"}, GameEventType::BATTLE_SCENCE_CREATE, chapter, level,
                       true);
}

bool FailedResultWindow::Settle() {
    if (settled) return false;
    settled = true;
    return true;
}
