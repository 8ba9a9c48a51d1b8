// RogueChooseWindow, in this order:
//   the window:  descriptor, open data, view, listeners, closing, RefreshUI, the cards
//   the shops:   soldier shop, buff shop, video buff shop, their slots, the afford check,
//                purchases, the video for gold
//   the picks:   soldier pick, buff pick, shuffle, draw, reveal, the videos after the pick
#include "ui/screens/RogueChooseWindow.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "battle/flow/BattleDataManager.h"
#include "battle/units/TableRead.h"
#include "core/data/ConfigReader.h"
#include "core/data/GlobalConfig.h"
#include "core/data/ItemModel.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/PlayerModel.h"
#include "core/data/SoldierModel.h"
#include "core/data/Table_Chapter.h"
#include "core/services/GameTools.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/BuffIcon.h"
#include "ui/framework/RewardVideoRecord.h"
#include "ui/framework/SoldierIcon.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowListeners.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"
#include "ui/screens/RogueOfferDraw.h"
#include "ui/screens/RogueOfferValue.h"

QV_REGISTER_TYPE(RogueChooseWindow, BaseWindow);
QV_REGISTER_WINDOW(RogueChooseWindow, WindowName::RogueChooseWindow);

namespace {
constexpr int32_t kBuffTitleText = 1011;
constexpr int32_t kRefreshText = 1013;
constexpr int32_t kTakeAllText = 1036;
constexpr int32_t kBuffPickText = 1063;
constexpr int32_t kSoldierPickText = 1064;
constexpr int32_t kSoldierTitleText = 1065;
constexpr int32_t kGoldItemId = 1020;
constexpr const char* kGreenButton = "UISprite/Common/btn_normal_green";
constexpr const char* kRedButton = "UISprite/Common/btn_red";
constexpr float kRefreshScale = 0.8f;
constexpr float kShopPanelHeight = 450.0f;
constexpr float kPickPanelHeight = 520.0f;
const engine::Vector3 kShopPanelPart(0.0f, -4.0f, 0.0f);
const engine::Vector3 kPickPanelPart(0.0f, 20.0f, 0.0f);
const engine::Vector3 kBuffRevealPanelPart(0.0f, -15.0f, 0.0f);
// Tokens of the reward callbacks: one per shop slot and one per soldier-pick slot.
constexpr uintptr_t kShopVideoToken = 10;
// The slot is added to the base: shop slot 2 uses token 12 and pick slot 2 uses token 22. The
// bases are ten apart, so the two ranges do not meet for slots below ten.
constexpr uintptr_t kPickVideoToken = 20;

// One table serves both adding and removing, so the two stay in step. Either currency event
// redraws both balances.
constexpr WindowListener<RogueChooseWindow> kListeners[] = {
    {GameEventType::BROADCAST_ALL_GOLDCHANGE, &RogueChooseWindow::RefreshResUI},
    {GameEventType::BROADCAST_ALL_DIASTONECHANGE, &RogueChooseWindow::RefreshResUI},
};

// Null is accepted, so callers can pass a widget that was not found.
void Show(const engine::Component* component, bool show) {
    if (component) component->gameObject().SetActive(show);
}

// A missing child, or a child without a Text, leaves everything as it is.
void SetChildText(const engine::Component& parent, std::string_view path, const std::string& text) {
    const engine::Transform* child = parent.transform().Find(path);
    if (auto* label = child ? child->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

// Both anchors get the same point, so the part is pinned there instead of stretching with its
// parent, and the position becomes an offset from that point. Transforms of another kind are left
// alone.
void Anchor(engine::Transform& transform, engine::Vector2 anchor, engine::Vector2 position) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform)) {
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetAnchoredPosition(position);
    }
}

template <class Layout>
void Disable(const engine::Transform& transform) {
    if (auto* layout = transform.GetComponent<Layout>()) layout->SetEnabled(false);
}

// Holds a Ref and tests it after the wait, because the layout can be destroyed before the frame
// ends.
engine::Task EnableAtEndOfFrame(engine::Ref<engine::Component> layout) {
    co_await engine::EndOfFrame{};
    if (layout) layout->SetEnabled(true);
}

// The summed lengths of the controller's clips of those names.
float ClipsLength(const engine::RuntimeAnimatorController* controller,
                  std::initializer_list<std::string_view> names) {
    float length = 0.0f;
    if (!controller) return length;
    for (const engine::AnimationClip& clip : controller->animationClips()) {
        // Every clip with a listed name counts, so clips of 1 and 1.5 seconds give 2.5. A name the
        // controller lacks adds nothing.
        if (std::find(names.begin(), names.end(), clip.name) != names.end()) length += clip.length;
    }
    return length;
}

// The length of the controller's first clip of that name, 0 without one.
float FirstClipLength(const engine::RuntimeAnimatorController* controller, std::string_view name) {
    if (!controller) return 0.0f;
    for (const engine::AnimationClip& clip : controller->animationClips()) {
        if (clip.name == name) return clip.length;
    }
    return 0.0f;
}
}  // namespace

RogueChooseWindow::RogueChooseWindow() {
    selfName = WindowName::RogueChooseWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::BattleScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

// Defined here, where the included headers make SoldierIcon and BuffIcon complete for the pointers
// that own them.
RogueChooseWindow::~RogueChooseWindow() = default;

void RogueChooseWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    int32_t mode = 0;
    Action closeAct;
    // Two argument shapes are accepted: the mode alone, or the mode with a close action. With the
    // first one the action stays empty.
    if (!TakeArgs(args, mode)) TakeArgs(args, mode, closeAct);
    curWinType = static_cast<RogueWindowType>(mode);
    closeCallBack = closeAct;
    allSoldierIcons.clear();
    allBuffIcons.clear();
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    // ChooseSoldier runs its body while this is 0, so a reopened window needs it reset.
    chooseCount = 0;
    // Holds the soldiers while the window is up; OnDestroy clears the flag again, so the two
    // belong together.
    if (BattleDataManager* data = BattleDataManager::TryGet()) data->SoldierStop = true;
}

void RogueChooseWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    const engine::Transform& root = *GetRoot();
    selectRwds = root.Find("MainPanel/PanelPart/SelectRwd");
    btnTrans = root.Find("MainPanel/BtnEffect");
    refreshBtn = FindWidget<engine::Button>("Btn-Refresh");
    adGetGoldBtn = FindWidget<engine::Button>("Btn_AdCoin");
    closeBtn = FindWidget<engine::Button>("Btn-Close");
    goldBar = root.Find("Gold");
    videoBar = root.Find("Video");
    received = root.Find("Text_Rec");
    imageAd = root.Find("image_Ad");
    upperPart = root.Find("UpperPart");
    goldNum = FindWidget<engine::Text>("Text-Gold");
    diaNum = FindWidget<engine::Text>("Text-Diamond");
    chooseDesc = FindWidget<engine::Text>("chooseDesc");
    titleDesc = FindWidget<engine::Text>("Text-TitleText");
    cardBack = root.Find("CardBack");
    // Can be null at this point; Shuffle then adds an animator to the root.
    shuffleCard = root.gameObject().GetComponent<engine::Animator>();
}

void RogueChooseWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    // Wired once here and not in RefreshUI, which can run several times in one opening and would
    // stack listeners.
    if (adGetGoldBtn)
        adGetGoldBtn->onClick.AddListener(Action(this, &RogueChooseWindow::AdGetGold));
}

void RogueChooseWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    RefreshUI();
}

void RogueChooseWindow::OnAddListener() {
    AddWindowListeners<RogueChooseWindow>(*this, kListeners);
}

void RogueChooseWindow::OnRemoveListener() {
    BaseWindow::OnRemoveListener();
    RemoveWindowListeners<RogueChooseWindow>(*this, kListeners);
}

void RogueChooseWindow::OnDisable() {
    BaseWindow::OnDisable();
    // The action is taken out before it is called, so another disable finds an empty one and does
    // not run it twice.
    const Action closeAct = std::exchange(closeCallBack, Action{});
    closeAct();
    UIUtil::OpenInterAd(IsShop() ? "shangdiangoumai" : "sanxuanyi");
}

void RogueChooseWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    CloseCards();
    otherSlots.clear();
    shuffleCard = nullptr;
    // Lifts the stop set in Awake. If the battle is already gone there is nothing to release.
    if (BattleDataManager* data = BattleDataManager::TryGet()) {
        data->CurrentOverState = 2;
        data->SoldierStop = false;
    }
}

void RogueChooseWindow::RefreshUI() {
    // The builders below append cards, so the earlier ones have to go first or both sets would
    // show side by side.
    CloseCards();
    // Restores the plain look, because a buff pick turns this same button into the take-all offer.
    if (refreshBtn) DressRefreshButton(kRefreshText, kGreenButton, kRefreshScale);
    if (adGetGoldBtn) {
        SetChildText(*adGetGoldBtn, "content/adGetGold",
                     std::to_string(GameTools::GetCurWatchAdGetGold()));
    }
    // The shops keep their offers in the battle data, so a refresh brings the same cards back. The
    // picks keep nothing there and draw again.
    switch (curWinType) {
        case RogueWindowType::StoreCha:
            RefreshStoreChaUI();
            break;
        case RogueWindowType::StoreBuff:
            RefreshStoreBuffUINormal();
            break;
        case RogueWindowType::StoreBuffAd:
            RefreshStoreBuffUIAllAd();
            break;
        case RogueWindowType::Cha:
            GetSoldierByPlayer();
            break;
        case RogueWindowType::Buff:
            GetBuffByPlayer();
            break;
    }
    engine::Transform* mainPanel = GetRoot()->Find("MainPanel");
    engine::Transform* panelPart = mainPanel ? mainPanel->Find("PanelPart") : nullptr;
    if (panelPart) panelPart->SetLocalPosition(IsShop() ? kShopPanelPart : kPickPanelPart);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(mainPanel)) {
        // The width is kept and just the height changes, to 450 for a shop or 520 for a pick.
        rect->SetSizeDelta({rect->sizeDelta().x, IsShop() ? kShopPanelHeight : kPickPanelHeight});
    }
    // A pick costs no gold, so the balances are not brought up for it here.
    if (IsShop()) RefreshResUI();
    RebuildLayoutOnce(selectRwds ? selectRwds->GetComponent<engine::HorizontalLayoutGroup>()
                                 : nullptr);
    RebuildLayoutOnce(panelPart ? panelPart->GetComponent<engine::VerticalLayoutGroup>() : nullptr);
    if (titleDesc) titleDesc->SetText(L::G(ShowsSoldiers() ? kSoldierTitleText : kBuffTitleText));
}

// Switches a layout group off now and on again at the end of the frame, once the new cards are in
// place, so that it arranges them afresh.
void RogueChooseWindow::RebuildLayoutOnce(engine::Component* layout) {
    if (!layout) return;
    layout->SetEnabled(false);
    RunTask(EnableAtEndOfFrame(layout));
}

void RogueChooseWindow::RefreshResUI() {
    Show(upperPart.get(), true);
    if (!curPlayer) return;
    const PlayerModel::BasicPlayerInfo info = curPlayer->GetBasicInfo();
    if (goldNum) goldNum->SetText(std::to_string(info.gold));
    if (diaNum) diaNum->SetText(std::to_string(info.diamond));
}

