#include "core/RecordStreams.h"
#include "core/records/GameData100.h"
#include "engine/DiskStorage.h"
#include "support/SampleStreams.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace ombrekin {
namespace {

// The game saves after every kill. On this account of 101 areas, writing may take 2 ms and reading 7.

void Writing(benchmark::State& state) {
    const Ref<GameData100> account = ReadAccount(SampleStream("account.bin"));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(WriteAccount(*account));
    state.counters["bytes"] = static_cast<double>(WriteAccount(*account).size());
}
BENCHMARK(Writing)->Name("WriteAccount")->Unit(benchmark::kMillisecond);

void Reading(benchmark::State& state) {
    const std::string stream = SampleStream("account.bin");
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(ReadAccount(stream));
}
BENCHMARK(Reading)->Name("ReadAccount")->Unit(benchmark::kMillisecond);

void SaveWithSync(benchmark::State& state) {
    const Ref<GameData100> account = ReadAccount(SampleStream("account.bin"));
    const TemporaryFolder folder;
    engine::DiskStorage disk;
    for ([[maybe_unused]] auto _ : state)
        disk.Write(folder.Path() + "/data100.bin", WriteAccount(*account));
}
BENCHMARK(SaveWithSync)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ombrekin
