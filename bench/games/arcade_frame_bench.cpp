// One headless frame of the four-seat games with the computer in three seats: catch the chicken
// in play (three computer farmers after eight chickens) and boulder bash at full pace (a rock
// every 0.4 to 1.9 s, the pool recycling). The budget is 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "games/arcade/catch_chicken/ChickenPieces.h"
#include "games/arcade/catch_chicken/SceneValues.h"
#include "games/arcade/zarozer_urad/BoulderPieces.h"
#include "games/arcade/zarozer_urad/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

// Loads `scene` against the computer and plays `frames` frames into it.
bool LoadAndPlay(const std::string& scene, int frames) {
    return benchsupport::LoadAndPlay(scene, MultiplayerGames::LevelMode::VS_COMPUTER, frames);
}

void BM_CatchChickenFrame(benchmark::State& state) {
    using namespace BriskoGames::CatchChicken;
    if (!LoadAndPlay(SceneValues::kSceneName, 60) || !CatchChickenManager::instance) {
        state.SkipWithError("the catch the chicken scene did not load");
        return;
    }
    for (auto _ : state) engine::Runtime::Frame(1.0 / 30);
    state.counters["loose_chickens"] = static_cast<double>(CatchChickenManager::instance->remainChickenInYard.size());
}
// from 2 s to 7 s: play running, chickens loose and fleeing
BENCHMARK(BM_CatchChickenFrame)->Unit(benchmark::kMillisecond)->Iterations(150);

void BM_BoulderBashFrame(benchmark::State& state) {
    using namespace BriskoGames::ZarozerUrad;
    if (!LoadAndPlay(SceneValues::kSceneName, 30) || !SpawnMachineZarozerUrad::instance) {
        state.SkipWithError("the boulder bash scene did not load");
        return;
    }
    // straight to the shortest base wait, then five seconds for the rocks to fill the field
    SpawnMachineZarozerUrad::instance->spawnCountdown = 0.4f;
    for (int i = 0; i < 40 * 5; ++i) engine::Runtime::Frame(1.0 / 40);
    for (auto _ : state) engine::Runtime::Frame(1.0 / 40);
    state.counters["rocks_made"] = SpawnMachineZarozerUrad::instance->rocksMade();
}
BENCHMARK(BM_BoulderBashFrame)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
