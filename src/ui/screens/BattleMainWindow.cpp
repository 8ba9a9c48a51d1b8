/*
 * Fills the battle's head-up display from BattleDataManager and the current player's data.
 * SetUIObject caches the widgets, Awake uses them for the parts set at opening (level text, hand,
 * banner, trial card), and the handlers in kListeners later refresh the enemy bar and the coins.
 * The trial card has its own path: HuJiaoZhiYuanPart stores the soldier's id and builds the card,
 * a tap on it goes to WatchTrialAd, which stops time, and the video's callbacks start time again
 * and, on a reward, grant the soldier. Widgets the view lacks are stored as null and skipped where
 * they are used.
 */
#include "ui/screens/BattleMainWindow.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "core/data/ConfigReader.h"
#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowListeners.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(BattleMainWindow, BaseWindow);
QV_REGISTER_WINDOW(BattleMainWindow, WindowName::BattleMainWindow);

namespace {
// The tag of the trial-card ad in the rewarded-video records.
constexpr const char* kAdTag = "bangshou";

// Adding and removing both walk this one table, so a handler listed here is also withdrawn.
// Handlers must take no arguments.
constexpr WindowListener<BattleMainWindow> kListeners[] = {
    {GameEventType::ENEMY_DIE, &BattleMainWindow::EnemyDie},
    {GameEventType::GOLD_CHANGE, &BattleMainWindow::GoldChange},
};

// The recorded value is the prefix followed by the tag: "zhanshi_" gives "zhanshi_bangshou".
void SendAdRecord(const char* event, const char* key, const char* prefix) {
    ThirdSdkLog::SendEventLogDirectly(event, {{key, std::string(prefix) + kAdTag}});
}

void SetShown(engine::Transform* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
}  // namespace

BattleMainWindow::BattleMainWindow() {
    selfName = WindowName::BattleMainWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::BattleScene;
    alwaysSet = false;
    noMask = true;
    // selfName is the key of this lookup, so it has to be assigned first.
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void BattleMainWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    // Wired before the battle data is checked, so the button still opens the settings when the
    // rest of the setup is skipped.
    if (settingBtn) settingBtn->onClick.AddListener([this] { OpenSetting(); });
    const BattleDataManager* data = BattleDataManager::TryGet();
    if (!data) {
        engine::Log::Error("BattleMainWindow: opened without a battle");
        return;
    }
    SetLevelNum();
    // The level, remainder and coin texts lie under the slider's object, so difficulty 0 hides
    // them together with the bar.
    if (data->CurrentDiff == 0 && slider) slider->gameObject().SetActive(false);
    // CurrentLevel counts from 0, so 0 is the chapter's first level.
    SetShown(HandRoot.get(), data->CurrentLevel == 0);
    HuJiaoZhiYuanPart();
    // The comparison is strict: with kBannerDiff at 7, difficulty 7 shows no banner and 8 does.
    const bool hardest = data->CurrentDiff > kBannerDiff;
    SetShown(doubleShowRoot.get(), hardest);
    if (hardest) RunTask(HideDoubleShow());
}

// Runs once the view exists, since the root is used without a check, and before Awake reads the
// widgets.
void BattleMainWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    engine::Transform* root = GetRoot();
    settingBtn = FindWidget<engine::Button>("Btn_Setting");
    engine::Transform* bar = root->Find("Slider");
    slider = bar ? bar->GetComponent<engine::Slider>() : nullptr;
    // Paths are relative to the slider's object. A missing bar, child or Text component gives null
    // instead of stopping the setup.
    const auto textAt = [bar](const char* path) -> engine::Text* {
        engine::Transform* part = bar ? bar->Find(path) : nullptr;
        return part ? part->GetComponent<engine::Text>() : nullptr;
    };
    levelNum = textAt("LevelNum");
    remainder = textAt("Remainder");
    goldCount = textAt("CoinsRoot/Count");
    soldierIconRoot = root->Find("TJSBRoot");
    doubleShowRoot = root->Find("TSGQRoot");
    HandRoot = root->Find("HandRoot");
}

void BattleMainWindow::Update(float /*deltaTime*/) {
    // Read from the input alone, so the tap still reaches whatever lies under it.
    if (engine::Input::GetMouseButtonDown(0) && HandRoot && HandRoot->gameObject().activeSelf()) {
        // Once hidden, the hand fails the activeSelf test, so later taps do nothing here.
        HandRoot->gameObject().SetActive(false);
    }
}

