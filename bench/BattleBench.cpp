#include "support/Adventurer.h"

#include <benchmark/benchmark.h>

namespace ombrekin {
namespace {

/// A party of four fights through a zone by itself, saving to memory. Budget: 1,000 times faster than real time.
void AutoBattle(benchmark::State& state) {
    double gameSeconds = 0;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        test::Adventurer player(++seed);
        player.LaunchInTown({"Knight", "Archer", "Priest", "Wizard"}, 20);
        player.Account().AutoActivated = true;
        player.EnterLevel("Desert 1");
        const engine::Clock& clock = player.Game().Scene.Time();
        const engine::Clock::Tick start = clock.Now();
        state.ResumeTiming();

        for (int activation = 0; activation < 500 && !player.InTown(); ++activation)
            player.PlayActivation();
        gameSeconds += clock.SecondsSince(start);
    }
    state.counters["times_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(AutoBattle)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace ombrekin