// Dereferences refreshBtn without a test: RefreshUI and AfterBuffPick both check it before
// calling.
void RogueChooseWindow::DressRefreshButton(int32_t textId, const char* sprite, float scale) {
    SetChildText(*refreshBtn, "content/Text-Btn", L::G(textId));
    if (auto* image = refreshBtn->GetComponent<engine::Image>()) {
        image->SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
    }
    refreshBtn->transform().SetLocalScale({scale, scale, scale});
}

// Counts the cards really built. A draw that finds nothing adds no card, so this can be below the
// number of slots, and loops over slots use it as their limit.
int32_t RogueChooseWindow::CardCount() const {
    return static_cast<int32_t>(ShowsSoldiers() ? allSoldierIcons.size() : allBuffIcons.size());
}

// Gives null for a slot without a card, which lets callers test one pointer instead of checking
// the range themselves.
engine::Button* RogueChooseWindow::MainButton(int32_t slot) const {
    if (slot < 0 || slot >= CardCount()) return nullptr;
    const auto index = static_cast<size_t>(slot);
    return ShowsSoldiers() ? allSoldierIcons[index]->GetBgButton()
                           : allBuffIcons[index]->GetButtonBg();
}

engine::Transform* RogueChooseWindow::CardRoot(int32_t slot) const {
    if (slot < 0 || slot >= CardCount()) return nullptr;
    const auto index = static_cast<size_t>(slot);
    return ShowsSoldiers() ? allSoldierIcons[index]->GetTransform()
                           : allBuffIcons[index]->GetTransform();
}

// CloseIcon has to run while the card objects still exist, so the lists are cleared afterwards.
// The tags are children of the cards and go with them, hence the reset of slotTags.
void RogueChooseWindow::CloseCards() {
    for (const std::unique_ptr<SoldierIcon>& card : allSoldierIcons) card->CloseIcon(true);
    allSoldierIcons.clear();
    for (const std::unique_ptr<BuffIcon>& card : allBuffIcons) card->CloseIcon(true);
    allBuffIcons.clear();
    slotTags = {};
}

// The card is owned through a pointer, so the returned reference survives later growth of the list
// and ends with CloseCards.
SoldierIcon& RogueChooseWindow::AddSoldierCard(const std::shared_ptr<SoldierModel>& soldier,
                                               Action chooseAct) {
    auto card =
        std::make_unique<SoldierIcon>(soldier, selectRwds.get(), true, std::move(chooseAct), true);
    card->NewIcon();
    allSoldierIcons.push_back(std::move(card));
    return *allSoldierIcons.back();
}

// `pick` fills two constructor arguments: a shop card passes false for both, a card of the pick
// passes true.
BuffIcon& RogueChooseWindow::AddBuffCard(const Table_Buff& buff, bool pick, Action actAfterClick) {
    auto card =
        std::make_unique<BuffIcon>(buff, selectRwds.get(), pick, std::move(actAfterClick), pick);
    card->NewIcon();
    allBuffIcons.push_back(std::move(card));
    return *allBuffIcons.back();
}

// Copies a part of the window under a new parent. The copy is switched on whatever state the
// original is in, and moved to the parent's origin.
engine::Transform& RogueChooseWindow::PutCopy(const engine::Transform& original,
                                              engine::Transform& parent) {
    engine::GameObject& copy = engine::Instantiate(original.gameObject(), &parent);
    copy.SetActive(true);
    copy.transform().SetLocalPosition(engine::Vector3::zero);
    return copy.transform();
}

void RogueChooseWindow::PutImageAd(int32_t slot) {
    engine::Button* button = MainButton(slot);
    if (!button || !imageAd) return;
    engine::Transform& marker = PutCopy(*imageAd, button->transform());
    // A soldier card carries the marker at its bottom centre. A buff card gets it smaller, tinted
    // red and in the lower right corner.
    if (ShowsSoldiers()) {
        Anchor(marker, {0.5f, 0.0f}, {0.0f, 0.0f});
        return;
    }
    marker.SetLocalScale({0.8f, 0.8f, 0.8f});
    if (auto* image = marker.GetComponent<engine::Image>())
        image->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    // Anchor {1, 0} is the lower right corner of the button, so the marker sits 18 units to its
    // left and 21 above it.
    Anchor(marker, {1.0f, 0.0f}, {-18.0f, 21.0f});
}

// ---- the shops ----

void RogueChooseWindow::RefreshStoreChaUI() {
    BattleDataManager* data = BattleDataManager::TryGet();
    if (!data) return;
    // Offers already drawn in this battle are shown again. Drawing new ones would put other
    // soldiers under the bought flags, which are kept by slot.
    if (!data->SoldierIconTemp().empty()) {
        for (const std::shared_ptr<SoldierModel>& soldier : data->SoldierIconTemp()) {
            AddSoldierCard(soldier, {});
        }
    } else {
        unlockSoldiers = SoldierCtr::Instance().GetUnlockSoldiers();
        lockSoldiers = SoldierCtr::Instance().GetAllLockSoldier(false);
        SoldierCtr::SoldierList offers;
        // Two draws ask for an unlocked soldier and the last for a locked one, which puts the
        // locked one at the end, where the video slot follows the gold slots. An empty draw is
        // skipped and later cards move up.
        for (const bool locked : {false, false, true}) {
            if (auto soldier =
                    RogueOfferDraw::RandomSoldier(unlockSoldiers, lockSoldiers, locked)) {
                offers.push_back(std::move(soldier));
            }
        }
        for (const std::shared_ptr<SoldierModel>& soldier : offers) AddSoldierCard(soldier, {});
        // Stored in card order, so slot numbers mean the same soldiers next time. An empty list
        // counts as not drawn yet.
        data->SetSoldierIconTemp(offers);
    }
    SetShopSlots();
}

