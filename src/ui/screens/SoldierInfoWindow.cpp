/*
 * Draws one soldier's details from its model and the current player, and turns presses into
 * purchases or videos. Awake stores the two models, SetUIObject finds the widgets, and OnEnable
 * draws through RefreshUI, which rebuilds the card and leaves everything that can change to
 * RefreshUnstableUI. That method ends either in the lock information or in the level-up controls
 * with their offers. A paid and a free level-up share the same ending: ShowLevelUp switches the
 * buttons off, and the WaitAnime task brings them back. The refresh event redraws just the
 * changing parts, while a video reward redraws the whole view.
 */
#include "ui/screens/SoldierInfoWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "core/data/GlobalConfig.h"
#include "core/data/ItemModel.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/PlayerModel.h"
#include "core/data/ResourcesType.h"
#include "core/data/SoldierModel.h"
#include "core/services/CallBack.h"
#include "core/services/CoroutineManager.h"
#include "core/services/EventCenter.h"
#include "core/services/GameTools.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/NumberText.h"
#include "ui/framework/RewardVideoRecord.h"
#include "ui/framework/SoldierIcon.h"
#include "ui/framework/SoldierRedDot.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(SoldierInfoWindow, BaseWindow);
QV_REGISTER_WINDOW(SoldierInfoWindow, WindowName::SoldierInfoWindow);

namespace {
constexpr int32_t kDetailsIconType = 1;
// The gold video's offer, start and completion are recorded under this one tag by OfferAd,
// WatchGoldAd and OnGoldAdRewarded, so the three records can be matched. The chip tag does the
// same for the chip video.
constexpr std::string_view kGoldAdTag = "shibing_jinbi";
constexpr std::string_view kChipAdTag = "shibing_kapai";
constexpr int kStatDigits = 7;
// The price line is hidden at the maximum level, so the button caption has its own position there:
// y is -60 instead of -40.
const engine::Vector2 kCaptionBelowMax(0.0f, -40.0f);
const engine::Vector2 kCaptionAtMax(0.0f, -60.0f);
// An unlock condition the soldier's row does not give.
constexpr const char* kMissingValue = "?";

// Takes a raw pointer so that get() on an empty Ref can be passed straight in; a widget the view
// lacks is skipped without a check at the caller.
void Show(const engine::Component* component, bool show) {
    if (component) component->gameObject().SetActive(show);
}

// Switches the parent object, so whatever stands beside the widget under the same parent appears
// and disappears with it. A widget without a parent is left as it is.
void ShowParent(const engine::Component* component, bool show) {
    if (component && component->transform().parent())
        component->transform().parent()->gameObject().SetActive(show);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetColor(const engine::Ref<engine::Text>& text, const engine::Color& color) {
    if (text) text->SetColor(color);
}
}  // namespace

SoldierInfoWindow::SoldierInfoWindow() {
    selfName = WindowName::SoldierInfoWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::OuterScene;
    alwaysSet = false;
    noMask = false;
    // selfName is the lookup key, so it must be assigned before this line.
    ABResName = GlobalConfig::windowPath.at(selfName);
}

// Defined here and not in the header because the unique_ptr member needs the full SoldierIcon type
// to destroy it, and the header only declares that class.
SoldierInfoWindow::~SoldierInfoWindow() = default;

void SoldierInfoWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    // Cleared before TakeArgs, so open data that holds no soldier leaves null here and not the
    // soldier of an earlier opening. RefreshUI and the press handlers test for that null.
    soldierInfo = nullptr;
    TakeArgs(args, soldierInfo);
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
}

void SoldierInfoWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    engine::Transform* root = GetRoot();
    // These three nodes are found by their full path from the root, so moving them in the view
    // breaks the lookup. The widgets below go by name alone.
    iconRoot = root->Find("MainPanel/UpperPart/SoldierIconRoot");
    unlockDesc = root->Find("MainPanel/UpperPart/UnlockDesc");
    btnEffect = root->Find("MainPanel/UpperPart/BtnEffect");
    text_name = FindWidget<engine::Text>("Text-Name");
    text_dmg = FindWidget<engine::Text>("Text-Atk");
    text_fireRate = FindWidget<engine::Text>("Text-FireRate");
    text_desc = FindWidget<engine::Text>("Text-Desc");
    text_needGold = FindWidget<engine::Text>("needGold");
    text_adGetGold = FindWidget<engine::Text>("adGetGold");
    text_adGetChip = FindWidget<engine::Text>("adGetChip");
    text_cdTime = FindWidget<engine::Text>("Text_time");
    text_btnDesc = FindWidget<engine::Text>("Text-Lvlup");
    text_lockDesc = FindWidget<engine::Text>("lockText");
    text_sliderPro = FindWidget<engine::Text>("Text-SoldierPro");
    upgradeBtn = FindWidget<engine::Button>("Btn_Upgrade");
    adBtnGold = FindWidget<engine::Button>("Btn_AdCoin");
    adBtnChip = FindWidget<engine::Button>("Btn_AdChip");
    adBtnLuckyUpgrade = FindWidget<engine::Button>("Btn_AdLuckyUpgrade");
    // The slider is searched for beneath unlockDesc. If either node is missing, preUnlockProgress
    // becomes null and RefreshLockInfo leaves out the bar but still writes the texts.
    engine::Transform* slider =
        unlockDesc ? unlockDesc->Find("SliderPart/Slider-SoldierPro") : nullptr;
    preUnlockProgress = slider ? slider->GetComponent<engine::Slider>() : nullptr;
    // The animator sits on the window's root. Null is tolerated: ShowLevelUp then sends no trigger
    // and WaitAnime counts the clip as zero seconds long.
    lvlupAnime = root->GetComponent<engine::Animator>();
}

// The lucky button is not wired here. RefreshLuckyOffer gives it its handler, and OnLuckyTimeOver
// takes the handler away again when the countdown ends.
void SoldierInfoWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (upgradeBtn)
        upgradeBtn->onClick.AddListener(Action(this, &SoldierInfoWindow::UpgradeSoldier));
    if (adBtnGold) adBtnGold->onClick.AddListener(Action(this, &SoldierInfoWindow::WatchGoldAd));
    if (adBtnChip) adBtnChip->onClick.AddListener(Action(this, &SoldierInfoWindow::WatchChipAd));
}

void SoldierInfoWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    RefreshUI();
}

void SoldierInfoWindow::OnAddListener() {
    // The SoldierModel* template argument selects the RefreshUI overload that takes a model; the
    // overload without parameters does not fit this event.
    EventCenter::AddListener(GameEventType::SOLDIERICON_REFRESH_BASICINFO, GetType(),
                             CallBack<SoldierModel*>(this, &SoldierInfoWindow::RefreshUI));
}

void SoldierInfoWindow::OnRemoveListener() {
    BaseWindow::OnRemoveListener();
    // Built from the same event, type and method as the registration in OnAddListener, so the two
    // calls must be changed together.
    EventCenter::RemoveListener(GameEventType::SOLDIERICON_REFRESH_BASICINFO, GetType(),
                                CallBack<SoldierModel*>(this, &SoldierInfoWindow::RefreshUI));
}

void SoldierInfoWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    // The card is closed explicitly before its owner is dropped, since resetting the pointer alone
    // would run no more than the destructor.
    if (curIcon) curIcon->CloseIcon(true);
    curIcon = nullptr;
    // The countdown calls OnLuckyTimeOver on this window when it ends, so it must not go on
    // running after the window is destroyed.
    StopCountDown();
}

void SoldierInfoWindow::RefreshUI() {
    // Without a soldier (open data of another type, logged) or a view there is nothing to show.
    if (!soldierInfo || !GetRoot() || !curPlayer) return;
    // This method runs again after a video reward, with a card already in place. The old card is
    // closed before the pointer is overwritten, so the new one does not join it under iconRoot.
    if (curIcon) curIcon->CloseIcon(true);
    curIcon = std::make_unique<SoldierIcon>(soldierInfo, iconRoot.get(), kDetailsIconType);
    curIcon->NewIcon();
    SetText(text_name, soldierInfo->Name());
    SetText(text_desc, soldierInfo->Desc());
    RefreshUnstableUI();
}

