/*
 * Turns the records of a decoded Graph into live C++ objects. BindGraph makes one GraphBinder,
 * whose Run binds the root and then empties a work list. BindClass creates the object for a
 * record, notes it in bound_ and queues it; Fill later takes it off the list, gets the member of
 * each field from MappingFor and hands the values to BindValue. BindValue dispatches on the
 * declared type, and a class reference it meets goes back to BindClass, which may queue more work.
 * Because creation and filling are separate steps, two records can refer to each other. A mismatch
 * throws DecodeError and ends the whole run.
 */
#include "engine/serial/Binder.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/serial/AnyObject.h"
#include "engine/serial/ClassRegistry.h"
#include "engine/serial/DecodeError.h"
#include "engine/serial/MemberTypes.h"
#include "engine/serial/NetNames.h"
#include "engine/serial/TypeMatcher.h"

namespace engine::serial {
namespace {

// Names the member being bound, for messages.
struct Where {
    // The record that holds the member, not the one the member refers to; its offset is the one
    // reported.
    const Object* record;
    // Both names are views, so a Where must not outlive the class and field names it was built
    // from.
    std::string_view owner;
    std::string_view member;
};

class GraphBinder {
public:
    // bound_ and mappingsOfMeta_ get their full size here and are not resized afterwards, so a
    // reference to one of their elements stays valid for the whole run.
    explicit GraphBinder(const Graph& graph)
        : graph_(graph), bound_(graph.objects.size()), mappingsOfMeta_(graph.classes.size()) {
        // The matcher has to know the graph's libraries before Run, because ExpectClass asks it
        // whether a class comes from the right one.
        for (const LibraryRecord& library : graph.libraries) matcher_.AddLibrary(library);
    }

    // Only the kind and name of the root are tested here; the library is tested by ExpectClass
    // inside BindClass. The early test gives a mismatched root a message of its own.
    std::shared_ptr<void> Run(const ClassInfo& rootType) {
        const Object& root = *graph_.Root();
        if (root.kind != ObjectKind::Class || graph_.Meta(root).name != rootType.name()) {
            Fail(root, "the root is " + Describe(root) + ", expected " + Quoted(rootType.name()));
        }
        // The empty member name makes a failure here read "root: ..." with no dot.
        std::shared_ptr<void> object =
            BindClass(rootType, graph_.IndexOf(root.id), {&root, "root", {}});
        // Fill may push more work, so the loop runs until no object is left unfilled. The order is
        // last in, first out, which does not affect the result since each object is filled from
        // its own record.
        while (!work_.empty()) {
            // This has to be a copy: pop_back ends the life of the element, and pushes made during
            // Fill may reallocate the vector.
            const Work next = work_.back();
            work_.pop_back();
            Fill(next);
        }
        return object;
    }

private:
    // An object that exists but has no field values yet. The raw object pointer is kept alive by
    // the shared_ptr in bound_.
    struct Work {
        const ClassInfo* type;
        void* object;
        const Object* record;
    };

    // For one class metadata bound to one C++ class: the member index of each field (-1: an
    // Optional field the records lack).
    struct Mapping {
        const ClassInfo* type = nullptr;
        // Both vectors run parallel to type->fields(). For fields a, b, c and a record with the
        // members c, a, where b is Optional, this holds 1, -1, 0.
        std::vector<int32_t> memberOfField;
        // Holds the answers of FieldInfo::type(), so that Fill need not call it again for each
        // object of the class.
        std::vector<const TypeOps*> typeOfField;
    };

    [[noreturn]] static void Fail(const Object& at, const std::string& message) {
        throw DecodeError(at.offset, message);
    }
    // Prefixes the message with "owner.member: ", or with "owner: " when no member is named.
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

    // The record of a class object of the expected (system or game) class.
    const Object& ExpectClass(const Value& value, std::string_view name, bool inGameLibrary,
                              const Where& where) const {
        // A null or primitive value has no object to check and fails here, so callers that accept
        // null must test for it first.
        const Object* object = graph_.Referenced(value);
        if (!object || object->kind != ObjectKind::Class) {
            Fail(where, "expected class " + Quoted(name) + ", found " + Describe(value));
        }
        const ClassMeta& meta = graph_.Meta(*object);
        // The name alone is not enough: a class of the same name from the wrong library is
        // refused, and the message then says so, as the two names would look identical.
        if (!matcher_.IsClass(meta, name, inGameLibrary)) {
            Fail(where, "expected class " + Quoted(name) + ", found " + Describe(*object) +
                            (meta.name == name ? " of another library" : ""));
        }
        return *object;
    }

