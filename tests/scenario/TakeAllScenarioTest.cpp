// Chapter 1's shop stop in the real game: the squad walks into "Shop03", which opens the
// take-all shop and halts the squad; its button grants buffs 9, 12 and 15 once however often it
// is tapped; the squad then walks on, boards and the next level follows.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/map/ShopArea.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "scenario/LevelLoopScenarioTest.h"
#include "ui/framework/ScriptCommands.h"
#include "ui/screens/VeryCleanWindow.h"

namespace {

constexpr uint32_t kSeed = 20270115;

class TakeAllScenarioTest : public LevelLoopScenarioTest {
protected:
    // Walks the squad up to the shop until its window shows; false if it never does.
    bool WalkIntoTheShop() {
        const ShopArea* shop = engine::World::Current().FindObjectOfType<ShopArea>();
        if (!shop || shop->gameObject().name() != "Shop03(Clone)") return false;
        const engine::Vector3 counter = shop->transform().position() + engine::Vector3(0, 0, -1.3f);
        for (int frame = 0; frame < 60 * 30 && !Visible("VeryCleanWindow"); frame += 20) {
            LevelPilot::PressTowards(counter, 19);
            Frames(20);
        }
        return Visible("VeryCleanWindow");
    }
};

TEST_F(TakeAllScenarioTest, ChapterOnesShopStopGrantsItsThreeBuffsOnceAndTheSquadBoards) {
    Boot();
    engine::Random::SetSeed(kSeed);
    ASSERT_EQ(Player().GetCurLvl(), 0);
    Launch();
    ASSERT_TRUE(WalkIntoTheShop());
    EXPECT_TRUE(Battle()->SoldierStop) << "the squad stands while the shop is up";

    const std::string button = Named(WindowName::VeryCleanWindow, "Btn-BuyAll");
    // Two taps that land in one frame.
    ASSERT_FALSE(ScriptCommands::TapPath(button));
    ASSERT_FALSE(ScriptCommands::TapPath(button));
    Frames(30);
    EXPECT_FALSE(Visible("VeryCleanWindow"));
    EXPECT_FALSE(Battle()->SoldierStop);
    const auto buffs = Player().GetCurBattleBuffList();
    EXPECT_EQ(buffs.size(), VeryCleanWindow::kBuffIds.size());
    for (int32_t id : VeryCleanWindow::kBuffIds) {
        const int32_t* count = buffs.find(id);
        EXPECT_TRUE(count && *count == 1) << "buff " << id;
    }

    // The squad walks on into the finish zone and boards; the next level follows.
    for (int frame = 0; frame < 60 * 60 && Player().GetCurLvl() == 0; frame += 20) {
        ASSERT_FALSE(Visible("VeryCleanWindow")) << "the shop opened again on the way out";
        LevelPilot::Steer(19);
        Frames(20);
    }
    EXPECT_EQ(Player().GetCurLvl(), 1);
}

}  // namespace
