/*
 * Moves a primitive between its C++ object and the low bytes of a 64-bit value.
 */
#include "engine/serial/TypeOps.h"

#include <bit>
#include <cstring>

namespace engine::serial {

static_assert(std::endian::native == std::endian::little,
              "primitive values are copied in the file's little-endian order");

uint64_t LoadPrimitive(const void* source, PrimitiveType type) {
    if (type == PrimitiveType::Boolean) return *static_cast<const bool*>(source) ? 1 : 0;
    // Bytes above the primitive's width stay zero: an int16_t of -1 loads as 0xFFFF, without sign
    // extension.
    uint64_t bits = 0;
    std::memcpy(&bits, source, PrimitiveSize(type));
    return bits;
}

void StorePrimitive(void* target, PrimitiveType type, uint64_t bits) {
    if (type == PrimitiveType::Boolean) {
        *static_cast<bool*>(target) = bits != 0;
        return;
    }
    std::memcpy(target, &bits, PrimitiveSize(type));
}

}  // namespace engine::serial
