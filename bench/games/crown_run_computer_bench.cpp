// The crown-run computer's step, on the main thread every frame: where it walks along its
// waypoint chain or after the crown, and one whole headless frame of the scene against the
// computer. The step's budget is 0.05 ms, a small share of one 30 fps frame (33 ms).
#include <benchmark/benchmark.h>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "games/action/crown_run/CrownRunLM.h"
#include "games/action/crown_run/PlayerController.h"
#include "hub/game/GameManager.h"

namespace {

using MultiplayerGames::CrownRun::CrownRunLM;

// The scene against the computer, 4 s in: the count-down over and the computer on its way.
bool LoadCrownRun() {
    if (!benchsupport::LoadAndPlay("CrownRun", MultiplayerGames::LevelMode::VS_COMPUTER, 120)) return false;
    return CrownRunLM::instance && CrownRunLM::instance->player2;
}

void BM_CrownRunComputerStep(benchmark::State& state) {
    if (!LoadCrownRun()) {
        state.SkipWithError("the CrownRun scene did not load");
        return;
    }
    auto* computer = CrownRunLM::instance->player2.get();
    for (auto _ : state) computer->MachineStep(1.f / 30);
}

void BM_CrownRunFrame(benchmark::State& state) {
    if (!LoadCrownRun()) {
        state.SkipWithError("the CrownRun scene did not load");
        return;
    }
    for (auto _ : state) engine::Runtime::Frame(1.0 / 30);
}

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::RunSceneBenchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("BM_CrownRunComputerStep", BM_CrownRunComputerStep)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_CrownRunFrame", BM_CrownRunFrame)->Unit(benchmark::kMillisecond);
    });
}