void RogueChooseWindow::RefreshStoreBuffUINormal() {
    // Each inner list holds the qualities one draw may use: the first draw takes 1 or 2, the other
    // two take 2 or 3.
    if (!ShopBuffCards({{1, 2}, {2, 3}, {2, 3}})) return;
    SetShopSlots();
}

void RogueChooseWindow::RefreshStoreBuffUIAllAd() {
    // False means there are no cards to dress, so the window is left as it is.
    if (!ShopBuffCards({{2, 3}, {2, 3}, {2, 3}})) return;
    Show(refreshBtn.get(), false);
    for (int32_t slot = 0; slot < CardCount(); ++slot) {
        engine::Transform* root = CardRoot(slot);
        if (!root || !videoBar) continue;
        engine::Transform& tag = PutCopy(*videoBar, *root);
        // Stored before SetVideoSlot, because a slot bought earlier goes straight to ShowTaken,
        // which hides this tag.
        slotTags[static_cast<size_t>(slot)] = &tag;
        SetVideoSlot(
            slot, tag.childCount() > 0 ? tag.GetChild(0)->GetComponent<engine::Button>() : nullptr);
    }
}

// Fills allBuff and builds one card per entry, so a slot number indexes both. Returns false
// without a battle or a player, before any card is made.
bool RogueChooseWindow::ShopBuffCards(const std::vector<std::vector<int32_t>>& quaSets) {
    BattleDataManager* data = BattleDataManager::TryGet();
    if (!data || !curPlayer) return false;
    if (!data->BuffIconTemp().empty()) {
        allBuff = data->BuffIconTemp();
    } else {
        allBuff.clear();
        for (const std::vector<int32_t>& quaSet : quaSets) {
            RogueOfferDraw::RandomBuff(allBuff, quaSet, true, *curPlayer);
        }
        // Sorted before storing and before the cards are built. Sorting later would separate the
        // slots from their prices and bought flags.
        RogueOfferDraw::SortByQuality(allBuff);
        data->SetBuffIconTemp(allBuff);
    }
    for (const Table_Buff& buff : allBuff) AddBuffCard(buff, false, {});
    return true;
}

const Table_Chapter* RogueChooseWindow::ChapterRow() const {
    const BattleDataManager* data = BattleDataManager::TryGet();
    const ConfigData* config = ConfigReader::configData.get();
    if (!data || !config) return nullptr;
    // Chapters count from 1 and rows from 0, so chapter 3 reads row 2.
    return TableRead::At(config->Table_Chapter, data->CurrentChap - 1, "Table_Chapter row").get();
}

// Dresses the shops that take gold: the first kGoldSlots cards get a price, and the card after
// them is had for a video. It needs the cards in place, since prices come from the soldier or buff
// behind each slot.
void RogueChooseWindow::SetShopSlots() {
    Show(refreshBtn.get(), false);
    needGolds = {};
    const Table_Chapter* chapter = ChapterRow();
    // The smaller of the two counts is the limit, because a short draw can leave fewer cards than
    // gold slots.
    for (int32_t slot = 0; slot < std::min(kGoldSlots, CardCount()); ++slot) {
        int32_t price = 0;
        if (chapter && ShowsSoldiers()) {
            price = RogueOfferValue::SoldierPrice(
                allSoldierIcons[static_cast<size_t>(slot)]->GetSoldierInfo()->Quality(), *chapter);
        } else if (chapter) {
            price = RogueOfferValue::BuffPrice(allBuff[static_cast<size_t>(slot)], *chapter);
        }
        SetGoldSlot(slot, price);
    }
    if (CardCount() > kGoldSlots) {
        PutImageAd(kGoldSlots);
        SetVideoSlot(kGoldSlots, nullptr);
    }
    // Comes after the loop, when the prices are all known. Checks made from ShowTaken during the
    // loop still read later slots as 0, so this one settles whether the gold video shows.
    AffordCheck(false);
}

void RogueChooseWindow::SetGoldSlot(int32_t slot, int32_t price) {
    // Stored before the early return below, because AffordCheck reads it even if the card cannot
    // be dressed.
    needGolds[static_cast<size_t>(slot)] = price;
    engine::Transform* root = CardRoot(slot);
    engine::Button* button = MainButton(slot);
    if (!root || !button || !goldBar) return;
    engine::Transform& tag = PutCopy(*goldBar, *root);
    slotTags[static_cast<size_t>(slot)] = &tag;
    SetChildText(tag, "Text", std::to_string(price));
    // A slot bought in an earlier showing is marked and gets no listener. The tag must already be
    // in slotTags here, since ShowTaken hides it.
    if (!SlotOpen(slot)) {
        ShowTaken(slot);
        return;
    }
    button->onClick.AddListener([this, slot] { BuyForGold(slot); });
    // The price tag is a button of its own, so it needs the same action as the card.
    if (auto* tagButton = tag.GetComponent<engine::Button>()) {
        tagButton->onClick.AddListener([this, slot] { BuyForGold(slot); });
    }
}

// Makes a slot buyable for a video. `tagButton` is null when the card has just the marker; in the
// video shop it is the button inside the tag, and both then start the same purchase.
void RogueChooseWindow::SetVideoSlot(int32_t slot, engine::Button* tagButton) {
    engine::Button* button = MainButton(slot);
    if (!button) return;
    if (!SlotOpen(slot)) {
        ShowTaken(slot);
        return;
    }
    // Reported after the taken check, so a slot bought before does not count as an offer shown.
    RewardVideoRecord::Appear(ShopVideoTag());
    button->onClick.AddListener([this, slot] { BuyForVideo(slot); });
    if (tagButton) tagButton->onClick.AddListener([this, slot] { BuyForVideo(slot); });
}

