// The shops of a shop stop: which window each shop type opens and with what, who opens it, and
// the shut time of game time after the window closed (frozen while the game is paused).
#include "battle/map/ShopArea.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/battle/MapAreaTest.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/WindowManager.h"

namespace {

using ui_framework_test::ProbeWindow;
using ui_framework_test::ScopedWindow;
using W = WindowName;

class ShopAreaTest : public battle_test::MapAreaTest {
protected:
    ShopAreaTest() {
        // The windows' views have to load from the framework's test resources, so the resource
        // path is switched away from the battle data.
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets",
                                      ui_framework_test::TestResources());
        // The constructor body runs after the member initialisers, so this replaces the null given
        // below.
        soldier = objects().CreateSolider(1001, nullptr, {}, BattleArray::Blue);
    }

    ShopArea& Shop(int32_t type) {
        auto& shop = Place("Shop01", {}).AddComponent<ShopArea>();
        shop.InitArea(type);
        return shop;
    }
    void Enter(ShopArea& shop) const {
        // Calls the trigger handler directly with the soldier's collider. No frame passes, so the
        // shut time is the same before and after.
        shop.OnTriggerEnter(*soldier->GetComponent<engine::CapsuleCollider>());
    }
    static ProbeWindow& Probe(W name) {
        return dynamic_cast<ProbeWindow&>(*WindowManager::Instance().GetWindow(name));
    }
    static bool Shown(W name) { return WindowManager::Instance().IsCertainWinOnScene(name); }
    // Closes the shown window as a shop window does: its close action, then the view goes.
    static void CloseAsTheWindowDoes(W name) {
        // Argument 1 is the close action the shop passed in, and it is what starts the shut time.
        // any_cast throws if it holds another type.
        std::any_cast<Action>(Probe(name).lastArgs.at(1))();
        WindowManager::Instance().CloseWindow(name, true);
    }

    IndividualAttribute* soldier = nullptr;
    // Declared before the two windows, because members are initialised in order and both factories
    // take this log.
    std::shared_ptr<ProbeWindow::Log> log = std::make_shared<ProbeWindow::Log>();
    ScopedWindow shopWindow{
        W::RogueChooseWindow,
        ProbeWindow::Factory(W::RogueChooseWindow, ui_framework_test::UnmaskedPopProbe(), log)};
    ScopedWindow takeAll{
        W::VeryCleanWindow,
        ProbeWindow::Factory(W::VeryCleanWindow, ui_framework_test::UnmaskedPopProbe(), log)};
};

TEST_F(ShopAreaTest, EachShopTypeOpensItsWindowWithItsModeAndTheCloseAction) {
    struct Case {
        int32_t shopType;
        W window;
        int32_t mode;
    };
    // Types 0 to 3 each have their own pair of window and mode. 4 and 7 give the same pair, so a
    // type above the listed ones still opens a window.
    for (const Case& c : {Case{0, W::RogueChooseWindow, 1}, Case{1, W::RogueChooseWindow, 0},
                          Case{2, W::VeryCleanWindow, 0}, Case{3, W::VeryCleanWindow, 1},
                          Case{4, W::RogueChooseWindow, 2}, Case{7, W::RogueChooseWindow, 2}}) {
        SCOPED_TRACE("shop type " + std::to_string(c.shopType));
        ShopArea& shop = Shop(c.shopType);
        Enter(shop);
        ASSERT_TRUE(Shown(c.window));
        const WindowArgs& args = Probe(c.window).lastArgs;
        ASSERT_EQ(args.arity(), 2u);
        EXPECT_EQ(std::any_cast<int32_t>(args.at(0)), c.mode);
        CloseAsTheWindowDoes(c.window);
        // The delay is set in full by the close action itself, before a frame has run it down.
        EXPECT_FLOAT_EQ(shop.endTime, ShopArea::kReopenDelay);
        Step(30);
    }
}

TEST_F(ShopAreaTest, OnlyASoldierOpensTheShop) {
    ShopArea& shop = Shop(1);
    // The enemy has the same kind of collider as the soldier, so only the unit behind it can make
    // the shop refuse.
    IndividualAttribute* enemy = objects().CreateSolider(2001, nullptr, {}, BattleArray::Red);
    shop.OnTriggerEnter(*enemy->GetComponent<engine::CapsuleCollider>());
    EXPECT_FALSE(Shown(W::RogueChooseWindow));
}

TEST_F(ShopAreaTest, AClosedShopStaysShutForTwoSecondsOfGameTime) {
    ShopArea& shop = Shop(1);
    Enter(shop);
    // While the window is up the shop stays open: a further soldier asks again.
    Enter(shop);
    // Opening leaves the shut time at 0, since only closing the window starts it.
    EXPECT_FLOAT_EQ(shop.endTime, 0.0f);
    CloseAsTheWindowDoes(W::RogueChooseWindow);
    Step(30);

    // Paused, the shut time does not run down.
    engine::Time::setTimeScale(0.0f);
    // Three seconds are longer than the whole delay, so the shop would be open again if paused
    // time counted.
    StepSeconds(3.0f);
    Enter(shop);
    EXPECT_FALSE(Shown(W::RogueChooseWindow));
    // Without setting the scale back, the shut time would stay frozen for the rest of the test.
    engine::Time::setTimeScale(1.0f);

    StepSeconds(1.5f);
    Enter(shop);
    EXPECT_FALSE(Shown(W::RogueChooseWindow));
    // Together with the 1.5 seconds before, this makes 2.1 seconds of running game time, just past
    // the delay.
    StepSeconds(0.6f);
    // The shut time stops at exactly 0 and does not go on below it.
    EXPECT_FLOAT_EQ(shop.endTime, 0.0f);
    Enter(shop);
    EXPECT_TRUE(Shown(W::RogueChooseWindow));
}

}  // namespace
