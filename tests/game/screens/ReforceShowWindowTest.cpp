// The reinforcement show: entries one tap at a time with the close button after the last, the
// pop of the picture, soldier and buff pictures, an empty list, and the close action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/L.h"
#include "core/data/SoldierCtr.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/data/player/PlayerTest.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/WindowManager.h"
#include "ui/screens/ReforceShowWindow.h"

namespace {

using W = WindowName;

// Opens the show directly through the window manager, with soldiers or buffs of the real
// configuration, and reads title, picture and scale from the view. The player must exist before
// the soldier models are fetched, so the constructor creates it.
class ReforceShowWindowTest : public player_test::PlayerTest {
protected:
    ReforceShowWindowTest() {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets",
                                      ui_framework_test::TestResources());
        ui_framework_test::StartFramework();
        NewPlayer();
    }

    // Keeps the order of the ids, which is the order the show presents them in.
    static SoldierCtr::SoldierList Soldiers(const std::vector<int32_t>& ids) {
        SoldierCtr::SoldierList list;
        for (int32_t id : ids) list.push_back(SoldierCtr::Instance().GetSoldierModelById(id));
        return list;
    }
    // The first buff row of that type.
    Table_Buff BuffOfType(int32_t buffType) {
        // Returns a copy of the row. If the type is missing, the failure is recorded and a default
        // row comes back, so the caller goes on instead of crashing.
        for (const auto& row : config().Table_Buff) {
            if (row->buffType == buffType) return *row;
        }
        ADD_FAILURE() << "no buff of type " << buffType;
        return {};
    }
    static engine::Transform* View() {
        return WindowManager::Instance().GetWindow(W::ReforceShowWindow)->GetRoot();
    }
    static bool Open() {
        return WindowManager::Instance().GetWindow(W::ReforceShowWindow)->IsVisible();
    }
    static std::string Title() {
        return View()->Find("Title")->GetComponent<engine::Text>()->text();
    }
    // The picture is the first child of the holder named "Image". Holder and picture have separate
    // scales: the pop animates the holder, while the picture's own scale depends on the kind of
    // entry.
    static engine::Image& Picture() {
        return *View()->Find("Image")->GetChild(0)->GetComponent<engine::Image>();
    }
    static float HolderScale() { return View()->Find("Image")->localScale().x; }
    static bool CloseShown() { return View()->Find("Btn_Close")->gameObject().activeSelf(); }
    void Tap(const char* path) {
        ASSERT_TRUE(engine::UIAutomation::Tap(View()->Find(path)->gameObject())) << path;
        Step();
    }
    // The action captures this fixture, so it must not run after the fixture is gone. It counts
    // calls instead of setting a flag, which lets a test tell one run from two.
    Action Counting() {
        return Action(engine::CallbackToken{this, 1}, [this] { ++closeActions; });
    }

    int closeActions = 0;
};

TEST_F(ReforceShowWindowTest, EachTapShowsTheNextEntryAndTheLastShowsTheCloseButton) {
    const auto soldiers = Soldiers({1001, 1003});
    WindowManager::Instance().OpenWindow(W::ReforceShowWindow, soldiers);
    Step();
    EXPECT_EQ(Title(), soldiers[0]->Name());
    // Soldier pictures are named after the soldier's id.
    EXPECT_EQ(Picture().sprite()->name, "1001");
    EXPECT_FALSE(CloseShown());

    // With two entries a single tap reaches the last one, and the close button has to appear
    // together with it.
    Tap("Bg");
    EXPECT_EQ(Title(), soldiers[1]->Name());
    EXPECT_EQ(Picture().sprite()->name, "1003");
    EXPECT_TRUE(CloseShown());

    // Past the last entry a tap changes nothing, and the pop finishes undisturbed.
    StepSeconds(1.1f);
    // Fatal, as a starting value: the pop is complete after 1.1 seconds, so a tap that wrongly
    // restarted it would show as a smaller scale below.
    ASSERT_FLOAT_EQ(HolderScale(), ReforceShowWindow::kShownScale);
    Tap("Bg");
    EXPECT_EQ(Title(), soldiers[1]->Name());
    EXPECT_FLOAT_EQ(HolderScale(), ReforceShowWindow::kShownScale);
}

