#include "engine/serial/DirectReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/AnyObject.h"
#include "engine/serial/ClassRegistry.h"
#include "engine/serial/DecodeError.h"
#include "engine/serial/MemberTypes.h"
#include "engine/serial/RecordDecoder.h"
#include "engine/serial/TypeMatcher.h"

namespace engine::serial {
namespace {

// Thrown where the stream leaves what this reader takes; the graph path reads it instead.
struct GraphNeeded {};

[[noreturn]] void NeedGraph() {
    throw GraphNeeded{};
}

constexpr uint32_t kNoSlot = UINT32_MAX;
// Records nested in the value positions of other records deeper than this go the graph path,
// which keeps its own stack.
constexpr int kMaxDepth = 64;

// The reader, in the order of its parts: ids and the slots that wait for records; strings;
// arrays and their elements; value records, nulls and references; class records and their
// members; lists, dictionaries and their pairs.
class Reader {
public:
    Reader(std::span<const uint8_t> bytes, const ClassInfo& rootType)
        : in_(bytes), rootType_(rootType), elementBudget_(bytes.size()) {
        // About one record per 32 bytes in typical streams; the cap keeps a huge input from
        // reserving a lot.
        constexpr size_t kReserveCap = size_t{1} << 16;
        const size_t records = std::min(bytes.size() / 32, kReserveCap);
        entries_.reserve(records);
        slots_.reserve(records);
        // Writers number records from 1 up, and a record takes at least 5 bytes.
        byId_.assign(std::min(bytes.size() / 5, kReserveCap) + 1, IdIndex::kNone);
    }

    std::shared_ptr<void> Run() {
        if (in_.left() > UINT32_MAX) NeedGraph();
        const int32_t rootId = in_.ReadHeader();
        Slot root;
        root.role = Role::Root;
        Wait(EntryOf(rootId), root);
        for (;;) {
            const size_t at = in_.offset();
            const uint8_t code = in_.U8("record type");
            const auto type = static_cast<RecordType>(code);
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                matcher_.AddLibrary(in_.ReadLibrary());
                continue;
            }
            if (!RecordDecoder::IsObjectRecord(code)) NeedGraph();
            ReadRecord(at, type, nullptr);
        }
        if (!in_.atEnd() || pending_ != 0 || !root_) NeedGraph();
        return std::move(root_);
    }

private:
    // What a record is read into.
    enum class Role : uint8_t {
        Ignore,     // nothing: the record is only read
        Field,      // a value of `type` at `target`
        Root,       // the root object
        ListItems,  // the _items array of the list of `type` at `target`, `size` items
        Pairs,      // the KeyValuePairs array of the dictionary of `type` at `target`
        Pair,       // one key/value pair of the dictionary of `type` at `target`
    };

    struct Slot {
        Role role = Role::Ignore;
        // The value must be there already: no slot may wait for it (a key on its way in).
        bool now = false;
        const TypeOps* type = nullptr;
        void* target = nullptr;
        uint32_t size = 0;
        uint32_t next = kNoSlot;  // the next slot waiting for the same record
    };

    // Where a bound object was first stored: a ClassRef or AnyObject of `type` at `target`, or
    // the root (no type).
    struct Holder {
        const TypeOps* type = nullptr;
        void* target = nullptr;
    };

    // A record id: read, or waited for by a chain of slots. Kept small: there is one per record.
    struct Entry {
        bool read = false;
        ObjectKind kind = ObjectKind::Class;
        uint32_t meta = 0;           // Class: index into metas_
        uint32_t waiting = kNoSlot;  // first slot waiting for the record
        uint32_t length = 0;         // String: the text's bytes
        const char* text = nullptr;  // String
        // Class: the class it is bound to, if any, and where it was stored first.
        const ClassInfo* type = nullptr;
        Holder holder;
    };

    // Where a member of a class record goes: a field (null for none), its type, its offset in
    // the object, and for a primitive member its byte width. Every object bound through one
    // mapping is made by the same factory, so one offset holds for all of them; it saves the
    // field's accessor call per member.
    struct Member {
        const FieldInfo* field = nullptr;
        const TypeOps* type = nullptr;
        ptrdiff_t offset = 0;
        uint8_t width = 0;
    };
    using Members = std::vector<Member>;