    // The object bound to the record at `index` of the graph's objects, made on first use.
    std::shared_ptr<void> BindClass(const ClassInfo& type, uint32_t index, const Where& where) {
        // The index must be a valid position in the graph's objects; it is not checked here.
        Bound& bound = bound_[index];
        if (bound.type) {
            // One record can become only one C++ object, so two fields that declare different
            // classes for it cannot both be satisfied.
            if (bound.type != &type) {
                Fail(where, "object " + std::to_string(graph_.objects[index].id) + " is bound as " +
                                Quoted(bound.type->name()) + " and as " + Quoted(type.name()));
            }
            // The object may still be waiting in the work list. Callers may store the pointer but
            // must not read its fields yet.
            return bound.object;
        }
        // ExpectClass takes a Value, so the index is wrapped in one. The bits of a reference are
        // the position in the graph's objects, not the object's id.
        Value reference;
        reference.kind = Value::Kind::Reference;
        reference.bits = index;
        const Object& record =
            ExpectClass(reference, type.name(), type.library() == Library::Game, where);
        // Noted before any field is filled: when a cycle leads back to this record, the lookup
        // above finds this object instead of creating a second one.
        bound = {&type, type.Create()};
        work_.push_back({&type, bound.object.get(), &record});
        return bound.object;
    }

    // Works out the mapping once for each pair of metadata and class, then reuses it. The returned
    // reference holds only until another mapping is added for the same metadata. Fill can keep it
    // while binding because BindValue merely queues objects and does not come back here.
    const Mapping& MappingFor(const ClassInfo& type, const Object& record) {
        // Records of one metadata are nearly always bound to one class.
        std::vector<Mapping>& mappings = mappingsOfMeta_[record.meta];
        for (const Mapping& known : mappings) {
            if (known.type == &type) return known;
        }
        Mapping& mapping = mappings.emplace_back();
        mapping.type = &type;
        for (const FieldInfo& field : type.fields()) mapping.typeOfField.push_back(&field.type());
        TypeMatcher::Problem problem;
        // Errors in the shape of a record, as opposed to its values, surface here, when the first
        // object with this pairing is filled.
        if (!matcher_.MapFields(type, graph_.Meta(record), mapping.memberOfField, problem)) {
            Fail(Where{&record, type.name(), problem.member}, problem.message);
        }
        return mapping;
    }

    void Fill(const Work& work) {
        const Mapping& mapping = MappingFor(*work.type, *work.record);
        const auto values = graph_.ValuesOf(*work.record);
        const auto fields = work.type->fields();
        for (size_t f = 0; f < fields.size(); ++f) {
            const int32_t member = mapping.memberOfField[f];
            // The field keeps the value that Create gave it.
            if (member < 0) continue;
            const FieldInfo& field = fields[f];
            const TypeOps& type = *mapping.typeOfField[f];
            const Value& value = values[static_cast<size_t>(member)];
            // Numbers are most members; they are stored here without the general dispatch.
            if (type.kind == FieldKind::Primitive && value.kind == Value::Kind::Primitive &&
                value.type == type.primitive) {
                // The same test and store as the Primitive case of BindValue, without building a
                // Where. A value of the wrong type falls through to BindValue, which reports it.
                StorePrimitive(field.get(work.object), type.primitive, value.bits);
                continue;
            }
            BindValue(type, field.get(work.object), value,
                      {work.record, work.type->name(), field.name});
        }
    }

