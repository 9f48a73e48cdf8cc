// One headless frame of colour change against the computer (three bots roaming, seeking and
// painting, the person's runner, the 154 tiles' triggers and the clock) with play under way. The
// budget is 1 ms.
#include <benchmark/benchmark.h>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "games/reflex/color_change/ColorChangeManager.h"
#include "games/reflex/color_change/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

using MultiplayerGames::ColorChange::ColorChangeManager;

void BM_ColorChangeFrame(benchmark::State& state) {
    engine::Runtime::Reset(1);
    engine::Screen::Set(540, 960);
    MultiplayerGames::GameManager::ChangeLevelMode(MultiplayerGames::LevelMode::VS_COMPUTER);
    MultiplayerGames::GameManager::ChangeLevelName(MultiplayerGames::ColorChange::SceneValues::kSceneName);
    if (!engine::SceneManager::LoadNow(MultiplayerGames::ColorChange::SceneValues::kSceneName) || !ColorChangeManager::Instances) {
        state.SkipWithError("the colour change scene did not load");
        return;
    }
    for (int i = 0; i < 150; ++i) engine::Runtime::Frame(1.0 / 30);
    for (auto _ : state) engine::Runtime::Frame(1.0 / 30);
}
// 1500 frames: the rest of the 60 s round, so every measured frame is one of play
BENCHMARK(BM_ColorChangeFrame)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
