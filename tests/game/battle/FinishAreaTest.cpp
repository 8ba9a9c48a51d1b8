// The finish zone: the victory check (live enemies, a defeat first, a kill-volume kill, a shop
// stop), the helicopter, the step after the victory banner (once per level, by level-table entry,
// special battles and Double mode), and the boarding count of distinct live squad units with the
// result window it opens.
#include "battle/map/FinishArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleSceneControl.h"
#include "battle/map/DieBoxArea.h"
#include "core/data/ConfigReader.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/MapAreaTest.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/WindowManager.h"

namespace {

using ui_framework_test::ProbeDescriptor;
using ui_framework_test::ProbeWindow;
using ui_framework_test::ScopedWindow;
using W = WindowName;

// Each test adds a zone with Zone(), drives it through InitArea, EnemyDie or Enter, and reads the
// result from CurrentOverState. In these tests 0 means the level is still fought, 1 that it is won
// and the banner or a pick is up, 2 that boarding is open and 3 that the squad has boarded.
// Windows whose arguments matter are replaced by probes, and teardown broadcasts are recorded in
// `teardowns`.
class FinishAreaTest : public battle_test::MapAreaTest {
protected:
    FinishAreaTest() {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets",
                                      ui_framework_test::TestResources());
        // Members are initialised before this body runs, so the listener object is complete when
        // it is registered.
        EventCenter::AddListener(GameEventType::BATTLE_SCENCE_DESTORY,
                                 BattleSceneControl::StaticType(), teardownListener);
    }
    ~FinishAreaTest() override {
        // The listener's lambda captures `this` and writes to `teardowns`. The destructor body
        // runs before the members are destroyed, so removing it here means no later broadcast can
        // reach a dead fixture.
        EventCenter::RemoveListener(GameEventType::BATTLE_SCENCE_DESTORY,
                                    BattleSceneControl::StaticType(), teardownListener);
    }

    // Adds a new zone on each call and points `zone` at it. A test that loops over cases destroys
    // the old zone before asking for the next one.
    FinishArea& Zone() {
        zone = &Place("FinishArea", {0.0f, 0.0f, 20.0f}).AddComponent<FinishArea>();
        return *zone;
    }
    // The soldiers all start at the origin, 20 units short of the zone, so tests put a unit inside
    // by calling Enter rather than by moving it.
    std::vector<IndividualAttribute*> Squad(int count) {
        std::vector<IndividualAttribute*> squad;
        for (int i = 0; i < count; ++i) {
            squad.push_back(
                objects().CreateSolider(1001, nullptr, {0.0f, 0.0f, 0.0f}, BattleArray::Blue));
        }
        return squad;
    }
    IndividualAttribute& Enemy() {
        return *objects().CreateSolider(2001, nullptr, {0.0f, 0.0f, 10.0f}, BattleArray::Red);
    }
    // Dereferences the capsule without a check, so the unit passed in must have one.
    static engine::Collider& ColliderOf(IndividualAttribute& unit) {
        return *unit.GetComponent<engine::CapsuleCollider>();
    }
    // Calls the trigger handler directly, with no physics step. Zone() must have run first, since
    // `zone` is null until then.
    void Enter(IndividualAttribute& unit) { zone->OnTriggerEnter(ColliderOf(unit)); }
    bool Shown(W name) const { return WindowManager::Instance().IsCertainWinOnScene(name); }
    bool RootShown() const { return zone->transform().Find("Root")->gameObject().activeSelf(); }
    int32_t state() const { return data().CurrentOverState; }
    // Gives the single int argument the window was last opened with as text, or "none" for any
    // other argument count. It works only for windows built by a ProbeWindow factory, because the
    // reference dynamic_cast throws for another type, and any_cast throws if the argument is not
    // an int32_t.
    std::string LastArgs(W name) {
        auto& probe = dynamic_cast<ProbeWindow&>(*WindowManager::Instance().GetWindow(name));
        return probe.lastArgs.arity() == 1
                   ? std::to_string(std::any_cast<int32_t>(probe.lastArgs.at(0)))
                   : "none";
    }
    // Edits the loaded level table at the row of CurrentFunId and the entry of CurrentLevel, so
    // the level must be chosen before the call. Both at() calls throw on an index outside the
    // table.
    void SetInterType(int32_t value) {
        auto& row = *config().Table_LevelRevise.at(static_cast<size_t>(data().CurrentFunId));
        row.interType.at(static_cast<size_t>(data().CurrentLevel)) = value;
    }
    // Wins the level at once (no enemy) and closes the banner.
    void WinAndCloseBanner() {
        Zone().InitArea();
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own checks still run afterwards.
        ASSERT_EQ(state(), 1);
        // Closing the banner is what makes the zone take its next step: a pick, boarding or
        // leaving.
        WindowManager::Instance().CloseWindow(W::VictoryWindow, true);
    }