    // A class metadata with the mappings and checks made for it.
    struct Meta {
        ClassMeta meta;
        struct Mapping {
            const ClassInfo* type;
            Members members;
        };
        std::vector<Mapping> mappings;
        size_t last = 0;                      // index of the mapping used last
        const TypeOps* collection = nullptr;  // the list or dictionary type it was checked for
        const TypeOps* pair = nullptr;        // the dictionary whose pairs it was checked for
    };

    uint32_t EntryOf(int32_t id) {
        const auto next = static_cast<uint32_t>(entries_.size());
        uint32_t index = next;
        if (id > 0 && static_cast<size_t>(id) < byId_.size()) {
            uint32_t& known = byId_[static_cast<size_t>(id)];
            if (known == IdIndex::kNone) known = next;
            index = known;
        } else {
            index = ids_.Emplace(id, next).first;
        }
        if (index == next) {
            entries_.emplace_back();
            ++pending_;
        }
        return index;
    }

    // The entry of a record id seen before, or IdIndex::kNone.
    uint32_t FindEntry(int32_t id) const {
        if (id > 0 && static_cast<size_t>(id) < byId_.size()) return byId_[static_cast<size_t>(id)];
        return ids_.Find(id);
    }

    void Wait(uint32_t entry, Slot slot) {
        slot.next = entries_[entry].waiting;
        entries_[entry].waiting = static_cast<uint32_t>(slots_.size());
        slots_.push_back(slot);
    }

    // Marks the record `id` as read; answers its entry.
    uint32_t Arrive(int32_t id, ObjectKind kind) {
        const uint32_t index = EntryOf(id);
        Entry& entry = entries_[index];
        if (entry.read) NeedGraph();  // a duplicate id
        entry.read = true;
        entry.kind = kind;
        --pending_;
        return index;
    }

    // The slots a record fills: the one it is read for in place, then those waiting for it.
    template <class Visit>
    void ForEachSlot(const Slot* inPlace, uint32_t entry, Visit visit) {
        if (inPlace) visit(*inPlace);
        for (uint32_t s = entries_[entry].waiting; s != kNoSlot; s = slots_[s].next) {
            visit(slots_[s]);
        }
    }

    // The one slot that binds an array record (null when none does); arrays that several slots
    // bind go the graph path.
    const Slot* Binding(const Slot* inPlace, uint32_t entry) {
        const Slot* binding = nullptr;
        ForEachSlot(inPlace, entry, [&binding](const Slot& slot) {
            if (slot.role == Role::Ignore) return;
            if (binding) NeedGraph();
            binding = &slot;
        });
        return binding;
    }

    void ReadRecord(size_t at, RecordType type, const Slot* inPlace) {
        switch (type) {
            case RecordType::BinaryObjectString:
                ReadString(inPlace);
                return;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                ReadArray(type, inPlace);
                return;
            default:
                ReadClass(at, type, inPlace);
                return;
        }
    }

    void ReadString(const Slot* inPlace) {
        const int32_t id = in_.ReadObjectId();
        const std::string_view text = in_.String("string");
        const uint32_t entry = Arrive(id, ObjectKind::String);
        entries_[entry].text = text.data();
        entries_[entry].length = static_cast<uint32_t>(text.size());
        ForEachSlot(inPlace, entry, [this, text](const Slot& slot) { SetString(slot, text); });
    }

    void SetString(const Slot& slot, std::string_view text) {
        if (slot.role == Role::Ignore) return;
        if (slot.role != Role::Field || slot.type->kind != FieldKind::String) NeedGraph();
        static_cast<std::string*>(slot.target)->assign(text);
    }

    void ReadArray(RecordType type, const Slot* inPlace) {
        const int32_t id = in_.ReadObjectId();
        const auto header = in_.ReadArrayHeader(type);
        const bool primitive = header.element.binaryType == BinaryType::Primitive;
        const ObjectKind kind = primitive ? ObjectKind::PrimitiveArray : ObjectKind::Array;
        const uint32_t entry = Arrive(id, kind);
        if (header.length == 0) {
            // Empty arrays are what the reference serialiser shares most (every empty list of
            // one element type holds the same one), so any number of slots may take them.
            ForEachSlot(inPlace, entry,
                        [&](const Slot& slot) { BindEmptyArray(slot, kind, header.element); });
            emptyArrays_.push_back({entry, kind, header.element});
            return;
        }
        const Slot* binding = Binding(inPlace, entry);
        if (binding) CheckArray(*binding, kind, header.element, header.length);
        if (primitive) {
            ReadPrimitiveElements(header, binding);
            return;
        }
        if (header.length > elementBudget_) NeedGraph();
        elementBudget_ -= header.length;
        if (!binding) {
            ReadElements(header.length, 0, Slot{});
            return;
        }
        const TypeOps& sequence = *binding->type;
        if (binding->role == Role::Pairs) {
            ReadPairs(header, sequence, binding->target);
            return;
        }
        const uint32_t count = binding->role == Role::ListItems ? binding->size : header.length;
        BindElements(header, sequence, binding->target, count);
    }

