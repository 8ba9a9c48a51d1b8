// Reading and writing reflected C++ object graphs as MS-NRBF data files:
//
//     Result<std::shared_ptr<ConfigData>> config = serial::Deserialize<ConfigData>(bytes);
//     if (!config) Log::Error(config.error().Describe());
//     std::vector<uint8_t> bytes = serial::Serialize(saveData);
//
// Deserialize requires the root record to be of class T and binds only the classes T's fields
// declare (and registered classes where a field is declared as object). Damage of any kind is an
// Error with the byte offset; nothing is read past the input.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/serial/ClassInfo.h"
#include "engine/serial/Result.h"

namespace engine::serial {

Result<std::shared_ptr<void>> DeserializeAs(std::span<const uint8_t> bytes,
                                            const ClassInfo& rootType);
std::vector<uint8_t> SerializeAs(const ClassInfo& rootType, const void* root);

template <ReflectedClass T>
Result<std::shared_ptr<T>> Deserialize(std::span<const uint8_t> bytes) {
    auto object = DeserializeAs(bytes, ClassOf<T>());
    if (!object) return object.error();
    return std::static_pointer_cast<T>(std::move(object).value());
}

template <ReflectedClass T>
std::vector<uint8_t> Serialize(const T& root) {
    return SerializeAs(ClassOf<T>(), &root);
}

}  // namespace engine::serial
