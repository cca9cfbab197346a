#include "core/MainScene.h"
#include "engine/DrawList.h"
#include "support/Adventurer.h"

#include <benchmark/benchmark.h>

namespace ombrekin {
namespace {

/// One tick of a party of four in auto battle, and the list of what to draw for it. Budget: 2 ms.
void BattleFrame(benchmark::State& state) {
    test::Adventurer player(1);
    player.LaunchInTown({"Knight", "Archer", "Priest", "Wizard"}, 20);
    player.Account().AutoActivated = true;
    player.EnterLevel("Desert 1");
    while (!player.Game().AutoActive)
        player.PlayActivation();

    std::size_t draws = 0;
    for ([[maybe_unused]] auto iteration : state) {
        player.Running().Tick();
        draws += engine::ListDraws(player.Game().Scene).size();
    }
    state.counters["draws"] = benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}
// Twenty seconds of game time, which the first fight outlasts.
BENCHMARK(BattleFrame)->Iterations(20 * engine::TicksPerSecond)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ombrekin
