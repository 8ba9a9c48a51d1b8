/*
 * Works out member types for class records that carry none. Resolve tries registered classes, then
 * registered enumerations, then the generic list, dictionary and pair names; the first kind that
 * matches gives the final answer. Primitives are reported exactly, because their values lie inline
 * without a record header and the reader must know their width. Everything else becomes kRecord,
 * as the record that follows describes itself.
 */
#include "engine/serial/RegistryResolver.h"

#include "engine/serial/ClassRegistry.h"
#include "engine/serial/MemberTypes.h"
#include "engine/serial/NetNames.h"

namespace engine::serial {
namespace {

// A member whose value is a record of its own.
constexpr MemberType kRecord{};

// None is also what PrimitiveFromQualifiedName returns for strings and classes, so those arguments
// end up as records.
MemberType PrimitiveOrRecord(PrimitiveType type) {
    return type == PrimitiveType::None ? kRecord : MemberType{BinaryType::Primitive, type, {}, 0};
}

// Resolves each name through `typeOf`; false when it knows a name not.
template <class TypeOf>
bool ResolveEach(std::span<const std::string_view> names, std::vector<MemberType>& types,
                 TypeOf typeOf) {
    // Clearing first keeps one entry per name, in the order of `names`. After a failure the vector
    // holds just the entries before the unknown name, so it is usable only when the result is
    // true.
    types.clear();
    for (std::string_view name : names) {
        MemberType type;
        if (!typeOf(name, type)) return false;
        types.push_back(type);
    }
    return true;
}

}  // namespace

bool RegistryResolver::Resolve(std::string_view className,
                               std::span<const std::string_view> memberNames,
                               std::vector<MemberType>& types) const {
    using namespace members;
    if (const ClassInfo* info = ClassRegistry::Find(className)) {
        return ResolveEach(memberNames, types, [info](std::string_view name, MemberType& type) {
            const FieldInfo* field = info->FindField(name);
            if (!field) return false;
            // Library id 0 will do here: only a primitive declaration is kept, and that has no
            // library.
            const MemberType declared = DeclaredType(field->type(), field->options, 0);
            // An enumeration field stays primitive unless it has EnumRecord; with that option it
            // is declared as a class and so becomes kRecord.
            type = declared.binaryType == BinaryType::Primitive ? declared : kRecord;
            return true;
        });
    }
    if (const EnumInfo* info = ClassRegistry::FindEnum(className)) {
        return ResolveEach(memberNames, types, [info](std::string_view name, MemberType& type) {
            // The type is set before the name is checked, which does no harm because ResolveEach
            // drops it on false.
            type = PrimitiveOrRecord(info->underlying);
            return name == kEnumValue;
        });
    }
    // The element type is not needed, since _items is an array record whatever it holds.
    if (!GenericArguments(className, kListName).empty()) {
        return ResolveEach(memberNames, types, [](std::string_view name, MemberType& type) {
            type = name == kItems ? kRecord : kInt32Member;
            return name == kItems || name == kSize || name == kVersion;
        });
    }
    if (!GenericArguments(className, kDictionaryName).empty()) {
        return ResolveEach(memberNames, types, [](std::string_view name, MemberType& type) {
            const bool count = name == kDictionaryVersion || name == kHashSize;
            type = count ? kInt32Member : kRecord;
            return count || name == kComparer || name == kPairs;
        });
    }
    // The arguments are views into className, and the lambda borrows the vector; both outlast the
    // ResolveEach call.
    const auto arguments = GenericArguments(className, kPairName);
    if (arguments.size() == 2) {
        return ResolveEach(
            memberNames, types, [&arguments](std::string_view name, MemberType& type) {
                // Key and value are typed separately: for a pair of System.Int32 and System.String
                // the key is an inline Int32 and the value a record.
                if (name == kKey)
                    type = PrimitiveOrRecord(PrimitiveFromQualifiedName(arguments[0]));
                if (name == kValue)
                    type = PrimitiveOrRecord(PrimitiveFromQualifiedName(arguments[1]));
                return name == kKey || name == kValue;
            });
    }
    return false;
}

}  // namespace engine::serial
