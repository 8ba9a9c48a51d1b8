// The navigation bar, in the order of its parts: the window's cycle, the tabs' money and red
// dots, the tab switching, then the floating bubble (a pass, the beat, the reward, the claim).
#include "ui/screens/StickWindow.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ConfigData.h"
#include "core/data/ConfigReader.h"
#include "core/data/GlobalConfig.h"
#include "core/data/ItemModel.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "core/services/CoroutineManager.h"
#include "core/services/GameTools.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/SoldierRedDot.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowListeners.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"
#include "ui/screens/BubbleDrift.h"
#include "ui/screens/CommonPopWindow.h"

QV_REGISTER_TYPE(StickWindow, BaseWindow);
QV_REGISTER_WINDOW(StickWindow, WindowName::StickWindow);

namespace {
// Serves both as the name of the report and as the key under which the player remembers that it
// was sent.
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
    // The level is used directly as a zero-based index: a table of 30 rows answers levels 0 to 29.
    // Negative levels are rejected before the cast to an unsigned type, and an empty entry counts
    // as a missing row.
    const ConfigData* config = ConfigReader::configData.get();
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
            // A missing icon is logged and skipped, so the other icon of the tab still gets its
            // dot.
            continue;
        }
        Tips::Instance().SetRedDot(*icon, show, kRedDotOffset);
    }
}

using bubbleOpen = StickWindow::bubbleOpen;

// Claims of the day up to this count use the ways in order, lingqu first.
constexpr int32_t kOrderedClaims = 3;
// Table_Shop types of the bubble's rewards.
constexpr int32_t kResReward = 1;
constexpr int32_t kChipReward = 2;
constexpr int32_t kChestReward = 3;
// Chest parameter that selects the picture icon_chest01; any other chest shows icon_chest00.
constexpr int32_t kGoldChest = 1;

// The bubble's beat: a quick swell and back, twice, every loop after the first delay.
constexpr float kBeatScale = 1.15f;
constexpr float kBeatSeconds = 0.1f;
constexpr float kBeatStartDelay = 2.5f;

// Identities of the claim callbacks.
enum ClaimToken : uintptr_t { kPopNormal = 1, kPopAd, kVideoWatched };

// The moneyType of each way's pool, and the way's name in the reports.
constexpr int32_t kPoolMoneyType[] = {7, 6, 9};
// Read by way index, like the pool types above, so both arrays must keep the order of the ways.
// GetCurRecWay makes ways out of 0 to 2, which fits the three entries.
constexpr const char* kWayName[] = {"lingqu", "tankuang", "shipin"};

size_t WayIndex(bubbleOpen way) {
    return static_cast<size_t>(way);
}

// A bubble report: the event it goes under and the key of its one parameter.
struct BubbleReport {
    const char* event;
    const char* key;
};
constexpr BubbleReport kShownReport{"appear_reward_video", "Zhanshi_guangao"};
constexpr BubbleReport kClaimReport{"Fubiao_dianji", "Fubiao_dianji"};
constexpr BubbleReport kAdAskedReport{"show_reward_video", "Laqi_guanggao"};
constexpr BubbleReport kAdWatchedReport{"complete_reward_video", "kanwan_guanggao"};

// Sends a JSON object with a single entry. A claim by the first way goes out under "Fubiao_dianji"
// as the key "Fubiao_dianji" with the value "lingqu".
void Report(const BubbleReport& report, const char* value) {
    ThirdSdkLog::SendEventLog(report.event, nlohmann::json{{report.key, value}});
}

void ReportClaim(bubbleOpen way) {
    Report(kClaimReport, kWayName[WayIndex(way)]);
}

int32_t MaxChestNum() {
    // Without a config the limit is 0. The chest count is then never below it, and BubbleContent
    // offers no chests.
    const ConfigData* config = ConfigReader::configData.get();
    return config && !config->Table_Constvar.empty() ? config->Table_Constvar.front()->MaxChestNum()
                                                     : 0;
}

// The amount a reward row shows and grants once: gold follows the ad gold of the chapter.
int32_t BubbleAmount(const Table_Shop& rwd) {
    // For gold, Number is a factor on the ad gold: 1.5 with an ad gold of 101 gives 151.5, cut to
    // 151. Other rewards use Number itself, also cut to a whole number. The row must have a
    // parameter, which BubbleContent makes sure of when it picks one.
    if (rwd.Type() == kResReward && rwd.Parameter().front() == ItemModel::kGoldId) {
        return static_cast<int32_t>(rwd.Number() *
                                    static_cast<float>(GameTools::GetCurWatchAdGetGold()));
    }
    return static_cast<int32_t>(rwd.Number());
}

