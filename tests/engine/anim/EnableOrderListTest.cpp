/*
 * Adds and removes five items by reference and compares the ids left in the list with the expected
 * order, including repeated adds and removes.
 */
#include "engine/anim/EnableOrderList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Item {
    int id = 0;
    // The list keeps its bookkeeping here, through the member pointer given to List; 0 means the
    // item is not listed.
    uint64_t order = 0;
};

using List = engine::EnableOrderList<Item, &Item::order>;

std::vector<int> Ids(const List& list) {
    std::vector<int> ids;
    for (const Item* item : list.items()) ids.push_back(item->id);
    return ids;
}

TEST(EnableOrderListTest, RemovalKeepsTheOrderOfTheRestAndRepeatsAreIgnored) {
    // The list yields pointers to these elements, so the vector must not grow while they are
    // listed.
    std::vector<Item> items{{1}, {2}, {3}, {4}, {5}};
    List list;
    for (Item& item : items) list.Add(item);
    list.Add(items[0]);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3, 4, 5})) << "added twice: stays first";

    list.Remove(items[1]);
    list.Remove(items[3]);
    list.Remove(items[3]);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 5}));
    list.Remove(items[0]);
    list.Remove(items[4]);
    EXPECT_EQ(Ids(list), (std::vector<int>{3})) << "first and last";

    list.Add(items[1]);
    list.Add(items[0]);
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 2, 1})) << "added again: at the end";
    list.Remove(items[2]);
    list.Remove(items[1]);
    list.Remove(items[0]);
    EXPECT_TRUE(list.items().empty());
    EXPECT_EQ(items[0].order, 0u) << "not listed";
}

}  // namespace
