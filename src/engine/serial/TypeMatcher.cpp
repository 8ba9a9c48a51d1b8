/*
 * Compares names, library ids and type codes only; it reads no stream and touches no bound object.
 * The stream's libraries must go through AddLibrary before game classes are judged, because
 * InGameLibrary knows only the ids noted there. ClassTypeMatches is the common test for declared
 * classes, used by Matches for members and by ArrayHolds for elements. MapFields builds on Matches
 * to pair a class record's members with fields, while CollectionMembers pairs members with a fixed
 * list of names.
 */
#include "engine/serial/TypeMatcher.h"

#include <algorithm>

#include "engine/serial/DecodeError.h"
#include "engine/serial/NetNames.h"

namespace engine::serial {

void TypeMatcher::AddLibrary(const LibraryRecord& library) {
    // Several ids may carry the game's name, so all are kept. Other libraries are dropped, and
    // their classes then match neither as game nor as system classes.
    if (library.name == kGameLibraryName) gameLibraries_.push_back(library.id);
}

bool TypeMatcher::InGameLibrary(int32_t libraryId) const {
    return std::find(gameLibraries_.begin(), gameLibraries_.end(), libraryId) !=
           gameLibraries_.end();
}

bool TypeMatcher::ClassTypeMatches(const MemberType& type, std::string_view name,
                                   bool inGameLibrary) const {
    if (type.className != name) return false;
    // The library id is looked at only for BinaryType::Class, since a SystemClass entry has none
    // in the stream.
    return inGameLibrary ? type.binaryType == BinaryType::Class && InGameLibrary(type.libraryId)
                         : type.binaryType == BinaryType::SystemClass;
}

bool TypeMatcher::Matches(const TypeOps& type, const MemberType& member) const {
    switch (type.kind) {
        case FieldKind::Primitive:
            return member.binaryType == BinaryType::Primitive && member.primitive == type.primitive;
        // An enumeration fits either as a plain number of its underlying type or as its class
        // record, which must come from a game library.
        case FieldKind::Enum:
            return (member.binaryType == BinaryType::Primitive &&
                    member.primitive == type.primitive) ||
                   ClassTypeMatches(member, type.fullName, true);
        case FieldKind::String:
            return member.binaryType == BinaryType::String;
        case FieldKind::PrimitiveArray:
            return member.binaryType == BinaryType::PrimitiveArray &&
                   member.primitive == type.primitive;
        case FieldKind::StringArray:
            return member.binaryType == BinaryType::StringArray;
        case FieldKind::ClassArray:
        // Arrays of classes are declared as class types too, so they share the name and library
        // test with single references.
        case FieldKind::ClassRef:
            return ClassTypeMatches(member, type.fullName, type.inGameLibrary);
        case FieldKind::Object:
            return member.binaryType == BinaryType::Object;
        case FieldKind::List:
        case FieldKind::Dictionary:
            // The collections belong to the system library whatever their element types are, hence
            // the fixed false.
            return ClassTypeMatches(member, type.fullName, false);
    }
    return false;
}

bool TypeMatcher::ArrayHolds(ObjectKind kind, const MemberType& element,
                             const TypeOps& type) const {
    switch (type.kind) {
        case FieldKind::Primitive:
            return kind == ObjectKind::PrimitiveArray && element.primitive == type.primitive;
        case FieldKind::String:
            return kind == ObjectKind::Array && element.binaryType == BinaryType::String;
        case FieldKind::Object:
            return kind == ObjectKind::Array && element.binaryType == BinaryType::Object;
        case FieldKind::ClassRef:
            // An object[] says nothing about the classes of its elements, so true here does not
            // prove that each element is of the expected class.
            return kind == ObjectKind::Array &&
                   (element.binaryType == BinaryType::Object ||
                    ClassTypeMatches(element, type.fullName, type.inGameLibrary));
        default:
            return false;
    }
}

// Fills memberOfField by field index with member indexes: fields id, itemName against members
// itemName, id give {1, 0}. After a failure the vector is only partly filled.
bool TypeMatcher::MapFields(const ClassInfo& type, const ClassMeta& meta,
                            std::vector<int32_t>& memberOfField, Problem& problem) const {
    const auto fields = type.fields();
    memberOfField.assign(fields.size(), -1);
    for (size_t m = 0; m < meta.memberNames.size(); ++m) {
        // Members mostly come in the order of the fields.
        const FieldInfo* field = m < fields.size() && fields[m].name == meta.memberNames[m]
                                     ? &fields[m]
                                     : type.FindField(meta.memberNames[m]);
        // Set before the checks so that each failure below names its member. It stays set on
        // success, so problem means something only after false.
        problem.member = meta.memberNames[m];
        if (!field) {
            problem.message = "no such field in the C++ class";
            return false;
        }
        // The subtraction requires FindField to return a pointer into the same fields() span.
        const auto f = static_cast<size_t>(field - fields.data());
        if (memberOfField[f] >= 0) {
            problem.message = "member appears twice";
            return false;
        }
        // Untyped records skip this test, as their types came from a resolver and were not
        // declared by the stream.
        if (meta.typed && !Matches(field->type(), meta.memberTypes[m])) {
            problem.message = "member is declared " + Describe(meta.memberTypes[m]) +
                              ", which does not fit " + Quoted(field->type().fullName);
            return false;
        }
        memberOfField[f] = static_cast<int32_t>(m);
    }
    for (size_t f = 0; f < fields.size(); ++f) {
        // Fields still at -1 had no member; only Optional ones may stay so.
        if (memberOfField[f] < 0 && !fields[f].Has(FieldOptions::Optional)) {
            problem = {fields[f].name, "member is missing"};
            return false;
        }
    }
    return true;
}

// The caller must pass no more than kMaxCollectionMembers names, because found is indexed by name
// position. Names key, value against members value, key give {1, 0, -1, -1}.
bool TypeMatcher::CollectionMembers(const ClassMeta& meta, std::span<const std::string_view> names,
                                    std::string_view optional, CollectionIndex& found,
                                    std::string& message) {
    found.fill(-1);
    for (size_t m = 0; m < meta.memberNames.size(); ++m) {
        const auto it = std::find(names.begin(), names.end(), meta.memberNames[m]);
        const auto index = static_cast<size_t>(it - names.begin());
        // The end test has to come first: for an unknown name index equals names.size(), which may
        // lie outside found.
        if (it == names.end() || found[index] >= 0) {
            message =
                "unexpected member " + Quoted(meta.memberNames[m]) + " in " + Quoted(meta.name);
            return false;
        }
        found[index] = static_cast<int32_t>(m);
    }
    for (size_t n = 0; n < names.size(); ++n) {
        if (found[n] < 0 && names[n] != optional) {
            message = Quoted(meta.name) + " lacks " + Quoted(names[n]);
            return false;
        }
    }
    return true;
}

std::string TypeMatcher::Describe(const MemberType& type) {
    std::string text(BinaryTypeName(type.binaryType));
    // The primitive and the class name are added only when present, so a plain String yields just
    // its type name.
    if (type.primitive != PrimitiveType::None)
        text += " " + std::string(PrimitiveName(type.primitive));
    if (!type.className.empty()) text += " " + Quoted(type.className);
    return text;
}

}  // namespace engine::serial
