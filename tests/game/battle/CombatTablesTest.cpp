// The shipped tables give the battle's units what they read from them: enemy kinds with health,
// attack and speed in every chapter and a period, reduction or speed factor that fits their role;
// bombers that throw from outside their own blast; battle buff rows of the kinds the shops hand
// out; soldiers that attack at every level and table soldiers with a value for every chapter.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/ConfigData.h"
#include "game/data/player/PlayerTest.h"

namespace {

// Kinds of battle buff rows.
constexpr int32_t kMaxHpRow = 2;
constexpr int32_t kMoveSpeedRow = 5;
constexpr int32_t kShieldRow = 6;
constexpr int32_t kExtraSoldierRow = 8;
// The last chapter whose statistics the table soldiers read.
constexpr size_t kTableSoldierMaxLevel = 24;

class CombatTablesTest : public player_test::PlayerTest {
protected:
    size_t Chapters() { return config().Table_Chapter.size(); }
    const Table_Monster& Monster(int32_t id) {
        const auto& rows = config().Table_Monster;
        const auto it =
            std::find_if(rows.begin(), rows.end(), [id](const auto& row) { return row->id == id; });
        if (it == rows.end()) throw std::runtime_error("no enemy row " + std::to_string(id));
        return **it;
    }
};

TEST_F(CombatTablesTest, EveryEnemyKindFitsItsRoleInEveryChapter) {
    enum class Role { Contact, Shield, Bomber, Fast };
    const struct {
        int32_t id;
        Role role;
    } kinds[] = {{2001, Role::Contact}, {2002, Role::Shield}, {2003, Role::Bomber},
                 {2004, Role::Fast},    {2005, Role::Fast},   {2006, Role::Bomber},
                 {2007, Role::Bomber}};
    for (const auto& kind : kinds) {
        const Table_Monster& row = Monster(kind.id);
        ASSERT_GE(std::min({row.atk.size(), row.hp.size(), row.speed.size(), row.param.size()}),
                  Chapters())
            << kind.id;
        for (size_t c = 0; c < Chapters(); ++c) {
            EXPECT_GT(row.hp[c], 0) << kind.id << " chapter " << c + 1;
            EXPECT_GT(row.atk[c], 0) << kind.id << " chapter " << c + 1;
            EXPECT_GT(row.speed[c], 0) << kind.id << " chapter " << c + 1;
            const float param = row.param[c];
            switch (kind.role) {
                case Role::Contact:
                    break;
                case Role::Shield:
                    // The damage reduction: 1 or more would heal with every hit.
                    EXPECT_GT(param, 0) << kind.id << " chapter " << c + 1;
                    EXPECT_LT(param, 1) << kind.id << " chapter " << c + 1;
                    break;
                case Role::Bomber:
                    // The attack period: without one the bomber never throws.
                    EXPECT_GT(param, 0) << kind.id << " chapter " << c + 1;
                    break;
                case Role::Fast:
                    // The move speed factor.
                    EXPECT_GT(param, 0) << kind.id << " chapter " << c + 1;
                    break;
            }
        }
    }
}

TEST_F(CombatTablesTest, BombersThrowFromOutsideTheirBlast) {
    ASSERT_FALSE(config().Table_Constvar.empty());
    const Table_Constvar& constants = *config().Table_Constvar[0];
    EXPECT_GT(constants.bombRange, 0);
    EXPECT_GT(static_cast<float>(constants.bombDis), constants.bombRange);
}

TEST_F(CombatTablesTest, BattleBuffRowsGiveTheBuffsTheShopsHandOut) {
    const auto& rows = config().Table_Buff;
    ASSERT_GE(rows.size(), 18u);
    EXPECT_EQ(rows[15]->buffType, kShieldRow) << "row 16 is the team shield";
    int moveSpeedRows = 0;
    for (const auto& row : rows) {
        EXPECT_EQ(row->buffType == kExtraSoldierRow, row->id == 18) << row->id;
        if (row->buffType >= kMaxHpRow && row->buffType <= kMoveSpeedRow) {
            EXPECT_GT(row->buffNum, 0) << row->id;
        }
        if (row->buffType == kMoveSpeedRow) ++moveSpeedRows;
    }
    EXPECT_GT(moveSpeedRows, 0);
}

TEST_F(CombatTablesTest, SoldiersAttackAtEveryLevelAndTableSoldiersInEveryChapter) {
    const size_t lastTableLevel = std::min(Chapters(), kTableSoldierMaxLevel);
    for (const auto& row : config().Table_Soldier) {
        for (float speed : row->atkSpd) EXPECT_GT(speed, 0) << row->id;
        EXPECT_GT(row->atkDistance, 0) << row->id;
        if (row->id != 1101 && row->id != 1201) continue;
        EXPECT_GT(row->atk.size(), lastTableLevel) << row->id;
        EXPECT_GT(row->atkSpd.size(), lastTableLevel) << row->id;
    }
}

}  // namespace
