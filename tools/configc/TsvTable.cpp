/*
 * Loads a table file whole and cuts it into lines, then into cells at the tabs. ReadTsv fetches
 * the text, ParseTsv numbers the lines and sorts them into header and rows, and SplitTabs cuts a
 * single line. Cells are neither trimmed nor unescaped, and rows may differ in length.
 */
#include "configc/TsvTable.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace configc {
namespace {

// Empty cells are kept: two tabs in a row enclose one, and a trailing tab adds one at the end.
std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

bool ParseTsv(const std::string& text, TsvTable& table, std::string& error) {
    table = {};
    bool haveHeader = false;
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // Counted before blank lines and comments are skipped, so numbers match the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        TsvLine parsed{number, SplitTabs(line)};
        if (haveHeader) {
            table.rows.push_back(std::move(parsed));
        } else {
            table.header = std::move(parsed);
            haveHeader = true;
        }
    }
    if (!haveHeader) error = "no header line naming the columns";
    return haveHeader;
}

}  // namespace

bool ReadTsv(const std::filesystem::path& file, TsvTable& table, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseTsv(text.str(), table, error);
}

}  // namespace configc