    FinishArea* zone = nullptr;
    std::vector<bool> teardowns;
    CallBack<bool> teardownListener{engine::CallbackToken{this, 1},
                                    [this](bool destroy) { teardowns.push_back(destroy); }};
    // Declared before the ScopedWindow members because their initialisers pass it on, and members
    // are initialised in declaration order.
    std::shared_ptr<ProbeWindow::Log> log = std::make_shared<ProbeWindow::Log>();
    ScopedWindow five{
        W::FiveResultWindow,
        ProbeWindow::Factory(W::FiveResultWindow, ui_framework_test::UnmaskedPopProbe(), log)};
    ScopedWindow page{W::ToBattleWindow, ProbeWindow::Factory(W::ToBattleWindow, {}, log)};
    ScopedWindow bar{W::StickWindow, ProbeWindow::Factory(W::StickWindow, {}, log)};
};

TEST_F(FinishAreaTest, TheLastEnemyWinsBringsTheHelicopterAndTheBannerLeadsToBoarding) {
    IndividualAttribute& enemy = Enemy();
    const auto squad = Squad(3);
    data().SetCurrentGoldCount(10);
    // Entry 0 offers no pick, so closing the banner leads straight to boarding.
    SetInterType(0);
    Zone().InitArea();
    EXPECT_EQ(state(), 0);
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(data().IsGameOver) << "the battle's end is not taken while an enemy lives";

    // Two of three soldiers already stand inside while the level is fought.
    Enter(*squad[0]);
    // Two of three is already more than half, but the state is still 0, so these entries are only
    // counted and nobody boards yet.
    Enter(*squad[1]);
    // The death of the last live enemy runs the victory check within this call; no frame is
    // stepped before the expectations below.
    enemy.DestorySelf();
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(RootShown());
    EXPECT_TRUE(Shown(W::VictoryWindow));
    engine::Transform* helicopter = zone->transform().Find("Helicopter(Clone)");
    ASSERT_NE(helicopter, nullptr);
    EXPECT_NEAR(helicopter->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(helicopter->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        FinishArea::kHelicopterState));

    // A later ENEMY_DIE changes nothing.
    zone->EnemyDie();
    Step();
    EXPECT_EQ(zone->transform().childCount(), helicopter->parent()->childCount());
    EXPECT_EQ(state(), 1);

    // Closing the banner turns the state to 2 and the two inside board without moving.
    WindowManager::Instance().CloseWindow(W::VictoryWindow, true);
    // The state passes through 2 and reaches 3 inside the same close call. The zone therefore has
    // to check the units already inside when boarding opens, as no new trigger entry will come for
    // them.
    EXPECT_EQ(state(), 3);
    EXPECT_TRUE(Shown(W::SingleResultWindow));
}

TEST_F(FinishAreaTest, NoVictoryWhenTheSquadFellFirst) {
    IndividualAttribute& enemy = Enemy();
    Zone().InitArea();
    // Takes the battle's end for a defeat before the enemy dies. The victory check that follows
    // finds the end already taken and leaves the state at 0.
    ASSERT_TRUE(data().GameOver());
    enemy.DestorySelf();
    Step();
    EXPECT_EQ(state(), 0);
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Shown(W::VictoryWindow));
}

TEST_F(FinishAreaTest, AnEnemyKilledByAKillVolumeStillEndsTheLevel) {
    IndividualAttribute& enemy = Enemy();
    Squad(1);
    Zone().InitArea();
    auto& pond = engine::GameObject::Create("Pond").AddComponent<DieBoxArea>();
    // A kill-volume death raises no enemy-die event, as AKillVolumeDeathDropsNothingAndTellsNobody
    // in IndividualAttributeTest shows, so this covers a victory that cannot depend on that event.
    pond.OnTriggerEnter(ColliderOf(enemy));
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(Shown(W::VictoryWindow));
}

