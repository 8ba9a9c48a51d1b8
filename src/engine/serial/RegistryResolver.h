// Member types for records that carry none, from what the program knows by name: the reflected
// classes and enumerations of the registry and the standard List, Dictionary and KeyValuePair
// records.
#pragma once

#include "engine/serial/GraphReader.h"

namespace engine::serial {

class RegistryResolver : public MemberTypeResolver {
public:
    bool Resolve(std::string_view className, std::span<const std::string_view> memberNames,
                 std::vector<MemberType>& types) const override;
};

}  // namespace engine::serial
