// Reading and writing the save file that QV_BENCH_SAVE_FILE names (bench/compare points it at a
// mid-game save the game wrote), to set beside the reference serialiser on the same file. The
// write serialises the graph the read produced. Without the variable both are skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data/GameSave.h"
#include "engine/serial/Serialization.h"

namespace save_file_bench {
namespace {

namespace serial = engine::serial;

// The file's bytes, or an empty vector with `problem` set.
std::vector<uint8_t> SaveFileBytes(std::string& problem) {
    const char* path = std::getenv("QV_BENCH_SAVE_FILE");
    if (!path) {
        problem = "QV_BENCH_SAVE_FILE names no save file";
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    if (bytes.empty()) problem = std::string("cannot read ") + path;
    return bytes;
}

void BM_ReadSaveFile(benchmark::State& state) {
    std::string problem;
    const std::vector<uint8_t> bytes = SaveFileBytes(problem);
    if (bytes.empty()) return state.SkipWithError(problem.c_str());
    for (auto _ : state) {
        auto data = serial::Deserialize<GameSave::SaveData>(bytes);
        if (!data) {
            state.SkipWithError(data.error().Describe().c_str());
            break;
        }
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadSaveFile);

void BM_WriteSaveFile(benchmark::State& state) {
    std::string problem;
    const std::vector<uint8_t> bytes = SaveFileBytes(problem);
    if (bytes.empty()) return state.SkipWithError(problem.c_str());
    auto data = serial::Deserialize<GameSave::SaveData>(bytes);
    if (!data) return state.SkipWithError(data.error().Describe().c_str());
    for (auto _ : state) {
        auto written = serial::Serialize(*data.value());
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_WriteSaveFile);

}  // namespace
}  // namespace save_file_bench