void SoldierInfoWindow::RefreshUI(SoldierModel* model) {
    // The comparison is by id, so a different model object of the same soldier is accepted. The
    // drawing still reads soldierInfo, not the model that came with the event.
    if (!model || !soldierInfo || model->Id() != soldierInfo->Id()) {
        engine::Log::Error(std::string(kOtherSoldierError));
        return;
    }
    RefreshUnstableUI();
}

// Dereferences soldierInfo without a test, so callers check it first. With a MaxLvl of 20, level
// 19 gives true and level 20 gives false.
bool SoldierInfoWindow::BelowMax() const {
    return soldierInfo->Lvl() < soldierInfo->MaxLvl();
}

// Works in a fixed order: the texts, then the lock branch with its early return, then a reset of
// the buttons, then the offers. The reset has to come before the offers because the offers mostly
// switch things on.
void SoldierInfoWindow::RefreshUnstableUI() {
    if (!soldierInfo || !GetRoot() || !curPlayer) return;
    const SoldierModel& soldier = *soldierInfo;
    SetText(text_dmg, NumberText::General(soldier.Atk(), kStatDigits));
    SetText(text_fireRate, NumberText::General(soldier.AtkSpd(), kStatDigits));
    SetText(text_needGold, std::to_string(soldier.CurNeedGold()));
    SetText(text_adGetGold, std::to_string(GameTools::GetCurWatchAdGetGold()));
    SetText(text_adGetChip, std::to_string(GameTools::GetCurWatchAdGetChip()));

    const bool belowMax = BelowMax();
    // Hiding the parent takes the whole price line away at the maximum level, not just its number.
    ShowParent(text_needGold.get(), belowMax);
    if (text_btnDesc) {
        text_btnDesc->SetText(L::G(belowMax ? kUpgradeText : kMaxLevelText));
        text_btnDesc->rectTransform().SetAnchoredPosition(belowMax ? kCaptionBelowMax
                                                                   : kCaptionAtMax);
    }
    if (unlockDesc) unlockDesc->gameObject().SetActive(!soldier.UnlockStatus());
    // A locked soldier leaves here. RefreshLockInfo sets the buttons for that state itself, and
    // neither the price check nor an offer below may run for a soldier that cannot be levelled
    // yet.
    if (!soldier.UnlockStatus()) {
        RefreshLockInfo();
        return;
    }
    SetButtonInterStatus(belowMax);
    // Hides whatever an earlier refresh offered. Without it, the gold video button would stay
    // after the gold it brought had already covered the price.
    SetButtonActiveStatus(false);
    RefreshLuckyOffer();
    // The flags make both calls mere checks: UpgradeSoldier first asks with the same arguments and
    // then spends with the flags reversed. Drawing the window must not cost the player anything.
    const bool chipsOk = curPlayer->UseItems(soldier.ChipId(), soldier.CurNeedChips(), true, false);
    const bool goldOk = curPlayer->ConsumeRes(ResourcesType::Gold, soldier.CurNeedGold(), true);
    // Chips are looked at first, so at most one of the two videos is offered. With a price of 500
    // gold and 10 chips, a player holding 10 chips and 300 gold gets the gold video. One holding 8
    // chips gets the chip video, whether or not the gold suffices.
    if (chipsOk && goldOk) {
        if (upgradeBtn)
            UIUtil::SetChildrensGrey(upgradeBtn->transform(), false, std::string_view{});
    } else if (chipsOk) {
        if (adBtnGold) OfferAd(*adBtnGold, kGoldAdTag);
    } else if (adBtnChip) {
        OfferAd(*adBtnChip, kChipAdTag);
    }
}

