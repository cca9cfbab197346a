#include "core/MainScene.h"
#include "engine/DrawList.h"
#include "platform/Offscreen.h"
#include "support/Adventurer.h"

#include <benchmark/benchmark.h>

namespace ombrekin {
namespace {

/// A party of four in auto battle, at the moment the fight begins.
void StartAutoBattle(test::Adventurer& player) {
    player.LaunchInTown({"Knight", "Archer", "Priest", "Wizard"}, 20);
    player.Account().AutoActivated = true;
    player.EnterLevel("Desert 1");
    while (!player.Game().AutoActive)
        player.PlayActivation();
}

/// One tick of the battle, and the list of what to draw for it. Budget: 2 ms.
void BattleFrame(benchmark::State& state) {
    test::Adventurer player(1);
    StartAutoBattle(player);
    std::size_t draws = 0;
    for ([[maybe_unused]] auto iteration : state) {
        player.Running().Tick();
        draws += engine::ListDraws(player.Game().Scene).size();
    }
    state.counters["draws"] = benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}
// Twenty seconds of game time, which the first fight outlasts.
BENCHMARK(BattleFrame)->Iterations(20 * engine::TicksPerSecond)->Unit(benchmark::kMicrosecond);

/// The same, drawn on the processor into a picture the size of a window that fits a laptop's screen.
void BattleFrameDrawn(benchmark::State& state) {
    test::Adventurer player(1);
    StartAutoBattle(player);
    platform::OffscreenCanvas canvas;
    for ([[maybe_unused]] auto iteration : state) {
        player.Running().Tick();
        canvas.Draw(engine::ListDraws(player.Game().Scene));
    }
}
BENCHMARK(BattleFrameDrawn)->Iterations(20 * engine::TicksPerSecond)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ombrekin
