// The perk page: an upgrade pays the shown price and raises one perk below its cap; the draw
// never picks a capped perk; with every perk capped, or no price row for the player's level,
// nothing is charged and the button stays off; the gold decides the ad offer and the red dot; the
// raised stat pops once and comes back to rest, also when the page closes mid-pop; the outfit
// tab only shows its tip; the gold video grants once.
#include "ui/screens/PerkWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/services/GameTools.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/ResultWindowFixture.h"
#include "ui/framework/WindowManager.h"

namespace {

using engine::LogLevel;
using player_test::SavedField;
using screens_test::VideoEnd;
using W = WindowName;

// Levels count from 0, so a perk has ten levels, 0 to 9, and one at 9 has no next level to buy.
// Five capped perks add up to a player level of 45.
constexpr int32_t kCap = 9;  // Table_Perk holds ten levels per perk
// The price follows the player's level, not that of a single perk: 400 is asked at level 0 and 420
// at level 1.
constexpr int32_t kFirstPrice = 400;
constexpr int32_t kSecondPrice = 420;
constexpr const char* kButtons = "MainBg/BottomRoot/PerkPart/Buttons/";
constexpr const char* kUpgrade = "MainBg/BottomRoot/PerkPart/Buttons/Btn_Upgrade";
constexpr const char* kAd = "MainBg/BottomRoot/PerkPart/Buttons/Btn_AdCoin";
// The stat text and the level text of each perk, by perk index.
const char* const kStatPaths[] = {
    "MainBg/TopRoot/StatList/Stat_Hp/HpHolder/Text_Hp",
    "MainBg/TopRoot/StatList/Stat_AtkSpd/AtkSpdHolder/Text_AtkSpd",
    "MainBg/TopRoot/StatList/Stat_Atk/AtkHolder/Text_Atk",
    "MainBg/TopRoot/StatList/Stat_Spd/SpdHolder/Text_Spd",
    "MainBg/TopRoot/RankShow/rankText",
};

// The helpers look the page's parts up by path on each call and keep no pointers, so they stay
// usable after the page was closed and opened again.
class PerkWindowTest : public screens_test::ResultWindowFixture {
protected:
    PerkWindowTest() { NewPlayer(); }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void Open() {
        WindowManager::Instance().OpenWindow(W::PerkWindow);
        ASSERT_TRUE(Window(W::PerkWindow).IsVisible());
        Step();
    }
    void Close() {
        WindowManager::Instance().CloseWindow(W::PerkWindow, false);
        Step();
    }
    // Goes through the player's own add and consume calls with just the difference, so an open
    // page hears of the change. With 1000 held, SetGold(399) consumes 601; an equal amount makes
    // neither call.
    void SetGold(int32_t gold) {
        const int32_t held = Gold();
        if (gold > held) player().AddRes(ResourcesType::Gold, gold - held);
        if (gold < held) player().ConsumeRes(ResourcesType::Gold, held - gold, false);
        Step();  // the buttons are laid out anew
    }
    int32_t Gold() { return player().GetBasicInfo().gold; }
    // Perk levels as a save would hold them, with the player's level their sum.
    void SetPerks(const std::vector<int32_t>& levels) {
        // Writes straight into the player's fields, past the calls that normally change them. Call
        // it before Open, or follow it with something that reads the levels again, such as a
        // press.
        auto& perks = SavedField<PlayerModel::List<int32_t>>(player(), "perk");
        perks.assign(levels.begin(), levels.end());
        // The level picks the price row, so it has to match the perks: {2, 1, 0, 0, 0} gives level
        // 3.
        SavedField<int32_t>(player(), "lvl") = std::accumulate(levels.begin(), levels.end(), 0);
    }
    std::vector<int32_t> Perks() { return player().GetPerkList(); }
    static engine::Button& Button(const char* path) {
        return *Part(W::PerkWindow, path).GetComponent<engine::Button>();
    }
    // A press that reaches the button's listeners whether or not it is interactable.
    void Press() {
        Button(kUpgrade).onClick.Invoke();
        Step();
    }
    static std::string Price() {
        return TextOf(W::PerkWindow, std::string(kButtons) + "Btn_Upgrade/Price/needGold");
    }
    static bool PriceShown() {
        return Shown(W::PerkWindow, std::string(kButtons) + "Btn_Upgrade/Price");
    }
    static bool RedDot() { return Shown(W::PerkWindow, std::string(kUpgrade) + "/redDot"); }
    static bool AdShown() { return Shown(W::PerkWindow, kAd); }
    // The cast is to a reference, so a caption without a RectTransform throws std::bad_cast
    // instead of yielding null.
    static engine::RectTransform& Caption() {
        return dynamic_cast<engine::RectTransform&>(
            Part(W::PerkWindow, std::string(kUpgrade) + "/Text-Lvlup"));
    }
    // The pop scales the holder around the text, while the highlight colours the text itself; that
    // is why scale and colour are read from two different objects.
    static engine::Transform& StatHolder(int32_t perk) {
        return *Part(W::PerkWindow, kStatPaths[perk]).parent();
    }
    static engine::Color StatColour(int32_t perk) {
        return Part(W::PerkWindow, kStatPaths[perk]).GetComponent<engine::Text>()->color();
    }
    // The perk an upgrade raised, or -1 when none rose.
    int32_t RaisedBy(const std::vector<int32_t>& before) {
        // Returns the first index that grew by exactly one: {0, 9, 3, 9, 9} becoming {0, 9, 4, 9,
        // 9} gives 2. Later raises go unnoticed, and `before` needs an entry for each perk because
        // it is indexed unchecked.
        const std::vector<int32_t> after = Perks();
        for (size_t i = 0; i < after.size(); ++i) {
            if (after[i] == before[i] + 1) return static_cast<int32_t>(i);
        }
        return -1;
    }
};

TEST_F(PerkWindowTest, AnUpgradePaysTheShownPriceAndRaisesOnePerkByOne) {
    SetGold(1000);
    Open();
    EXPECT_EQ(Price(), std::to_string(kFirstPrice));
    Tap(Part(W::PerkWindow, kUpgrade));

    EXPECT_EQ(Gold(), 1000 - kFirstPrice);
    const std::vector<int32_t> perks = Perks();
    // The sum rules out a second raised perk, which RaisedBy alone would not report.
    EXPECT_EQ(std::accumulate(perks.begin(), perks.end(), 0), 1);
    const int32_t raised = RaisedBy({0, 0, 0, 0, 0});
    ASSERT_NE(raised, -1);
    EXPECT_EQ(player().GetChaInfo().lvl, 1);
    EXPECT_EQ(Price(), std::to_string(kSecondPrice));
    // The json object keeps its keys sorted, so the dumped text does not depend on the order
    // written here.
    const nlohmann::json record = {{"level", 1}, {"shuxing_id", raised}};
    EXPECT_EQ(Records("Shengji_Zhujiao"), std::vector<std::string>{record.dump()});
    // Only perks 0 to 3 are listed. If the draw raised perk 4, all four texts must still read 0.
    const char* const levelTexts[] = {"Perk0/Lvl/LvlNum_Hp", "Perk1/Lvl/LvlNum_FireRate",
                                      "Perk2/Lvl/LvlNum_Atk", "Perk3/Lvl/LvlNum_MoveSpd"};
    for (int32_t perk = 0; perk < 4; ++perk) {
        EXPECT_EQ(TextOf(W::PerkWindow,
                         std::string("MainBg/BottomRoot/PerkPart/PerkDisplay/") + levelTexts[perk]),
                  perk == raised ? "1" : "0");
    }
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

TEST_F(PerkWindowTest, TheDrawPicksOnlyPerksBelowTheirCap) {
    struct Case {
        std::vector<int32_t> levels;
        std::vector<int32_t> drawable;
    };
    const Case cases[] = {
        {{kCap, kCap, kCap, kCap, kCap - 1}, {4}},
        {{kCap, kCap - 1, kCap, kCap, kCap}, {1}},
        {{0, kCap, 3, kCap, kCap}, {0, 2}},
    };
    // Gold is not topped up again, so this one sum has to cover 72 upgrades: three cases of 24
    // seeds.
    SetGold(1000000);
    Open();
    for (const Case& c : cases) {
        std::vector<int32_t> drawn(5, 0);
        for (uint64_t seed = 1; seed <= 24; ++seed) {
            // Each press raises a level, so the case is restored before every draw. Without this
            // the first case would be fully capped after one press and RaisedBy would return -1.
            SetPerks(c.levels);
            // Seeding right before the press ties the draw to the seed, so a failure can be
            // repeated from the seed in its message.
            engine::Random::SetSeed(seed);
            // Press and not Tap: in the first two cases the raise before this one capped the last
            // free perk, which switches the button off, and SetPerks changes only the data.
            Press();
            const int32_t raised = RaisedBy(c.levels);
            ASSERT_NE(raised, -1) << "seed " << seed;
            ++drawn[static_cast<size_t>(raised)];
        }
        for (int32_t perk = 0; perk < 5; ++perk) {
            const bool drawable =
                std::find(c.drawable.begin(), c.drawable.end(), perk) != c.drawable.end();
            // Checks both directions: a free perk must turn up at least once in the 24 draws, a
            // capped one not at all.
            EXPECT_EQ(drawn[static_cast<size_t>(perk)] > 0, drawable)
                << "perk " << perk << " of case " << &c - cases;
        }
    }
}

TEST_F(PerkWindowTest, WithEveryPerkCappedNothingIsChargedAndTheButtonStaysOff) {
    // Starts one level short, so the cap is reached by an upgrade on the open page and not merely
    // found when it opens.
    SetPerks({kCap, kCap, kCap, kCap, kCap - 1});
    SetGold(100000);
    Open();
    EXPECT_TRUE(Button(kUpgrade).interactable());
    Tap(Part(W::PerkWindow, kUpgrade));
    ASSERT_EQ(Perks(), (std::vector<int32_t>{kCap, kCap, kCap, kCap, kCap}));
    // Taken after the last upgrade was paid, so any later charge shows as a difference.
    const int32_t gold = Gold();

    const auto expectCapped = [&] {
        EXPECT_FALSE(PriceShown());
        EXPECT_EQ(TextOf(W::PerkWindow, std::string(kUpgrade) + "/Text-Lvlup"), L::G(1002));
        EXPECT_EQ(Caption().anchoredPosition(), engine::Vector2(0.0f, -60.0f));
        EXPECT_FALSE(Button(kUpgrade).interactable());
    };
    expectCapped();
    // The stat's highlight ends; the button does not come back.
    StepSeconds(1.0f);
    expectCapped();
    // The press skips the button's interactable state, so it is the page's own check that has to
    // refuse the upgrade.
    Press();
    Close();
    Open();
    expectCapped();
    Press();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Perks(), (std::vector<int32_t>{kCap, kCap, kCap, kCap, kCap}));
    EXPECT_EQ(CountLog(LogLevel::Error), 0);
}

TEST_F(PerkWindowTest, ALevelWithoutAPriceRowCountsAsEveryPerkCapped) {
    // Rows 0 to 2 remain, which makes level 3, the sum of the perks set below, the first one
    // without a price.
    config().Table_Perkup.resize(3);
    SetPerks({2, 1, 0, 0, 0});
    // Plenty of gold, so a missing red dot can't be put down to the player being too poor.
    SetGold(100000);
    Open();
    EXPECT_FALSE(PriceShown());
    EXPECT_EQ(TextOf(W::PerkWindow, std::string(kUpgrade) + "/Text-Lvlup"), L::G(1002));
    EXPECT_FALSE(Button(kUpgrade).interactable());
    EXPECT_FALSE(AdShown());
    EXPECT_FALSE(RedDot());
    Press();
    EXPECT_EQ(Gold(), 100000);
    EXPECT_EQ(Perks(), (std::vector<int32_t>{2, 1, 0, 0, 0}));
    // The row may be looked up more than once, so the number of log lines is left open.
    EXPECT_GT(CountLog(LogLevel::Error, "Table_Perkup has no row 3"), 0);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

TEST_F(PerkWindowTest, TheGoldDecidesTheAdOfferAndTheRedDot) {
    Open();
    struct Case {
        int32_t gold;
        bool ad;
        bool dot;
    };
    // The price itself counts as enough: 399 brings the ad, 400 the dot. The amounts alternate
    // between the two sides, so each step has to switch both marks on the open page.
    for (const Case c : {Case{kFirstPrice - 1, true, false}, Case{kFirstPrice, false, true},
                         Case{0, true, false}, Case{kFirstPrice + 1, false, true}}) {
        SetGold(c.gold);
        EXPECT_EQ(AdShown(), c.ad) << c.gold;
        EXPECT_EQ(RedDot(), c.dot) << c.gold;
    }
    EXPECT_EQ(TextOf(W::PerkWindow, std::string(kAd) + "/AdGold/adGetGold"),
              std::to_string(GameTools::GetCurWatchAdGetGold()));

    // Short by one: the tip, and nothing changes.
    SetGold(kFirstPrice - 1);
    Tap(Part(W::PerkWindow, kUpgrade));
    EXPECT_EQ(ShownTips(), std::vector<std::string>{L::G(1009)});
    EXPECT_EQ(Gold(), kFirstPrice - 1);
    EXPECT_EQ(Perks(), (std::vector<int32_t>{0, 0, 0, 0, 0}));

    // Exactly the price: it is paid to the last coin.
    SetGold(kFirstPrice);
    Tap(Part(W::PerkWindow, kUpgrade));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(player().GetChaInfo().lvl, 1);
    // The next upgrade costs 420 and no gold is left, so the offer swaps back at once.
    EXPECT_TRUE(AdShown());
    EXPECT_FALSE(RedDot());
}

TEST_F(PerkWindowTest, TheRaisedStatPopsOnceAndComesBackToRest) {
    // With a single perk to draw from, the raised stat is known without fixing the seed.
    SetPerks({0, kCap, kCap, kCap, kCap});  // only health can rise
    SetGold(100000);
    Open();
    const engine::Color highlight = GlobalConfig::QualityColor[1];
    Tap(Part(W::PerkWindow, kUpgrade));
    EXPECT_EQ(StatColour(PerkWindow::kHp), highlight);
    StepSeconds(0.1f);
    EXPECT_GT(StatHolder(PerkWindow::kHp).localScale().x, 1.0f);

    // A second raise mid-pop starts from rest: the holder never passes the pop's top.
    float top = 0.0f;
    Tap(Part(W::PerkWindow, kUpgrade));
    for (int frame = 0; frame < 30; ++frame) {
        // The peak lies somewhere inside the animation, so the scale is sampled on every frame. A
        // pop that multiplied a holder already at 1.1 would reach 1.32 and break the limit of 1.2.
        top = std::max(top, StatHolder(PerkWindow::kHp).localScale().x);
        Step();
    }
    EXPECT_LE(top, 1.2f + 1e-4f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(StatHolder(PerkWindow::kHp).localScale().x, 1.0f);
    EXPECT_EQ(StatColour(PerkWindow::kHp), engine::Color::white);
    EXPECT_TRUE(Button(kUpgrade).interactable());

    // Closed mid-pop, the kept page shows the stat at rest when it comes back.
    Tap(Part(W::PerkWindow, kUpgrade));
    StepSeconds(0.1f);
    Close();
    Open();
    EXPECT_FLOAT_EQ(StatHolder(PerkWindow::kHp).localScale().x, 1.0f);
    EXPECT_EQ(StatColour(PerkWindow::kHp), engine::Color::white);
}

TEST_F(PerkWindowTest, OnlyTheRaisedPerksEffectPlaysAfterTheFrame) {
    SetPerks({kCap, kCap, kCap - 1, kCap, kCap});  // only attack can rise
    SetGold(100000);
    Open();
    const auto effectShown = [](int32_t perk) {
        return Shown(W::PerkWindow, "MainBg/BottomRoot/PerkPart/PerkDisplay/Perk" +
                                        std::to_string(perk) + "/Image/PerksLevelUp");
    };
    // With all five effects off beforehand, one that is on afterwards must come from the upgrade.
    for (int32_t perk = 0; perk < 5; ++perk) EXPECT_FALSE(effectShown(perk));
    Tap(Part(W::PerkWindow, kUpgrade));
    for (int32_t perk = 0; perk < 5; ++perk) EXPECT_EQ(effectShown(perk), perk == 2) << perk;
}

TEST_F(PerkWindowTest, TheOutfitTabOnlyShowsItsTipUntilThePageOpensAgain) {
    Open();
    const std::string toggles = "MainBg/BottomRoot/Toggles/";
    Tap(Part(W::PerkWindow, toggles + "Toggle-Outfit"));
    EXPECT_EQ(ShownTips(), std::vector<std::string>{L::G(1041)});
    // Neither part is visible now: the perks give way, but the outfit part does not take their
    // place.
    EXPECT_FALSE(Shown(W::PerkWindow, "MainBg/BottomRoot/PerkPart"));
    EXPECT_FALSE(Shown(W::PerkWindow, "MainBg/BottomRoot/OutFitPart"));
    EXPECT_TRUE(Shown(W::PerkWindow, toggles + "Toggle-Outfit/SelectedBg"));
    EXPECT_FALSE(Shown(W::PerkWindow, toggles + "Toggle-Perks/SelectedBg"));

    Close();
    Open();
    EXPECT_TRUE(Shown(W::PerkWindow, "MainBg/BottomRoot/PerkPart"));
    EXPECT_TRUE(Shown(W::PerkWindow, toggles + "Toggle-Perks/SelectedBg"));
    EXPECT_FALSE(Shown(W::PerkWindow, toggles + "Toggle-Outfit/SelectedBg"));
}

TEST_F(PerkWindowTest, TheGoldVideoGrantsItsGoldOnceAndShowsIt) {
    SetGold(0);
    Open();
    const int32_t reward = GameTools::GetCurWatchAdGetGold();
    struct Case {
        VideoEnd end;
        int32_t granted;
    };
    // Duplicated expects a single reward, the same as Granted; the two ends without a finished
    // video expect none.
    for (const Case c : {Case{VideoEnd::NotReady, 0}, Case{VideoEnd::Failed, 0},
                         Case{VideoEnd::Duplicated, reward}, Case{VideoEnd::Granted, reward}}) {
        const int32_t before = Gold();
        WatchVideo(Part(W::PerkWindow, kAd), c.end);
        EXPECT_EQ(Gold(), before + c.granted) << static_cast<int>(c.end);
        WindowManager::Instance().CloseWindow(W::CommonRewardWindow, true);
        Step();
        // Back to no gold, since the ad is offered only while the gold is below the price, and a
        // granted reward could lift it above.
        SetGold(0);
    }
    // Two of the four videos count as completed, the duplicated one once, while a show is recorded
    // for all four.
    EXPECT_EQ(Records("complete_reward_video").size(), 2u);
    EXPECT_EQ(Records("show_reward_video").size(), 4u);

    // Played after the records were counted, and with its reward window left open so that the card
    // can be read.
    WatchVideo(Part(W::PerkWindow, kAd), VideoEnd::Granted);
    ASSERT_TRUE(OnScene(W::CommonRewardWindow));
    const engine::Transform& cards = Part(W::CommonRewardWindow, "RwdContent");
    // A single card, although earlier videos showed rewards in this window too: none of their
    // cards may linger.
    ASSERT_EQ(cards.childCount(), 1);
    EXPECT_EQ(cards.GetChild(0)->Find("Num")->GetComponent<engine::Text>()->text(),
              "x" + std::to_string(reward));
    EXPECT_EQ(Price(), std::to_string(kFirstPrice));
}

}  // namespace