// How the bubble shows a reward: its picture, the picture's scale and local position.
struct BubblePicture {
    const char* path;
    float scale;
    engine::Vector3 position;
};

// Gives no value for a type or resource without a picture. BubbleImage then leaves the sprite as
// it was and keeps an empty path, but still shows the amount.
std::optional<BubblePicture> PictureOf(const Table_Shop& rwd) {
    const int32_t parameter = rwd.Parameter().front();
    switch (rwd.Type()) {
        case kChestReward:
            return BubblePicture{parameter == kGoldChest ? "UISprite/ToBattleWindow/icon_chest01"
                                                         : "UISprite/ToBattleWindow/icon_chest00",
                                 0.6f, engine::Vector3::zero};
        case kChipReward:
            return BubblePicture{"UISprite/ToBattleWindow/card_random", 1.0f,
                                 engine::Vector3(11.0f, -5.0f, 0.0f)};
        case kResReward:
            if (parameter == ItemModel::kDiamondId) {
                return BubblePicture{"UISprite/StickWindow/icon_diamond", 1.5f,
                                     engine::Vector3::zero};
            }
            if (parameter == ItemModel::kGoldId) {
                return BubblePicture{CommonPopWindow::kGoldIconPath, 1.5f, engine::Vector3::zero};
            }
            return std::nullopt;
        default:
            return std::nullopt;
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
    // Without a config the list stays empty, BubbleContent finds no candidate and InitBubbleMove
    // keeps the bubble hidden.
    allBubbleRwd.clear();
    if (const ConfigData* config = ConfigReader::configData.get()) {
        allBubbleRwd = config->Table_Shop;
    }
}

void StickWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    // The cast yields null both when there is no such node and when it is not a RectTransform. The
    // bubble's pass and its beat are then skipped, while the rest of the bar works.
    floatBubble =
        dynamic_cast<engine::RectTransform*>(WidgetLookup::FindNamed(*GetRoot(), "Float"));
    adIcon = floatBubble ? floatBubble->Find("FloatOut/Ad") : nullptr;
    btnSetting = FindWidget<engine::Button>("Btn-Setting");
    bubbleBtn = FindWidget<engine::Button>("FloatOut");
    toggle2Shop = FindWidget<engine::Toggle>("Btn-ToShop");
    toggle2Perk = FindWidget<engine::Toggle>("Btn-ToPerk");
    toggle2Battle = FindWidget<engine::Toggle>("Btn-ToBattle");
    toggle2Soldier = FindWidget<engine::Toggle>("Btn-ToSoldier");
    toggle2Instance = FindWidget<engine::Toggle>("Btn-ToInstance");
    textGold = FindWidget<engine::Text>("Text-Gold");
    textDia = FindWidget<engine::Text>("Text-Diamond");
    bubbleNumTxt = FindWidget<engine::Text>("adText");
    bubbleContent = FindWidget<engine::Image>("Content");
    // The handler keeps a plain pointer to the toggle. It is stored in that same toggle's event,
    // so it does not outlast the object it points to.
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
    // The shop and instance tabs open no page; they just show a tip. The other three each open
    // their window.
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
    if (bubbleBtn) bubbleBtn->onClick.AddListener([this] { OpenBubbleAd(); });
}

// The battle tab is selected first, which opens its page. The bubble then starts a fresh pass from
// the left on each showing, whichever side the last one came from.
void StickWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    ReportStartGame();
    InitToggleAnime();
    InitBubbleMove(true);
    BubbleBeat();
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
    // basicInfo is stored as a member, so it has to be read anew before the texts are written, or
    // they would show the amounts of an earlier refresh.
    basicInfo = curPlayer->GetBasicInfo();
    if (textGold) textGold->SetText(std::to_string(basicInfo.gold));
    if (textDia) textDia->SetText(std::to_string(basicInfo.diamond));
    RefreshRedDotPerk();
    RefreshRedDotSoldier();
}

void StickWindow::RefreshRedDotPerk() {
    if (!curPlayer) return;
    const Table_Perkup* row = PerkupRow(curPlayer->GetChaInfo().lvl);
    // The last argument makes this a check without spending. With no row for the level, the dot is
    // switched off.
    SetTabRedDot(toggle2Perk,
                 row && curPlayer->ConsumeRes(ResourcesType::Gold, row->NeedGold(), true));
}

