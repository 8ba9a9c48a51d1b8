// Fights in the real game: a chapter-2 fighting level launched with a saved squad of six soldiers
// of four kinds and steered through the on-screen joystick as a finger steers it. The squad moves
// in formation at its speed, glides out after the release and a soldier pushed off its slot walks
// back; held towards the first enemy group, the squad wakes it, shoots it down and every death is
// counted once; the same seed and the same input play the same fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LevelPilot.h"
#include "battle/control/Joystick.h"
#include "battle/control/ThirdPersonSolution.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/map/EnemyArea.h"
#include "battle/map/FinishArea.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/IndividualSeeker.h"
#include "core/data/PlayerCtr.h"
#include "core/services/EventCenter.h"
#include "engine/math/Random.h"
#include "scenario/WindowScenarioTest.h"
#include "ui/framework/WindowManager.h"

namespace {

constexpr uint32_t kSeed = 20260102;
constexpr float kSlotTolerance = 0.1f + 1e-3f;

int enemyDeaths = 0;
void CountEnemyDeath() {
    ++enemyDeaths;
}

class CombatScenarioTest : public WindowScenarioTest {
protected:
    ~CombatScenarioTest() override { Quit(); }

    static BattleObjectManager& Objects() { return *BattleObjectManager::TryGet(); }
    static engine::Transform& ControlPoint() { return *Objects().ControlPoint(); }
    static std::vector<IndividualAttribute*> Units(BattleArray side) {
        return Objects().GetSoldier(side);
    }
    static float SlotGap(const IndividualAttribute& unit) {
        return (unit.transform().position() - (ControlPoint().position() + unit.CurrentOffset))
            .magnitude();
    }

    // Boots, saves a squad of the hero and five soldiers of three kinds, and launches chapter 2
    // level 1 from the chapter page, declining the trial soldier.
    void LaunchSquad() {
        Boot();
        while (Player().GetCurChap() < 2 || Player().GetCurLvl() < 1) Player().RefreshCurLvl();
        for (const int32_t kind : {1002, 1002, 1003, 1003, 1006}) {
            Player().RefreshBattleSquadList(kind);
        }
        Frames(2);
        engine::Random::SetSeed(kSeed);
        Tap(PathIn(WindowName::ToBattleWindow, "LowerPart/Btn_toBattle"));
        Frames(30);
        Tap(PathIn(WindowName::FreeTrialWindow, "BgPanel/Buttons/Btn_GiveUp"));
        Frames(150);  // the graph scans and the camera settles
        ASSERT_NE(BattleObjectManager::TryGet(), nullptr);
    }

    static void Hold(engine::Vector2 delta, int frames) {
        ASSERT_TRUE(LevelPilot::Press(delta, frames)) << "the joystick is not on the screen";
    }
    static void HoldTowards(const engine::Vector3& target, int frames) {
        ASSERT_TRUE(LevelPilot::PressTowards(target, frames))
            << "the joystick is not on the screen";
    }

    // The awake-able enemy area nearest to the squad.
    static EnemyArea* FirstGroup() {
        EnemyArea* nearest = nullptr;
        float best = 0;
        for (EnemyArea* area :
             ControlPoint().root().gameObject().GetComponentsInChildren<EnemyArea>()) {
            const float d = (area->transform().position() - ControlPoint().position()).magnitude();
            if (!nearest || d < best) {
                nearest = area;
                best = d;
            }
        }
        return nearest;
    }
    static float NearestEnemyDistance() {
        float best = 1e9f;
        for (const IndividualAttribute* enemy : Units(BattleArray::Red)) {
            best = std::min(
                best, (enemy->transform().position() - ControlPoint().position()).magnitude());
        }
        return best;
    }

