/*
 * Shows the hero's stats and perk levels and sells upgrades, each raising one randomly drawn perk
 * for gold. Awake loads the price and perk tables; CurPriceRow and UpgradeCandidates then decide
 * between them whether an upgrade can be bought. A purchase goes from UpgradePerks through
 * PlayPerkAnime to RefreshUI, which redraws the whole view and pops the changed stat. The pop's
 * tween and its wait are kept per perk id, so StopTextAnime can end them before a new pop or when
 * the view is hidden. A rewarded video is the other source of gold, offered while the player
 * cannot afford the next upgrade.
 */
#include "ui/screens/PerkWindow.h"

#include <random>
#include <string>

#include "core/data/ConfigData.h"
#include "core/data/ConfigReader.h"
#include "core/data/GlobalConfig.h"
#include "core/data/ItemModel.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/services/AudioManager.h"
#include "core/services/CoroutineManager.h"
#include "core/services/GameTools.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/framework/NumberText.h"
#include "ui/framework/RewardVideoRecord.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowListeners.h"
#include "ui/framework/WindowRegistry.h"
#include "ui/screens/CommonRewardWindow.h"

QV_REGISTER_TYPE(PerkWindow, BaseWindow);
QV_REGISTER_WINDOW(PerkWindow, WindowName::PerkWindow);

namespace {
constexpr int32_t kMaxedCaptionId = 1002;
constexpr int32_t kUpgradeCaptionId = 1006;
constexpr int32_t kOutfitTipId = 1041;
const engine::Vector2 kMaxedCaptionPos(0.0f, -60.0f);
const engine::Vector2 kUpgradeCaptionPos(0.0f, -40.0f);
const engine::Vector3 kRedDotOffset(-22.0f, -16.0f, 0.0f);
constexpr float kStatScale = 1.2f;
constexpr float kStatScaleSeconds = 0.35f;
// Twice kStatScaleSeconds, so the highlight ends as the stat is back at its normal size.
constexpr float kStatHighlightSeconds = 0.7f;
// The tag of the gold ad in the rewarded-video records.
constexpr const char* kAdTag = "zhujiao_jinbi";

// One table serves both adding and removing, so the two cannot drift apart. A change of gold
// refreshes just the ad button and the red dot, not the whole view.
constexpr WindowListener<PerkWindow> kListeners[] = {
    {GameEventType::BROADCAST_ALL_GOLDCHANGE, &PerkWindow::RefreshRedDot},
};

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(engine::Transform* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

// The rectangles of the layout groups L on active objects at or under `root`.
template <class L>
void CollectLayouts(const engine::Transform& root,
                    std::vector<engine::Ref<engine::RectTransform>>& out) {
    for (L* layout : root.gameObject().GetComponentsInChildren<L>(false)) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&layout->transform())) {
            out.emplace_back(rect);
        }
    }
}
}  // namespace

PerkWindow::PerkWindow() {
    selfName = WindowName::PerkWindow;
    selfType = WindowType::Work;
    sceneType = ScenesType::OuterScene;
    alwaysSet = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void PerkWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    curTweeners.clear();
    curCors.clear();
    // Each perk id starts with an empty tween and an empty wait, so no handle from an earlier view
    // is left to be stopped.
    for (int32_t id = 0; id < PlayerModel::kPerkCount; ++id) {
        curTweeners[id] = {};
        curCors[id] = {};
    }
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    // Without a config, tables that were never loaded stay empty.
    if (const ConfigData* config = ConfigReader::configData.get()) {
        perkPriceCfg = config->Table_Perkup;
        perkCfg = config->Table_Perk;
    }
    // The first perk's row stands for all perks: the number of its PerkNum entries is the number
    // of levels. An empty table gives 0, which leaves no perk to upgrade.
    maxLvl = !perkCfg.empty() && perkCfg.front()
                 ? static_cast<int32_t>(perkCfg.front()->PerkNum().size())
                 : 0;
    Layouts.clear();
    if (engine::Transform* root = GetRoot()) {
        // Horizontal groups are listed before vertical ones, and RefreshUI rebuilds them in this
        // order.
        CollectLayouts<engine::HorizontalLayoutGroup>(*root, Layouts);
        CollectLayouts<engine::VerticalLayoutGroup>(*root, Layouts);
    }
}

void PerkWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    engine::Transform* root = GetRoot();
    if (!root) return;
    perkPart = root->Find("MainBg/BottomRoot/PerkPart");
    outfitPart = root->Find("MainBg/BottomRoot/OutFitPart");
    toggle_Perk = FindWidget<engine::Toggle>("Toggle-Perks");
    toggle_Outfit = FindWidget<engine::Toggle>("Toggle-Outfit");
    text_chaAtk = FindWidget<engine::Text>("Text_Atk");
    text_chaHp = FindWidget<engine::Text>("Text_Hp");
    text_chaAtkSpd = FindWidget<engine::Text>("Text_AtkSpd");
    text_chaSpd = FindWidget<engine::Text>("Text_Spd");
    text_lvlHp = FindWidget<engine::Text>("LvlNum_Hp");
    text_lvlFireRate = FindWidget<engine::Text>("LvlNum_FireRate");
    text_lvlAtk = FindWidget<engine::Text>("LvlNum_Atk");
    text_moveSpd = FindWidget<engine::Text>("LvlNum_MoveSpd");
    text_rank = FindWidget<engine::Text>("LvlNum_Rank");
    text_needGold = FindWidget<engine::Text>("needGold");
    text_adGetGold = FindWidget<engine::Text>("adGetGold");
    text_upgrade = FindWidget<engine::Text>("Text-Lvlup");
    btn_Upgrade = FindWidget<engine::Button>("Btn_Upgrade");
    adBtnGold = FindWidget<engine::Button>("Btn_AdCoin");
    // The rank badge has no lookup of its own: it is the child named Image beside the rank text,
    // so moving either in the prefab breaks this path.
    engine::Transform* rankParent = text_rank ? text_rank->transform().parent() : nullptr;
    engine::Transform* badge = rankParent ? rankParent->Find("Image") : nullptr;
    rankImg = badge ? badge->GetComponent<engine::Image>() : nullptr;
    upperRankImg = FindWidget<engine::Image>("rankImg");
    upperRankText = FindWidget<engine::Text>("rankText");
}

void PerkWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (toggle_Perk) toggle_Perk->onValueChanged.AddListener([this](bool on) { OnPerkToggle(on); });
    if (toggle_Outfit) {
        toggle_Outfit->onValueChanged.AddListener([this](bool on) { OnOutfitToggle(on); });
    }
    if (btn_Upgrade) btn_Upgrade->onClick.AddListener([this] { UpgradePerks(); });
    if (adBtnGold) adBtnGold->onClick.AddListener([this] { WatchGoldAd(); });
}

void PerkWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    // The -1 stands for no perk: the view is redrawn without a pop.
    RefreshUI(-1);
}

void PerkWindow::OnAddListener() {
    AddWindowListeners<PerkWindow>(*this, kListeners);
}

void PerkWindow::OnRemoveListener() {
    BaseWindow::OnRemoveListener();
    RemoveWindowListeners<PerkWindow>(*this, kListeners);
}

void PerkWindow::OnDisable() {
    // Before the base kills the tweens where they stand: a stat left mid-pop would stay enlarged
    // and highlighted in the kept view, and its next pop would grow from there.
    for (int32_t id = 0; id < PlayerModel::kPerkCount; ++id) {
        StopTextAnime(id);
        // Ending the wait also cancels its own return to white, so the colour is put back here.
        if (engine::Text* text = StatText(id)) text->SetColor(engine::Color::white);
    }
    BaseWindow::OnDisable();
    Layouts.clear();
}

