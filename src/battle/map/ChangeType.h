// ChangeType: what a gate on a hand-made map does to the squad that runs through it.
#pragma once

#include <cstdint>

enum class ChangeType : int32_t { Add = 0, Sub = 1, Mul = 2, Div = 3, Weapon = 4, Random = 5 };
