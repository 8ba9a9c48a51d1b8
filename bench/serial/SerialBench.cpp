// Reading and writing a configuration-sized graph: 14 tables of rows with numbers, texts and
// number arrays, as the data file read at every start.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/serial/Reflection.h"
#include "engine/serial/Serialization.h"

namespace serial_bench {

// One table row, mixing single numbers, arrays and text so that several kinds of value are
// serialised.
struct Row {
    int32_t id = 0;
    int32_t name = 0;
    float rate = 0;
    std::vector<int32_t> levels;
    std::vector<float> factors;
    std::string text;
};
// Lists the fields by name, so a field added to the struct has to be added here as well to be part
// of the benchmark.
QV_SERIAL_CLASS(Row, "BenchRow", id, name, rate, levels, factors, text);

struct Tables {
    std::vector<std::shared_ptr<Row>> t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13;
};
QV_SERIAL_CLASS(Tables, "BenchTables", t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13);

namespace {

// Fills 14 tables with the same values on each call, so runs can be compared. Every row is an
// object of its own, with none shared between tables: 100 rows per table make 1400 objects, 1000
// make 14000.
Tables MakeTables(int rowsPerTable) {
    Tables tables;
    auto* all = &tables.t0;
    for (int t = 0; t < 14; ++t) {
        for (int r = 0; r < rowsPerTable; ++r) {
            auto row = std::make_shared<Row>();
            row->id = r;
            row->name = 1000 + r;
            row->rate = 0.5f * static_cast<float>(r);
            // Row 7 holds fifteen sevens here and six times 1.25 below.
            row->levels.assign(15, r);
            row->factors.assign(6, 1.25f);
            // Table and row number make each text unique, such as "row 3/42", so no two rows carry
            // the same string.
            row->text = "row " + std::to_string(t) + "/" + std::to_string(r);
            all[t].push_back(row);
        }
    }
    return tables;
}

void BM_ReadConfigSizedGraph(benchmark::State& state) {
    // The graph is a temporary, gone once it is serialised. The loop works from the bytes alone.
    const auto bytes = engine::serial::Serialize(MakeTables(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto tables = engine::serial::Deserialize<Tables>(bytes);
        benchmark::DoNotOptimize(tables);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadConfigSizedGraph)->Arg(100)->Arg(1000);

void BM_WriteConfigSizedGraph(benchmark::State& state) {
    // Built once before the loop, so that only the serialising is timed.
    const Tables tables = MakeTables(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto bytes = engine::serial::Serialize(tables);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WriteConfigSizedGraph)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace serial_bench