std::string_view RogueChooseWindow::ShopVideoTag() const {
    return curWinType == RogueWindowType::StoreCha ? "sdshibing" : "sdbuff";
}

// Points into the battle data, so a purchase outlives this window. The soldier shop uses its own
// row, while both buff shops share row 1 of the buff flags. A pick sells nothing and gets null.
std::array<bool, 3>* RogueChooseWindow::BoughtFlags() const {
    BattleDataManager* data = BattleDataManager::TryGet();
    if (!data || !IsShop()) return nullptr;
    return curWinType == RogueWindowType::StoreCha ? &data->BuyConditionSoldier()[0]
                                                   : &data->BuyConditionBuff()[1];
}

// Anything unclear counts as closed: no battle, no shop, or a slot outside the flags. Purchases
// and listeners depend on this answer.
bool RogueChooseWindow::SlotOpen(int32_t slot) const {
    const std::array<bool, 3>* flags = BoughtFlags();
    return flags && slot >= 0 && slot < kSlotCount && !(*flags)[static_cast<size_t>(slot)];
}

// Used both for a fresh purchase and for a slot found bought when the shop is dressed.
void RogueChooseWindow::ShowTaken(int32_t slot) {
    MarkReceived(slot);
    Show(slotTags[static_cast<size_t>(slot)].get(), false);
    if (ShowsSoldiers()) allSoldierIcons[static_cast<size_t>(slot)]->RefreshUI();
    // With one gold slot gone, the remaining ones decide anew whether the gold video is needed.
    // The video shop has no prices to compare.
    if (curWinType != RogueWindowType::StoreBuffAd && slot < kGoldSlots) AffordCheck(true);
}

// Offers the gold video as soon as one open slot costs more than the player has. With 300 gold and
// prices of 200 and 500, the second slot is out of reach and the button shows; once it is bought
// it no longer counts. Without a player the loop does not run and the button stays hidden.
bool RogueChooseWindow::AffordCheck(bool afterPurchase) {
    bool outOfReach = false;
    for (int32_t slot = 0; slot < std::min(kGoldSlots, CardCount()) && curPlayer; ++slot) {
        // The last argument is true here and false in BuyForGold: this call asks whether the price
        // could be paid, the other one pays it.
        if (SlotOpen(slot) && !curPlayer->ConsumeRes(ResourcesType::Gold,
                                                     needGolds[static_cast<size_t>(slot)], true)) {
            outOfReach = true;
            break;
        }
    }
    Show(adGetGoldBtn.get(), outOfReach);
    Show(btnTrans.get(), outOfReach);
    if (!outOfReach) return false;
    // The reports differ by shop and moment: the soldier shop uses its record each time, while the
    // buff shop uses the record on opening and sends the event directly after a purchase.
    if (curWinType == RogueWindowType::StoreCha) {
        RewardVideoRecord::Appear("jiaose_jinbi");
    } else if (afterPurchase) {
        ThirdSdkLog::SendEventLogDirectly("appear_reward_video",
                                          {{"Zhanshi_guangao", "Zhanshi_buff_jinbi"}});
    } else {
        RewardVideoRecord::Appear("buff_jinbi");
    }
    return true;
}

void RogueChooseWindow::BuyForGold(int32_t slot) {
    // The order matters: ConsumeRes takes the gold, so it comes last and is not reached for a
    // taken slot or without a player.
    if (!SlotOpen(slot) || !curPlayer ||
        !curPlayer->ConsumeRes(ResourcesType::Gold, needGolds[static_cast<size_t>(slot)], false)) {
        return;
    }
    Purchase(slot, RogueBuy::jinbi);
}

// Starts the video, and the purchase waits for its reward. The slot goes into the callback's
// token, so callbacks of different slots stay distinct.
void RogueChooseWindow::BuyForVideo(int32_t slot) {
    RewardVideoRecord::Show(ShopVideoTag());
    UIUtil::WatchAd(
        {},
        Action(engine::CallbackToken{this, kShopVideoToken + static_cast<uintptr_t>(slot)},
               [this, slot] { VideoReward(slot); }),
        {}, {});
}

void RogueChooseWindow::VideoReward(int32_t slot) {
    // The flag is read again when the video ends, so a second report for a slot already bought
    // grants nothing.
    if (!SlotOpen(slot) || slot >= CardCount()) return;
    RewardVideoRecord::Complete(ShopVideoTag());
    Purchase(slot, RogueBuy::shipin);
}

// Common end of both ways to buy. The caller has already taken the gold or seen the video finish;
// `way` is used just for the log.
void RogueChooseWindow::Purchase(int32_t slot, RogueBuy way) {
    std::array<bool, 3>* flags = BoughtFlags();
    if (!flags || !curPlayer) return;
    const auto index = static_cast<size_t>(slot);
    if (ShowsSoldiers()) {
        const int32_t id = allSoldierIcons[index]->GetSoldierInfo()->Id();
        curPlayer->RefreshBattleSquadList(id);
        ThirdSdkLog::SendEventRogueChooseSoldier("Shibing_Sd", id, way);
    } else {
        const int32_t id = allBuff[index].Id();
        curPlayer->RefreshBattleBuffList(id, false);
        ThirdSdkLog::SendEventRogueChooseBuff(
            curWinType == RogueWindowType::StoreBuffAd ? "Buff3_Sd" : "Buff1_Sd", id, way);
    }
    // Set before the slot is shown taken: the afford check that step runs skips it.
    (*flags)[index] = true;
    // Marks the card and hides its tag before the window with the new soldier or buff opens over
    // it.
    ShowTaken(slot);
    ShowReinforcement(slot);
}

