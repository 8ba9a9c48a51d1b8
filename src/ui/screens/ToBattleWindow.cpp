/*
 * Runs the chapter page, from which the player picks a battle, watches the level dots and opens
 * reward chests. Awake takes the current player and builds the dot track from the parts
 * SetUIObject found; OnEnable then redraws titles, dots, chests and chapter art from that player.
 * A chest event refills the slots, and each refill first stops the countdowns kept in allCors,
 * since a countdown changes its slot by itself at zero. Launching goes through ToBattleFunc,
 * reached at once or after a rewarded video, and the launching flag lets it run once per Awake.
 */
#include "ui/screens/ToBattleWindow.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "core/services/CoroutineManager.h"
#include "core/services/EventCenter.h"
#include "core/services/GameTools.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/LayoutRelay.h"
#include "ui/framework/RewardVideoRecord.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowListeners.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(ToBattleWindow, BaseWindow);
QV_REGISTER_WINDOW(ToBattleWindow, WindowName::ToBattleWindow);

namespace {
constexpr int32_t kWorldTitleId = 9901;
constexpr int32_t kFirstLevelCaptionId = 9902;
constexpr int32_t kLevelCaptionId = 9903;
constexpr int32_t kNextLevelCaptionId = 9904;
constexpr int32_t kTrialInUseTipId = 9907;
constexpr int32_t kChestOpenCaptionId = 1001;
constexpr int32_t kChestCountingCaptionId = 1019;
constexpr int32_t kChestStartCaptionId = 1024;
constexpr int32_t kChestBusyTipId = 1035;
constexpr int32_t kChapterArtCount = 12;
constexpr int32_t kLevelCount = 25;
constexpr int32_t kFollowChestType = 1;
// Chest slots are indexed from 0, so -1 marks a chest that lies in no slot.
constexpr int32_t kFollowChestSlot = -1;
constexpr int32_t kTrialOfferType = 1;
constexpr const char* kChestFrameRes = "UISprite/ToBattleWindow/frame_white_chest";
constexpr const char* kEmptyFrameRes = "UISprite/ToBattleWindow/frame_blue_chest";
constexpr const char* kSilverChestRes = "UISprite/ToBattleWindow/icon_chest00";
constexpr const char* kGoldChestRes = "UISprite/ToBattleWindow/icon_chest01";
constexpr const char* kReadyButtonRes = "UISprite/Common/btn_rect_green";
constexpr const char* kCountingButtonRes = "UISprite/Common/btn_rect_orange";
constexpr const char* kStartButtonRes = "UISprite/Common/btn_rect_yellow";
// The tag of the trial-soldier ad in the rewarded-video records.
constexpr const char* kAdTag = "tianjiang";

// Both OnAddListener and OnRemoveListener walk this table, so an event added here is registered
// and removed without touching either method.
constexpr WindowListener<ToBattleWindow> kListeners[] = {
    {GameEventType::TOBATTLEWINDOW_REFRESH_CHESTINFO, &ToBattleWindow::FillChestBox},
    {GameEventType::TOBATTLEWINDOW_REFRESH_GUANZHU, &ToBattleWindow::RefreshGuanZhu},
};

// A null image is skipped; FillChestSlot relies on this for a slot without a frame image, which
// complete() does not demand.
void SetSprite(engine::Image* image, const char* path) {
    if (image) image->SetSprite(engine::Resources::Load<engine::Sprite>(path));
}

void SetShown(engine::Transform* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

// Drops every click listener of the button and gives it back its click sound.
void ResetClick(engine::Button& button) {
    // Slots are refilled many times on the same buttons. Without the removal, each refill would
    // stack another action on the tap, and RemoveAllListeners also takes the click sound, which is
    // why it is added again.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(&BaseWindow::PlayClickSound);
}

void OpenChestPreview(const std::shared_ptr<RewardChestInfo>& chest) {
    WindowManager::Instance().OpenWindow(WindowName::ChestPreviewWindow, chest);
}
}  // namespace

// The widgets of one chest slot, found by child order: 0 the chest, 1 the empty look, 2 the
// countdown text, 3 the action button, whose first child holds the caption. Reordering the
// children in the view breaks this lookup. The struct is copied into the countdown's callback, so
// it holds references and no state of the chest itself.
struct ToBattleWindow::ChestSlot {
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Transform> chest;
    engine::Ref<engine::Transform> empty;
    engine::Ref<engine::Text> countDown;
    engine::Ref<engine::Button> action;
    engine::Ref<engine::Text> caption;

