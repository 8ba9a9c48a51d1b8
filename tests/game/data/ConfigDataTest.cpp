// Reads of table rows by a computed index: inside the table the row itself; outside it an error
// naming the table and the index, and no row or the nearest row.
#include <gtest/gtest.h>

#include "core/data/ConfigData.h"
#include "core/data/GlobalConfig.h"
#include "game/services/ServicesTest.h"

namespace {

class ConfigDataTest : public ServicesTest {};

TEST_F(ConfigDataTest, RowsOutsideTheTableAreLoggedAndNotRead) {
    std::vector<std::shared_ptr<Table_Chapter>> chapters;
    // Ids run one ahead of the indexes, so index 0 holds id 1 and no row has id 0, which leaves 0
    // free to mean no row.
    for (int32_t id = 1; id <= 3; ++id) {
        chapters.push_back(std::make_shared<Table_Chapter>());
        chapters.back()->id = id;
    }
    struct Case {
        int64_t index;
        int32_t row;      // id of TableRow's answer, 0: none
        int32_t nearest;  // id of NearestTableRow's answer
    };
    // Indexes 0 and 2 are the two ends of the table. Index 3 is the first one past it and 40 is
    // far past, both nearest to the last row, while -1 is nearest to the first.
    const Case cases[] = {{0, 1, 1}, {2, 3, 3}, {3, 0, 3}, {40, 0, 3}, {-1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The counts below cover a single case, so errors from the case before must be gone.
        ClearLog();
        const auto& row = TableRow(chapters, c.index);
        EXPECT_EQ(row ? row->id : 0, c.row);
        EXPECT_EQ(NearestTableRow(chapters, c.index)->id, c.nearest);
        // TableRow and NearestTableRow each log an error for an index outside the table, even
        // though the second still answers with a row. That makes two per bad index and none for a
        // good one.
        const int errors = c.row == 0 ? 2 : 0;
        EXPECT_EQ(CountLog(engine::LogLevel::Error), errors);
        EXPECT_EQ(CountLog(engine::LogLevel::Error,
                           "Table_Chapter has no row " + std::to_string(c.index) + " (it has 3"),
                  errors);
    }

    // An empty table has no nearest row to fall back on, so both calls answer null, and both log.
    const std::vector<std::shared_ptr<Table_Star>> none;
    ClearLog();
    EXPECT_EQ(TableRow(none, 0), nullptr);
    EXPECT_EQ(NearestTableRow(none, 0), nullptr);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "Table_Star has no row 0 (it has 0 rows)"), 2);
}

TEST(GlobalConfigTest, BuffIconsByTypeAndAWindowPathForEveryWindow) {
    // The types with icons are 1, 2, 4 and 8. The values 0, 9 and -1 check that an unknown type
    // gives an empty path.
    const std::pair<int32_t, const char*> icons[] = {{0, ""},
                                                     {1, "UISprite/PerkWindow/BuffIcon10"},
                                                     {2, "UISprite/PerkWindow/BuffIcon00"},
                                                     {4, "UISprite/PerkWindow/BuffIcon01"},
                                                     {8, "UISprite/PerkWindow/BuffIcon05"},
                                                     {9, ""},
                                                     {-1, ""}};
    for (const auto& [type, path] : icons) EXPECT_EQ(GlobalConfig::GetBuffIconPath(type), path);

    EXPECT_FALSE(GlobalConfig::windowPath.contains(WindowName::NullWindow));
    // The values 1 to 25 are cast to the enum, so a window without a path fails here and the
    // message shows its number.
    for (int32_t value = 1; value <= 25; ++value) {
        EXPECT_TRUE(GlobalConfig::windowPath.contains(static_cast<WindowName>(value))) << value;
    }
    EXPECT_EQ(GlobalConfig::windowPath.at(WindowName::SettingPopupWindow),
              "UI/SettingPopupWindow/SettingPopupWindow");
    EXPECT_EQ(ToString(WindowName::GuanZhuWindow), "GuanZhuWindow");
    // A value without a name is printed as its number, and 26 is the first one past the range
    // walked above.
    EXPECT_EQ(ToString(static_cast<WindowName>(26)), "26");
}

}  // namespace
