// The follow reward: the gold chest shown as the chest preview shows one, and the follow's
// answers: a success opens the chest once and marks the reward as taken before granting it, a
// failure only closes, and the follow button waits for an answer that never comes.
#include "ui/screens/GuanZhuWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/RewardChestInfo.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/screens/HostedWindowTest.h"
#include "ui/framework/WindowManager.h"
#include "ui/screens/ChestPreviewWindow.h"

namespace {

using W = WindowName;

// The chapter page's follow chest: gold, opened at once, in no slot.
constexpr int32_t kGoldChest = 1;
constexpr int32_t kNoSlot = -1;

class GuanZhuWindowTest : public screens_test::HostedWindowTest {
protected:
    GuanZhuWindowTest() { NewPlayer(); }

    GuanZhuWindow& Open(int32_t chapter) {
        WindowManager::Instance().OpenWindow(
            W::GuanZhuWindow, std::make_shared<RewardChestInfo>(kGoldChest, chapter, kNoSlot));
        Step();
        return dynamic_cast<GuanZhuWindow&>(*WindowManager::Instance().GetWindow(W::GuanZhuWindow));
    }
    static bool Shown() { return WindowManager::Instance().IsCertainWinOnScene(W::GuanZhuWindow); }
    static engine::Transform* Part(const std::string& path) {
        return WindowManager::Instance()
            .GetWindow(W::GuanZhuWindow)
            ->GetRoot()
            ->Find("BgPanel/" + path);
    }
    static std::string TextOf(const std::string& path) {
        return Part(path)->GetComponent<engine::Text>()->text();
    }
    int32_t Gold() { return player().GetBasicInfo().gold; }
    // The gold a gold chest of `chapter` grants: the row at the chapter's own number, the last
    // one for the last chapter.
    int32_t ChestGold(int32_t chapter) {
        const auto last = static_cast<int32_t>(config().Table_Chapter.size()) - 1;
        return config().Table_Chapter[static_cast<size_t>(std::min(chapter, last))]->goldChestCash;
    }
};

TEST_F(GuanZhuWindowTest, ShowsTheGoldChestWithItsChipsAndTheGoldOfItsChapterRow) {
    const int32_t lastChapter = static_cast<int32_t>(config().Table_Chapter.size());
    for (const int32_t chapter : {2, lastChapter}) {
        SCOPED_TRACE(chapter);
        Open(chapter);
        EXPECT_EQ(TextOf("CardInfo/NumCard"), "9-18");
        EXPECT_EQ(TextOf("GoldInfo/NumGold"), std::to_string(ChestGold(chapter)));
        EXPECT_EQ(Part("ChestImg")->GetComponent<engine::Image>()->sprite(),
                  engine::Resources::Load<engine::Sprite>(ChestPreviewWindow::kGoldChestImg));
        WindowManager::Instance().CloseWindow(W::GuanZhuWindow, false);
        Step();
    }
    std::vector<std::string> appears;
    for (const auto& line : Analytics()) {
        if (line["event"] == "appear_reward_video") appears.push_back(line["params"].dump());
    }
    EXPECT_EQ(appears, std::vector<std::string>(2, R"({"Zhanshi_guangao":"zhanshi_bxjiasu"})"));
}

TEST_F(GuanZhuWindowTest, ASuccessOpensTheChestOnceAndMarksTheRewardBeforeGrantingIt) {
    std::vector<bool> takenAtGrant;
    RewardChestInfo::rewardWindow = [this, &takenAtGrant](const std::vector<ItemModel>&, int32_t) {
        takenAtGrant.push_back(player().GetHasGuanZhu());
    };
    const int32_t gold = Gold();
    GuanZhuWindow& window = Open(3);
    ClearEvents();
    window.Success();
    window.Success();
    Step();
    EXPECT_EQ(takenAtGrant, std::vector<bool>{true});
    EXPECT_EQ(Gold(), gold + ChestGold(3));
    EXPECT_EQ(std::count(events().begin(), events().end(), "1202"), 1);
    EXPECT_FALSE(Shown());

    // The page makes a new follow chest on every open: a later success still grants nothing.
    Open(3).Success();
    Step();
    EXPECT_EQ(takenAtGrant.size(), 1u);
    EXPECT_EQ(Gold(), gold + ChestGold(3));
    EXPECT_FALSE(Shown());
}

TEST_F(GuanZhuWindowTest, TheFollowButtonWaitsForAnAnswerAndAFailureOnlyCloses) {
    GuanZhuWindow& window = Open(1);
    ASSERT_TRUE(engine::UIAutomation::Tap(Part("Btn_GetInstantly")->gameObject()));
    Step();
    EXPECT_TRUE(Shown());

    window.Fail();
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(rewardWindows.empty());
    EXPECT_FALSE(player().GetHasGuanZhu());
}

}  // namespace