// Does two jobs in one loop: it finds out whether any soldier needs attention, and it keeps one
// running re-check for each soldier with a lucky offer.
void StickWindow::RefreshRedDotSoldier() {
    if (!curPlayer) return;
    bool anyShown = false;
    for (const auto& soldier : SoldierCtr::Instance().GetUnlockSoldiers()) {
        if (!soldier) continue;
        const SoldierRedDot dot = SoldierRedDot::Of(*curPlayer, *soldier);
        // The loop goes on after the first hit, because the re-check of each remaining soldier
        // still has to be started or stopped.
        anyShown = anyShown || dot.Shown();
        const auto stored = redDotCors.find(soldier->Id());
        // A task is started only if none is stored for this id. The method runs on every gold
        // change and every second, and would otherwise pile up tasks.
        if (dot.lucky) {
            if (stored == redDotCors.end())
                redDotCors.emplace(soldier->Id(), RunTask(SetRedCors()));
        } else if (stored != redDotCors.end()) {
            // SetRedCors calls this method, so the task ended here may be the very one that is
            // running. Anything added after that call in its loop must reckon with this.
            StopRegisteredTask(stored->second);
            redDotCors.erase(stored);
        }
    }
    SetTabRedDot(toggle2Soldier, anyShown);
}

// A lucky offer ends because time passes, with no event to announce it, so the dots are checked
// again each second. The loop has no end of its own: it runs until RefreshRedDotSoldier stops it
// or the bar closes.
engine::Task StickWindow::SetRedCors() {
    for (;;) {
        // Counts real seconds, so a changed game time scale does not slow the check down.
        co_await engine::WaitRealSeconds{kRedDotCheckSeconds};
        RefreshRedDotSoldier();
    }
}

// Takes the handle by reference and empties it, so the caller's member no longer names a dead task
// and a second call does nothing.
void StickWindow::StopRegisteredTask(engine::TaskHandle& handle) {
    if (!handle) return;
    CoroutineManager::Instance()->Terminate(handle);
    // The handle is removed from the window's own task list as well, and this must come before it
    // is emptied, since the search compares its value.
    std::erase(coroutines, handle);
    handle = {};
}

void StickWindow::ReportStartGame() {
    // The report goes out once for a player: later showings find the mark that RefreshEventSend
    // left and return here.
    if (!curPlayer || curPlayer->EventSendBefore(kStartGameEvent)) return;
    ThirdSdkLog::SendEventLog(kStartGameEvent, nlohmann::json::object());
    curPlayer->RefreshEventSend(kStartGameEvent);
}

void StickWindow::InitToggleAnime() {
    if (!toggle2Battle || !toggle2Battle->gameObject().activeSelf()) return;
    // Off and then on makes a change to on take place even if the tab was already selected.
    // SwitchPage ignores the first change and answers the second by opening the battle page.
    toggle2Battle->SetIsOn(false);
    toggle2Battle->SetIsOn(true);
}

// More than a question: it also stores the tab's index as the current one, so it must be called
// once per change and only for a change to on. For the tab at index 2, a first call gives true and
// an immediate second call gives false.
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
    // isOn is tested first. The tab being left also reports a change, and letting it into
    // CanSwitchWindow would store the wrong index.
    if (!isOn || !CanSwitchWindow(toggle)) return;
    // The old page is closed while curOpenWinName still names it; the name changes only after the
    // new page has been opened.
    CloseCurWindow();
    WindowManager::Instance().OpenWindow(page);
    curOpenWinName = page;
}

void StickWindow::ShowPlaceholderTip(const engine::Toggle& toggle, bool isOn) {
    // The tab becomes the current one, but the page behind it stays open and curOpenWinName keeps
    // its name. The next page tab therefore still knows what to close.
    if (!isOn || !CanSwitchWindow(toggle)) return;
    Tips::Instance().ShowFloatTips(L::G(kPlaceholderTipId));
}