    // Where every unit stands and how healthy it is, in registry order.
    static std::vector<float> Snapshot() {
        std::vector<float> state;
        const engine::Vector3 point = ControlPoint().position();
        state.insert(state.end(), {point.x, point.y, point.z});
        for (const BattleArray side : {BattleArray::Blue, BattleArray::Red}) {
            for (const IndividualAttribute* unit : Units(side)) {
                const engine::Vector3 p = unit->transform().position();
                state.insert(state.end(), {static_cast<float>(unit->AttributeId), p.x, p.y, p.z,
                                           unit->CurrentHp()});
            }
        }
        return state;
    }
};

TEST_F(CombatScenarioTest, TheJoystickCarriesTheSquadInFormationAndItGlidesOutAfterTheRelease) {
    LaunchSquad();
    const std::vector<IndividualAttribute*> squad = Units(BattleArray::Blue);
    ASSERT_GE(squad.size(), 6u);
    std::set<int32_t> kinds;
    for (const IndividualAttribute* unit : squad) kinds.insert(unit->AttributeId);
    EXPECT_GE(kinds.size(), 3u);
    const auto* steering = ControlPoint().gameObject().GetComponent<ThirdPersonSolution>();
    ASSERT_NE(steering, nullptr);

    Hold({0, 200}, 120);
    Frames(20);
    const engine::Vector3 from = ControlPoint().position();
    Frames(60);  // one second: 50 fixed steps
    const engine::Vector3 moved = ControlPoint().position() - from;
    EXPECT_NEAR(moved.z, steering->speed, steering->speed * 0.03f);
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
    for (const IndividualAttribute* unit : squad) {
        EXPECT_LE(SlotGap(*unit), kSlotTolerance) << "soldier " << unit->AttributeId;
    }

    Frames(40);  // released
    const engine::Vector3 released = ControlPoint().position();
    Frames(60);
    const engine::Vector3 glided = ControlPoint().position();
    EXPECT_GT(glided.z - released.z, 0.1f) << "no glide after the release";
    Frames(30);
    EXPECT_NEAR((ControlPoint().position() - glided).magnitude(), 0.0f, 1e-4f)
        << "the squad did not stop";

    IndividualAttribute& pushed = *squad[1];
    pushed.transform().SetPosition(pushed.transform().position() + engine::Vector3(1.2f, 0, 0));
    Frames(10);
    EXPECT_GT(SlotGap(pushed), kSlotTolerance);
    Frames(180);
    EXPECT_LE(SlotGap(pushed), kSlotTolerance) << "the pushed soldier did not walk back";
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(CombatScenarioTest, HeldTowardsTheFirstGroupTheSquadWakesItShootsItDownAndCountsEachDeath) {
    LaunchSquad();
    enemyDeaths = 0;
    EventCenter::AddListener(GameEventType::ENEMY_DIE, FinishArea::StaticType(),
                             CallBack<>(&CountEnemyDeath));
    EnemyArea* group = FirstGroup();
    ASSERT_NE(group, nullptr);
    const engine::Vector3 target = group->transform().position();
    const std::vector<engine::Ref<IndividualAttribute>> groupEnemies = group->curEnemyList;
    ASSERT_FALSE(groupEnemies.empty());
    std::vector<engine::Ref<IndividualAttribute>> enemies;
    for (IndividualAttribute* enemy : Units(BattleArray::Red)) enemies.emplace_back(enemy);
    const auto awake = [&groupEnemies] {
        return std::any_of(groupEnemies.begin(), groupEnemies.end(), [](const auto& enemy) {
            const auto* seeker = enemy ? enemy->template GetComponent<IndividualSeeker>() : nullptr;
            return seeker && seeker->SeekerSwitch;
        });
    };

    // Steer in short holds, aimed anew each time, until the group wakes.
    for (int hold = 0; hold < 60 && !awake(); ++hold) {
        HoldTowards(target, 15);
        Frames(16);
    }
    ASSERT_TRUE(awake()) << "the squad never woke the first group";

    bool anyBullet = false;
    float lowestHp = 1e9f;
    const auto groupDown = [&groupEnemies] {
        return std::all_of(groupEnemies.begin(), groupEnemies.end(),
                           [](const auto& enemy) { return !enemy || enemy->IsDying(); });
    };
    for (int frame = 0; frame < 3600 && !groupDown(); ++frame) {
        Frames(1);
        anyBullet = anyBullet || !Objects().battleBulletList.empty();
        for (const auto& enemy : groupEnemies) {
            if (enemy) lowestHp = std::min(lowestHp, enemy->CurrentHp());
        }
    }
    EXPECT_TRUE(anyBullet) << "no soldier fired a projectile";
    EXPECT_EQ(lowestHp, 0.0f) << "no enemy of the group was shot down";
    EXPECT_TRUE(groupDown()) << "the group still stands after a minute";
    Frames(200);  // the dead are removed 2.5 s after their death
    int died = 0;
    for (const auto& enemy : enemies) died += (!enemy || enemy->IsDying()) ? 1 : 0;
    EXPECT_GE(died, static_cast<int>(groupEnemies.size()));
    EXPECT_EQ(enemyDeaths, died) << "ENEMY_DIE is not sent once per death";
    EventCenter::RemoveListener(GameEventType::ENEMY_DIE, FinishArea::StaticType(),
                                CallBack<>(&CountEnemyDeath));
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(CombatScenarioTest, TheSameSeedAndTheSameInputPlayTheSameFight) {
    const auto play = [this] {
        LaunchSquad();
        const engine::Vector3 target = FirstGroup()->transform().position();
        for (int hold = 0; hold < 20; ++hold) {
            HoldTowards(target, 15);
            Frames(16);
        }
        Frames(1200 - 20 * 16);
        std::vector<float> state = Snapshot();
        Quit();
        // A fresh player for the second run: only the data file stays.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
            if (entry.path().filename() != "StreamingAssets") std::filesystem::remove_all(entry);
        }
        return state;
    };
    const std::vector<float> first = play();
    const std::vector<float> second = play();
    ASSERT_GT(first.size(), 3u);
    EXPECT_EQ(first, second);
}

}  // namespace