void RogueChooseWindow::AdGetGold() {
    if (curWinType == RogueWindowType::StoreBuff) RewardVideoRecord::Show("buff_jinbi");
    if (curWinType == RogueWindowType::StoreCha) RewardVideoRecord::Show("jiaose_jinbi");
    UIUtil::WatchAd({}, Action(this, &RogueChooseWindow::AdGoldReward), {}, {});
}

void RogueChooseWindow::AdGoldReward() {
    if (curWinType == RogueWindowType::StoreBuff) RewardVideoRecord::Complete("buff_jinbi");
    if (curWinType == RogueWindowType::StoreCha) RewardVideoRecord::Complete("jiaose_jinbi");
    if (!curPlayer) return;
    // The button's label in RefreshUI reads the same function, which ties the promised amount to
    // the granted one.
    const int32_t gold = GameTools::GetCurWatchAdGetGold();
    curPlayer->AddRes(ResourcesType::Gold, gold, false, false);
    // Rebuilds the shop after the gold is added, so the afford check sees the new balance. The
    // stored offers and flags keep the same cards and purchases.
    RefreshUI();
    WindowManager::Instance().OpenWindow(WindowName::CommonRewardWindow,
                                         std::vector<ItemModel>{ItemModel(kGoldItemId, gold)});
}

// ---- the picks ----

void RogueChooseWindow::GetSoldierByPlayer() {
    // Kept hidden until Reveal, so the window offers no close button before a card has been drawn.
    Show(closeBtn.get(), false);
    if (chooseDesc) {
        chooseDesc->SetText(L::G(kSoldierPickText));
        Show(chooseDesc.get(), true);
    }
    Show(refreshBtn.get(), false);
    unlockSoldiers = SoldierCtr::Instance().GetUnlockSoldiers();
    allSoldiers.clear();
    for (int32_t draw = 0; draw < kSlotCount; ++draw) {
        // The locked list is left empty, so unlike the shop this pick draws from unlocked soldiers
        // alone.
        if (auto soldier = RogueOfferDraw::RandomSoldier(unlockSoldiers, {}, false)) {
            allSoldiers.push_back(std::move(soldier));
        }
    }
    for (int32_t slot = 0; slot < static_cast<int32_t>(allSoldiers.size()); ++slot) {
        SoldierIcon& card = AddSoldierCard(allSoldiers[static_cast<size_t>(slot)],
                                           Action(this, &RogueChooseWindow::ChooseSoldier));
        if (engine::Transform* root = card.GetTransform()) {
            root->gameObject().SetName("SoldierIcon0" + std::to_string(slot));
        }
        DealFaceDown(slot);
    }
    // Taps are blocked while the cards move; Shuffle lifts the lock once its animation time has
    // passed.
    UIUtil::LockScreen(true);
    RunTask(Shuffle(kSoldierShuffle));
}

void RogueChooseWindow::GetBuffByPlayer() {
    UIUtil::LockScreen(true);
    Show(closeBtn.get(), false);
    if (chooseDesc) {
        chooseDesc->SetText(L::G(kBuffPickText));
        Show(chooseDesc.get(), true);
    }
    Show(refreshBtn.get(), false);
    allBuff.clear();
    if (curPlayer) {
        // Two draws take quality 1 or 2 and one takes 2 or 3. Without a player nothing is drawn
        // and the pick has no cards.
        for (const std::vector<int32_t>& quaSet : {std::vector<int32_t>{1, 2}, {1, 2}, {2, 3}}) {
            RogueOfferDraw::RandomBuff(allBuff, quaSet, false, *curPlayer);
        }
    }
    // Must come before the cards are built, because allBuff and the card list are read with the
    // same slot number from here on.
    RogueOfferDraw::SortByQuality(allBuff);
    for (int32_t slot = 0; slot < static_cast<int32_t>(allBuff.size()); ++slot) {
        BuffIcon& card = AddBuffCard(allBuff[static_cast<size_t>(slot)], true,
                                     Action(this, &RogueChooseWindow::AfterBuffPick));
        if (engine::Transform* root = card.GetTransform()) {
            root->gameObject().SetName("BuffIcon0" + std::to_string(slot));
        }
        DealFaceDown(slot);
    }
    RunTask(Shuffle(kBuffShuffle));
}

// Covers a card with a copy of the back and makes a tap draw. The back hangs under the card's own
// button, and the slot is captured by value because the loop that deals the cards moves on.
void RogueChooseWindow::DealFaceDown(int32_t slot) {
    engine::Button* button = MainButton(slot);
    if (!button) return;
    if (cardBack) PutCopy(*cardBack, button->transform()).gameObject().SetName("CardBack");
    button->onClick.AddListener([this, slot] { DrawCard(slot); });
}

