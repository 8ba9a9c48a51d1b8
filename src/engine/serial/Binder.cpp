#include "engine/serial/Binder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/serial/AnyObject.h"
#include "engine/serial/ClassRegistry.h"
#include "engine/serial/DecodeError.h"
#include "engine/serial/MemberTypes.h"
#include "engine/serial/NetNames.h"

namespace engine::serial {
namespace {

// Names the member being bound, for messages.
struct Where {
    const Object* record;
    std::string_view owner;
    std::string_view member;
};

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

class GraphBinder {
public:
    explicit GraphBinder(const Graph& graph)
        : graph_(graph), bound_(graph.objects.size()), mappingsOfMeta_(graph.classes.size()) {
        for (const LibraryRecord& library : graph.libraries) {
            if (library.name == kGameLibraryName) gameLibraries_.push_back(library.id);
        }
    }

    std::shared_ptr<void> Run(const ClassInfo& rootType) {
        const Object& root = *graph_.Root();
        if (root.kind != ObjectKind::Class || graph_.Meta(root).name != rootType.name()) {
            Fail(root, "the root is " + Describe(root) + ", expected " + Quoted(rootType.name()));
        }
        std::shared_ptr<void> object =
            BindClass(rootType, graph_.IndexOf(root.id), {&root, "root", {}});
        while (!work_.empty()) {
            const Work next = work_.back();
            work_.pop_back();
            Fill(next);
        }
        return object;
    }

private:
    struct Work {
        const ClassInfo* type;
        void* object;
        const Object* record;
    };

    // For one class metadata bound to one C++ class: the member index of each field (-1: an
    // Optional field the records lack).
    struct Mapping {
        const ClassInfo* type = nullptr;
        std::vector<int32_t> memberOfField;
        std::vector<const TypeOps*> typeOfField;
    };

    [[noreturn]] static void Fail(const Object& at, const std::string& message) {
        throw DecodeError(at.offset, message);
    }
    [[noreturn]] static void Fail(const Where& where, const std::string& message) {
        std::string prefix(where.owner);
        if (!where.member.empty()) prefix += "." + std::string(where.member);
        throw DecodeError(where.record->offset, prefix + ": " + message);
    }

    std::string Describe(const Object& object) const {
        switch (object.kind) {
            case ObjectKind::Class:
                return "class " + Quoted(graph_.Meta(object).name);
            case ObjectKind::String:
                return "a string";
            case ObjectKind::PrimitiveArray:
                return "an array of " + std::string(PrimitiveName(object.element.primitive));
            case ObjectKind::Array:
                return "an array of " + std::string(BinaryTypeName(object.element.binaryType)) +
                       (object.element.className.empty() ? ""
                                                         : " " + Quoted(object.element.className));
        }
        return "an object";
    }

    std::string Describe(const Value& value) const {
        switch (value.kind) {
            case Value::Kind::Null:
                return "null";
            case Value::Kind::Primitive:
                return "a value of type " + std::string(PrimitiveName(value.type));
            case Value::Kind::Reference:
                return Describe(*graph_.Referenced(value));
        }
        return "a value";
    }

    bool InGameLibrary(int32_t libraryId) const {
        return std::find(gameLibraries_.begin(), gameLibraries_.end(), libraryId) !=
               gameLibraries_.end();
    }

    bool ClassTypeMatches(const MemberType& type, std::string_view name, bool inGameLibrary) const {
        if (type.className != name) return false;
        return inGameLibrary ? type.binaryType == BinaryType::Class && InGameLibrary(type.libraryId)
                             : type.binaryType == BinaryType::SystemClass;
    }

    // Whether a declared member type fits a field type.
    bool Matches(const TypeOps& type, const MemberType& member) const {
        switch (type.kind) {
            case FieldKind::Primitive:
                return member.binaryType == BinaryType::Primitive &&
                       member.primitive == type.primitive;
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
            case FieldKind::ClassRef:
                return ClassTypeMatches(member, type.fullName, type.inGameLibrary);
            case FieldKind::Object:
                return member.binaryType == BinaryType::Object;
            case FieldKind::List:
            case FieldKind::Dictionary:
                return ClassTypeMatches(member, type.fullName, false);
        }
        return false;
    }

