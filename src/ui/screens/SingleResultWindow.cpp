/*
 * Pays out a finished level once per view. Awake works out the base gold and reads the video
 * count, OnEnable picks a swing and starts the pointer, and Update keeps turning the pointer's
 * position into the current multiplier. A plain tap or a video's reward callback then sets the
 * granted flag, credits the gold and hands over to the reward window, whose close action is
 * LeaveBattle. The video count read in Awake decides the swing, the text and the payout alike, so
 * the three agree within a view.
 */
#include "ui/screens/SingleResultWindow.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/flow/BattleSceneControl.h"
#include "core/data/ConfigReader.h"
#include "core/data/GlobalConfig.h"
#include "core/data/ItemModel.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/services/AudioManager.h"
#include "core/services/EventCenter.h"
#include "core/services/GameTools.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"
#include "ui/screens/CommonRewardWindow.h"

QV_REGISTER_TYPE(SingleResultWindow, BaseWindow);
QV_REGISTER_WINDOW(SingleResultWindow, WindowName::SingleResultWindow);

namespace {

constexpr int32_t kDescTextId = 1048;
constexpr int32_t kSureDescTextId = 1049;
// Draw weights of swing ways 0 and 1. Way 2 has no entry, because OnEnable chooses it directly at
// the sure count.
const std::vector<int32_t> kWayWeights = {55, 45};

// Where the pointer starts and ends its swing, and how it eases, by swing way.
struct Swing {
    float from;
    float to;
    engine::Ease ease;
};
// Way 0 crosses the whole bar, from 3 through 5 and 8 to 25 and out again. Way 1 stays between
// -117 and 117, where only 8 and 25 lie. Way 2 rests at the middle, on 25.
constexpr Swing kSwings[] = {
    {-300.0f, 300.0f, engine::Ease::InOutCubic},
    {-117.0f, 117.0f, engine::Ease::InOutQuint},
    {0.0f, 0.0f, engine::Ease::InOutQuint},
};
constexpr int32_t kSureWay = 2;

// A four-float range [a, b, c, d] holds a <= x < b and c < x <= d.
bool InRange(const std::array<float, 4>& range, float x) {
    // The closed ends are the ones nearer the bar's ends on the left and on the right respectively
    // only in the sense of a and d; b and c, the inner ends, go to the next higher zone.
    return (range[0] <= x && x < range[1]) || (range[2] < x && x <= range[3]);
}

float GoldFacOf(int32_t chapter) {
    const ConfigData* config = ConfigReader::configData.get();
    // Chapters count from 1 and rows from 0, so chapter 1 reads row 0. A missing table or a
    // chapter outside it gives 0, and the level then pays no gold.
    const int32_t row = chapter - 1;
    if (!config || row < 0 || static_cast<size_t>(row) >= config->Table_Chapter.size()) {
        return 0.0f;
    }
    return config->Table_Chapter[static_cast<size_t>(row)]->GoldFac();
}

void SendAdRecord(const char* event, const char* key, const char* value) {
    ThirdSdkLog::SendEventLogDirectly(event, {{key, value}});
}

}  // namespace

// The zones meet without overlapping: -32 gives 25, -117 gives 8, -219 gives 5 and -300 gives 3.
// At 310 no zone matches, so the last multiplier stays.
int32_t SingleResultWindow::FacAt(float x, int32_t current) {
    if (range25[0] <= x && x <= range25[1]) return 25;
    if (InRange(range8, x)) return 8;
    if (InRange(range5, x)) return 5;
    if (InRange(range3, x)) return 3;
    return current;
}

void SingleResultWindow::LeaveBattle() {
    EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_DESTORY,
                           {&BattleSceneControl::StaticType()}, false);
    UIUtil::OpenInterAd("guoguanwancheng");
}

SingleResultWindow::SingleResultWindow() {
    selfName = WindowName::SingleResultWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::BattleScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void SingleResultWindow::Awake(const WindowArgs& args) {
    // Cleared before the arguments are read, so a new view can grant again even if the previous
    // one already did.
    granted = false;
    curFac = 0;
    BaseWindow::Awake(args);
    int32_t n = 0;
    if (!TakeArgs(args, n)) return;
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    curChap = curPlayer->GetCurChap();
    curNum = n;
    // Rounded down: a factor of 1.5 with n = 33 gives 49.5, so 49 gold.
    baseGold = static_cast<int32_t>(std::floor(GoldFacOf(curChap) * static_cast<float>(n)));
    curPlayer->RefreshKillNum(n);
    // A copy for this view; the count advanced in OnAdRewarded does not change what is already on
    // show.
    curWatchAdCount = curPlayer->GetCurSingleResultWatchAdCount();
}

void SingleResultWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    btn_Normal = FindWidget<engine::Button>("Btn_Normal");
    btn_Ad = FindWidget<engine::Button>("Btn_Ad");
    text_Gold = FindWidget<engine::Text>("Text-Gold");
    text_GoldAd = FindWidget<engine::Text>("Text-GoldAd");
    desc25 = FindWidget<engine::Text>("desc25");
    pointer = GetRoot()->Find(kPointerPath);
    processBg = GetRoot()->Find(kProgressMarksPath);
}

void SingleResultWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (btn_Normal)
        btn_Normal->onClick.AddListener(Action(this, &SingleResultWindow::OnNormalClick));
    if (btn_Ad) btn_Ad->onClick.AddListener(Action(this, &SingleResultWindow::OnAdClick));
    SendAdRecord("appear_reward_video", "Zhanshi_guangao", "zhanshi_jinbi_fanbei");
}

void SingleResultWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    // Has to be settled before StartSwing, which picks its row of kSwings by it.
    randomAnimeWay =
        curWatchAdCount == kSureTopCount ? kSureWay : GameTools::RandomNumFormLayout(kWayWeights);
    AudioManager::Instance().PlayAudioEffect("PerkLvlup");
    if (text_Gold) text_Gold->SetText(std::to_string(baseGold));
    StartSwing();
    ShowProgress();
    if (desc25)
        desc25->SetText(L::G(curWatchAdCount == kSureTopCount ? kSureDescTextId : kDescTextId));
    if (btn_Ad && btn_Normal) UIUtil::RandomTransSort(btn_Ad->transform(), btn_Normal->transform());
}

void SingleResultWindow::StartSwing() {
    if (!pointer) return;
    // The clamp keeps the index inside the three rows whatever the weighted draw returns.
    const Swing& swing = kSwings[std::clamp(randomAnimeWay, 0, kSureWay)];
    engine::Vector3 start = pointer->localPosition();
    start.x = swing.from;
    pointer->SetLocalPosition(start);
    // The multiplier under the start, so that a reward before the first frame pays it.
    curFac = FacAt(swing.from, curFac);
    newSeq = engine::Sequence::Create();
    // One pass takes kSwingSeconds and Yoyo plays it backwards next, so a full round trip lasts
    // 2.66 seconds; -1 repeats it without end.
    newSeq.Append(engine::Tween::LocalMoveX(*pointer, swing.to, kSwingSeconds).SetEase(swing.ease))
        .SetLoops(-1, engine::LoopType::Yoyo);
    seqs.push_back(newSeq);
}

void SingleResultWindow::ShowProgress() {
    if (!processBg) return;
    // Capped by the number of marks, so GetChild is never asked for one that does not exist.
    const int32_t marks = std::min(curWatchAdCount, static_cast<int32_t>(processBg->childCount()));
    for (int32_t i = 0; i < marks; ++i) processBg->GetChild(i)->gameObject().SetActive(true);
}

void SingleResultWindow::Update(float) {
    if (!pointer) return;
    // Reads the position the tween has reached, so the amount follows the pointer: a base of 49 at
    // x = -150 shows 49 x 5 = 245.
    curFac = FacAt(pointer->localPosition().x, curFac);
    if (text_GoldAd) text_GoldAd->SetText(std::to_string(baseGold * curFac));
}

void SingleResultWindow::OnNormalClick() {
    if (granted || !curPlayer) return;
    // Set before the credit, so neither a further tap nor a late video reward can pay a second
    // time.
    granted = true;
    Credit(baseGold);
    ShowReward(baseGold);
}

void SingleResultWindow::OnAdClick() {
    if (granted || !curPlayer) return;
    // Holds the pointer still, so Update keeps finding the multiplier that was tapped while the
    // video runs. The granted flag stays unset here, because only the reward callback pays.
    newSeq.Pause();
    SendAdRecord("show_reward_video", "Laqi_guanggao", "Laqi_jinbi_fanbei");
    UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &SingleResultWindow::OnAdRewarded), {},
                    {});
}

void SingleResultWindow::OnAdRewarded() {
    // The callback arrives later, when the plain button may have paid already, the reward may have
    // been called before, or the window's root may be gone.
    if (granted || !curPlayer || !GetRoot()) return;
    granted = true;
    SendAdRecord("complete_reward_video", "kanwan_guanggao", "kanwan_jinbi_fanbei");
    // At the sure count the top factor applies wherever the pointer stands: a base of 49 pays
    // 1225, while an ordinary view stopped on 8 pays 392.
    const int32_t gold = baseGold * (curWatchAdCount == kSureTopCount ? kTopFac : curFac);
    Credit(gold);
    curPlayer->RefreshCurSingleResultWatchAdCount();
    ShowReward(gold);
}

void SingleResultWindow::Credit(int32_t gold) {
    // Relies on the callers having checked curPlayer. The level advances here, before the reward
    // window opens, so it has already moved on when LeaveBattle tears the battle down.
    curPlayer->AddRes(ResourcesType::Gold, gold, false);
    curPlayer->RefreshBattleGold(gold);
    curPlayer->RefreshCurLvl();
}

void SingleResultWindow::ShowReward(int32_t gold) {
    WindowManager::Instance().CloseWindow(selfName, true);
    // The gold was already added in Credit. LeaveBattle is static, so the close action does not
    // depend on this window, which was closed just above.
    CommonRewardWindow::Show({ItemModel(kGoldItemId, gold)},
                             Action(&SingleResultWindow::LeaveBattle));
}