// Redraws everything from the player's current data. addIdx is the perk that was just raised, or
// -1 when none was.
void PerkWindow::RefreshUI(int32_t addIdx) {
    if (!curPlayer) return;
    const PlayerModel::PlayerChaInfo info = curPlayer->GetChaInfo();
    SetText(text_chaAtk, NumberText::General(info.atk, 7));
    SetText(text_chaHp, NumberText::General(info.hp, 7));
    SetText(text_chaAtkSpd, NumberText::General(info.fireRate, 7));
    SetText(text_chaSpd, NumberText::General(info.moveSpd, 7));
    if (addIdx != -1) TextAnime(addIdx);
    // The rebuild follows the stat texts, whose new lengths can shift their neighbours.
    for (const engine::Ref<engine::RectTransform>& rect : Layouts) {
        if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // Indexed by perk id, so the order must match the ids. Rank has no entry here and is handled
    // by its own branch below, which must stay ahead of any use of this array for it.
    const engine::Ref<engine::Text>* levelTexts[] = {&text_lvlHp, &text_lvlFireRate, &text_lvlAtk,
                                                     &text_moveSpd};
    const std::vector<int32_t> perks = curPlayer->GetPerkList();
    // Bounded by the player's list as well, so a list shorter than kPerkCount leaves the remaining
    // texts as they are.
    for (int32_t i = 0; i < PlayerModel::kPerkCount && i < static_cast<int32_t>(perks.size());
         ++i) {
        const int32_t level = perks[static_cast<size_t>(i)];
        if (i != kRank) {
            SetText(*levelTexts[i], std::to_string(level));
            continue;
        }
        // The rank level is the end of the icon's resource name, so level 3 loads kRankIconPath
        // followed by 3. The same sprite goes to both rank images.
        const auto badge =
            engine::Resources::Load<engine::Sprite>(kRankIconPath + std::to_string(level));
        if (rankImg) rankImg->SetSprite(badge);
        if (upperRankImg) upperRankImg->SetSprite(badge);
        SetText(text_rank, L::G(info.rank));
        SetText(upperRankText, L::G(info.rank));
    }
    // This also hides the effect of a perk just raised; PlayPerkAnime's task turns that one on
    // after the frame ends.
    for (int32_t i = 0; i < PlayerModel::kPerkCount; ++i) SetShown(LevelUpEffect(i), false);
    if (toggle_Perk) toggle_Perk->SetIsOn(true);
    RefreshBtnStatus();
}

// With no price row, or with every perk at its top level, the button is locked, its caption
// changes and moves, and the price is hidden.
void PerkWindow::RefreshBtnStatus() {
    const Table_Perkup* row = CurPriceRow();
    const bool allMaxed = AllMaxed(row);
    // Hides the parent of the price text, so everything grouped with the number disappears too.
    if (text_needGold) SetShown(text_needGold->transform().parent(), !allMaxed);
    if (text_upgrade) {
        text_upgrade->SetText(L::G(allMaxed ? kMaxedCaptionId : kUpgradeCaptionId));
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&text_upgrade->transform())) {
            rect->SetAnchoredPosition(allMaxed ? kMaxedCaptionPos : kUpgradeCaptionPos);
        }
    }
    if (btn_Upgrade) btn_Upgrade->SetInteractable(!allMaxed);
    SetText(text_needGold, row ? std::to_string(row->NeedGold()) : std::string());
    SetText(text_adGetGold, std::to_string(GameTools::GetCurWatchAdGetGold()));
    RefreshRedDot();
}

// With a price of 100, gold of 80 shows the ad button and no red dot, while gold of exactly 100
// hides the ad button and shows the dot. Without a price row neither appears.
void PerkWindow::RefreshRedDot() {
    if (!curPlayer) return;
    const Table_Perkup* row = CurPriceRow();
    const int32_t gold = curPlayer->GetBasicInfo().gold;
    const bool goldShort = row && gold < row->NeedGold();
    if (adBtnGold) {
        adBtnGold->gameObject().SetActive(goldShort);
        if (goldShort) {
            if (btn_Upgrade)
                UIUtil::RandomTransSort(btn_Upgrade->transform(), adBtnGold->transform());
            RewardVideoRecord::Appear(kAdTag);
        }
    }
    if (btn_Upgrade) {
        Tips::Instance().SetRedDot(btn_Upgrade->transform(), row && !goldShort, kRedDotOffset);
    }
}

