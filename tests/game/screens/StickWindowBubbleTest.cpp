// The navigation bar's floating bubble: a pass waits, drifts across and the next comes from the
// other side; each reward kind is shown and granted by each claim way (the pop-up's video five
// times over); a claim grants what the bubble showed at the tap; a pass with nothing to offer
// goes by without a bubble; a video that cannot play grants nothing and one that ends twice
// grants once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/L.h"
#include "core/data/SoldierCtr.h"
#include "core/data/Table_Shop.h"
#include "core/services/GameTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/screens/HostedWindowTest.h"
#include "game/screens/ShownTips.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"

namespace {

using engine::LogLevel;
using engine::Vector2;
using ui_framework_test::ProbeWindow;
using ui_framework_test::ScopedWindow;
using W = WindowName;

// These are the values of a reward row's type. They decide how its parameter is read: an item id
// for a resource, a quality for chips, a chest kind for a chest.
constexpr int32_t kResReward = 1;
constexpr int32_t kChipReward = 2;
constexpr int32_t kChestReward = 3;
// A grant of chests that fills the free slots.
constexpr int32_t kFillSlots = -1;
// The moneyType of the pool of each claim way: at once, pop-up, video.
constexpr int32_t kPoolOf[] = {7, 6, 9};
// The order matters. A Way is an index into kPoolOf and also serves as the number of claims that
// brings that way up: 0 claims gives at once, 1 the pop-up, 2 the video.
enum Way { kAtOnce, kPopUp, kVideo };
enum Press { kNoPress, kNormalButton, kAdButton };

// For gold, number is a factor on the gold of one watched video; for diamonds, chips and chests it
// is the amount itself.
std::shared_ptr<Table_Shop> Row(int32_t type, int32_t parameter, float number, Way way) {
    auto row = std::make_shared<Table_Shop>();
    row->type = type;
    row->parameter = {parameter};
    row->number = number;
    row->moneyType = kPoolOf[way];
    return row;
}

// A test hands OpenBar a reward table and a claim count, lets the bubble drift in, taps it and
// compares what the player holds before and after. Analytics, logs and the position of the bubble
// tell the rest.
class StickWindowBubbleTest : public screens_test::HostedWindowTest {
protected:
    // The player is made here, so a test starts straight with OpenBar.
    StickWindowBubbleTest() {
        NewPlayer();
        // The tab pages are stand-ins: only the bar is under test.
        for (W page : {W::SoldierWindow, W::ToBattleWindow, W::PerkWindow}) {
            pages_.push_back(std::make_unique<ScopedWindow>(
                page, ProbeWindow::Factory(page, {}, std::make_shared<ProbeWindow::Log>())));
        }
        // Videos can play unless a test says otherwise.
        host.SetAnswer("IsRewardReady", true);
    }