    // Whether an array record of `kind` with `length` elements of type `element` fits the slot
    // that binds it.
    void CheckArray(const Slot& slot, ObjectKind kind, const MemberType& element,
                    uint32_t length) const {
        if (slot.role != Role::Field && slot.role != Role::ListItems && slot.role != Role::Pairs) {
            NeedGraph();
        }
        const TypeOps& type = *slot.type;
        switch (slot.role) {
            case Role::Field:
                if (type.kind != FieldKind::PrimitiveArray && type.kind != FieldKind::StringArray &&
                    type.kind != FieldKind::ClassArray) {
                    NeedGraph();
                }
                [[fallthrough]];
            case Role::ListItems:
                if (!matcher_.ArrayHolds(kind, element, *type.element) ||
                    (slot.role == Role::ListItems && slot.size > length)) {
                    NeedGraph();
                }
                return;
            case Role::Pairs:
                if (kind != ObjectKind::Array ||
                    !(element.binaryType == BinaryType::Object ||
                      matcher_.ClassTypeMatches(element, type.pairName, false))) {
                    NeedGraph();
                }
                return;
            default:
                return;
        }
    }

    void BindEmptyArray(const Slot& slot, ObjectKind kind, const MemberType& element) {
        if (slot.role == Role::Ignore) return;
        CheckArray(slot, kind, element, 0);
        if (slot.role != Role::Pairs) slot.type->resize(slot.target, 0);
    }

    // A reference to an array read before: only empty arrays are bound again.
    void BindReadArray(uint32_t entry, const Slot& slot) {
        for (const EmptyArray& empty : emptyArrays_) {
            if (empty.entry == entry) {
                BindEmptyArray(slot, empty.kind, empty.element);
                return;
            }
        }
        NeedGraph();
    }

    void ReadPrimitiveElements(const RecordDecoder::ArrayHeader& header, const Slot* binding) {
        const PrimitiveType element = header.element.primitive;
        const size_t size = PrimitiveSize(element);
        if (size == 0) {
            // Char and Decimal elements bind to no field type (CheckArray refused them).
            in_.Need(header.length, "array elements");
            for (uint32_t i = 0; i < header.length; ++i) ReadPrimitive(element);
            return;
        }
        const auto bytes = in_.Bytes(size_t{header.length} * size, "array elements");
        if (!binding) return;
        const size_t count = binding->role == Role::ListItems ? binding->size : header.length;
        StorePrimitives(*binding->type, binding->target, bytes.data(), count);
    }

    // Binds the first `count` elements of an array of records to the sequence of `type`.
    void BindElements(const RecordDecoder::ArrayHeader& header, const TypeOps& type, void* target,
                      uint32_t count) {
        type.resize(target, count);
        uint32_t i = 0;
        while (i < count) {
            Slot element;
            element.role = Role::Field;
            element.type = type.element;
            element.target = type.mutableAt(target, i);
            const uint32_t read = ReadElement(header.length - i, element);
            for (uint32_t n = 1; n < read; ++n) {
                if (i + n < count) {
                    element.target = type.mutableAt(target, i + n);
                    SetNull(element);
                }
            }
            i += read;
        }
        ReadElements(header.length, i, Slot{});
    }

    // Reads elements `from` to `length` of an array into `slot`.
    void ReadElements(uint32_t length, uint32_t from, const Slot& slot) {
        for (uint32_t i = from; i < length;) i += ReadElement(length - i, slot);
    }

