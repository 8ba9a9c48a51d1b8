// TableCompiler: builds the configuration data from the source tables, one "<Table>.tsv" per
// member of ConfigData. Columns are matched to the row class's fields by name and order, and each
// cell is read by its field's type: whole numbers, decimals, texts (escapes "\n" and "\\") and
// arrays of numbers ("1|2|3", an empty cell is an empty array). The result is then validated
// (ConfigData::Validate). Every error names the file, line, table, row and column.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/ConfigData.h"

namespace configc {

struct CompileResult {
    // Null when there are errors.
    std::shared_ptr<ConfigData> data;
    std::vector<std::string> errors;
};

CompileResult CompileTables(const std::filesystem::path& tablesDirectory);

}  // namespace configc