TEST_F(FinishAreaTest, AShopStopIsWonAtOnceAndBoardingMovesOnToTheNextLevel) {
    // A difficulty of 0 is what makes this level a shop stop. The state goes straight to 2 without
    // a banner, although the helicopter still arrives.
    data().CurrentDiff = 0;
    const auto squad = Squad(1);
    // Read before the zone starts, because boarding raises the player's level.
    const int32_t level = player().GetCurLvl();
    Zone().InitArea();
    EXPECT_EQ(state(), 2);
    EXPECT_FALSE(Shown(W::VictoryWindow));
    EXPECT_NE(zone->transform().Find("Helicopter(Clone)"), nullptr);
    Enter(*squad[0]);
    EXPECT_EQ(state(), 3);
    EXPECT_EQ(player().GetCurLvl(), level + 1);
    // The teardown flag is false when the run moves on to the next level; a special battle that
    // leaves for the chapter page sends true.
    EXPECT_EQ(teardowns, std::vector<bool>{false});
    EXPECT_FALSE(Shown(W::SingleResultWindow));
}

TEST_F(FinishAreaTest, TheTutorialLevelShowsItsArrows) {
    engine::GameObject& map = HandMadeMap({"ArrowRoot"});
    // The map gets its name before the zone is added, since arrowRoot is already expected to be
    // set when Zone() returns, ahead of InitArea.
    map.SetName("Ground07(Clone)");
    data().CurrentChap = 1;
    data().CurrentLevel = 1;
    FinishArea& area = Zone();
    ASSERT_TRUE(area.arrowRoot);
    EXPECT_FALSE(area.arrowRoot->gameObject().activeSelf());
    area.InitArea();
    EXPECT_TRUE(area.arrowRoot->gameObject().activeSelf());
}

// Boarding needs more than half of the squad, or more than 20 units when the squad is large. One
// of 3 is too few and 2 of 3 is enough; 20 of 40 is exactly half and fails, while 21 of 60 boards
// although half would be 30.
TEST_F(FinishAreaTest, EnoughDistinctUnitsInsideBoard) {
    struct Case {
        int squad;
        int inside;
        bool boards;
    };
    const Case cases[] = {{1, 1, true},    {3, 1, false},  {3, 2, true},
                          {40, 20, false}, {40, 21, true}, {60, 21, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.squad) + " / " + std::to_string(c.inside));
        const auto squad = Squad(c.squad);
        // Sets the boarding state by hand, so the case needs no enemy, banner or InitArea.
        data().CurrentOverState = 2;
        Zone();
        for (int i = 0; i < c.inside; ++i) Enter(*squad[static_cast<size_t>(i)]);
        EXPECT_EQ(state(), c.boards ? 3 : 2);
        for (IndividualAttribute* unit : squad) engine::Object::Destroy(&unit->gameObject());
        engine::Object::Destroy(&zone->gameObject());
        WindowManager::Instance().CloseWindow(W::SingleResultWindow, true);
        // Destroy takes effect later, so a frame is stepped to remove this case's units and zone
        // before the next squad is counted.
        Step();
    }
}

TEST_F(FinishAreaTest, AUnitCountsOnceAndStopsCountingWhenItDiesInside) {
    const auto squad = Squad(5);
    data().CurrentOverState = 2;
    Zone();
    engine::GameObject& second = engine::GameObject::Create("SecondCollider");
    second.SetLayer(engine::LayerMask::NameToLayer("Soldier"));
    // The extra collider is on the Soldier layer and a child of squad[0], so it looks like a
    // soldier by layer but belongs to a unit that is already inside.
    second.transform().SetParent(&squad[0]->transform(), false);
    Enter(*squad[0]);
    zone->OnTriggerEnter(second.AddComponent<engine::SphereCollider>());
    Enter(*squad[1]);
    // Three entries came from two units, so the count has to go by unit and not by collider.
    EXPECT_EQ(zone->soldierCount, 2);
    EXPECT_EQ(state(), 2) << "two of five is not more than half";

    // The death changes both sides of the comparison: four units live and one of them is inside.
    // When squad[2] enters, 2 of 4 is exactly half and not enough; squad[3] makes it 3 of 4 and
    // the squad boards.
    squad[1]->DestorySelf();
    Enter(*squad[2]);
    EXPECT_EQ(zone->soldierCount, 2) << "the dead unit no longer counts";
    EXPECT_EQ(state(), 2);
    Enter(*squad[3]);
    EXPECT_EQ(state(), 3);
}

