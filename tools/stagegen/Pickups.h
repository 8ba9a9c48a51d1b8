// Pickups: the pick-up templates "Props/Props_<kind>" the battle drops: a coin, a diamond, a
// health pack, the fire-rate boost and the shield, each a small spinning model over a blob shadow
// with a trigger the soldiers walk into; and the loot box, a chest on the enemy layer (so the
// squad's projectiles hit it) whose "MainRoot/MeshRoot" animator shakes on "OnHit" and opens on
// "Die".
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "Node.h"

namespace stagegen {

// The collected pick-ups: template name ("Props_Coin") and root.
std::vector<Node> CollectedPickups();
// The meshes the collected pick-ups name: resource path and mesh.
std::vector<std::pair<std::string, nlohmann::json>> PickupMeshes();
// The loot box "Props_SuitCase".
Node LootBox();
// The loot box's controller and its resource path.
nlohmann::json LootBoxController();
std::string LootBoxControllerPath();

}  // namespace stagegen
