// ConfigData: the root record of the configuration data file, its 14 tables of rows in file
// order. ConfigReader loads it once at start-up; it is read-only afterwards. Validate() lists
// what would make the data unusable (rows the game reads at fixed places, lengths it indexes by,
// ids it looks up); the table compiler and the loader both refuse data with problems.
//
// TableRow and NearestTableRow are the reads of a row by a computed index (chapter, difficulty,
// player level, buff id): an index outside the table logs an error naming the table and the
// index instead of reading past the end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Table_Buff.h"
#include "core/data/Table_Chapter.h"
#include "core/data/Table_Constvar.h"
#include "core/data/Table_Function_open.h"
#include "core/data/Table_Item.h"
#include "core/data/Table_Language.h"
#include "core/data/Table_LevelRevise.h"
#include "core/data/Table_Loot_Item.h"
#include "core/data/Table_Monster.h"
#include "core/data/Table_Perk.h"
#include "core/data/Table_Perkup.h"
#include "core/data/Table_Shop.h"
#include "core/data/Table_Soldier.h"
#include "core/data/Table_Star.h"
#include "engine/serial/Reflection.h"

class ConfigData {
public:
    // The members carry the names of their row classes, so the types are named from the global
    // scope.
    std::vector<std::shared_ptr<::Table_Soldier>> Table_Soldier;
    std::vector<std::shared_ptr<::Table_Perk>> Table_Perk;
    std::vector<std::shared_ptr<::Table_Perkup>> Table_Perkup;
    std::vector<std::shared_ptr<::Table_Monster>> Table_Monster;
    std::vector<std::shared_ptr<::Table_LevelRevise>> Table_LevelRevise;
    std::vector<std::shared_ptr<::Table_Chapter>> Table_Chapter;
    std::vector<std::shared_ptr<::Table_Item>> Table_Item;
    std::vector<std::shared_ptr<::Table_Shop>> Table_Shop;
    std::vector<std::shared_ptr<::Table_Function_open>> Table_Function_open;
    std::vector<std::shared_ptr<::Table_Language>> Table_Language;
    std::vector<std::shared_ptr<::Table_Star>> Table_Star;
    std::vector<std::shared_ptr<::Table_Buff>> Table_Buff;
    std::vector<std::shared_ptr<::Table_Constvar>> Table_Constvar;
    std::vector<std::shared_ptr<::Table_Loot_Item>> Table_Loot_Item;

    // One thing wrong with the data: the table, the row (-1: the table as a whole), the column
    // (empty: the row as a whole) and what is wrong.
    struct Problem {
        std::string table;
        int32_t row = -1;
        std::string column;
        std::string message;

        // "Table_Buff row 3, column id: ..." as one line.
        std::string Describe() const;
    };

    // Every problem found; empty when the game can use the data.
    std::vector<Problem> Validate() const;
};
QV_SERIAL_CLASS(ConfigData, "ConfigData", Table_Soldier, Table_Perk, Table_Perkup, Table_Monster,
                Table_LevelRevise, Table_Chapter, Table_Item, Table_Shop, Table_Function_open,
                Table_Language, Table_Star, Table_Buff, Table_Constvar, Table_Loot_Item);

namespace config_detail {
void LogRowOutOfRange(std::string_view table, int64_t index, size_t rows, std::string_view used);
}

// Row `index` of `table`, or null (logged) when the index falls outside it; the caller skips what
// it wanted the row for.
template <class Row>
const std::shared_ptr<Row>& TableRow(const std::vector<std::shared_ptr<Row>>& table,
                                     int64_t index) {
    static const std::shared_ptr<Row> none;
    if (index >= 0 && static_cast<uint64_t>(index) < table.size()) {
        return table[static_cast<size_t>(index)];
    }
    config_detail::LogRowOutOfRange(engine::serial::ClassOf<Row>().name(), index, table.size(),
                                    "no row");
    return none;
}

// Row `index` of `table`; outside it (logged) the nearest row stands in: the first for a negative
// index, the last past the end. Null only for an empty table.
template <class Row>
const std::shared_ptr<Row>& NearestTableRow(const std::vector<std::shared_ptr<Row>>& table,
                                            int64_t index) {
    static const std::shared_ptr<Row> none;
    if (index >= 0 && static_cast<uint64_t>(index) < table.size()) {
        return table[static_cast<size_t>(index)];
    }
    const std::string_view name = engine::serial::ClassOf<Row>().name();
    if (table.empty()) {
        config_detail::LogRowOutOfRange(name, index, 0, "no row");
        return none;
    }
    const bool below = index < 0;
    config_detail::LogRowOutOfRange(name, index, table.size(),
                                    below ? "the first row" : "the last row");
    return below ? table.front() : table.back();
}
