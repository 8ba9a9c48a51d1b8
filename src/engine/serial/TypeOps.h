// The type-erased description of one C++ field type that the reader and the writer work from:
// its kind, its .NET names, its element types and the few operations that reach into it (sizes,
// elements, the object a reference holds). One static instance exists per C++ type (TypeOpsFor.h).
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/serial/Nrbf.h"

namespace engine::serial {

static_assert(std::endian::native == std::endian::little,
              "primitive values are copied in the file's little-endian order");

class ClassInfo;
struct EnumInfo;

enum class FieldKind : uint8_t {
    Primitive,       // bool, integers, float, double
    Enum,            // an enumeration with a registered .NET name
    String,          // std::string
    PrimitiveArray,  // std::vector of a primitive: int[], float[]
    StringArray,     // std::vector<std::string>: string[]
    ClassArray,      // std::vector<std::shared_ptr<T>>: T[]
    ClassRef,        // std::shared_ptr<T>
    Object,          // AnyObject: a field declared as object
    List,            // List<T>
    Dictionary,      // Dictionary<K, V>
};

struct TypeOps {
    FieldKind kind = FieldKind::Primitive;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, Enum (underlying), PrimitiveArray
    const TypeOps* element = nullptr;           // arrays and List: the element; Dictionary: the key
    const TypeOps* value = nullptr;             // Dictionary: value
    const ClassInfo& (*classInfo)() = nullptr;  // ClassRef
    const EnumInfo& (*enumInfo)() = nullptr;    // Enum

    std::string fullName;       // "System.Int32[]", "Table_Item", "System.Collections.Generic..."
    std::string qualifiedName;  // with the library, as generic arguments name a type
    bool inGameLibrary = false;
    // ClassRef: "T[]"; Dictionary: the array of its pairs, "...KeyValuePair`2[[K],[V]][]".
    std::string arrayName;
    // Dictionary: the names of its key/value pair struct and of its equality comparer.
    std::string pairName;
    std::string comparerName;

    // Sequences (PrimitiveArray, StringArray, ClassArray, List) and Dictionary: element count.
    size_t (*size)(const void* container) = nullptr;
    // Sequences: resizing and element addresses (contiguous for primitive elements).
    void (*resize)(void* sequence, size_t count) = nullptr;
    const void* (*at)(const void* sequence, size_t index) = nullptr;
    void* (*mutableAt)(void* sequence, size_t index) = nullptr;
    // ClassRef: the object referred to (null for none), and setting it.
    const void* (*target)(const void* reference) = nullptr;
    void (*assign)(void* reference, std::shared_ptr<void> object) = nullptr;
    // ClassRef: shares the object referred to.
    std::shared_ptr<void> (*share)(const void* reference) = nullptr;
    // Dictionary: entries in insertion order. The inserts take an integer key's bits or a string
    // key and return the new value slot, or null when the key is present already.
    const void* (*keyAt)(const void* dictionary, size_t index) = nullptr;
    const void* (*valueAt)(const void* dictionary, size_t index) = nullptr;
    void (*clear)(void* dictionary) = nullptr;
    // Dictionary: room for `count` entries, so value slots stay where they are while inserting.
    void (*reserve)(void* dictionary, size_t count) = nullptr;
    void* (*insertInteger)(void* dictionary, uint64_t keyBits) = nullptr;
    void* (*insertString)(void* dictionary, std::string_view key) = nullptr;
};

// The low bytes of `bits` as a T at `target`, which need not be aligned.
template <class T>
void StoreBits(void* target, uint64_t bits) {
    const auto value = static_cast<T>(bits);
    std::memcpy(target, &value, sizeof value);
}

// Loads and stores a primitive (or an enumeration's underlying value) as little-endian bits.
// Inline: the binder stores every number through it.
inline uint64_t LoadPrimitive(const void* source, PrimitiveType type) {
    if (type == PrimitiveType::Boolean) return *static_cast<const bool*>(source) ? 1 : 0;
    uint64_t bits = 0;
    std::memcpy(&bits, source, PrimitiveSize(type));
    return bits;
}
inline void StorePrimitive(void* target, PrimitiveType type, uint64_t bits) {
    // One store of the value's own width.
    switch (PrimitiveSize(type)) {
        case 1:
            if (type == PrimitiveType::Boolean) {
                *static_cast<bool*>(target) = bits != 0;
            } else {
                *static_cast<uint8_t*>(target) = static_cast<uint8_t>(bits);
            }
            return;
        case 2:
            StoreBits<uint16_t>(target, bits);
            return;
        case 4:
            StoreBits<uint32_t>(target, bits);
            return;
        case 8:
            StoreBits<uint64_t>(target, bits);
            return;
        default:
            return;
    }
}

// Fills a sequence of primitives with the first `count` little-endian elements at `bytes`.
inline void StorePrimitives(const TypeOps& sequence, void* target, const uint8_t* bytes,
                            size_t count) {
    const PrimitiveType type = sequence.element->primitive;
    sequence.resize(target, count);
    if (count == 0) return;
    if (type == PrimitiveType::Boolean) {
        for (size_t i = 0; i < count; ++i)
            StorePrimitive(sequence.mutableAt(target, i), type, bytes[i]);
        return;
    }
    std::memcpy(sequence.mutableAt(target, 0), bytes, count * PrimitiveSize(type));
}

}  // namespace engine::serial
