// The chest preview: the instant way drawn once per slot and shown as its price mark, the chips
// and gold the opening grants, the three ways of opening (timer, diamonds, video) each granting
// once, and a tap that finds its chest gone or turned ready.
#include "ui/screens/ChestPreviewWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/L.h"
#include "core/data/RewardChestInfo.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/data/player/PlayerTest.h"
#include "game/screens/HostedWindowTest.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"

namespace {

using W = WindowName;
using player_test::SavedField;

constexpr int32_t kSilver = 0;
constexpr int32_t kGold = 1;
constexpr int32_t kDiamondWay = 0;
constexpr int32_t kAdWay = 1;

class ChestPreviewWindowTest : public screens_test::HostedWindowTest {
protected:
    ChestPreviewWindowTest() { NewPlayer(); }

    // A chest of `type` in the first free slot, made in chapter `chapter`.
    std::shared_ptr<RewardChestInfo> AddChest(int32_t type, int32_t chapter = 1) {
        SavedField<int32_t>(player(), "curChap") = chapter;
        EXPECT_FALSE(player().AddChestInfo(type));
        return player().GetAllChestInfo().back();
    }
    // Gives the chest's slot its instant way before any preview draws one.
    void SetWay(const std::shared_ptr<RewardChestInfo>& chest, int32_t way) {
        SavedField<std::vector<int32_t>>(player(), "rwdInstOpenWay")[chest->Pos()] = way;
    }
    void Preview(const std::shared_ptr<RewardChestInfo>& chest) {
        WindowManager::Instance().OpenWindow(W::ChestPreviewWindow, chest);
        Step();
        ASSERT_TRUE(Shown());
    }
    static bool Shown() {
        return WindowManager::Instance().GetWindow(W::ChestPreviewWindow)->IsVisible();
    }
    static engine::Transform* Part(const std::string& path) {
        return WindowManager::Instance()
            .GetWindow(W::ChestPreviewWindow)
            ->GetRoot()
            ->Find("BgPanel/" + path);
    }
    static std::string TextOf(const std::string& path) {
        return Part(path)->GetComponent<engine::Text>()->text();
    }
    static bool MarkShown(const std::string& mark) {
        return Part("Btn_GetInstantly/inside/" + mark)->gameObject().activeSelf();
    }
    void TapButton() {
        ASSERT_TRUE(engine::UIAutomation::Tap(Part("Btn_GetInstantly")->gameObject()));
        Step();
    }
    void Close() {
        WindowManager::Instance().CloseWindow(W::ChestPreviewWindow, false);
        Step();
    }
    int32_t Diamonds() { return player().GetBasicInfo().diamond; }
    void SetDiamonds(int32_t count) { SavedField<int32_t>(player(), "diamond") = count; }
    // The "kaiqi_type" of every "Baoxiang_Gk" record so far.
    std::vector<std::string> OpenRecords() const {
        std::vector<std::string> found;
        for (const auto& line : Analytics()) {
            if (line["event"] == "Baoxiang_Gk") found.push_back(line["params"]["kaiqi_type"]);
        }
        return found;
    }
    // Starts the chest's timer and lets it run out.
    void RunOut(const std::shared_ptr<RewardChestInfo>& chest) {
        player().BeginOpenChest(chest->Pos());
        SetNow(chest->TgtTime());
    }
};

TEST_F(ChestPreviewWindowTest, EachSlotKeepsItsDrawnWayUntilAnInstantOpening) {
    const auto chest = AddChest(kSilver);
    Preview(chest);
    const int32_t way = player().GetInstChestOpenWay(chest);
    ASSERT_TRUE(way == kDiamondWay || way == kAdWay) << way;
    EXPECT_EQ(MarkShown("content"), way == kDiamondWay);
    EXPECT_EQ(MarkShown("descContent/Img_Ad"), way == kAdWay);
    Close();

    // The same slot previewed again offers the same way, whatever the random source says.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random::SetSeed(seed);
        Preview(chest);
        EXPECT_EQ(player().GetInstChestOpenWay(chest), way);
        EXPECT_EQ(MarkShown("content"), way == kDiamondWay);
        Close();
    }

