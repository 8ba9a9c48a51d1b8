// TypeMatcher: whether what a stream declares fits the C++ types it is bound to: member types
// against field types, class records against expected classes, array records against element
// types, and the member-to-field mapping of a class record. Every binder judges by it, so all of
// them accept the same streams.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/ClassInfo.h"
#include "engine/serial/Graph.h"
#include "engine/serial/TypeOps.h"

namespace engine::serial {

class TypeMatcher {
public:
    // A member that does not fit, and why.
    struct Problem {
        std::string_view member;
        std::string message;
    };

    // Notes a library; those named kGameLibraryName hold the game's classes.
    void AddLibrary(const LibraryRecord& library);
    bool InGameLibrary(int32_t libraryId) const;
    // Whether a declared class type names class `name` of the game or the system library.
    bool ClassTypeMatches(const MemberType& type, std::string_view name, bool inGameLibrary) const;
    // Whether a declared member type fits a field type.
    bool Matches(const TypeOps& type, const MemberType& member) const;
    // Whether records of `meta` are of class `name` of the game or the system library.
    bool IsClass(const ClassMeta& meta, std::string_view name, bool inGameLibrary) const {
        return meta.name == name &&
               (inGameLibrary ? InGameLibrary(meta.libraryId) : meta.libraryId == 0);
    }
    // Whether an array record of `kind` with `element` typed elements holds elements of `type`.
    bool ArrayHolds(ObjectKind kind, const MemberType& element, const TypeOps& type) const;
    // The member index of each field of `type` in records of `meta` (-1: an Optional field they
    // lack). False, with `problem` filled, when a member has no field or does not fit it, or a
    // required field has no member.
    bool MapFields(const ClassInfo& type, const ClassMeta& meta,
                   std::vector<int32_t>& memberOfField, Problem& problem) const;
    // The member index of each of `names` (at most kMaxCollectionMembers) in records of `meta`
    // (-1: missing). False, with `message` filled, when a member is none of `names` or comes
    // twice, or a name other than `optional` has no member.
    static constexpr size_t kMaxCollectionMembers = 4;
    using CollectionIndex = std::array<int32_t, kMaxCollectionMembers>;
    static bool CollectionMembers(const ClassMeta& meta, std::span<const std::string_view> names,
                                  std::string_view optional, CollectionIndex& found,
                                  std::string& message);
    // "Primitive Int32", "Class 'Table_Item'": a declared type for messages.
    static std::string Describe(const MemberType& type);

private:
    std::vector<int32_t> gameLibraries_;
};

}  // namespace engine::serial
