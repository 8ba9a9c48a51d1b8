/*
 * Writes an object graph as a stream of records, breadth first. Run numbers the root, writes the
 * header and then works through a queue: writing one object emits its own members and only
 * references to the objects it points at, which Schedule numbers and queues when first seen.
 * Strings, enumeration records and dictionary pairs are written in place instead. All ids come
 * from one counter, so the order of lookups fixes the numbers in the file, and moving a lookup
 * changes the output. Library records must be out before a record that names the library begins.
 */
#include "engine/serial/Writer.h"

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/serial/AnyObject.h"
#include "engine/serial/ByteWriter.h"
#include "engine/serial/CollectionLayout.h"
#include "engine/serial/MemberTypes.h"
#include "engine/serial/NetNames.h"

namespace engine::serial {
namespace {

// What an object is, next to its address: the address of a record's first field may be the
// address of the record itself.
enum class Kind : uint8_t {
    Class,
    Array,
    List,
    ListItems,
    // Stands for the item array that all empty lists of one element type share.
    EmptyItems,
    Dictionary,
    Pairs,
    Comparer,
    String,
    Library
};

// The kind also separates parts of one container: a List and its ListItems are both keyed by the
// list's address, a Dictionary and its Pairs by the dictionary's.
struct Key {
    const void* address;
    Kind kind;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const {
        return std::hash<const void*>()(key.address) ^ (static_cast<size_t>(key.kind) << 1);
    }
};

struct Pending {
    Kind kind;
    const void* address;    // the object (Class), the container (Array, List, ListItems, ...)
    const TypeOps* ops;     // the container's type; for Comparer the dictionary's
    const ClassInfo* type;  // Class
    bool raw;               // queued as an array element: its library is looked up when written
};

// Which member layout a record has, for re-using metadata: records of one name share it only
// when their layouts match.
struct Signature {
    const void* type;
    // Tells apart layouts of one type: 1 for a dictionary with entries, which has a fourth member,
    // and 0 for everything else.
    int variant;
    bool operator==(const Signature&) const = default;
};

struct Member {
    std::string_view name;
    MemberType type;
};

class GraphWriter {
public:
    std::vector<uint8_t> Run(const ClassInfo& rootType, const void* root) {
        bool isNew = false;
        // The root is looked up before anything else and so gets id 1.
        const int32_t rootId = InternalGetId({root, Kind::Class}, isNew);
        out_.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        out_.I32(rootId);
        out_.I32(-1);
        out_.I32(1);
        out_.I32(0);
        queue_.push_back({Kind::Class, root, nullptr, &rootType, true});
        while (!queue_.empty()) {
            const Pending next = queue_.front();
            queue_.pop_front();
            // Read from ids_ directly, since the id was given when the object was scheduled.
            // InternalGetId could use up another number here and shift the ids that follow.
            const int32_t id = ids_.at(KeyOf(next));
            if (next.raw) EnsureLibrary(next.type->library());
            WriteObject(next, id);
        }
        BeginRecord(RecordType::MessageEnd);
        return out_.Take();
    }

private:
    static Key KeyOf(const Pending& pending) {
        // Empty item arrays and comparers are keyed by the TypeOps of the element or key type
        // instead of by a container. All empty lists of int32_t refer to one array, and
        // dictionaries with the same key type share one comparer whatever their values.
        if (pending.kind == Kind::EmptyItems) return {pending.ops->element, Kind::EmptyItems};
        if (pending.kind == Kind::Comparer) return {pending.ops->element, Kind::Comparer};
        return {pending.address, pending.kind};
    }

