// The template fields of every component type that describes them, by type. A type's fields
// include those of its base types, so a derived component is set and cloned as its bases are.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/FieldInfo.h"

namespace engine {

struct TypeInfo;

class FieldRegistry {
public:
    static void Register(const TypeInfo& type, std::vector<std::unique_ptr<FieldInfo>> fields);
    // The fields of `type` and of its base types, the type's own first.
    static const std::vector<const FieldInfo*>& FieldsOf(const TypeInfo& type);
    // The field named `name` of `type` or a base type (the most derived one), or null.
    static const FieldInfo* Find(const TypeInfo& type, std::string_view name);
};

}  // namespace engine
