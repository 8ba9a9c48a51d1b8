// The chapter page: the dot strip and its marker, the strip scroll, the chapter art, the dot
// wave, the four chest slots through their states and timers, and the three ways to launch (at
// once, through the trial offer, with a trial soldier won by an ad), each launching once.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/L.h"
#include "core/data/SoldierCtr.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "core/services/GameTools.h"
#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/data/player/PlayerTest.h"
#include "game/screens/DotSprites.h"
#include "game/screens/HostedWindowTest.h"
#include "game/screens/LaunchRecorder.h"
#include "game/screens/ShownTips.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/screens/ToBattleWindow.h"

namespace {

using ui_framework_test::ProbeDescriptor;
using ui_framework_test::ProbeWindow;
using ui_framework_test::ScopedWindow;
using W = WindowName;
using screens_test::Launch;

// The silver cooldown these tests play through, written into the constants table by the fixture.
// It is tied to the literal "00:00:03" expected of the countdown text, so both change together.
constexpr int32_t kSilverSeconds = 3;

ProbeDescriptor BarProbe() {
    ProbeDescriptor probe;
    probe.type = WindowType::Stick;
    probe.kept = true;
    return probe;
}

// Runs the real chapter page between probe windows for the bar, the trial offer and the chest
// preview. Launches are captured by a recorder instead of starting a battle, and a test reads the
// outcome from the page's view, the player model, the probes' last arguments and the analytics
// lines.
class ToBattleWindowTest : public screens_test::HostedWindowTest {
protected:
    // The member initialisers have run by now, so the three probe windows are registered before
    // the body asks the manager for them. The cooldown is changed before NewPlayer, so whatever
    // reads it from there on finds 3 seconds.
    ToBattleWindowTest() {
        config().Table_Constvar[0]->silverChestCD = kSilverSeconds;
        NewPlayer();
        recorder.Listen();
        // The stand-ins close at once and leave the page's buttons uncovered.
        for (W name : {W::StickWindow, W::FreeTrialWindow, W::ChestPreviewWindow}) {
            Probe(name).onView = [](engine::Transform& view) {
                view.GetComponent<engine::Animator>()->SetEnabled(false);
                view.Find("Panel")->gameObject().SetActive(false);
            };
        }
    }

