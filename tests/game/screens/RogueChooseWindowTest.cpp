// The in-battle shop and the picks of one of three, on a battle's data without its scene: gold
// slots bought once and shown taken (also on a second visit), the video-for-gold button against
// the player's gold, video slots granted once however their end is reported, the video buff
// shop, the interstitial of each mode on closing; the picks' locked shuffle, the weighted draw
// that always lands in the clicked card, the videos after a pick, and picks from fewer kinds or
// from offers that weigh nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/flow/BattleDataManager.h"
#include "core/data/BuffConfigModel.h"
#include "core/data/L.h"
#include "core/data/SoldierCtr.h"
#include "core/data/Table_Chapter.h"
#include "core/services/GameTools.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ResultWindowFixture.h"
#include "platform/CloudConfigManager.h"
#include "ui/framework/WindowManager.h"
#include "ui/screens/RogueChooseWindow.h"
#include "ui/screens/RogueOfferValue.h"

namespace {

using W = WindowName;
using screens_test::VideoEnd;
using Mode = RogueWindowType;

// Chapters count from 1, so the table row of this one is found at index 1.
constexpr int32_t kChapter = 2;
// The time from opening a pick until its cards accept a tap. OpenPick adds 0.1 seconds on top to
// be past it.
constexpr float kShuffleSeconds = 1.9f;
// The second part comes from the window's own constant, so the wait follows if that delay is
// changed.
constexpr float kRevealSeconds = 0.9f + RogueChooseWindow::kRevealDelay;

// Each test calls Begin, opens a shop or a pick, acts through Tap or WatchVideo, and then checks
// squad, buffs, gold and analytics. The offers live in the battle's data, so reopening within one
// battle shows them again, while Begin starts afresh.
class RogueChooseWindowTest : public screens_test::ResultWindowFixture {
protected:
    // A new player (after any change a test made to the configuration) in a new battle of
    // chapter 2.
    void Begin() {
        NewPlayer();
        player().InitBattleInfo();
        // A test that loops over cases calls Begin repeatedly. The former battle is destroyed
        // first, so that the window meets the data of the new one.
        if (data_) engine::Object::Destroy(&data_->gameObject());
        data_ = &engine::GameObject::Create("ControlRoot").AddComponent<BattleDataManager>();
        // The chapter has to be set before a window opens, because the expected prices are worked
        // out from this chapter's row.
        data_->CurrentChap = kChapter;
        Step();
    }
    BattleDataManager& Data() { return *data_; }
    void SetGold(int32_t gold) {
        // All gold is spent first and the wanted amount added after, so the player ends on exactly
        // that amount whatever was held before.
        player().ConsumeRes(ResourcesType::Gold, player().GetBasicInfo().gold, false);
        player().AddRes(ResourcesType::Gold, gold);
    }
    int32_t Gold() { return player().GetBasicInfo().gold; }