    // The members of a collection record by name, in the order of `names`; only `optional` may
    // be missing (null).
    std::array<const Value*, TypeMatcher::kMaxCollectionMembers> CollectionMembers(
        const Object& record, std::initializer_list<std::string_view> names,
        std::string_view optional, const Where& where) const {
        TypeMatcher::CollectionIndex index;
        std::string message;
        if (!TypeMatcher::CollectionMembers(graph_.Meta(record), {names.begin(), names.size()},
                                            optional, index, message)) {
            Fail(where, message);
        }
        const auto values = graph_.ValuesOf(record);
        // Starts out as null pointers, so a missing optional member stays null. With the names
        // items, size and version and no version in the record, found[2] is null; callers must
        // test that slot before using it.
        std::array<const Value*, TypeMatcher::kMaxCollectionMembers> found{};
        for (size_t n = 0; n < names.size(); ++n) {
            if (index[n] >= 0) found[n] = &values[static_cast<size_t>(index[n])];
        }
        return found;
    }

    // Checks a collection member's declared type where the record declares types.
    void ExpectMemberType(const Object& record, std::string_view name, bool fits,
                          const Where& where) const {
        // A record without declared types passes here whatever fits says; the checks on the values
        // themselves still apply.
        if (graph_.Meta(record).typed && !fits) {
            Fail(where, "member " + Quoted(name) + " of " + Quoted(graph_.Meta(record).name) +
                            " has the wrong type");
        }
    }

    // Answers null when the record has no such member. Callers dereference the result untested
    // only for members that CollectionMembers has already found.
    const MemberType* DeclaredMember(const Object& record, std::string_view name) const {
        const ClassMeta& meta = graph_.Meta(record);
        for (size_t m = 0; m < meta.memberNames.size(); ++m) {
            if (meta.memberNames[m] == name) return &meta.memberTypes[m];
        }
        return nullptr;
    }

    // The pointer must not be null. Only the low 32 bits are kept, as a signed number: bits of
    // 0xFFFFFFFF give -1, so callers must allow for negative results.
    int32_t ExpectInt32(const Value* value, const Where& where) const {
        if (value->kind != Value::Kind::Primitive || value->type != PrimitiveType::Int32) {
            Fail(where, "expected an Int32, found " + Describe(*value));
        }
        return static_cast<int32_t>(value->bits);
    }

    // Checks the kind of array and its element type but not its length. Null is refused, so
    // callers handle it beforehand.
    const Object& ExpectArray(const Value& value, const TypeOps& element,
                              const Where& where) const {
        const Object* array = graph_.Referenced(value);
        if (!array || !matcher_.ArrayHolds(array->kind, array->element, element)) {
            Fail(where,
                 "expected an array of " + Quoted(element.fullName) + ", found " + Describe(value));
        }
        return *array;
    }

    // The first `count` elements of an array record into a sequence.
    void BindElements(const TypeOps& element, const TypeOps& sequence, void* target,
                      const Object& array, size_t count, const Where& where) {
        // Primitive elements are copied as one block from the array's raw bytes rather than value
        // by value. The caller must ensure that count is at most array.count, since the array's
        // length is not passed on.
        if (element.kind == FieldKind::Primitive) {
            StorePrimitives(sequence, target, graph_.BytesOf(array).data(), count);
            return;
        }
        // Sized once before the loop, so the slots exist and do not move while they are being
        // bound.
        sequence.resize(target, count);
        const auto values = graph_.ValuesOf(array);
        for (size_t i = 0; i < count; ++i) {
            BindValue(element, sequence.mutableAt(target, i), values[i], where);
        }
    }

