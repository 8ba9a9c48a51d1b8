#include "engine/serial/GraphReader.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/serial/ByteReader.h"

namespace engine::serial {
namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

class Parser {
public:
    Parser(std::span<const uint8_t> bytes, const MemberTypeResolver* resolver)
        : in_(bytes), resolver_(resolver), elementBudget_(bytes.size()) {
        graph_.data = bytes;
        // Typical streams spend about 32 bytes per object and 16 per value; reserving that
        // spares the copies of growing, and the cap keeps a huge input from reserving a lot.
        constexpr size_t kReserveCap = size_t{1} << 16;
        graph_.Reserve(std::min(bytes.size() / 32, kReserveCap),
                       std::min(bytes.size() / 16, kReserveCap));
    }

    Graph Run() {
        // Offsets are kept in 32 bits.
        if (graph_.data.size() > UINT32_MAX) in_.FailAt(0, "the stream is larger than 4 GiB");
        ReadHeader();
        for (;;) {
            if (in_.atEnd()) in_.Fail("truncated: the stream ends before MessageEnd");
            const size_t at = in_.offset();
            const uint8_t code = in_.U8("record type");
            const auto type = static_cast<RecordType>(code);
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(code)) FailRecord(at, code, "at the top level");
            ReadObjectRecord(at, type);
            ReadNested();
        }
        if (!in_.atEnd()) {
            in_.Fail(std::to_string(in_.left()) + " bytes follow MessageEnd");
        }
        CheckReferences();
        return std::move(graph_);
    }

private:
    struct Frame {
        uint32_t object;
        uint32_t next;  // index of the next value to read
        uint32_t end;
    };

    // A MemberReference value, resolved once every object is known.
    struct PendingReference {
        uint32_t object;  // the position of the object holding the value
        uint32_t value;
    };

    static bool IsObjectRecord(uint8_t code) {
        switch (static_cast<RecordType>(code)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    [[noreturn]] void FailRecord(size_t at, uint8_t code, const char* where) const {
        if (code == static_cast<uint8_t>(RecordType::MessageEnd)) {
            in_.FailAt(at, "MessageEnd inside an unfinished object");
        }
        if (code > static_cast<uint8_t>(RecordType::ArraySingleString)) {
            in_.FailAt(at, "unknown record type " + std::to_string(code));
        }
        in_.FailAt(at, std::string(RecordTypeName(static_cast<RecordType>(code))) +
                           " record is not allowed " + where);
    }

    void ReadHeader() {
        if (in_.U8("header") != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            in_.FailAt(0, "the stream does not start with a SerializedStreamHeader");
        }
        graph_.rootId = in_.I32("root id");
        in_.I32("header id");
        const size_t at = in_.offset();
        const int32_t major = in_.I32("major version");
        const int32_t minor = in_.I32("minor version");
        if (major != 1 || minor != 0) {
            in_.FailAt(at, "unsupported format version " + std::to_string(major) + "." +
                               std::to_string(minor));
        }
    }

    void ReadLibrary() {
        const size_t at = in_.offset();
        LibraryRecord library;
        library.id = in_.I32("library id");
        library.name = in_.String("library name");
        if (!graph_.AddLibrary(library)) {
            in_.FailAt(at, "duplicate library id " + std::to_string(library.id));
        }
    }

    int32_t ReadObjectId() {
        const size_t at = in_.offset();
        const int32_t id = in_.I32("object id");
        if (id == 0) in_.FailAt(at, "object id 0");
        return id;
    }

    void AddObject(const Object& object) {
        if (!graph_.AddObject(object)) {
            in_.FailAt(object.offset, "duplicate object id " + std::to_string(object.id));
        }
    }

    PrimitiveType ReadPrimitiveType(const char* what) {
        const size_t at = in_.offset();
        const uint8_t code = in_.U8(what);
        if (!IsValidPrimitive(code))
            in_.FailAt(at, "invalid primitive type " + std::to_string(code));
        return static_cast<PrimitiveType>(code);
    }

    // The extra information that follows a BinaryType in member or element type lists.
    void ReadTypeInfo(MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType("primitive type");
                break;
            case BinaryType::SystemClass:
                type.className = in_.String("class name");
                break;
            case BinaryType::Class: {
                type.className = in_.String("class name");
                const size_t at = in_.offset();
                type.libraryId = in_.I32("library id");
                if (!graph_.FindLibrary(type.libraryId)) {
                    in_.FailAt(at, "unknown library id " + std::to_string(type.libraryId));
                }
                break;
            }
            default:
                break;
        }
    }

    BinaryType ReadBinaryType() {
        const size_t at = in_.offset();
        const uint8_t code = in_.U8("member type");
        if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            in_.FailAt(at, "invalid member type " + std::to_string(code));
        }
        return static_cast<BinaryType>(code);
    }

