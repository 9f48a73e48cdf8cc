// One leap's landing search in frogs fight: FindLentil's ray across the pond, collecting every
// pad it meets on "Characters" and keeping the nearest that is not the frog's own. The budget is
// 0.05 ms.
#include <benchmark/benchmark.h>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "games/action/frogs_fight/FrogsFightLM.h"
#include "games/action/frogs_fight/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

using namespace MultiplayerGames::FrogsFight;

void BM_FindLentil(benchmark::State& state) {
    engine::Runtime::Reset(1);
    engine::Screen::Set(540, 960);
    MultiplayerGames::GameManager::ChangeLevelMode(MultiplayerGames::LevelMode::TWO_PLAYER);
    MultiplayerGames::GameManager::ChangeLevelName(kSceneName);
    if (!engine::SceneManager::LoadNow(kSceneName)) {
        state.SkipWithError("the frogs fight scene did not load");
        return;
    }
    for (int i = 0; i < 30 * 5; ++i) engine::Runtime::Frame(1.0 / 30);
    FrogsFightLM* lm = FrogsFightLM::instance.get();
    // from the blue home pad straight up the pond: the middle pad and red's home pad lie ahead
    const engine::Vector3 from = kLentilPositions[0];
    int found = -1;
    for (auto _ : state) {
        found = lm->FindLentil(from, {0, 1, 0}, 0);
        benchmark::DoNotOptimize(found);
    }
    state.counters["pad"] = found;
}
BENCHMARK(BM_FindLentil)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
