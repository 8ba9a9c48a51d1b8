/*
 * Turns a directory of tab-separated tables into a ConfigData, guided by the reflected fields of
 * ConfigData and of its row classes. Run takes the tables one by one: ReadTable loads a file,
 * checks its header and has ReadCell convert each cell by its field's type. Problems gather in
 * errors_ instead of stopping the run, so one run can report many of them. Validation follows only
 * when reading left no error, and uses the line numbers kept in lines_ to point back into the
 * source. The data is handed out only if the error list is still empty at the end.
 */
#include "configc/TableCompiler.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "configc/TsvTable.h"
#include "engine/serial/ClassInfo.h"
#include "engine/serial/TypeOps.h"

namespace configc {
namespace {

namespace serial = engine::serial;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The bits of one number cell of `type` (Int32 or Single), or a reason it is not one.
std::optional<uint64_t> ParseNumber(std::string_view text, serial::PrimitiveType type,
                                    std::string& error) {
    const char* end = text.data() + text.size();
    if (type == serial::PrimitiveType::Int32) {
        int32_t value = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // Tested before the general failure, as the digits are fine here and only the size is
        // wrong: 3000000000 is a whole number but does not fit.
        if (ec == std::errc::result_out_of_range) {
            error = Quoted(text) + " is out of range for a 32-bit integer";
            return std::nullopt;
        }
        // from_chars stops at the first character it cannot use, so "12x" succeeds with ptr short
        // of the end; comparing the two rejects it.
        if (ec != std::errc() || ptr != end || text.empty()) {
            error = Quoted(text) + " is not a whole number";
            return std::nullopt;
        }
        // The cast to unsigned keeps the upper half of the 64 bits zero: -1 becomes 0xFFFFFFFF and
        // is not sign-extended.
        return static_cast<uint32_t>(value);
    }
    float value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away. A value too
    // large for a float fails through ec and gets the same message.
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) {
        error = Quoted(text) + " is not a number";
        return std::nullopt;
    }
    // The bit pattern is passed on, not the rounded value: 1.0 becomes 0x3F800000.
    return std::bit_cast<uint32_t>(value);
}

std::optional<std::string> Unescape(std::string_view text, std::string& error) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash that ends the cell has no next character; the zero used in its place matches
        // no escape and leads to the error below.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == 'n') {
            out += '\n';
        } else if (next == '\\') {
            out += '\\';
        } else {
            error = "unknown escape in " + Quoted(text) + " (only \\n and \\\\ are known)";
            return std::nullopt;
        }
        // Steps over the escaped character, so that the second backslash of a pair is not taken
        // for the start of another escape.
        ++i;
    }
    return out;
}

// The number types a table cell can hold.
bool IsCellNumber(serial::PrimitiveType type) {
    return type == serial::PrimitiveType::Int32 || type == serial::PrimitiveType::Single;
}

// Stores one cell into `target`, a field of type `type`; false with `error` set when the cell
// does not read as that type.
bool ReadCell(std::string_view cell, const serial::TypeOps& type, void* target,
              std::string& error) {
    const bool number = IsCellNumber(type.primitive);
    switch (type.kind) {
        case serial::FieldKind::Primitive: {
            // Leaves the switch for the unsupported-type error at the end.
            if (!number) break;
            const auto bits = ParseNumber(cell, type.primitive, error);
            if (bits) serial::StorePrimitive(target, type.primitive, *bits);
            return bits.has_value();
        }
        case serial::FieldKind::String: {
            auto text = Unescape(cell, error);
            if (text) *static_cast<std::string*>(target) = std::move(*text);
            return text.has_value();
        }
        case serial::FieldKind::PrimitiveArray: {
            if (!number) break;
            std::vector<uint64_t> values;
            // An empty cell never enters the loop and gives an array of size zero. In any other
            // cell each bar must be followed by a number: "1|2|" fails on an empty entry 2.
            for (size_t start = 0; !cell.empty();) {
                const size_t bar = cell.find('|', start);
                // After the last bar, the length computed from npos is at least as long as what is
                // left, so substr stops at the end of the cell.
                const std::string_view entry = cell.substr(start, bar - start);
                const auto bits = ParseNumber(entry, type.primitive, error);
                if (!bits) {
                    // The count of values read so far is the zero-based index of the failing one:
                    // "1|x" reports entry 1.
                    error = "entry " + std::to_string(values.size()) + ": " + error;
                    return false;
                }
                values.push_back(*bits);
                if (bar == std::string_view::npos) break;
                start = bar + 1;
            }
            // The target is touched only once every entry has parsed, so a bad cell leaves the
            // array as it was.
            type.resize(target, values.size());
            for (size_t i = 0; i < values.size(); ++i) {
                serial::StorePrimitive(type.mutableAt(target, i), type.primitive, values[i]);
            }
            return true;
        }
        default:
            break;
    }
    error = "a column of type " + type.fullName + " cannot be written in a table";
    return false;
}

