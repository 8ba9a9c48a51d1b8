// Fixture of the map and area tests: a battle template instance with its two managers, as
// BattleMain sets them up but without a map, so a test places areas and hand-made maps itself
// and sets the level's data by hand.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"
#include "game/battle/BattleTest.h"

namespace battle_test {

class MapAreaTest : public BattleTest {
protected:
    MapAreaTest();

    // The battle template's parent of placed map objects.
    engine::Transform& obstacles() const { return *obstacleRoot_; }
    engine::Transform& sceneRoot() const { return *sceneRoot_; }
    BattleDataManager& data() const { return *data_; }
    BattleObjectManager& objects() const { return *objects_; }

    // A map object placed as the map builder places it.
    engine::GameObject& Place(const std::string& name, const engine::Vector3& at);
    // An empty hand-made map under "SceneRoot" with these children (each may be a slash path).
    engine::GameObject& HandMadeMap(const std::vector<std::string>& children);
    // The live units of a side.
    std::vector<IndividualAttribute*> Units(BattleArray side) const {
        return objects_->GetSoldier(side);
    }
    // Names of the objects directly under the obstacle parent.
    std::vector<std::string> Placed() const;

private:
    engine::Transform* obstacleRoot_ = nullptr;
    engine::Transform* sceneRoot_ = nullptr;
    BattleDataManager* data_ = nullptr;
    BattleObjectManager* objects_ = nullptr;
};

}  // namespace battle_test
