// The record reader on damaged and unusual streams: every fault is an error with a message and an
// offset, never a read past the input or an allocation the input does not pay for.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SampleGraphs.h"
#include "StreamBuilder.h"
#include "engine/serial/GraphReader.h"
#include "engine/serial/RegistryResolver.h"
#include "engine/serial/Serialization.h"

namespace serial_sample {
namespace {

namespace serial = engine::serial;
using BT = serial::BinaryType;
using PT = serial::PrimitiveType;
using RT = serial::RecordType;

// header, library 2, root SampleLeaf 1 {id 5, label -> string 3 "x"}, end.
StreamBuilder LeafStream() {
    // The stream is left open after the id, with the label still due. Whatever record a caller
    // appends is therefore read as the label's value.
    StreamBuilder s;
    s.Header(1).Library(2, serial::kGameLibraryName);
    s.Class(1, "SampleLeaf", 2, {{"id", BT::Primitive, PT::Int32}, {"label", BT::String}});
    // Member values follow in the order the class lists them; this is the id.
    s.I32(5);
    return s;
}

// Returns an empty string when the stream is accepted, so a damaged stream that reads without
// error also fails the search for its message.
std::string ReadError(const std::vector<uint8_t>& bytes) {
    auto graph = serial::ReadGraph(bytes);
    return graph ? std::string() : graph.error().message;
}

TEST(GraphReader, EveryTruncationFailsCleanly) {
    for (const char* file : {"config.bin", "kinds.bin"}) {
        const auto bytes = ReadFile(DataDirectory() / file);
        // With an empty file the loop below would not run once and the test would pass without
        // testing anything.
        ASSERT_FALSE(bytes.empty());
        // Stops one short of the full size, so the complete file is not among the cuts.
        for (size_t length = 0; length < bytes.size(); ++length) {
            const std::span<const uint8_t> prefix(bytes.data(), length);
            auto graph = serial::ReadGraph(prefix);
            ASSERT_FALSE(graph) << file << " cut at " << length;
            // The offset may equal the length, meaning the input ran out, but may not lie beyond
            // it.
            EXPECT_LE(graph.error().offset, length);
        }
    }
}

TEST(GraphReader, DamageIsReportedWithWhatIsWrong) {
    const auto config = ReadFile(DataDirectory() / "config.bin");
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>()> bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"trailing bytes",
         [&] {
             auto b = config;
             // The graph itself is complete and valid; a single byte after its end is enough to
             // refuse it.
             b.push_back(0);
             return b;
         },
         "1 bytes follow MessageEnd"},
        {"no header", [] { return StreamBuilder().End().Take(); }, "does not start with a"},
        {"unknown record type", [] { return LeafStream().U8(0x30).Take(); },
         "unknown record type 48"},
        {"method call record", [] { return LeafStream().U8(21).Take(); }, "unknown record type 21"},
        {"string longer than the rest",
         [] { return LeafStream().Record(RT::BinaryObjectString).I32(3).U8(0x7F).U8('x').Take(); },
         "truncated: string needs 127 bytes, 1 left"},
        {"bad length prefix",
         [] {
             auto s = LeafStream().Record(RT::BinaryObjectString).I32(3);
             // The length is stored 7 bits to a byte, with the high bit meaning that more follow.
             // Five bytes of 0xFF still promise another, which no 32-bit length needs.
             for (int i = 0; i < 5; ++i) s.U8(0xFF);
             return s.Take();
         },
         "bad length prefix"},
        {"reference to nothing", [] { return LeafStream().Reference(99).End().Take(); },
         "refers to object 99, which never appears"},
        {"root never appears", [] { return StreamBuilder().Header(7).String(1, "x").End().Take(); },
         "the root object 7 never appears"},
        {"duplicate id", [] { return LeafStream().String(1, "x").End().Take(); },
         "duplicate object id 1"},
        {"primitive array longer than the stream",
         [] {
             // The label is completed first, so the root is finished and the array stands as a
             // record of its own. Other cases below start the same way.
             auto s = LeafStream().String(3, "x");
             // One million elements at 4 bytes each give the 4000000 in the message, while the
             // stream ends right after the array's header.
             return s.Record(RT::ArraySinglePrimitive).I32(4).I32(1000000).U8(8).Take();
         },
         "truncated: array elements needs 4000000 bytes"},
        {"object array beyond the element budget",
         [] {
             auto s = LeafStream().String(3, "x");
             // Nulls are run-length coded, so a few bytes can fill a huge array and counting the
             // bytes left is not enough. The run matches the array's length, so the element budget
             // is what must refuse it.
             s.Record(RT::ArraySingleObject).I32(4).I32(0x7FFFFFFF);
             return s.Record(RT::ObjectNullMultiple).I32(0x7FFFFFFF).End().Take();
         },
         "exceeds what the stream can hold"},
        {"null run longer than the array",
         [] {
             auto s = LeafStream().String(3, "x");
             s.Record(RT::ArraySingleObject).I32(4).I32(2);
             // The array has room for 2 elements, and a run that is too long must not spill past
             // it.
             return s.Record(RT::ObjectNullMultiple256).U8(3).End().Take();
         },
         "run of 3 nulls does not fit the 2 elements left"},
        {"null run as a member",
         [] { return LeafStream().Record(RT::ObjectNullMultiple256).U8(2).End().Take(); },
         "ObjectNullMultiple256 record is not allowed as a member value"},
        {"MessageEnd inside an object", [] { return LeafStream().End().Take(); },
         "MessageEnd inside an unfinished object"},
        {"rectangular array",
         [] {
             auto s = LeafStream().String(3, "x");
             // After the id come shape 2, rank 2 and two lengths of 1. The one element that
             // follows fits, so the shape alone is at fault.
             s.Record(RT::BinaryArray).I32(4).U8(2).I32(2).I32(1).I32(1);
             return s.U8(0).U8(8).I32(1).End().Take();
         },
         "unsupported array shape 2 of rank 2"},
        {"unknown library",
         [] {
             StreamBuilder s;
             // The class names library 9, and no library record precedes it.
             s.Header(1).Class(1, "SampleLeaf", 9, {{"id", BT::Primitive, PT::Int32}});
             return s.I32(1).End().Take();
         },
         "unknown library id 9"},
        {"invalid primitive type",
         [] {
             StreamBuilder s;
             // A member marked as primitive must say which primitive it is; None has the code 0
             // seen in the message.
             s.Header(1).Class(1, "X", 0, {{"id", BT::Primitive, PT::None}});
             return s.I32(1).End().Take();
         },
         "invalid primitive type 0"},
        {"metadata of an unknown object",
         [] {
             auto s = LeafStream().String(3, "x");
             // This record borrows the member list of an earlier object by id. With no object 77,
             // the reader cannot know what values follow.
             return s.Record(RT::ClassWithId).I32(4).I32(77).I32(1).End().Take();
         },
         "ClassWithId refers to metadata of unknown object 77"},
        {"unsupported version",
         [] {
             StreamBuilder s;
             // The header is written field by field to put 2 and 0 in the version fields.
             s.Record(RT::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0);
             return s.End().Take();
         },
         "unsupported format version 2.0"},
    };
    for (const Case& c : cases) {
        const std::string message = ReadError(c.bytes());
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.name << ": " << message;
    }
}