engine::Task RogueChooseWindow::Shuffle(std::string_view animation) {
    // RefreshUI switches the layout groups back on at the end of its frame. Waiting two frames
    // lets them place the cards before they are turned off below.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    for (int32_t slot = 0; slot < CardCount(); ++slot) {
        if (const engine::Transform* root = CardRoot(slot)) {
            // An active layout would keep putting the parts back in place while the animation
            // moves them.
            Disable<engine::ContentSizeFitter>(*root);
            Disable<engine::VerticalLayoutGroup>(*root);
        }
    }
    if (selectRwds) {
        Disable<engine::ContentSizeFitter>(*selectRwds);
        Disable<engine::HorizontalLayoutGroup>(*selectRwds);
    }
    engine::GameObject& root = GetRoot()->gameObject();
    engine::Animator* animator = root.GetComponent<engine::Animator>();
    // The root may come without an animator, so one is added and kept for the opening animation in
    // DrawCard.
    if (!animator) animator = &root.AddComponent<engine::Animator>();
    shuffleCard = animator;
    auto controller = engine::Resources::Load<engine::RuntimeAnimatorController>(animation);
    if (!controller)
        engine::Log::Error("RogueChooseWindow: no shuffle animation " + std::string(animation));
    animator->SetRuntimeAnimatorController(controller);
    // The lock lasts for both clips: 1 second of popping out and 2 of shuffling make 3. A missing
    // controller gives 0 and the cards open up at once.
    const float shuffleSeconds = ClipsLength(controller.get(), {kPopOutClip, kShuffleClip});
    co_await engine::WaitSeconds{shuffleSeconds};
    UIUtil::LockScreen(false);
}

// Decides the pick at the moment of the tap. The weighted draw, not the position of the card,
// chooses the offer, which is then moved under the tapped card and granted; the animation
// afterwards only shows the result.
void RogueChooseWindow::DrawCard(int32_t idx) {
    engine::Button* clicked = MainButton(idx);
    if (!clicked || !curPlayer) return;
    // Another tap on this card would draw and grant again.
    clicked->onClick.RemoveAllListeners();
    const std::vector<int32_t> weights = PickWeights();
    // Kept in the battle data because ChooseSoldier and AfterBuffPick, called later through the
    // card's action, need to know which slot was taken.
    if (BattleDataManager* data = BattleDataManager::TryGet()) {
        (ShowsSoldiers() ? data->chooseSoldierIdx : data->chooseBuffIdx) = idx;
    }
    // With weights {50, 30, 20}, offer 2 comes up 20 times in 100 whichever card is tapped. If
    // card 0 was tapped, offers 0 and 2 change places and card 0 turns over offer 2.
    const int32_t r = GameTools::RandomNumFormLayout(weights);
    // Offers that all weigh nothing grant the clicked one.
    SwapOffers(r < 0 ? idx : r, idx);
    // Runs after the swap, so the entry at `idx` is the drawn offer and not the one dealt there.
    GrantPick(idx);
    const engine::RuntimeAnimatorController* controller =
        shuffleCard ? shuffleCard->runtimeAnimatorController().get() : nullptr;
    // Tells the animator which card to open, by its slot number.
    if (shuffleCard) shuffleCard->SetInteger(kOpenIndex, idx);
    RunTask(Reveal(idx, FirstClipLength(controller, kOpenClip)));
}

// One weight per offer in slot order, so the index drawn from this list can be used directly as a
// slot.
std::vector<int32_t> RogueChooseWindow::PickWeights() const {
    std::vector<int32_t> weights;
    if (ShowsSoldiers()) {
        for (const std::shared_ptr<SoldierModel>& soldier : allSoldiers) {
            weights.push_back(RogueOfferValue::GetSoldierQuaFac(soldier->Quality()));
        }
    } else {
        for (const Table_Buff& buff : allBuff) {
            weights.push_back(RogueOfferValue::GetBuffQuaFac(buff.BuffQua()));
        }
    }
    return weights;
}

void RogueChooseWindow::SwapOffers(int32_t r, int32_t idx) {
    if (r == idx) return;
    const auto drawn = static_cast<size_t>(r);
    const auto at = static_cast<size_t>(idx);
    if (ShowsSoldiers()) {
        // Both cards are redrawn while the list still has the old order, each taking the other's
        // offer. Swapping the list first would hand each card the offer it already shows.
        allSoldierIcons[drawn]->RefreshUIFromOutside(allSoldiers[at]);
        allSoldierIcons[at]->RefreshUIFromOutside(allSoldiers[drawn]);
        std::swap(allSoldiers[drawn], allSoldiers[at]);
    } else {
        allBuffIcons[drawn]->RefreshFromOutside(allBuff[at]);
        allBuffIcons[at]->RefreshFromOutside(allBuff[drawn]);
        std::swap(allBuff[drawn], allBuff[at]);
    }
}

// Expects a player and a valid slot; DrawCard has tested both before it gets here.
void RogueChooseWindow::GrantPick(int32_t idx) {
    const auto at = static_cast<size_t>(idx);
    if (ShowsSoldiers()) {
        const int32_t id = allSoldiers[at]->Id();
        curPlayer->RefreshBattleSquadList(id);
        ThirdSdkLog::SendEventRogueChooseSoldier("Shibing_Gk", id, RogueBuy::mianfei);
    } else {
        const int32_t id = allBuff[at].Id();
        curPlayer->RefreshBattleBuffList(id, false);
        ThirdSdkLog::SendEventRogueChooseBuff("Buff1_Gk", id, RogueBuy::mianfei);
    }
}

engine::Task RogueChooseWindow::Reveal(int32_t idx, float waitTime) {
    // Waits for the card's opening clip plus a short delay, so the controls and the gain do not
    // appear over a card still turning.
    co_await engine::WaitSeconds{waitTime + kRevealDelay};
    Show(closeBtn.get(), true);
    // A buff pick needs this button for the take-all offer; a soldier pick puts its videos on the
    // cards instead.
    if (curWinType == RogueWindowType::Buff) Show(refreshBtn.get(), true);
    MarkReceived(idx);
    if (curWinType == RogueWindowType::Buff) {
        if (engine::Transform* panelPart = GetRoot()->Find("MainPanel/PanelPart")) {
            panelPart->SetLocalPosition(kBuffRevealPanelPart);
        }
    }
    ShowReinforcement(idx);
    // The card has finished opening, so the animator is switched off and no longer drives the
    // cards.
    if (shuffleCard) shuffleCard->SetEnabled(false);
}