    // The reference serialiser's object numbering: every lookup of an object other than the one
    // looked up last takes a number, and a new object gets the number its lookup took.
    int32_t InternalGetId(const Key& key, bool& isNew) {
        if (previous_ && *previous_ == key) {
            isNew = false;
            return previousId_;
        }
        // Looking up new objects A, A, B, A, C from a counter of 1 gives 1, 1, 2, 1, 4: the second
        // A repeats the last lookup and is free, while the third takes 3 and throws it away.
        const int32_t candidate = currentId_++;
        auto [it, inserted] = ids_.try_emplace(key, candidate);
        isNew = inserted;
        previous_ = key;
        previousId_ = it->second;
        return it->second;
    }

    // Structs written inline take a negative number of their own.
    int32_t ValueTypeId() { return -(currentId_++); }

    // Returns the id at once, though the record itself comes later from the queue, so references
    // point forward in the file. An object met again is not queued twice, which is also what ends
    // the walk on cyclic graphs.
    int32_t Schedule(const Pending& pending) {
        bool isNew = false;
        const int32_t id = InternalGetId(KeyOf(pending), isNew);
        if (isNew) queue_.push_back(pending);
        return id;
    }

    int32_t EnsureLibrary(Library library) {
        // Zero stands for the system library, which gets no record. For the game library the first
        // call writes a record into the output, so it must not happen halfway through another
        // record; later calls just return the stored id.
        if (library == Library::System) return 0;
        if (gameLibraryId_ == 0) {
            bool isNew = false;
            gameLibraryId_ = InternalGetId({&kGameLibraryName, Kind::Library}, isNew);
            BeginRecord(RecordType::BinaryLibrary);
            out_.I32(gameLibraryId_);
            out_.String(kGameLibraryName);
        }
        return gameLibraryId_;
    }

    static Library LibraryOf(const TypeOps& type) {
        return type.inGameLibrary ? Library::Game : Library::System;
    }

    // Every record starts by writing the nulls that array elements left pending.
    void BeginRecord(RecordType type) {
        FlushNulls();
        out_.U8(static_cast<uint8_t>(type));
    }

    void FlushNulls() {
        if (nulls_ == 0) return;
        // The type bytes go out through U8 because BeginRecord would call back into FlushNulls
        // before nulls_ is reset. The short form holds its count in one byte, so 255 nulls still
        // fit it and 256 need the 32-bit form.
        if (nulls_ == 1) {
            out_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
        } else if (nulls_ < 256) {
            out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
            out_.U8(static_cast<uint8_t>(nulls_));
        } else {
            out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
            out_.I32(static_cast<int32_t>(nulls_));
        }
        nulls_ = 0;
    }

    void WritePrimitive(PrimitiveType type, uint64_t bits) {
        // A primitive value has no record type byte and bypasses BeginRecord, so pending nulls
        // have to be flushed here.
        FlushNulls();
        out_.Bits(bits, PrimitiveSize(type));
    }

    void WriteReference(int32_t id) {
        BeginRecord(RecordType::MemberReference);
        out_.I32(id);
    }

    void WriteString(const std::string& text) {
        // Strings are identified by their text: equal strings in different fields become one
        // record and later references to it. The address of the interned copy can serve as key
        // because unordered_set keeps its elements in place when it rehashes.
        const std::string& interned = *strings_.insert(text).first;
        bool isNew = false;
        const int32_t id = InternalGetId({&interned, Kind::String}, isNew);
        if (!isNew) {
            WriteReference(id);
            return;
        }
        BeginRecord(RecordType::BinaryObjectString);
        out_.I32(id);
        out_.String(text);
    }

    // Adds what the one-byte binary type leaves open. Types in the default case, such as strings,
    // need nothing more.
    void WriteMemberTypeInfo(const MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                out_.U8(static_cast<uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                out_.String(type.className);
                break;
            case BinaryType::Class:
                out_.String(type.className);
                out_.I32(type.libraryId);
                break;
            default:
                break;
        }
    }