    // The record of a class object of the expected (system or game) class.
    const Object& ExpectClass(const Value& value, std::string_view name, bool inGameLibrary,
                              const Where& where) const {
        const Object* object = graph_.Referenced(value);
        if (!object || object->kind != ObjectKind::Class) {
            Fail(where, "expected class " + Quoted(name) + ", found " + Describe(value));
        }
        const ClassMeta& meta = graph_.Meta(*object);
        const bool library = inGameLibrary ? InGameLibrary(meta.libraryId) : meta.libraryId == 0;
        if (meta.name != name || !library) {
            Fail(where, "expected class " + Quoted(name) + ", found " + Describe(*object) +
                            (meta.name == name ? " of another library" : ""));
        }
        return *object;
    }

    // The object bound to the record at `index` of the graph's objects, made on first use.
    std::shared_ptr<void> BindClass(const ClassInfo& type, uint32_t index, const Where& where) {
        Bound& bound = bound_[index];
        if (bound.type) {
            if (bound.type != &type) {
                Fail(where, "object " + std::to_string(graph_.objects[index].id) + " is bound as " +
                                Quoted(bound.type->name()) + " and as " + Quoted(type.name()));
            }
            return bound.object;
        }
        Value reference;
        reference.kind = Value::Kind::Reference;
        reference.bits = index;
        const Object& record =
            ExpectClass(reference, type.name(), type.library() == Library::Game, where);
        bound = {&type, type.Create()};
        work_.push_back({&type, bound.object.get(), &record});
        return bound.object;
    }

    const Mapping& MappingFor(const ClassInfo& type, const Object& record) {
        // Records of one metadata are nearly always bound to one class.
        std::vector<Mapping>& mappings = mappingsOfMeta_[record.meta];
        for (const Mapping& known : mappings) {
            if (known.type == &type) return known;
        }
        Mapping& mapping = mappings.emplace_back();
        mapping.type = &type;
        const ClassMeta& meta = graph_.Meta(record);
        const auto fields = type.fields();
        mapping.memberOfField.assign(fields.size(), -1);
        for (const FieldInfo& field : fields) mapping.typeOfField.push_back(&field.type());
        for (size_t m = 0; m < meta.memberNames.size(); ++m) {
            const Where where{&record, type.name(), meta.memberNames[m]};
            const FieldInfo* field = type.FindField(meta.memberNames[m]);
            if (!field) Fail(where, "no such field in the C++ class");
            const auto f = static_cast<size_t>(field - fields.data());
            if (mapping.memberOfField[f] >= 0) Fail(where, "member appears twice");
            if (meta.typed && !Matches(field->type(), meta.memberTypes[m])) {
                Fail(where, "member is declared " + Describe(meta.memberTypes[m]) +
                                ", which does not fit " + Quoted(field->type().fullName));
            }
            mapping.memberOfField[f] = static_cast<int32_t>(m);
        }
        for (size_t f = 0; f < fields.size(); ++f) {
            if (mapping.memberOfField[f] < 0 && !fields[f].Has(FieldOptions::Optional)) {
                Fail(Where{&record, type.name(), fields[f].name}, "member is missing");
            }
        }
        return mapping;
    }

    static std::string Describe(const MemberType& type) {
        std::string text(BinaryTypeName(type.binaryType));
        if (type.primitive != PrimitiveType::None)
            text += " " + std::string(PrimitiveName(type.primitive));
        if (!type.className.empty()) text += " " + Quoted(type.className);
        return text;
    }

    void Fill(const Work& work) {
        const Mapping& mapping = MappingFor(*work.type, *work.record);
        const auto values = graph_.ValuesOf(*work.record);
        const auto fields = work.type->fields();
        for (size_t f = 0; f < fields.size(); ++f) {
            const int32_t member = mapping.memberOfField[f];
            if (member < 0) continue;
            const FieldInfo& field = fields[f];
            const TypeOps& type = *mapping.typeOfField[f];
            const Value& value = values[static_cast<size_t>(member)];
            // Numbers are most members; they are stored here without the general dispatch.
            if (type.kind == FieldKind::Primitive && value.kind == Value::Kind::Primitive &&
                value.type == type.primitive) {
                StorePrimitive(field.get(work.object), type.primitive, value.bits);
                continue;
            }
            BindValue(type, field.get(work.object), value,
                      {work.record, work.type->name(), field.name});
        }
    }