    // One array element, or a run of nulls: the number of elements read.
    uint32_t ReadElement(uint32_t left, const Slot& slot) {
        const size_t at = in_.offset();
        const uint8_t code = in_.U8("record type");
        const auto type = static_cast<RecordType>(code);
        if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
            const uint32_t count = type == RecordType::ObjectNullMultiple256
                                       ? in_.U8("null count")
                                       : in_.Count("null count");
            if (count == 0 || count > left) NeedGraph();
            SetNull(slot);
            return count;
        }
        ReadValueRecord(at, code, slot);
        return 1;
    }

    void ReadPairs(const RecordDecoder::ArrayHeader& header, const TypeOps& type, void* target) {
        type.reserve(target, header.length);
        Slot pair;
        pair.role = Role::Pair;
        pair.now = true;
        pair.type = &type;
        pair.target = target;
        for (uint32_t i = 0; i < header.length; ++i) ReadValue(pair);
    }

    // The value record of a member or element whose declared type is not a primitive.
    void ReadValue(const Slot& slot) {
        const size_t at = in_.offset();
        ReadValueRecord(at, in_.U8("record type"), slot);
    }

    void ReadValueRecord(size_t at, uint8_t code, const Slot& slot) {
        for (;;) {
            const auto type = static_cast<RecordType>(code);
            switch (type) {
                case RecordType::BinaryLibrary:
                    matcher_.AddLibrary(in_.ReadLibrary());
                    at = in_.offset();
                    code = in_.U8("record type");
                    continue;
                case RecordType::ObjectNull:
                    SetNull(slot);
                    return;
                case RecordType::MemberReference:
                    Refer(in_.I32("reference id"), slot);
                    return;
                case RecordType::MemberPrimitiveTyped:
                    if (slot.role != Role::Ignore) NeedGraph();
                    ReadPrimitive(in_.ReadPrimitiveType("primitive type"));
                    return;
                default:
                    break;
            }
            if (!RecordDecoder::IsObjectRecord(code) || depth_ == kMaxDepth) NeedGraph();
            ++depth_;
            ReadRecord(at, type, &slot);
            --depth_;
            return;
        }
    }

    void SetNull(const Slot& slot) {
        if (slot.role == Role::Ignore || slot.role == Role::Pairs) return;
        if (slot.role != Role::Field) NeedGraph();
        const TypeOps& type = *slot.type;
        switch (type.kind) {
            case FieldKind::String:
                static_cast<std::string*>(slot.target)->clear();
                return;
            case FieldKind::PrimitiveArray:
            case FieldKind::StringArray:
            case FieldKind::ClassArray:
            case FieldKind::List:
                type.resize(slot.target, 0);
                return;
            case FieldKind::ClassRef:
                type.assign(slot.target, nullptr);
                return;
            case FieldKind::Object:
                *static_cast<AnyObject*>(slot.target) = AnyObject{};
                return;
            case FieldKind::Dictionary:
                type.clear(slot.target);
                return;
            case FieldKind::Primitive:
            case FieldKind::Enum:
                NeedGraph();
        }
    }

    // A MemberReference: bound at once to a record read before, else left waiting for it.
    void Refer(int32_t id, const Slot& slot) {
        const uint32_t index = EntryOf(id);
        const Entry& entry = entries_[index];
        if (!entry.read) {
            if (slot.now) NeedGraph();
            if (slot.role != Role::Ignore) Wait(index, slot);
            return;
        }
        if (slot.role == Role::Ignore) return;
        if (entry.kind == ObjectKind::String) {
            SetString(slot, {entry.text, entry.length});
            return;
        }
        if (entry.kind != ObjectKind::Class) {
            BindReadArray(index, slot);
            return;
        }
        if (!entry.type || slot.role != Role::Field ||
            ClassFor(slot, metas_[entry.meta].meta) != entry.type) {
            NeedGraph();
        }
        SetObject(slot, Held(entry.holder), *entry.type);
    }

    // The object a slot that was set holds.
    std::shared_ptr<void> Held(const Holder& holder) const {
        if (!holder.type) return root_;
        if (holder.type->kind == FieldKind::ClassRef) return holder.type->share(holder.target);
        return static_cast<const AnyObject*>(holder.target)->pointer();
    }

