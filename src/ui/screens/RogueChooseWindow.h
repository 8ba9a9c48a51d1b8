// RogueChooseWindow: the battle's pop-up for taking soldiers and buffs into the running battle,
// in one of the five RogueWindowType modes. Opened with the mode alone (the finish zone's picks)
// or with the mode and an action run when the window closes (the shop stops).
//
// The shops (StoreCha, StoreBuff, StoreBuffAd) show three offers, drawn on the first visit of the
// battle and cached with their bought flags in BattleDataManager, so a second visit shows the
// same offers with the bought ones taken. Gold slots buy at once; video slots buy when a rewarded
// video is watched; a video for gold shows while an open gold slot is out of reach.
//
// The picks (Cha, Buff) deal three face-down cards, shuffle them, and on a click draw the
// granted offer by weight and swap it into the clicked slot, so the clicked card always shows
// what was given. After the free pick the other soldiers can be bought one by one, or the other
// buffs together, for a rewarded video.
//
// Closing runs the close action, asks for an interstitial, lets the squad move again and lets the
// finish zone board it. Every buy and pick grants once, however often it is tapped or called back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/SoldierCtr.h"
#include "core/data/Table_Buff.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/RogueBuy.h"
#include "ui/framework/Action.h"
#include "ui/framework/BaseWindow.h"
#include "ui/screens/RogueWindowType.h"

namespace engine {
class Animator;
class Component;
class Button;
class Text;
class Transform;
}  // namespace engine
class BuffIcon;
class PlayerModel;
class SoldierIcon;
class Table_Chapter;

class RogueChooseWindow final : public BaseWindow {
    QV_TYPE(RogueChooseWindow)

public:
    static constexpr int32_t kSlotCount = 3;
    // The shop slots sold for gold; the last slot of StoreCha and StoreBuff is a video slot.
    static constexpr int32_t kGoldSlots = 2;
    static constexpr std::string_view kSoldierShuffle = "Animations/SoldierShuffle/SoldierShuffle";
    static constexpr std::string_view kBuffShuffle = "Animations/BuffShuffle/BuffShuffle";
    static constexpr std::string_view kPopOutClip = "switchAwardCardPopOut";
    static constexpr std::string_view kShuffleClip = "switchAwardCardShuffle";
    static constexpr std::string_view kOpenClip = "switchAwardCardOpen00";
    static constexpr std::string_view kOpenIndex = "OpenIndex";
    // The wait after the open clip before the picked card is revealed.
    static constexpr float kRevealDelay = 0.5f;
    static constexpr std::string_view kChooseIdError = "chooseId不正确!!!! 检查!!";

    RogueChooseWindow();
    ~RogueChooseWindow() override;

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Rebuilds the cards of the mode and the layout around them.
    void RefreshUI();
    // Shows the gold and diamond bar with the player's amounts.
    void RefreshResUI();

private:
    bool IsShop() const { return curWinType <= RogueWindowType::StoreBuffAd; }
    bool ShowsSoldiers() const {
        return curWinType == RogueWindowType::StoreCha || curWinType == RogueWindowType::Cha;
    }
    int32_t CardCount() const;
    // The card's main button (its "Bg"), which also carries the card's markers.
    engine::Button* MainButton(int32_t slot) const;
    engine::Transform* CardRoot(int32_t slot) const;
    void CloseCards();
    SoldierIcon& AddSoldierCard(const std::shared_ptr<SoldierModel>& soldier, Action chooseAct);
    BuffIcon& AddBuffCard(const Table_Buff& buff, bool pick, Action actAfterClick);
    // A shown copy of `original` at local (0, 0, 0) under `parent`.
    static engine::Transform& PutCopy(const engine::Transform& original, engine::Transform& parent);
    // A shown copy of imageAd under the slot's "Bg": at the middle of its bottom edge on a
    // soldier card, small and red in the bottom right corner of a buff card.
    void PutImageAd(int32_t slot);
    void DressRefreshButton(int32_t textId, const char* sprite, float scale);
    // Off for this frame and on again at its end, so the layout is rebuilt once with the cards.
    void RebuildLayoutOnce(engine::Component* layout);