// Relies on RefreshUnstableUI having just hidden the lucky button and its glow: the early return
// for an ordinary level changes nothing, and so leaves them hidden.
void SoldierInfoWindow::RefreshLuckyOffer() {
    if (!adBtnLuckyUpgrade) return;
    const SoldierModel& soldier = *soldierInfo;
    // At the maximum level a free level-up grants nothing: no offer.
    if (!BelowMax() || !SoldierRedDot::IsLuckyLevel(soldier.Lvl())) return;
    // Both stamps are in seconds. An end stamp of 1000300 at time 1000000 leaves 300, which shows
    // the button and starts a countdown from 300; zero or less hides it.
    const int64_t remaining = curPlayer->GetCurLvlLuckyTgtStamp(soldier.Id(), soldier.Lvl()) -
                              GameTools::GetTimeStampBySecond();
    Show(adBtnLuckyUpgrade.get(), remaining > 0);
    if (btnEffect) btnEffect->gameObject().SetActive(remaining > 0);
    // Every refresh passes here, so the old handlers are removed before one is added. Otherwise a
    // single tap could start UpgradeSoldierLucky once for each refresh so far.
    adBtnLuckyUpgrade->onClick.RemoveAllListeners();
    adBtnLuckyUpgrade->onClick.AddListener(Action(this, &SoldierInfoWindow::UpgradeSoldierLucky));
    if (remaining <= 0 || !text_cdTime) return;
    // cdCor holds one handle and both countdowns would write to the same text, so the running one
    // is ended before its handle is overwritten.
    StopCountDown();
    cdCor = UIUtil::TimeCountDown(*text_cdTime, static_cast<int>(remaining),
                                  Action(this, &SoldierInfoWindow::OnLuckyTimeOver));
}

// Runs when the countdown reaches its end while the window is open. It hides the offer directly,
// without a full refresh, and drops the handler so that the hidden button does nothing.
void SoldierInfoWindow::OnLuckyTimeOver() {
    if (adBtnLuckyUpgrade) {
        adBtnLuckyUpgrade->onClick.RemoveAllListeners();
        Show(adBtnLuckyUpgrade.get(), false);
    }
    if (btnEffect) btnEffect->gameObject().SetActive(false);
}

// May be called at any time, also twice in a row: the handle is emptied at the end, and an empty
// handle skips the termination. With no runner, the handle is simply dropped.
void SoldierInfoWindow::StopCountDown() {
    if (cdCor) {
        if (engine::Ref<CoroutineManager> runner = CoroutineManager::Instance())
            runner->Terminate(cdCor);
    }
    cdCor = {};
}

void SoldierInfoWindow::OfferAd(engine::Button& adBtn, std::string_view adTag) {
    Show(&adBtn, true);
    if (upgradeBtn) UIUtil::RandomTransSort(adBtn.transform(), upgradeBtn->transform());
    RewardVideoRecord::Appear(adTag);
    // Greying is separate from SetInteractable. A press that still reaches the grey upgrade button
    // ends in UpgradeSoldier, which spends nothing and shows the tip for what is short.
    if (upgradeBtn) UIUtil::SetChildrensGrey(upgradeBtn->transform(), true, std::string_view{});
}

