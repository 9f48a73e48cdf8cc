// One move of the stand-alone tic-tac-toe's computer without shortcuts on the empty board: the
// whole game tree (269,173 trial placements), searched through the scene's own field labels on
// the main thread. It must fit one 30 fps frame.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "games/board/tic_tac_toe_minimax/SceneValues.h"
#include "games/board/tic_tac_toe_minimax/TicTacToeController.h"
#include "games/board/tic_tac_toe_minimax/scene.h"
#include "hub/widgets/WidgetTemplates.h"

namespace {

void BM_FullSearchFromTheEmptyBoard(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime::Reset(1);
    MultiplayerGames::RegisterWidgetTemplates();
    MultiplayerGames::TicTacToeMinimax::RegisterTicTacToeMinimax();
    engine::SceneManager::LoadNow(MultiplayerGames::TicTacToeMinimax::SceneValues::kSceneName);
    engine::Runtime::Frame(1.0 / 30);
    auto* c = engine::FindObjectOfType<MultiplayerGames::TicTacToeController>();
    c->useShortcuts = false;
    c->p1Ai = true;
    c->p2Ai = false;
    for (auto _ : state) {
        c->turn = true;
        c->Reset();  // the computer's move runs inside
        benchmark::DoNotOptimize(c->optimalScoreButtonIndex);
    }
}
BENCHMARK(BM_FullSearchFromTheEmptyBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
