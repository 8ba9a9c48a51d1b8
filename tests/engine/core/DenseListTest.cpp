#include <gtest/gtest.h>

#include <vector>

#include "engine/core/DenseList.h"

namespace {

struct Item {
    int id;
    engine::DenseSlot slot;
};

using List = engine::DenseList<Item, &Item::slot>;

std::vector<int> Ids(const List& list) {
    std::vector<int> ids;
    for (const Item* item : list.items()) ids.push_back(item ? item->id : -1);
    return ids;
}

TEST(DenseListTest, RemovalMovesTheLastElementIntoTheFreedPlace) {
    Item a{1, {}}, b{2, {}}, c{3, {}}, d{4, {}};
    List list;
    for (Item* item : {&a, &b, &c, &d}) list.Add(*item);
    list.Add(b);  // listed already: stays where it is
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3, 4}));
    list.Remove(b);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 4, 3}));
    list.Remove(b);  // not listed: ignored
    list.Remove(c);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 4}));
    EXPECT_FALSE(c.slot.listed());
    // The moved element's place was updated: removing it again finds it.
    list.Remove(d);
    EXPECT_EQ(Ids(list), (std::vector<int>{1}));
    EXPECT_EQ(list.size(), 1u);
}

TEST(DenseListTest, APassSeesTheElementsListedWhenItBeganAndNotRemovedSince) {
    Item a{1, {}}, b{2, {}}, c{3, {}}, d{4, {}}, late{5, {}};
    List list;
    for (Item* item : {&a, &b, &c, &d}) list.Add(*item);
    std::vector<int> visited;
    list.ForEach([&](Item& item) {
        visited.push_back(item.id);
        if (item.id == 1) {
            list.Remove(c);  // not yet visited: skipped
            list.Remove(a);  // the element being visited
            list.Add(late);  // waits for the next pass
        }
        // A nested pass does not fill the holes of the outer one.
        if (item.id == 2) list.ForEach([](Item&) {});
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 4}));
    // The holes are filled once the pass ends, from the back.
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 2, 5}));
    EXPECT_EQ(list.size(), 3u);
    list.Remove(late);
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 2}));
}

}  // namespace