    explicit ChestSlot(engine::Transform& slot)
        : frame(slot.gameObject().GetComponent<engine::Image>()),
          chest(slot.GetChild(0)),
          empty(slot.GetChild(1)),
          countDown(slot.GetChild(2) ? slot.GetChild(2)->GetComponent<engine::Text>() : nullptr),
          action(slot.GetChild(3) ? slot.GetChild(3)->GetComponent<engine::Button>() : nullptr) {
        if (action && action->transform().childCount() > 0) {
            caption = action->transform().GetChild(0)->GetComponent<engine::Text>();
        }
    }
    // Must be true before SetCaption or FillChestSlot is used, as both dereference these parts
    // without a check. The frame is left out because SetSprite accepts null.
    bool complete() const { return chest && empty && countDown && action && caption; }
    void SetCaption(int32_t textId, const char* buttonSprite) const {
        caption->SetText(L::G(textId));
        SetSprite(action->gameObject().GetComponent<engine::Image>(), buttonSprite);
    }
};

ToBattleWindow::ToBattleWindow() {
    dotAnimeTime = 0.5f;
    singleDotAnimeTime = 0.1f;
    dotAnimeScale = 1.6f;
    selfName = WindowName::ToBattleWindow;
    selfType = WindowType::Work;
    sceneType = ScenesType::OuterScene;
    alwaysSet = false;
    // selfName has to be set before this line, and windowPath needs an entry for it: at() throws
    // when the key is missing.
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void ToBattleWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    // State of an earlier showing is dropped before InitUI builds the new track. Resetting
    // launching here is what allows the next battle to be started from this window.
    track = {};
    allCors = {};
    launching = false;
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    // Needs curPlayer from the line above and the dotParts filled by SetUIObject, so it comes
    // after both.
    InitUI();
}

void ToBattleWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    engine::Transform* root = GetRoot();
    if (!root) return;
    // Starts from empty parts, so a part missing from the view stays null instead of keeping an
    // old pointer.
    dotParts = {};
    if (engine::Transform* upper = root->Find("UpperPart")) {
        dotParts.dotContent = upper->Find("LvlProgress/Bg/Content");
    }
    if (dotParts.dotContent) {
        dotParts.hugeDot = dotParts.dotContent->Find("huge-ori");
        dotParts.firstDot = dotParts.dotContent->Find("first-ori");
    }
    if (engine::Transform* oris = root->Find("Oris")) {
        dotParts.smallDotOri = oris->Find("small-ori");
        dotParts.bigDotOri = oris->Find("big-ori");
        if (engine::Transform* marker = oris->Find("sign")) {
            // The marker is stored only when it is a RectTransform; with another kind of transform
            // the cast gives null.
            dotParts.sign = dynamic_cast<engine::RectTransform*>(marker);
        }
    }
    rwdContent = root->Find("LowerPart/Rewards");
    chapterShowRoot = root->Find("RenderCamera/ChapterShowRoot");
    btnEffect = root->Find("LowerPart/BtnEffect");
    btn_toBattle = FindWidget<engine::Button>("Btn_toBattle");
    btn_toBattlePremium = FindWidget<engine::Button>("Btn_toBattleWithPremium");
    btn_toBonus = FindWidget<engine::Button>("Btn_Bonus");
    btn_toGuanzhu = FindWidget<engine::Button>("Btn_Guanzhu");
    text_worldTitle = FindWidget<engine::Text>("Text_WorldTitle");
    text_worldName = FindWidget<engine::Text>("Text_WorldName");
    text_toBattle = FindWidget<engine::Text>("Text_toBattle");
    text_toLvl = FindWidget<engine::Text>("Text_battle");
}

void ToBattleWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (btn_toBattle) btn_toBattle->onClick.AddListener([this] { ToBattle(); });
    if (btn_toBonus) {
        btn_toBonus->onClick.AddListener(
            [] { WindowManager::Instance().OpenWindow(WindowName::BonusWindow); });
    }
    // Runs inside the base Awake, before curPlayer is set: the chapter comes from the player
    // controller itself.
    if (const auto player = PlayerCtr::Instance().GetCurPlayerInfo(); player && btn_toGuanzhu) {
        // The chest is built once, here, with the chapter of this moment, and the click handler
        // keeps it alive by sharing ownership.
        auto followChest = std::make_shared<RewardChestInfo>(kFollowChestType, player->GetCurChap(),
                                                             kFollowChestSlot);
        btn_toGuanzhu->onClick.AddListener([followChest] {
            WindowManager::Instance().OpenWindow(WindowName::GuanZhuWindow, followChest);
        });
    }
    if (!btn_toBattlePremium) return;
    btn_toBattlePremium->onClick.AddListener([this] { ToBattleWithPremium(); });
    engine::Transform* texts = btn_toBattlePremium->transform().Find("Texts");
    if (auto* layout = texts ? texts->GetComponent<engine::HorizontalLayoutGroup>() : nullptr) {
        RunTask(LayoutRelay::AfterFrame(layout));
    }
}

void ToBattleWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    RefreshUI();
}

void ToBattleWindow::OnAddListener() {
    AddWindowListeners<ToBattleWindow>(*this, kListeners);
}

void ToBattleWindow::OnRemoveListener() {
    BaseWindow::OnRemoveListener();
    RemoveWindowListeners<ToBattleWindow>(*this, kListeners);
}

void ToBattleWindow::OnDestroy() {
    track.Clear();
    // The countdowns are ended through CoroutineManager and their zero callbacks hold this window,
    // so they must be stopped before it goes.
    StopChestCountDowns();
}

void ToBattleWindow::InitUI() {
    if (!curPlayer) return;
    const int32_t chapter = curPlayer->GetCurChap();
    // Chapter 1 takes its level count from GlobalConfig; the other chapters have 25 levels.
    const int32_t n = chapter == 1 ? GlobalConfig::GetFirstChapLvlNum() : kLevelCount;
    track.Build(dotParts, n, LevelDotTrack::BigDotStep(chapter));
}

// Redraws the whole page from curPlayer. Levels count from 0 in the model and from 1 on screen:
// level 0 shows the first-level caption and the number 1, level 4 the next-level caption and the
// number 5.
void ToBattleWindow::RefreshUI() {
    if (!curPlayer) return;
    RunTask(DotAnime(dotAnimeTime));
    const int32_t chapter = curPlayer->GetCurChap();
    const int32_t level = curPlayer->GetCurLvl();
    if (text_worldTitle) {
        text_worldTitle->SetText(
            UIUtil::CombineText(L::G(kWorldTitleId), {std::to_string(chapter)}));
    }
    if (text_toBattle) {
        text_toBattle->SetText(L::G(level == 0 ? kFirstLevelCaptionId : kNextLevelCaptionId));
    }
    if (text_toLvl) {
        text_toLvl->SetText(
            UIUtil::CombineText(L::G(kLevelCaptionId), {std::to_string(level + 1)}));
    }
    // With no dots the refresh ends here, so the chests, the art and the premium button keep their
    // earlier state. InitUI has to have built the track first.
    if (track.dots().empty()) {
        engine::Log::Error(kNoDotsError);
        return;
    }
    track.ShowLevel(level, LevelDotTrack::BigDotStep(chapter));
    RunTask(ScrollToCurLvl());
    FillChestBox();
    ShowChapterArt();
    // Chapter 1 offers no trial soldier: the premium button and its effect are hidden, and no ad
    // appearance is recorded. ToBattle makes the same exception.
    const bool premium = chapter != 1;
    if (btn_toBattlePremium) btn_toBattlePremium->gameObject().SetActive(premium);
    SetShown(btnEffect.get(), premium);
    if (premium) RewardVideoRecord::Appear(kAdTag);
    RefreshGuanZhu();
}

engine::Task ToBattleWindow::ScrollToCurLvl() {
    co_await engine::EndOfFrame{};
    // Runs at the end of the frame, after RefreshUI has returned, so the player is checked and the
    // level read again.
    if (curPlayer) track.ScrollTo(curPlayer->GetCurLvl(), 0.0f);
}