    // A fresh bar reading `pool` as its table of rewards, the day's claims at `claims`.
    void OpenBar(std::vector<std::shared_ptr<Table_Shop>> pool, int32_t claims) {
        // The rewards and the claim count go in before the bar opens, because its first pass
        // already picks from them. The close comes first as the bar may still be open from an
        // earlier case.
        config().Table_Shop = std::move(pool);
        player_test::SavedField<int32_t>(player(), "floatRwdTimes") = claims;
        WindowManager::Instance().CloseWindow(W::StickWindow, true);
        Step();
        WindowManager::Instance().OpenWindow(W::StickWindow);
        Step();
    }
    static engine::Transform& Bar() {
        // The bar must have been opened before; the pointer is not checked.
        return *WindowManager::Instance().GetWindow(W::StickWindow)->GetRoot();
    }
    static engine::RectTransform& Bubble() {
        return static_cast<engine::RectTransform&>(*Bar().Find("Float"));
    }
    // Asks for the whole hierarchy, so a bubble under a hidden parent counts as not shown.
    static bool BubbleShown() { return Bubble().gameObject().activeInHierarchy(); }
    static std::string Picture() {
        const auto& sprite =
            Bubble().Find("FloatOut/Icon/Content")->GetComponent<engine::Image>()->sprite();
        return sprite ? sprite->name : "";
    }
    static std::string Amount() {
        return Bubble().Find("FloatOut/NumBg/adText")->GetComponent<engine::Text>()->text();
    }
    // Reads the mark's own flag, so it does not depend on whether the bubble above it is visible.
    static bool AdMark() { return Bubble().Find("FloatOut/Ad")->gameObject().activeSelf(); }
    // The side is told by the anchor: a pass from the left hangs on the left edge. The anchor is
    // set while the bubble still waits, so this tells the direction before it moves.
    static bool FromLeft() { return Bubble().anchorMin() == Vector2(0.0f, 0.5f); }
    static bool OnScene(W name) { return WindowManager::Instance().IsCertainWinOnScene(name); }
    static engine::Transform& Pop() {
        return *WindowManager::Instance().GetWindow(W::CommonPopWindow)->GetRoot();
    }
    static std::string PopText(const std::string& path) {
        return Pop().Find(path)->GetComponent<engine::Text>()->text();
    }
    // Lets the pass drift the bubble onto the screen, then taps it.
    void TapBubble() {
        // The limits keep the centre well inside the screen, so that the tap lands on the bubble.
        // An object without a centre counts as off screen.
        const auto onScreen = [] {
            const auto centre = engine::UIAutomation::ScreenCenter(Bubble().gameObject());
            return centre && centre->x > 120.0f && centre->x < 600.0f;
        };
        // At most 1800 frames, 30 seconds at 60 frames a second. This covers the wait before the
        // drift as well.
        for (int frame = 0; frame < 60 * 30 && !onScreen(); ++frame) Step();
        // A failed ASSERT leaves only this helper and not the calling test, which is also why the
        // helper returns void.
        ASSERT_TRUE(engine::UIAutomation::Tap(Bar().Find("Float/FloatOut")->gameObject()));
        Step();
    }
    void Tap(engine::Transform& object) {
        ASSERT_TRUE(engine::UIAutomation::Tap(object.gameObject()));
        Step();
    }
    // The host reports the reward first and the end of playback second. Calling this again plays
    // the part of a video that reports its end twice.
    void EndVideo() {
        host.Send("ShowRewardEvent");
        host.Send("RewardAdEndPlay");
        Step();
    }
    // Also called when no reward window came up, as after a chest.
    void CloseRewardWindow() {
        WindowManager::Instance().CloseWindow(W::CommonRewardWindow, true);
        Step();
    }
    int32_t Claims() { return player_test::SavedField<int32_t>(player(), "floatRwdTimes"); }
    // What the player holds of a row's reward: gold, diamonds, the chips of the unlocked
    // soldiers of its quality, or chests.
    int32_t Held(const Table_Shop& row) {
        // Read before and after a claim, with the same row, so that one comparison serves each
        // kind of reward.
        switch (row.type) {
            case kChestReward:
                return static_cast<int32_t>(player().GetAllChestInfo().size());
            case kChipReward: {
                int32_t chips = 0;
                // Summed over the unlocked soldiers of the quality, so the test need not know
                // whose chips the claim gave.
                for (const auto& soldier : Unlocked(row.parameter[0])) {
                    chips += player().GetItemNum(soldier->ChipId());
                }
                return chips;
            }
            default:
                // A resource row that is not gold is read as diamonds.
                return row.parameter[0] == ItemModel::kGoldId ? player().GetBasicInfo().gold
                                                              : player().GetBasicInfo().diamond;
        }
    }
    static SoldierCtr::SoldierList Unlocked(int32_t quality) {
        SoldierCtr::SoldierList soldiers;
        for (const auto& soldier : SoldierCtr::Instance().GetSoldierBasicInfoByQua(quality)) {
            if (soldier->UnlockStatus()) soldiers.push_back(soldier);
        }
        return soldiers;
    }
    // Taken from a soldier the player already has, so a chip reward of this quality has someone to
    // go to.
    static int32_t HeldQuality() {
        return SoldierCtr::Instance().GetUnlockSoldiers().front()->Quality();
    }
    // A quality of the roster that no unlocked soldier has.
    static int32_t UnheldQuality() {
        for (const auto& [id, soldier] : SoldierCtr::Instance().GetAllSoldierModel()) {
            if (Unlocked(soldier->Quality()).empty()) return soldier->Quality();
        }
        // ADD_FAILURE and not FAIL, because FAIL returns without a value and this method must
        // return one.
        ADD_FAILURE() << "every quality has an unlocked soldier";
        return -1;
    }
    int32_t MaxChests() { return config().Table_Constvar[0]->maxChestNum; }
    // Steps frames until `done` holds, for at most `seconds`.
    template <class Done>
    void StepUntil(Done done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no frame. Ten
        // seconds make 600 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) Step();
        ASSERT_TRUE(done());
    }
    // Gives the parameters alone, in the order the events were sent, so a test can compare the
    // whole list.
    std::vector<std::string> Reports(const std::string& event) const {
        std::vector<std::string> found;
        for (const auto& line : Analytics()) {
            if (line["event"] == event) found.push_back(line["params"].dump());
        }
        return found;
    }

private:
    std::vector<std::unique_ptr<ScopedWindow>> pages_;
};

TEST_F(StickWindowBubbleTest, APassWaitsDriftsAcrossAndTheNextComesFromTheOtherSide) {
    struct Case {
        int32_t claims;
        float before;
        float after;
    };
    // The pauses grow with the day's claims: with none the bubble waits 3 seconds before the drift
    // and 5 after it, with 31 claims 7 and 15.
    for (const Case c : {Case{0, 3, 5}, Case{16, 5, 8}, Case{31, 7, 15}}) {
        SCOPED_TRACE(c.claims);
        // Each way has the same reward, so the bubble appears whichever way 16 or 31 claims lead
        // to.
        OpenBar({Row(kResReward, ItemModel::kDiamondId, 2, kAtOnce),
                 Row(kResReward, ItemModel::kDiamondId, 2, kPopUp),
                 Row(kResReward, ItemModel::kDiamondId, 2, kVideo)},
                c.claims);
        ASSERT_TRUE(BubbleShown());
        ASSERT_TRUE(FromLeft());
        // The bubble waits 114 units outside the left edge.
        EXPECT_EQ(Bubble().anchoredPosition(), Vector2(-114.0f, 191.0f));
        const engine::Vector3 start = Bubble().localPosition();
        const double opened = engine::Time::timeAsDouble();
        // Any change of position ends the wait. The limit of 10 seconds is above the longest one,
        // 7.
        StepUntil([&start] { return Bubble().localPosition() != start; }, 10.0f);
        EXPECT_NEAR(engine::Time::timeAsDouble() - opened, c.before, 0.05);

        // Rightwards all the way, swinging within the widest amplitude, until past the edge.
        float x = start.x;
        // Runs as long as each frame brings the bubble further right, so it ends on the frame
        // where the bubble stops. A minute of frames is the upper limit.
        for (int frame = 0; frame < 60 * 60 && FromLeft() && Bubble().localPosition().x > x;
             ++frame) {
            x = Bubble().localPosition().x;
            EXPECT_LE(std::abs(Bubble().localPosition().y - start.y), 95.0f);
            Step();
        }
        // The loop also ends when the side changes; this makes sure that it ended because the
        // drift stopped.
        ASSERT_TRUE(FromLeft());
        // Half the screen is 360 units; the rest takes the bubble beyond the edge, to at least 560
        // from the centre.
        EXPECT_GE(x, 360.0f + 150.0f + 50.0f);
        // The pause after the pass counts from the stop, and the change of side marks its end.
        const double crossed = engine::Time::timeAsDouble();
        StepUntil([] { return !FromLeft(); }, 20.0f);
        EXPECT_NEAR(engine::Time::timeAsDouble() - crossed, c.after, 0.05);

        // The next pass begins at the right and drifts leftwards.
        EXPECT_EQ(Bubble().anchoredPosition(), Vector2(114.0f, 191.0f));
        const float rightStart = Bubble().localPosition().x;
        // The wait before the drift plus one second of movement.
        StepSeconds(c.before + 1.0f);
        EXPECT_LT(Bubble().localPosition().x, rightStart);
    }
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

TEST_F(StickWindowBubbleTest, ClosingTheBarStopsThePassAndEachShowingStartsFromTheLeftAndBeats) {
    OpenBar({Row(kResReward, ItemModel::kDiamondId, 2, kAtOnce)}, kAtOnce);
    // Three seconds of frames take in the beat, which comes after 2.5 seconds, and the largest
    // scale seen is kept.
    const auto largestBeat = [this] {
        float largest = 0.0f;
        for (int frame = 0; frame < 60 * 3; ++frame) {
            Step();
            largest = std::max(largest, Bubble().localScale().x);
        }
        return largest;
    };
    // The second round proves that closing and opening resets both the side and the beat.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        ASSERT_TRUE(FromLeft());
        EXPECT_EQ(Bubble().anchoredPosition(), Vector2(-114.0f, 191.0f));
        // The beat swells the bubble to 1.15 after 2.5 seconds, on every showing.
        EXPECT_NEAR(largestBeat(), 1.15f, 0.01f);
        // With the 3 seconds of the beat this makes 8 since the start, and the wait is only 3, so
        // the bar closes in the middle of a drift.
        StepSeconds(5.0f);
        WindowManager::Instance().CloseWindow(W::StickWindow, false);
        Step();
        // The closed bar can still be looked up. Its bubble must stay where it was for 30 seconds,
        // which shows that the pass stopped with the window.
        const engine::Vector3 parked = Bubble().localPosition();
        StepSeconds(30.0f, 0.1f);
        EXPECT_EQ(Bubble().localPosition(), parked);
        WindowManager::Instance().OpenWindow(W::StickWindow);
        Step();
    }
}

TEST_F(StickWindowBubbleTest, EachRewardKindIsShownAndGrantedByEachWay) {
    const int32_t adGold = GameTools::GetCurWatchAdGetGold();
    struct Case {
        const char* name;
        int32_t type;
        int32_t parameter;
        float number;
        Way way;
        Press press;
        // The amount the bubble and the pop-up show, and what a claim grants.
        int32_t shown;
        int32_t granted;
        const char* picture;
        const char* popPicture;
    };
    const int32_t quality = HeldQuality();
    // Gold amounts are cut to whole numbers before they are multiplied. With 1500 gold for a
    // video, a factor of 0.15 shows 225, and the video in the pop-up grants 5 times that, 1125.
    const Case cases[] = {
        {"gold", kResReward, ItemModel::kGoldId, 0.05f, kAtOnce, kNoPress,
         static_cast<int32_t>(0.05f * static_cast<float>(adGold)),
         static_cast<int32_t>(0.05f * static_cast<float>(adGold)), "icon_gold", nullptr},
        {"diamonds", kResReward, ItemModel::kDiamondId, 2, kPopUp, kNormalButton, 2, 2,
         "icon_diamond", "icon_diamond"},
        {"gold x5", kResReward, ItemModel::kGoldId, 0.15f, kPopUp, kAdButton,
         static_cast<int32_t>(0.15f * static_cast<float>(adGold)),
         5 * static_cast<int32_t>(0.15f * static_cast<float>(adGold)), "icon_gold", "goldStack"},
        {"chips x5", kChipReward, quality, 3, kPopUp, kAdButton, 3, 15, "card_random",
         "card_random"},
        {"chips", kChipReward, quality, 2, kVideo, kNoPress, 2, 2, "card_random", nullptr},
        {"silver chest", kChestReward, 0, 1, kAtOnce, kNoPress, 1, 1, "icon_chest00", nullptr},
        // Five chests do not fit (one slot is taken): the slots fill up, the rest are lost.
        {"gold chest x5", kChestReward, 1, 1, kPopUp, kAdButton, 1, kFillSlots, "icon_chest01",
         "icon_chest01"},
        {"diamonds by video", kResReward, ItemModel::kDiamondId, 5, kVideo, kNoPress, 5, 5,
         "icon_diamond", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Table_Shop> row = Row(c.type, c.parameter, c.number, c.way);
        // The way doubles as the claim count, and the pool has just this one row, so the bubble
        // has nothing else to show.
        OpenBar({row}, c.way);
        ASSERT_TRUE(BubbleShown());
        EXPECT_EQ(Picture(), c.picture);
        EXPECT_EQ(Amount(), std::to_string(c.shown));
        EXPECT_EQ(AdMark(), c.way == kVideo);
        const int32_t before = Held(*row);
        // The chest case cannot name a fixed number: what is granted is whatever room is left at
        // the time, the maximum less the chests already held.
        const int32_t granted = c.granted == kFillSlots ? MaxChests() - before : c.granted;
        const int32_t claims = Claims();

        TapBubble();
        if (c.way == kPopUp) {
            ASSERT_TRUE(OnScene(W::CommonPopWindow));
            EXPECT_EQ(
                Pop().Find("Panel/RwdBg/img_Rwd")->GetComponent<engine::Image>()->sprite()->name,
                c.popPicture);
            EXPECT_EQ(PopText("Panel/RwdBg/text_Num"), std::to_string(c.shown));
            EXPECT_EQ(PopText("Panel/Text_Content"), L::G(1040));
            // Opening the pop-up grants nothing; only one of its two buttons does.
            EXPECT_EQ(Held(*row), before);
            Tap(*Pop().Find(c.press == kAdButton ? "Panel/Btn_Ad" : "Panel/Btn_Normal"));
            EXPECT_FALSE(OnScene(W::CommonPopWindow));
        }
        if (c.way == kVideo || c.press == kAdButton) {
            // Starting the video grants nothing yet; the reward waits for its end.
            EXPECT_EQ(Held(*row), before);
            EndVideo();
            // A second end of the same video grants nothing more.
            EndVideo();
        }
        // The video ended twice by now: 3 chips times five must be 15 and not 30.
        EXPECT_EQ(Held(*row) - before, granted);
        EXPECT_EQ(Claims(), claims + 1);
        // Chests go to their slots without the reward window; the other kinds open it.
        EXPECT_EQ(OnScene(W::CommonRewardWindow), c.type != kChestReward);
        CloseRewardWindow();
        // The claim ends the pass: the next one starts from the right.
        EXPECT_FALSE(FromLeft());
    }
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
    // Even the chests that found no free slot leave no error in the log.
    EXPECT_EQ(CountLog(LogLevel::Error), 0);
}

TEST_F(StickWindowBubbleTest, TheDaysFirstClaimsTakeTheWaysInOrderAndEachIsReported) {
    // One diamond for each way, so the total at the end shows that each of the three claims paid
    // once.
    OpenBar({Row(kResReward, ItemModel::kDiamondId, 1, kAtOnce),
             Row(kResReward, ItemModel::kDiamondId, 1, kPopUp),
             Row(kResReward, ItemModel::kDiamondId, 1, kVideo)},
            0);
    const int32_t diamonds = player().GetBasicInfo().diamond;
    TapBubble();
    CloseRewardWindow();
    TapBubble();
    ASSERT_TRUE(OnScene(W::CommonPopWindow));
    // The plain button gives the single amount; the video button would give five.
    Tap(*Pop().Find("Panel/Btn_Normal"));
    CloseRewardWindow();
    // After two claims the next pass belongs to the video, and the bubble is marked before it is
    // tapped.
    EXPECT_TRUE(AdMark());
    TapBubble();
    EndVideo();
    CloseRewardWindow();
    // One at once, one from the pop-up and one from the video.
    EXPECT_EQ(player().GetBasicInfo().diamond - diamonds, 3);
    EXPECT_EQ(Reports("Fubiao_dianji"),
              (std::vector<std::string>{R"({"Fubiao_dianji":"lingqu"})",
                                        R"({"Fubiao_dianji":"tankuang"})",
                                        R"({"Fubiao_dianji":"shipin"})"}));
    // Only the third claim used a video, so there is exactly one report of a start and one of an
    // end.
    EXPECT_EQ(Reports("show_reward_video"),
              std::vector<std::string>{R"({"Laqi_guanggao":"Laqi_fubiao"})"});
    EXPECT_EQ(Reports("complete_reward_video"),
              std::vector<std::string>{R"({"kanwan_guanggao":"kanwan_fubiao"})"});
}

TEST_F(StickWindowBubbleTest, AClaimGrantsWhatTheBubbleShowedAtTheTap) {
    // With one claim counted the pop-up pool is used, and it holds two rewards with different
    // pictures.
    OpenBar({Row(kResReward, ItemModel::kDiamondId, 2, kPopUp),
             Row(kResReward, ItemModel::kGoldId, 1, kPopUp)},
            kPopUp);
    TapBubble();
    ASSERT_TRUE(OnScene(W::CommonPopWindow));
    const std::string tapped = Picture();
    // Passes go on behind the pop-up until one shows the other reward.
    for (int pass = 0; pass < 20 && Picture() == tapped; ++pass) StepSeconds(30.0f, 0.05f);
    ASSERT_NE(Picture(), tapped);

    // Read while the pop-up is still open, so the differences below come from its button alone.
    const int32_t gold = player().GetBasicInfo().gold;
    const int32_t diamonds = player().GetBasicInfo().diamond;
    Tap(*Pop().Find("Panel/Btn_Normal"));
    const bool diamondTapped = tapped == "icon_diamond";
    // The grant follows the picture at the tap and not the one now on the bar. The gold row has a
    // factor of 1, which is the full gold of one video.
    EXPECT_EQ(player().GetBasicInfo().diamond - diamonds, diamondTapped ? 2 : 0);
    EXPECT_EQ(player().GetBasicInfo().gold - gold,
              diamondTapped ? 0 : GameTools::GetCurWatchAdGetGold());
}

TEST_F(StickWindowBubbleTest, APassWithNothingToOfferGoesByWithoutABubble) {
    // The pool of the first way holds only chips of a quality no unlocked soldier has and a
    // chest, while the chest slots are full.
    while (!player().AddChestInfo(0)) {
    }
    // The diamonds belong to the pop-up pool, and with no claims the bar reads the pool of the
    // first way. They must not be used to fill the gap.
    OpenBar({Row(kChipReward, UnheldQuality(), 2, kAtOnce), Row(kChestReward, 0, 1, kAtOnce),
             Row(kResReward, ItemModel::kDiamondId, 2, kPopUp)},
            kAtOnce);
    EXPECT_FALSE(BubbleShown());
    const int32_t diamonds = player().GetBasicInfo().diamond;
    StepSeconds(40.0f, 0.05f);
    EXPECT_FALSE(BubbleShown());
    // A pass without a bubble is not counted as a claim, so the way stays the same.
    EXPECT_EQ(Claims(), 0);

    // A later pass with a reward to offer shows the bubble again.
    player_test::SavedField<int32_t>(player(), "floatRwdTimes") = kPopUp;
    StepSeconds(40.0f, 0.05f);
    ASSERT_TRUE(BubbleShown());
    EXPECT_EQ(Picture(), "icon_diamond");
    // Showing the bubble grants nothing until it is tapped.
    EXPECT_EQ(player().GetBasicInfo().diamond, diamonds);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

TEST_F(StickWindowBubbleTest, AVideoThatCannotPlayGrantsNothingAndThePassGoesOn) {
    OpenBar({Row(kResReward, ItemModel::kDiamondId, 5, kVideo)}, kVideo);
    // Set after the bar opened with its video offer, so the refusal comes at the tap.
    host.SetAnswer("IsRewardReady", false);
    const int32_t diamonds = player().GetBasicInfo().diamond;
    TapBubble();
    EXPECT_EQ(ShownTips(), std::vector<std::string>{std::string(UIUtil::kAdFailedTip)});
    // Compared one second later: the bubble must have moved on to the right, still in the same
    // pass, although it was tapped.
    const float x = Bubble().localPosition().x;
    StepSeconds(1.0f);
    EXPECT_GT(Bubble().localPosition().x, x);
    EXPECT_TRUE(FromLeft());
    EXPECT_EQ(player().GetBasicInfo().diamond, diamonds);
    // The failed video is not counted, so the claims stay at 2 and the video way is still due.
    EXPECT_EQ(Claims(), kVideo);
    EXPECT_FALSE(OnScene(W::CommonRewardWindow));
}

}  // namespace
