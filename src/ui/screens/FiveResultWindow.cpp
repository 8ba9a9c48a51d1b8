/*
 * Settles a won milestone level and then shows the outcome. Awake takes a snapshot of the player's
 * chapter and level and builds the dot track; OnEnable then writes the rewards through
 * SettleResult and draws them through ShowResult. SettleResult also moves the player to the next
 * level, so all later steps use the snapshot in curChap and curLvl. Both buttons end in
 * BackToChapterPage, where the leaving flag lets a single exit through.
 */
#include "ui/screens/FiveResultWindow.h"

#include <string>

#include "core/data/ConfigReader.h"
#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/RewardChestInfo.h"
#include "core/services/NamedBroadcast.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/RewardVideoRecord.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(FiveResultWindow, BaseWindow);
QV_REGISTER_WINDOW(FiveResultWindow, WindowName::FiveResultWindow);

namespace {
constexpr int32_t kTitleId = 9901;
constexpr int32_t kGoldChestNameId = 1021;
constexpr int32_t kSilverChestNameId = 1022;
constexpr int32_t kLevelCount = 25;
constexpr int32_t kFirstChapterDotCount = 2;
constexpr int32_t kLastLevel = 24;
constexpr int32_t kFirstChapterLastLevel = 3;
constexpr float kTrackHeight = -3.0f;
// The tag of the chest video in the rewarded-video records.
constexpr const char* kAdTag = "zjbaoxiang";
constexpr const char* kChapterDoneInterstitial = "zhangjiewancheng";

void SetShown(engine::Transform* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

// Chapters count from 1 and table rows from 0, so chapter 3 reads row 2. A chapter outside the
// table, including the 0 that Awake sets when there is no player, is logged and gives a factor of
// 0.
float GoldFactor(int32_t chapter) {
    const auto& config = ConfigReader::configData;
    if (!config || chapter < 1 || chapter > static_cast<int32_t>(config->Table_Chapter.size())) {
        engine::Log::Error("FiveResultWindow: no Table_Chapter row for chapter " +
                           std::to_string(chapter) + "; the level pays no gold");
        return 0.0f;
    }
    return config->Table_Chapter[static_cast<size_t>(chapter - 1)]->GoldFac();
}
}  // namespace

FiveResultWindow::FiveResultWindow() {
    selfName = WindowName::FiveResultWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::BattleScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void FiveResultWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    leaving = false;
    curLvlKillNum = 0;
    TakeArgs(args, curLvlKillNum);
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    // Read before SettleResult advances the player; read later, they would name the next level
    // instead of the one just played.
    curChap = curPlayer ? curPlayer->GetCurChap() : 0;
    curLvl = curPlayer ? curPlayer->GetCurLvl() : 0;
    // Needs the trackParts that SetUIObject fills, so the widgets must have been looked up by this
    // point.
    BuildTrack();
}

void FiveResultWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    engine::Transform* root = GetRoot();
    if (!root) return;
    // Emptied first, so a part that is not found this time does not keep its reference from an
    // earlier lookup.
    trackParts = {};
    if (engine::Transform* progress = root->Find("Panel/ProgressPart")) {
        trackParts.dotContent = progress->Find("LvlProgress/Bg/Content");
    }
    if (trackParts.dotContent) {
        trackParts.hugeDot = trackParts.dotContent->Find("huge-ori");
        trackParts.firstDot = trackParts.dotContent->Find("first-ori");
    }
    if (engine::Transform* oris = root->Find("Oris")) {
        trackParts.smallDotOri = oris->Find("small-ori");
        trackParts.bigDotOri = oris->Find("big-ori");
        trackParts.sign = dynamic_cast<engine::RectTransform*>(oris->Find("sign"));
    }
    title = FindWidget<engine::Text>("Title1");
    text_Gold = FindWidget<engine::Text>("Text_Gold");
    text_Kill = FindWidget<engine::Text>("Text_Kill");
    notEnoughDesc = WidgetLookup::FindNamed(*root, "Desc_NotEnough");
    chestImg = FindWidget<engine::Image>("ChestImg");
    banImg = FindWidget<engine::Image>("BanImg");
    chestName = FindWidget<engine::Text>("ChestName");
    btn_ad = FindWidget<engine::Button>("Btn_Ad");
    btn_normal = FindWidget<engine::Button>("Btn_Normal");
}

void FiveResultWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (btn_normal) btn_normal->onClick.AddListener([this] { BackToChapterPage(); });
    if (btn_ad) btn_ad->onClick.AddListener([this] { OpenChestByAd(); });
}

void FiveResultWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    // Must come before ShowResult, which displays the battle totals, chest type and full flag set
    // here.
    SettleResult();
    ShowResult();
}

void FiveResultWindow::OnDestroy() {
    newDots.Clear();
}

