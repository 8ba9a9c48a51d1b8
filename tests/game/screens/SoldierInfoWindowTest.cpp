// The soldier details: which offer the prices make and what a short press shows, a level-up
// spending once and highlighting only the stats that changed, the maximum level where nothing is
// offered or charged, the lucky free level-up and its window, the chip and gold videos granting
// once, the unlock information of locked soldiers, and a refresh of another soldier.
#include "ui/screens/SoldierInfoWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/SoldierCtr.h"
#include "core/services/GameTools.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/screens/ResultWindowFixture.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WidgetLookup.h"
#include "ui/framework/WindowManager.h"

namespace {

using engine::LogLevel;
using screens_test::VideoEnd;
using W = WindowName;

constexpr int32_t kBasic = 1001;    // unlocked, chips 6001; level 1 costs 2 chips and 200 gold
constexpr int32_t kChapter = 1004;  // unlocked by chapter 2, level 10
constexpr int32_t kPremium = 1011;  // premium, unlocked by 5 watches
// The paths start at the window's root and go through At() in this fixture. The tests also compare
// kAdCoin and kAdChip as pointers, so a case table must name the constant itself and not repeat
// its text.
constexpr const char* kUpgrade = "MainPanel/Buttons/Btn_Upgrade";
constexpr const char* kAdCoin = "MainPanel/Buttons/Btn_AdCoin";
constexpr const char* kAdChip = "MainPanel/Buttons/Btn_AdChip";
constexpr const char* kLucky = "MainPanel/UpperPart/Btn_AdLuckyUpgrade";
constexpr const char* kEffect = "MainPanel/UpperPart/BtnEffect";
constexpr const char* kAtk = "MainPanel/UpperPart/AtkPart/Text-Atk";
constexpr const char* kFireRate = "MainPanel/UpperPart/FireRatePart/Text-FireRate";
constexpr const char* kCaption = "MainPanel/Buttons/Btn_Upgrade/Text-Lvlup";
constexpr const char* kPrice = "MainPanel/Buttons/Btn_Upgrade/PricePart";
constexpr const char* kLockText = "MainPanel/UpperPart/UnlockDesc/lockText";
constexpr const char* kSliderPart = "MainPanel/UpperPart/UnlockDesc/SliderPart";

// Tests set up a player first and open the window last: NewPlayer, then Level, then Hold, then
// Open. The offer is checked right after Open, so the holdings must be final by then. Hold comes
// after Level so that its amounts are exact whatever the level-ups did to them.
class SoldierInfoWindowTest : public screens_test::ResultWindowFixture {
protected:
    // The flag is static and outlives a test, so the fixture sets it again for each one.
    SoldierInfoWindowTest() { CloudConfigManager::configData.openRandomBtn = false; }

    static std::shared_ptr<SoldierModel> Soldier(int32_t id) {
        return SoldierCtr::Instance().GetSoldierModelById(id);
    }
    // The cast to a reference throws std::bad_cast if the window is of another type, so a wrong
    // registration fails the test at once.
    static SoldierInfoWindow& Details() {
        return dynamic_cast<SoldierInfoWindow&>(Window(W::SoldierInfoWindow));
    }
    // The soldier's model is the window's opening argument. The step lets one frame run before a
    // test reads the texts and buttons.
    void Open(int32_t id) {
        WindowManager::Instance().OpenWindow(W::SoldierInfoWindow, Soldier(id));
        Step();
    }
    void CloseDetails() {
        WindowManager::Instance().CloseWindow(W::SoldierInfoWindow, true);
        Step();
    }
    engine::Transform& At(const std::string& path) { return Part(W::SoldierInfoWindow, path); }
    bool Visible(const std::string& path) { return Shown(W::SoldierInfoWindow, path); }
    std::string Text(const std::string& path) { return TextOf(W::SoldierInfoWindow, path); }
    engine::Color ColourOf(const std::string& path) {
        return At(path).GetComponent<engine::Text>()->color();
    }
    bool Interactable(const std::string& path) {
        return At(path).GetComponent<engine::Button>()->interactable();
    }
    // Grey is told by the image having a material of its own; which material it is goes unchecked.
    bool Greyed(const std::string& path) {
        return At(path).GetComponent<engine::Image>()->material() != nullptr;
    }
    void Press(const std::string& path) { Tap(At(path)); }