    // Opened at once, the slot forgets its way; the next chest there draws afresh.
    player().OpenChestDirectly(chest->Pos());
    const auto next = AddChest(kSilver);
    ASSERT_EQ(next->Pos(), chest->Pos());
    EXPECT_EQ(SavedField<std::vector<int32_t>>(player(), "rwdInstOpenWay")[next->Pos()], -1);
    Preview(next);
    EXPECT_NE(player().GetInstChestOpenWay(next), -1);
}

TEST_F(ChestPreviewWindowTest, ShowsTheChestsPictureChipsAndTheGoldItsOpeningGrants) {
    struct Case {
        int32_t type;
        int32_t chapter;
        const char* chips;
        const char* sprite;
    };
    const int32_t lastChapter = static_cast<int32_t>(config().Table_Chapter.size());
    for (const Case& c :
         {Case{kSilver, 3, "6-10", ChestPreviewWindow::kSilverChestImg},
          Case{kGold, 3, "9-18", ChestPreviewWindow::kGoldChestImg},
          Case{kSilver, lastChapter, "6-10", ChestPreviewWindow::kSilverChestImg}}) {
        SCOPED_TRACE(std::to_string(c.type) + " of chapter " + std::to_string(c.chapter));
        const auto chest = AddChest(c.type, c.chapter);
        // The row at the chapter's own number, the last one for the last chapter.
        const auto& row =
            config().Table_Chapter[static_cast<size_t>(std::min(c.chapter, lastChapter - 1))];
        const int32_t gold = c.type == kSilver ? row->silverChestCash : row->goldChestCash;
        Preview(chest);
        EXPECT_EQ(TextOf("CardInfo/NumCard"), c.chips);
        EXPECT_EQ(TextOf("GoldInfo/NumGold"), std::to_string(gold));
        EXPECT_EQ(Part("ChestImg")->GetComponent<engine::Image>()->sprite(),
                  engine::Resources::Load<engine::Sprite>(c.sprite));
        Close();

        rewardWindows.clear();
        player().OpenChestDirectly(chest->Pos());
        ASSERT_EQ(rewardWindows.size(), 1u);
        EXPECT_EQ(rewardWindows[0].first.front().Id(), ItemModel::kGoldId);
        EXPECT_EQ(rewardWindows[0].first.front().Num(), gold);
    }
}

TEST_F(ChestPreviewWindowTest, AReadyChestShowsNoPriceAndOpensByItsTimerForNothing) {
    SetDiamonds(20);
    const auto chest = AddChest(kSilver);
    SetWay(chest, kDiamondWay);
    RunOut(chest);
    Preview(chest);
    EXPECT_FALSE(MarkShown("content"));
    EXPECT_FALSE(MarkShown("descContent/Img_Ad"));

    TapButton();
    EXPECT_EQ(rewardWindows.size(), 1u);
    EXPECT_EQ(OpenRecords(), std::vector<std::string>{"shijian"});
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(player().GetChestInfoByIndex(chest->Pos()), nullptr);
    EXPECT_EQ(player().GetCurOpenChestNum(), 0);
    // An opening by the timer leaves the slot's way as it was.
    EXPECT_EQ(SavedField<std::vector<int32_t>>(player(), "rwdInstOpenWay")[chest->Pos()],
              kDiamondWay);
    EXPECT_FALSE(Shown());
}