// The art repeats every 12 chapters, with a two-digit, zero-based file number: chapter 1 loads 00,
// chapter 12 loads 11 and chapter 13 loads 00 again. It reads curPlayer unchecked, as RefreshUI
// has already tested it.
void ToBattleWindow::ShowChapterArt() {
    if (!chapterShowRoot) return;
    const int32_t index = (curPlayer->GetCurChap() - 1) % kChapterArtCount;
    const std::string path =
        std::string(kChapterShowPath) + (index < 10 ? "0" : "") + std::to_string(index);
    const auto art = engine::Resources::Load<engine::Template>(path);
    if (!art) {
        engine::Log::Error("missing chapter art " + path);
        return;
    }
    engine::GameObject& shown = engine::Instantiate(*art, chapterShowRoot.get());
    shown.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// Plays the wave over the dots for as long as the task lives. The first wave comes at the end of
// the frame while animeCount is below 1; a later run finds the count used up and begins with the
// wait. The pause between waves is a multiple of allTime, so changing the wave's length changes
// its period too.
engine::Task ToBattleWindow::DotAnime(float allTime) {
    co_await engine::EndOfFrame{};
    while (animeCount < 1) {
        ++animeCount;
        ShowDotAnime(allTime);
    }
    for (;;) {
        co_await engine::WaitSeconds{allTime * kWavePeriodSpans};
        ShowDotAnime(allTime);
    }
}

void ToBattleWindow::ShowDotAnime(float time) {
    // The tweens are not bound to the window: they end silently when the view goes.
    const auto pop = [this](engine::Transform& dot, float scale, float delay) {
        // Two yoyo loops make one pop: up to the given scale and back, each taking
        // singleDotAnimeTime. At 0.1 s a pop lasts 0.2 s after its delay.
        engine::Tween::Scale(dot, scale, singleDotAnimeTime)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetDelay(delay);
    };
    const auto& dots = track.dots();
    const size_t count = dots.size();
    if (dotParts.firstDot) pop(*dotParts.firstDot, kFirstDotAnimeScale, 0.0f);
    // The first and last entries of the track are skipped; firstDot and hugeDot are popped
    // separately with their own scales. The delays spread the rest between them: with 25 dots and
    // a time of 0.5, dot 1 starts after 0.5 / 26, about 0.02 s, dot 23 after about 0.44 s, and the
    // huge dot at 0.5 s. Having i + 1 on the left keeps an empty list from wrapping the unsigned
    // count.
    for (size_t i = 1; i + 1 < count; ++i) {
        if (engine::Transform* dot = dots[i].get()) {
            pop(*dot, dotAnimeScale, time / static_cast<float>(count + 1) * static_cast<float>(i));
        }
    }
    if (dotParts.hugeDot) pop(*dotParts.hugeDot, kHugeDotAnimeScale, time);
}

void ToBattleWindow::RefreshGuanZhu() {
    if (btn_toGuanzhu) btn_toGuanzhu->gameObject().SetActive(false);
}

// Ends the running countdowns and forgets their handles, so a second call does nothing. The
// handles are cleared even when there is no CoroutineManager to end them.
void ToBattleWindow::StopChestCountDowns() {
    const engine::Ref<CoroutineManager> runner = CoroutineManager::Instance();
    for (const engine::TaskHandle& handle : allCors) {
        if (handle && runner) runner->Terminate(handle);
    }
    allCors = {};
}

void ToBattleWindow::FillChestBox() {
    // Comes before the checks and before any slot is touched: an old countdown would keep writing
    // to its text and, at zero, turn ready a slot that may by now hold another chest.
    StopChestCountDowns();
    if (!curPlayer || !rwdContent) return;
    // One flag for all slots: while a chest is being opened, the chests not yet started lose their
    // start button.
    const bool opening = curPlayer->GetCurOpenChestNum() != 0;
    const int32_t children = rwdContent->childCount();
    if (children > static_cast<int32_t>(kChestSlotCount)) {
        engine::Log::Error("ToBattleWindow: " + std::to_string(children) +
                           " chest slots in the view; only the first " +
                           std::to_string(kChestSlotCount) + " are used");
    }
    // Slot indexes also index allCors, so children beyond kChestSlotCount are left out.
    const int32_t slots = std::min(children, static_cast<int32_t>(kChestSlotCount));
    for (int32_t i = 0; i < slots; ++i) {
        const ChestSlot slot(*rwdContent->GetChild(i));
        if (!slot.complete()) {
            engine::Log::Error("ToBattleWindow: chest slot " + std::to_string(i) +
                               " lacks one of its parts");
            continue;
        }
        FillChestSlot(i, slot, opening);
    }
}

// Puts one slot into one of four states: empty, waiting to be started, counting down or ready.
// Needs a complete slot, a curPlayer, and earlier countdowns already stopped, all of which
// FillChestBox sees to.
void ToBattleWindow::FillChestSlot(int32_t index, const ChestSlot& slot, bool opening) {
    const std::shared_ptr<RewardChestInfo> chest = curPlayer->GetChestInfoByIndex(index);
    // Seconds left until the chest can be opened. With a target of 1000, a clock of 940 leaves 60
    // and the slot counts down; at 1000 it leaves 0 and the slot is ready. A target already passed
    // gives a negative value, which also means ready.
    const int64_t remaining = chest ? chest->TgtTime() - GameTools::GetTimeStampBySecond() : 0;
    const bool started = chest && chest->BeginOpen();
    const bool counting = started && remaining > 0;
    const bool ready = started && remaining <= 0;
    // A started chest keeps its button, to preview or open it. A chest not started shows one only
    // while no other is being opened.
    SetShown(&slot.action->transform(), chest && (started || !opening));
    SetSprite(slot.frame.get(), chest ? kChestFrameRes : kEmptyFrameRes);
    SetShown(slot.chest.get(), chest != nullptr);
    SetShown(slot.empty.get(), !chest);
    SetShown(&slot.countDown->transform(), counting);
    ResetClick(*slot.action);
    if (chest) {
        SetSprite(slot.chest->gameObject().GetComponent<engine::Image>(),
                  chest->IsSilver() ? kSilverChestRes : kGoldChestRes);
        if (auto* chestButton = slot.chest->gameObject().GetComponent<engine::Button>()) {
            ResetClick(*chestButton);
            // The listener shares ownership of the chest, so the preview still has its data if the
            // model drops the chest before the tap.
            chestButton->onClick.AddListener([chest] { OpenChestPreview(chest); });
        }
    }
    if (ready) {
        SetChestReady(index, slot);
    } else if (counting) {
        slot.SetCaption(kChestCountingCaptionId, kCountingButtonRes);
        slot.action->onClick.AddListener([chest] { OpenChestPreview(chest); });
        // At zero the slot turns ready in place, without a refill.
        const Action onZero(engine::CallbackToken{this, static_cast<uintptr_t>(index)},
                            [this, index, slot] {
                                if (!slot.complete()) return;
                                SetShown(&slot.countDown->transform(), false);
                                // Takes away the preview listener set for counting; otherwise one
                                // tap would both show the preview and open the chest.
                                ResetClick(*slot.action);
                                SetChestReady(index, slot);
                            });
        allCors[static_cast<size_t>(index)] =
            UIUtil::TimeCountDown(*slot.countDown, static_cast<int>(remaining), onZero);
    } else {
        slot.SetCaption(kChestStartCaptionId, kStartButtonRes);
        // An empty slot's button stays hidden and starts nothing.
        if (chest) slot.action->onClick.AddListener([this, index] { BeginOpenChest(index); });
    }
}

// Shared by the refill and by a countdown reaching zero. It adds its listener without removing
// others, so the caller must call ResetClick first.
void ToBattleWindow::SetChestReady(int32_t index, const ChestSlot& slot) {
    slot.SetCaption(kChestOpenCaptionId, kReadyButtonRes);
    slot.action->onClick.AddListener([this, index] { OpenReadyChest(index); });
}

void ToBattleWindow::OpenReadyChest(int32_t index) {
    if (!curPlayer) return;
    // Kept for the comparison after OpenChest: when the slot then holds null or a different chest,
    // the opening went through.
    const std::shared_ptr<RewardChestInfo> chest = curPlayer->GetChestInfoByIndex(index);
    curPlayer->OpenChest(index);
    // The model refuses a chest whose time is not up by its clock: only an opening is recorded.
    if (chest && curPlayer->GetChestInfoByIndex(index) != chest) {
        ThirdSdkLog::SendEventLogDirectly("Baoxiang_Gk", {{"kaiqi_type", "shijian"}});
    }
}

void ToBattleWindow::BeginOpenChest(int32_t index) {
    if (!curPlayer) return;
    // Checked again at the tap, because the button reflects the state at the last refill and
    // another chest may have been started since.
    if (curPlayer->GetCurOpenChestNum() != 0) {
        Tips::Instance().ShowFloatTips(L::G(kChestBusyTipId));
        return;
    }
    curPlayer->BeginOpenChest(index);
    // Refills every slot, not just this one, since the start buttons of the other chests must now
    // disappear.
    FillChestBox();
}

// Starts the battle, or first offers a trial soldier. Chapter 1, a trial soldier already in use
// and an id of -1, which stands for no candidate, all skip the offer.
void ToBattleWindow::ToBattle() {
    if (!curPlayer) return;
    if (curPlayer->GetCurChap() == 1 || !curPlayer->CanPremiumChooseAgain()) {
        ToBattleFunc();
        return;
    }
    const int32_t id = GameTools::GetCurTianJiangShenBingId(false);
    const auto soldier = id == -1 ? nullptr : SoldierCtr::Instance().GetSoldierModelById(id);
    // Without a soldier to offer there is no offer to make: the battle starts at once.
    if (!soldier) {
        ToBattleFunc();
        return;
    }
    WindowManager::Instance().OpenWindow(WindowName::FreeTrialWindow, soldier, kTrialOfferType);
}

void ToBattleWindow::ToBattleWithPremium() {
    if (!curPlayer) return;
    if (!curPlayer->CanPremiumChooseAgain()) {
        Tips::Instance().ShowFloatTips(L::G(kTrialInUseTipId));
        return;
    }
    // The ad is recorded under one tag in three steps: Appear when RefreshUI shows the button,
    // Show here at the tap, and Complete once the reward arrives.
    RewardVideoRecord::Show(kAdTag);
    UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &ToBattleWindow::OnPremiumRewarded), {},
                    {});
}