    // The class a class record of `meta` binds to for `slot`; null for a collection or pair.
    const ClassInfo* ClassFor(const Slot& slot, const ClassMeta& meta) const {
        if (slot.role == Role::Root) return &rootType_;
        if (slot.role == Role::Pair) return nullptr;
        if (slot.role != Role::Field) NeedGraph();
        switch (slot.type->kind) {
            case FieldKind::ClassRef:
                return &slot.type->classInfo();
            case FieldKind::Object: {
                const ClassInfo* type = ClassRegistry::Find(meta.name);
                if (!type) NeedGraph();
                return type;
            }
            case FieldKind::List:
            case FieldKind::Dictionary:
                return nullptr;
            default:
                NeedGraph();
        }
    }

    void SetObject(const Slot& slot, std::shared_ptr<void> object, const ClassInfo& type) {
        if (slot.role == Role::Root) {
            root_ = std::move(object);
        } else if (slot.type->kind == FieldKind::ClassRef) {
            slot.type->assign(slot.target, std::move(object));
        } else {
            *static_cast<AnyObject*>(slot.target) = AnyObject(std::move(object), type);
        }
    }

    void ReadClass(size_t at, RecordType type, const Slot* inPlace) {
        const int32_t id = in_.ReadObjectId();
        uint32_t meta = 0;
        if (type == RecordType::ClassWithId) {
            const uint32_t owner = FindEntry(in_.I32("metadata id"));
            if (owner == IdIndex::kNone || !entries_[owner].read ||
                entries_[owner].kind != ObjectKind::Class) {
                NeedGraph();
            }
            meta = entries_[owner].meta;
        } else {
            metas_.push_back({in_.ReadMeta(at, type, nullptr), {}, 0, nullptr, nullptr});
            meta = static_cast<uint32_t>(metas_.size() - 1);
        }
        // Records nested in the members may add metadata and move metas_; the member types stay.
        const ClassMeta& info = metas_[meta].meta;
        const std::span<const MemberType> types = info.memberTypes;
        // Every member value takes at least one byte.
        in_.Need(types.size(), "member values");
        const uint32_t entry = Arrive(id, ObjectKind::Class);
        entries_[entry].meta = meta;

        const ClassInfo* bound = nullptr;
        const Slot* collection = nullptr;
        ForEachSlot(inPlace, entry, [&](const Slot& slot) {
            if (slot.role == Role::Ignore) return;
            const ClassInfo* classType = ClassFor(slot, info);
            if (!classType) {
                if (collection || bound) NeedGraph();
                collection = &slot;
                return;
            }
            if (collection || (bound && bound != classType)) NeedGraph();
            bound = classType;
        });
        if (collection) {
            if (collection->role == Role::Pair) {
                ReadPair(meta, *collection->type, collection->target);
            } else if (collection->type->kind == FieldKind::List) {
                ReadList(meta, *collection->type, collection->target);
            } else {
                ReadDictionary(meta, *collection->type, collection->target);
            }
            return;
        }
        if (!bound) {
            ReadMembers(types, nullptr, nullptr);
            return;
        }
        std::shared_ptr<void> object = bound->Create();
        void* raw = object.get();
        const Member* members = MembersOf(meta, *bound, raw);
        // The first slot takes the object itself; the others share it.
        bool held = false;
        Holder holder;
        ForEachSlot(inPlace, entry, [&](const Slot& slot) {
            if (slot.role == Role::Ignore) return;
            if (held) {
                SetObject(slot, Held(holder), *bound);
                return;
            }
            held = true;
            if (slot.role != Role::Root) holder = {slot.type, slot.target};
            SetObject(slot, std::move(object), *bound);
        });
        entries_[entry].type = bound;
        entries_[entry].holder = holder;
        ReadMembers(types, members, raw);
    }

    // Where each member of records of `meta` bound to `type` goes, made once from the first
    // `object` of the class, after checking that the records are of that class.
    const Member* MembersOf(uint32_t meta, const ClassInfo& type, void* object) {
        Meta& known = metas_[meta];
        if (known.last < known.mappings.size() && known.mappings[known.last].type == &type) {
            return known.mappings[known.last].members.data();
        }
        for (size_t i = 0; i < known.mappings.size(); ++i) {
            if (known.mappings[i].type == &type) {
                known.last = i;
                return known.mappings[i].members.data();
            }
        }
        std::vector<int32_t> memberOfField;
        TypeMatcher::Problem problem;
        const ClassMeta& info = metas_[meta].meta;
        if (!matcher_.IsClass(info, type.name(), type.library() == Library::Game) ||
            !matcher_.MapFields(type, info, memberOfField, problem)) {
            NeedGraph();
        }
        Members members(info.memberNames.size());
        const auto fields = type.fields();
        for (size_t f = 0; f < fields.size(); ++f) {
            if (memberOfField[f] < 0) continue;
            const auto m = static_cast<size_t>(memberOfField[f]);
            const PrimitiveType primitive = info.memberTypes[m].primitive;
            members[m] = {&fields[f], &fields[f].type(),
                          static_cast<char*>(fields[f].get(object)) - static_cast<char*>(object),
                          static_cast<uint8_t>(PrimitiveSize(primitive))};
        }
        known.last = known.mappings.size();
        known.mappings.push_back({&type, std::move(members)});
        return known.mappings.back().members.data();
    }