    // The members of a collection record by name, in the order of `names` (at most
    // kMaxCollectionMembers); `optional` members may be missing.
    static constexpr size_t kMaxCollectionMembers = 4;
    std::array<const Value*, kMaxCollectionMembers> CollectionMembers(
        const Object& record, std::initializer_list<std::string_view> names,
        std::initializer_list<std::string_view> optional, const Where& where) const {
        const ClassMeta& meta = graph_.Meta(record);
        const auto values = graph_.ValuesOf(record);
        std::array<const Value*, kMaxCollectionMembers> found{};
        for (size_t m = 0; m < meta.memberNames.size(); ++m) {
            size_t index = 0;
            for (std::string_view name : names) {
                if (name == meta.memberNames[m]) break;
                ++index;
            }
            if (index == names.size() || found[index]) {
                Fail(where, "unexpected member " + Quoted(meta.memberNames[m]) + " in " +
                                Quoted(meta.name));
            }
            found[index] = &values[m];
        }
        size_t index = 0;
        for (std::string_view name : names) {
            bool canMiss = false;
            for (std::string_view o : optional) canMiss = canMiss || o == name;
            if (!found[index++] && !canMiss)
                Fail(where, Quoted(meta.name) + " lacks " + Quoted(name));
        }
        return found;
    }

    // Checks a collection member's declared type where the record declares types.
    void ExpectMemberType(const Object& record, std::string_view name, bool fits,
                          const Where& where) const {
        if (graph_.Meta(record).typed && !fits) {
            Fail(where, "member " + Quoted(name) + " of " + Quoted(graph_.Meta(record).name) +
                            " has the wrong type");
        }
    }

    const MemberType* DeclaredMember(const Object& record, std::string_view name) const {
        const ClassMeta& meta = graph_.Meta(record);
        for (size_t m = 0; m < meta.memberNames.size(); ++m) {
            if (meta.memberNames[m] == name) return &meta.memberTypes[m];
        }
        return nullptr;
    }

    int32_t ExpectInt32(const Value* value, const Where& where) const {
        if (value->kind != Value::Kind::Primitive || value->type != PrimitiveType::Int32) {
            Fail(where, "expected an Int32, found " + Describe(*value));
        }
        return static_cast<int32_t>(value->bits);
    }

    // Whether an array record holds elements of type `element`.
    bool ArrayHolds(const Object& array, const TypeOps& element) const {
        switch (element.kind) {
            case FieldKind::Primitive:
                return array.kind == ObjectKind::PrimitiveArray &&
                       array.element.primitive == element.primitive;
            case FieldKind::String:
                return array.kind == ObjectKind::Array &&
                       array.element.binaryType == BinaryType::String;
            case FieldKind::Object:
                return array.kind == ObjectKind::Array &&
                       array.element.binaryType == BinaryType::Object;
            case FieldKind::ClassRef:
                return array.kind == ObjectKind::Array &&
                       (array.element.binaryType == BinaryType::Object ||
                        ClassTypeMatches(array.element, element.fullName, element.inGameLibrary));
            default:
                return false;
        }
    }

    const Object& ExpectArray(const Value& value, const TypeOps& element,
                              const Where& where) const {
        const Object* array = graph_.Referenced(value);
        if (!array || !ArrayHolds(*array, element)) {
            Fail(where,
                 "expected an array of " + Quoted(element.fullName) + ", found " + Describe(value));
        }
        return *array;
    }

    // The first `count` elements of an array record into a sequence.
    void BindElements(const TypeOps& element, const TypeOps& sequence, void* target,
                      const Object& array, size_t count, const Where& where) {
        sequence.resize(target, count);
        if (count == 0) return;
        if (element.kind == FieldKind::Primitive) {
            const auto bytes = graph_.BytesOf(array);
            const size_t size = PrimitiveSize(element.primitive);
            if (element.primitive == PrimitiveType::Boolean) {
                for (size_t i = 0; i < count; ++i)
                    StorePrimitive(sequence.mutableAt(target, i), element.primitive, bytes[i]);
            } else {
                std::memcpy(sequence.mutableAt(target, 0), bytes.data(), count * size);
            }
            return;
        }
        const auto values = graph_.ValuesOf(array);
        for (size_t i = 0; i < count; ++i) {
            BindValue(element, sequence.mutableAt(target, i), values[i], where);
        }
    }

