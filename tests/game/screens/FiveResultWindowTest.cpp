// The milestone result: the gold, chest, kills and level step written on showing, the chest into
// the first free slot or, with every slot taken, offered for a video; the level track; and the
// way back to the chapter page, taken once however the buttons and videos repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/data/L.h"
#include "core/data/RewardChestInfo.h"
#include "engine/assets/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/DotSprites.h"
#include "game/screens/ResultWindowFixture.h"
#include "ui/framework/UIUtil.h"
#include "ui/screens/FiveResultWindow.h"

namespace {

using W = WindowName;
using screens_test::VideoEnd;

// The number handed to the window, which enters two results. A chapter gold factor of 1.5 turns it
// into 60 gold, and with 3 kills before it the screen shows 43.
constexpr int32_t kCoinsThird = 40;

// A test puts the player at a stage with SetStage, opens the window, which already pays and
// advances the player, and then leaves through a button or a video. Values that the opening
// changes must therefore be read before Open, and values that only the video changes after it.
class FiveResultWindowTest : public screens_test::ResultWindowFixture {
protected:
    FiveResultWindowTest() { NewPlayer(); }

    // The player at a chapter and level, with `chests` of the slots taken (the rest free), and
    // this battle's gold and kills so far.
    void SetStage(int32_t chapter, int32_t level, const std::vector<int32_t>& takenSlots) {
        player_test::SavedField<int32_t>(player(), "curChap") = chapter;
        player_test::SavedField<int32_t>(player(), "curLvl") = level;
        // The four slots are filled first and those not listed are then emptied, so the result
        // does not depend on what an earlier case left. With {0, 2} taken, slots 3 and 1 are
        // opened.
        for (size_t slot = 0; slot < 4; ++slot) player().AddChestInfo(0);
        for (int32_t slot = 3; slot >= 0; --slot) {
            if (std::find(takenSlots.begin(), takenSlots.end(), slot) == takenSlots.end()) {
                player().OpenChestDirectly(slot);
            }
        }
        // Chests opened during this setup must not count as rewards of the test, so the record is
        // cleared last.
        rewardWindows.clear();
    }
    FiveResultWindow& Open() {
        WindowManager::Instance().OpenWindow(W::FiveResultWindow, kCoinsThird);
        Step(2);
        return dynamic_cast<FiveResultWindow&>(Window(W::FiveResultWindow));
    }
    // This and the two helpers below hide the base versions of the same name and fill in the
    // window, so a test gives the path alone.
    static engine::Transform& Part(const std::string& path) {
        return ResultWindowFixture::Part(W::FiveResultWindow, path);
    }
    static bool Shown(const std::string& path) {
        return ResultWindowFixture::Shown(W::FiveResultWindow, path);
    }
    static std::string TextOf(const std::string& path) {
        return ResultWindowFixture::TextOf(W::FiveResultWindow, path);
    }
    // Sprites are compared by identity, which relies on loading the same path giving the same
    // object.
    static bool HasSprite(const engine::Transform& object, const char* path) {
        return object.GetComponent<engine::Image>()->sprite() ==
               engine::Resources::Load<engine::Sprite>(path);
    }
    // Chapters count from 1 and table rows from 0, so chapter 2 reads row 1, and the chapter must
    // be at least 1. The product is rounded down: a factor of 1.33 gives 53.2 and pays 53.
    int32_t LevelGold(int32_t chapter) {
        return static_cast<int32_t>(std::floor(
            config().Table_Chapter[static_cast<size_t>(chapter - 1)]->GoldFac() * kCoinsThird));
    }
    static engine::Transform& AdButton() { return Part("Panel/Buttons/Btn_Ad"); }
    static engine::Transform& NormalButton() { return Part("Panel/Buttons/Btn_Normal"); }
    // Left for the chapter page exactly once.
    void ExpectBackOnTheChapterPage() {
        EXPECT_EQ(tearDowns, std::vector<bool>{true});
        EXPECT_FALSE(OnScene(W::FiveResultWindow));
        EXPECT_TRUE(OnScene(W::ToBattleWindow));
        EXPECT_TRUE(OnScene(W::StickWindow));
    }
};

TEST_F(FiveResultWindowTest, ShowingPaysTheLevelStoresTheChestAndAdvancesTheLevel) {
    struct Case {
        const char* name;
        int32_t chapter, level;
        std::vector<int32_t> takenSlots;
        bool gold;
        int32_t storedSlot;  // -1: not stored
        int32_t nextChapter, nextLevel;
        int interstitials;
    };
    const auto lastChapter = static_cast<int32_t>(config().Table_Chapter.size());
    // Level 24 ends a chapter: it gives a gold chest and an interstitial, and moves 2/24 to 3/0.
    // Level 9 gives a silver chest and moves on to 10. The last chapter has no successor, so its
    // number stays and the level returns to 0. With slots 0 and 2 taken, the first free one is 1.
    const Case cases[] = {
        {"chapter end, slot 0 taken", 2, 24, {0, 2}, true, 1, 3, 0, 1},
        {"every slot taken", 2, 9, {0, 1, 2, 3}, false, -1, 2, 10, 0},
        {"the last chapter's end", lastChapter, 24, {}, true, 0, lastChapter, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStage(c.chapter, c.level, c.takenSlots);
        player().RefreshBattleGold(7);
        player().RefreshKillNum(3);
        // These values are read after the battle's gold and kills are set but before Open, because
        // opening the window changes the player.
        const int32_t battleGold = player().GetCurBattleGold();
        const int32_t battleKills = player().GetCurBattleKillNum();
        const int32_t goldBefore = player().GetBasicInfo().gold;
        const int interstitialsBefore = Interstitials();
        const size_t chestsBefore = player().GetAllChestInfo().size();
        tearDowns.clear();
        Open();

        const int32_t gold = LevelGold(c.chapter);
        // The player's gold grows by the level's gold alone, while the panel shows that amount
        // together with the battle's own gold.
        EXPECT_EQ(player().GetBasicInfo().gold, goldBefore + gold);
        EXPECT_EQ(player().GetCurChap(), c.nextChapter);
        EXPECT_EQ(player().GetCurLvl(), c.nextLevel);
        if (c.storedSlot >= 0) {
            ASSERT_EQ(player().GetAllChestInfo().size(), chestsBefore + 1);
            const auto chest = player().GetChestInfoByIndex(c.storedSlot);
            ASSERT_NE(chest, nullptr);
            EXPECT_EQ(chest->IsSilver(), !c.gold);
        } else {
            EXPECT_EQ(player().GetAllChestInfo().size(), chestsBefore);
        }
        // The title names the chapter just played, although the player may already have moved to
        // the next one.
        EXPECT_EQ(TextOf("Panel/Ribbon/Title1"),
                  UIUtil::CombineText(L::G(9901), {std::to_string(c.chapter)}));
        EXPECT_EQ(TextOf("Panel/GoldPart/Text_Gold"), std::to_string(battleGold + gold));
        EXPECT_EQ(TextOf("Panel/KillPart/Text_Kill"), std::to_string(battleKills + kCoinsThird));
        EXPECT_EQ(TextOf("Panel/ChestPart/ChestName"), L::G(c.gold ? 1021 : 1022));
        EXPECT_TRUE(HasSprite(
            Part("Panel/ChestPart/ChestImg"),
            c.gold ? FiveResultWindow::kGoldChestRes : FiveResultWindow::kSilverChestRes));
        // The video button, the ban picture and the note about space go together: they are shown
        // only when the chest found no slot.
        const bool full = c.storedSlot < 0;
        EXPECT_EQ(Shown("Panel/Buttons/Btn_Ad"), full);
        EXPECT_EQ(Shown("Panel/ChestPart/BanImg"), full);
        EXPECT_EQ(Shown("Panel/ChestPart/Desc_NotEnough"), full);

        // Two taps in one frame leave once.
        ASSERT_TRUE(engine::UIAutomation::Tap(NormalButton().gameObject()));
        engine::UIAutomation::Tap(NormalButton().gameObject());
        Step();
        ExpectBackOnTheChapterPage();
        EXPECT_EQ(Interstitials() - interstitialsBefore, c.interstitials);
        // The chapter page is closed, so that finding it on the scene in the next case proves a
        // new return.
        WindowManager::Instance().CloseWindow(W::ToBattleWindow, true);
        Step();
    }
    // The chest video is offered once, by the view whose chest did not fit.
    const auto offers = Records("appear_reward_video");
    EXPECT_EQ(
        std::count(offers.begin(), offers.end(), R"({"Zhanshi_guangao":"zhanshi_zjbaoxiang"})"), 1);
}

TEST_F(FiveResultWindowTest, TheTrackMarksTheLevelJustPlayedAndCentresOnIt) {
    SetStage(2, 14, {});
    const FiveResultWindow& window = Open();
    // One letter per dot, and the position is the level: 25 dots for 0 to 24, with the current
    // level at 14. Finished dots are big at 4 and 9, and of the later ones 19 is big.
    const std::string sprites = "-yyyYyyyyYyyyygwwwwWwwww-";
    const auto& dots = window.track().dots();
    ASSERT_EQ(dots.size(), sprites.size());
    engine::Transform& row = Part("Panel/ProgressPart/LvlProgress/Bg/Content");
    // The two ends are the template's own objects and must stay first and last in the row, with
    // the other dots between them.
    EXPECT_EQ(dots.front().get(), row.Find("first-ori"));
    EXPECT_EQ(dots.back().get(), row.Find("huge-ori"));
    EXPECT_EQ(row.GetChild(0), dots.front().get());
    EXPECT_EQ(row.GetChild(row.childCount() - 1), dots.back().get());
    // The loop leaves out both ends and checks dots 1 to 23, since '-' does not stand for a sprite
    // to compare.
    for (size_t k = 1; k + 1 < dots.size(); ++k) {
        EXPECT_TRUE(HasSprite(*dots[k], screens_test::DotSpriteFor(sprites[k]))) << "dot " << k;
    }
    auto* sign = dynamic_cast<engine::RectTransform*>(dots[14]->Find("sign"));
    ASSERT_NE(sign, nullptr);
    // The sign is anchored to the middle of the current dot's top edge and raised by 25.
    EXPECT_EQ(sign->anchorMin(), engine::Vector2(0.5f, 1.0f));
    EXPECT_EQ(sign->anchoredPosition(), engine::Vector2(0.0f, 25.0f));

    // The row is wider than its viewport: it is moved so that level 14 of 24 is in view.
    auto& content = static_cast<engine::RectTransform&>(row);
    const float w = content.rect().width;
    const float v =
        static_cast<engine::RectTransform&>(Part("Panel/ProgressPart/LvlProgress")).rect().width;
    // The shift spans the width that does not fit, so the row must be wider than the viewport for
    // the next check to mean anything.
    ASSERT_GT(w, v);
    // The row moves from half the excess width at level 0 to minus half at level 24. With w = 1000
    // and v = 400 the excess is 600, so level 14 gives 300 - 350 = -50.
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, (w - v) * 0.5f - (w - v) * 14.0f / 24.0f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, -3.0f);
}

TEST_F(FiveResultWindowTest, TheChestThatDidNotFitOpensForOneWatchedVideo) {
    struct Case {
        VideoEnd end;
        bool opened;
    };
    const Case cases[] = {
        {VideoEnd::Granted, true},   {VideoEnd::Failed, false},    {VideoEnd::ClosedEarly, false},
        {VideoEnd::NotReady, false}, {VideoEnd::Duplicated, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        SetStage(2, 9, {0, 1, 2, 3});
        tearDowns.clear();
        Open();
        // Gold is read after Open, because showing the window has already paid the level and the
        // difference must hold the chest's gold alone.
        const int32_t goldBefore = player().GetBasicInfo().gold;
        WatchVideo(AdButton(), c.end);
        if (!c.opened) {
            EXPECT_TRUE(rewardWindows.empty());
            EXPECT_TRUE(tearDowns.empty());
            EXPECT_TRUE(OnScene(W::FiveResultWindow));
            // Leaving without the video loses the chest.
            Tap(NormalButton());
        } else {
            // A reward reported twice must still open one chest, so one reward window is recorded
            // and the gold is paid once.
            ASSERT_EQ(rewardWindows.size(), 1u);
            EXPECT_EQ(rewardWindows[0].second, 0);
            EXPECT_EQ(player().GetBasicInfo().gold - goldBefore, RewardChestInfo::ChestCash(2, 0));
        }
        // The count stays at four in each case: the extra chest is either opened at once or lost,
        // and does not push out a stored one.
        EXPECT_EQ(player().GetAllChestInfo().size(), 4u);
        // Both ways out end the same: one tear-down and the chapter page on the scene.
        ExpectBackOnTheChapterPage();
        WindowManager::Instance().CloseWindow(W::ToBattleWindow, true);
        Step();
    }
}

TEST_F(FiveResultWindowTest, AChestOfTheLastChapterOpensWithTheLastChapterRow) {
    const auto lastChapter = static_cast<int32_t>(config().Table_Chapter.size());
    // At the end of the last chapter the player's chapter number does not grow, so the chest's
    // gold has to come from the last row of the table and not from one past it.
    SetStage(lastChapter, 24, {0, 1, 2, 3});
    Open();
    const int32_t goldBefore = player().GetBasicInfo().gold;
    WatchVideo(AdButton(), VideoEnd::Granted);
    ASSERT_EQ(rewardWindows.size(), 1u);
    EXPECT_EQ(player().GetBasicInfo().gold - goldBefore,
              config().Table_Chapter.back()->goldChestCash);
    ExpectBackOnTheChapterPage();
}

}  // namespace
