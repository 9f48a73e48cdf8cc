// The sea battle's work on the main thread: laying out a fleet at random (the computer's, and the
// Random button) and choosing one computer shot. Both must fit well inside a 30 fps frame.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "games/online/sea_battle/rules/FleetRules.h"

using namespace MultiplayerGames::SeaBattle;

static void BM_RandomFleetLayout(benchmark::State& state) {
    engine::Random::InitState(1);
    const std::vector<LayoutShip> fleet{
        {"Ship1x5", 0, {1, 1}}, {"Ship1x4", 0, {1, 1}}, {"Ship1x3", 0, {1, 1}}, {"Ship1x3", 0, {1, 1}}, {"Ship1x2", 0, {1, 1}}};
    const Draw draw = RuntimeDraw();
    for (auto _ : state) benchmark::DoNotOptimize(RandomLayout(fleet, draw));
}
BENCHMARK(BM_RandomFleetLayout);

static void BM_ComputerShot(benchmark::State& state) {
    engine::Random::InitState(1);
    // half the grid fired at already, as in the middle of a game
    std::vector<bool> tried(kGridHeight * kGridWidth, false);
    for (size_t i = 0; i < tried.size(); i += 2) tried[i] = true;
    const Draw draw = RuntimeDraw();
    for (auto _ : state) benchmark::DoNotOptimize(PickUntried(tried, draw));
}
BENCHMARK(BM_ComputerShot);

BENCHMARK_MAIN();