    // ClassWithId when a record of this name and layout came before, else the full record.
    void WriteClassHeader(int32_t id, std::string_view name, Signature signature, int32_t libraryId,
                          std::span<const Member> members) {
        auto it = maps_.find(name);
        // The map keeps the first layout seen under a name. If an empty dictionary comes first, a
        // filled one of the same type gets a full record, as does each filled one after it, while
        // further empty ones refer back to the first.
        if (it != maps_.end() && it->second.signature == signature) {
            BeginRecord(RecordType::ClassWithId);
            out_.I32(id);
            out_.I32(it->second.id);
            return;
        }
        BeginRecord(libraryId > 0 ? RecordType::ClassWithMembersAndTypes
                                  : RecordType::SystemClassWithMembersAndTypes);
        out_.I32(id);
        out_.String(name);
        out_.I32(static_cast<int32_t>(members.size()));
        // The format wants these as three separate runs, all names, then all type bytes, then all
        // type details, so the loops cannot be merged.
        for (const Member& member : members) out_.String(member.name);
        for (const Member& member : members) out_.U8(static_cast<uint8_t>(member.type.binaryType));
        for (const Member& member : members) WriteMemberTypeInfo(member.type);
        if (libraryId > 0) out_.I32(libraryId);
        if (it == maps_.end()) maps_.emplace(name, MapEntry{id, signature});
    }

    // The libraries of the members' types are written before the record that has the members.
    void EnsureMemberLibrary(const TypeOps& type, FieldOptions options, const void* value) {
        switch (type.kind) {
            case FieldKind::Enum:
                if (HasOption(options, FieldOptions::EnumRecord)) EnsureLibrary(Library::Game);
                break;
            case FieldKind::ClassRef:
            case FieldKind::ClassArray:
                EnsureLibrary(LibraryOf(type));
                break;
            case FieldKind::Object: {
                // A field declared as object needs the library of whatever it holds at the moment,
                // and none when it is empty.
                const auto& object = *static_cast<const AnyObject*>(value);
                if (object) EnsureLibrary(object.type()->library());
                break;
            }
            default:
                break;
        }
    }

    void WriteMember(const TypeOps& type, FieldOptions options, const void* value) {
        switch (type.kind) {
            case FieldKind::Primitive:
                WritePrimitive(type.primitive, LoadPrimitive(value, type.primitive));
                return;
            case FieldKind::Enum:
                if (HasOption(options, FieldOptions::EnumRecord)) {
                    WriteEnumRecord(type, value);
                } else {
                    WritePrimitive(type.primitive, LoadPrimitive(value, type.primitive));
                }
                return;
            case FieldKind::String:
                WriteString(*static_cast<const std::string*>(value));
                return;
            case FieldKind::ClassRef:
                WriteObjectReference(type.target(value), &type.classInfo(), false);
                return;
            case FieldKind::Object: {
                const auto& object = *static_cast<const AnyObject*>(value);
                WriteObjectReference(object.get(), object.type(), false);
                return;
            }
            case FieldKind::PrimitiveArray:
            case FieldKind::StringArray:
            case FieldKind::ClassArray:
                // The address of the field itself identifies the array, so equal vectors in two
                // fields are written as two arrays, and an empty vector is an array of length 0,
                // not a null. The graph must not move or change while it is being written.
                WriteReference(Schedule({Kind::Array, value, &type, nullptr, false}));
                return;
            case FieldKind::List:
                WriteReference(Schedule({Kind::List, value, &type, nullptr, false}));
                return;
            case FieldKind::Dictionary:
                WriteReference(Schedule({Kind::Dictionary, value, &type, nullptr, false}));
                return;
        }
    }

    void WriteObjectReference(const void* object, const ClassInfo* type, bool arrayElement) {
        // A null member is written at once. Null array elements do not come this way;
        // WriteReferenceElements counts them into runs.
        if (!object) {
            BeginRecord(RecordType::ObjectNull);
            return;
        }
        WriteReference(Schedule({Kind::Class, object, nullptr, type, arrayElement}));
    }

