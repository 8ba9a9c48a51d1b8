/*
 * Holds a small configuration as text and turns it into a ConfigData by the same route as real
 * tables: the texts are written out as .tsv files and the table compiler reads them back.
 * FixtureTables returns a fresh map on each call, so a test can replace or erase an entry, write
 * the result with WriteTables and compile it itself. CompileFixture does all the steps for the
 * unchanged tables and reports compile errors as test failures.
 */
#include "game/data/ConfigTables.h"

#include <gtest/gtest.h>

#include <fstream>

#include "configc/TableCompiler.h"

namespace config_test {

// The tables refer to one another, so edits must keep them in step. The soldier's chipId 6001
// needs its row in Table_Item, and its name 100 needs a row in Table_Language. A bar separates
// list entries: atkSpd has two, so lvlupChip and lvlupGold have two as well, with 0 for the last
// level. The empty bigNum cell in Table_Star is an empty list.
Tables FixtureTables() {
    return {
        {"Table_Soldier",
         "# one soldier with two levels\n"
         "id\tname\tsoldierType\tquality\tunlockType\tunlockNum\tatk\tatkSpd\tatkDistance\t"
         "atkRange\tchipId\tlvlupChip\tlvlupGold\tdesc\n"
         "1001\t100\t1\t1\t1\t0\t6|6.5\t2|2.25\t7\t0\t6001\t2|0\t200|0\t101\n"},
        {"Table_Perk",
         "id\tname\tperkType\tperkNum\tdesc\n"
         "1\t110\t1\t100|150\t111\n"
         "2\t110\t2\t2|2.2\t111\n"
         "3\t110\t3\t10|14\t111\n"
         "4\t110\t4\t0|4\t111\n"
         "5\t110\t5\t1|2\t111\n"},
        {"Table_Perkup", "level\tneedGold\n0\t400\n"},
        {"Table_Monster",
         "id\tname\tatk\thp\tspeed\tparam\n"
         "2001\t120\t2|6\t10|-30\t2.2|2.6\t0|0\n"},
        {"Table_LevelRevise", "id\thpRevise\tcreepNum\tinterType\n1\t1|1.02\t0|1\t0|4\n"},
        {"Table_Chapter",
         "# chapters\n"
         "id\tgoldFac\tchaPrice\tbuffPrice\tsilverChestCash\tgoldChestCash\n"
         "1\t5\t160\t100\t300\t1000\n"},
        {"Table_Item", "id\titemName\titemType\n1020\t130\t2\n1021\t131\t2\n6001\t132\t1\n"},
        {"Table_Shop",
         "id\tname\tsaleWz\ttype\tparameter\tnumber\tmoneyType\tmoneyParameter\tprice\tsaleWay\t"
         "saleParameter\tfactorType\tfactorNum\n"
         "1\t19201\t1\t1\t1020\t0.05\t7\t0\t0\t0\t0\t0\t1\n"},
        {"Table_Function_open", "id\tfunctionName\tfunctionId\topenType\ttermNum\tinfo\n"},
        {"Table_Language",
         "id\tsimpChinese\tenglish\n"
         "100\t步兵\tRifleman\n"
         "101\t第一行\\n第二行\tTwo\\\\lines\n"
         "110\t生命\tHealth\n"
         "111\t提升生命\t\n"
         "120\t敌兵\tEnemy\n"
         "130\t金币\tGold\n"
         "131\t钻石\tDiamonds\n"
         "132\t步兵碎片\tRifleman chips\n"
         "140\t治疗\tHeal\n"},
        {"Table_Star",
         "id\tmap1\tmap2\tmap3\tmap4\tmap5\tmstGroup\tshieldNum\tbombNum\trunNum\tbigNum\t"
         "shieldPerGroup\tbombPerGroup\trunPerGroup\tbigPerGroup\n"
         "1\t0|0\t10|12\t12|14\t0|0\t0|0\t3|4\t0|0\t0|0\t1|2\t\t0\t0\t1\t0\n"},
        {"Table_Buff",
         "id\tname\tbuffType\tbuffNum\tbuffQua\tpriceNum\n"
         "1\t140\t1\t0.25\t1\t1\n"
         "2\t140\t3\t0.1\t2\t1\n"},
        {"Table_Constvar",
         "maxChestNum\tsilverChestCD\tgoldChestCD\tsilverChestCardAtt\tgoldChestCardAtt\tbaseMove\t"
         "bombDis\tbombRange\tbossBombDis\tbossBomdRange\n"
         "4\t900\t3600\t45|35|15|4|1|0\t20|35|30|10|5|0\t3.5\t7\t1.6\t9\t2.2\n"},
        {"Table_Loot_Item",
         "id\titemType\titemNum\titemWeight\tminNum\tmaxNum\n"
         "1\t2|2\t1020|1021\t100|20\t6|0\t12|2\n"},
    };
}

// Overwrites files of the same name but deletes none. A caller that leaves a table out must clear
// the directory first, or an older file stays in place.
void WriteTables(const std::filesystem::path& directory, const Tables& tables) {
    std::filesystem::create_directories(directory);
    for (const auto& [name, text] : tables) {
        // Binary mode keeps the line ends as a bare \n on Windows too.
        std::ofstream(directory / (name + ".tsv"), std::ios::binary) << text;
    }
}

std::shared_ptr<ConfigData> CompileFixture(const std::filesystem::path& directory) {
    WriteTables(directory, FixtureTables());
    configc::CompileResult result = configc::CompileTables(directory);
    // ADD_FAILURE marks the test as failed but does not stop it, so all the errors are listed and
    // the function still returns. The result can then be null, and callers must check it before
    // use.
    for (const std::string& error : result.errors) ADD_FAILURE() << error;
    return result.data;
}

}  // namespace config_test