void PerkWindow::UpgradePerks() {
    if (!curPlayer) return;
    // The candidates come before the price: with none, nothing is charged.
    const Table_Perkup* row = CurPriceRow();
    const std::vector<int32_t> candidates = UpgradeCandidates();
    if (!row || candidates.empty()) return;
    // A refused payment ends here, before any perk changes.
    if (!curPlayer->ConsumeRes(ResourcesType::Gold, row->NeedGold(), false)) return;
    std::mt19937 generator(static_cast<uint32_t>(GameTools::GetRandomSeedbyGuid()));
    // Both ends of this distribution are included, hence size minus one; an empty list would wrap
    // around to a huge bound, which the test above rules out. With candidates 0, 2 and 4, a draw
    // of 1 picks perk 2.
    std::uniform_int_distribution<size_t> draw(0, candidates.size() - 1);
    const int32_t index = candidates[draw(generator)];
    // The new level is stored before the animation starts, because RefreshUI reads the levels back
    // from the player.
    curPlayer->RefreshPerkList(index);
    PlayPerkAnime(index);
}

void PerkWindow::PlayPerkAnime(int32_t addIdx) {
    AudioManager::Instance().PlayAudioEffect(kLvlUpSound);
    if (engine::Transform* effect = LevelUpEffect(addIdx)) {
        // Turned off now and on again after the frame, so an effect still showing from the
        // previous upgrade starts over.
        effect->gameObject().SetActive(false);
        RunTask(ShowEffectAfterFrame(effect));
    }
    RefreshUI(addIdx);
}

void PerkWindow::TextAnime(int32_t id) {
    if (btn_Upgrade) btn_Upgrade->SetInteractable(false);
    engine::Text* text = StatText(id);
    if (!text) return;
    // Ends the old pop before the scale is read below. From a resting scale of 1 the target is
    // 1.2; taken from a pop halfway at 1.1 it would be 1.32, and the stat would grow with quick
    // upgrades.
    StopTextAnime(id);
    if (engine::Transform* holder = text->transform().parent()) {
        // Two yoyo loops take the holder up to the larger scale and back again.
        const engine::Tween pop =
            engine::Tween::Scale(*holder, holder->localScale().x * kStatScale, kStatScaleSeconds)
                .SetEase(engine::Ease::OutQuart)
                .SetLoops(2, engine::LoopType::Yoyo);
        // The tween is recorded twice: in tweeners with the window's other tweens, and under its
        // perk id so that StopTextAnime can find it.
        tweeners.push_back(pop);
        curTweeners[id] = pop;
    }
    text->SetColor(GlobalConfig::QualityColor[1]);
    curCors[id] = RunTask(WaitAnime(text));
}

// The text comes in as a Ref held by the task and is tested after the wait, since it may be gone
// by then.
engine::Task PerkWindow::WaitAnime(engine::Ref<engine::Text> text) {
    co_await engine::WaitSeconds{kStatHighlightSeconds};
    if (text) text->SetColor(engine::Color::white);
    // Asked again after the wait, so an upgrade that took the last perk to its top level leaves
    // the button locked.
    if (btn_Upgrade && !AllMaxed(CurPriceRow())) btn_Upgrade->SetInteractable(true);
}

engine::Task PerkWindow::ShowEffectAfterFrame(engine::Ref<engine::Transform> effect) {
    co_await engine::EndOfFrame{};
    if (effect) effect->gameObject().SetActive(true);
}

void PerkWindow::StopTextAnime(int32_t id) {
    if (const auto tween = curTweeners.find(id); tween != curTweeners.end()) {
        // Kill(true) finishes the tween instead of freezing it, which brings the scale back to
        // rest.
        tween->second.Kill(true);
        tween->second = {};
    }
    if (const auto wait = curCors.find(id); wait != curCors.end() && wait->second) {
        CoroutineManager::Instance()->Terminate(wait->second);
        // The handle also leaves the window's own list of tasks. This needs its value, so the
        // entry is cleared afterwards.
        std::erase(coroutines, wait->second);
        wait->second = {};
    }
}