TEST_F(FinishAreaTest, InTheFifthLevelOutsideChapterOneTheMilestoneOpens) {
    struct Case {
        int32_t chap;
        int32_t level;
        W window;
    };
    // CurrentLevel counts from 0, so 4 is the fifth level. The second case fails on the level
    // alone and the third on the chapter alone.
    const Case cases[] = {
        {2, 4, W::FiveResultWindow}, {2, 3, W::SingleResultWindow}, {1, 4, W::SingleResultWindow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.window) + " at " + std::to_string(c.level));
        data().CurrentChap = c.chap;
        data().CurrentLevel = c.level;
        data().CurrentOverState = 2;
        data().SetCurrentGoldCount(20);
        const auto squad = Squad(1);
        Zone();
        Enter(*squad[0]);
        EXPECT_TRUE(Shown(c.window));
        // This fixture registers a probe for the milestone window but none for SingleResultWindow,
        // so only the former has its arguments read.
        if (c.window == W::FiveResultWindow) {
            EXPECT_EQ(LastArgs(c.window), "6");
        }
        WindowManager::Instance().CloseWindow(c.window, true);
        engine::Object::Destroy(&squad[0]->gameObject());
        engine::Object::Destroy(&zone->gameObject());
        Step();
    }
}

// The battle without the pick window built.
class FinishAreaWithoutPickTest : public FinishAreaTest {
protected:
    // An empty factory takes the place of the pick window for the life of the fixture, so a pick
    // that the level table asks for cannot open.
    ScopedWindow noPick{W::RogueChooseWindow, {}};
};

TEST_F(FinishAreaWithoutPickTest, AfterTheBannerALevelWithoutAPickBoardsAndTheStepRunsOnce) {
    struct Case {
        const char* name;
        int32_t interType;
        GamePlayMode mode;
    };
    // No pick window is built: the offers are skipped as a skipped pick is.
    const Case cases[] = {{"board", 0, GamePlayMode::Normal},
                          {"soldier pick", 4, GamePlayMode::Normal},
                          {"buff pick", 1, GamePlayMode::Normal},
                          {"Double", 4, GamePlayMode::Double}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetInterType(c.interType);
        data().CurrentGamePlayMode = c.mode;
        // The previous case won its battle and took its end. Without resetting both values, the
        // next InitArea would find the battle already over and no victory would follow.
        data().CurrentOverState = 0;
        data().IsGameOver = false;
        WinAndCloseBanner();
        // No squad exists here, so nobody can board and the state rests at 2 where it can be
        // observed.
        EXPECT_EQ(state(), 2);
        // Puts the state back by hand so that a repeated step would show: if RecordClose ran its
        // step again, the state would return to 2.
        data().CurrentOverState = 1;
        zone->RecordClose();
        EXPECT_EQ(state(), 1) << "a second RECORD_CLOSE does nothing";
        engine::Object::Destroy(&zone->gameObject());
        Step();
    }
}

TEST_F(FinishAreaTest, ASpecialBattleLeavesForTheChapterPageOnce) {
    data().IsSpecialEneter = true;
    WinAndCloseBanner();
    // A special battle never opens boarding, so the state stays at 1 while the teardown and the
    // page windows take over.
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(teardowns, std::vector<bool>{true});
    EXPECT_TRUE(Shown(W::ToBattleWindow));
    EXPECT_TRUE(Shown(W::StickWindow));
    // Sends the event itself instead of calling the handler, so the once-only rule is also checked
    // along the broadcast path.
    EventCenter::Broadcast(GameEventType::RECORD_CLOSE, {&FinishArea::StaticType()});
    EXPECT_EQ(teardowns.size(), 1u);
}

class FinishAreaPickTest : public FinishAreaTest {
protected:
    ScopedWindow pick{
        W::RogueChooseWindow,
        ProbeWindow::Factory(W::RogueChooseWindow, ui_framework_test::UnmaskedPopProbe(), log)};
};

TEST_F(FinishAreaPickTest, ThePickOfTheLevelTableOpensWithItsKind) {
    // The table's entry and the window's argument use different numbers: entry 4 opens the pick
    // with 3 and entry 1 opens it with 4.
    const std::pair<int32_t, const char*> cases[] = {{4, "3"}, {1, "4"}};
    for (const auto& [interType, kind] : cases) {
        SCOPED_TRACE(interType);
        SetInterType(interType);
        data().CurrentOverState = 0;
        data().IsGameOver = false;
        WinAndCloseBanner();
        // While the pick is open the state stays at 1, so boarding waits for the player's choice.
        EXPECT_EQ(state(), 1);
        EXPECT_EQ(LastArgs(W::RogueChooseWindow), kind);
        WindowManager::Instance().CloseWindow(W::RogueChooseWindow, true);
        engine::Object::Destroy(&zone->gameObject());
        StepSeconds(1.0f);
    }
}

}  // namespace