    void BindValue(const TypeOps& type, void* target, const Value& value, const Where& where) {
        const bool isNull = value.kind == Value::Kind::Null;
        switch (type.kind) {
            case FieldKind::Primitive:
                if (value.kind != Value::Kind::Primitive || value.type != type.primitive) {
                    Fail(where, "expected " + std::string(PrimitiveName(type.primitive)) +
                                    ", found " + Describe(value));
                }
                StorePrimitive(target, type.primitive, value.bits);
                return;
            case FieldKind::Enum:
                BindEnum(type, target, value, where);
                return;
            case FieldKind::String: {
                auto& text = *static_cast<std::string*>(target);
                if (isNull) {
                    text.clear();
                    return;
                }
                const Object* object = graph_.Referenced(value);
                if (!object || object->kind != ObjectKind::String) {
                    Fail(where, "expected a string, found " + Describe(value));
                }
                text.assign(object->text);
                return;
            }
            case FieldKind::PrimitiveArray:
            case FieldKind::StringArray:
            case FieldKind::ClassArray: {
                const TypeOps& element = *type.element;
                if (isNull) {
                    type.resize(target, 0);
                    return;
                }
                const Object& array = ExpectArray(value, element, where);
                BindElements(element, type, target, array, array.count, where);
                return;
            }
            case FieldKind::ClassRef:
                type.assign(target,
                            isNull ? nullptr : BindReference(type.classInfo(), value, where));
                return;
            case FieldKind::Object:
                *static_cast<AnyObject*>(target) =
                    isNull ? AnyObject{} : BindAnyObject(value, where);
                return;
            case FieldKind::List:
                if (isNull) {
                    type.resize(target, 0);
                    return;
                }
                BindList(type, target, ExpectClass(value, type.fullName, false, where), where);
                return;
            case FieldKind::Dictionary:
                type.clear(target);
                if (isNull) return;
                BindDictionary(type, target, ExpectClass(value, type.fullName, false, where),
                               where);
                return;
        }
    }

    std::shared_ptr<void> BindReference(const ClassInfo& type, const Value& value,
                                        const Where& where) {
        if (value.kind != Value::Kind::Reference) {
            Fail(where, "expected class " + Quoted(type.name()) + ", found " + Describe(value));
        }
        return BindClass(type, static_cast<uint32_t>(value.bits), where);
    }

    AnyObject BindAnyObject(const Value& value, const Where& where) {
        const Object* object = graph_.Referenced(value);
        if (!object || object->kind != ObjectKind::Class) {
            Fail(where, "expected an object of a known class, found " + Describe(value));
        }
        const ClassInfo* type = ClassRegistry::Find(graph_.Meta(*object).name);
        if (!type) Fail(where, Describe(*object) + " is not a known class");
        return AnyObject(
            BindClass(*type, static_cast<uint32_t>(object - graph_.objects.data()), where), *type);
    }

    void BindEnum(const TypeOps& type, void* target, const Value& value, const Where& where) {
        if (value.kind == Value::Kind::Primitive && value.type == type.primitive) {
            StorePrimitive(target, type.primitive, value.bits);
            return;
        }
        if (value.kind != Value::Kind::Reference) {
            Fail(where, "expected " + Quoted(type.fullName) + ", found " + Describe(value));
        }
        const Object& record = ExpectClass(value, type.fullName, true, where);
        const auto values = graph_.ValuesOf(record);
        const ClassMeta& meta = graph_.Meta(record);
        if (meta.memberNames.size() != 1 || meta.memberNames[0] != members::kEnumValue ||
            values[0].kind != Value::Kind::Primitive || values[0].type != type.primitive) {
            Fail(where, "enumeration record " + Quoted(type.fullName) + " must hold one " +
                            std::string(PrimitiveName(type.primitive)) + " value__");
        }
        StorePrimitive(target, type.primitive, values[0].bits);
    }