    // Makes the player hold exactly `chips` of the soldier's chips and `gold` gold.
    void Hold(int32_t id, int32_t chips, int32_t gold) {
        // Only the difference is moved: with 5 chips held and 2 wanted, 3 are used up; with 0 held
        // and 2 wanted, 2 are added. Equal amounts touch nothing, and gold is handled the same way
        // below.
        const int32_t chipId = Soldier(id)->ChipId();
        const int32_t heldChips = player().GetItemNum(chipId);
        if (heldChips > chips) player().UseItems(chipId, heldChips - chips, false, false);
        if (heldChips < chips) player().AquireItems(ItemModel(chipId, chips - heldChips));
        const int32_t heldGold = Gold();
        if (heldGold > gold) player().ConsumeRes(ResourcesType::Gold, heldGold - gold, false);
        if (heldGold < gold) player().AddRes(ResourcesType::Gold, gold - heldGold);
    }
    int32_t Gold() { return player().GetBasicInfo().gold; }
    int32_t Chips(int32_t id) { return player().GetItemNum(Soldier(id)->ChipId()); }
    // This only raises a level: a soldier already at or above it is left alone. The loop ends only
    // when the level is reached, so it must be one that UpgradeSoldierLvl can bring the soldier
    // to.
    void Level(int32_t id, int32_t level) {
        while (Soldier(id)->Lvl() < level) player().UpgradeSoldierLvl(id);
    }
    // Returns the live configuration row, so a test can change it in place. The tests here do so
    // before NewPlayer().
    Table_Soldier& Row(int32_t id) {
        for (const auto& row : config().Table_Soldier) {
            if (row->id == id) return *row;
        }
        // The return type is a reference, so an unknown id has no empty value to give back and
        // throws instead.
        throw std::out_of_range("no soldier row");
    }
    // The amounts on the cards of the shown reward pop-up.
    static std::vector<std::string> RewardAmounts() {
        std::vector<std::string> amounts;
        const BaseWindow& rewards = Window(W::CommonRewardWindow);
        // A pop-up that is not visible gives an empty list, which fails a comparison with expected
        // amounts instead of reading stale cards.
        if (!rewards.IsVisible()) return amounts;
        for (engine::Transform* card : rewards.GetRoot()->Find("RwdContent")->children()) {
            amounts.push_back(WidgetLookup::Find<engine::Text>(*card, "Num")->text());
        }
        return amounts;
    }
};

TEST_F(SoldierInfoWindowTest, ThePricesDecideTheOfferAndAShortPressSpendsNothing) {
    struct Case {
        const char* name;
        int32_t chips;
        int32_t gold;
        const char* adShown;  // null: none
        const char* record;
        const char* tip;  // null: the press levels up
    };
    // Level 1 costs 2 chips and 200 gold, so 199 gold is short by one and 1 chip is short by one.
    // With both short, the chip video is the one offered. The tip is a text id, turned into a
    // number for L::G below.
    const Case cases[] = {
        {"enough of both", 2, 200, nullptr, nullptr, nullptr},
        {"gold short", 2, 199, kAdCoin, "zhanshi_shibing_jinbi", "1009"},
        {"chips short", 1, 5000, kAdChip, "zhanshi_shibing_kapai", "1059"},
        {"both short", 0, 0, kAdChip, "zhanshi_shibing_kapai", "1059"},
    };
    NewPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(kBasic, c.chips, c.gold);
        // Opening the window is what records the appearance of an offer, so the count is taken
        // before it. Records pile up over the cases, hence the comparison with a difference.
        const size_t appeared = Records("appear_reward_video").size();
        Open(kBasic);
        // This compares pointers: the case holds the same constant, or null, when no video button
        // should show.
        EXPECT_EQ(Visible(kAdCoin), c.adShown == kAdCoin);
        EXPECT_EQ(Visible(kAdChip), c.adShown == kAdChip);
        EXPECT_EQ(Greyed(kUpgrade), c.adShown != nullptr);
        const auto records = Records("appear_reward_video");
        // An ASSERT, because records.back() below needs at least one record.
        ASSERT_EQ(records.size(), appeared + (c.record ? 1 : 0));
        if (c.record) {
            EXPECT_EQ(records.back(), nlohmann::json({{"Zhanshi_guangao", c.record}}).dump());
        }
        // The case that can pay is not pressed: a level-up would change the prices that the
        // following cases count on.
        if (c.tip) {
            // The button is grey but still takes the press and answers with the tip. Chips, gold
            // and level must stay as they were.
            Press(kUpgrade);
            EXPECT_EQ(ShownTips(), std::vector<std::string>{L::G(std::stoi(c.tip))});
            EXPECT_EQ(Chips(kBasic), c.chips);
            EXPECT_EQ(Gold(), c.gold);
            EXPECT_EQ(Soldier(kBasic)->Lvl(), 1);
        }
        CloseDetails();
        // Without this wait the tip of one case could still be on screen when the next expects
        // exactly one.
        StepSeconds(3.0f);  // the tip goes
    }
    EXPECT_TRUE(tips.empty());  // the player model showed none of its own
}