    // Opens the window during a frame, as the shop stops and the finish zone do.
    void OpenDuringFrame(const WindowArgs& args) {
        // The hook holds its own copy of the arguments and runs in the Update phase of the next
        // step. It is removed right after that step, or the window would be opened again on every
        // later frame.
        const int hook = world().AddHook(engine::FramePhase::Update, [args] {
            WindowManager::Instance().OpenWindowWith(W::RogueChooseWindow, args);
        });
        Step();
        world().RemoveHook(hook);
    }
    // A shop, with a close action that counts its runs.
    void Open(Mode mode) {
        // The second argument is the action to run on closing. Its token id 1 differs from the 0
        // that the base fixture uses with the same owner.
        OpenDuringFrame(
            WindowArgs::Of(static_cast<int32_t>(mode),
                           Action(engine::CallbackToken{this, 1}, [this] { ++closeActions; })));
        Step(2);
    }
    // A pick, once its cards are dealt (`shuffled`: once they are shuffled too).
    void OpenPick(Mode mode, bool shuffled = true) {
        // Only the mode is passed, so closeActions does not change for windows opened this way.
        OpenDuringFrame(WindowArgs::Of(static_cast<int32_t>(mode)));
        if (shuffled) StepSeconds(kShuffleSeconds + 0.1f);
    }
    void Close() {
        WindowManager::Instance().CloseWindow(W::RogueChooseWindow, false);
        Step();
    }
    static bool Showing() { return OnScene(W::RogueChooseWindow); }
    static engine::Transform& Root() { return *Window(W::RogueChooseWindow).GetRoot(); }
    static engine::Transform& Part(const std::string& path) {
        // The one-argument Part hides the base fixture's version of the same name, so the
        // qualified name is needed to reach it. It throws when the path is not in the view.
        return ResultWindowFixture::Part(W::RogueChooseWindow, path);
    }
    static bool Shown(const std::string& path) {
        return ResultWindowFixture::Shown(W::RogueChooseWindow, path);
    }
    // The cards on show, in slot order.
    static std::vector<engine::Transform*> Cards() {
        std::vector<engine::Transform*> cards;
        for (engine::Transform* card : Part("MainPanel/PanelPart/SelectRwd").children()) {
            // When the cards are built again, the old ones can still be listed until they are
            // gone. Leaving them out keeps the index equal to the slot.
            if (!card->gameObject().isDestroying()) cards.push_back(card);
        }
        return cards;
    }
    static engine::Transform& Bg(int slot) {
        // A slot beyond the cards on show throws std::out_of_range, so a missing card fails the
        // test instead of reading past the end.
        return *Cards().at(static_cast<size_t>(slot))->Find("Bg");
    }
    // The card's back covers it.
    static bool FaceDown(int slot) { return Bg(slot).Find("CardBack")->localScale().x > 0.0f; }
    // The mark is an instance added under the card when its offer is taken, so its mere presence
    // is the answer.
    static bool Taken(int slot) { return Bg(slot).Find("Text_Rec(Clone)") != nullptr; }
    static bool Interactable(int slot) {
        return Bg(slot).GetComponent<engine::Button>()->interactable();
    }
    // Tags hang on the card itself and not under its Bg. The result is null when the slot has no
    // tag of that name.
    static engine::Transform* Tag(int slot, const char* name) {
        return Cards().at(static_cast<size_t>(slot))->Find(name);
    }
    // The id a soldier card shows, from its picture.
    static int32_t ShownSoldier(int slot) {
        // The picture's sprite is named after the soldier's id, and std::stoi throws if the name
        // does not begin with a number.
        return std::stoi(
            Bg(slot).Find("Img-MainImg")->GetComponent<engine::Image>()->sprite()->name);
    }
    static std::vector<int32_t> ShownSoldiers() {
        std::vector<int32_t> ids;
        for (int slot = 0; slot < static_cast<int>(Cards().size()); ++slot) {
            ids.push_back(ShownSoldier(slot));
        }
        return ids;
    }
    static std::string ShownBuffName(int slot) {
        return Bg(slot).Find("Text-name")->GetComponent<engine::Text>()->text();
    }
    int32_t SquadCount(int32_t id) {
        const auto squad = player().GetCurBattleSquadList();
        // A soldier who is not in the squad counts as 0, so the same check serves for granted and
        // refused offers.
        return squad.contains(id) ? squad.at(id) : 0;
    }
    // Summing over every kind also catches a soldier granted by mistake whose id the test would
    // not think to look up.
    int32_t SquadTotal() {
        int32_t total = 0;
        for (const auto& entry : player().GetCurBattleSquadList()) total += entry.second;
        return total;
    }
    bool HasBuff(int32_t id) { return player().GetCurBattleBuffList().contains(id); }
    void CloseShow() {
        // Nothing is done when no grant was shown, so loops can call this after cases that grant
        // and cases that do not.
        if (!OnScene(W::ReforceShowWindow)) return;
        WindowManager::Instance().CloseWindow(W::ReforceShowWindow, true);
        Step();
    }
    static std::string Purchase(int32_t id, const char* way, const char* key = "Shibing_id") {
        // The JSON object keeps its keys sorted, so the text does not depend on the order of
        // insertion. For example, soldier 1001 bought with gold gives
        // {"Shibing_id":1001,"goumai_type":"jinbi"}.
        return nlohmann::json{{key, id}, {"goumai_type", way}}.dump();
    }
    static std::string Video(const char* key, const char* value) {
        return nlohmann::json{{key, value}}.dump();
    }
    // The rows start with chapter 1 at index 0, hence the subtraction.
    const Table_Chapter& Chapter() { return *config().Table_Chapter.at(kChapter - 1); }
    SoldierCtr::SoldierList Soldiers(const std::vector<int32_t>& ids) {
        SoldierCtr::SoldierList list;
        for (int32_t id : ids) list.push_back(SoldierCtr::Instance().GetSoldierModelById(id));
        return list;
    }

