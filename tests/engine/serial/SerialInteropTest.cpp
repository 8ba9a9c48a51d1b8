// The writer against files of the reference serialiser (tests/interop/SerialReference.cs makes
// them from the same graphs): identical bytes, and the reader gets the graphs back.
#include <gtest/gtest.h>

#include "SampleGraphs.h"
#include "engine/serial/CollectionLayout.h"
#include "engine/serial/Serialization.h"

namespace serial_sample {
namespace {

namespace serial = engine::serial;

// Checks one graph in both directions against its reference file. The assertions leave this helper
// and not the calling test, so a mismatch in one file does not keep the next files from being
// checked.
template <class T>
void ExpectSameBytes(const char* file, const T& graph) {
    const auto reference = ReadFile(DataDirectory() / file);
    // Rejects an empty reference first, so the comparison cannot succeed or fail for want of data.
    ASSERT_FALSE(reference.empty()) << file;
    const auto written = serial::Serialize(graph);
    // Equal sizes must be settled before the loop, which uses one index for both arrays.
    ASSERT_EQ(written.size(), reference.size()) << file;
    // Comparing byte by byte stops at the first difference and names its offset, which can be
    // looked up in the file.
    for (size_t i = 0; i < written.size(); ++i) {
        ASSERT_EQ(written[i], reference[i]) << file << " differs at byte " << i;
    }
    // Reading the file and writing the result again reproduces it: nothing is lost on the way.
    auto read = serial::Deserialize<T>(reference);
    ASSERT_TRUE(read) << read.error().Describe();
    EXPECT_EQ(serial::Serialize(*read.value()), reference) << file;
}

TEST(SerialInterop, WriterMatchesTheReferenceSerialiser) {
    ExpectSameBytes("kinds.bin", *MakeKinds());
    ExpectSameBytes("config.bin", *MakeConfig());
    ExpectSameBytes("save.bin", *MakeSave());
}

// Reads the reference file and not the writer's own output, so an error made alike by writer and
// reader cannot cancel itself out.
TEST(SerialInterop, ReadsEveryFieldKind) {
    auto read = serial::Deserialize<Kinds>(ReadFile(DataDirectory() / "kinds.bin"));
    ASSERT_TRUE(read) << read.error().Describe();
    const Kinds& k = *read.value();
    EXPECT_TRUE(k.flag);
    EXPECT_EQ(k.i8, -8);
    // The unsigned samples lie above the signed range of their width, so a wrong sign would show:
    // 200 read as int8_t would be -56, and 60000 as int16_t would be -5536.
    EXPECT_EQ(k.u8, 200);
    EXPECT_EQ(k.i16, -1600);
    EXPECT_EQ(k.u16, 60000);
    EXPECT_EQ(k.i32, -320000);
    EXPECT_EQ(k.u32, 4000000000u);
    EXPECT_EQ(k.i64, -6400000000000);
    EXPECT_EQ(k.u64, 18000000000000000000ull);
    // The floating-point samples, such as 1.5 and -2.25, are exact in binary, so they can be
    // compared without a tolerance.
    EXPECT_EQ(k.f32, 1.5f);
    EXPECT_EQ(k.f64, -2.25);
    EXPECT_EQ(k.text, "中文 text");
    EXPECT_EQ(k.modeInt, Mode::Auto);
    EXPECT_EQ(k.modeRecord, Mode::On);
    EXPECT_EQ(k.modeRecord2, Mode::Auto);
    EXPECT_EQ(k.ints, (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(k.floats, (std::vector<float>{0.5f, -0.25f}));
    EXPECT_EQ(k.texts, (std::vector<std::string>{"alpha", "", "中文 text"}));
    EXPECT_EQ(k.intList, (List<int32_t>{7, 8, 9, 10, 11}));
    EXPECT_TRUE(k.emptyList.empty());
    EXPECT_EQ(k.textList, (List<std::string>{"beta", "gamma"}));
    EXPECT_EQ(k.counts.size(), 4u);
    // KeyAt takes a position and at takes a key, so this line also checks that the entries keep
    // their stored order.
    EXPECT_EQ(k.counts.KeyAt(1), -1);
    EXPECT_EQ(k.counts.at(4), 40);
    EXPECT_TRUE(k.emptyCounts.empty());
    EXPECT_EQ(k.marks.at("gamma"), true);
    EXPECT_EQ(k.marks.at("delta"), false);
    // This value needs more than 32 bits, so a cut-off inner value would be noticed.
    EXPECT_EQ(k.nested.at(1001).at(5), 123456789012);
    EXPECT_TRUE(k.nested.at(1002).empty());
    EXPECT_EQ(k.lists.at(77), (List<int32_t>{1}));
    EXPECT_TRUE(k.lists.at(78).empty());
    EXPECT_EQ(k.none, nullptr);
    ASSERT_TRUE(k.leafById.at(9) == nullptr);

    // Null runs of 3 (ObjectNullMultiple256), 300 (ObjectNullMultiple) and 1 (ObjectNull).
    ASSERT_EQ(k.leaves.size(), 307u);
    // Touches both ends of each null run. The layout is a leaf at 0, nulls at 1 to 3, a leaf at 4,
    // nulls at 5 to 304, a leaf at 305 and a null at 306, which makes 307. A miscounted run would
    // shift the later entries.
    for (size_t i : {1u, 2u, 3u, 5u, 304u, 306u}) EXPECT_EQ(k.leaves[i], nullptr) << i;
    ASSERT_NE(k.leaves[0], nullptr);
    EXPECT_EQ(k.leaves[0]->label, "alpha");
    EXPECT_EQ(k.leaves[4]->id, 2);
}

TEST(SerialInterop, SharedObjectsAreReadAsOneObject) {
    auto kinds = serial::Deserialize<Kinds>(ReadFile(DataDirectory() / "kinds.bin"));
    ASSERT_TRUE(kinds) << kinds.error().Describe();
    const Kinds& k = *kinds.value();
    // Comparing shared pointers compares addresses, so two leaves with equal contents would fail
    // here. The lines below follow the same objects through arrays, lists, dictionaries and
    // untyped members.
    EXPECT_EQ(k.leaves[0], k.leaves[305]);
    EXPECT_EQ(k.leaves[4], k.first);
    EXPECT_EQ(k.leafById.at(2), k.first);
    EXPECT_EQ(k.objects.at(0).As<Leaf>(), k.first);
    EXPECT_EQ(k.leafList.at(1), k.leaves[0]);
    EXPECT_EQ(k.any.As<Leaf>(), k.leafList.at(0));
    // Asking for a class other than the stored one gives null, not a reinterpreted pointer.
    EXPECT_EQ(k.any.As<Row>(), nullptr);

    auto save = serial::Deserialize<Save::Data>(ReadFile(DataDirectory() / "save.bin"));
    ASSERT_TRUE(save) << save.error().Describe();
    ASSERT_EQ(save.value()->_saveList.size(), 1u);
    auto controller = save.value()->_saveList[0].As<Controller>();
    ASSERT_NE(controller, nullptr);
    const Model& model = *controller->playerInfoDic.at(1);
    ASSERT_EQ(model.rwdChests.size(), 2u);
    // The open chest must be the very object in the list, so that a change made through one is
    // seen through the other.
    EXPECT_EQ(model.curOpenChest, model.rwdChests[1]);
    EXPECT_EQ(model.rwdChests[0]->curCV, model.rwdChests[1]->curCV);
    EXPECT_EQ(model.rwdChests[0]->curCV->counts, (std::vector<int32_t>{600, 1800}));
    EXPECT_EQ(model.luckyUpgradeCD.at(1002).size(), 13u);
    EXPECT_EQ(model.eventRec.at("first_battle"), true);
}

TEST(SerialInterop, CollectionsGrowLikeTheReferenceCollections) {
    // Sizes the reference serialiser wrote after filling collections one Add at a time.
    const std::pair<size_t, int32_t> buckets[] = {{0, 0},   {1, 3},   {3, 3},   {4, 7},   {8, 17},
                                                  {17, 17}, {18, 37}, {38, 89}, {90, 197}};
    // The size matters because it is part of the expected bytes. It changes when an entry no
    // longer fits: 17 entries fill 17 buckets, and the 18th doubles that to 34 and moves on to the
    // prime 37.
    for (auto [count, size] : buckets) EXPECT_EQ(serial::DictionaryHashSize(count), size) << count;
    // The capacity starts at 4 with the first element and doubles when full, so 5 elements give 8
    // and 17 give 32.
    const std::pair<size_t, int32_t> capacities[] = {{0, 0}, {1, 4}, {5, 8}, {17, 32}, {33, 64}};
    for (auto [count, size] : capacities) EXPECT_EQ(serial::ListCapacity(count), size) << count;
}

}  // namespace
}  // namespace serial_sample