void FiveResultWindow::BuildTrack() {
    // Chapter 1 has its own short track of 2 dots; other chapters get 25.
    const int32_t dotCount = curChap == 1 ? kFirstChapterDotCount : kLevelCount;
    newDots.Build(trackParts, dotCount, LevelDotTrack::BigDotStep(curChap));
}

void FiveResultWindow::SettleResult() {
    if (!curPlayer) return;
    // curLvlKillNum is the base for the gold here and is also added to the kill count below. The
    // cast drops the fraction: a factor of 1.5 and a count of 7 give 10.5, paid as 10.
    const auto gold = static_cast<int32_t>(GoldFactor(curChap) * static_cast<float>(curLvlKillNum));
    curPlayer->AddRes(ResourcesType::Gold, gold);
    // Level 3 gives the gold chest in chapter 1 but a silver one in chapter 2, where gold comes at
    // level 24.
    curChestType = curLvl == (curChap == 1 ? kFirstChapterLastLevel : kLastLevel)
                       ? kGoldChestType
                       : kSilverChestType;
    isChestFull = curPlayer->AddChestInfo(curChestType);
    // This level's kills and gold are added before the totals are read back, so the totals on
    // screen include them.
    curPlayer->RefreshKillNum(curLvlKillNum);
    curPlayer->RefreshBattleGold(gold);
    battleGold = curPlayer->GetCurBattleGold();
    battleKillNum = curPlayer->GetCurBattleKillNum();
    // Comes last, once the rewards for the played level are written. The view's own curLvl keeps
    // the old value.
    curPlayer->RefreshCurLvl();
}

void FiveResultWindow::ShowResult() {
    if (title) title->SetText(UIUtil::CombineText(L::G(kTitleId), {std::to_string(curChap)}));
    // Without dots nothing below is drawn, neither totals nor chest. The rewards are already
    // written by then.
    if (newDots.dots().empty()) {
        engine::Log::Error(kNoDotsError);
        return;
    }
    newDots.ShowLevel(curLvl, LevelDotTrack::BigDotStep(curChap));
    // Scrolling is started as a task because it waits for the end of the frame, while the texts
    // and chest are filled at once.
    RunTask(ScrollTrack());
    if (text_Gold) text_Gold->SetText(std::to_string(battleGold));
    if (text_Kill) text_Kill->SetText(std::to_string(battleKillNum));
    ShowChest();
}

void FiveResultWindow::ShowChest() {
    const bool gold = curChestType == kGoldChestType;
    if (chestImg) {
        chestImg->SetSprite(
            engine::Resources::Load<engine::Sprite>(gold ? kGoldChestRes : kSilverChestRes));
    }
    if (chestName) chestName->SetText(L::G(gold ? kGoldChestNameId : kSilverChestNameId));
    // The notice, the ad button and the ban image share one condition: they appear when
    // AddChestInfo reported no room for the chest.
    SetShown(notEnoughDesc.get(), isChestFull);
    SetShown(btn_ad ? &btn_ad->transform() : nullptr, isChestFull);
    SetShown(banImg ? &banImg->transform() : nullptr, isChestFull);
    if (isChestFull) RewardVideoRecord::Appear(kAdTag);
}

engine::Task FiveResultWindow::ScrollTrack() {
    co_await engine::EndOfFrame{};
    newDots.ScrollTo(curLvl, kTrackHeight);
}

void FiveResultWindow::OpenChestByAd() {
    if (leaving) return;
    RewardVideoRecord::Show(kAdTag);
    UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &FiveResultWindow::OnChestAdRewarded),
                    {}, {});
}

void FiveResultWindow::OnChestAdRewarded() {
    // A video that ends after the player has left grants nothing.
    if (leaving) return;
    RewardVideoRecord::Complete(kAdTag);
    // Built from the type and chapter kept by this view, because the player has already moved on a
    // level.
    RewardChestInfo(curChestType, curChap, -1).OpenChestDirectly();
    if (btn_ad) btn_ad->SetInteractable(false);
    // The exit comes after the grant because it sets leaving, which would make this callback
    // return early.
    BackToChapterPage();
}

void FiveResultWindow::BackToChapterPage() {
    if (leaving) return;
    leaving = true;
    // Compares the level just played, so the interstitial belongs to level 24; chapter 1, ending
    // at level 3, leaves without it.
    if (curLvl == kLastLevel) UIUtil::OpenInterAd(kChapterDoneInterstitial);
    // The battle is torn down and this window closed before the chapter page and the bar are
    // opened.
    NamedBroadcast::To({"BattleSceneControl"}, GameEventType::BATTLE_SCENCE_DESTORY, true);
    WindowManager& windows = WindowManager::Instance();
    windows.CloseWindow(selfName, true);
    windows.OpenWindow(WindowName::ToBattleWindow);
    windows.OpenWindow(WindowName::StickWindow);
}