    void BindList(const TypeOps& type, void* target, const Object& record, const Where& where) {
        using namespace members;
        const auto found = CollectionMembers(record, {kItems, kSize, kVersion}, {kVersion}, where);
        const MemberType* items = DeclaredMember(record, kItems);
        ExpectMemberType(record, kItems,
                         items && *items == ItemsType(*type.element, items->libraryId), where);
        ExpectMemberType(record, kSize, *DeclaredMember(record, kSize) == kInt32Member, where);
        if (found[2]) {
            ExpectMemberType(record, kVersion, *DeclaredMember(record, kVersion) == kInt32Member,
                             where);
            ExpectInt32(found[2], where);
        }
        const int32_t size = ExpectInt32(found[1], where);
        if (found[0]->kind == Value::Kind::Null) {
            if (size != 0)
                Fail(where, "list of " + std::to_string(size) + " items has no items array");
            type.resize(target, 0);
            return;
        }
        const Object& array = ExpectArray(*found[0], *type.element, where);
        if (size < 0 || static_cast<uint32_t>(size) > array.count) {
            Fail(where, "list size " + std::to_string(size) + " does not fit its " +
                            std::to_string(array.count) + " item slots");
        }
        BindElements(*type.element, type, target, array, static_cast<size_t>(size), where);
    }

    void BindDictionary(const TypeOps& type, void* target, const Object& record,
                        const Where& where) {
        using namespace members;
        const auto found = CollectionMembers(
            record, {kDictionaryVersion, kComparer, kHashSize, kPairs}, {kPairs}, where);
        ExpectInt32(found[0], where);
        ExpectInt32(found[2], where);
        const MemberType* comparer = DeclaredMember(record, kComparer);
        ExpectMemberType(record, kComparer,
                         comparer->binaryType == BinaryType::SystemClass ||
                             comparer->binaryType == BinaryType::Object,
                         where);
        if (!found[3] || found[3]->kind == Value::Kind::Null) return;
        ExpectMemberType(record, kPairs,
                         ClassTypeMatches(*DeclaredMember(record, kPairs), type.arrayName, false),
                         where);
        const Object* pairs = graph_.Referenced(*found[3]);
        if (!pairs || pairs->kind != ObjectKind::Array ||
            !(pairs->element.binaryType == BinaryType::Object ||
              ClassTypeMatches(pairs->element, type.pairName, false))) {
            Fail(where, "expected an array of " + Quoted(type.pairName) + ", found " +
                            Describe(*found[3]));
        }
        const TypeOps& key = *type.element;
        const TypeOps& value = *type.value;
        for (const Value& entry : graph_.ValuesOf(*pairs)) {
            const Object& pair = ExpectClass(entry, type.pairName, false, where);
            const auto members = CollectionMembers(pair, {kKey, kValue}, {}, where);
            ExpectMemberType(pair, kKey, Matches(key, *DeclaredMember(pair, kKey)), where);
            ExpectMemberType(pair, kValue, Matches(value, *DeclaredMember(pair, kValue)), where);
            void* slot = InsertKey(type, target, *members[0], where);
            BindValue(value, slot, *members[1], where);
        }
    }

    void* InsertKey(const TypeOps& type, void* target, const Value& key, const Where& where) {
        void* slot = nullptr;
        std::string shown;
        if (type.insertString) {
            std::string text;
            BindValue(*type.element, &text, key, where);
            slot = type.insertString(target, text);
            shown = Quoted(text);
        } else {
            if (key.kind != Value::Kind::Primitive || key.type != type.element->primitive) {
                Fail(where, "expected a key of type " +
                                std::string(PrimitiveName(type.element->primitive)) + ", found " +
                                Describe(key));
            }
            slot = type.insertInteger(target, key.bits);
            const unsigned unused = 64 - 8 * static_cast<unsigned>(PrimitiveSize(key.type));
            shown = std::to_string(static_cast<int64_t>(key.bits << unused) >> unused);
        }
        if (!slot) Fail(where, "duplicate key " + shown);
        return slot;
    }

    struct Bound {
        const ClassInfo* type = nullptr;
        std::shared_ptr<void> object;
    };

    const Graph& graph_;
    std::vector<int32_t> gameLibraries_;
    // By position in the graph's objects; a null type: not bound yet.
    std::vector<Bound> bound_;
    std::vector<Work> work_;
    // By class metadata index.
    std::vector<std::vector<Mapping>> mappingsOfMeta_;
};

}  // namespace

std::shared_ptr<void> BindGraph(const Graph& graph, const ClassInfo& rootType) {
    return GraphBinder(graph).Run(rootType);
}

}  // namespace engine::serial