void ToBattleWindow::OnPremiumRewarded() {
    // The ad facade grants each play once; a later play's reward while the trial soldier is in
    // use grants nothing.
    if (!curPlayer || !curPlayer->CanPremiumChooseAgain()) return;
    RewardVideoRecord::Complete(kAdTag);
    const int32_t id = GameTools::GetCurTianJiangShenBingId(true);
    if (id == -1) return;
    curPlayer->RefreshBattleSquadList(id);
    // The soldier joins the squad and is marked as the trial in use before the show window opens,
    // because that window is handed ToBattleFunc and the battle should start with both in place.
    curPlayer->RefreshCurUsingTestPreSoldierId(true, id);
    WindowManager::Instance().OpenWindow(
        WindowName::ReforceShowWindow,
        SoldierCtr::SoldierList{SoldierCtr::Instance().GetSoldierModelById(id)},
        Action(this, &ToBattleWindow::ToBattleFunc), true);
}

// Closes the page and the bar, then announces the battle. A launch can come from the battle button
// or from the action given to ReforceShowWindow; the flag turns a second call into a no-op, so the
// battle is not created twice.
void ToBattleWindow::ToBattleFunc() {
    if (launching) return;
    launching = true;
    WindowManager& windows = WindowManager::Instance();
    windows.CloseWindow(selfName, false);
    windows.CloseWindow(WindowName::StickWindow, false);
    // The trial offer has no mask: a launch from the page under it must not leave it open.
    if (windows.IsCertainWinOnScene(WindowName::FreeTrialWindow)) {
        windows.CloseWindow(WindowName::FreeTrialWindow, false);
    }
    BroadcastBattleCreate();
}

// The receiver is looked up by its type name, so this file needs no include of the battle scene; a
// renamed or unregistered type shows up as the logged error at run time, not at compile time. The
// level is sent zero-based, as the model keeps it.
void ToBattleWindow::BroadcastBattleCreate() {
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    if (!player) return;
    const engine::TypeInfo* receiver = engine::TypeRegistry::Find("BattleSceneControl");
    if (!receiver) {
        engine::Log::Error("BattleSceneControl is not registered");
        return;
    }
    EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_CREATE, {receiver}, player->GetCurChap(),
                           player->GetCurLvl(), false);
}
