// The one-pass reader: it reads the streams the reference serialiser writes to the same objects as
// the graph binder, and leaves every other stream to the graph path without a result of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SampleGraphs.h"
#include "StreamBuilder.h"
#include "engine/serial/Binder.h"
#include "engine/serial/DirectReader.h"
#include "engine/serial/GraphReader.h"
#include "engine/serial/RegistryResolver.h"
#include "engine/serial/Serialization.h"

namespace serial_sample {

// A linked chain of nodes.
struct Chain {
    int32_t value = 0;
    std::shared_ptr<Chain> next;
};
// DeepNestingIsLeftToTheGraph writes a stream by hand with the class name "SampleChain" and the
// members "value" and "next", so these names have to agree with it.
QV_SERIAL_CLASS(Chain, "SampleChain", value, next);

// Every collection shape the direct reader binds itself, with objects that several fields share.
struct Shapes {
    std::vector<std::shared_ptr<Leaf>> leaves;
    std::shared_ptr<Leaf> first;
    std::shared_ptr<Leaf> none;
    AnyObject any;
    std::vector<std::string> texts;
    List<int32_t> intList;
    List<int32_t> emptyList;
    List<std::shared_ptr<Leaf>> leafList;
    List<AnyObject> objects;
    Dictionary<std::string, bool> marks;
    Dictionary<int32_t, std::shared_ptr<Leaf>> leafById;
    Dictionary<int32_t, Dictionary<int32_t, int64_t>> nested;
    Dictionary<int64_t, List<int32_t>> lists;
};
QV_SERIAL_CLASS(Shapes, "SampleShapes", leaves, first, none, any, texts, intList, emptyList,
                leafList, objects, marks, leafById, nested, lists);

namespace {

namespace serial = engine::serial;

// Takes the two-step path: the bytes become a graph, then the graph is bound to objects. A graph
// that can't be read is reported with EXPECT, because ASSERT can't be used in a function that
// returns a value, and the caller gets null. The cast is unchecked and relies on ClassOf<T>()
// describing T.
template <class T>
std::shared_ptr<T> ReadThroughGraph(const std::vector<uint8_t>& bytes) {
    const serial::RegistryResolver resolver;
    auto graph = serial::ReadGraph(bytes, &resolver);
    EXPECT_TRUE(graph) << graph.error().Describe();
    if (!graph) return nullptr;
    return std::static_pointer_cast<T>(serial::BindGraph(graph.value(), serial::ClassOf<T>()));
}

// Null means that the direct reader declined the stream; no error comes with it.
template <class T>
std::shared_ptr<T> ReadDirect(const std::vector<uint8_t>& bytes) {
    return std::static_pointer_cast<T>(serial::ReadDirect(bytes, serial::ClassOf<T>()));
}

// Both readers bind the same objects when the objects write the same stream.
template <class T>
void ExpectSameAsGraph(const std::vector<uint8_t>& bytes) {
    const auto direct = ReadDirect<T>(bytes);
    // Stops this helper only, not the test that called it. A test that goes on to use the objects
    // has to check its own pointer, as BindsEveryCollectionAndSharesObjects does.
    ASSERT_TRUE(direct) << "the direct reader left the stream to the graph";
    const auto graph = ReadThroughGraph<T>(bytes);
    ASSERT_TRUE(graph);
    EXPECT_EQ(serial::Serialize(*direct), serial::Serialize(*graph));
}

// Fills the fields with ordinary values and edge cases: empty texts and lists, null entries, a
// negative key. Leaves 1 to 3 sit at indexes 0 to 2 and under the keys 10, 20 and 30, and several
// fields point to them again. The fields none and emptyList are left as they start.
std::shared_ptr<Shapes> MakeShapes() {
    auto shapes = std::make_shared<Shapes>();
    for (int32_t id = 1; id <= 3; ++id) {
        auto leaf = std::make_shared<Leaf>();
        leaf->id = id;
        leaf->label = "leaf " + std::to_string(id);
        shapes->leaves.push_back(leaf);
        shapes->leafById.insert(10 * id, leaf);
    }
    shapes->first = shapes->leaves[0];
    shapes->any = shapes->leaves[1];
    shapes->texts = {"a", "", "a"};
    shapes->intList = {4, 5, 6};
    shapes->leafList = {shapes->leaves[2], nullptr, shapes->leaves[0]};
    shapes->objects = {AnyObject(shapes->leaves[1]), AnyObject()};
    shapes->marks.insert("seen", true);
    shapes->marks.insert("", false);
    // Needs more than 32 bits, so a value cut to an int32 would show. The 1 is made 64 bits wide
    // before the shift, because shifting a plain int by 40 is undefined.
    shapes->nested[7].insert(1, int64_t{1} << 40);
    // Indexing alone creates key 8 with an empty inner dictionary.
    shapes->nested[8];
    shapes->lists.insert(-5, List<int32_t>{1, 2});
    shapes->lists.insert(9, List<int32_t>{});
    return shapes;
}

TEST(DirectReader, ReadsReferenceFilesToTheGraphsObjects) {
    ExpectSameAsGraph<Config>(ReadFile(DataDirectory() / "config.bin"));
    ExpectSameAsGraph<Save::Data>(ReadFile(DataDirectory() / "save.bin"));
}

TEST(DirectReader, BindsEveryCollectionAndSharesObjects) {
    const auto bytes = serial::Serialize(*MakeShapes());
    ExpectSameAsGraph<Shapes>(bytes);
    const auto shapes = ReadDirect<Shapes>(bytes);
    ASSERT_TRUE(shapes);
    // Comparing shared pointers compares addresses, so these checks fail if a field got an equal
    // copy in place of the leaf held in the leaves list.
    EXPECT_EQ(shapes->first, shapes->leaves[0]);
    EXPECT_EQ(shapes->any.As<Leaf>(), shapes->leaves[1]);
    EXPECT_EQ(shapes->leafList[2], shapes->leaves[0]);
    EXPECT_EQ(shapes->objects[0].As<Leaf>(), shapes->leaves[1]);
    EXPECT_EQ(*shapes->leafById.find(30), shapes->leaves[2]);
    EXPECT_EQ(shapes->nested.at(7).at(1), int64_t{1} << 40);
    EXPECT_EQ(shapes->lists.at(-5), (List<int32_t>{1, 2}));
}

TEST(DirectReader, LeavesOtherStreamsToTheGraph) {
    const auto config = ReadFile(DataDirectory() / "config.bin");
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>()> bytes;
    };
    // Each entry builds its bytes when called, inside the trace of its name, so a failure names
    // the stream it came from.
    const Case cases[] = {
        {"enumeration records", [] { return ReadFile(DataDirectory() / "kinds.bin"); }},
        {"a record without member types",
         [] {
             StreamBuilder s;
             s.Header(1).Library(2, serial::kGameLibraryName);
             // Object id 1, the class name, no members and library 2. This kind of record names a
             // class but carries no types for its members.
             s.Record(serial::RecordType::ClassWithMembers)
                 .I32(1)
                 .Str("SampleConfig")
                 .I32(0)
                 .I32(2);
             return s.End().Take();
         }},
        {"an empty array as the root",
         [] {
             StreamBuilder s;
             s.Header(1).Record(serial::RecordType::ArraySinglePrimitive).I32(1).I32(0);
             return s.U8(static_cast<uint8_t>(serial::PrimitiveType::Int32)).End().Take();
         }},
        {"trailing bytes",
         [&] {
             auto b = config;
             b.push_back(0);
             return b;
         }},
        {"a reference to nothing",
         [] {
             StreamBuilder s;
             s.Header(1).Library(2, serial::kGameLibraryName);
             s.Class(1, "SampleLeaf", 2,
                     {{"id", serial::BinaryType::Primitive, serial::PrimitiveType::Int32},
                      {"label", serial::BinaryType::String}});
             // The id is 5, then the label refers to object 99, which the stream never defines.
             // Everything before that is well formed.
             return s.I32(5).Reference(99).End().Take();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = c.bytes();
        // Tries both classes on each stream. The one with a trailing byte starts as a Config and
        // the one with the missing object is a Leaf, so each meets the class it was written for in
        // one of the two calls.
        EXPECT_FALSE(serial::ReadDirect(bytes, serial::ClassOf<Config>()));
        EXPECT_FALSE(serial::ReadDirect(bytes, serial::ClassOf<Leaf>()));
    }
    // Cuts the file at every length from 0 to one byte short of the whole. No prefix may give an
    // object, and the first that does ends the test with its length.
    for (size_t length = 0; length < config.size(); ++length) {
        const std::span<const uint8_t> prefix(config.data(), length);
        ASSERT_FALSE(serial::ReadDirect(prefix, serial::ClassOf<Config>())) << "cut at " << length;
    }
}

TEST(DirectReader, DeepNestingIsLeftToTheGraph) {
    // 200 nodes, each nested in the member of the one before: deeper than the direct reader
    // nests, so the graph, which keeps its own stack, reads them.
    using BT = serial::BinaryType;
    using PT = serial::PrimitiveType;
    StreamBuilder s;
    s.Header(1).Library(2, serial::kGameLibraryName);
    s.Class(1, "SampleChain", 2,
            {{"value", BT::Primitive, PT::Int32}, {"next", BT::Class, PT::None, "SampleChain", 2}});
    s.I32(0);
    constexpr int32_t kNodes = 200;
    for (int32_t id = 2; id <= kNodes; ++id) {
        // Each record reuses the layout of object 1 and gives its value, id - 1; its next member
        // is simply the record that follows. Node 2 holds 1 and node 200 holds 199, and the single
        // null after the loop ends the innermost node.
        s.Record(serial::RecordType::ClassWithId).I32(id).I32(1).I32(id - 1);
    }
    s.Null().End();
    EXPECT_FALSE(serial::ReadDirect(s.bytes(), serial::ClassOf<Chain>()));
    // The same bytes through the general entry point must succeed, which shows that the refusal
    // above was about depth and not a broken stream.
    auto chain = serial::Deserialize<Chain>(s.bytes());
    ASSERT_TRUE(chain) << chain.error().Describe();
    int32_t length = 0;
    for (auto node = chain.value(); node; node = node->next) ++length;
    EXPECT_EQ(length, kNodes);
}

}  // namespace
}  // namespace serial_sample