// Premium soldiers are unlocked by a number of watched videos and read one unlock value; the
// others fill their text with two. The upgrade button is hidden for both kinds.
void SoldierInfoWindow::RefreshLockInfo() {
    const SoldierModel& soldier = *soldierInfo;
    SetButtonActiveStatus(false);
    Show(upgradeBtn.get(), false);
    Show(text_lockDesc.get(), true);
    ShowParent(preUnlockProgress.get(), soldier.IsPremium());
    const std::vector<int32_t>& unlockNum = soldier.UnlockNum();
    // Too short a row is logged but still drawn: the lambda below puts "?" where a value is
    // missing. With just the value 3 in the row, the text of a non-premium soldier is filled with
    // "3" and "?".
    if (unlockNum.size() < (soldier.IsPremium() ? 1u : 2u)) {
        engine::Log::Error("SoldierInfoWindow: soldier " + std::to_string(soldier.Id()) +
                           " has too few unlock values");
    }
    const auto value = [&unlockNum](size_t index) {
        return index < unlockNum.size() ? std::to_string(unlockNum[index]) : kMissingValue;
    };
    if (!soldier.IsPremium()) {
        SetText(text_lockDesc, UIUtil::CombineText(L::G(kChapterLockText), {value(0), value(1)}));
        return;
    }
    // With 5 videos needed and 2 watched, the text names 3 more, the bar stands at 0.4 and its
    // label reads "2/5". A missing value counts as 0, and the bar is then set to full because the
    // division would be by zero.
    const int32_t needed = unlockNum.empty() ? 0 : unlockNum.front();
    const int32_t watched = curPlayer->GetPremiumSoldierWatchCount(soldier.Id());
    SetText(text_lockDesc,
            UIUtil::CombineText(L::G(kPremiumLockText), {std::to_string(needed - watched)}));
    if (preUnlockProgress) {
        preUnlockProgress->SetValue(
            needed > 0 ? static_cast<float>(watched) / static_cast<float>(needed) : 1.0f);
    }
    SetText(text_sliderPro, std::to_string(watched) + "/" + std::to_string(needed));
}

// The four buttons are switched together, so no purchase or video can be started from one of them
// while the others are held back by the level-up animation.
void SoldierInfoWindow::SetButtonInterStatus(bool interactive) {
    for (const engine::Ref<engine::Button>& button :
         {upgradeBtn, adBtnGold, adBtnChip, adBtnLuckyUpgrade}) {
        if (button) button->SetInteractable(interactive);
    }
}

// Leaves the upgrade button alone; just the offers and the glow around the lucky one are covered.
void SoldierInfoWindow::SetButtonActiveStatus(bool active) {
    Show(adBtnGold.get(), active);
    Show(adBtnChip.get(), active);
    Show(adBtnLuckyUpgrade.get(), active);
    if (btnEffect) btnEffect->gameObject().SetActive(active);
}

void SoldierInfoWindow::UpgradeSoldier() {
    // The price of the last level stays set at the maximum level: a press there must not spend.
    if (!soldierInfo || !curPlayer || !BelowMax()) return;
    const SoldierModel& soldier = *soldierInfo;
    // Both prices are checked before either is spent, so a player with enough gold but too few
    // chips loses nothing.
    const bool chipsOk = curPlayer->UseItems(soldier.ChipId(), soldier.CurNeedChips(), true, false);
    const bool goldOk = curPlayer->ConsumeRes(ResourcesType::Gold, soldier.CurNeedGold(), true);
    if (chipsOk && goldOk) {
        // Gold and chips are taken before the level rises. CurNeedGold and CurNeedChips give the
        // price of the current level, and read after the upgrade they could name the next one.
        curPlayer->ConsumeRes(ResourcesType::Gold, soldier.CurNeedGold(), false);
        curPlayer->UseItems(soldier.ChipId(), soldier.CurNeedChips(), false, true);
        curPlayer->UpgradeSoldierLvl(soldier.Id());
        ShowLevelUp();
        RunTask(WaitAnime());
        return;
    }
    // The two tests are independent, so a player short of both gets both tips.
    if (!chipsOk) Tips::Instance().ShowFloatTips(L::G(kChipsShortText));
    if (!goldOk) Tips::Instance().ShowFloatTips(L::G(kGoldShortText));
}

// Must follow UpgradeSoldierLvl, because it compares the stats with their old values to decide
// which text to colour. The caller must also start WaitAnime, which undoes the switched-off
// buttons and the colours.
void SoldierInfoWindow::ShowLevelUp() {
    const SoldierModel& soldier = *soldierInfo;
    if (lvlupAnime) lvlupAnime->SetTrigger(kShakeClip);
    SetButtonInterStatus(false);
    const engine::Color& changed = GlobalConfig::QualityColor[1];
    if (soldier.AtkSpd() != soldier.OldAtkSpd()) SetColor(text_fireRate, changed);
    if (soldier.Atk() != soldier.OldAtk()) SetColor(text_dmg, changed);
}