    // Null becomes an empty string, array, list or dictionary, a null class pointer or an empty
    // AnyObject; primitives and enumerations refuse it. Recursion follows the nesting of the
    // declared type, not the depth of the graph, because class objects are only queued. Strings,
    // arrays and collections are copied into each field that refers to them; sharing applies to
    // class objects alone.
    void BindValue(const TypeOps& type, void* target, const Value& value, const Where& where) {
        const bool isNull = value.kind == Value::Kind::Null;
        switch (type.kind) {
            case FieldKind::Primitive:
                // The types must be identical, with no widening: an Int16 value does not fit an
                // Int32 field.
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
                // An array uses its full length, unlike a list, whose size may be smaller than its
                // item array.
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
                // Cleared before the null test so that null leaves an empty map, and so that
                // entries already in the target cannot be mistaken for duplicate keys of the
                // record.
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
        // Whether the record really is of this class is checked in BindClass.
        return BindClass(type, static_cast<uint32_t>(value.bits), where);
    }

    // The declared type says nothing about the class here, so the record's own class name selects
    // it. Only class records are accepted; a string, an array or a plain number fails.
    AnyObject BindAnyObject(const Value& value, const Where& where) {
        const Object* object = graph_.Referenced(value);
        if (!object || object->kind != ObjectKind::Class) {
            Fail(where, "expected an object of a known class, found " + Describe(value));
        }
        // Null for an unlisted name and also for an ambiguous one; both end in the same error.
        const ClassInfo* type = ClassRegistry::Find(graph_.Meta(*object).name);
        if (!type) Fail(where, Describe(*object) + " is not a known class");
        // The record's index is its distance from the start of the graph's objects. BindClass then
        // also checks the library, which the lookup by name did not.
        return AnyObject(
            BindClass(*type, static_cast<uint32_t>(object - graph_.objects.data()), where), *type);
    }

    // Accepts both written forms, a plain integer or a small class record with the single member
    // value__. In either form the integer must have exactly the enumeration's underlying type.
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
        // The count is tested first, so that memberNames[0] and values[0] are read only when there
        // is exactly one member.
        if (meta.memberNames.size() != 1 || meta.memberNames[0] != members::kEnumValue ||
            values[0].kind != Value::Kind::Primitive || values[0].type != type.primitive) {
            Fail(where, "enumeration record " + Quoted(type.fullName) + " must hold one " +
                            std::string(PrimitiveName(type.primitive)) + " value__");
        }
        StorePrimitive(target, type.primitive, values[0].bits);
    }

    // The record holds an item array with spare slots at its end and a size that tells how many
    // are in use. The version may be missing; when present it must be an Int32, and its value is
    // then dropped.
    void BindList(const TypeOps& type, void* target, const Object& record, const Where& where) {
        using namespace members;
        const auto found = CollectionMembers(record, {kItems, kSize, kVersion}, kVersion, where);
        const MemberType* items = DeclaredMember(record, kItems);
        // The test of items comes first because the expected type is built from items->libraryId.
        ExpectMemberType(record, kItems,
                         items && *items == ItemsType(*type.element, items->libraryId), where);
        ExpectMemberType(record, kSize, *DeclaredMember(record, kSize) == kInt32Member, where);
        if (found[2]) {
            ExpectMemberType(record, kVersion, *DeclaredMember(record, kVersion) == kInt32Member,
                             where);
            ExpectInt32(found[2], where);
        }
        const int32_t size = ExpectInt32(found[1], where);
        // A missing array is accepted only for an empty list; any other size would promise items
        // that do not exist.
        if (found[0]->kind == Value::Kind::Null) {
            if (size != 0)
                Fail(where, "list of " + std::to_string(size) + " items has no items array");
            type.resize(target, 0);
            return;
        }
        const Object& array = ExpectArray(*found[0], *type.element, where);
        // With 8 slots, a size of 5 binds the first five and ignores the rest, while 9 or -1
        // fails. The negative test comes first so that the cast only sees values it preserves.
        if (size < 0 || static_cast<uint32_t>(size) > array.count) {
            Fail(where, "list size " + std::to_string(size) + " does not fit its " +
                            std::to_string(array.count) + " item slots");
        }
        BindElements(*type.element, type, target, array, static_cast<size_t>(size), where);
    }

