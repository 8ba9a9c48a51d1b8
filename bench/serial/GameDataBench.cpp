// Reading and writing the game's own data file, the built ConfigJsons/game.bin, as the start-up
// load does (from bytes in memory). tests/interop/bench-reference times the reference serialiser
// reading the same file.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "core/data/ConfigData.h"
#include "engine/serial/Serialization.h"

namespace {

std::vector<uint8_t> GameBin() {
    std::ifstream in(QV_GAME_BIN, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_ReadGameBin(benchmark::State& state) {
    const std::vector<uint8_t> bytes = GameBin();
    for (auto _ : state) {
        auto data = engine::serial::Deserialize<ConfigData>(bytes);
        if (!data) {
            state.SkipWithError(data.error().Describe().c_str());
            break;
        }
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadGameBin);

void BM_WriteGameBin(benchmark::State& state) {
    auto data = engine::serial::Deserialize<ConfigData>(GameBin());
    if (!data) {
        state.SkipWithError(data.error().Describe().c_str());
        return;
    }
    for (auto _ : state) {
        auto bytes = engine::serial::Serialize(*data.value());
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WriteGameBin);

}  // namespace
