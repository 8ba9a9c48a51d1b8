// Battles in the real game: launched from the chapter page (chapter 1's tutorial level) and
// through the trial offer (a chapter-2 fighting level with a saved squad), each built with its
// map, squad, enemy groups, finish zone and helicopter under a camera that frames the squad; the
// tear-down and rebuild that the level-end windows ask for; and one battle at a time whatever
// arrives twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/flow/BattleSceneControl.h"
#include "battle/map/EnemyArea.h"
#include "battle/map/FinishArea.h"
#include "battle/units/IndividualAttribute.h"
#include "core/data/PlayerCtr.h"
#include "core/services/EventCenter.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "scenario/WindowScenarioTest.h"
#include "ui/framework/WindowManager.h"

namespace {

// Tolerance per axis when two positions are compared, since both come out of float arithmetic.
constexpr float kEps = 1e-3f;

// The tests act through taps on the real windows or through broadcast events, let frames pass, and
// then read the result from the scene roots and the battle managers. Nothing here starts a battle
// by itself, so each test launches one first and then waits long enough for it to be built.
class BattleScenarioTest : public WindowScenarioTest {
protected:
    // The fixture's destructor runs even when an ASSERT has left the test body early, so the game
    // is shut down after a failed test too.
    ~BattleScenarioTest() override { Quit(); }

    void TapLaunch() {
        // Seeded right before the tap, so the random draws of the launch do not depend on how many
        // were used up while booting.
        engine::Random::SetSeed(20240607);
        Tap(PathIn(WindowName::ToBattleWindow, "LowerPart/Btn_toBattle"));
        Frames(30);
    }
    // Boots, advances the player to chapter 1 level 1 and launches it from the chapter page.
    void LaunchTutorial() {
        Boot();
        Player().RefreshCurLvl();
        Frames(2);
        TapLaunch();
    }