// The price depends on the hero's overall level, not on a single perk. The pointer is borrowed
// from perkPriceCfg, and callers take null to mean that nothing more can be bought.
const Table_Perkup* PerkWindow::CurPriceRow() const {
    return curPlayer ? TableRow(perkPriceCfg, curPlayer->GetChaInfo().lvl).get() : nullptr;
}

std::vector<int32_t> PerkWindow::UpgradeCandidates() const {
    std::vector<int32_t> candidates;
    if (!curPlayer) return candidates;
    const std::vector<int32_t> perks = curPlayer->GetPerkList();
    for (int32_t i = 0; i < PlayerModel::kPerkCount && i < static_cast<int32_t>(perks.size());
         ++i) {
        // Levels count from 0, so the top one is maxLvl - 1: with a maxLvl of 11, a perk at 9 can
        // still rise and one at 10 cannot. With a maxLvl of 0 the bound is -1 and no perk
        // qualifies.
        if (perks[static_cast<size_t>(i)] < maxLvl - 1) candidates.push_back(i);
    }
    return candidates;
}

// Either reason is enough: no price for the current level, or no perk left to raise.
bool PerkWindow::AllMaxed(const Table_Perkup* priceRow) const {
    return !priceRow || UpgradeCandidates().empty();
}

engine::Transform* PerkWindow::LevelUpEffect(int32_t index) const {
    engine::Transform* display = perkPart ? perkPart->Find("PerkDisplay") : nullptr;
    // Picked by position, so the children of PerkDisplay must stand in the order of the perk ids.
    engine::Transform* perk = display ? display->GetChild(index) : nullptr;
    return perk ? perk->Find("Image/PerksLevelUp") : nullptr;
}

engine::Text* PerkWindow::StatText(int32_t id) const {
    switch (id) {
        case kHp:
            return text_chaHp.get();
        case kFireRate:
            return text_chaAtkSpd.get();
        case kMoveSpd:
            return text_chaSpd.get();
        // For the rank the upper text is the one that pops, not the text in the perk list.
        case kRank:
            return upperRankText.get();
        // Attack is covered by the default, so an id not listed above also ends up on the attack
        // text.
        default:
            return text_chaAtk.get();
    }
}

// Both selection backgrounds follow this one toggle: the outfit background is shown exactly when
// the perk toggle is off.
void PerkWindow::OnPerkToggle(bool isOn) {
    SetShown(perkPart.get(), isOn);
    if (toggle_Perk) SetShown(toggle_Perk->transform().Find("SelectedBg"), isOn);
    if (toggle_Outfit) SetShown(toggle_Outfit->transform().Find("SelectedBg"), !isOn);
}

void PerkWindow::OnOutfitToggle(bool isOn) {
    // Switching the toggle off raises the same event, so the test keeps the tip to the moment it
    // is selected.
    if (isOn) Tips::Instance().ShowFloatTips(L::G(kOutfitTipId));
}

void PerkWindow::WatchGoldAd() {
    RewardVideoRecord::Show(kAdTag);
    UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &PerkWindow::OnGoldAdRewarded), {}, {});
}

void PerkWindow::OnGoldAdRewarded() {
    if (!curPlayer) return;
    RewardVideoRecord::Complete(kAdTag);
    // Read once, so the amount paid and the amount shown in the reward window are the same.
    const int32_t gold = GameTools::GetCurWatchAdGetGold();
    curPlayer->AddRes(ResourcesType::Gold, gold);
    CommonRewardWindow::Show({ItemModel(ItemModel::kGoldId, gold)}, {});
    // A full redraw, since the new gold may now cover the price and RefreshBtnStatus reads the
    // ad's amount again for its caption.
    RefreshUI(-1);
}