TEST_F(SoldierInfoWindowTest, ALevelUpSpendsOnceAndHighlightsOnlyTheChangedStat) {
    // The fire rate of 1002 does not grow, so only its attack changes.
    Row(1002).atkSpd.assign(Row(1002).atkSpd.size(), 1.2f);
    NewPlayer();
    // The gold covers the first price, 200, and the next one, 230, so lack of gold is not what
    // stops the second tap.
    Hold(1002, 5, 1000);
    Open(1002);
    EXPECT_EQ(Text(kAtk), "4");
    EXPECT_EQ(Text(kFireRate), "1.2");
    EXPECT_EQ(Text("MainPanel/Buttons/Btn_Upgrade/PricePart/needGold"), "200");
    // Two taps in one frame: the first turns the buttons off until the clip is over.
    ASSERT_TRUE(engine::UIAutomation::Tap(At(kUpgrade).gameObject()));
    Press(kUpgrade);
    // One level, 2 chips (5 to 3) and 200 gold (1000 to 800) are gone, with a single record,
    // although the button was tapped twice.
    EXPECT_EQ(Soldier(1002)->Lvl(), 2);
    EXPECT_EQ(Chips(1002), 3);
    EXPECT_EQ(Gold(), 800);
    EXPECT_EQ(Records("Shengji_Shibing").size(), 1u);
    EXPECT_EQ(Text(kAtk), "4.5");
    EXPECT_EQ(Text("MainPanel/Buttons/Btn_Upgrade/PricePart/needGold"), "230");
    // The attack went from 4 to 4.5 and takes the highlight colour; the fire rate is 1.2 at both
    // levels and stays white.
    EXPECT_EQ(ColourOf(kAtk), GlobalConfig::QualityColor[1]);
    EXPECT_EQ(ColourOf(kFireRate), engine::Color::white);
    EXPECT_FALSE(Interactable(kUpgrade));
    StepSeconds(0.5f);  // the "Shake" clip is over
    EXPECT_TRUE(Interactable(kUpgrade));
    // The highlight outlasts the clip: it is still there after 0.5 seconds and gone 1.6 seconds
    // later, 2.1 in all.
    EXPECT_EQ(ColourOf(kAtk), GlobalConfig::QualityColor[1]);
    StepSeconds(1.6f);
    EXPECT_EQ(ColourOf(kAtk), engine::Color::white);
}

TEST_F(SoldierInfoWindowTest, AtTheMaximumLevelNothingIsOfferedOrCharged) {
    NewPlayer();
    // Stops one level short, so that the last level is bought through the window itself and the
    // change to the maximum happens while it is open.
    Level(kBasic, Soldier(kBasic)->MaxLvl() - 1);
    Hold(kBasic, 500, 100000);
    Open(kBasic);
    Press(kUpgrade);
    ASSERT_EQ(Soldier(kBasic)->Lvl(), Soldier(kBasic)->MaxLvl());
    // Read after the last paid level, so any later difference can only come from the call to
    // UpgradeSoldier() below.
    const int32_t gold = Gold();
    const int32_t chips = Chips(kBasic);
    StepSeconds(3.0f);  // past the clip and the highlight
    EXPECT_FALSE(Visible(kPrice));
    EXPECT_EQ(Text(kCaption), L::G(1002));
    // With the price part hidden, the caption sits at its own place in the button.
    EXPECT_EQ(static_cast<engine::RectTransform&>(At(kCaption)).anchoredPosition(),
              engine::Vector2(0.0f, -60.0f));
    for (const char* button : {kUpgrade, kAdCoin, kAdChip, kLucky}) {
        EXPECT_FALSE(Interactable(button)) << button;
    }
    // Calls the method directly, as the disabled button would not let a tap through. It must end
    // without a charge, a tip or the error about the maximum level.
    Details().UpgradeSoldier();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Chips(kBasic), chips);
    EXPECT_EQ(CountLog(LogLevel::Error, "lvl is max already"), 0);
    EXPECT_TRUE(ShownTips().empty());
}

