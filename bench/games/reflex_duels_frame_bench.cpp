// One headless frame of each of piggy fight, lumberjack, math quiz, pull the rope, spin war, the
// direction game, the strength test and whack-a-mole against the computer, play under way: the computer players run on the main thread, so each
// frame, with their choices in it, must fit one 30 fps frame (33 ms). The budget is 4 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "hub/game/GameManager.h"

namespace {

// Loads a scene against the computer and plays 5 s into it.
bool LoadAgainstTheComputer(const std::string& scene) {
    return benchsupport::LoadAndPlay(scene, MultiplayerGames::LevelMode::VS_COMPUTER, 150);
}

void BM_ReflexDuelFrame(benchmark::State& state, const std::string& scene) {
    if (!LoadAgainstTheComputer(scene)) {
        state.SkipWithError(("the " + scene + " scene did not load").c_str());
        return;
    }
    for (auto _ : state) engine::Runtime::Frame(1.0 / 30);
}

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::RunSceneBenchmarks(argc, argv, [] {
        for (const char* scene : {"PiggyFight", "LumberJack", "MathQuiz", "PullTheRope", "SpinWar", "DontLook", "StrengthTest", "WhackAMole"})
            benchmark::RegisterBenchmark(("BM_ReflexDuelFrame/" + std::string(scene)).c_str(), BM_ReflexDuelFrame, std::string(scene))
                ->Unit(benchmark::kMillisecond);
    });
}
