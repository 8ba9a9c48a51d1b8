// The id index of the reader: every id a stream may carry finds its position, through growth and
// collisions, and a taken id is refused.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/serial/IdIndex.h"

namespace {

using engine::serial::IdIndex;

TEST(IdIndex, FindsEveryIdThroughGrowth) {
    // Sequential ids as the reference serialiser numbers objects, negative ids of value records,
    // the extremes, and ids that differ only in their high bits.
    std::vector<int32_t> ids = {INT32_MIN, INT32_MAX, -1, 0x10000, 0x20000, 0x40000000};
    for (int32_t id = 1; id <= 5000; ++id) ids.push_back(id);
    for (int32_t id = -2; id >= -300; --id) ids.push_back(id);
    IdIndex index;
    for (size_t i = 0; i < ids.size(); ++i) {
        ASSERT_TRUE(index.Insert(ids[i], static_cast<uint32_t>(i))) << ids[i];
    }
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(index.Find(ids[i]), i) << ids[i];
    for (int32_t missing : {0, 5001, -301, INT32_MIN + 1}) {
        EXPECT_EQ(index.Find(missing), IdIndex::kNone) << missing;
    }
}

TEST(IdIndex, RefusesATakenIdAndKeepsTheFirstPosition) {
    IdIndex index;
    index.Reserve(3);
    EXPECT_EQ(index.Find(7), IdIndex::kNone);
    EXPECT_TRUE(index.Insert(7, 0));
    EXPECT_FALSE(index.Insert(7, 1));
    EXPECT_EQ(index.Find(7), 0u);
}

}  // namespace