TEST_F(SoldierInfoWindowTest, TheLuckyOfferRunsAtOddLevelsForItsWindow) {
    struct Case {
        int32_t level;
        bool shown;
    };
    NewPlayer();
    // The levels rise from case to case because Level() cannot lower one.
    for (const Case& c : {Case{4, false}, Case{5, true}, Case{15, true}, Case{16, false}}) {
        SCOPED_TRACE(c.level);
        Level(kBasic, c.level);
        Open(kBasic);
        EXPECT_EQ(Visible(kLucky), c.shown);
        EXPECT_EQ(Visible(kEffect), c.shown);
        if (c.shown) {
            // The offer lasts 180 seconds, and one frame after opening the countdown still reads
            // the full three minutes.
            EXPECT_EQ(Text(kLucky + std::string("/Text_time")), "00:03:00");
        }
        CloseDetails();
    }
}

TEST_F(SoldierInfoWindowTest, TheLuckyOfferEndsWithItsWindow) {
    NewPlayer();
    Level(kBasic, 5);
    Open(kBasic);
    ASSERT_TRUE(Visible(kLucky));
    // One second more than the 180 of the offer, in coarse steps to keep the number of frames low.
    StepSeconds(181.0f, 0.25f);
    EXPECT_FALSE(Visible(kLucky));
    EXPECT_FALSE(Visible(kEffect));
    CloseDetails();
    // The clock moves past the three minutes as well before the window is opened again at the same
    // level.
    SetNow(now() + 181);  // the stamp was saved: a later open offers nothing
    Open(kBasic);
    EXPECT_FALSE(Visible(kLucky));
}

TEST_F(SoldierInfoWindowTest, TheLuckyVideoGrantsOneFreeLevel) {
    NewPlayer();
    Level(kBasic, 5);
    // With no chips and no gold, a level gained below cannot have been paid for.
    Hold(kBasic, 0, 0);
    // The climb to level 5 may have left records of its own, so only the increase is checked.
    const size_t levelUps = Records("Shengji_Shibing").size();
    Open(kBasic);
    // The video reports its end twice; a second grant would show as level 7 and a second record.
    WatchVideo(At(kLucky), VideoEnd::Duplicated);
    EXPECT_EQ(Soldier(kBasic)->Lvl(), 6);
    EXPECT_EQ(Records("Shengji_Shibing").size(), levelUps + 1);
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(Visible(kLucky));  // level 6 has none
}

TEST_F(SoldierInfoWindowTest, NoLuckyOfferAtAMaximumLevelOfFive) {
    Table_Soldier& row = Row(1003);
    // Five entries in both lists make level 5 the maximum. At that level soldier 1001 gets the
    // offer in the tests above, so here only the maximum holds it back.
    for (auto* list : {&row.atk, &row.atkSpd}) list->resize(5);
    NewPlayer();
    Level(1003, 5);
    Open(1003);
    EXPECT_FALSE(Visible(kLucky));
    // A video is ready, so the missing call to PlayRewardAd cannot be put down to the host having
    // none.
    host.SetAnswer("IsRewardReady", true);
    Details().UpgradeSoldierLucky();
    EXPECT_EQ(host.CountCalls("PlayRewardAd"), 0);
}

