// The tic-tac-toe score table's build (once per scene class, before the first computer move) and
// one bot move afterwards.
#include <benchmark/benchmark.h>

#include "games/online/tic_tac_toe/rules/ScoreTable.h"

namespace {

using namespace MultiplayerGames::TicTacToe;

void BM_BuildTable(benchmark::State& state) {
    for (auto _ : state) {
        NegaMax table;
        table.StartExploring(nullptr);
        benchmark::DoNotOptimize(table.Scores.data());
    }
}
BENCHMARK(BM_BuildTable)->Unit(benchmark::kMillisecond);

void BM_BotMove(benchmark::State& state) {
    BoardValues b{};
    b[1][1] = Trit::X;
    TTTAIPlayer::Table();
    for (auto _ : state) benchmark::DoNotOptimize(TTTAIPlayer::Move(b));
}
BENCHMARK(BM_BotMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