    // Writes the saved chapter and level straight into the player, with no event sent. An open
    // page is not told, so call it before opening.
    void SetStage(int32_t chapter, int32_t level) {
        player_test::SavedField<int32_t>(player(), "curChap") = chapter;
        player_test::SavedField<int32_t>(player(), "curLvl") = level;
    }
    // Casts to a reference, so a window of another type throws instead of yielding a null pointer.
    ToBattleWindow& Page() {
        return dynamic_cast<ToBattleWindow&>(
            *WindowManager::Instance().GetWindow(W::ToBattleWindow));
    }
    // Opens the page (and the bar under it) at a chapter and level and lets it lay out.
    ToBattleWindow& Open(int32_t chapter, int32_t level) {
        // The stage has to be in place before the page opens, and the bar opens first so that it
        // lies underneath. The two frames let the layout settle; the strip's scroll position can
        // be read only after them.
        SetStage(chapter, level);
        WindowManager::Instance().OpenWindow(W::StickWindow);
        WindowManager::Instance().OpenWindow(W::ToBattleWindow);
        Step(2);
        return Page();
    }
    static bool OnScene(W name) { return WindowManager::Instance().IsCertainWinOnScene(name); }
    engine::Transform& View() { return *Page().GetRoot(); }
    // Throws with the path in the message, so a renamed or missing node fails the test by name
    // instead of crashing on a null pointer.
    engine::Transform& Part(const std::string& path) {
        engine::Transform* part = View().Find(path);
        if (!part) throw std::runtime_error("no " + path + " in the page");
        return *part;
    }
    // Looks at the whole parent chain: a part that is active itself still counts as hidden under
    // an inactive parent.
    bool Shown(const std::string& path) { return Part(path).gameObject().activeInHierarchy(); }
    std::string TextOf(const std::string& path) {
        return Part(path).GetComponent<engine::Text>()->text();
    }
    // Compares sprite identity, which relies on loading the same path twice giving the same
    // object.
    static bool HasSprite(engine::Transform& object, const char* path) {
        return object.GetComponent<engine::Image>()->sprite() ==
               engine::Resources::Load<engine::Sprite>(path);
    }
    // The assertion leaves only this helper: after a failed tap the frame is skipped, but the
    // calling test goes on.
    void Tap(const std::string& path) {
        ASSERT_TRUE(engine::UIAutomation::Tap(Part(path).gameObject())) << path;
        Step();
    }
    // Slot(1) gives "LowerPart/Rewards/Slot1" and Slot(1, "Btn_Act/Text") gives
    // "LowerPart/Rewards/Slot1/Btn_Act/Text"; the slash is added only when a part is named.
    static std::string Slot(int i, const char* part = "") {
        return "LowerPart/Rewards/Slot" + std::to_string(i) + (*part ? "/" : "") + part;
    }
    // Returns the parameters of each record of one event, in order, as JSON text. Expected values
    // must therefore match the dumped text exactly, and the size of the list tells how often the
    // event was recorded.
    std::vector<std::string> Events(const std::string& event) const {
        std::vector<std::string> found;
        for (const auto& line : Analytics()) {
            if (line["event"] == event) found.push_back(line["params"].dump());
        }
        return found;
    }
    // Makes the next rewarded video play and end with its reward.
    void WatchToTheEnd(const std::string& button) {
        // The answer must be set before the tap, since a button tapped with no video ready only
        // shows the failure tip. The host then reports the start of the video and its end, in that
        // order.
        host.SetAnswer("IsRewardReady", true);
        Tap(button);
        host.Send("ShowRewardEvent");
        host.Send("RewardAdEndPlay");
        Step();
    }
    // Works for the three windows replaced by a ScopedWindow below; for a real window the cast
    // throws.
    ProbeWindow& Probe(W name) {
        return dynamic_cast<ProbeWindow&>(*WindowManager::Instance().GetWindow(name));
    }

