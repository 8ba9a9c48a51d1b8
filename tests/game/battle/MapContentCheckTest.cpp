// Every template a battle can ask for from the game's tables exists.
#include "battle/map/MapContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/player/PlayerTest.h"

namespace {

class MapContentCheckTest : public player_test::PlayerTest {
protected:
    // Builds the path list anew from config() on each call, so a table changed earlier in the same
    // test is taken into account.
    bool Required(const std::string& path) {
        const std::vector<std::string> paths = MapContentCheck::RequiredPaths(config());
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    }
};

TEST_F(MapContentCheckTest, CoversTheMapsTheLevelPlansCanProduce) {
    for (const char* path :
         {"Prefabs/BaseMap", "Stage/Map0/Ground01", "Stage/Map2/Ground01", "Stage/Map1/Ground05",
          "Stage/Map0-1/Ground02", "Stage/Map2-1/Ground07", "Stage/Map2/MultiProps57",
          "Stage/Map0/MultiProps51", "Stage/FinishArea", "Stage/Shop03", "Stage/Helicopter",
          "Soldier/Soldier1003/Soldier1003", "Soldier/Soldier1001/Soldier1001_Original",
          "Soldier/Soldier1101/Soldier1101_Original", "Soldier/Soldier2006/Soldier2006"}) {
        EXPECT_TRUE(Required(path)) << path;
    }
    // No fighting difficulty offers map size 1, and enemies have no "_Original" form.
    EXPECT_FALSE(Required("Stage/Map0-1/Ground01"));
    EXPECT_FALSE(Required("Soldier/Soldier2001/Soldier2001_Original"));
}

TEST_F(MapContentCheckTest, HardDifficultiesInAPlanNeedTheirMapsAtSizesOneToThree) {
    // This entry brings difficulty 9 into the first plan. It has to be set before Required runs,
    // since the paths are worked out from the tables at that moment.
    config().Table_LevelRevise[0]->creepNum[3] = 9;
    for (const char* path : {"Stage/Map9/Ground01", "Stage/Map9/Ground02", "Stage/Map9/Ground03"}) {
        EXPECT_TRUE(Required(path)) << path;
    }
    // Holds the upper limit: the loop above would still pass if size 4 were listed too.
    EXPECT_FALSE(Required("Stage/Map9/Ground04"));
}

TEST_F(MapContentCheckTest, EveryRequiredTemplateExists) {
    // The tables are used as the fixture provides them, so the result depends on the content on
    // disk.
    const std::vector<std::string> missing = MapContentCheck::MissingPaths(config());
    std::string list;
    // Gathers all the missing paths into one message, so that a single failing run names each
    // absent template.
    for (const std::string& path : missing) list += "\n  " + path;
    EXPECT_TRUE(missing.empty()) << missing.size() << " templates are missing:" << list;
}

}  // namespace