    uint32_t ReadMeta(size_t at, RecordType type) {
        ClassMeta meta;
        meta.offset = static_cast<uint32_t>(at);
        meta.name = in_.String("class name");
        const uint32_t count = in_.Count("member count");
        // Every member name takes at least its length byte.
        in_.Need(count, "member names");
        meta.memberNames.reserve(count);
        for (uint32_t i = 0; i < count; ++i) meta.memberNames.push_back(in_.String("member name"));
        meta.typed = type == RecordType::ClassWithMembersAndTypes ||
                     type == RecordType::SystemClassWithMembersAndTypes;
        meta.memberTypes.resize(count);
        if (meta.typed) {
            in_.Need(count, "member types");
            for (auto& member : meta.memberTypes) member.binaryType = ReadBinaryType();
            for (auto& member : meta.memberTypes) ReadTypeInfo(member);
        }
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            const size_t libraryAt = in_.offset();
            meta.libraryId = in_.I32("library id");
            if (meta.libraryId == 0 || !graph_.FindLibrary(meta.libraryId)) {
                in_.FailAt(libraryAt, "unknown library id " + std::to_string(meta.libraryId));
            }
        }
        if (!meta.typed && count > 0 &&
            (!resolver_ || !resolver_->Resolve(meta.name, meta.memberNames, meta.memberTypes) ||
             meta.memberTypes.size() != count)) {
            in_.FailAt(at, "class " + Quoted(meta.name) +
                               " carries no member types, and its members are not known");
        }
        graph_.classes.push_back(std::move(meta));
        return static_cast<uint32_t>(graph_.classes.size() - 1);
    }

    // Reserves the value slots of an object that has members or elements.
    uint32_t AllocateValues(uint32_t count) {
        const auto first = static_cast<uint32_t>(graph_.values.size());
        graph_.values.resize(graph_.values.size() + count);
        return first;
    }

    void ChargeElements(size_t at, uint32_t length) {
        if (length > elementBudget_) {
            in_.FailAt(at, "array of " + std::to_string(length) +
                               " elements exceeds what the stream can hold");
        }
        elementBudget_ -= length;
    }

    void ReadClassRecord(size_t at, RecordType type) {
        Object object;
        object.kind = ObjectKind::Class;
        object.record = type;
        object.offset = static_cast<uint32_t>(at);
        object.id = ReadObjectId();
        if (type == RecordType::ClassWithId) {
            const size_t metaAt = in_.offset();
            const int32_t metaId = in_.I32("metadata id");
            const Object* owner = graph_.Find(metaId);
            if (!owner || owner->kind != ObjectKind::Class) {
                in_.FailAt(metaAt, "ClassWithId refers to metadata of unknown object " +
                                       std::to_string(metaId));
            }
            object.meta = owner->meta;
        } else {
            object.meta = ReadMeta(at, type);
        }
        object.count = static_cast<uint32_t>(graph_.classes[object.meta].memberNames.size());
        // Every member value takes at least one byte.
        in_.Need(object.count, "member values");
        object.first = AllocateValues(object.count);
        PushObject(object);
    }

    void ReadPrimitiveArray(Object& object, uint32_t length) {
        object.kind = ObjectKind::PrimitiveArray;
        object.count = length;
        const size_t size = PrimitiveSize(object.element.primitive);
        if (size != 0) {
            object.first = static_cast<uint32_t>(in_.offset());
            in_.Bytes(size_t{length} * size, "array elements");
            AddObject(object);
            return;
        }
        in_.Need(length, "array elements");
        object.first = AllocateValues(length);
        for (uint32_t i = 0; i < length; ++i) {
            graph_.values[object.first + i] = ReadPrimitive(object.element.primitive);
        }
        AddObject(object);
    }

    void ReadArrayRecord(size_t at, RecordType type) {
        Object object;
        object.record = type;
        object.offset = static_cast<uint32_t>(at);
        object.id = ReadObjectId();
        uint32_t length = 0;
        if (type == RecordType::BinaryArray) {
            const size_t shapeAt = in_.offset();
            const uint8_t shape = in_.U8("array shape");
            const int32_t rank = in_.I32("array rank");
            const bool single = shape == static_cast<uint8_t>(BinaryArrayType::Single) ||
                                shape == static_cast<uint8_t>(BinaryArrayType::Jagged);
            if (!single || rank != 1) {
                in_.FailAt(shapeAt, "unsupported array shape " + std::to_string(shape) +
                                        " of rank " + std::to_string(rank));
            }
            length = in_.Count("array length");
            object.element.binaryType = ReadBinaryType();
            ReadTypeInfo(object.element);
        } else {
            length = in_.Count("array length");
            if (type == RecordType::ArraySinglePrimitive) {
                object.element.binaryType = BinaryType::Primitive;
                object.element.primitive = ReadPrimitiveType("array element type");
            } else {
                object.element.binaryType =
                    type == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
            }
        }
        if (object.element.binaryType == BinaryType::Primitive) {
            ReadPrimitiveArray(object, length);
            return;
        }
        ChargeElements(at, length);
        object.kind = ObjectKind::Array;
        object.count = length;
        object.first = AllocateValues(length);
        PushObject(object);
    }

    void ReadObjectRecord(size_t at, RecordType type) {
        switch (type) {
            case RecordType::BinaryObjectString: {
                Object object;
                object.kind = ObjectKind::String;
                object.record = type;
                object.offset = static_cast<uint32_t>(at);
                object.id = ReadObjectId();
                object.text = in_.String("string");
                AddObject(object);
                break;
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                ReadArrayRecord(at, type);
                break;
            default:
                ReadClassRecord(at, type);
                break;
        }
    }

    void PushObject(const Object& object) {
        AddObject(object);
        if (object.count > 0) {
            stack_.push_back({static_cast<uint32_t>(graph_.objects.size() - 1), object.first,
                              object.first + object.count});
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        Value value;
        value.kind = Value::Kind::Primitive;
        value.type = type;
        if (type == PrimitiveType::Decimal) {
            value.bits = graph_.texts.size();
            graph_.texts.push_back(in_.String("decimal"));
        } else if (type == PrimitiveType::Char) {
            value.bits = ReadChar();
        } else {
            value.bits = in_.Bits(PrimitiveSize(type), "primitive value");
        }
        return value;
    }

    // One UTF-8 encoded character.
    uint32_t ReadChar() {
        const size_t at = in_.offset();
        const uint8_t lead = in_.U8("char");
        const size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        if ((lead >= 0x80 && lead < 0xC0) || lead >= 0xF8) in_.FailAt(at, "invalid UTF-8 char");
        uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (uint8_t byte : in_.Bytes(extra, "char")) {
            if ((byte & 0xC0) != 0x80) in_.FailAt(at, "invalid UTF-8 char");
            code = (code << 6) | (byte & 0x3Fu);
        }
        return code;
    }

    // Reads member values and array elements of the objects on the stack, including the records
    // nested in them, until the object that started it is complete.
    void ReadNested() {
        while (!stack_.empty()) {
            Frame& frame = stack_.back();
            if (frame.next == frame.end) {
                stack_.pop_back();
                continue;
            }
            const Object& object = graph_.objects[frame.object];
            const bool inArray = object.kind != ObjectKind::Class;
            const MemberType& type =
                inArray ? object.element
                        : graph_.classes[object.meta].memberTypes[frame.next - object.first];
            if (type.binaryType == BinaryType::Primitive) {
                graph_.values[frame.next++] = ReadPrimitive(type.primitive);
                continue;
            }
            ReadValueRecord(inArray);
        }
    }

    // Reads the record that stands for the next value of the object on top of the stack.
    void ReadValueRecord(bool inArray) {
        for (;;) {
            const size_t at = in_.offset();
            const uint8_t code = in_.U8("record type");
            const auto type = static_cast<RecordType>(code);
            Frame& frame = stack_.back();
            Value& slot = graph_.values[frame.next];
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case RecordType::ObjectNull:
                    slot = Value{};
                    ++frame.next;
                    return;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!inArray) FailRecord(at, code, "as a member value");
                    const uint32_t count = type == RecordType::ObjectNullMultiple256
                                               ? in_.U8("null count")
                                               : in_.Count("null count");
                    if (count == 0 || count > frame.end - frame.next) {
                        in_.FailAt(at,
                                   "run of " + std::to_string(count) + " nulls does not fit the " +
                                       std::to_string(frame.end - frame.next) + " elements left");
                    }
                    frame.next += count;  // the slots are null already
                    return;
                }
                case RecordType::MemberReference:
                    slot.kind = Value::Kind::Reference;
                    slot.reference = in_.I32("reference id");
                    references_.push_back({frame.object, frame.next++});
                    return;
                case RecordType::MemberPrimitiveTyped:
                    slot = ReadPrimitive(ReadPrimitiveType("primitive type"));
                    ++frame.next;
                    return;
                default:
                    break;
            }
            if (!IsObjectRecord(code))
                FailRecord(at, code, inArray ? "as an array element" : "as a member value");
            const uint32_t index = frame.next++;
            ReadObjectRecord(at, type);  // may grow the stack and the values
            Value& value = graph_.values[index];
            value.kind = Value::Kind::Reference;
            value.reference = graph_.objects.back().id;
            value.bits = graph_.objects.size() - 1;
            return;
        }
    }

    // Resolves the MemberReference values to the position of their object.
    void CheckReferences() {
        if (!graph_.Root()) {
            in_.FailAt(0, "the root object " + std::to_string(graph_.rootId) + " never appears");
        }
        for (const PendingReference& pending : references_) {
            Value& value = graph_.values[pending.value];
            const uint32_t index = graph_.IndexOf(value.reference);
            if (index == IdIndex::kNone) {
                const Object& object = graph_.objects[pending.object];
                in_.FailAt(object.offset,
                           "object " + std::to_string(object.id) + " refers to object " +
                               std::to_string(value.reference) + ", which never appears");
            }
            value.bits = index;
        }
    }

    ByteReader in_;
    const MemberTypeResolver* resolver_;
    size_t elementBudget_;
    Graph graph_;
    std::vector<Frame> stack_;
    std::vector<PendingReference> references_;
};

}  // namespace

Result<Graph> ReadGraph(std::span<const uint8_t> bytes, const MemberTypeResolver* resolver) {
    try {
        return Parser(bytes, resolver).Run();
    } catch (const DecodeError& error) {
        return Error{error.offset(), error.what()};
    }
}

}  // namespace engine::serial