void StickWindow::InitBubbleMove(bool fromLeft) {
    if (!curPlayer || !floatBubble) return;
    // The way comes first, because BubbleContent picks the reward from that way's pool, and
    // BubbleImage draws the reward that was picked.
    curRecWay = GetCurRecWay();
    curBeginDir = fromLeft;
    BubbleContent();
    BubbleImage();
    // Without a reward the bubble is hidden, yet the pass below still starts. The pass after it
    // picks again, so the bubble can return once a reward fits.
    floatBubble->gameObject().SetActive(curBubbleRwd != nullptr);
    // Anchors the bubble to the middle of the left or right edge, so the start position is
    // measured from the side it enters on, whatever the screen's width.
    const engine::Vector2 anchor(fromLeft ? 0.0f : 1.0f, 0.5f);
    const engine::Vector3& start = fromLeft ? bubbleLeftPos : bubbleRightPos;
    floatBubble->SetAnchorMin(anchor);
    floatBubble->SetAnchorMax(anchor);
    floatBubble->SetAnchoredPosition(engine::Vector2(start.x, start.y));
    // Keeps a single pass alive. BubbleMove itself reaches this line through its last statement,
    // so the task stopped here can be the calling one, and a step placed after that statement
    // might not run.
    StopRegisteredTask(curBubbleMoveCor);
    curBubbleMoveCor = RunTask(BubbleMove(fromLeft));
}

engine::Task StickWindow::BubbleMove(bool fromLeft) {
    // Read once, so that the waits before and after the pass are based on the same number of
    // claims.
    const int32_t count = curPlayer->GetCurDayFloatRwdTimes();
    co_await engine::WaitSeconds{BubbleDrift::WaitBefore(count)};
    // The upper bound is not included, as the random picks from lists in this code also show, so
    // the value lies between -100 and 100.
    BubbleDrift drift(GameTools::GetRandomNum(-100, 101));
    // Taken after InitBubbleMove has placed the bubble. Each frame sets the position to this
    // origin plus what Step returns, so Step has to give the whole offset so far and not just that
    // of the frame.
    const engine::Vector3 origin = floatBubble->localPosition();
    do {
        co_await engine::EndOfFrame{};
        floatBubble->SetLocalPosition(origin + drift.Step(engine::Time::deltaTime(), fromLeft));
    } while (!BubblePassedEdge(fromLeft));
    co_await engine::WaitSeconds{BubbleDrift::WaitAfter(count)};
    // The next pass comes from the opposite side and picks a new way and a new reward.
    InitBubbleMove(!fromLeft);
}

// The local x is compared with half the screen width plus the bubble's width and a margin, so the
// bubble is well out of view before the pass ends. On a screen 1080 wide with a bubble of 100, the
// limit is 640 plus the margin, negative for a pass to the left.
bool StickWindow::BubblePassedEdge(bool fromLeft) const {
    const float x = floatBubble->localPosition().x;
    const float edge = static_cast<float>(engine::Screen::width()) / 2.0f +
                       floatBubble->rect().width + BubbleDrift::kEdgeMargin;
    return fromLeft ? x >= edge : x <= -edge;
}

void StickWindow::BubbleBeat() {
    if (!floatBubble) return;
    // A new sequence on every showing: closing the bar killed the one before.
    const auto beat = [this] {
        return engine::Tween::Scale(*floatBubble, kBeatScale, kBeatSeconds)
            .SetEase(engine::Ease::OutSine)
            .SetLoops(2, engine::LoopType::Yoyo);
    };
    beatSeq = engine::Sequence::Create();
    // Besides the member, the sequence goes into the window's list of sequences, so that closing
    // the bar ends this endless loop.
    seqs.push_back(beatSeq);
    // In one loop the bubble swells until 0.1 s and is back at 0.2, rests until 0.3, then does the
    // same again until 0.5. The 2.5 seconds set below come before the first loop.
    beatSeq.Append(beat()).Append(beat().SetDelay(kBeatSeconds));
    beatSeq.SetLoops(-1).SetDelay(kBeatStartDelay);
}

// Needs curPlayer, which InitBubbleMove has tested. Counts of 0, 1 and 2 claims give lingqu,
// tankuang and shipin in turn; from the third claim on, the way is drawn at random from the same
// three.
StickWindow::bubbleOpen StickWindow::GetCurRecWay() const {
    const int32_t claims = curPlayer->GetCurDayFloatRwdTimes();
    return static_cast<bubbleOpen>(claims < kOrderedClaims ? claims
                                                           : GameTools::GetRandomNum(0, 3));
}

std::vector<std::shared_ptr<Table_Shop>> StickWindow::GetBubbleBasicPool() const {
    std::vector<std::shared_ptr<Table_Shop>> pool;
    for (const auto& row : allBubbleRwd) {
        // Compares with the money type of the current way, so curRecWay must be up to date: for
        // lingqu, rows with type 7 are taken.
        if (row && row->MoneyType() == kPoolMoneyType[WayIndex(curRecWay)]) pool.push_back(row);
    }
    return pool;
}