    // Declared before the reference that binds to its list. Listening starts in the constructor
    // body, ahead of any launch a test causes.
    screens_test::LaunchRecorder recorder;
    const std::vector<Launch>& launches = recorder.launches;
    // One log shared by all three probes. It must stay above them, because their initialisers pass
    // it on.
    std::shared_ptr<ProbeWindow::Log> probeLog = std::make_shared<ProbeWindow::Log>();
    ScopedWindow bar{W::StickWindow, ProbeWindow::Factory(W::StickWindow, BarProbe(), probeLog)};
    ScopedWindow trial{
        W::FreeTrialWindow,
        ProbeWindow::Factory(W::FreeTrialWindow, ui_framework_test::UnmaskedPopProbe(), probeLog)};
    ScopedWindow preview{W::ChestPreviewWindow,
                         ProbeWindow::Factory(W::ChestPreviewWindow,
                                              ui_framework_test::UnmaskedPopProbe(), probeLog)};
};

TEST_F(ToBattleWindowTest, TheStripShowsTheChapterAndMarksTheCurrentLevel) {
    struct Case {
        int32_t chapter;
        int32_t level;
        // One character for each dot, so the length is also the expected dot count. The first and
        // last are "-" because those two dots are the template's own objects and are checked by
        // identity instead.
        const char* sprites;
        int marker;  // the dot that holds the marker, or -1
    };
    // The level is the index of the current dot. At level 7 of chapter 2, dots 1 to 6 are "y", dot
    // 7 is "g" and holds the marker, and dots 8 to 23 are "w"; capitals stand at every fifth dot,
    // 4, 9, 14 and 19. Level 0 has no marker, nor has a level that falls on the last dot, as 1
    // does in chapter 1 and 24 in chapter 3.
    const Case cases[] = {
        {1, 0, "--", -1},
        {1, 1, "--", -1},
        {2, 7,
         "-yyyYyyg"
         "wWwwwwWwwwwWwwww-",
         7},
        {2, 0, "-wwwWwwwwWwwwwWwwwwWwwww-", -1},
        {3, 24, "-yyyYyyyyYyyyyYyyyyYyyyy-", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " level " + std::to_string(c.level));
        ToBattleWindow& page = Open(c.chapter, c.level);
        const auto& dots = page.dots();
        // Must hold before the loop below, which indexes the dots and the expected characters with
        // the same k.
        ASSERT_EQ(dots.size(), std::string(c.sprites).size());
        EXPECT_EQ(dots.front().get(), &Part("UpperPart/LvlProgress/Bg/Content/first-ori"));
        EXPECT_EQ(dots.back().get(), &Part("UpperPart/LvlProgress/Bg/Content/huge-ori"));
        // Covers the middle dots only. With the two dots of chapter 1 it does not run at all.
        for (size_t k = 1; k + 1 < dots.size(); ++k) {
            EXPECT_TRUE(HasSprite(*dots[k], screens_test::DotSpriteFor(c.sprites[k])))
                << "dot " << k;
            EXPECT_EQ(dots[k]->parent(), &Part("UpperPart/LvlProgress/Bg/Content"));
        }
        engine::Transform* sign = nullptr;
        // Stops at the first dot that has a child named sign. In a case that expects none, finding
        // one fails here, since no index equals -1.
        for (size_t k = 0; k < dots.size() && !sign; ++k) {
            if (engine::Transform* found = dots[k]->Find("sign")) {
                sign = found;
                EXPECT_EQ(static_cast<int>(k), c.marker);
            }
        }
        if (c.marker < 0) {
            EXPECT_EQ(sign, nullptr);
            // Without a current dot the marker has to be back in its store under Oris. As one page
            // serves all the cases, this also shows that the marker from the case before was taken
            // off its dot.
            EXPECT_NE(View().Find("Oris/sign"), nullptr);
        } else {
            ASSERT_NE(sign, nullptr);
            auto& rect = static_cast<engine::RectTransform&>(*sign);
            // The marker hangs from the top centre of its dot, 25 units up, whatever parent it had
            // before.
            EXPECT_EQ(rect.anchorMin(), engine::Vector2(0.5f, 1.0f));
            EXPECT_EQ(rect.anchorMax(), engine::Vector2(0.5f, 1.0f));
            EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(0.0f, 25.0f));
        }
        EXPECT_EQ(TextOf("UpperPart/Text_WorldTitle"),
                  UIUtil::CombineText(L::G(9901), {std::to_string(c.chapter)}));
        // A chapter not yet begun has its own caption. The battle number below counts from one
        // while the saved level counts from zero, so level 7 reads as battle 8.
        EXPECT_EQ(TextOf("LowerPart/Btn_toBattle/Text_toBattle"), L::G(c.level == 0 ? 9902 : 9904));
        EXPECT_EQ(TextOf("LowerPart/Btn_toBattle/Text_battle"),
                  UIUtil::CombineText(L::G(9903), {std::to_string(c.level + 1)}));
        // The premium button and its effect only outside chapter 1; the follow button never.
        EXPECT_EQ(Shown("LowerPart/Btn_toBattleWithPremium"), c.chapter != 1);
        EXPECT_EQ(Shown("LowerPart/BtnEffect"), c.chapter != 1);
        EXPECT_FALSE(Shown("LowerPart/Btn_Guanzhu"));
        WindowManager::Instance().CloseWindow(W::ToBattleWindow, false);
        Step();
    }
    // The offer record goes with every display of the premium button, never in chapter 1.
    EXPECT_EQ(Events("appear_reward_video"),
              std::vector<std::string>(3, R"({"Zhanshi_guangao":"zhanshi_tianjiang"})"));
}