void BattleMainWindow::OnAddListener() {
    AddWindowListeners<BattleMainWindow>(*this, kListeners);
}

void BattleMainWindow::OnRemoveListener() {
    BaseWindow::OnRemoveListener();
    RemoveWindowListeners<BattleMainWindow>(*this, kListeners);
}

void BattleMainWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    CloseCurIcon();
}

// Counts the living Red soldiers anew at each event instead of subtracting one, so a repeated or
// missed event cannot make the number drift.
void BattleMainWindow::EnemyDie() {
    const BattleDataManager* data = BattleDataManager::TryGet();
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!data || !objects) return;
    const auto e = static_cast<int32_t>(objects->GetSoldier(BattleArray::Red).size());
    // A level without planned enemies (a shop stop, no groups) shows a full bar; more enemies
    // alive than planned (groups round up, a boss comes on top) show an empty one.
    if (slider) {
        // The casts keep this from being integer division. With 20 planned and 5 alive the bar
        // stands at 1 - 5/20 = 0.75; with 24 alive the ratio is -0.2, which the clamp turns into
        // 0.
        const float ratio =
            data->AllSoldierCount > 0
                ? 1.0f - static_cast<float>(e) / static_cast<float>(data->AllSoldierCount)
                : 1.0f;
        slider->SetValue(std::clamp(ratio, 0.0f, 1.0f));
    }
    if (remainder) remainder->SetText(L::G(kRemainderTextId) + ":" + std::to_string(e));
}

void BattleMainWindow::GoldChange() {
    const BattleDataManager* data = BattleDataManager::TryGet();
    if (!data || !goldCount || !ConfigReader::configData) return;
    const auto& chapters = ConfigReader::configData->Table_Chapter;
    // Chapters count from 1 and rows from 0, so chapter 1 reads row 0.
    const int32_t row = data->CurrentChap - 1;
    if (row < 0 || row >= static_cast<int32_t>(chapters.size())) {
        engine::Log::Error("BattleMainWindow: no chapter row for chapter " +
                           std::to_string(data->CurrentChap));
        return;
    }
    const float goldFac = chapters[static_cast<size_t>(row)]->GoldFac();
    const auto coins = static_cast<float>(data->CurrentGoldCount());
    // Rounded down to whole gold: a factor of 1.5 and 101 coins give 151.5 / 3 = 50.5, shown as
    // 50.
    goldCount->SetText(std::to_string(static_cast<int64_t>(std::floor(goldFac * coins / 3.0f))));
}

// Offers the trial card when the player may still choose, the chapter is not the first and the
// offered id has a soldier model; otherwise the holder is hidden.
void BattleMainWindow::HuJiaoZhiYuanPart() {
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    const BattleDataManager* data = BattleDataManager::TryGet();
    if (!player || !data || !soldierIconRoot) return;
    // Asked first: choosing the offer is recorded in the player's data.
    const int32_t id = player->GetCurBattleTestAdSoldier(data->CurrentLevel);
    // An id of -1 means no offer and leaves the soldier null, which keeps the card hidden.
    const auto soldier = id == -1 ? nullptr : SoldierCtr::Instance().GetSoldierModelById(id);
    const bool shown = player->CanPremiumChooseAgain() && data->CurrentChap != 1 && soldier;
    soldierIconRoot->gameObject().SetActive(shown);
    if (!shown) return;
    // Kept for OnTrialRewarded, which runs after the video and receives no id of its own.
    trialSoldierId = id;
    SendAdRecord("appear_reward_video", "Zhanshi_guangao", "zhanshi_");
    // A card from an earlier call is closed first, so a repeated call does not leave two.
    CloseCurIcon();
    curIcon = std::make_unique<SoldierIcon>(soldier, soldierIconRoot.get(), true, Action{}, false);
    curIcon->NewIcon();
    if (engine::Transform* card = curIcon->GetTransform()) {
        card->SetLocalPosition(engine::Vector3::zero);
    }
    if (engine::Transform* image = soldierIconRoot->Find("Image")) {
        image->SetAsLastSibling();
        image->SetLocalPosition(engine::Vector3(0.0f, kCardImageOffsetY, 0.0f));
    }
    if (engine::Button* detail = curIcon->GetBgButton()) {
        detail->onClick.AddListener(Action(this, &BattleMainWindow::WatchTrialAd));
    }
}

