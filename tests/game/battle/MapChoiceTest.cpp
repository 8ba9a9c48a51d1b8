// The map a battle loads, by difficulty and map size, with the random draws scripted.
#include "battle/map/MapChoice.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// One row of the table: the arguments, the random draws handed out in order, and the choice
// expected back.
struct ChoiceCase {
    const char* name;
    int32_t diff;
    int32_t mapSize;
    std::vector<int32_t> draws;
    MapChoice::Build build;
    std::string path;
    int32_t mapType;
    bool flag;
    // The ranges asked for, as their exclusive maxima.
    std::vector<int32_t> ranges;
};

class MapChoiceTableTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(MapChoiceTableTest, LoadsTheTableTemplateWithItsBuilder) {
    const ChoiceCase& c = GetParam();
    std::deque<int32_t> draws(c.draws.begin(), c.draws.end());
    std::vector<int32_t> ranges;
    const MapChoice choice =
        MapChoice::For(c.diff, c.mapSize, [&draws, &ranges](int32_t min, int32_t maxExclusive) {
            // The minimum must be 0 on each draw, so a row lists only the maxima.
            EXPECT_EQ(min, 0);
            ranges.push_back(maxExclusive);
            // front() on an empty deque is undefined, so a row has to script at least as many
            // draws as its choice makes.
            const int32_t value = draws.front();
            draws.pop_front();
            return value;
        });
    EXPECT_EQ(choice.build, c.build);
    EXPECT_EQ(choice.path, c.path);
    EXPECT_EQ(choice.mapType, c.mapType);
    EXPECT_EQ(choice.flag, c.flag);
    // This checks the number and order of the draws as well as their bounds: {100, 3} wants the
    // draw below 100 first, and {} wants no draw at all.
    EXPECT_EQ(ranges, c.ranges);
}

using B = MapChoice::Build;
// At difficulty 3 the draws 19 and 20 sit on either side of the limit. With 20 a second draw
// follows, and its value 1 is the map type and the 1 in "Map1". The ground number equals the map
// size except at difficulty 7, where sizes 1 and 5 both load Ground07.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, MapChoiceTableTest,
    testing::Values(
        ChoiceCase{"ShopStop", 0, 1, {2}, B::Generated, "Stage/Map2/Ground01", 2, true, {3}},
        ChoiceCase{"DrawBelow20IsHandMade",
                   3,
                   4,
                   {19},
                   B::Custom,
                   "Stage/Map0-1/Ground04",
                   -1,
                   false,
                   {100}},
        ChoiceCase{"Draw20IsGenerated",
                   3,
                   4,
                   {20, 1},
                   B::Generated,
                   "Stage/Map1/Ground04",
                   1,
                   false,
                   {100, 3}},
        ChoiceCase{"TutorialAtSize1", 7, 1, {}, B::Custom, "Stage/Map2-1/Ground07", -1, false, {}},
        ChoiceCase{"TutorialAtSize5", 7, 5, {}, B::Custom, "Stage/Map2-1/Ground07", -1, false, {}},
        ChoiceCase{
            "HardMapUsesItsOwnAreas", 9, 2, {}, B::Custom, "Stage/Map9/Ground02", -1, true, {}},
        ChoiceCase{"NegativeBuildsNothing", -1, 1, {}, B::None, "", -1, false, {}}),
    [](const testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

}  // namespace