TEST_F(ToBattleWindowTest, TheStripScrollsTheCurrentLevelIntoView) {
    for (int32_t level : {0, 12, 24}) {
        SCOPED_TRACE(level);
        Open(2, level);
        auto& content =
            static_cast<engine::RectTransform&>(Part("UpperPart/LvlProgress/Bg/Content"));
        const float w = content.rect().width;
        const float v =
            static_cast<engine::RectTransform&>(Part("UpperPart/LvlProgress")).rect().width;
        // If the strip fitted, there would be no scroll range and the expected positions below
        // would mean nothing.
        ASSERT_GT(w, v) << "25 dots are wider than the visible strip";
        const float d = w - v;
        // Start, middle and end of the scroll range, picked by level / 12. With a content width of
        // 1000 and a visible width of 600, d is 400 and the positions are 200, 0 and -200.
        const float expected[] = {d * 0.5f, 0.0f, -d * 0.5f};
        EXPECT_NEAR(content.anchoredPosition().x, expected[level / 12], 0.01f);
        EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0.0f);
        WindowManager::Instance().CloseWindow(W::ToBattleWindow, false);
        Step();
    }
    // Two dots fit: the strip stays where the template puts it.
    SetStage(1, 1);
    // Opens the page directly instead of through Open, whose two frames would have laid the strip
    // out before its template position could be read.
    WindowManager::Instance().OpenWindow(W::ToBattleWindow);
    auto& content = static_cast<engine::RectTransform&>(Part("UpperPart/LvlProgress/Bg/Content"));
    // Kept as a copy, so that it still holds the old position after the frames below.
    const engine::Vector2 original = content.anchoredPosition();
    Step(2);
    EXPECT_EQ(content.anchoredPosition(), original);
}