// Ties the return of the buttons to the real length of the clip. With a clip of 0.5 seconds, they
// come back after 0.5 and the texts turn white 1.5 seconds later, at 2.0. With no animator or no
// clip of that name, the first wait is zero.
engine::Task SoldierInfoWindow::WaitAnime() {
    float clipLength = 0.0f;
    if (lvlupAnime && lvlupAnime->runtimeAnimatorController()) {
        for (const engine::AnimationClip& clip :
             lvlupAnime->runtimeAnimatorController()->animationClips()) {
            if (clip.name == kShakeClip) clipLength = clip.length;
        }
    }
    co_await engine::WaitSeconds{clipLength};
    // The buttons come back only while there is a level left to buy.
    if (soldierInfo && BelowMax()) SetButtonInterStatus(true);
    co_await engine::WaitSeconds{kHighlightSeconds};
    // Both texts are reset, whichever was highlighted, so there is no need to remember which stat
    // had changed.
    SetColor(text_fireRate, engine::Color::white);
    SetColor(text_dmg, engine::Color::white);
}

void SoldierInfoWindow::WatchGoldAd() {
    RewardVideoRecord::Show(kGoldAdTag);
    // Only the second callback is filled in. The gold is granted there and not here, so starting a
    // video alone gives nothing.
    UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &SoldierInfoWindow::OnGoldAdRewarded),
                    {}, {});
}

void SoldierInfoWindow::OnGoldAdRewarded() {
    if (!curPlayer) return;
    RewardVideoRecord::Complete(kGoldAdTag);
    // Read once, so the amount added to the player and the amount in the reward window are the
    // same.
    const int32_t gold = GameTools::GetCurWatchAdGetGold();
    curPlayer->AddRes(ResourcesType::Gold, gold);
    WindowManager::Instance().OpenWindow(
        WindowName::CommonRewardWindow,
        std::vector<ItemModel>{ItemModel(ItemModel::kGoldId, gold)});
    // The new gold may now cover the price. The refresh repeats the checks, and either ungreys the
    // upgrade button or offers the next video.
    RefreshUI();
}

void SoldierInfoWindow::WatchChipAd() {
    RewardVideoRecord::Show(kChipAdTag);
    UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &SoldierInfoWindow::OnChipAdRewarded),
                    {}, {});
}

void SoldierInfoWindow::OnChipAdRewarded() {
    if (!curPlayer || !soldierInfo) return;
    RewardVideoRecord::Complete(kChipAdTag);
    // One item serves both the grant and the reward window. The chips are of the shown soldier's
    // own kind, hence the test for soldierInfo above, which the gold reward does not need.
    const ItemModel chips(soldierInfo->ChipId(), GameTools::GetCurWatchAdGetChip());
    curPlayer->AquireItems(chips);
    WindowManager::Instance().OpenWindow(WindowName::CommonRewardWindow,
                                         std::vector<ItemModel>{chips});
    RefreshUI();
}

void SoldierInfoWindow::UpgradeSoldierLucky() {
    // A free level-up at the maximum level would grant nothing: no video is played.
    if (!soldierInfo || !BelowMax()) return;
    UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &SoldierInfoWindow::OnLuckyAdRewarded),
                    {}, {});
}

void SoldierInfoWindow::OnLuckyAdRewarded() {
    // The level is tested again although the tap already did so, because the soldier may have
    // reached its maximum between the tap and the end of the video.
    if (!curPlayer || !soldierInfo || !BelowMax()) return;
    curPlayer->UpgradeSoldierLvl(soldierInfo->Id());
    ShowLevelUp();
    // Nothing is charged on this path. A soldier that was at lucky level 5 is now at 6, which is
    // not a lucky level, so the redraw takes the offer away.
    RefreshUI();
    RunTask(WaitAnime());
}