TEST_F(ChestPreviewWindowTest, DiamondsOpenTheChestAtOnceOrShowTheirTip) {
    struct Case {
        int32_t held;
        bool opens;
    };
    for (const Case& c : {Case{5, true}, Case{4, false}}) {
        SCOPED_TRACE(c.held);
        rewardWindows.clear();
        SetDiamonds(c.held);
        const auto chest = AddChest(kGold);
        SetWay(chest, kDiamondWay);
        Preview(chest);
        EXPECT_EQ(TextOf("Btn_GetInstantly/inside/content/Price"), "5");

        // Two presses before the view goes: one opening, or the tip.
        const auto* button = Part("Btn_GetInstantly")->GetComponent<engine::Button>();
        button->onClick.Invoke();
        button->onClick.Invoke();
        Step();
        EXPECT_EQ(rewardWindows.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(Diamonds(), c.opens ? 0 : c.held);
        EXPECT_EQ(player().GetChestInfoByIndex(chest->Pos()) == nullptr, c.opens);
        EXPECT_EQ(Shown(), !c.opens);
        EXPECT_EQ(ShownTips(),
                  c.opens ? std::vector<std::string>{} : std::vector<std::string>{L::G(1010)});
        if (!c.opens) {
            Close();
            StepSeconds(3.0f);  // the tips go
            player().OpenChestDirectly(chest->Pos());
        }
    }
    EXPECT_EQ(OpenRecords(), std::vector<std::string>{"zuanshi"});
}

TEST_F(ChestPreviewWindowTest, AVideoOpensTheChestOnceHoweverOftenItsEndIsReported) {
    SetDiamonds(20);
    const auto chest = AddChest(kSilver);
    SetWay(chest, kAdWay);

    // No video ready: nothing opens and the preview stays.
    Preview(chest);
    TapButton();
    EXPECT_EQ(host.CountCalls("PlayRewardAd"), 0);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(rewardWindows.empty());
    EXPECT_EQ(ShownTips(), std::vector<std::string>{std::string(UIUtil::kAdFailedTip)});

    host.SetAnswer("IsRewardReady", true);
    TapButton();
    host.Send("ShowRewardEvent");
    host.Send("RewardAdEndPlay");
    host.Send("RewardAdEndPlay");
    Step();
    EXPECT_EQ(host.CountCalls("PlayRewardAd"), 1);
    EXPECT_EQ(rewardWindows.size(), 1u);
    EXPECT_EQ(OpenRecords(), std::vector<std::string>{"shipin"});
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(SavedField<std::vector<int32_t>>(player(), "rwdInstOpenWay")[chest->Pos()], -1);
    EXPECT_FALSE(Shown());
    std::vector<std::string> videoRecords;
    for (const auto& line : Analytics()) {
        const std::string event = line["event"];
        if (event.find("reward_video") != std::string::npos)
            videoRecords.push_back(line["params"].dump());
    }
    EXPECT_EQ(videoRecords, (std::vector<std::string>{R"({"Zhanshi_guangao":"zhanshi_bxjiasu"})",
                                                      R"({"Laqi_guanggao":"Laqi_bxjiasu"})",
                                                      R"({"Laqi_guanggao":"Laqi_bxjiasu"})",
                                                      R"({"kanwan_guanggao":"kanwan_bxjiasu"})"}));
}

TEST_F(ChestPreviewWindowTest, TheTapActsOnlyOnThePreviewedChestAsItIsThen) {
    SetDiamonds(20);
    // The previewed chest is opened elsewhere and another takes its slot: the tap only closes.
    const auto chest = AddChest(kSilver);
    SetWay(chest, kDiamondWay);
    Preview(chest);
    player().OpenChestDirectly(chest->Pos());
    const auto other = AddChest(kGold);
    ASSERT_EQ(other->Pos(), chest->Pos());
    rewardWindows.clear();
    TapButton();
    EXPECT_TRUE(rewardWindows.empty());
    EXPECT_EQ(player().GetChestInfoByIndex(other->Pos()), other);
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_FALSE(Shown());

    // A timer that runs out while the preview is open: the tap opens it for free.
    player().BeginOpenChest(other->Pos());
    SetWay(other, kDiamondWay);
    Preview(other);
    ASSERT_TRUE(MarkShown("content"));
    SetNow(other->TgtTime());
    TapButton();
    EXPECT_EQ(rewardWindows.size(), 1u);
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(OpenRecords(), std::vector<std::string>{"shijian"});
}

}  // namespace
