/*
 * Looks up the field's extent for a map size counted from 1, and throws outside 1 to kMapSizes.
 */
#include "MapExtent.h"

#include <stdexcept>
#include <string>

namespace stagegen {

Extent ExtentOf(int mapSize) {
    constexpr Extent kExtents[] = {{4, 6}, {4, 8}, {5, 8}, {5, 10}, {5, 12}};
    // The check guards the table index below, so kMapSizes must not exceed the table's five
    // entries.
    if (mapSize < 1 || mapSize > kMapSizes) {
        throw std::invalid_argument("no map size " + std::to_string(mapSize));
    }
    return kExtents[mapSize - 1];
}

}  // namespace stagegen
