// RewardChests: the two chest models the chest reward window shows, silver and gold: a chest on a
// low plinth whose "MainRoot/MeshRoot" animator breathes while it waits and, on the trigger
// "Die", plays the opening clip "Die": the lid flies open, a glow rises and coins leap out.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "Node.h"

namespace stagegen {

// The silver chest model, named "Chest00".
Node SilverRewardChest();
// The gold chest model, named "Chest01".
Node GoldRewardChest();
// The chests' animator controller and its resource path.
nlohmann::json RewardChestController();
std::string RewardChestControllerPath();

}  // namespace stagegen
