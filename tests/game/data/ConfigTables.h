// The source tables of a small configuration that passes every check (one soldier, the five
// perks, the items 1020, 1021 and the soldier's chips, two buffs, an empty feature table...),
// for tests that compile, break or load configuration data.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/data/ConfigData.h"

namespace config_test {

// Table name -> the text of its "<Table>.tsv".
using Tables = std::map<std::string, std::string>;

Tables FixtureTables();

// Writes one "<Table>.tsv" per entry into `directory` (created if needed).
void WriteTables(const std::filesystem::path& directory, const Tables& tables);

// The fixture compiled (the test fails when it does not compile).
std::shared_ptr<ConfigData> CompileFixture(const std::filesystem::path& directory);

}  // namespace config_test
