// The record-level object model of an MS-NRBF stream: every object record (classes, strings,
// arrays) with its id, the class metadata the records share, the member and element values, and
// the libraries. It is what the reader produces and what the reflection layer binds to C++ types.
// Names and texts are views into the input bytes, which must outlive the graph.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serial/IdIndex.h"
#include "engine/serial/Nrbf.h"

namespace engine::serial {

// The declared type of a member or of array elements.
struct MemberType {
    BinaryType binaryType = BinaryType::Untyped;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string_view className;                     // SystemClass, Class
    int32_t libraryId = 0;                          // Class

    bool operator==(const MemberType&) const = default;
};

// Member names and types shared by every record of one class (ClassWithId re-uses them).
struct ClassMeta {
    std::string_view name;
    int32_t libraryId = 0;  // 0 for a system class, which names no library
    bool typed = false;     // the record carried member types (else they were resolved by name)
    std::vector<std::string_view> memberNames;
    std::vector<MemberType> memberTypes;
    uint32_t offset = 0;  // byte offset of the record that introduced the metadata
};

// A member value or an array element.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;  // Primitive
    int32_t reference = 0;                     // Reference: id of the object
    // Primitive: the value's little-endian bits (Boolean: the byte), a Char's code point, or for
    // a Decimal the index of its text in Graph::texts. Reference: the object's position in
    // Graph::objects, set once the whole stream is read.
    uint64_t bits = 0;
};

enum class ObjectKind : uint8_t { Class, String, PrimitiveArray, Array };

struct Object {
    ObjectKind kind = ObjectKind::Class;
    RecordType record = RecordType::ClassWithMembersAndTypes;
    int32_t id = 0;
    uint32_t offset = 0;  // byte offset of the record
    uint32_t meta = 0;    // Class: index into Graph::classes
    // Class and Array: index of the first value in Graph::values. PrimitiveArray of a fixed-size
    // type: byte offset of the elements in Graph::data; of Char or Decimal: first value index.
    uint32_t first = 0;
    uint32_t count = 0;     // members or elements
    MemberType element;     // arrays: the element type
    std::string_view text;  // String
};

struct LibraryRecord {
    int32_t id = 0;
    std::string_view name;
};

class Graph {
public:
    int32_t rootId = 0;
    std::span<const uint8_t> data;
    std::vector<LibraryRecord> libraries;
    std::vector<ClassMeta> classes;
    std::vector<Object> objects;
    std::vector<Value> values;
    std::vector<std::string_view> texts;

    // Null when no object record has this id.
    const Object* Find(int32_t id) const {
        const uint32_t index = objectIndex_.Find(id);
        return index == IdIndex::kNone ? nullptr : &objects[index];
    }
    // Position of the object with this id in `objects`, or IdIndex::kNone.
    uint32_t IndexOf(int32_t id) const { return objectIndex_.Find(id); }
    const LibraryRecord* FindLibrary(int32_t id) const;
    const Object* Root() const { return Find(rootId); }
    // The object a value refers to; null for a null or primitive value.
    const Object* Referenced(const Value& value) const {
        return value.kind == Value::Kind::Reference ? &objects[value.bits] : nullptr;
    }
    const ClassMeta& Meta(const Object& object) const { return classes[object.meta]; }
    // Member values of a class object, elements of an Array (and of a Char or Decimal array).
    std::span<const Value> ValuesOf(const Object& object) const;
    // Raw little-endian elements of a fixed-size primitive array.
    std::span<const uint8_t> BytesOf(const Object& object) const;

    // Registration while reading; false when the id is taken.
    bool AddObject(const Object& object) {
        if (!objectIndex_.Insert(object.id, static_cast<uint32_t>(objects.size()))) return false;
        objects.push_back(object);
        return true;
    }
    bool AddLibrary(const LibraryRecord& library);
    // Makes room for about `objects` object records and `values` values.
    void Reserve(size_t objectCount, size_t valueCount);

private:
    IdIndex objectIndex_;
    IdIndex libraryIndex_;
};

}  // namespace engine::serial