void BattleMainWindow::OpenSetting() {
    WindowManager& windows = WindowManager::Instance();
    // Checked before time is stopped: otherwise a missing window would leave the battle frozen
    // with no popup on screen.
    if (!windows.GetWindow(WindowName::SettingPopupWindow)) {
        engine::Log::Error(kNoSettingsError);
        return;
    }
    engine::Time::setTimeScale(0.0f);
    windows.OpenWindow(WindowName::SettingPopupWindow, true);
}

// The player's level counts from 0, so 1 is added: level 4 of chapter 3 reads as the chapter text
// followed by ":5/25". The first chapter takes its length from GlobalConfig instead of
// kChapterLevelCount.
void BattleMainWindow::SetLevelNum() {
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    const BattleDataManager* data = BattleDataManager::TryGet();
    if (!player || !data || !levelNum) return;
    const int32_t chapter = data->CurrentChap;
    const int32_t levels = chapter == 1 ? GlobalConfig::GetFirstChapLvlNum() : kChapterLevelCount;
    levelNum->SetText(UIUtil::CombineText(L::G(kChapterTextId), {std::to_string(chapter)}) + ":" +
                      std::to_string(player->GetCurLvl() + 1) + "/" + std::to_string(levels));
}

engine::Task BattleMainWindow::HideDoubleShow() {
    co_await engine::WaitSeconds{kBannerSeconds};
    SetShown(doubleShowRoot.get(), false);
}

void BattleMainWindow::WatchTrialAd() {
    // Time stops before the video is requested. If a callback ran inside WatchAd, stopping time
    // afterwards would undo its resume.
    engine::Time::setTimeScale(0.0f);
    SendAdRecord("show_reward_video", "Laqi_guanggao", "Laqi_");
    // Every end of the video resumes the battle; a video that turns out not to be ready when it
    // should play ends through the close callback too.
    UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &BattleMainWindow::OnTrialRewarded),
                    Action(this, &BattleMainWindow::OnTrialAdOver),
                    ThirdAdCore::NoParamsCallback(this, &BattleMainWindow::OnTrialAdOver));
}

void BattleMainWindow::OnTrialRewarded() {
    // Comes before every early return, so the battle resumes even when nothing is granted.
    engine::Time::setTimeScale(1.0f);
    // The card goes with the grant: a repeated report of the same video grants nothing.
    if (!curIcon) return;
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    const BattleDataManager* data = BattleDataManager::TryGet();
    if (!player || !data) return;
    const int32_t id = trialSoldierId;
    SendAdRecord("complete_reward_video", "kanwan_guanggao", "kanwan_");
    player->RefreshBattleSquadList(id);
    // The level is logged counting from 1, hence the + 1 on CurrentLevel.
    ThirdSdkLog::SendEventLogDirectly(
        "Shiyong_Gk",
        {{"Shibing_id", id}, {"zhangJie", data->CurrentChap}, {"guanQia", data->CurrentLevel + 1}});
    // Counted before the trial is marked: the count is refused while a trial is in use.
    player->AddPremiumSoldierWatchCount(id);
    player->RefreshCurUsingTestPreSoldierId(true, id);
    // Passes three values: a list holding just this soldier, an empty Action and true. A window
    // reading them with Take must name exactly these types.
    WindowManager::Instance().OpenWindow(
        WindowName::ReforceShowWindow,
        SoldierCtr::SoldierList{SoldierCtr::Instance().GetSoldierModelById(id)}, Action{}, true);
    CloseCurIcon();
    SetShown(soldierIconRoot.get(), false);
}

// Leaves the card and trialSoldierId alone, so after an unrewarded video the card can be tapped
// again.
void BattleMainWindow::OnTrialAdOver() {
    engine::Time::setTimeScale(1.0f);
}

// Does nothing without a card, so it can be called at any time. The reset also makes curIcon null,
// which OnTrialRewarded reads as "already granted".
void BattleMainWindow::CloseCurIcon() {
    if (curIcon) curIcon->CloseIcon(true);
    curIcon.reset();
}
