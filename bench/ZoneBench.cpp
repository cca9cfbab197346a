#include "world/Campaign.h"
#include "world/ZoneBuilder.h"

#include <benchmark/benchmark.h>

namespace ombrekin {
namespace {

/// The hardest recipe to satisfy: it needs a way out on all four edges of the map. Budget: 5 ms on average.
void GenerateZone(benchmark::State& state) {
    const int zone = ZoneNumberOf("Plains 2");
    engine::SeededRandom random(1);
    ZoneBuilder builder(random);
    GameData100 account;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(builder.BuildZone(account, zone));
    }
}
BENCHMARK(GenerateZone)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ombrekin
