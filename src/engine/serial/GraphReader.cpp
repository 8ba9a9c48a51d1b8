/*
 * Parses the stream in one forward pass with an explicit stack, then resolves references in a
 * second step. Run reads top-level records; an object with values to come gets its slots in the
 * graph's value list and a frame on the stack, and ReadNested fills those slots until the stack is
 * empty. A nested object pushes its own frame, so its values are read before its parent continues.
 * Errors travel as DecodeError up to ReadGraph, which turns them into the returned Error.
 */
#include "engine/serial/GraphReader.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/serial/RecordDecoder.h"

namespace engine::serial {
namespace {

// Good for one run: Run moves the graph out at the end. The frames and pending references hold
// indices, not pointers, because the graph's vectors grow while records are being read.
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
        graph_.rootId = in_.ReadHeader();
        for (;;) {
            // Reaching the end here is an error, since the only way out of the loop is a
            // MessageEnd record.
            if (in_.atEnd()) in_.Fail("truncated: the stream ends before MessageEnd");
            const size_t at = in_.offset();
            const uint8_t code = in_.U8("record type");
            const auto type = static_cast<RecordType>(code);
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                graph_.AddLibrary(in_.ReadLibrary());
                continue;
            }
            if (!RecordDecoder::IsObjectRecord(code)) in_.FailRecord(at, code, "at the top level");
            ReadObjectRecord(at, type);
            // Drains the stack, so each top-level record starts with no object half read.
            ReadNested();
        }
        if (!in_.atEnd()) {
            in_.Fail(std::to_string(in_.left()) + " bytes follow MessageEnd");
        }
        // Has to wait for the whole stream, because a reference may name an object that comes
        // later.
        CheckReferences();
        return std::move(graph_);
    }