// The state of a single compilation. Run moves errors_ into its result, so CompileTables makes a
// new object for each call.
class Compiler {
public:
    explicit Compiler(std::filesystem::path directory) : directory_(std::move(directory)) {}

    CompileResult Run() {
        auto data = std::make_shared<ConfigData>();
        for (const serial::FieldInfo& table : serial::ClassOf<ConfigData>().fields()) {
            ReadTable(table, table.get(data.get()));
        }
        // Validation is skipped after a reading error, because incomplete tables would add
        // follow-on problems that hide the real one.
        if (errors_.empty()) {
            for (const ConfigData::Problem& problem : data->Validate()) Report(problem);
        }
        CompileResult result;
        result.errors = std::move(errors_);
        if (result.errors.empty()) result.data = std::move(data);
        return result;
    }

private:
    // Fills the ConfigData member `table` (an array of rows) from its file.
    void ReadTable(const serial::FieldInfo& table, void* rows) {
        const std::string name(table.name);
        const std::filesystem::path file = directory_ / (name + ".tsv");
        TsvTable source;
        std::string error;
        if (!ReadTsv(file, source, error)) {
            errors_.push_back(file.string() + ": " + error);
            return;
        }
        lines_[name].clear();
        const serial::TypeOps& arrayType = table.type();
        const serial::TypeOps& rowType = *arrayType.element;
        const serial::ClassInfo& rowClass = rowType.classInfo();
        // The loop below pairs cells with fields by index alone, which is right only once the
        // header has been found to match.
        if (!HeaderMatches(file, source.header, rowClass)) return;
        // The array gets its full size first, so a skipped row still keeps its slot and later rows
        // keep their indices.
        arrayType.resize(rows, source.rows.size());
        const auto fields = rowClass.fields();
        for (size_t r = 0; r < source.rows.size(); ++r) {
            const TsvLine& line = source.rows[r];
            // Recorded before the cell count is checked, so that entry r is the line of row r even
            // when that row is skipped.
            lines_[name].push_back(line.number);
            const std::string where = file.string() + ":" + std::to_string(line.number) + ": " +
                                      name + " row " + std::to_string(r);
            if (line.cells.size() != fields.size()) {
                errors_.push_back(where + ": " + std::to_string(line.cells.size()) +
                                  " cells, expected " + std::to_string(fields.size()));
                continue;
            }
            std::shared_ptr<void> row = rowClass.Create();
            for (size_t c = 0; c < fields.size(); ++c) {
                // A bad cell does not end the row; the remaining columns are still read and
                // reported.
                if (ReadCell(line.cells[c], fields[c].type(), fields[c].get(row.get()), error)) {
                    continue;
                }
                errors_.push_back(where + ", column " + std::string(fields[c].name) + ": " + error);
            }
            // A row with bad cells is stored too, but the errors it left keep Run from returning
            // the data.
            rowType.assign(arrayType.mutableAt(rows, r), std::move(row));
        }
    }

    bool HeaderMatches(const std::filesystem::path& file, const TsvLine& header,
                       const serial::ClassInfo& rowClass) {
        const auto fields = rowClass.fields();
        std::string expected;
        for (const serial::FieldInfo& field : fields) {
            expected += (expected.empty() ? "" : " ") + std::string(field.name);
        }
        const std::string where = file.string() + ":" + std::to_string(header.number) + ": " +
                                  std::string(rowClass.name()) + " header";
        // The count is compared first, which also keeps the index into header.cells in range
        // below.
        if (header.cells.size() != fields.size()) {
            errors_.push_back(where + ": " + std::to_string(header.cells.size()) +
                              " columns, expected " + std::to_string(fields.size()) + " (" +
                              expected + ")");
            return false;
        }
        for (size_t c = 0; c < fields.size(); ++c) {
            if (header.cells[c] == fields[c].name) continue;
            // Only the first differing column is reported, since one inserted or swapped column
            // would make others differ as well; the message lists the whole expected order
            // instead.
            errors_.push_back(where + ", column " + std::to_string(c) + ": " +
                              Quoted(header.cells[c]) + ", expected " + Quoted(fields[c].name) +
                              " (" + expected + ")");
            return false;
        }
        return true;
    }

    // A validation problem, with the file and line of its row where it has one.
    void Report(const ConfigData::Problem& problem) {
        std::string where = (directory_ / (problem.table + ".tsv")).string();
        const std::vector<int>& lines = lines_[problem.table];
        if (problem.row >= 0 && static_cast<size_t>(problem.row) < lines.size()) {
            where += ":" + std::to_string(lines[static_cast<size_t>(problem.row)]);
        }
        errors_.push_back(where + ": " + problem.Describe());
    }

    std::filesystem::path directory_;
    // Filled in the order the problems are found; being empty is what lets validation run and the
    // data be returned.
    std::vector<std::string> errors_;
    // The source line of every row, by table.
    std::unordered_map<std::string, std::vector<int>> lines_;
};

}  // namespace

CompileResult CompileTables(const std::filesystem::path& tablesDirectory) {
    return Compiler(tablesDirectory).Run();
}

}  // namespace configc
