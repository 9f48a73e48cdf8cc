// One headless frame of the four-seat chases with the computer in three seats: catch the
// chicken in play (three computer farmers after eight chickens). The budget is 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "games/arcade/catch_chicken/ChickenPieces.h"
#include "games/arcade/catch_chicken/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

// Loads `scene` against the computer and plays `frames` frames into it.
bool LoadAndPlay(const std::string& scene, int frames) {
    engine::Runtime::Reset(1);
    engine::Screen::Set(540, 960);
    MultiplayerGames::GameManager::ChangeLevelMode(MultiplayerGames::LevelMode::VS_COMPUTER);
    MultiplayerGames::GameManager::ChangeLevelName(scene);
    if (!engine::SceneManager::LoadNow(scene)) return false;
    for (int i = 0; i < frames; ++i) engine::Runtime::Frame(1.0 / 30);
    return true;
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

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