    void WriteEnumRecord(const TypeOps& type, const void* value) {
        // Takes its number from the shared counter: with currentId_ at 7 the record gets -7 and
        // the next new object 8.
        const int32_t id = ValueTypeId();
        const Member members[] = {
            {members::kEnumValue, {BinaryType::Primitive, type.primitive, {}, 0}}};
        // WriteClass has already had the library written by EnsureMemberLibrary, so this call only
        // fetches its id and puts no record between the members.
        WriteClassHeader(id, type.fullName, {&type, 0}, EnsureLibrary(Library::Game), members);
        WritePrimitive(type.primitive, LoadPrimitive(value, type.primitive));
    }

    void WriteObject(const Pending& pending, int32_t id) {
        switch (pending.kind) {
            case Kind::Class:
                WriteClass(*pending.type, pending.address, id);
                break;
            case Kind::Array:
                WriteFieldArray(*pending.ops, pending.address, id);
                break;
            case Kind::List:
                WriteList(*pending.ops, pending.address, id);
                break;
            case Kind::ListItems:
            case Kind::EmptyItems:
                WriteListItems(*pending.ops, pending.address, id);
                break;
            case Kind::Dictionary:
                WriteDictionary(*pending.ops, pending.address, id);
                break;
            case Kind::Pairs:
                WritePairs(*pending.ops, pending.address, id);
                break;
            case Kind::Comparer:
                // A comparer has no members, so its header is the whole record.
                WriteClassHeader(id, pending.ops->comparerName, {pending.ops->element, 0}, 0, {});
                break;
            // Never queued: WriteString and EnsureLibrary write these records on the spot.
            case Kind::String:
            case Kind::Library:
                break;
        }
    }

    void WriteClass(const ClassInfo& type, const void* object, int32_t id) {
        // Runs over all fields before the header starts, because a library record cannot stand
        // inside it and DeclaredType needs the final gameLibraryId_.
        for (const FieldInfo& field : type.fields()) {
            EnsureMemberLibrary(field.type(), field.options, field.cget(object));
        }
        auto it = maps_.find(type.name());
        // The same test as in WriteClassHeader. When it finds matching metadata, members_ may
        // still hold the members of another class, which does no harm because the header then
        // ignores them.
        if (it == maps_.end() || !(it->second.signature == Signature{&type, 0})) {
            members_.clear();
            for (const FieldInfo& field : type.fields()) {
                members_.push_back(
                    {field.name, DeclaredType(field.type(), field.options, gameLibraryId_)});
            }
        }
        WriteClassHeader(id, type.name(), {&type, 0}, EnsureLibrary(type.library()), members_);
        // The values carry no names, so they must follow in the same field order as the member
        // list.
        for (const FieldInfo& field : type.fields()) {
            WriteMember(field.type(), field.options, field.cget(object));
        }
    }

    void WritePrimitiveArray(int32_t id, PrimitiveType type, const TypeOps& sequence,
                             const void* container, size_t count, size_t length) {
        BeginRecord(RecordType::ArraySinglePrimitive);
        out_.I32(id);
        out_.I32(static_cast<int32_t>(length));
        out_.U8(static_cast<uint8_t>(type));
        const size_t size = PrimitiveSize(type);
        if (type == PrimitiveType::Boolean) {
            // LoadPrimitive yields exactly 0 or 1 for each element. Other types are copied as one
            // block, which relies on contiguous elements and a little-endian machine.
            for (size_t i = 0; i < count; ++i)
                out_.U8(static_cast<uint8_t>(LoadPrimitive(sequence.at(container, i), type)));
        } else if (count > 0) {
            out_.Bytes(sequence.at(container, 0), count * size);
        }
        // Requires length to be at least count, or the unsigned subtraction wraps. With 5 int32_t
        // values and a length of 8, 12 zero bytes follow.
        out_.Zeros((length - count) * size);
    }