private:
    // An object whose values are still being read. The indices next and end are absolute positions
    // in the graph's values, so an object with first 40 and 3 values starts at next 40 and ends at
    // 43.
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

    void AddObject(const Object& object) {
        if (!graph_.AddObject(object)) {
            in_.FailAt(object.offset, "duplicate object id " + std::to_string(object.id));
        }
    }

    // Reserves the value slots of an object that has members or elements.
    uint32_t AllocateValues(uint32_t count) {
        const auto first = static_cast<uint32_t>(graph_.values.size());
        graph_.values.resize(graph_.values.size() + count);
        return first;
    }

    // Null runs let a few bytes stand for many elements, so the bytes left cannot bound such an
    // array. One budget, starting at the stream size, covers them all: in a 100-byte stream an
    // array of 60 leaves 40, and a second one of 50 fails before its slots are allocated.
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
        object.id = in_.ReadObjectId();
        if (type == RecordType::ClassWithId) {
            const size_t metaAt = in_.offset();
            const int32_t metaId = in_.I32("metadata id");
            // The named object must have been read already, but it may still be incomplete:
            // PushObject registers an object before its members are read, so a nested record can
            // share the metadata of the object around it.
            const Object* owner = graph_.Find(metaId);
            if (!owner || owner->kind != ObjectKind::Class) {
                in_.FailAt(metaAt, "ClassWithId refers to metadata of unknown object " +
                                       std::to_string(metaId));
            }
            object.meta = owner->meta;
        } else {
            graph_.classes.push_back(in_.ReadMeta(at, type, resolver_));
            object.meta = static_cast<uint32_t>(graph_.classes.size() - 1);
        }
        object.count = static_cast<uint32_t>(graph_.classes[object.meta].memberNames.size());
        // Every member value takes at least one byte.
        in_.Need(object.count, "member values");
        // The slots are contiguous and reserved before any member is read, so values of nested
        // objects land behind them and never between them.
        object.first = AllocateValues(object.count);
        PushObject(object);
    }

    void ReadPrimitiveArray(Object& object, uint32_t length) {
        object.kind = ObjectKind::PrimitiveArray;
        object.count = length;
        // Zero means Char or Decimal, whose elements vary in length and need one value slot each.
        // Other elements stay in the input, and only their offset is kept.
        const size_t size = PrimitiveSize(object.element.primitive);
        if (size != 0) {
            // Taken before Bytes moves past the elements; three Int32 elements, for example, then
            // advance the reader by 12 bytes.
            object.first = static_cast<uint32_t>(in_.offset());
            in_.Bytes(size_t{length} * size, "array elements");
            AddObject(object);
            return;
        }
        // An element takes at least one byte, so this bounds the length before the slots are
        // allocated.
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
        object.id = in_.ReadObjectId();
        const auto header = in_.ReadArrayHeader(type);
        const uint32_t length = header.length;
        object.element = header.element;
        // Primitive elements follow directly without record codes, so the array is completed here,
        // with no frame and no charge to the element budget.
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
                object.id = in_.ReadObjectId();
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
                // Callers admit only codes that IsObjectRecord accepts, so what is left here is a
                // class record.
                ReadClassRecord(at, type);
                break;
        }
    }

    void PushObject(const Object& object) {
        AddObject(object);
        // The frame names the object just added, hence the last position. An object without values
        // is already complete and needs no frame.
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
            // The index is taken before the push, so it points at the text added on the next line.
            value.bits = graph_.texts.size();
            graph_.texts.push_back(in_.String("decimal"));
        } else {
            value.bits = in_.ReadPrimitiveBits(type);
        }
        return value;
    }

    // Reads member values and array elements of the objects on the stack, including the records
    // nested in them, until the object that started it is complete.
    void ReadNested() {
        // The top frame is looked up anew on each round, because reading a value may push a nested
        // object, which then goes first.
        while (!stack_.empty()) {
            Frame& frame = stack_.back();
            if (frame.next == frame.end) {
                stack_.pop_back();
                continue;
            }
            const Object& object = graph_.objects[frame.object];
            const bool inArray = object.kind != ObjectKind::Class;
            // Subtracting first turns the absolute slot position into a member number: with first
            // 40 and next 42, the type is that of member 2.
            const MemberType& type =
                inArray ? object.element
                        : graph_.classes[object.meta].memberTypes[frame.next - object.first];
            // A value declared primitive has no record code in front of it; anything else starts
            // with one.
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
                    graph_.AddLibrary(in_.ReadLibrary());
                    // A library record fills no slot, so the loop goes on to the record that does.
                    continue;
                case RecordType::ObjectNull:
                    slot = Value{};
                    ++frame.next;
                    return;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // Runs are allowed in arrays only, which also keeps the rule that a member
                    // value takes at least one byte.
                    if (!inArray) in_.FailRecord(at, code, "as a member value");
                    const uint32_t count = type == RecordType::ObjectNullMultiple256
                                               ? in_.U8("null count")
                                               : in_.Count("null count");
                    // With 10 elements and 3 read, a run of 7 fits and one of 8 fails. Comparing
                    // with the difference avoids overflow in next + count.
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
                    // The slot has only the id so far; CheckReferences later sets its position.
                    references_.push_back({frame.object, frame.next++});
                    return;
                case RecordType::MemberPrimitiveTyped:
                    // The record names its own primitive type, as the declared type of the slot is
                    // not primitive.
                    slot = ReadPrimitive(in_.ReadPrimitiveType("primitive type"));
                    ++frame.next;
                    return;
                default:
                    break;
            }
            if (!RecordDecoder::IsObjectRecord(code))
                in_.FailRecord(at, code, inArray ? "as an array element" : "as a member value");
            // Saved and advanced before the nested record is read: that call may reallocate the
            // stack and the values, after which frame and slot would dangle.
            const uint32_t index = frame.next++;
            ReadObjectRecord(at, type);  // may grow the stack and the values
            Value& value = graph_.values[index];
            value.kind = Value::Kind::Reference;
            // ReadObjectRecord adds exactly one object and leaves its members to ReadNested, so
            // the last object is the one just read.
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
        // Values that hold a nested record got their position when it was read, so only
        // MemberReference values are listed here.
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

    RecordDecoder in_;
    const MemberTypeResolver* resolver_;
    // Elements that arrays of non-primitive type may still claim, over the whole stream.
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
