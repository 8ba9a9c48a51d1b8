// TsvTable: one configuration table as its source file spells it: tab-separated lines, the first
// line that is not a comment ("#...") naming the columns, every later one a row. Blank lines and
// comments are skipped; a line's trailing carriage return is dropped.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace configc {

struct TsvLine {
    int number = 0;  // 1-based line number in the file
    std::vector<std::string> cells;
};

struct TsvTable {
    TsvLine header;
    std::vector<TsvLine> rows;
};

// Reads `file`; false with `error` set when it cannot be read or has no header line.
bool ReadTsv(const std::filesystem::path& file, TsvTable& table, std::string& error);

}  // namespace configc
