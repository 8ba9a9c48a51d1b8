// The table compiler: cells read by their field types, and every broken input refused with a
// message that names the table, row and column.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "configc/TableCompiler.h"
#include "engine/serial/Serialization.h"
#include "game/data/ConfigTables.h"

namespace {

// Gives a test its own directory under the system's temporary folder. The constructor picks just
// the name, and WriteTables creates the directory when the first tables are written.
class TableCompilerTest : public ::testing::Test {
protected:
    TableCompilerTest() {
        // The random number keeps test processes that run at the same time out of each other's
        // files.
        dir_ = std::filesystem::temp_directory_path() /
               ("quorvadel-configc-" + std::to_string(std::random_device{}()));
    }
    ~TableCompilerTest() override {
        // With an error code, remove_all reports a failure there instead of throwing, which would
        // end the program from a destructor. A directory that was never created is not an error.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

TEST_F(TableCompilerTest, ReadsCellsByTheirFieldTypes) {
    const auto data = config_test::CompileFixture(dir_);
    ASSERT_NE(data, nullptr);
    const Table_Soldier& soldier = *data->Table_Soldier.at(0);
    EXPECT_EQ(soldier.id, 1001);
    // A list column with a single value gives a list of one entry.
    EXPECT_EQ(soldier.unlockNum, (std::vector<int32_t>{0}));
    EXPECT_EQ(soldier.atk, (std::vector<float>{6.0f, 6.5f}));
    EXPECT_EQ(soldier.LvlupChip(), (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(data->Table_Monster.at(0)->hp, (std::vector<int32_t>{10, -30}));
    EXPECT_EQ(data->Table_Shop.at(0)->number, 0.05f);
    // An empty list cell means no entries. This differs from a trailing bar as in "2|", which
    // leaves an empty entry and is refused in the test below.
    EXPECT_TRUE(data->Table_Star.at(0)->bigNum.empty());
    // A header without rows is accepted for this table, unlike Table_Constvar and Table_Loot_Item,
    // which need a row 0.
    EXPECT_TRUE(data->Table_Function_open.empty());
    // The comment line above the header does not count as a row.
    EXPECT_EQ(data->Table_Chapter.size(), 1u);
    EXPECT_EQ(data->Table_Language.at(1)->simpChinese, "第一行\n第二行");
    // The file holds two backslashes, which the compiler reads as one.
    EXPECT_EQ(data->Table_Language.at(1)->english, "Two\\lines");
    // The line ends with a tab, so the last cell is present but empty. Without that tab the row
    // would be one cell short and refused.
    EXPECT_EQ(data->Table_Language.at(3)->english, "");
    EXPECT_EQ(data->Table_Constvar.at(0)->bossBomdRange, 2.2f);
}

TEST_F(TableCompilerTest, RefusesBrokenTablesNamingTableRowAndColumn) {
    struct Case {
        const char* table;
        const char* text;  // null: the file is missing
        const char* expected;
    };
    const Case cases[] = {
        {"Table_Constvar",
         "maxChestNum\tsilverChestCD\tgoldChestCD\tsilverChestCardAtt\tgoldChestCardAtt\t"
         "baseMove\tbombDis\tbombRange\tbossBombDis\tbossBomdRange\n",
         "Table_Constvar: row 0 is missing"},
        {"Table_Loot_Item", "id\titemType\titemNum\titemWeight\tminNum\tmaxNum\n",
         "Table_Loot_Item: row 0 is missing"},
        {"Table_Perk",
         "id\tname\tperkType\tperkNum\tdesc\n1\t110\t1\t1|2\t111\n2\t110\t2\t1|2\t111\n"
         "3\t110\t3\t1|2\t111\n4\t110\t4\t1|2\t111\n",
         "Table_Perk: rows 0 to 4 are required, it has 4"},
        {"Table_Perk",
         "id\tname\tperkType\tperkNum\tdesc\n1\t110\t1\t1|2\t111\n2\t110\t2\t1|2\t111\n"
         "3\t110\t3\t1|2\t111\n4\t110\t4\t1\t111\n5\t110\t5\t1|2|3\t111\n",
         "Table_Perk.tsv:5: Table_Perk row 3, column perkNum: 1 entries, fewer than the 2 of row "
         "0"},
        {"Table_Buff",
         "id\tname\tbuffType\tbuffNum\tbuffQua\tpriceNum\n1\t140\t1\t0.25\t1\t1\n"
         "3\t140\t3\t0.1\t2\t1\n",
         "Table_Buff row 1, column id: id 3, expected 2"},
        {"Table_Soldier",
         "id\tname\tsoldierType\tquality\tunlockType\tunlockNum\tatk\tatkSpd\tatkDistance\t"
         "atkRange\tchipId\tlvlupChip\tlvlupGold\tdesc\n"
         "1001\t100\t1\t1\t1\t0\t6|6.5\t2|2.25\t7\t0\t6001\t2|0\t200\t101\n",
         "Table_Soldier row 0, column lvlupGold: 1 entries, atkSpd has 2"},
        {"Table_Soldier",
         "id\tname\tsoldierType\tquality\tunlockType\tunlockNum\tatk\tatkSpd\tatkDistance\t"
         "atkRange\tchipId\tlvlupChip\tlvlupGold\tdesc\n"
         "1001\t999\t1\t1\t1\t0\t6|6.5\t2|2.25\t7\t0\t6001\t2|0\t200|0\t101\n",
         "Table_Soldier row 0, column name: text 999 is not in Table_Language"},
        {"Table_Soldier",
         "id\tname\tsoldierType\tquality\tunlockType\tunlockNum\tatk\tatkSpd\tatkDistance\t"
         "atkRange\tchipId\tlvlupChip\tlvlupGold\tdesc\n"
         "1001\t100\t1\t1\t1\t0\t6|6.5\t2|2.25\t7\t0\t6002\t2|0\t200|0\t101\n",
         "Table_Soldier row 0, column chipId: item 6002 is not in Table_Item"},
        {"Table_Item", "id\titemName\titemType\n1020\t130\t2\n6001\t132\t1\n",
         "Table_Item: item 1021 is missing"},
        {"Table_Buff", "id\tname\tbuffType\tbuffNum\tbuffQua\tpriceNum\n1\t141\t1\t0.25\t1\t1\n",
         "Table_Buff row 0, column name: text 141 is not in Table_Language"},
        {"Table_Chapter",
         "# chapters\nid\tgoldFac\tchaPrice\tbuffPrice\tsilverChestCash\tgoldChestCash\n"
         "1\t5x\t160\t100\t300\t1000\n",
         "Table_Chapter.tsv:3: Table_Chapter row 0, column goldFac: \"5x\" is not a number"},
        {"Table_Chapter",
         "id\tgoldFac\tchaPrice\tbuffPrice\tsilverChestCash\tgoldChestCash\n"
         "1\t5\t160.5\t100\t300\t1000\n",
         "Table_Chapter row 0, column chaPrice: \"160.5\" is not a whole number"},
        {"Table_Chapter",
         "id\tgoldFac\tchaPrice\tbuffPrice\tsilverChestCash\tgoldChestCash\n"
         "1\t5\t3000000000\t100\t300\t1000\n",
         "column chaPrice: \"3000000000\" is out of range for a 32-bit integer"},
        {"Table_Chapter",
         "id\tgoldFac\tchaPrice\tbuffPrice\tsilverChestCash\tgoldChestCash\n"
         "1\tnan\t160\t100\t300\t1000\n",
         "column goldFac: \"nan\" is not a number"},
        {"Table_Monster", "id\tname\tatk\thp\tspeed\tparam\n2001\t120\t2|x\t10\t2.2\t0\n",
         "Table_Monster row 0, column atk: entry 1: \"x\" is not a whole number"},
        {"Table_Monster", "id\tname\tatk\thp\tspeed\tparam\n2001\t120\t2|\t10\t2.2\t0\n",
         "Table_Monster row 0, column atk: entry 1: \"\" is not a whole number"},
        {"Table_Item", "id\titemName\titemType\n1020\t130\t2\n1021\t131\n6001\t132\t1\n",
         "Table_Item.tsv:3: Table_Item row 1: 2 cells, expected 3"},
        {"Table_Perkup", "level\tgold\n0\t400\n",
         "Table_Perkup.tsv:1: Table_Perkup header, column 1: \"gold\", expected \"needGold\""},
        {"Table_Perkup", "level\n0\n", "Table_Perkup header: 1 columns, expected 2"},
        {"Table_Perkup", "# nothing but a comment\n", "Table_Perkup.tsv: no header line"},
        {"Table_Language", "id\tsimpChinese\tenglish\n100\t步兵\\t\tRifleman\n",
         "Table_Language row 0, column simpChinese: unknown escape"},
        {"Table_Star", nullptr, "Table_Star.tsv: cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // WriteTables deletes nothing, so without this the Table_Star case would compile the file
        // left by the case before.
        std::filesystem::remove_all(dir_);
        // Starting from the good tables again leaves one changed table per case, which is then the
        // source of the errors.
        config_test::Tables tables = config_test::FixtureTables();
        if (c.text) {
            tables[c.table] = c.text;
        } else {
            tables.erase(c.table);
        }
        config_test::WriteTables(dir_, tables);
        const configc::CompileResult result = configc::CompileTables(dir_);
        // One error is enough to withhold the whole result, so callers get either complete data or
        // none.
        EXPECT_EQ(result.data, nullptr);
        // Must be an assertion that stops the test, because front() below needs at least one
        // error.
        ASSERT_FALSE(result.errors.empty());
        // One broken table can lead to several errors, so the expected text may be in any of them.
        // It is matched as a part of the message, which lets some cases leave out the file and
        // line.
        bool found = false;
        for (const std::string& error : result.errors) {
            found = found || error.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << "first error: " << result.errors.front();
    }
}

TEST_F(TableCompilerTest, ReportsEveryBrokenCellAtOnce) {
    config_test::Tables tables = config_test::FixtureTables();
    // Two bad cells here and a row with one cell instead of three in Table_Item make the three
    // errors expected below.
    tables["Table_Perkup"] = "level\tneedGold\n0\tx\n1\ty\n";
    tables["Table_Item"] = "id\titemName\titemType\n1020\t130\t2\n1021\n";
    config_test::WriteTables(dir_, tables);
    const configc::CompileResult result = configc::CompileTables(dir_);
    // The new Table_Item also lacks 6001, the soldier's chip item, yet the count stays at three.
    // Checks between tables therefore add nothing while cells or rows are still broken.
    EXPECT_EQ(result.errors.size(), 3u);
}

TEST_F(TableCompilerTest, TheShippedTablesCompileAndSurviveAWriteAndRead) {
    // QV_ASSETS names the assets folder. When it is not set, the path is relative to the working
    // directory, so the test must then run where "assets" can be found.
    const char* assets = std::getenv("QV_ASSETS");
    const std::filesystem::path tables =
        std::filesystem::path(assets ? assets : "assets") / "config";
    const configc::CompileResult result = configc::CompileTables(tables);
    // Lists the errors before the assertion below ends the test, since a null result alone would
    // not say which table is broken.
    for (const std::string& error : result.errors) ADD_FAILURE() << error;
    ASSERT_NE(result.data, nullptr);
    // The compiler requires the perk rows 0 to 4, and more are allowed.
    EXPECT_GE(result.data->Table_Perk.size(), 5u);

    const std::vector<uint8_t> bytes = engine::serial::Serialize(*result.data);
    auto read = engine::serial::Deserialize<ConfigData>(bytes);
    ASSERT_TRUE(read) << read.error().Describe();
    // Comparing the bytes of a second write checks the whole configuration without naming its
    // fields. It relies on equal data being written as equal bytes.
    EXPECT_EQ(engine::serial::Serialize(*read.value()), bytes);
}

}  // namespace
