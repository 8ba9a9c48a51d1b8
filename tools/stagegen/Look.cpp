/*
 * Picks the look for a map type; a type other than 0, 1 or 2 throws and gets no default look.
 */
#include "Look.h"

#include <stdexcept>
#include <string>

namespace stagegen {

const Look& LookOf(int mapType) {
    switch (mapType) {
        case 0:
            return GrassLook();
        case 1:
            return DesertLook();
        case 2:
            return SnowLook();
        default:
            throw std::invalid_argument("no map look " + std::to_string(mapType));
    }
}

}  // namespace stagegen