TEST_F(ReforceShowWindowTest, EveryEntryGrowsFromTheHiddenScaleInOneSecond) {
    WindowManager::Instance().OpenWindow(W::ReforceShowWindow, Soldiers({1001, 1002}));
    // Read before any frame has run, while the pop is still at its start.
    EXPECT_FLOAT_EQ(HolderScale(), ReforceShowWindow::kHiddenScale);
    StepSeconds(0.5f);
    // An out-cubic curve has covered 1 - 0.5^3 = 0.875 of the way at half time. The checks use
    // loose bounds, so they do not depend on the exact frame times.
    const float halfway = HolderScale();
    EXPECT_GT(halfway, 1.0f);  // out-cubic: most of the way after half the time
    EXPECT_LT(halfway, ReforceShowWindow::kShownScale);
    // A tap before the first pop is over starts the next one from the hidden scale.
    Tap("Bg");
    // One frame after the tap the scale is back under 0.5, although it was above 1 just before; a
    // pop that carried on from there would fail.
    EXPECT_LT(HolderScale(), 0.5f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(HolderScale(), ReforceShowWindow::kShownScale);
    EXPECT_FLOAT_EQ(Picture().transform().localScale().x, ReforceShowWindow::kShownScale);
}

TEST_F(ReforceShowWindowTest, GoldShowsTheGoldStackAtItsOwnSizeAndOtherBuffsTheirIcon) {
    struct Case {
        int32_t buffType;
        std::string sprite;
        float scale;
    };
    // The icon number is not the buff type: type 3 shows BuffIcon02. Type 7 is the gold stack,
    // whose picture keeps scale 1 where the other is enlarged.
    const Case cases[] = {
        {7, "goldStack", 1.0f},
        {3, "BuffIcon02", ReforceShowWindow::kShownScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffType);
        const Table_Buff buff = BuffOfType(c.buffType);
        WindowManager::Instance().OpenWindow(W::ReforceShowWindow, std::vector<Table_Buff>{buff},
                                             false);
        Step();
        EXPECT_EQ(Title(), L::G(buff.Name()));
        EXPECT_EQ(Picture().sprite()->name, c.sprite);
        EXPECT_FLOAT_EQ(Picture().transform().localScale().x, c.scale);
        // A list of one entry is at its end from the start, so the close button shows without a
        // tap.
        EXPECT_TRUE(CloseShown());
        // Closing in each round makes the next case open the window anew with its own buff.
        Tap("Btn_Close");
        EXPECT_FALSE(Open());
    }
}

TEST_F(ReforceShowWindowTest, TheCloseActionRunsOnceWhenTheShowCloses) {
    WindowManager::Instance().OpenWindow(W::ReforceShowWindow, Soldiers({1001, 1002}), Counting(),
                                         true);
    Step();
    Tap("Bg");
    Tap("Bg");
    StepSeconds(1.0f);
    // Neither the tap past the last entry nor the end of the pop may run the action; it belongs to
    // the closing.
    EXPECT_EQ(closeActions, 0);
    Tap("Btn_Close");
    EXPECT_FALSE(Open());
    EXPECT_EQ(closeActions, 1);

    // A later show without an action does not run the old one.
    WindowManager::Instance().OpenWindow(W::ReforceShowWindow, Soldiers({1001}));
    Step();
    Tap("Btn_Close");
    // Still 1 from the first show, so the action did not survive into this one.
    EXPECT_EQ(closeActions, 1);
}

TEST_F(ReforceShowWindowTest, AnEmptyListShowsOnlyTheCloseButton) {
    // The list is spelled out with its type so that the window receives the same kind of argument
    // as for a filled list.
    WindowManager::Instance().OpenWindow(W::ReforceShowWindow, SoldierCtr::SoldierList{},
                                         Counting(), true);
    Step();
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(Title(), "");
    // A tap on the background must cope with having no entry to advance to, and must not use up
    // the close action.
    Tap("Bg");
    Tap("Btn_Close");
    EXPECT_EQ(closeActions, 1);
}

}  // namespace
