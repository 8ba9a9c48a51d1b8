// SeekerType: how a unit's seeker chooses its target.
#pragma once

#include <cstdint>

enum class SeekerType : int32_t {
    ClosestTarget = 0,  // the nearest enemy within attack distance, chosen anew at every question
    RandomTarget = 1,   // the first unit of the opposing side, held until it is gone
};