    // Elements of a string, object or class array; `length` beyond `count` are nulls.
    void WriteReferenceElements(const TypeOps& element, const TypeOps& sequence,
                                const void* container, size_t count, size_t length) {
        // Nulls are only counted, and the next record writes them as one run. For A, null, null, B
        // in an array of length 8 the output is a reference to A, a run of 2, a reference to B and
        // a run of 4 for the padding.
        for (size_t i = 0; i < count; ++i) {
            const void* item = sequence.at(container, i);
            if (element.kind == FieldKind::String) {
                WriteString(*static_cast<const std::string*>(item));
            } else if (element.kind == FieldKind::Object) {
                const auto& object = *static_cast<const AnyObject*>(item);
                if (object) {
                    WriteObjectReference(object.get(), object.type(), true);
                } else {
                    ++nulls_;
                }
            } else if (const void* target = element.target(item)) {
                WriteObjectReference(target, &element.classInfo(), true);
            } else {
                ++nulls_;
            }
        }
        nulls_ += static_cast<uint32_t>(length - count);
        FlushNulls();
    }

    // An array of `element` values taken from a sequence, padded with defaults to `length`.
    void WriteArray(int32_t id, const TypeOps& element, const TypeOps& sequence,
                    const void* container, size_t count, size_t length) {
        switch (element.kind) {
            case FieldKind::Primitive:
                WritePrimitiveArray(id, element.primitive, sequence, container, count, length);
                return;
            case FieldKind::String:
                BeginRecord(RecordType::ArraySingleString);
                out_.I32(id);
                out_.I32(static_cast<int32_t>(length));
                break;
            case FieldKind::Object:
                BeginRecord(RecordType::ArraySingleObject);
                out_.I32(id);
                out_.I32(static_cast<int32_t>(length));
                break;
            default: {
                // Fetched before BeginRecord, since it may write a library record of its own.
                const int32_t library = EnsureLibrary(LibraryOf(element));
                BeginRecord(RecordType::BinaryArray);
                out_.I32(id);
                out_.U8(static_cast<uint8_t>(BinaryArrayType::Single));
                out_.I32(1);
                out_.I32(static_cast<int32_t>(length));
                const MemberType type = DeclaredType(element, FieldOptions::None, library);
                out_.U8(static_cast<uint8_t>(type.binaryType));
                WriteMemberTypeInfo(type);
                break;
            }
        }
        WriteReferenceElements(element, sequence, container, count, length);
    }

    void WriteFieldArray(const TypeOps& type, const void* array, int32_t id) {
        const size_t count = type.size(array);
        WriteArray(id, *type.element, type, array, count, count);
    }

    void WriteList(const TypeOps& type, const void* list, int32_t id) {
        const size_t count = type.size(list);
        // ItemsType below is given gameLibraryId_, which is still 0 until the library has been
        // written.
        if (type.element->kind == FieldKind::ClassRef) EnsureLibrary(LibraryOf(*type.element));
        const Member members[] = {{members::kItems, ItemsType(*type.element, gameLibraryId_)},
                                  {members::kSize, kInt32Member},
                                  {members::kVersion, kInt32Member}};
        WriteClassHeader(id, type.fullName, {&type, 0}, 0, members);
        const Kind items = count == 0 ? Kind::EmptyItems : Kind::ListItems;
        // An empty list passes no address because KeyOf identifies its items by element type.
        WriteReference(Schedule({items, count == 0 ? nullptr : list, &type, nullptr, false}));
        WritePrimitive(PrimitiveType::Int32, count);
        WritePrimitive(PrimitiveType::Int32, count);  // _version: one change per Add
    }

    void WriteListItems(const TypeOps& type, const void* list, int32_t id) {
        // The shared empty array arrives with a null list, on which size must not be called.
        const size_t count = list ? type.size(list) : 0;
        WriteArray(id, *type.element, type, list, count, static_cast<size_t>(ListCapacity(count)));
    }

