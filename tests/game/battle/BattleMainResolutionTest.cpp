// The render size the resolution check sets for a measured frame rate on a 720 x 1280 screen.
#include <gtest/gtest.h>

#include <utility>

#include "battle/flow/BattleMain.h"

namespace {

struct ResolutionCase {
    float fps;
    std::pair<int32_t, int32_t> size;
};

class BattleMainResolutionTest : public testing::TestWithParam<ResolutionCase> {};

TEST_P(BattleMainResolutionTest, ScalesSlowDevicesDownToNoLessThan45Percent) {
    EXPECT_EQ(BattleMain::ResolutionFor(GetParam().fps, 720, 1280), GetParam().size);
}

// The expected sizes fit fps / 35, held between 0.45 and 1: 21 / 35 = 0.6 gives 432 x 768, while
// 10 / 35 is about 0.29 and is raised to 0.45, giving 324 x 576. A rate of 0 also lands on the
// lower bound instead of an empty size, and 36 does not enlarge the picture.
INSTANTIATE_TEST_SUITE_P(MeasuredRates, BattleMainResolutionTest,
                         testing::Values(ResolutionCase{10.0f, {324, 576}},
                                         ResolutionCase{21.0f, {432, 768}},
                                         ResolutionCase{35.0f, {720, 1280}},
                                         ResolutionCase{36.0f, {720, 1280}},
                                         ResolutionCase{0.0f, {324, 576}}));

}  // namespace