    // The shops.
    void RefreshStoreChaUI();
    void RefreshStoreBuffUINormal();
    void RefreshStoreBuffUIAllAd();
    // Takes the buff offers from the battle's cache or draws them (one quality set per slot) and
    // caches them, then makes their cards; false without a battle.
    bool ShopBuffCards(const std::vector<std::vector<int32_t>>& quaSets);
    const Table_Chapter* ChapterRow() const;
    // The gold slots, the video slot and the afford check of StoreCha and StoreBuff.
    void SetShopSlots();
    // Puts the price tag under a gold slot and makes the slot buyable, or shows it taken.
    void SetGoldSlot(int32_t slot, int32_t price);
    // Makes a video slot buyable through its card and `tagButton`, or shows it taken.
    void SetVideoSlot(int32_t slot, engine::Button* tagButton);
    // How the analytics records name the shop's video slots.
    std::string_view ShopVideoTag() const;
    // The bought flags of the shown shop, or null outside a shop or a battle.
    std::array<bool, 3>* BoughtFlags() const;
    // A battle stands and the slot's bought flag is clear.
    bool SlotOpen(int32_t slot) const;
    void ShowTaken(int32_t slot);
    // Shows the video-for-gold button while an open gold slot is out of reach; answers that.
    bool AffordCheck(bool afterPurchase);
    void BuyForGold(int32_t slot);
    void BuyForVideo(int32_t slot);
    void VideoReward(int32_t slot);
    void Purchase(int32_t slot, RogueBuy way);
    void AdGetGold();
    void AdGoldReward();

    // The picks.
    void GetSoldierByPlayer();
    void GetBuffByPlayer();
    // Covers the slot's card with the card back until the shuffle animation opens it, and makes
    // a click on the card draw the pick.
    void DealFaceDown(int32_t slot);
    engine::Task Shuffle(std::string_view animation);
    // The draw step of a click on the card in slot idx: the weighted draw, the swap into the
    // clicked slot, the grant, then the opening of the cards.
    void DrawCard(int32_t idx);
    // The pick weight of each offer, in slot order.
    std::vector<int32_t> PickWeights() const;
    // Shows the offer of slot r in slot idx and the other way round; nothing when they are one.
    void SwapOffers(int32_t r, int32_t idx);
    void GrantPick(int32_t idx);
    engine::Task Reveal(int32_t idx, float waitTime);
    void ChooseSoldier();
    void SoldierVideo(int32_t slot);
    void SoldierVideoReward(int32_t slot);
    void AfterBuffPick();
    void TakeAll();
    void TakeAllReward();
    // Greys the slot's card and marks it taken.
    void MarkReceived(int32_t slot);
    void ShowReinforcement(int32_t slot);

    RogueWindowType curWinType = RogueWindowType::StoreCha;
    SoldierCtr::SoldierList unlockSoldiers;
    SoldierCtr::SoldierList lockSoldiers;
    std::vector<std::unique_ptr<SoldierIcon>> allSoldierIcons;
    std::vector<std::unique_ptr<BuffIcon>> allBuffIcons;
    std::vector<Table_Buff> allBuff;
    SoldierCtr::SoldierList allSoldiers;
    std::shared_ptr<PlayerModel> curPlayer;
    int32_t chooseCount = 0;
    Action closeCallBack;
    std::array<int32_t, kGoldSlots> needGolds{};
    engine::Ref<engine::Transform> selectRwds;
    engine::Ref<engine::Transform> btnTrans;
    engine::Ref<engine::Button> refreshBtn;
    engine::Ref<engine::Button> adGetGoldBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Transform> goldBar;
    engine::Ref<engine::Transform> videoBar;
    engine::Ref<engine::Transform> received;
    engine::Ref<engine::Transform> imageAd;
    engine::Ref<engine::Transform> upperPart;
    engine::Ref<engine::Text> goldNum;
    engine::Ref<engine::Text> diaNum;
    engine::Ref<engine::Text> chooseDesc;
    engine::Ref<engine::Text> titleDesc;
    engine::Ref<engine::Animator> shuffleCard;
    // The back put on each card of a pick until the card is opened.
    engine::Ref<engine::Transform> cardBack;
    // The price or video tag of each shop slot.
    std::array<engine::Ref<engine::Transform>, kSlotCount> slotTags;
    // The buff pick's slots not picked, which the take-all video grants.
    std::vector<int32_t> otherSlots;
};