TEST(GraphReader, ReferencesMayPointForwardOrBack) {
    // The string of the root's label comes before the root, its id after.
    StreamBuilder s;
    // The string is stored under id 3 before anything refers to it.
    s.Header(1).Library(2, serial::kGameLibraryName).String(3, "before");
    s.Class(1, "SampleNode", 2,
            {{"value", BT::Primitive, PT::Int32}, {"next", BT::Class, PT::None, "SampleNode", 2}});
    // The value is 1, and next names object 4, which has not been read yet.
    s.I32(1).Reference(4);
    // Object 4 reuses the member list of object 1, holds the value 2 and points back to 1, which
    // closes a cycle.
    s.Record(RT::ClassWithId).I32(4).I32(1).I32(2).Reference(1);
    s.Class(5, "SampleLeaf", 2, {{"id", BT::Primitive, PT::Int32}, {"label", BT::String}});
    s.I32(3).Reference(3).End();
    auto graph = serial::ReadGraph(s.bytes());
    ASSERT_TRUE(graph) << graph.error().Describe();
    const serial::Object* second = graph.value().Find(4);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(graph.value().Meta(*second).name, "SampleNode");
    // Index 1 is the second member, next. The graph keeps the target's id, so a cycle needs no
    // special handling here.
    EXPECT_EQ(graph.value().ValuesOf(*second)[1].reference, 1);
    EXPECT_EQ(graph.value().Find(3)->text, "before");
}