TEST_F(SoldierInfoWindowTest, TheChipAndGoldVideosGrantOnce) {
    NewPlayer();
    // The chips are enough and the gold is not, which brings up the gold video.
    Hold(kBasic, 2, 0);
    Open(kBasic);
    WatchVideo(At(kAdCoin), VideoEnd::Duplicated);
    const int32_t adGold = GameTools::GetCurWatchAdGetGold();
    EXPECT_EQ(adGold, 1500);  // chapter 1
    // The video ends twice: a double grant would give 3000.
    EXPECT_EQ(Gold(), adGold);
    EXPECT_EQ(RewardAmounts(), std::vector<std::string>{"x1500"});
    EXPECT_EQ(Records("show_reward_video"),
              std::vector<std::string>{R"({"Laqi_guanggao":"Laqi_shibing_jinbi"})"});
    EXPECT_EQ(Records("complete_reward_video"),
              std::vector<std::string>{R"({"kanwan_guanggao":"kanwan_shibing_jinbi"})"});
    // Closed here so that the amounts read after the chip video are those of its own pop-up.
    WindowManager::Instance().CloseWindow(W::CommonRewardWindow, true);

    // Now the gold is enough and the chips are not. Closing and opening the window again makes it
    // choose its offer from these holdings.
    Hold(kBasic, 0, 5000);
    CloseDetails();
    Open(kBasic);
    WatchVideo(At(kAdChip), VideoEnd::Duplicated);
    // From 0 to 3 chips; a second grant would make 6.
    EXPECT_EQ(Chips(kBasic), 3);
    EXPECT_EQ(RewardAmounts(), std::vector<std::string>{"x3"});
    EXPECT_EQ(Records("complete_reward_video").back(),
              R"({"kanwan_guanggao":"kanwan_shibing_kapai"})");
    // Three chips pay for the first level: the offer is gone.
    EXPECT_FALSE(Visible(kAdChip));
    EXPECT_FALSE(Greyed(kUpgrade));
}

TEST_F(SoldierInfoWindowTest, ALockedSoldierShowsHowItIsUnlocked) {
    Row(1005).unlockNum = {2};  // a chapter without its level
    NewPlayer();
    // Two of the five watches are done, so the lock text asks for 3 more and the slider stands at
    // 2/5, which is 0.4.
    player().AddPremiumSoldierWatchCount(kPremium);
    player().AddPremiumSoldierWatchCount(kPremium);
    struct Case {
        int32_t soldier;
        std::string lockText;
        bool slider;
    };
    // Only the premium soldier has a progress slider. Soldier 1005 has a chapter but no level,
    // which shows as a question mark.
    const Case cases[] = {
        {kPremium, UIUtil::CombineText(L::G(11102), {"3"}), true},
        {kChapter, UIUtil::CombineText(L::G(1069), {"2", "10"}), false},
        {1005, UIUtil::CombineText(L::G(1069), {"2", "?"}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soldier);
        Open(c.soldier);
        EXPECT_EQ(Text(kLockText), c.lockText);
        EXPECT_EQ(Visible(kSliderPart), c.slider);
        for (const char* button : {kUpgrade, kAdCoin, kAdChip, kLucky}) {
            // The buttons must be hidden here, not just disabled as at the maximum level.
            EXPECT_FALSE(Visible(button)) << button;
        }
        CloseDetails();
    }
    Open(kPremium);
    const auto* slider =
        At(kSliderPart + std::string("/Slider-SoldierPro")).GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_EQ(Text(kSliderPart + std::string("/Slider-SoldierPro/Text-SoldierPro")), "2/5");
    // Soldier 1005 was opened once, so its short row is logged once.
    EXPECT_EQ(CountLog(LogLevel::Error, "soldier 1005 has too few unlock values"), 1);
}

TEST_F(SoldierInfoWindowTest, ARefreshOfAnotherSoldierIsLoggedAndChangesNothing) {
    NewPlayer();
    Open(kBasic);
    const std::string atk = Text(kAtk);
    // Levelling 1002 raises a refresh for that soldier while the window shows 1001. The window
    // must log it and keep its own numbers.
    player().UpgradeSoldierLvl(1002);
    EXPECT_EQ(CountLog(LogLevel::Error, std::string(SoldierInfoWindow::kOtherSoldierError)), 1);
    EXPECT_EQ(Text(kAtk), atk);
}

}  // namespace