    // The member values of a class record, into `object` through `members` (or only read).
    void ReadMembers(std::span<const MemberType> types, const Member* members, void* object) {
        for (size_t m = 0; m < types.size(); ++m) {
            const Member member = members ? members[m] : Member{};
            const MemberType& declared = types[m];
            if (declared.binaryType == BinaryType::Primitive) {
                if (!member.field) {
                    ReadPrimitive(declared.primitive);
                } else {
                    StorePrimitive(static_cast<char*>(object) + member.offset, declared.primitive,
                                   in_.Bits(member.width, "primitive value"));
                }
                continue;
            }
            Slot slot;
            if (member.field) {
                slot.role = Role::Field;
                slot.type = member.type;
                slot.target = static_cast<char*>(object) + member.offset;
            }
            ReadValue(slot);
        }
    }

    uint64_t ReadPrimitive(PrimitiveType type) {
        if (type == PrimitiveType::Decimal) {
            in_.String("decimal");
            return 0;
        }
        return in_.ReadPrimitiveBits(type);
    }

    // The member index of each of `names` in a collection record of `meta` (-1: the optional
    // one is missing).
    static TypeMatcher::CollectionIndex CollectionMembers(const ClassMeta& meta,
                                                          std::span<const std::string_view> names,
                                                          std::string_view optional) {
        TypeMatcher::CollectionIndex found;
        std::string message;
        if (!TypeMatcher::CollectionMembers(meta, names, optional, found, message)) NeedGraph();
        return found;
    }

    bool IsInt32(const ClassMeta& meta, int32_t member) const {
        return member < 0 || meta.memberTypes[static_cast<size_t>(member)] == kInt32Member;
    }

    void ReadList(uint32_t meta, const TypeOps& type, void* target) {
        using namespace members;
        const ClassMeta& info = metas_[meta].meta;
        constexpr std::array<std::string_view, 3> kNames{kItems, kSize, kVersion};
        const auto found = CollectionMembers(info, kNames, kVersion);
        if (metas_[meta].collection != &type) {
            const MemberType& items = info.memberTypes[static_cast<size_t>(found[0])];
            if (!matcher_.IsClass(info, type.fullName, false) ||
                !(items == ItemsType(*type.element, items.libraryId)) || !IsInt32(info, found[1]) ||
                !IsInt32(info, found[2])) {
                NeedGraph();
            }
            metas_[meta].collection = &type;
        }
        int32_t size = 0;
        uint32_t itemsSlot = kNoSlot;
        uint32_t itemsEntry = 0;
        bool itemsNull = false;
        const size_t count = info.memberTypes.size();
        for (size_t m = 0; m < count; ++m) {
            if (static_cast<int32_t>(m) != found[0]) {
                const auto bits = in_.Bits(4, "primitive value");
                if (static_cast<int32_t>(m) == found[1]) size = static_cast<int32_t>(bits);
                continue;
            }
            const uint8_t code = in_.U8("record type");
            if (code == static_cast<uint8_t>(RecordType::ObjectNull)) {
                itemsNull = true;
                continue;
            }
            if (code != static_cast<uint8_t>(RecordType::MemberReference)) NeedGraph();
            itemsEntry = EntryOf(in_.I32("reference id"));
            if (entries_[itemsEntry].read) continue;
            Slot items;
            items.role = Role::ListItems;
            items.type = &type;
            items.target = target;
            Wait(itemsEntry, items);
            itemsSlot = static_cast<uint32_t>(slots_.size() - 1);
        }
        if (size < 0 || (itemsNull && size != 0)) NeedGraph();
        if (itemsNull) {
            type.resize(target, 0);
            return;
        }
        if (itemsSlot != kNoSlot) {
            slots_[itemsSlot].size = static_cast<uint32_t>(size);
            return;
        }
        Slot items;
        items.role = Role::ListItems;
        items.type = &type;
        items.target = target;
        items.size = static_cast<uint32_t>(size);
        BindReadArray(itemsEntry, items);
    }

