/*
 * Maps a kind to its name by position, so kNames must follow the enum's order.
 */
#include "battle/units/PropsType.h"

#include <array>

std::string PropsTypeName(PropsType type) {
    static constexpr std::array<const char*, 10> kNames = {
        "Coin",      "Diamond",     "RecoverHP", "Character", "SuitCase",
        "MoveSpeed", "AttackSpeed", "Damage",    "MaxHP",     "Shield"};
    // A negative value becomes huge here and fails the bound check.
    const auto index = static_cast<size_t>(type);
    if (index < kNames.size()) return kNames[index];
    return std::to_string(static_cast<int32_t>(type));
}
