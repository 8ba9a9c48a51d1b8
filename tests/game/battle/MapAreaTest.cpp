/*
 * Instantiates the battle template, adds the object and data managers to its control root and
 * keeps pointers to the obstacle and scene roots for the helpers. Placed objects go through the
 * object manager and land under the obstacle root, while hand-made maps are plain object trees
 * under the scene root. A missing template throws, so a test stops at once instead of running on
 * null pointers.
 */
#include "game/battle/MapAreaTest.h"

#include <gtest/gtest.h>

#include "battle/flow/BattleSceneControl.h"
#include "engine/assets/Resources.h"

namespace battle_test {

MapAreaTest::MapAreaTest() {
    engine::GameObject* battle =
        engine::Resources::Instantiate(BattleSceneControl::kBattleTemplate);
    if (!battle) throw std::runtime_error("the battle template is missing");
    engine::GameObject& control = battle->transform().Find("ControlRoot")->gameObject();
    objects_ = &control.AddComponent<BattleObjectManager>();
    data_ = &control.AddComponent<BattleDataManager>();
    data_->CurrentChap = 2;
    data_->CurrentDiff = 2;
    data_->CurrentMapId = 2;
    obstacleRoot_ = battle->transform().Find("ControlRoot/Obstacle");
    sceneRoot_ = battle->transform().Find("SceneRoot");
}

engine::GameObject& MapAreaTest::Place(const std::string& name, const engine::Vector3& at) {
    engine::GameObject* placed = objects_->CreateObstacle(name, obstacleRoot_, at, false);
    if (!placed) throw std::runtime_error("no template Stage/" + name);
    return *placed;
}

engine::GameObject& MapAreaTest::HandMadeMap(const std::vector<std::string>& children) {
    engine::GameObject& map = engine::GameObject::Create("Ground0X(Clone)");
    map.transform().SetParent(sceneRoot_, false);
    for (const std::string& path : children) {
        engine::Transform* parent = &map.transform();
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            // On the last segment slash is npos, and substr cuts the huge length down to the end
            // of the string.
            const std::string name = path.substr(start, slash - start);
            engine::Transform* child = parent->Find(name);
            // An existing child is reused, so "EnemyArea/A" and "EnemyArea/B" share one
            // "EnemyArea" parent.
            if (!child) {
                child = &engine::GameObject::Create(name).transform();
                child->SetParent(parent, false);
            }
            parent = child;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
    }
    return map;
}

std::vector<std::string> MapAreaTest::Placed() const {
    std::vector<std::string> names;
    for (const engine::Transform* child : obstacleRoot_->children()) {
        // Objects already marked for destruction can still hang under the parent, so they are left
        // out.
        if (!child->gameObject().isDestroying()) names.push_back(child->gameObject().name());
    }
    return names;
}

}  // namespace battle_test
