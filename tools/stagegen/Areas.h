// Areas: the stage objects the map builder places by name: the enemy area marker, the spawn
// pad, the finish zone (a landing pad with its hidden boarding marker "Root"), the three shop
// stalls, the boss area of hand-made maps and the helicopter with its animator controller.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "Node.h"

namespace stagegen {

// Wake radius of an enemy area: a soldier this close wakes the group.
constexpr float kEnemyAreaRadius = 3.5f;
constexpr float kBossAreaRadius = 4.5f;
constexpr float kFinishRadius = 3.0f;
constexpr int kBossId = 2006;

Node EnemyArea(const std::string& name);
Node SpawnArea(const std::string& name);
Node FinishArea(const std::string& name);
// Shop stalls "Shop00" (buffs), "Shop01" (soldiers) and "Shop03" (the take-all shop).
Node Shop(int shop);
Node BossArea(const std::string& name);
Node Helicopter();

// The helicopter's controller: states "HelicopterExit", "HelicopterEnter" and its rotors.
nlohmann::json HelicopterController();
// The controller's resource path.
std::string HelicopterControllerPath();

}  // namespace stagegen