void StickWindow::BubbleContent() {
    // The qualities of the soldiers the player has unlocked. Chips are offered only for a quality
    // in this list, so that the claim can find a soldier to give them for.
    std::vector<int32_t> qualities;
    for (const auto& [id, soldier] : SoldierCtr::Instance().GetAllSoldierModel()) {
        if (soldier && soldier->UnlockStatus()) qualities.push_back(soldier->Quality());
    }
    // A chest is offered only while the player has room: with a limit of 4, holding 3 chests
    // passes and holding 4 does not.
    const bool chestFits =
        static_cast<int32_t>(curPlayer->GetAllChestInfo().size()) < MaxChestNum();
    std::vector<std::shared_ptr<Table_Shop>> candidates;
    for (const auto& row : GetBubbleBasicPool()) {
        // Rows without a parameter are dropped here, because BubbleAmount, PictureOf and
        // RecBubbleContent all read the first parameter without a test.
        if (row->Parameter().empty()) continue;
        const bool held = std::ranges::find(qualities, row->Parameter().front()) != qualities.end();
        if (row->Type() == kResReward || (row->Type() == kChipReward && held) ||
            (row->Type() == kChestReward && chestFits)) {
            candidates.push_back(row);
        }
    }
    // Each candidate has the same chance. The empty case is handled first, since there would be no
    // index to draw.
    curBubbleRwd = candidates.empty() ? nullptr
                                      : candidates[static_cast<size_t>(GameTools::GetRandomNum(
                                            0, static_cast<int32_t>(candidates.size())))];
}

void StickWindow::BubbleImage() {
    // Cleared first, so that a pass without a reward or a picture does not hand an earlier
    // reward's path and amount to the pop-up.
    contentPath.clear();
    contentNum = 0;
    if (!curBubbleRwd) return;
    const std::optional<BubblePicture> picture = PictureOf(*curBubbleRwd);
    if (picture) contentPath = picture->path;
    contentNum = BubbleAmount(*curBubbleRwd);
    if (bubbleContent && picture) {
        bubbleContent->SetSprite(engine::Resources::Load<engine::Sprite>(contentPath));
        // Native size follows the sprite just set, and the scale is applied on top of it, so the
        // sprite has to be set first.
        bubbleContent->SetNativeSize();
        bubbleContent->transform().SetLocalScale(
            engine::Vector3(picture->scale, picture->scale, picture->scale));
        bubbleContent->transform().SetLocalPosition(picture->position);
    }
    if (bubbleNumTxt) bubbleNumTxt->SetText(std::to_string(contentNum));
    const bool video = curRecWay == bubbleOpen::shipin;
    if (adIcon) adIcon->gameObject().SetActive(video);
    // The video offer is reported each time a pass is prepared with this way, whether or not the
    // player taps the bubble.
    if (video) Report(kShownReport, "zhanshi_fubiao");
}

void StickWindow::OpenBubbleAd() {
    SpecificBubbleAd(curRecWay);
}

void StickWindow::SpecificBubbleAd(bubbleOpen way) {
    if (!curBubbleRwd) return;
    // The reward on show now is the one granted, whatever later passes show before the claim
    // ends.
    const std::shared_ptr<const Table_Shop> rwd = curBubbleRwd;
    switch (way) {
        // The direct claim: the reward is granted once, on the tap itself, with no window or video
        // before it.
        case bubbleOpen::lingqu:
            OnBubbleRecAllStatusProcess(*rwd, 1);
            ReportClaim(way);
            break;
        case bubbleOpen::tankuang: {
            CommonPopWindow::AdStrengthenStruct offer;
            offer.contentText = L::G(kBubblePopTextId);
            offer.imgRes = contentPath;
            offer.itemNum = contentNum;
            // The two actions share this window as their owner, so the token number is what tells
            // them apart. Both capture rwd, which keeps the row alive while the pop-up is open and
            // the bubble moves on to other rewards.
            offer.act1 = Action(engine::CallbackToken{this, kPopNormal}, [this, rwd] {
                OnBubbleRecAllStatusProcess(*rwd, 1);
                ReportClaim(bubbleOpen::tankuang);
            });
            // Choosing the video counts as a claim in the reports right away, but the reward,
            // multiplied by the factor, waits until the video has been watched.
            offer.act2 = Action(engine::CallbackToken{this, kPopAd}, [this, rwd] {
                ReportClaim(bubbleOpen::tankuang);
                Report(kAdAskedReport, "Laqi_fubiao5bei");
                WatchBubbleAd(rwd, kBubbleAdFactor, "kanwan_fubiao5bei");
            });
            WindowManager::Instance().OpenWindow(WindowName::CommonPopWindow,
                                                 CommonPopWindow::kAdStrengthenType, offer);
            break;
        }
        case bubbleOpen::shipin:
            Report(kAdAskedReport, "Laqi_fubiao");
            ReportClaim(way);
            WatchBubbleAd(rwd, 1, "kanwan_fubiao");
            break;
    }
}