TEST_F(ToBattleWindowTest, TheChapterArtWrapsEveryTwelveChapters) {
    // The art number is the chapter less one, modulo twelve: chapter 12 gives 11 and chapter 13
    // starts again at 00.
    const std::pair<int32_t, const char*> cases[] = {{1, "StageShow00(Clone)"},
                                                     {11, "StageShow10(Clone)"},
                                                     {12, "StageShow11(Clone)"},
                                                     {13, "StageShow00(Clone)"}};
    for (const auto& [chapter, art] : cases) {
        SCOPED_TRACE(chapter);
        Open(chapter, 0);
        engine::Transform& root = Part("RenderCamera/ChapterShowRoot");
        // Exactly one child: the art of the chapter shown before must be gone when the page opens
        // again.
        ASSERT_EQ(root.childCount(), 1);
        EXPECT_EQ(root.GetChild(0)->gameObject().name(), art);
        EXPECT_EQ(root.GetChild(0)->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
        WindowManager::Instance().CloseWindow(W::ToBattleWindow, false);
        Step();
    }
}

TEST_F(ToBattleWindowTest, OnlyTheFirstDisplayOfTheRunWavesAtOnce) {
    // Asks for the page and its first dot on each call, so it reads the dots of the present
    // display after a reopen. A dot counts as waving while it is scaled above 1.
    const auto waving = [this] { return Page().dots().front()->localScale().x > 1.0f; };
    Open(2, 3);
    EXPECT_TRUE(waving());
    WindowManager::Instance().CloseWindow(W::ToBattleWindow, false);
    Step();
    Open(2, 3);
    EXPECT_FALSE(waving());
    // Together with the next step this brackets the start of the delayed wave: still at rest after
    // 2.4 seconds, under way by 2.55. The frames Open runs come on top.
    StepSeconds(2.4f);
    EXPECT_FALSE(waving());
    StepSeconds(0.15f);
    EXPECT_TRUE(waving());
    // The middle dots follow one after another, the last dot at the end of the wave.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Page().dots().front()->localScale().x, 1.0f);
    EXPECT_GT(Page().dots().back()->localScale().x, 1.0f);
}

TEST_F(ToBattleWindowTest, ChestSlotsGoFromIdleThroughCountingToReadyAndOpen) {
    // Chest type 0 is the silver one with the short cooldown, type 1 the gold one. They fill the
    // slots in the order they are added.
    player().AddChestInfo(0);
    player().AddChestInfo(1);
    Open(2, 0);
    // Two idle chests and two empty slots.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool chest = i < 2;
        EXPECT_TRUE(HasSprite(Part(Slot(i)), chest ? "UISprite/ToBattleWindow/frame_white_chest"
                                                   : "UISprite/ToBattleWindow/frame_blue_chest"));
        EXPECT_EQ(Shown(Slot(i, "Chest")), chest);
        EXPECT_EQ(Shown(Slot(i, "Empty")), !chest);
        EXPECT_FALSE(Shown(Slot(i, "CountDown")));
        EXPECT_EQ(Shown(Slot(i, "Btn_Act")), chest);
    }
    EXPECT_TRUE(HasSprite(Part(Slot(0, "Chest")), "UISprite/ToBattleWindow/icon_chest00"));
    EXPECT_TRUE(HasSprite(Part(Slot(1, "Chest")), "UISprite/ToBattleWindow/icon_chest01"));
    EXPECT_EQ(TextOf(Slot(1, "Btn_Act/Text")), L::G(1024));
    EXPECT_TRUE(HasSprite(Part(Slot(1, "Btn_Act")), "UISprite/Common/btn_rect_yellow"));

    // Starting the silver chest: it counts, and the other chest offers no button meanwhile.
    Tap(Slot(0, "Btn_Act"));
    EXPECT_EQ(player().GetCurOpenChestNum(), 1);
    EXPECT_TRUE(Shown(Slot(0, "CountDown")));
    EXPECT_EQ(TextOf(Slot(0, "CountDown")), "00:00:03");
    EXPECT_EQ(TextOf(Slot(0, "Btn_Act/Text")), L::G(1019));
    EXPECT_TRUE(HasSprite(Part(Slot(0, "Btn_Act")), "UISprite/Common/btn_rect_orange"));
    // One chest opens at a time, so the waiting one loses its button but keeps its picture.
    EXPECT_FALSE(Shown(Slot(1, "Btn_Act")));
    EXPECT_TRUE(Shown(Slot(1, "Chest")));

    // The counting button and the chest images open the preview with their chest.
    Tap(Slot(0, "Btn_Act"));
    EXPECT_EQ(Probe(W::ChestPreviewWindow).lastArgs.arity(), 1u);
    // Compared by pointer below: the page has to hand over the player's own chest object, not a
    // copy of it.
    std::shared_ptr<RewardChestInfo> previewed;
    EXPECT_TRUE(Probe(W::ChestPreviewWindow).lastArgs.Take(previewed));
    EXPECT_EQ(previewed, player().GetChestInfoByIndex(0));
    WindowManager::Instance().CloseWindow(W::ChestPreviewWindow, false);
    Step();
    Tap(Slot(1, "Chest"));
    EXPECT_TRUE(Probe(W::ChestPreviewWindow).lastArgs.Take(previewed));
    EXPECT_EQ(previewed, player().GetChestInfoByIndex(1));
    WindowManager::Instance().CloseWindow(W::ChestPreviewWindow, false);
    Step();

    // At zero the slot turns green in place, and a click opens the chest.
    SetNow(now() + kSilverSeconds);
    StepSeconds(kSilverSeconds);
    EXPECT_FALSE(Shown(Slot(0, "CountDown")));
    EXPECT_EQ(TextOf(Slot(0, "Btn_Act/Text")), L::G(1001));
    EXPECT_TRUE(HasSprite(Part(Slot(0, "Btn_Act")), "UISprite/Common/btn_rect_green"));
    Tap(Slot(0, "Btn_Act"));
    EXPECT_EQ(rewardWindows.size(), 1u);
    // An opened chest leaves a null at its index and the others do not move up, so the gold chest
    // stays in slot 1.
    EXPECT_EQ(player().GetChestInfoByIndex(0), nullptr);
    EXPECT_EQ(Events("Baoxiang_Gk"), std::vector<std::string>{R"({"kaiqi_type":"shijian"})"});
    // Event 1201 refilled the slots: slot 0 is empty, the gold chest may be started.
    EXPECT_TRUE(Shown(Slot(0, "Empty")));
    EXPECT_FALSE(Shown(Slot(0, "Btn_Act")));
    EXPECT_TRUE(Shown(Slot(1, "Btn_Act")));
    EXPECT_EQ(TextOf(Slot(1, "Btn_Act/Text")), L::G(1024));
}

