// Reads an MS-NRBF stream into a Graph. The whole record set is understood: header, libraries,
// class records with and without member types, class-with-id, strings, member references
// (forward and back), nulls and null runs, primitive, object and string arrays, and
// single-dimensional binary arrays. Damage is reported as an Error, never read past: every count is
// bounded by the bytes left, arrays of records share an element budget of one element per input
// byte, nesting is walked with an explicit stack, and after MessageEnd no byte may follow.
// Streams are limited to 4 GiB.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serial/Graph.h"
#include "engine/serial/Result.h"

namespace engine::serial {

// Supplies the member types of records that carry none (ClassWithMembers and
// SystemClassWithMembers), which only the reader's knowledge of the class can give.
class MemberTypeResolver {
public:
    virtual ~MemberTypeResolver() = default;
    // Fills one type per member name; false when the class or a member is unknown.
    virtual bool Resolve(std::string_view className, std::span<const std::string_view> memberNames,
                         std::vector<MemberType>& types) const = 0;
};

// The graph holds views into `bytes`. Without a resolver, untyped class records with members are
// an error.
Result<Graph> ReadGraph(std::span<const uint8_t> bytes,
                        const MemberTypeResolver* resolver = nullptr);

}  // namespace engine::serial