    // Raised by the action that Open hands to the window, so it tells how often closing a shop ran
    // it.
    int closeActions = 0;

private:
    // The battle's object is owned by the world. This pointer only follows the latest one and is
    // null until the first Begin.
    BattleDataManager* data_ = nullptr;
};

TEST_F(RogueChooseWindowTest, TheSoldierShopSellsEachGoldSlotOnceAndShowsItTakenOnTheNextVisit) {
    Begin();
    SetGold(5000);
    Open(Mode::StoreCha);
    ASSERT_EQ(Cards().size(), 3u);
    // The flag is set while the shop is open and must be cleared again once it has closed.
    EXPECT_TRUE(Data().SoldierStop);
    EXPECT_EQ(TextOf(W::RogueChooseWindow, "MainPanel/Header/Text-TitleText"), L::G(1065));
    const std::vector<int32_t> offers = ShownSoldiers();
    const auto models = Soldiers(offers);
    // The first two slots sell unlocked soldiers for gold. The third holds one still locked, which
    // can be had only for a video.
    EXPECT_TRUE(models[0]->UnlockStatus() && models[1]->UnlockStatus());
    EXPECT_FALSE(models[2]->UnlockStatus());
    // The expected price is computed from the soldier's quality and the chapter, because the
    // offers are drawn and not known in advance.
    const int32_t price = RogueOfferValue::SoldierPrice(models[0]->Quality(), Chapter());
    EXPECT_EQ(Tag(0, "Gold(Clone)")->Find("Text")->GetComponent<engine::Text>()->text(),
              std::to_string(price));
    EXPECT_NE(Bg(2).Find("image_Ad(Clone)"), nullptr);

    // Two taps in a row must charge one price and add one soldier, since the slot counts as taken
    // from the first.
    Tap(Bg(0));
    Tap(Bg(0));
    EXPECT_EQ(Gold(), 5000 - price);
    EXPECT_EQ(SquadCount(offers[0]), 1);
    EXPECT_EQ(Records("Shibing_Sd"), std::vector<std::string>{Purchase(offers[0], "jinbi")});
    EXPECT_TRUE(Taken(0));
    EXPECT_FALSE(Interactable(0));
    EXPECT_FALSE(Tag(0, "Gold(Clone)")->gameObject().activeSelf());
    EXPECT_TRUE(OnScene(W::ReforceShowWindow));
    CloseShow();

    // The price tag buys the other gold slot.
    Tap(*Tag(1, "Gold(Clone)"));
    EXPECT_EQ(SquadCount(offers[1]), 1);
    CloseShow();
    Tap(Part("MainPanel/Btn-Close"));
    EXPECT_FALSE(Showing());
    // The action ran once for one closing, and the battle is released with its stop flag cleared
    // and its state at 2.
    EXPECT_EQ(closeActions, 1);
    EXPECT_FALSE(Data().SoldierStop);
    EXPECT_EQ(Data().CurrentOverState, 2);

    // Gold is read again because both purchases have been paid for by now. The tap on a taken slot
    // below must leave this amount alone.
    const int32_t gold = Gold();
    Open(Mode::StoreCha);
    // The offers and the taken marks come from the battle's data, so a second visit shows the same
    // soldiers with slots 0 and 1 already sold.
    EXPECT_EQ(ShownSoldiers(), offers);
    EXPECT_TRUE(Taken(0) && Taken(1));
    EXPECT_FALSE(Taken(2));
    Tap(Bg(0));
    EXPECT_EQ(Gold(), gold);
    // Two soldiers came from the first visit and the tap on the sold slot added none.
    EXPECT_EQ(SquadTotal(), 2);
}

TEST_F(RogueChooseWindowTest, TheVideoForGoldShowsWhileAnOpenGoldSlotIsOutOfReach) {
    struct Case {
        Mode mode;
        const char* appearAtBuild;
    };
    const Case cases[] = {{Mode::StoreCha, "zhanshi_jiaose_jinbi"},
                          {Mode::StoreBuff, "zhanshi_buff_jinbi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Begin();
        // A cheap and an expensive gold slot.
        int32_t cheap = 0;
        int32_t dear = 0;
        if (c.mode == Mode::StoreCha) {
            // The offers are placed in the battle's data before the shop opens, so slot 0 is the
            // cheap one and slot 1 the dear one instead of whatever would be drawn.
            Data().SetSoldierIconTemp(Soldiers({1001, 1007, 1004}));
            cheap = RogueOfferValue::SoldierPrice(0, Chapter());
            dear = RogueOfferValue::SoldierPrice(2, Chapter());
        } else {
            const BuffConfigModel& buffs = BuffConfigModel::Instance();
            // The buffs follow the same layout as the soldiers: slot 0 cheap, slot 1 dear, slot 2
            // for a video.
            Data().SetBuffIconTemp(
                {buffs.GetBuffCfgById(2), buffs.GetBuffCfgById(12), buffs.GetBuffCfgById(8)});
            cheap = RogueOfferValue::BuffPrice(buffs.GetBuffCfgById(2), Chapter());
            dear = RogueOfferValue::BuffPrice(buffs.GetBuffCfgById(12), Chapter());
        }
        // The amounts of gold used below separate the two slots only if their prices really differ
        // in this order.
        ASSERT_LT(cheap, dear);

        // Short of the cheap slot: the button shows, and a tap on the slot only tips.
        SetGold(cheap - 1);
        Open(c.mode);
        EXPECT_TRUE(Shown("MainPanel/Btn_AdCoin"));
        EXPECT_TRUE(Shown("MainPanel/BtnEffect"));
        // The video button logs its appearance when the shop is built, under a value that differs
        // between the soldier and the buff shop. Taking the last record skips those of other video
        // slots.
        EXPECT_EQ(Records("appear_reward_video").back(), Video("Zhanshi_guangao", c.appearAtBuild));
        Tap(Bg(0));
        EXPECT_EQ(ShownTips(), std::vector<std::string>{L::G(1009)});
        EXPECT_FALSE(Taken(0));
        EXPECT_EQ(Gold(), cheap - 1);
        Close();

        // Both within reach; after the dear one is bought the cheap one still is, and the
        // bought slot does not count.
        SetGold(cheap + dear);
        Open(c.mode);
        EXPECT_FALSE(Shown("MainPanel/Btn_AdCoin"));
        Tap(Bg(1));
        EXPECT_TRUE(Taken(1));
        // The player started with cheap + dear, so exactly the price of the open slot is left. If
        // the sold slot still counted, its higher price would bring the button back.
        EXPECT_EQ(Gold(), cheap);
        EXPECT_FALSE(Shown("MainPanel/Btn_AdCoin"));
        CloseShow();
        Close();
    }
}

TEST_F(RogueChooseWindowTest, AVideoSlotGrantsOnceHoweverTheVideoEnds) {
    struct Case {
        VideoEnd end;
        int granted;
    };
    // A duplicated end must grant as much as a single one. A failed video, one closed before its
    // end and one that was not ready grant nothing.
    const Case cases[] = {{VideoEnd::Granted, 1},
                          {VideoEnd::Duplicated, 1},
                          {VideoEnd::Failed, 0},
                          {VideoEnd::ClosedEarly, 0},
                          {VideoEnd::NotReady, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        Begin();
        Open(Mode::StoreCha);
        // The offer's id is read before the video, so the check does not depend on what the card
        // shows afterwards.
        const int32_t offer = ShownSoldier(2);
        // The analytics records pile up over the cases, so only those added after this point are
        // counted.
        const size_t before = Records("Shibing_Sd").size();
        WatchVideo(Bg(2), c.end);
        EXPECT_EQ(SquadCount(offer), c.granted);
        EXPECT_EQ(Records("Shibing_Sd").size() - before, static_cast<size_t>(c.granted));
        EXPECT_EQ(Taken(2), c.granted == 1);
        if (c.granted == 1) {
            EXPECT_EQ(Records("Shibing_Sd").back(), Purchase(offer, "shipin"));
            EXPECT_EQ(Records("complete_reward_video").back(),
                      Video("kanwan_guanggao", "kanwan_sdshibing"));
        }
        CloseShow();
        Close();
    }
}

TEST_F(RogueChooseWindowTest, TheVideoBuffShopSellsEverySlotForAVideoThroughCardOrTag) {
    Begin();
    Open(Mode::StoreBuffAd);
    ASSERT_EQ(Cards().size(), 3u);
    EXPECT_EQ(TextOf(W::RogueChooseWindow, "MainPanel/Header/Text-TitleText"), L::G(1011));
    EXPECT_FALSE(Shown("MainPanel/Btn_AdCoin"));
    // Each of the three slots logs one appearance, and the video-for-gold button, which is hidden
    // here, logs none.
    EXPECT_EQ(Records("appear_reward_video").size(), 3u);
    const std::vector<Table_Buff> offers = Data().BuffIconTemp();
    ASSERT_EQ(offers.size(), 3u);
    // This shop lays out its drawn buffs by rising quality. Equal qualities may stand side by side
    // in any order.
    EXPECT_TRUE(std::is_sorted(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
        return a.BuffQua() < b.BuffQua();
    }));

    // The button to tap is the first child of the tag, not the tag itself.
    engine::Transform& tagButton = *Tag(1, "Video(Clone)")->GetChild(0);
    WatchVideo(tagButton, VideoEnd::Duplicated);
    EXPECT_TRUE(HasBuff(offers[1].Id()));
    EXPECT_EQ(Records("Buff3_Sd"),
              std::vector<std::string>{Purchase(offers[1].Id(), "shipin", "Buff_id")});
    EXPECT_TRUE(Taken(1));
    EXPECT_FALSE(Tag(1, "Video(Clone)")->gameObject().activeSelf());
    CloseShow();
    // The card itself leads to the same purchase as its tag, and with slot 1 sold before, the
    // records now number two.
    WatchVideo(Bg(0), VideoEnd::Granted);
    EXPECT_TRUE(HasBuff(offers[0].Id()));
    EXPECT_EQ(Records("Buff3_Sd").size(), 2u);
}

TEST_F(RogueChooseWindowTest, TheVideoForGoldPaysTheChaptersVideoGoldAndShowsIt) {
    Begin();
    // With no gold every open gold slot is out of reach, so the button must show.
    SetGold(0);
    Open(Mode::StoreBuff);
    const std::vector<Table_Buff> offers = Data().BuffIconTemp();
    ASSERT_TRUE(Shown("MainPanel/Btn_AdCoin"));
    // The expected payment is asked from the game's own rule for the current chapter, so the test
    // does not fix a number.
    const int32_t videoGold = GameTools::GetCurWatchAdGetGold();
    EXPECT_EQ(TextOf(W::RogueChooseWindow, "MainPanel/Btn_AdCoin/content/adGetGold"),
              std::to_string(videoGold));
    WatchVideo(Part("MainPanel/Btn_AdCoin"), VideoEnd::Duplicated);
    // The end of the video is reported twice, but the gold rises from 0 by one payment only.
    EXPECT_EQ(Gold(), videoGold);
    EXPECT_TRUE(OnScene(W::CommonRewardWindow));
    EXPECT_EQ(Records("show_reward_video").back(), Video("Laqi_guanggao", "Laqi_buff_jinbi"));
    EXPECT_EQ(Records("complete_reward_video"),
              std::vector<std::string>{Video("kanwan_guanggao", "kanwan_buff_jinbi")});
    EXPECT_EQ(TextOf(W::RogueChooseWindow, "UpperPart/GoldPart/Text-Gold"),
              std::to_string(videoGold));
    // The cards are built again from the battle's offers.
    ASSERT_EQ(Cards().size(), 3u);
    for (int slot = 0; slot < 3; ++slot) {
        // The rebuilt cards must carry the offers read before the video, because the payment may
        // not draw new ones.
        EXPECT_EQ(ShownBuffName(slot), L::G(offers[static_cast<size_t>(slot)].Name()));
    }
}

TEST_F(RogueChooseWindowTest, ClosingAsksForTheInterstitialOfItsMode) {
    struct Case {
        Mode mode;
        bool shopMoment;
        int plays;
    };
    // Each case turns one switch on and the other off. The soldier shop and the video buff shop
    // follow the shop switch, the buff pick follows the pick switch, and the soldier pick and gold
    // buff shop play nothing with the setting given.
    const Case cases[] = {{Mode::StoreCha, true, 1},
                          {Mode::StoreBuffAd, true, 1},
                          {Mode::Cha, true, 0},
                          {Mode::Buff, false, 1},
                          {Mode::StoreBuff, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Begin();
        CloudConfigManager::configData.shangdiangoumai_switch = c.shopMoment;
        // This is set to the opposite of the shop switch, so a mode that listened to the wrong one
        // would show a different count.
        CloudConfigManager::configData.sanxuanyi_switch = !c.shopMoment;
        OpenPick(c.mode);
        // The count is taken after opening, so only plays asked for by the closing are measured.
        const int before = Interstitials();
        Close();
        EXPECT_EQ(Interstitials() - before, c.plays);
        EXPECT_FALSE(Data().SoldierStop);
        EXPECT_EQ(Data().CurrentOverState, 2);
    }
}

TEST_F(RogueChooseWindowTest, TheSoldierPickGrantsTheDrawnOfferInTheClickedCard) {
    // The drawn offer may or may not be the one already lying in the clicked card. Over all seeds
    // both outcomes must occur, otherwise one of the two paths went untested.
    bool swapped = false;
    bool kept = false;
    for (int seed = 0; seed < 12; ++seed) {
        // The twelve seeds go through cards 0, 1 and 2 in turn, so each is clicked four times.
        const int clicked = seed % 3;
        SCOPED_TRACE(seed);
        Begin();
        // The seed is set after Begin and before the opening, so that deal, shuffle and draw
        // repeat for a given seed.
        engine::Random::SetSeed(static_cast<uint64_t>(seed));
        OpenPick(Mode::Cha, false);
        Step(2);
        ASSERT_EQ(Cards().size(), 3u);
        EXPECT_EQ(Cards()[0]->gameObject().name(), "SoldierIcon00");
        EXPECT_NE(Bg(2).Find("CardBack"), nullptr);
        EXPECT_FALSE(Shown("MainPanel/Btn-Close"));
        // The shuffle keeps the cards locked.
        StepSeconds(1.0f);
        // One second in, the shuffle of 1.9 seconds is still running, and the tap must grant
        // nothing.
        Tap(Bg(clicked));
        EXPECT_EQ(SquadTotal(), 0);
        // The remaining 0.9 seconds are waited out here, after which the cards accept a tap.
        StepSeconds(kShuffleSeconds - 1.0f);

        // The order is read just before the click, because the click itself can move offers
        // between cards.
        const std::vector<int32_t> dealt = ShownSoldiers();
        Tap(Bg(clicked));
        Tap(Bg(clicked));
        const std::vector<int32_t> shown = ShownSoldiers();
        ASSERT_EQ(SquadTotal(), 1);
        // The granted soldier is whatever the clicked card shows after the click. If A, B, C were
        // dealt, card 0 is clicked and C is drawn, C must now be in slot 0.
        const int32_t granted = shown[static_cast<size_t>(clicked)];
        EXPECT_EQ(SquadCount(granted), 1);
        // The draw may only rearrange the three offers. None may vanish or be replaced, or the
        // revealed cards would differ from those dealt.
        EXPECT_TRUE(std::is_permutation(dealt.begin(), dealt.end(), shown.begin()));
        (shown == dealt ? kept : swapped) = true;
        EXPECT_EQ(Records("Shibing_Gk").back(), Purchase(granted, "mianfei"));

        // The close button was hidden from the start of the pick and returns only when the cards
        // have been turned over.
        StepSeconds(kRevealSeconds);
        EXPECT_FALSE(FaceDown(0) || FaceDown(1) || FaceDown(2));
        EXPECT_TRUE(Shown("MainPanel/Btn-Close"));
        EXPECT_TRUE(Taken(clicked));
        EXPECT_FALSE(Interactable(clicked));
        EXPECT_TRUE(OnScene(W::ReforceShowWindow));
        CloseShow();
        Close();
    }
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(kept);
}

TEST_F(RogueChooseWindowTest, AfterTheSoldierPickEachOtherCardSellsOnceForAVideo) {
    Begin();
    OpenPick(Mode::Cha);
    Tap(Bg(0));
    StepSeconds(kRevealSeconds);
    CloseShow();
    // The ids are read after the free pick, since that click may have changed which soldier lies
    // in which slot.
    const std::vector<int32_t> shown = ShownSoldiers();
    for (int slot = 1; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_NE(Bg(slot).Find("image_Ad(Clone)"), nullptr);
        // The video's end is reported twice for each card, and still only one soldier may come of
        // it.
        WatchVideo(Bg(slot), VideoEnd::Duplicated);
        EXPECT_EQ(SquadCount(shown[static_cast<size_t>(slot)]), 1);
        EXPECT_EQ(Records("Shibing_Gk").back(),
                  Purchase(shown[static_cast<size_t>(slot)], "shipin"));
        EXPECT_TRUE(Taken(slot));
        CloseShow();
        // A further tap on a sold card must do nothing, which the total after the loop confirms:
        // one free soldier plus two for videos makes 3.
        Tap(Bg(slot));
    }
    EXPECT_EQ(SquadTotal(), 3);
    // One appearance is logged for each of the two cards left over, and none for the card picked
    // for free.
    EXPECT_EQ(Records("appear_reward_video").size(), 2u);
}

TEST_F(RogueChooseWindowTest, TheBuffPickGrantsOneCardAndTheTakeAllVideoTheOtherTwo) {
    Begin();
    OpenPick(Mode::Buff);
    ASSERT_EQ(Cards().size(), 3u);
    EXPECT_TRUE(FaceDown(0) && FaceDown(1) && FaceDown(2));
    EXPECT_EQ(TextOf(W::RogueChooseWindow, "MainPanel/PanelPart/chooseDesc"), L::G(1063));
    // Card 1 is the pick. The tap on card 0 follows before the reveal has finished and must not
    // grant a second buff.
    Tap(Bg(1));
    Tap(Bg(0));
    ASSERT_EQ(Records("Buff1_Gk").size(), 1u);
    const nlohmann::json grant = nlohmann::json::parse(Records("Buff1_Gk")[0]);
    EXPECT_EQ(grant["goumai_type"], "mianfei");
    // The draw is not seeded here, so the granted buff is learned from its analytics record and
    // then compared with what the clicked card shows.
    const Table_Buff granted = BuffConfigModel::Instance().GetBuffCfgById(grant["Buff_id"]);
    EXPECT_EQ(ShownBuffName(1), L::G(granted.Name()));

    // The button that takes the rest is held back until the cards are revealed.
    EXPECT_FALSE(Shown("MainPanel/Btn-Refresh"));
    StepSeconds(kRevealSeconds);
    CloseShow();
    ASSERT_TRUE(Shown("MainPanel/Btn-Refresh"));
    EXPECT_EQ(TextOf(W::RogueChooseWindow, "MainPanel/Btn-Refresh/content/Text-Btn"), L::G(1036));
    EXPECT_EQ(Part("MainPanel/Btn-Refresh").GetComponent<engine::Image>()->sprite()->name,
              "btn_red");
    WatchVideo(Part("MainPanel/Btn-Refresh"), VideoEnd::Duplicated);
    const auto takeAll = Records("Buff1_Gk");
    // One free record and two for the video make three. A second grant from the duplicated end
    // would add more.
    ASSERT_EQ(takeAll.size(), 3u);
    EXPECT_NE(takeAll[1].find("shipin"), std::string::npos);
    EXPECT_NE(takeAll[2].find("shipin"), std::string::npos);
    EXPECT_TRUE(Taken(0) && Taken(1) && Taken(2));
    EXPECT_FALSE(Shown("MainPanel/Btn-Refresh"));
}

// Two unusual pools are covered at once: fewer unlocked soldiers than card slots, and offers whose
// weights add up to nothing to draw from.
TEST_F(RogueChooseWindowTest,
       APickDealsFewerCardsFromFewerKindsAndWeightlessOffersGrantTheClickedOne) {
    // Only 1001 and 1002 are unlocked, of a quality the pick weights do not know.
    for (const auto& row : config().Table_Soldier) {
        if (row->id == 1003) {
            // This gives soldier 1003 an unlock condition that a new player does not meet, which
            // takes it out of the pool.
            row->unlockType = 15;
            row->unlockNum = {9, 10};
        }
        // No pick weight exists for quality 9, so neither of the two remaining soldiers can win a
        // weighted draw.
        if (row->id == 1001 || row->id == 1002) row->quality = 9;
    }
    Begin();
    OpenPick(Mode::Cha);
    ASSERT_EQ(Cards().size(), 2u);
    const std::vector<int32_t> dealt = ShownSoldiers();
    Tap(Bg(1));
    // With nothing to draw by weight, the offer already in the clicked card is granted and no
    // cards change places.
    EXPECT_EQ(ShownSoldiers(), dealt);
    EXPECT_EQ(SquadCount(dealt[1]), 1);
    EXPECT_EQ(SquadTotal(), 1);
}

}  // namespace
