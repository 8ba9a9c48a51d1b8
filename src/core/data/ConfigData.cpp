/*
 * Validate works in two stages. It first looks for null rows and stops if there are any, because
 * the later checks dereference rows without testing them. The second stage covers row counts, list
 * lengths, the order of buff ids, and references into Table_Item and Table_Language. Checker
 * appends each finding to the list that Validate returns, and Describe turns one finding into a
 * line of text. LogRowOutOfRange is separate: it writes the error for the row readers in the
 * header.
 */
#include "core/data/ConfigData.h"

#include <unordered_set>

#include "engine/log/Log.h"

namespace config_detail {

// `used` names what the caller gets instead, as in "Table_Buff has no row 9 (it has 7 rows); the
// last row stands in". The index is signed so that a negative one is logged as it was asked for.
void LogRowOutOfRange(std::string_view table, int64_t index, size_t rows, std::string_view used) {
    engine::Log::Error(std::string(table) + " has no row " + std::to_string(index) + " (it has " +
                       std::to_string(rows) + " rows); " + std::string(used) + " stands in");
}

}  // namespace config_detail

namespace {

// The rows the game reads at fixed places.
constexpr size_t kPerkRows = 5;
constexpr int32_t kGoldItem = 1020;
constexpr int32_t kDiamondItem = 1021;
constexpr std::string_view kItems = "Table_Item";
constexpr std::string_view kTexts = "Table_Language";

// Holds a reference to the caller's list, which must outlive it. Validate can therefore test the
// same list between its stages.
class Checker {
public:
    explicit Checker(std::vector<ConfigData::Problem>& problems) : problems_(problems) {}

    void Add(std::string_view table, int32_t row, std::string_view column, std::string message) {
        problems_.push_back({std::string(table), row, std::string(column), std::move(message)});
    }

    // One problem per null row (a file may carry them).
    template <class Row>
    void RowsPresent(const std::vector<std::shared_ptr<Row>>& table) {
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i]) continue;
            // The table name comes from the row type, so one template serves all tables. The empty
            // column marks the row as a whole.
            Add(engine::serial::ClassOf<Row>().name(), static_cast<int32_t>(i), {},
                "the row is missing");
        }
    }

    // Each row's `field` must be one of the ids of `known`, a table of `what`s ("item 6004 is
    // not in Table_Item").
    template <class Row>
    void IdsKnown(const std::vector<std::shared_ptr<Row>>& table, int32_t Row::*field,
                  std::string_view column, const std::unordered_set<int32_t>& known,
                  std::string_view what, std::string_view knownTable) {
        for (size_t i = 0; i < table.size(); ++i) {
            // Dereferences without a null test, so RowsPresent must have passed for this table.
            // Rows that share an unknown id are each reported.
            const int32_t id = (*table[i]).*field;
            if (known.contains(id)) continue;
            Add(engine::serial::ClassOf<Row>().name(), static_cast<int32_t>(i), column,
                std::string(what) + " " + std::to_string(id) + " is not in " +
                    std::string(knownTable));
        }
    }

private:
    std::vector<ConfigData::Problem>& problems_;
};

// Repeated ids collapse into one entry and are not reported here. The rows must not be null.
template <class Row>
std::unordered_set<int32_t> IdsOf(const std::vector<std::shared_ptr<Row>>& table) {
    std::unordered_set<int32_t> ids;
    for (const auto& row : table) ids.insert(row->id);
    return ids;
}

}  // namespace

// With row -1 the row part drops out, so an empty loot table reads "Table_Loot_Item: row 0 is
// missing". The comma before the column appears only when a row precedes it.
std::string ConfigData::Problem::Describe() const {
    std::string text = table;
    if (row >= 0) text += " row " + std::to_string(row);
    if (!column.empty()) text += (row >= 0 ? ", column " : " column ") + column;
    return text + ": " + message;
}