    void WriteDictionary(const TypeOps& type, const void* dictionary, int32_t id) {
        const size_t count = type.size(dictionary);
        const MemberType comparer{BinaryType::SystemClass, PrimitiveType::None, type.comparerName,
                                  0};
        const MemberType pairs{BinaryType::SystemClass, PrimitiveType::None, type.arrayName, 0};
        const Member members[] = {{members::kDictionaryVersion, kInt32Member},
                                  {members::kComparer, comparer},
                                  {members::kHashSize, kInt32Member},
                                  {members::kPairs, pairs}};
        // An empty dictionary has no pair array and no KeyValuePairs member.
        const size_t memberCount = count > 0 ? 4 : 3;
        // The variant keeps a three-member record from being reused as metadata for a four-member
        // one. The values below must follow the order of the members table.
        WriteClassHeader(id, type.fullName, {&type, count > 0 ? 1 : 0}, 0,
                         std::span<const Member>(members, memberCount));
        WritePrimitive(PrimitiveType::Int32, count);  // Version: one change per Add
        WriteReference(Schedule({Kind::Comparer, nullptr, &type, nullptr, false}));
        WritePrimitive(PrimitiveType::Int32, static_cast<uint32_t>(DictionaryHashSize(count)));
        if (count > 0) WriteReference(Schedule({Kind::Pairs, dictionary, &type, nullptr, false}));
    }

    void WritePairs(const TypeOps& type, const void* dictionary, int32_t id) {
        const size_t count = type.size(dictionary);
        BeginRecord(RecordType::BinaryArray);
        out_.I32(id);
        out_.U8(static_cast<uint8_t>(BinaryArrayType::Single));
        out_.I32(1);
        out_.I32(static_cast<int32_t>(count));
        out_.U8(static_cast<uint8_t>(BinaryType::SystemClass));
        out_.String(type.pairName);
        const TypeOps& key = *type.element;
        const TypeOps& value = *type.value;
        for (size_t i = 0; i < count; ++i) {
            // Pairs are inline structs, each with a header of its own. For string keys and int32_t
            // values from a counter of 10, the first pair is -10 and its new key 11, the next pair
            // -12; the second header just refers back to -10, if that was the first of its type.
            const int32_t pairId = ValueTypeId();
            const void* item = type.valueAt(dictionary, i);
            // May write a library record between two pairs, but must come before the pair's
            // header. The pair has taken its number by then, so the library gets a later one.
            EnsureMemberLibrary(value, FieldOptions::None, item);
            const Member members[] = {
                {members::kKey, DeclaredType(key, FieldOptions::None, gameLibraryId_)},
                {members::kValue, DeclaredType(value, FieldOptions::None, gameLibraryId_)}};
            WriteClassHeader(pairId, type.pairName, {&type, 0}, 0, members);
            WriteMember(key, FieldOptions::None, type.keyAt(dictionary, i));
            WriteMember(value, FieldOptions::None, item);
        }
    }

    struct MapEntry {
        int32_t id;
        Signature signature;
    };

    ByteWriter out_;
    int32_t currentId_ = 1;
    std::optional<Key> previous_;
    int32_t previousId_ = 0;
    std::unordered_map<Key, int32_t, KeyHash> ids_;
    std::deque<Pending> queue_;
    // The keys are views into names owned by ClassInfo and TypeOps objects, which have to outlive
    // the writer.
    std::unordered_map<std::string_view, MapEntry> maps_;
    std::unordered_set<std::string> strings_;
    std::vector<Member> members_;
    int32_t gameLibraryId_ = 0;
    uint32_t nulls_ = 0;
};

}  // namespace

// Each call uses a fresh GraphWriter, so ids and metadata start over for every file. root must
// point to an object of rootType.
std::vector<uint8_t> WriteGraph(const ClassInfo& rootType, const void* root) {
    return GraphWriter().Run(rootType, root);
}

}  // namespace engine::serial