void RogueChooseWindow::ChooseSoldier() {
    // A second run would stack markers and listeners on the cards, so the body is limited to one
    // pass per opening.
    if (chooseCount > 0) return;
    Show(refreshBtn.get(), false);
    BattleDataManager* data = BattleDataManager::TryGet();
    // Without a battle this is -1, which matches no slot, so the cards are all offered for a
    // video.
    const int32_t chosen = data ? data->chooseSoldierIdx : -1;
    for (int32_t slot = 0; slot < CardCount(); ++slot) {
        if (slot == chosen) continue;
        PutImageAd(slot);
        engine::Button* button = MainButton(slot);
        if (!button) continue;
        // Takes off the draw from DealFaceDown, so a tap on a card left over starts a video
        // instead of another free pick.
        button->onClick.RemoveAllListeners();
        RewardVideoRecord::Appear("shibing_sd");
        button->onClick.AddListener([this, slot] { SoldierVideo(slot); });
    }
    // Cleared once read, so a later pick cannot mistake it for its own.
    if (data) data->chooseSoldierIdx = -1;
    ++chooseCount;
}

void RogueChooseWindow::SoldierVideo(int32_t slot) {
    RewardVideoRecord::Show("shibing_sd");
    UIUtil::WatchAd(
        {},
        Action(engine::CallbackToken{this, kPickVideoToken + static_cast<uintptr_t>(slot)},
               [this, slot] { SoldierVideoReward(slot); }),
        {}, {});
}

void RogueChooseWindow::SoldierVideoReward(int32_t slot) {
    if (slot >= static_cast<int32_t>(allSoldiers.size()) || !curPlayer) return;
    RewardVideoRecord::Complete("shibing_sd");
    // SwapOffers keeps the list and the cards in the same order, so this is the soldier the card
    // shows.
    const int32_t id = allSoldiers[static_cast<size_t>(slot)]->Id();
    curPlayer->RefreshBattleSquadList(id);
    ThirdSdkLog::SendEventRogueChooseSoldier("Shibing_Gk", id, RogueBuy::shipin);
    MarkReceived(slot);
    ShowReinforcement(slot);
}

void RogueChooseWindow::AfterBuffPick() {
    otherSlots.clear();
    BattleDataManager* data = BattleDataManager::TryGet();
    const int32_t chosen = data ? data->chooseBuffIdx : -1;
    for (int32_t slot = 0; slot < CardCount(); ++slot) {
        // Ends the drawing by taps. The buffs left over are offered together through the refresh
        // button and not one by one.
        if (engine::Button* button = MainButton(slot)) button->onClick.RemoveAllListeners();
        // Without a recorded pick the slots left over are unknown, so no take-all offer is made.
        if (chosen == -1) {
            engine::Log::Error(std::string(kChooseIdError));
            return;
        }
        // If slot 1 of three was taken, this leaves {0, 2} for TakeAllReward.
        if (slot != chosen) otherSlots.push_back(slot);
    }
    if (data) data->chooseBuffIdx = -1;
    if (!refreshBtn) return;
    refreshBtn->onClick.RemoveAllListeners();
    // Red and at full scale, against green and 0.8 in the plain look, which sets the offer apart.
    DressRefreshButton(kTakeAllText, kRedButton, 1.0f);
    RewardVideoRecord::Appear("buff_quan");
    refreshBtn->onClick.AddListener(Action(this, &RogueChooseWindow::TakeAll));
}

void RogueChooseWindow::TakeAll() {
    RewardVideoRecord::Show("buff_quan");
    UIUtil::WatchAd({}, Action(this, &RogueChooseWindow::TakeAllReward), {}, {});
}

void RogueChooseWindow::TakeAllReward() {
    // The slots are taken out, so a second reward grants nothing.
    const std::vector<int32_t> slots = std::exchange(otherSlots, {});
    if (slots.empty() || !curPlayer) return;
    RewardVideoRecord::Complete("buff_quan");
    std::vector<Table_Buff> buffs;
    for (const int32_t slot : slots) {
        const Table_Buff& buff = allBuff[static_cast<size_t>(slot)];
        curPlayer->RefreshBattleBuffList(buff.Id(), false);
        ThirdSdkLog::SendEventRogueChooseBuff("Buff1_Gk", buff.Id(), RogueBuy::shipin);
        MarkReceived(slot);
        // Gathered in one list, so a single window steps through the buffs instead of one window
        // opening for each.
        buffs.push_back(buff);
    }
    WindowManager::Instance().OpenWindow(WindowName::ReforceShowWindow, buffs, false);
    Show(refreshBtn.get(), false);
}

// Disables the card's button and lays the received mark over it. A slot without a card is skipped.
void RogueChooseWindow::MarkReceived(int32_t slot) {
    engine::Button* button = MainButton(slot);
    if (!button) return;
    UIUtil::SetButtonEnable(button->transform(), false, "");
    if (received) PutCopy(*received, button->transform());
}

void RogueChooseWindow::ShowReinforcement(int32_t slot) {
    const auto index = static_cast<size_t>(slot);
    // The soldier is read from the card, because the soldier shop does not fill allSoldiers. Buffs
    // come from allBuff, which both the shops and the pick fill in card order.
    if (ShowsSoldiers()) {
        WindowManager::Instance().OpenWindow(
            WindowName::ReforceShowWindow,
            SoldierCtr::SoldierList{allSoldierIcons[index]->GetSoldierInfo()});
    } else {
        WindowManager::Instance().OpenWindow(WindowName::ReforceShowWindow,
                                             std::vector<Table_Buff>{allBuff[index]}, false);
    }
}