TEST_F(ToBattleWindowTest, AReadyClickTheModelRefusesRecordsNothing) {
    player().AddChestInfo(0);
    Open(2, 0);
    Tap(Slot(0, "Btn_Act"));
    // The real-time countdown ends while the stamp clock stands still.
    StepSeconds(kSilverSeconds);
    ASSERT_EQ(TextOf(Slot(0, "Btn_Act/Text")), L::G(1001));
    Tap(Slot(0, "Btn_Act"));
    EXPECT_NE(player().GetChestInfoByIndex(0), nullptr);
    EXPECT_TRUE(rewardWindows.empty());
    EXPECT_TRUE(Events("Baoxiang_Gk").empty());
}

TEST_F(ToBattleWindowTest, StartingAChestWhileAnotherOpensShowsTheTip) {
    player().AddChestInfo(0);
    player().AddChestInfo(0);
    Open(2, 0);
    // Started elsewhere, while the page still offers the other chest's button.
    player().BeginOpenChest(0);
    Tap(Slot(1, "Btn_Act"));
    // Asks the model once more, without the page, to show that the refusal is its own.
    EXPECT_FALSE(player().GetChestInfoByIndex(1)->BeginOpen());
    EXPECT_EQ(ShownTips(), std::vector<std::string>{L::G(1035)});
    // Event 1201 brings the page up to date.
    EventCenter::Broadcast(GameEventType::TOBATTLEWINDOW_REFRESH_CHESTINFO, {});
    EXPECT_TRUE(Shown(Slot(0, "CountDown")));
    EXPECT_FALSE(Shown(Slot(1, "Btn_Act")));
}

TEST_F(ToBattleWindowTest, AChestStartedBeforeTheOpenShowsItsState) {
    player().AddChestInfo(0);
    player().AddChestInfo(0);
    player().BeginOpenChest(0);
    // The cooldown has run out before the page exists, so the page must work out the ready state
    // on opening, with no countdown to bring it there.
    SetNow(now() + kSilverSeconds);
    Open(2, 0);
    EXPECT_FALSE(Shown(Slot(0, "CountDown")));
    EXPECT_EQ(TextOf(Slot(0, "Btn_Act/Text")), L::G(1001));
    // The ready chest holds the opening place until it is collected, not just until its time is
    // up.
    EXPECT_FALSE(Shown(Slot(1, "Btn_Act"))) << "a ready chest still blocks the others";
}

TEST_F(ToBattleWindowTest, EmptyAndSurplusSlotsStartNothing) {
    Open(2, 0);
    ClearLog();
    // The hidden button of an empty slot has only its click sound.
    Part(Slot(2, "Btn_Act")).GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
    EXPECT_EQ(player().GetCurOpenChestNum(), 0);
    // A fifth slot in the view is reported and left as the template has it.
    engine::Instantiate(Part(Slot(0)).gameObject(), &Part("LowerPart/Rewards"));
    // A new chest refills the slots through event 1201.
    player().AddChestInfo(0);
    // Logged once for the refill, although the four regular slots are filled as usual.
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "only the first 4"), 1);
    EXPECT_TRUE(Shown(Slot(0, "Chest")));
    // The copy was made while slot 0 was still empty, so its chest picture was off. It is still
    // off after the refill, while the one in slot 0 came on: the fifth slot was left alone.
    EXPECT_FALSE(Part("LowerPart/Rewards").GetChild(4)->Find("Chest")->gameObject().activeSelf());
}