    void ReadDictionary(uint32_t meta, const TypeOps& type, void* target) {
        using namespace members;
        const ClassMeta& info = metas_[meta].meta;
        constexpr std::array<std::string_view, 4> kNames{kDictionaryVersion, kComparer, kHashSize,
                                                         kPairs};
        const auto found = CollectionMembers(info, kNames, kPairs);
        if (metas_[meta].collection != &type) {
            const MemberType& comparer = info.memberTypes[static_cast<size_t>(found[1])];
            if (!matcher_.IsClass(info, type.fullName, false) || !IsInt32(info, found[0]) ||
                !IsInt32(info, found[2]) ||
                !(comparer.binaryType == BinaryType::SystemClass ||
                  comparer.binaryType == BinaryType::Object) ||
                (found[3] >= 0 &&
                 !matcher_.ClassTypeMatches(info.memberTypes[static_cast<size_t>(found[3])],
                                            type.arrayName, false))) {
                NeedGraph();
            }
            metas_[meta].collection = &type;
        }
        type.clear(target);
        const size_t count = info.memberTypes.size();
        for (size_t m = 0; m < count; ++m) {
            const auto member = static_cast<int32_t>(m);
            if (member == found[0] || member == found[2]) {
                in_.Bits(4, "primitive value");
                continue;
            }
            Slot slot;
            if (member == found[3]) {
                slot.role = Role::Pairs;
                slot.type = &type;
                slot.target = target;
            }
            ReadValue(slot);
        }
    }

    void ReadPair(uint32_t meta, const TypeOps& type, void* dictionary) {
        using namespace members;
        const ClassMeta& info = metas_[meta].meta;
        if (metas_[meta].pair != &type) {
            if (!matcher_.IsClass(info, type.pairName, false) || info.memberNames.size() != 2 ||
                info.memberNames[0] != kKey || info.memberNames[1] != kValue ||
                !matcher_.Matches(*type.element, info.memberTypes[0]) ||
                !matcher_.Matches(*type.value, info.memberTypes[1])) {
                NeedGraph();
            }
            metas_[meta].pair = &type;
        }
        // Copies: the key may nest records that move metas_.
        const MemberType keyType = info.memberTypes[0];
        const MemberType valueType = info.memberTypes[1];
        void* value = nullptr;
        if (type.insertString) {
            std::string key;
            Slot slot;
            slot.role = Role::Field;
            slot.now = true;
            slot.type = type.element;
            slot.target = &key;
            ReadValue(slot);
            value = type.insertString(dictionary, key);
        } else {
            value = type.insertInteger(dictionary, ReadPrimitive(keyType.primitive));
        }
        if (!value) NeedGraph();  // a duplicate key
        if (valueType.binaryType == BinaryType::Primitive) {
            StorePrimitive(value, valueType.primitive, ReadPrimitive(valueType.primitive));
            return;
        }
        Slot slot;
        slot.role = Role::Field;
        slot.type = type.value;
        slot.target = value;
        ReadValue(slot);
    }

    RecordDecoder in_;
    const ClassInfo& rootType_;
    size_t elementBudget_;
    TypeMatcher matcher_;
    // The entry of each record id: small ids by position, the others through the index.
    std::vector<uint32_t> byId_;
    IdIndex ids_;
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::vector<Meta> metas_;
    // The empty arrays read, which references may bind again.
    struct EmptyArray {
        uint32_t entry;
        ObjectKind kind;
        MemberType element;
    };
    std::vector<EmptyArray> emptyArrays_;
    size_t pending_ = 0;
    int depth_ = 0;
    std::shared_ptr<void> root_;
};

}  // namespace

std::shared_ptr<void> ReadDirect(std::span<const uint8_t> bytes, const ClassInfo& rootType) {
    try {
        return Reader(bytes, rootType).Run();
    } catch (const GraphNeeded&) {
        return nullptr;
    } catch (const DecodeError&) {
        return nullptr;
    }
}

}  // namespace engine::serial
