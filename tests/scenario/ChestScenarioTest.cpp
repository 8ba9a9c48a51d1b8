// Chests as a player meets them on the chapter page: a chest in a slot is previewed and opened by
// its timer, for diamonds and by a video, each opening granting the chest's gold and chips once
// and presenting them behind the chest's opening; a triple offer taken by video grants the
// contents twice more, once, and shows them tripled.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/data/ConfigReader.h"
#include "core/data/ItemType.h"
#include "core/data/ResourcesType.h"
#include "core/data/RewardChestInfo.h"
#include "engine/app/Clock.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "scenario/WindowScenarioTest.h"

namespace {

using W = WindowName;

constexpr int32_t kSilver = 0;
constexpr int64_t kStartMs = int64_t{1700000000} * 1000;

class ChestScenarioTest : public WindowScenarioTest {
protected:
    ChestScenarioTest() {
        engine::Clock::SetSource([now = now_] { return *now; });
    }
    ~ChestScenarioTest() override { Quit(); }

    void PassSeconds(int64_t seconds) { *now_ += seconds * 1000; }

    static int32_t Gold() { return Player().GetBasicInfo().gold; }
    static int32_t Diamonds() { return Player().GetBasicInfo().diamond; }
    // Every soldier chip the player holds.
    static int32_t Chips() {
        int32_t chips = 0;
        for (const auto& item : ConfigReader::configData->Table_Item) {
            if (item->ItemType() == static_cast<int32_t>(ItemType::SoldierClip)) {
                chips += Player().GetItemNum(item->ItemId());
            }
        }
        return chips;
    }
    // The counts of the item cards under `path` of the shown window `name`, in order.
    static std::vector<int32_t> CardCounts(W name, const std::string& path) {
        std::vector<int32_t> counts;
        for (const engine::Transform* card : View(name)->Find(path)->children()) {
            const std::string text = card->Find("Num")->GetComponent<engine::Text>()->text();
            counts.push_back(std::stoi(text.substr(1)));  // "x12"
        }
        return counts;
    }

    // A silver chest put in the first free slot; returns its slot.
    static int32_t AddSilverChest() {
        EXPECT_FALSE(Player().AddChestInfo(kSilver)) << "the slots are full";
        return Player().GetAllChestInfo().back()->Pos();
    }
    static std::string Slot(int32_t slot, const std::string& part) {
        return PathIn(W::ToBattleWindow,
                      "LowerPart/Rewards/Slot" + std::to_string(slot) + "/" + part);
    }
    void Preview(int32_t slot) {
        Frames(2);
        Tap(Slot(slot, "Chest"));
        Frames(5);
        ASSERT_TRUE(Visible("ChestPreviewWindow"));
        EXPECT_EQ(View(W::ChestPreviewWindow)
                      ->Find("BgPanel/CardInfo/NumCard")
                      ->GetComponent<engine::Text>()
                      ->text(),
                  "6-10");
    }
    static bool PreviewMark(const std::string& mark) {
        return View(W::ChestPreviewWindow)
            ->Find("BgPanel/Btn_GetInstantly/inside/" + mark)
            ->gameObject()
            .activeSelf();
    }
    void TapOpen() { Tap(PathIn(W::ChestPreviewWindow, "BgPanel/Btn_GetInstantly")); }

