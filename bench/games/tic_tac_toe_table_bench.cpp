// The tic-tac-toe score table's build (once per scene class, before the first computer move) and
// one bot move afterwards, in the one-device and the online scene.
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

// The online scene's bot, on its own table: the substitute's answer and the silent local
// player's automatic move alike.
void BM_OnlineBotMove(benchmark::State& state) {
    MultiplayerGames::OnlineBoardValues b{};
    b[1][1] = MultiplayerGames::TTTOnlineTrit::X;
    b[0][0] = MultiplayerGames::TTTOnlineTrit::O;
    MultiplayerGames::TTTAIPlayer::Table();
    for (auto _ : state) benchmark::DoNotOptimize(MultiplayerGames::TTTAIPlayer::Move(b));
}
BENCHMARK(BM_OnlineBotMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
