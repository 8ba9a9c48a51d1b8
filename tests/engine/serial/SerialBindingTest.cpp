// Binding records to C++ classes: versions of a class that gained or lost members, type
// mismatches, the two enumeration forms, untyped records, identity and deep graphs.
#include <gtest/gtest.h>

#include "SampleGraphs.h"
#include "StreamBuilder.h"
#include "engine/serial/GraphReader.h"
#include "engine/serial/Serialization.h"

namespace serial_sample {

// One .NET class, "SampleVersioned", as several C++ versions of it.
struct VersionOne {
    int32_t a = 0;
    std::string b;
};
QV_SERIAL_CLASS(VersionOne, "SampleVersioned", a, b);

struct VersionTwo {
    int32_t a = 0;
    std::string b;
    // The default is not empty, so a test can tell a default that was kept from a list that was
    // read as empty or cleared.
    List<int32_t> c = {42};
};
QV_SERIAL_CLASS(VersionTwo, "SampleVersioned", a, b, (c, Optional));

// Has the members of VersionTwo, but c is not marked Optional, so reading a record written by
// VersionOne must fail.
struct VersionTwoRequired {
    int32_t a = 0;
    std::string b;
    List<int32_t> c;
};
QV_SERIAL_CLASS(VersionTwoRequired, "SampleVersioned", a, b, c);

// Declares b as an integer where VersionOne writes a string. The clash is found from the member
// type in the record, so it shows even when the string is empty.
struct VersionRetyped {
    int32_t a = 0;
    int32_t b = 0;
};
QV_SERIAL_CLASS(VersionRetyped, "SampleVersioned", a, b);

// This class and EnumAsInt share one .NET name and differ just in how mode is stored, so a record
// written by one can be read as the other.
struct EnumAsRecord {
    Mode mode = Mode::Off;
};
QV_SERIAL_CLASS(EnumAsRecord, "SampleEnumHolder", (mode, EnumRecord));

struct EnumAsInt {
    Mode mode = Mode::Off;
};
QV_SERIAL_CLASS(EnumAsInt, "SampleEnumHolder", mode);

// Shared ownership allows rings of nodes, but a ring keeps itself alive. Code that closes one must
// reset a link before letting go of it.
struct Node {
    int32_t value = 0;
    std::shared_ptr<Node> next;
};
QV_SERIAL_CLASS(Node, "SampleNode", value, next);

// A class of the system library, and a class that keeps its fields private.
struct Ticks {
    int64_t _ticks = 0;
};
QV_SERIAL_SYSTEM_CLASS(Ticks, "System.SampleTicks", _ticks);

class Holder {
public:
    // The binding macro stands outside the class, so it needs this friend declaration to reach the
    // private ticks_.
    QV_SERIAL_FRIEND(Holder);
    std::shared_ptr<Ticks>& ticks() { return ticks_; }

private:
    std::shared_ptr<Ticks> ticks_;
};
QV_SERIAL_CLASS(Holder, "SampleHolder", ticks_);

namespace {

namespace serial = engine::serial;
using Member = StreamBuilder::Member;
using BT = serial::BinaryType;
using PT = serial::PrimitiveType;

// Writes an object as From and reads the bytes as To, which works when both are bound to the same
// .NET name. To comes first because it cannot be deduced and must be given by the caller, while
// From follows from the argument.
template <class To, class From>
serial::Result<std::shared_ptr<To>> Reread(const From& from) {
    return serial::Deserialize<To>(serial::Serialize(from));
}

TEST(SerialBinding, OptionalMemberMissingFromAnOlderFileKeepsItsDefault) {
    VersionOne old;
    old.a = 7;
    old.b = "seven";
    auto read = Reread<VersionTwo>(old);
    ASSERT_TRUE(read) << read.error().Describe();
    EXPECT_EQ(read.value()->a, 7);
    EXPECT_EQ(read.value()->b, "seven");
    EXPECT_EQ(read.value()->c, (List<int32_t>{42}));
}

// The message of a failed read, empty when the read succeeds.
template <class To, class From>
std::string RereadError(const From& from) {
    auto result = Reread<To>(from);
    return result ? std::string() : result.error().message;
}

TEST(SerialBinding, RecordsThatDoNotFitTheClassAreErrors) {
    VersionTwo two;
    two.c = {1};
    struct Case {
        const char* name;
        std::string message;
        const char* expected;
    };
    // The reads run while this table is being built. A read that wrongly succeeds gives an empty
    // message, which cannot contain the expected text, so the loop below reports it too.
    const Case cases[] = {
        {"missing member", RereadError<VersionTwoRequired>(VersionOne{}),
         "SampleVersioned.c: member is missing"},
        {"unknown member", RereadError<VersionOne>(two), "SampleVersioned.c: no such field"},
        {"wrong member type", RereadError<VersionRetyped>(VersionOne{}),
         "SampleVersioned.b: member is declared String"},
        {"wrong root class", RereadError<Config>(VersionOne{}),
         "the root is class 'SampleVersioned', expected 'SampleConfig'"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(c.message.find(c.expected), std::string::npos) << c.name << ": " << c.message;
    }
}

// Each direction uses a different value and neither is the default Off, so a mode that was skipped
// while reading would not pass.
TEST(SerialBinding, EnumerationsReadFromEitherForm) {
    EnumAsRecord record;
    record.mode = Mode::Auto;
    EnumAsInt integer;
    integer.mode = Mode::On;
    auto fromRecord = Reread<EnumAsInt>(record);
    ASSERT_TRUE(fromRecord) << fromRecord.error().Describe();
    EXPECT_EQ(fromRecord.value()->mode, Mode::Auto);
    auto fromInt = Reread<EnumAsRecord>(integer);
    ASSERT_TRUE(fromInt) << fromInt.error().Describe();
    EXPECT_EQ(fromInt.value()->mode, Mode::On);
}

TEST(SerialBinding, SystemClassesAndPrivateFields) {
    Holder holder;
    holder.ticks() = std::make_shared<Ticks>();
    holder.ticks()->_ticks = 42;
    const auto bytes = serial::Serialize(holder);
    auto graph = serial::ReadGraph(bytes);
    ASSERT_TRUE(graph) << graph.error().Describe();
    // Relies on the order in which the writer hands out ids: the Ticks object must be number 3 in
    // this stream.
    const serial::Object& ticks = *graph.value().Find(3);
    EXPECT_EQ(ticks.record, serial::RecordType::SystemClassWithMembersAndTypes);
    // System classes belong to no library record, which shows here as library id 0.
    EXPECT_EQ(graph.value().Meta(ticks).libraryId, 0);
    auto read = serial::Deserialize<Holder>(bytes);
    ASSERT_TRUE(read) << read.error().Describe();
    EXPECT_EQ(read.value()->ticks()->_ticks, 42);
}

TEST(SerialBinding, RecordsWithoutMemberTypesAreReadForKnownClasses) {
    // A ClassWithMembers root and an untyped system list of the leaf's own kind.
    StreamBuilder s;
    // The root id 1 in the header must match the id of the class record below, and library 2 must
    // be announced before a class names it.
    s.Header(1).Library(2, serial::kGameLibraryName);
    s.Record(serial::RecordType::ClassWithMembers)
        .I32(1)
        .Str("SampleLeaf")
        .I32(2)
        .Str("id")
        .Str("label")
        .I32(2);
    // The values follow in the order of the member names: four raw bytes for id, then a string
    // object for label. The record does not say that, so the reader has to take the types from the
    // bound Leaf.
    s.I32(5).String(3, "five").End();
    auto leaf = serial::Deserialize<Leaf>(s.bytes());
    ASSERT_TRUE(leaf) << leaf.error().Describe();
    EXPECT_EQ(leaf.value()->id, 5);
    EXPECT_EQ(leaf.value()->label, "five");

    // No C++ class is bound to this name, so nothing tells the reader how many bytes x takes. It
    // must stop there instead of guessing, and so the message is about types and not about the
    // wrong root class.
    StreamBuilder unknown;
    unknown.Header(1).Library(2, serial::kGameLibraryName);
    unknown.Record(serial::RecordType::ClassWithMembers)
        .I32(1)
        .Str("Unheard")
        .I32(1)
        .Str("x")
        .I32(2);
    unknown.I32(5).End();
    auto result = serial::Deserialize<Leaf>(unknown.bytes());
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().message.find("carries no member types"), std::string::npos);
}

TEST(SerialBinding, ClassesAreBoundOnlyByTheirDeclaredName) {
    // A SampleNode whose next member claims to be a SampleNode but holds a SampleLeaf record.
    StreamBuilder s;
    s.Header(1).Library(2, serial::kGameLibraryName);
    s.Class(1, "SampleNode", 2,
            {{"value", BT::Primitive, PT::Int32}, {"next", BT::Class, PT::None, "SampleNode", 2}});
    // The value is 1, and next refers to object 3 before that object has appeared, so the class of
    // the target can be checked only once its record is known.
    s.I32(1).Reference(3);
    s.Class(3, "SampleLeaf", 2, {{"id", BT::Primitive, PT::Int32}, {"label", BT::String}});
    // These complete the SampleLeaf with id 2 and a null label. The record is well formed in
    // itself, which leaves its class as the reason for the failure.
    s.I32(2).Null().End();
    auto result = serial::Deserialize<Node>(s.bytes());
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().message.find("expected class 'SampleNode', found class 'SampleLeaf'"),
              std::string::npos)
        << result.error().message;
}

TEST(SerialBinding, CyclesAndLongChainsKeepIdentityWithoutRecursion) {
    // 20000 nodes, the last pointing back at the first.
    auto head = std::make_shared<Node>();
    auto tail = head;
    for (int32_t i = 1; i < 20000; ++i) {
        tail->next = std::make_shared<Node>();
        tail = tail->next;
        tail->value = i;
    }
    // Closes the ring, so the writer must notice that it has already met the first node or it
    // would never finish.
    tail->next = head;
    auto read = serial::Deserialize<Node>(serial::Serialize(*head));
    // Opens the source ring before the assertion, which may leave the test early. With the ring
    // still closed, the nodes would keep one another alive.
    tail->next.reset();
    ASSERT_TRUE(read) << read.error().Describe();
    std::shared_ptr<Node> first = read.value();
    std::shared_ptr<Node> node = first;
    // Values count up from 0 at the head, so 19999 steps lead to the node with value 19999, the
    // last of the 20000.
    for (int32_t i = 0; i < 19999; ++i) node = node->next;
    EXPECT_EQ(node->value, 19999);
    EXPECT_EQ(node->next, first);
    // The copy is a ring of its own and has to be opened as well. The loop below then moves next
    // out of a node before that node dies, so each destructor finds an empty link.
    node->next.reset();
    // Dismantle both chains front to back so no destructor recurses 20000 deep.
    for (auto* chain : {&head, &first}) {
        while (*chain) *chain = std::move((*chain)->next);
    }
}

}  // namespace
}  // namespace serial_sample
