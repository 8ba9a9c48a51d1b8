// configc: compiles the configuration tables (a directory of "<Table>.tsv" files) into the
// MS-NRBF data file the game loads at start-up. Every error is printed; any error fails the run
// and leaves the output as it was.
//
//   configc <tables-directory> <output-file>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "configc/TableCompiler.h"
#include "engine/serial/Serialization.h"

namespace {

bool WriteFile(const std::filesystem::path& output, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), ec);
    std::filesystem::path temporary = output;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::filesystem::rename(temporary, output, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: configc <tables-directory> <output-file>\n");
        return 2;
    }
    const configc::CompileResult result = configc::CompileTables(argv[1]);
    for (const std::string& error : result.errors) {
        std::fprintf(stderr, "configc: error: %s\n", error.c_str());
    }
    if (!result.data) return 1;
    if (!WriteFile(argv[2], engine::serial::Serialize(*result.data))) {
        std::fprintf(stderr, "configc: error: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