TEST(GraphReader, DeepNestingNeedsNoRecursion) {
    // 100000 value-type records, each the only member of the one before it.
    constexpr int32_t kDepth = 100000;
    StreamBuilder s;
    s.Header(-1).Library(2, serial::kGameLibraryName);
    s.Class(-1, "Box", 2, {{"inner", BT::Class, PT::None, "Box", 2}});
    // Writes 99999 records after the first, with ids down to -100000. None has a value before the
    // next begins, so all of them are open at once; a reader that called itself per level would
    // use a stack frame for each.
    for (int32_t id = 2; id <= kDepth; ++id) s.Record(RT::ClassWithId).I32(-id).I32(-1);
    // One null fills the innermost member, and that completes the whole chain.
    s.Null().End();
    auto graph = serial::ReadGraph(s.bytes());
    ASSERT_TRUE(graph) << graph.error().Describe();
    EXPECT_EQ(graph.value().objects.size(), static_cast<size_t>(kDepth));
}

TEST(GraphReader, PrimitiveValuesOfEveryType) {
    // An object array of MemberPrimitiveTyped values, one per primitive type.
    StreamBuilder s;
    s.Header(1).Record(RT::ArraySingleObject).I32(1).I32(5);
    // A char is stored as UTF-8: E4 B8 AD carries the bits 0100 111000 101101, which is 0x4E2D.
    s.Record(RT::MemberPrimitiveTyped)
        .U8(static_cast<uint8_t>(PT::Char))
        .U8(0xE4)
        .U8(0xB8)
        .U8(0xAD);
    s.Record(RT::MemberPrimitiveTyped).U8(static_cast<uint8_t>(PT::Decimal)).Str("-1.5");
    // Little-endian, so FE FF is 0xFFFE, or -2 as a signed 16-bit number.
    s.Record(RT::MemberPrimitiveTyped).U8(static_cast<uint8_t>(PT::Int16)).U8(0xFE).U8(0xFF);
    s.Record(RT::MemberPrimitiveTyped).U8(static_cast<uint8_t>(PT::DateTime));
    // The eight bytes 0 to 7 show the byte order: the first becomes the lowest byte of the value.
    for (int i = 0; i < 8; ++i) s.U8(static_cast<uint8_t>(i));
    s.Record(RT::MemberPrimitiveTyped).U8(static_cast<uint8_t>(PT::Boolean)).U8(1).End();
    auto graph = serial::ReadGraph(s.bytes());
    ASSERT_TRUE(graph) << graph.error().Describe();
    const auto values = graph.value().ValuesOf(*graph.value().Root());
    EXPECT_EQ(values[0].bits, 0x4E2Du);  // 中
    // A decimal travels as text; its bits are an index into the graph's list of texts, not the
    // number itself.
    EXPECT_EQ(graph.value().texts[values[1].bits], "-1.5");
    EXPECT_EQ(static_cast<int16_t>(values[2].bits), -2);
    EXPECT_EQ(values[3].bits, 0x0706050403020100u);
    EXPECT_EQ(values[4].type, PT::Boolean);
}

}  // namespace
}  // namespace serial_sample