std::vector<ConfigData::Problem> ConfigData::Validate() const {
    std::vector<Problem> problems;
    Checker check(problems);
    check.RowsPresent(Table_Soldier);
    check.RowsPresent(Table_Perk);
    check.RowsPresent(Table_Perkup);
    check.RowsPresent(Table_Monster);
    check.RowsPresent(Table_LevelRevise);
    check.RowsPresent(Table_Chapter);
    check.RowsPresent(Table_Item);
    check.RowsPresent(Table_Shop);
    check.RowsPresent(Table_Function_open);
    check.RowsPresent(Table_Language);
    check.RowsPresent(Table_Star);
    check.RowsPresent(Table_Buff);
    check.RowsPresent(Table_Constvar);
    check.RowsPresent(Table_Loot_Item);
    // The checks below read every row.
    if (!problems.empty()) return problems;

    // An empty table has no row to point at, so the problem is filed against the table as a whole.
    if (Table_Constvar.empty()) check.Add("Table_Constvar", -1, {}, "row 0 is missing");
    if (Table_Loot_Item.empty()) check.Add("Table_Loot_Item", -1, {}, "row 0 is missing");
    if (Table_Perk.size() < kPerkRows) {
        check.Add("Table_Perk", -1, {},
                  "rows 0 to 4 are required, it has " + std::to_string(Table_Perk.size()));
    }
    // Too few rows were only recorded above, so an empty table still gets here and row 0 must be
    // guarded.
    if (!Table_Perk.empty()) {
        const size_t levels = Table_Perk[0]->perkNum.size();
        for (size_t i = 1; i < Table_Perk.size(); ++i) {
            const size_t size = Table_Perk[i]->perkNum.size();
            // Row 0 sets the minimum: if it has 10 entries, a row with 9 is reported and one with
            // 12 passes.
            if (size >= levels) continue;
            check.Add("Table_Perk", static_cast<int32_t>(i), "perkNum",
                      std::to_string(size) + " entries, fewer than the " + std::to_string(levels) +
                          " of row 0");
        }
    }
    for (size_t i = 0; i < Table_Buff.size(); ++i) {
        // Ids must run from 1 without gaps, so row 0 holds id 1 and row 6 holds id 7. That makes
        // id - 1 the row index and rules out duplicates.
        const int32_t expected = static_cast<int32_t>(i) + 1;
        if (Table_Buff[i]->id == expected) continue;
        check.Add("Table_Buff", static_cast<int32_t>(i), "id",
                  "id " + std::to_string(Table_Buff[i]->id) + ", expected " +
                      std::to_string(expected) + " (row i holds id i + 1)");
    }
    for (size_t i = 0; i < Table_Soldier.size(); ++i) {
        // The leading :: is needed because the member vector of the same name hides the row class
        // here.
        const ::Table_Soldier& soldier = *Table_Soldier[i];
        const size_t levels = soldier.atkSpd.size();
        // Unlike perkNum above, these lists must match atkSpd exactly, so a longer list is
        // reported as well as a shorter one.
        const auto sameLength = [&](size_t size, std::string_view column) {
            if (size == levels) return;
            check.Add("Table_Soldier", static_cast<int32_t>(i), column,
                      std::to_string(size) + " entries, atkSpd has " + std::to_string(levels));
        };
        sameLength(soldier.atk.size(), "atk");
        sameLength(soldier.lvlupChip.size(), "lvlupChip");
        sameLength(soldier.lvlupGold.size(), "lvlupGold");
    }

    const std::unordered_set<int32_t> items = IdsOf(Table_Item);
    // No row carries a missing id, so the problem names only the table.
    for (const int32_t item : {kGoldItem, kDiamondItem}) {
        if (items.contains(item)) continue;
        check.Add("Table_Item", -1, {}, "item " + std::to_string(item) + " is missing");
    }
    check.IdsKnown(Table_Soldier, &::Table_Soldier::chipId, "chipId", items, "item", kItems);

    // One set of text ids serves all the name and description checks below. An id of 0 gets no
    // exemption and must be in the table too.
    const std::unordered_set<int32_t> texts = IdsOf(Table_Language);
    check.IdsKnown(Table_Soldier, &::Table_Soldier::name, "name", texts, "text", kTexts);
    check.IdsKnown(Table_Soldier, &::Table_Soldier::desc, "desc", texts, "text", kTexts);
    check.IdsKnown(Table_Perk, &::Table_Perk::name, "name", texts, "text", kTexts);
    check.IdsKnown(Table_Perk, &::Table_Perk::desc, "desc", texts, "text", kTexts);
    check.IdsKnown(Table_Monster, &::Table_Monster::name, "name", texts, "text", kTexts);
    check.IdsKnown(Table_Item, &::Table_Item::itemName, "itemName", texts, "text", kTexts);
    check.IdsKnown(Table_Buff, &::Table_Buff::name, "name", texts, "text", kTexts);
    return problems;
}
