// Ground: the land of one map of a given size: the field (MapExtent.h), the land around it with its
// scenery, the border walls that keep the squad in (box colliders on layer 8) and a few flat
// details on the field.
#pragma once

#include <cstdint>
#include <string>

#include "Look.h"
#include "MapExtent.h"
#include "Node.h"

namespace stagegen {

// A map root named `name` holding the ground of `look` at the extent of `mapSize`; `seed`
// varies the scattered scenery.
Node Ground(const std::string& name, const Look& look, int mapSize, uint64_t seed);

}  // namespace stagegen
