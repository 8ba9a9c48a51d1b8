// PropsType: the kind of a pick-up, and the icon key of the battle pop-ups. A value's name is
// part of its pick-up template path ("Props/Props_" + name).
#pragma once

#include <cstdint>
#include <string>

enum class PropsType : int32_t {
    Coin = 0,
    Diamond = 1,
    RecoverHP = 2,
    Character = 3,
    SuitCase = 4,
    MoveSpeed = 5,
    AttackSpeed = 6,
    Damage = 7,
    MaxHP = 8,
    Shield = 9,
};

// The value's name ("Coin"); a value that names no kind gives its number.
std::string PropsTypeName(PropsType type);