    // The target must already be empty. Entries are inserted in the order of the pairs array,
    // which becomes the map's own order.
    void BindDictionary(const TypeOps& type, void* target, const Object& record,
                        const Where& where) {
        using namespace members;
        // The order of names fixes the indexes used below: 0 version, 1 comparer, 2 hash size, 3
        // pairs.
        const auto found = CollectionMembers(
            record, {kDictionaryVersion, kComparer, kHashSize, kPairs}, {kPairs}, where);
        // Version and hash size must be Int32 values but are otherwise unused; the hash size is
        // not compared with the number of pairs.
        ExpectInt32(found[0], where);
        ExpectInt32(found[2], where);
        // Only the comparer's declared type is checked; its value is not read.
        const MemberType* comparer = DeclaredMember(record, kComparer);
        ExpectMemberType(record, kComparer,
                         comparer->binaryType == BinaryType::SystemClass ||
                             comparer->binaryType == BinaryType::Object,
                         where);
        // A record without pairs stands for an empty dictionary, and the target was cleared by the
        // caller.
        if (!found[3] || found[3]->kind == Value::Kind::Null) return;
        ExpectMemberType(
            record, kPairs,
            matcher_.ClassTypeMatches(*DeclaredMember(record, kPairs), type.arrayName, false),
            where);
        const Object* pairs = graph_.Referenced(*found[3]);
        // An array declared as holding plain objects is accepted too, because each entry is
        // checked against the pair class in the loop below.
        if (!pairs || pairs->kind != ObjectKind::Array ||
            !(pairs->element.binaryType == BinaryType::Object ||
              matcher_.ClassTypeMatches(pairs->element, type.pairName, false))) {
            Fail(where, "expected an array of " + Quoted(type.pairName) + ", found " +
                            Describe(*found[3]));
        }
        const TypeOps& key = *type.element;
        const TypeOps& value = *type.value;
        for (const Value& entry : graph_.ValuesOf(*pairs)) {
            const Object& pair = ExpectClass(entry, type.pairName, false, where);
            const auto members = CollectionMembers(pair, {kKey, kValue}, {}, where);
            ExpectMemberType(pair, kKey, matcher_.Matches(key, *DeclaredMember(pair, kKey)), where);
            ExpectMemberType(pair, kValue, matcher_.Matches(value, *DeclaredMember(pair, kValue)),
                             where);
            // The slot points into the map's entries, which the next insertion may move. The value
            // must therefore be bound before another key is inserted.
            void* slot = InsertKey(type, target, *members[0], where);
            BindValue(value, slot, *members[1], where);
        }
    }

    // Inserts the key and answers the place for its value. Whether insertString is set decides
    // between string and integer keys.
    void* InsertKey(const TypeOps& type, void* target, const Value& key, const Where& where) {
        void* slot = nullptr;
        std::string shown;
        if (type.insertString) {
            std::string text;
            BindValue(*type.element, &text, key, where);
            slot = type.insertString(target, text);
            shown = Quoted(text);
        } else {
            // Checked before the bits are used, because insertInteger receives them without their
            // type.
            if (key.kind != Value::Kind::Primitive || key.type != type.element->primitive) {
                Fail(where, "expected a key of type " +
                                std::string(PrimitiveName(type.element->primitive)) + ", found " +
                                Describe(key));
            }
            slot = type.insertInteger(target, key.bits);
            // Sign-extends the key for the message only. An Int32 key has 64 - 32 = 32 unused
            // bits: 0xFFFFFFFF shifted left and back by 32 shows as -1 instead of 4294967295.
            const unsigned unused = 64 - 8 * static_cast<unsigned>(PrimitiveSize(key.type));
            shown = std::to_string(static_cast<int64_t>(key.bits << unused) >> unused);
        }
        // A null slot means the key was already present; the record is refused rather than letting
        // one value replace the other.
        if (!slot) Fail(where, "duplicate key " + shown);
        return slot;
    }

    // Type and object are set together, so a non-null type means that the object exists.
    struct Bound {
        const ClassInfo* type = nullptr;
        std::shared_ptr<void> object;
    };

    // Not owned. Work items and the values being bound point into the graph, so it must stay
    // unchanged until Run returns.
    const Graph& graph_;
    TypeMatcher matcher_;
    // By position in the graph's objects; a null type: not bound yet.
    std::vector<Bound> bound_;
    // Each record enters this list at most once, when BindClass first creates its object.
    std::vector<Work> work_;
    // By class metadata index.
    std::vector<std::vector<Mapping>> mappingsOfMeta_;
};

}  // namespace

std::shared_ptr<void> BindGraph(const Graph& graph, const ClassInfo& rootType) {
    // The binder is a temporary that lives until Run has returned. Its own shares in the objects
    // then go away, and what remains is held by the returned root and by the fields that refer to
    // it.
    return GraphBinder(graph).Run(rootType);
}

}  // namespace engine::serial