    // The opening that just happened: the chest left its slot, its gold and chips were granted
    // once and the presentation shows them once the chest is tapped. Takes the triple offer when
    // it is made and `takeTriple`; true when it took it.
    bool Present(int32_t slot, int32_t goldBefore, int32_t chipsBefore, bool takeTriple) {
        Frames(5);
        EXPECT_FALSE(Visible("ChestPreviewWindow"));
        EXPECT_EQ(Player().GetChestInfoByIndex(slot), nullptr);
        EXPECT_TRUE(Visible("RewardWindow"));
        if (!Visible("RewardWindow")) return false;
        const int32_t gold = Gold() - goldBefore;
        const int32_t chips = Chips() - chipsBefore;
        EXPECT_EQ(gold, RewardChestInfo::ChestCash(Player().GetCurChap(), kSilver));
        EXPECT_GE(chips, 6);
        EXPECT_LE(chips, 10);

        Tap(PathIn(W::RewardWindow, "RenderImg"));
        Frames(90);  // the opening
        const std::vector<int32_t> cards = CardCounts(W::RewardWindow, "Bg/RwdRoot");
        EXPECT_FALSE(cards.empty());
        if (!cards.empty()) {
            EXPECT_EQ(cards.front(), gold);
            EXPECT_EQ(std::accumulate(cards.begin() + 1, cards.end(), 0), chips);
        }
        const bool offered = View(W::RewardWindow)
                                 ->Find("Buttons/Btn_GetRwdAd/Content/Image")
                                 ->gameObject()
                                 .activeSelf();
        const bool triple = offered && takeTriple;
        Tap(PathIn(W::RewardWindow,
                   triple || !offered ? "Buttons/Btn_GetRwdAd" : "Buttons/Btn_return"));
        Frames(10);
        EXPECT_FALSE(Visible("RewardWindow"));
        const int32_t extraGold = triple ? 2 * gold : 0;
        const int32_t extraChips = triple ? 2 * chips : 0;
        EXPECT_EQ(Gold() - goldBefore, gold + extraGold);
        EXPECT_EQ(Chips() - chipsBefore, chips + extraChips);
        if (triple) {
            EXPECT_TRUE(Visible("CommonRewardWindow"));
            std::vector<int32_t> tripled = cards;
            for (int32_t& count : tripled) count *= 3;
            EXPECT_EQ(CardCounts(W::CommonRewardWindow, "RwdContent"), tripled);
            Tap(PathIn(W::CommonRewardWindow, "Panel/Btn_Close"));
            Frames(10);
        }
        // Nothing more is granted later.
        Frames(60);
        EXPECT_EQ(Gold() - goldBefore, gold + extraGold);
        EXPECT_EQ(Chips() - chipsBefore, chips + extraChips);
        return triple;
    }

private:
    std::shared_ptr<int64_t> now_ = std::make_shared<int64_t>(kStartMs);
};

TEST_F(ChestScenarioTest, ChestsOpenByTimerDiamondsAndVideoAndTheTripleGrantsTwiceMoreOnce) {
    Boot();
    engine::Random::SetSeed(14);
    // Every video is ready, plays and reports its end twice.
    host().SetAnswer("IsRewardReady", true);
    host().OnCall("PlayRewardAd",
                  {{"ShowRewardEvent", ""}, {"RewardAdEndPlay", ""}, {"RewardAdEndPlay", ""}});
    Frames(2);
    ASSERT_TRUE(Visible("ToBattleWindow"));

    // By its timer: started from the slot, previewed once it has run out, opened for nothing.
    const int32_t timed = AddSilverChest();
    Frames(2);
    Tap(Slot(timed, "Btn_Act"));
    PassSeconds(Player().GetChestInfoByIndex(timed)->TgtTime() - kStartMs / 1000);
    Preview(timed);
    EXPECT_FALSE(PreviewMark("content"));
    EXPECT_FALSE(PreviewMark("descContent/Img_Ad"));
    int32_t diamonds = Diamonds();
    const int32_t goldBefore = Gold();
    const int32_t chipsBefore = Chips();
    TapOpen();
    bool tripled = Present(timed, goldBefore, chipsBefore, false);
    EXPECT_EQ(Diamonds(), diamonds);

    // At once: each new chest's slot draws diamonds or a video, shown as the button's mark.
    bool byDiamonds = false;
    bool byVideo = false;
    for (int round = 0; round < 16 && !(byDiamonds && byVideo && tripled); ++round) {
        SCOPED_TRACE(round);
        const int32_t slot = AddSilverChest();
        Preview(slot);
        const bool diamondWay = PreviewMark("content");
        ASSERT_NE(diamondWay, PreviewMark("descContent/Img_Ad"));
        const int32_t gold = Gold();
        const int32_t chips = Chips();
        if (diamondWay) {
            Player().AddRes(ResourcesType::Diamond, 5);
            diamonds = Diamonds();
            TapOpen();
            EXPECT_EQ(Diamonds(), diamonds - 5);
            byDiamonds = true;
        } else {
            const int plays = host().CountCalls("PlayRewardAd");
            TapOpen();
            Frames(3);
            EXPECT_EQ(host().CountCalls("PlayRewardAd"), plays + 1);
            byVideo = true;
        }
        tripled = Present(slot, gold, chips, !tripled) || tripled;
    }
    EXPECT_TRUE(byDiamonds);
    EXPECT_TRUE(byVideo);
    EXPECT_TRUE(tripled);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

}  // namespace