// Shared by the plain video and the pop-up's stronger offer; factor multiplies the reward, and
// watched is the value reported at the end. Nothing is granted if the callback does not come.
void StickWindow::WatchBubbleAd(const std::shared_ptr<const Table_Shop>& rwd, int32_t factor,
                                const char* watched) {
    const ThirdAdCore::NoParamsCallback onWatched(engine::CallbackToken{this, kVideoWatched},
                                                  [this, rwd, factor, watched] {
                                                      OnBubbleRecAllStatusProcess(*rwd, factor);
                                                      Report(kAdWatchedReport, watched);
                                                  });
    UIUtil::WatchAd({}, onWatched, {}, {});
}

// The order matters: the claim is counted before OnBubbleRwdRec prepares the next pass, because
// GetCurRecWay reads that count to choose the next way. A claim is counted even when
// RecBubbleContent found nothing to give.
void StickWindow::OnBubbleRecAllStatusProcess(const Table_Shop& rwd, int32_t factor) {
    RecBubbleContent(rwd, factor);
    curPlayer->RefreCurDayFloatRwdTimes();
    OnBubbleRwdRec();
}

void StickWindow::RecBubbleContent(const Table_Shop& rwd, int32_t factor) {
    const int32_t parameter = rwd.Parameter().front();
    std::optional<ItemModel> shown;
    switch (rwd.Type()) {
        case kChestReward:
            // The factor becomes a number of chests, added one by one. The method returns here, so
            // no reward window opens for them.
            for (int32_t i = 0; i < factor; ++i) curPlayer->AddChestInfo(parameter);
            return;
        case kChipReward: {
            SoldierCtr::SoldierList kinds =
                SoldierCtr::Instance().GetSoldierBasicInfoByQua(parameter);
            // The query goes by quality alone, so locked soldiers are taken out before one is
            // drawn at random. If none is left, the grant is skipped with a warning, because there
            // would be nothing to draw from.
            std::erase_if(kinds, [](const auto& soldier) { return !soldier->UnlockStatus(); });
            if (kinds.empty()) {
                engine::Log::Warning("StickWindow: no unlocked soldier of quality " +
                                     std::to_string(parameter) + " for the bubble's chips");
                return;
            }
            const auto& soldier = kinds[static_cast<size_t>(
                GameTools::GetRandomNum(0, static_cast<int32_t>(kinds.size())))];
            // The factor applies to the amount that was already cut to a whole number: a row of 10
            // chips with a factor of 5 gives 50, all for the one soldier drawn.
            shown.emplace(soldier->ChipId(), factor * BubbleAmount(rwd));
            curPlayer->AquireItems(*shown);
            break;
        }
        case kResReward:
            // Resources other than diamonds and gold are not granted, in line with PictureOf,
            // which has no picture for them.
            if (parameter != ItemModel::kDiamondId && parameter != ItemModel::kGoldId) return;
            shown.emplace(parameter, factor * BubbleAmount(rwd));
            curPlayer->AddRes(
                parameter == ItemModel::kDiamondId ? ResourcesType::Diamond : ResourcesType::Gold,
                shown->Num());
            break;
        default:
            return;
    }
    // The cases that reach this line have filled shown; the others returned earlier. The window
    // lists the same item that was granted, with the factor included.
    WindowManager::Instance().OpenWindow(WindowName::CommonRewardWindow,
                                         std::vector<ItemModel>{*shown});
}

void StickWindow::OnBubbleRwdRec() {
    // A claim cuts the current pass short, so the claimed reward disappears at once and cannot be
    // tapped a second time. The next bubble enters from the other side.
    StopRegisteredTask(curBubbleMoveCor);
    InitBubbleMove(!curBeginDir);
}