    // Roots already being destroyed are passed over, so a battle on its way out is not counted
    // beside its successor. The pointers are plain ones: fetch them anew after a tear-down.
    static std::vector<engine::GameObject*> Battles() {
        std::vector<engine::GameObject*> battles;
        for (engine::GameObject* root : engine::World::Current().roots()) {
            if (root->name() == "BaseMap(Clone)" && !root->isDestroying()) battles.push_back(root);
        }
        return battles;
    }
    // False asks for the level to be built again after the tear-down, true for nothing to follow.
    static void TearDown(bool isDestory) {
        EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_DESTORY,
                               {&BattleSceneControl::StaticType()}, isDestory);
    }
    // Sends the create event directly, without the chapter page, so that it can arrive while a
    // battle is running.
    static void Create(int32_t chap, int32_t level) {
        EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_CREATE,
                               {&BattleSceneControl::StaticType()}, chap, level, false);
    }
    // Needs a running battle: after a final tear-down TryGet gives null.
    static std::vector<IndividualAttribute*> Units(BattleArray side) {
        return BattleObjectManager::TryGet()->GetSoldier(side);
    }
    // Sums the planned groups, so groups of 3 and 4 enemies give 7.
    static int TotalEnemies(const BattleDataManager& data) {
        int total = 0;
        for (const auto& group : data.CurrentMonsterDataList)
            total += static_cast<int>(group.size());
        return total;
    }
    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, kEps);
        EXPECT_NEAR(actual.y, expected.y, kEps);
        EXPECT_NEAR(actual.z, expected.z, kEps);
    }

    // What every built battle shows: the map under "SceneRoot", the squad in its slots around
    // the control point at the spawn area, one enemy area per planned group with the group's
    // enemies, the finish zone, the drop-off helicopter and the camera on the squad.
    void ExpectBuilt(engine::GameObject& battle, const std::string& mapName, size_t squadSize) {
        // An ASSERT in this helper ends only the helper; the calling test goes on with its next
        // line.
        const BattleDataManager* data = BattleDataManager::TryGet();
        ASSERT_NE(data, nullptr);
        engine::Transform* sceneRoot = battle.transform().Find("SceneRoot");
        ASSERT_NE(sceneRoot, nullptr);
        ASSERT_EQ(sceneRoot->childCount(), 1);
        // An empty name skips this check, for levels whose map the test does not pin down.
        if (!mapName.empty()) {
            EXPECT_EQ(sceneRoot->GetChild(0)->gameObject().name(), mapName);
        }

        engine::Transform* controlPoint = BattleObjectManager::TryGet()->ControlPoint();
        ASSERT_NE(controlPoint, nullptr);
        // The spawn area is either a clone under the obstacles or a part of the map itself, so the
        // second place is searched only when the first has none.
        const engine::Transform* spawn =
            battle.transform().Find("ControlRoot/Obstacle/SpawnArea(Clone)");
        if (!spawn) spawn = sceneRoot->GetChild(0)->Find("SpawnArea");
        ASSERT_NE(spawn, nullptr);
        ExpectNear(controlPoint->position(), spawn->position());
        const std::vector<IndividualAttribute*> squad = Units(BattleArray::Blue);
        // Must stop here on a mismatch, because the lines below index the squad up to squadSize.
        ASSERT_EQ(squad.size(), squadSize);
        const auto n = static_cast<int32_t>(squadSize);
        // Only the first soldier is compared by where it stands. The others are held to their
        // assigned offset, so one that is still walking to its slot does not fail the check.
        ExpectNear(squad[0]->transform().position(),
                   controlPoint->position() + BattleDataManager::GetSoldierOffset(0, n));
        for (int32_t i = 0; i < n; ++i) {
            ExpectNear(squad[static_cast<size_t>(i)]->CurrentOffset,
                       BattleDataManager::GetSoldierOffset(i, n));
        }
        EXPECT_NE(spawn->Find("Helicopter(Clone)"), nullptr) << "no drop-off helicopter";

        // Inactive areas are left out, so they cannot push the number above the planned waves.
        int areas = 0;
        for (const EnemyArea* area : battle.GetComponentsInChildren<EnemyArea>()) {
            areas += area->gameObject().activeInHierarchy() ? 1 : 0;
        }
        EXPECT_EQ(areas, data->CurrentMonsterWaves());
        // Without this, a level with no waves and no areas would pass the equality above.
        EXPECT_GT(data->CurrentMonsterWaves(), 0);
        EXPECT_EQ(static_cast<int>(Units(BattleArray::Red).size()), TotalEnemies(*data));
        const std::vector<FinishArea*> finish = battle.GetComponentsInChildren<FinishArea>();
        ASSERT_EQ(finish.size(), 1u);
        EXPECT_TRUE(finish[0]->gameObject().name() == "FinishArea(Clone)" ||
                    finish[0]->gameObject().name() == "FinishArea");

        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        // In viewport space x and y run from 0 to 1 across the picture and z is the distance in
        // front of the camera. A point behind the camera can still land within 0 to 1, hence the
        // check of z.
        const engine::Vector3 view = camera->WorldToViewportPoint(controlPoint->position());
        EXPECT_GT(view.z, 0.0f) << "the squad is behind the camera";
        EXPECT_GT(view.x, 0.0f);
        EXPECT_LT(view.x, 1.0f);
        EXPECT_GT(view.y, 0.0f);
        EXPECT_LT(view.y, 1.0f);
    }
};