TEST_F(ToBattleWindowTest, ClosingThePageStopsEverythingItRuns) {
    player().AddChestInfo(0);
    WindowManager::Instance().OpenWindow(W::StickWindow);
    Step();
    // Taken with the bar already open and settled, so that the bar's own tasks are part of the
    // baseline and just the page's are measured.
    const size_t before = engine::TaskScheduler::Current().RunningCount();
    Open(2, 0);
    // Gives the page a running countdown, so that closing has more to stop than the display
    // itself.
    Tap(Slot(0, "Btn_Act"));
    engine::Text* countDown = Part(Slot(0, "CountDown")).GetComponent<engine::Text>();
    ASSERT_NE(countDown, nullptr);
    WindowManager::Instance().CloseWindow(W::ToBattleWindow, false);
    Step();
    EXPECT_EQ(engine::TaskScheduler::Current().RunningCount(), before);
    ClearLog();
    // One second past the end of the cooldown: a countdown that outlived the page would reach zero
    // in this time and work on a closed view.
    StepSeconds(kSilverSeconds + 1.0f);
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
    // No longer listening: a refill request finds no page.
    EventCenter::Broadcast(GameEventType::TOBATTLEWINDOW_REFRESH_CHESTINFO, {});
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

TEST_F(ToBattleWindowTest, ChapterOneLaunchesOnceAndClosesThePageAndTheBar) {
    Open(1, 1);
    // Uses the automation directly because the fixture's Tap runs a frame after each tap. Here
    // both taps land before the next frame, both are accepted, and still only one launch may come
    // out.
    ASSERT_TRUE(engine::UIAutomation::Tap(Part("LowerPart/Btn_toBattle").gameObject()));
    ASSERT_TRUE(engine::UIAutomation::Tap(Part("LowerPart/Btn_toBattle").gameObject()));
    Step(3);
    EXPECT_EQ(launches, std::vector<Launch>{Launch(1, 1, false)});
    EXPECT_FALSE(OnScene(W::ToBattleWindow));
    EXPECT_FALSE(WindowManager::Instance().GetWindow(W::StickWindow)->IsVisible());
    EXPECT_FALSE(OnScene(W::FreeTrialWindow));
}

TEST_F(ToBattleWindowTest, OutsideChapterOneTheTrialOfferComesFirstUnlessATrialIsInUse) {
    Open(2, 4);
    Tap("LowerPart/Btn_toBattle");
    EXPECT_TRUE(launches.empty());
    ASSERT_TRUE(OnScene(W::FreeTrialWindow));
    std::shared_ptr<SoldierModel> offered;
    int32_t type = 0;
    // Takes both arguments of the offer at once, the soldier and the type, and fails if they do
    // not match these types.
    ASSERT_TRUE(Probe(W::FreeTrialWindow).lastArgs.Take(offered, type));
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(type, 1);
    EXPECT_TRUE(OnScene(W::ToBattleWindow));
    // Making the offer is free; a watch is counted when the video has ended with its reward, as
    // the premium test shows.
    EXPECT_EQ(player().GetPremiumSoldierWatchCount(offered->Id()), 0) << "no watch is counted";
    WindowManager::Instance().CloseWindow(W::FreeTrialWindow, false);
    Step();

    // Marks the offered soldier as the trial in use, so the same button now launches without
    // asking again.
    player().RefreshCurUsingTestPreSoldierId(true, offered->Id());
    Tap("LowerPart/Btn_toBattle");
    EXPECT_EQ(launches, std::vector<Launch>{Launch(2, 4, false)});
    EXPECT_FALSE(OnScene(W::ToBattleWindow));
}

TEST_F(ToBattleWindowTest, WithNoSoldierToOfferTheLaunchStartsAtOnce) {
    // Every soldier unlocked and none of quality 3 or 4: the trial choice has no answer.
    for (const auto& row : config().Table_Soldier) {
        row->unlockType = 1;
        row->unlockNum = {0};
        row->quality = 1;
    }
    // The fixture has already set up the soldiers from the old rows, so their state is built again
    // after the table is edited.
    SoldierCtr::Instance().InitPlayerSoldierInfo();
    // Guards the premise: with a soldier left to offer, the tap would open the trial window and
    // the test would check something else.
    ASSERT_EQ(GameTools::GetCurTianJiangShenBingId(false), -1);
    Open(2, 3);
    Tap("LowerPart/Btn_toBattle");
    EXPECT_EQ(launches, std::vector<Launch>{Launch(2, 3, false)});
    EXPECT_FALSE(OnScene(W::FreeTrialWindow));
}

TEST_F(ToBattleWindowTest, PremiumWhileATrialIsInUseOnlyShowsTheTip) {
    Open(2, 0);
    player().RefreshCurUsingTestPreSoldierId(
        true, SoldierCtr::Instance().GetAllPremiumSoldier(true).front()->Id());
    // A video is ready, so its not being played can be put down to the trial in use alone.
    host.SetAnswer("IsRewardReady", true);
    Tap("LowerPart/Btn_toBattleWithPremium");
    EXPECT_EQ(ShownTips(), std::vector<std::string>{L::G(9907)});
    EXPECT_EQ(host.CountCalls("PlayRewardAd"), 0);
    EXPECT_TRUE(Events("show_reward_video").empty());
}

TEST_F(ToBattleWindowTest, WithoutAVideoThePremiumButtonGrantsNothing) {
    Open(2, 0);
    host.SetAnswer("IsRewardReady", false);
    Tap("LowerPart/Btn_toBattleWithPremium");
    EXPECT_EQ(ShownTips(), std::vector<std::string>{std::string(UIUtil::kAdFailedTip)});
    // A failed attempt must not use up the choice: the player may try again, and no soldier has
    // joined the squad.
    EXPECT_TRUE(player().CanPremiumChooseAgain());
    EXPECT_TRUE(player().GetCurBattleSquadList().empty());
    EXPECT_FALSE(OnScene(W::ReforceShowWindow));
}

TEST_F(ToBattleWindowTest, APremiumRewardGrantsTheTrialOnceAndLaunchesWhenTheShowCloses) {
    Open(2, 5);
    // The trial offer is open over the page (it has no mask) when the ad is won.
    Tap("LowerPart/Btn_toBattle");
    ASSERT_TRUE(OnScene(W::FreeTrialWindow));
    WatchToTheEnd("LowerPart/Btn_toBattleWithPremium");
    // A second end of the same video: the reward callback may run again, the trial is granted
    // once.
    host.Send("RewardAdEndPlay");
    Step();

    // The id is -1 while no trial soldier is held, so this must pass before the id is used as a
    // key below.
    const int32_t id = player().GetCurTestPremiumSoldierId();
    ASSERT_NE(id, -1);
    EXPECT_EQ(player().GetCurBattleSquadList().size(), 1u);
    // A second grant from the repeated end message would raise this to 2, and the watch count
    // below with it.
    EXPECT_EQ(player().GetCurBattleSquadList().at(id), 1);
    EXPECT_EQ(player().GetPremiumSoldierWatchCount(id), 1);
    EXPECT_EQ(Events("show_reward_video"),
              std::vector<std::string>{R"({"Laqi_guanggao":"Laqi_tianjiang"})"});
    EXPECT_EQ(Events("complete_reward_video"),
              std::vector<std::string>{R"({"kanwan_guanggao":"kanwan_tianjiang"})"});
    // The reward is first presented in its own window, and the launch has to wait until that one
    // is closed.
    ASSERT_TRUE(OnScene(W::ReforceShowWindow));
    EXPECT_TRUE(launches.empty());

    WindowManager::Instance().CloseWindow(W::ReforceShowWindow, false);
    // The launch follows the closing with some delay, so a single frame is not relied on here.
    StepSeconds(1.5f);
    EXPECT_EQ(launches, std::vector<Launch>{Launch(2, 5, false)});
    EXPECT_FALSE(OnScene(W::ToBattleWindow));
    // The offer left open over the page must go too, or it would remain on the scene after the
    // launch.
    EXPECT_FALSE(OnScene(W::FreeTrialWindow));
    EXPECT_FALSE(WindowManager::Instance().GetWindow(W::StickWindow)->IsVisible());
}

}  // namespace
