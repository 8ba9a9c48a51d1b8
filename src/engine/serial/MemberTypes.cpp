/*
 * Translates a field's TypeOps into the member type that a class record declares for it.
 * DeclaredType serves fields and ItemsType the backing array of a list; both keep no state and
 * pass class names through ClassType, which settles whether a library id goes along.
 */
#include "engine/serial/MemberTypes.h"

namespace engine::serial {
namespace {

// A SystemClass member carries only a name on the wire, so its id is fixed at 0; a Class member
// needs the id of its library record.
MemberType ClassType(std::string_view name, bool inGameLibrary, int32_t gameLibraryId) {
    if (inGameLibrary) return {BinaryType::Class, PrimitiveType::None, name, gameLibraryId};
    return {BinaryType::SystemClass, PrimitiveType::None, name, 0};
}

}  // namespace

MemberType DeclaredType(const TypeOps& type, FieldOptions options, int32_t gameLibraryId) {
    switch (type.kind) {
        case FieldKind::Primitive:
            return {BinaryType::Primitive, type.primitive, {}, 0};
        case FieldKind::Enum:
            // The option alone decides the form: with it the enumeration is declared as a game
            // library class, whatever inGameLibrary says, and otherwise as its bare primitive.
            if (HasOption(options, FieldOptions::EnumRecord)) {
                return ClassType(type.fullName, true, gameLibraryId);
            }
            return {BinaryType::Primitive, type.primitive, {}, 0};
        case FieldKind::String:
            return {BinaryType::String, PrimitiveType::None, {}, 0};
        case FieldKind::PrimitiveArray:
            return {BinaryType::PrimitiveArray, type.primitive, {}, 0};
        case FieldKind::StringArray:
            return {BinaryType::StringArray, PrimitiveType::None, {}, 0};
        case FieldKind::ClassArray:
        // An array of classes is declared by class name like a single object, not as ObjectArray.
        case FieldKind::ClassRef:
            return ClassType(type.fullName, type.inGameLibrary, gameLibraryId);
        case FieldKind::Object:
            return {BinaryType::Object, PrimitiveType::None, {}, 0};
        case FieldKind::List:
        case FieldKind::Dictionary:
            return ClassType(type.fullName, false, 0);
    }
    return {};
}

MemberType ItemsType(const TypeOps& element, int32_t gameLibraryId) {
    switch (element.kind) {
        case FieldKind::Primitive:
            return {BinaryType::PrimitiveArray, element.primitive, {}, 0};
        case FieldKind::String:
            return {BinaryType::StringArray, PrimitiveType::None, {}, 0};
        case FieldKind::ClassRef:
            // The member holds the array, so it is declared under arrayName, not under the
            // element's own fullName.
            return ClassType(element.arrayName, element.inGameLibrary, gameLibraryId);
        default:
            return {BinaryType::ObjectArray, PrimitiveType::None, {}, 0};
    }
}

}  // namespace engine::serial