TEST_F(BattleScenarioTest, TheTutorialLevelBringsTheLeaderAloneOnItsHandMadeMap) {
    LaunchTutorial();
    Frames(90);  // the camera eases onto the squad
    const std::vector<engine::GameObject*> battles = Battles();
    ASSERT_EQ(battles.size(), 1u);
    const BattleDataManager* data = BattleDataManager::TryGet();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CurrentChap, 1);
    EXPECT_EQ(data->CurrentLevel, 1);
    EXPECT_EQ(data->CurrentDiff, 7);
    EXPECT_EQ(data->CurrentGamePlayMode, GamePlayMode::Double);
    ExpectBuilt(*battles[0], "Ground07(Clone)", 1);
    // The tutorial's leader is 1001, not the 1000 that heads the squad in the chapter-2 test.
    EXPECT_EQ(Units(BattleArray::Blue)[0]->AttributeId, 1001);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(BattleScenarioTest, AChapterTwoLevelThroughTheTrialOfferBringsTheSavedSquadInFormation) {
    Boot();
    while (Player().GetCurChap() < 2 || Player().GetCurLvl() < 1) Player().RefreshCurLvl();
    // Kind 1003 is saved twice and must come back as two soldiers; with the leader the four make
    // the squad of 5 expected below.
    for (const int32_t kind : {1002, 1003, 1003, 1004}) Player().RefreshBattleSquadList(kind);
    Frames(2);
    TapLaunch();
    // At this level the tap brings up the offer first, and the battle is built only after it is
    // declined.
    ASSERT_TRUE(Visible("FreeTrialWindow"));
    EXPECT_TRUE(Battles().empty());
    Tap(PathIn(WindowName::FreeTrialWindow, "BgPanel/Buttons/Btn_GiveUp"));
    Frames(90);
    const std::vector<engine::GameObject*> battles = Battles();
    ASSERT_EQ(battles.size(), 1u);
    const BattleDataManager* data = BattleDataManager::TryGet();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CurrentChap, 2);
    EXPECT_EQ(data->CurrentLevel, 1);
    EXPECT_GT(data->CurrentDiff, 0);
    EXPECT_EQ(data->CurrentGamePlayMode, GamePlayMode::Normal);
    ExpectBuilt(*battles[0], "", 5);
    std::vector<int32_t> kinds;
    for (const IndividualAttribute* unit : Units(BattleArray::Blue))
        kinds.push_back(unit->AttributeId);
    // The leader's place is checked before sorting, which loses the order; the rest may stand in
    // any order.
    EXPECT_EQ(kinds[0], 1000);
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int32_t>{1000, 1002, 1003, 1003, 1004}));
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(BattleScenarioTest, ATearDownWithFalseRebuildsTheLevelAndOneWithTrueLeavesNothing) {
    LaunchTutorial();
    ASSERT_EQ(Battles().size(), 1u);
    // These references turn false once their object is destroyed, where plain pointers would
    // dangle. They have to be collected before the tear-down.
    std::vector<engine::Ref<engine::GameObject>> old = {Battles()[0]};
    for (IndividualAttribute* unit : Units(BattleArray::Blue))
        old.emplace_back(&unit->gameObject());
    for (IndividualAttribute* unit : Units(BattleArray::Red)) old.emplace_back(&unit->gameObject());
    for (EnemyArea* area : Battles()[0]->GetComponentsInChildren<EnemyArea>()) {
        old.emplace_back(&area->gameObject());
    }
    // The joystick sits under the UI's stick station, outside the battle's root, so its removal
    // needs a check of its own.
    const engine::Transform* joystick = UIRoot::stickStation->Find("Joystick");
    ASSERT_NE(joystick, nullptr) << "the joystick was not moved to the stick station";
    old.emplace_back(&joystick->gameObject());

    TearDown(false);
    // At 60 frames a second this is 1 s, short of the 1.5 s wait; the 40 frames further down bring
    // it to about 1.67 s, just past it.
    Frames(60);
    EXPECT_TRUE(Battles().empty()) << "the rebuild waits 1.5 s";
    for (const auto& object : old) EXPECT_FALSE(object) << "an object of the old battle is left";
    Frames(40);
    ASSERT_EQ(Battles().size(), 1u);
    EXPECT_EQ(BattleDataManager::TryGet()->CurrentLevel, 1);
    ExpectBuilt(*Battles()[0], "Ground07(Clone)", 1);

    TearDown(true);
    // 2.5 s, well beyond the rebuild's wait, so a rebuild that was started after all would show.
    Frames(150);
    EXPECT_TRUE(Battles().empty());
    EXPECT_EQ(BattleObjectManager::TryGet(), nullptr);
    EXPECT_EQ(BattleDataManager::TryGet(), nullptr);
    EXPECT_EQ(UIRoot::stickStation->Find("Joystick"), nullptr);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(BattleScenarioTest, RepeatedTearDownsAndACreateDuringABattleLeaveOneBattle) {
    LaunchTutorial();
    // The running battle must refuse this request, leaving one error in the log and the battle in
    // place.
    Create(1, 1);
    Frames(2);
    EXPECT_EQ(Battles().size(), 1u);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "a battle is already running"), 1);

    // Two requests in the same frame and a third half a second later, while the rebuild is still
    // pending, must together lead to a single rebuild.
    TearDown(false);
    TearDown(false);
    Frames(30);
    TearDown(false);
    // 2 s after the last request, enough even if that request had started the 1.5 s wait afresh.
    Frames(120);
    ASSERT_EQ(Battles().size(), 1u);
    // Checked before the fight thins the enemy groups out.
    ExpectBuilt(*Battles()[0], "Ground07(Clone)", 1);
    // Another 2 s, to catch a second rebuild that comes late.
    Frames(120);
    EXPECT_EQ(Battles().size(), 1u);
    // Still only the error from the Create above: a surplus rebuild attempted during the new
    // battle would have logged another.
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "a battle is already running"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

}  // namespace
