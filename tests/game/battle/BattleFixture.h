// Fixture of the battle data and unit tests: the player fixture (real tables, seeded random, a
// new player), a resources folder of small unit, effect and map templates written by the test,
// a battle object tree shaped like the battle template with both battle managers, and recorders
// for what the battle tells the overlay, the squad health and the finish zone.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/PropsType.h"
#include "game/data/player/PlayerTest.h"

namespace battle_test {

class BattleFixture : public player_test::PlayerTest {
protected:
    BattleFixture();
    ~BattleFixture() override;

    // Builds the battle tree and its managers and sets level `level` of chapter `chap` up.
    void StartBattle(int32_t chap, int32_t level, bool isSpecial = false);
    BattleDataManager& data() const { return *data_; }
    BattleObjectManager& objects() const { return *objects_; }
    // The squad health carrier on the control point, set up with the player's health.
    IndividualAttribute& AddCarrier();
    // A unit created through the object manager at world position `at`; fails the test when its
    // template is missing.
    IndividualAttribute& Unit(int32_t id, BattleArray side, engine::Vector3 at = {});
    // Sets every level of every row of the level table to difficulty `diff`.
    void SetAllLevelsDiff(int32_t diff);

    struct Popup {
        PropsType type;
        std::string text;
    };
    std::vector<Popup> popups;
    std::vector<std::pair<IndividualAttribute*, float>> attacks;
    int bloodAdds = 0;
    int bloodRemoves = 0;
    int enemyDies = 0;
    int recordCloses = 0;
    int goldChanges = 0;

    engine::Ref<engine::GameObject> battle;

private:
    void WriteTemplates() const;
    void ListenToBattle();

    BattleDataManager* data_ = nullptr;
    BattleObjectManager* objects_ = nullptr;
};

}  // namespace battle_test
