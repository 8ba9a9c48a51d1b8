// The chest reward presentation: the model of the chest's kind, the triple offer (silver chests
// only, draws below 45), the tap that plays the opening once before the cards and buttons show,
// and the triple video granting the contents twice more exactly once.
#include "ui/screens/RewardWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/L.h"
#include "core/data/SoldierCtr.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/screens/HostedWindowTest.h"
#include "ui/framework/WindowManager.h"

namespace {

using W = WindowName;

// The chest type passed to the window. It also matches the position of the model under BoxRoot, so
// Opening(0) is the silver chest and Opening(1) the gold one.
constexpr int32_t kSilver = 0;
constexpr int32_t kGold = 1;
constexpr int32_t kSoldier = 1001;
// The opening waits 1.5 times the models' 0.8 s "Die" clip.
constexpr float kOpeningSeconds = 1.2f;

// Tests run in a fixed order: Present seeds the draw and opens the window, a tap on RenderImg
// starts the opening, and the cards and buttons are checked once kOpeningSeconds have passed.
class RewardWindowTest : public screens_test::HostedWindowTest {
protected:
    RewardWindowTest() { NewPlayer(); }

    // Seeds the random source so that its next draw from 0 to 99 is `draw`.
    static void NextDrawIs(int32_t draw) {
        // Seeds are tried from 1 upwards until one gives the wanted first draw. The loop has no
        // other end, so the draw must lie from 0 to 99.
        for (uint64_t seed = 1;; ++seed) {
            engine::Random::SetSeed(seed);
            if (engine::Random::Range(0, 100) != draw) continue;
            // The trial above used up the draw, so the same seed is set again to make the window
            // receive it.
            engine::Random::SetSeed(seed);
            return;
        }
    }
    void Present(const std::vector<ItemModel>& items, int32_t type, int32_t draw) {
        // The seed is set right before the opening, because any other use of the random source in
        // between would take the draw meant for the window.
        NextDrawIs(draw);
        WindowManager::Instance().OpenWindow(W::RewardWindow, items, type);
        Step();
        ASSERT_TRUE(Shown(W::RewardWindow));
    }
    static bool Shown(W name) { return WindowManager::Instance().GetWindow(name)->IsVisible(); }
    // Callers dereference the result directly, so a path must exist in the view, even if the
    // object it names is inactive.
    static engine::Transform* Part(const std::string& path) {
        return WindowManager::Instance().GetWindow(W::RewardWindow)->GetRoot()->Find(path);
    }
    // This reads the object's own flag and ignores its parents, so it tells what the window
    // switched on or off for exactly this object.
    static bool Active(const std::string& path) { return Part(path)->gameObject().activeSelf(); }
    static engine::Text& MainText() {
        return *Part("Buttons/Btn_GetRwdAd/Content/Text")->GetComponent<engine::Text>();
    }
    static engine::Animator& Opening(int32_t child) {
        return *Part("RenderCamera/BoxRoot")
                    ->GetChild(child)
                    ->Find("MainRoot/MeshRoot")
                    ->GetComponent<engine::Animator>();
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(engine::UIAutomation::Tap(Part(path)->gameObject())) << path;
        Step();
    }
    static int32_t Chip() { return SoldierCtr::Instance().GetSoldierModelById(kSoldier)->ChipId(); }
    int32_t Gold() { return player().GetBasicInfo().gold; }
    // The counts the shown common reward's cards read, in order.
    static std::vector<std::string> CommonRewardCounts() {
        std::vector<std::string> counts;
        engine::Transform* cards = WindowManager::Instance()
                                       .GetWindow(W::CommonRewardWindow)
                                       ->GetRoot()
                                       ->Find("RwdContent");
        // The texts are read as displayed, with their leading "x", so 900 gold is expected as
        // "x900".
        for (const engine::Transform* card : cards->children()) {
            counts.push_back(card->Find("Num")->GetComponent<engine::Text>()->text());
        }
        return counts;
    }
    std::vector<std::string> VideoRecords() const {
        std::vector<std::string> found;
        for (const auto& line : Analytics()) {
            const std::string event = line["event"];
            // The match is on part of the event name, so the records of an offer appearing, being
            // tapped and being completed all land in one list in the order logged.
            if (event.find("reward_video") != std::string::npos)
                found.push_back(line["params"].dump());
        }
        return found;
    }
};

TEST_F(RewardWindowTest, OnlyASilverChestWithADrawBelow45OffersTheTriple) {
    struct Case {
        int32_t type;
        int32_t draw;
        bool triple;
    };
    // Draws 44 and 45 sit on either side of the limit. The gold chest draws 0, which would pass
    // for a silver one, so only its kind can rule the offer out.
    for (const Case& c : {Case{kSilver, 44, true}, Case{kSilver, 45, false}, Case{kSilver, 0, true},
                          Case{kGold, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.type) + " drawing " + std::to_string(c.draw));
        Present({ItemModel(ItemModel::kGoldId, 100)}, c.type, c.draw);
        // The same button serves both purposes: with the offer it reads text 1038 at size 32
        // beside an icon, without it text 11202 at size 45.
        EXPECT_EQ(MainText().text(), L::G(c.triple ? 1038 : 11202));
        EXPECT_EQ(MainText().fontSize(), c.triple ? 32 : 45);
        EXPECT_EQ(Active("Buttons/Btn_GetRwdAd/Content/Image"), c.triple);
        // The model of the chest's kind, closed; the items and buttons wait for the tap.
        EXPECT_EQ(Active("RenderCamera/BoxRoot/Chest00"), c.type == kSilver);
        EXPECT_EQ(Active("RenderCamera/BoxRoot/Chest01"), c.type == kGold);
        for (const char* hidden : {"Bg/RwdRoot", "Buttons/Btn_GetRwdAd", "Buttons/Btn_return"}) {
            EXPECT_FALSE(Active(hidden)) << hidden;
        }
        Tap("RenderImg");
        StepSeconds(kOpeningSeconds + 0.1f);
        EXPECT_TRUE(Active("Buttons/Btn_GetRwdAd"));
        // The return button appears only beside the offer, where the main button asks for a video.
        // Without the offer the main button itself closes the window.
        EXPECT_EQ(Active("Buttons/Btn_return"), c.triple);
        Tap("Buttons/Btn_GetRwdAd");
        // The plain collect closes; the offer asks for a video (none is ready) and stays.
        EXPECT_EQ(Shown(W::RewardWindow), c.triple);
        // The cases with an offer leave the window open, so it is closed here before the next case
        // presents its own chest.
        WindowManager::Instance().CloseWindow(W::RewardWindow, false);
        Step();
    }
    // Only the draws 44 and 0 on silver chests make the offer. Each logs one appearance and one
    // tap, which gives four records, and no completion because no video played.
    EXPECT_EQ(VideoRecords(), (std::vector<std::string>{R"({"Zhanshi_guangao":"zhanshi_bx3bei"})",
                                                        R"({"Laqi_guanggao":"Laqi_bx3bei"})",
                                                        R"({"Zhanshi_guangao":"zhanshi_bx3bei"})",
                                                        R"({"Laqi_guanggao":"Laqi_bx3bei"})"}));
}

TEST_F(RewardWindowTest, TheTapPlaysTheOpeningOnceAndTheItemsShowAfterIt) {
    Present({ItemModel(ItemModel::kGoldId, 300), ItemModel(Chip(), 4)}, kGold, 0);
    engine::Animator& opening = Opening(1);
    Tap("RenderImg");
    // Tap has already stepped one frame. One more passes before the animator is asked for its
    // state.
    Step();
    EXPECT_TRUE(opening.GetCurrentAnimatorStateInfo().IsName("Die"));
    // About 1.1 seconds have passed, just short of the 1.2 the window waits, so the items must
    // still be hidden.
    StepSeconds(kOpeningSeconds - 0.1f);
    EXPECT_FALSE(Active("Bg/RwdRoot"));
    // A second tap neither restarts the opening nor delays the items.
    Tap("RenderImg");
    // The total is now about 1.3 seconds. Had the second tap started the wait again, the items
    // would still be hidden here.
    StepSeconds(0.2f);
    EXPECT_TRUE(Active("Bg/RwdRoot"));
    EXPECT_EQ(Part("Bg/RwdRoot")->childCount(), 2);
    EXPECT_TRUE(Active("Buttons/Btn_GetRwdAd"));
    EXPECT_FALSE(Active("Buttons/Btn_return"));
    // With a clip of 0.8 seconds, 1.3 seconds gives about 1.6. A restart at the second tap would
    // leave only about 0.25.
    EXPECT_GT(opening.GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);

    Tap("Buttons/Btn_GetRwdAd");
    Step();
    EXPECT_FALSE(WindowManager::Instance().IsCertainWinOnScene(W::RewardWindow));
}

TEST_F(RewardWindowTest, AModelWithoutAnOpeningClipShowsTheItemsRightAfterTheTap) {
    Present({ItemModel(ItemModel::kGoldId, 300)}, kSilver, 50);
    // The controller is taken away after the window has opened and before the tap, so the opening
    // finds no clip whose length it could wait for.
    Opening(0).SetRuntimeAnimatorController(nullptr);
    Tap("RenderImg");
    Step();
    // Only a frame or two have passed since the tap, far less than kOpeningSeconds.
    EXPECT_TRUE(Active("Bg/RwdRoot"));
    EXPECT_TRUE(Active("Buttons/Btn_GetRwdAd"));
}

TEST_F(RewardWindowTest, TheTripleGrantsTheContentsTwiceMoreOnceAndShowsThemTripled) {
    const int32_t gold = Gold();
    const int32_t chips = player().GetItemNum(Chip());
    // A silver chest with draw 10 is below 45, so the main button is the triple offer.
    Present({ItemModel(ItemModel::kGoldId, 300), ItemModel(Chip(), 4)}, kSilver, 10);
    Tap("RenderImg");
    StepSeconds(kOpeningSeconds + 0.1f);

    // The tap asks the host whether a video is ready, so the answer has to be set first.
    host.SetAnswer("IsRewardReady", true);
    Tap("Buttons/Btn_GetRwdAd");
    host.Send("ShowRewardEvent");
    host.Send("RewardAdEndPlay");
    // The end of the video is reported twice on purpose. A second grant would bring the gold to
    // 1200 more instead of 600.
    host.Send("RewardAdEndPlay");
    Step();
    EXPECT_EQ(host.CountCalls("PlayRewardAd"), 1);
    // The video adds two further shares of the contents: 2 x 300 gold here and 2 x 4 chips below.
    // The first share is not granted by this window.
    EXPECT_EQ(Gold(), gold + 600);
    EXPECT_EQ(player().GetItemNum(Chip()), chips + 8);
    EXPECT_FALSE(Shown(W::RewardWindow));
    ASSERT_TRUE(Shown(W::CommonRewardWindow));
    // The pop-up shows the whole tripled amount, 3 x 300 and 3 x 4, which is more than was added
    // to the player in this test.
    EXPECT_EQ(CommonRewardCounts(), (std::vector<std::string>{"x900", "x12"}));
    EXPECT_EQ(VideoRecords().back(), R"({"kanwan_guanggao":"kanwan_bx3bei"})");
}

TEST_F(RewardWindowTest, AFailedTripleVideoKeepsThePlainCollect) {
    const int32_t gold = Gold();
    Present({ItemModel(ItemModel::kGoldId, 300)}, kSilver, 10);
    Tap("RenderImg");
    StepSeconds(kOpeningSeconds + 0.1f);
    // No ready answer has been set for the host, so the tap starts no video and the window stays
    // with both buttons.
    Tap("Buttons/Btn_GetRwdAd");
    EXPECT_TRUE(Shown(W::RewardWindow));
    Tap("Buttons/Btn_return");
    Step();
    EXPECT_FALSE(WindowManager::Instance().IsCertainWinOnScene(W::RewardWindow));
    EXPECT_FALSE(Shown(W::CommonRewardWindow));
    // Collecting plainly leaves the gold as it was, since presenting a chest and closing it grants
    // nothing by itself.
    EXPECT_EQ(Gold(), gold);
}

}  // namespace
