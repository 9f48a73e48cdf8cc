// Time of one computer move of hare and hounds: the depth-5 averaging search, from the start and
// from a middle game.
#include <benchmark/benchmark.h>

#include "games/board/hare_and_hounds/rules/HareHoundsRules.h"

namespace {

using namespace MultiplayerGames::HareAndHounds;

void BM_SearchFromStart(benchmark::State& state) {
    const Board board = StartBoard();
    for (auto _ : state) benchmark::DoNotOptimize(PerformBestMove(5, kHounds, board, ClassicMovableList()));
}
BENCHMARK(BM_SearchFromStart)->Unit(benchmark::kMillisecond);

// The hounds on 2, 4 and 6 and the hare on 8: a middle game, the hare to move.
void BM_SearchMidGame(benchmark::State& state) {
    Board board{};
    board[2] = board[4] = board[6] = kHounds;
    board[8] = kHare;
    for (auto _ : state) benchmark::DoNotOptimize(PerformBestMove(5, kHare, board, ClassicMovableList()));
}
BENCHMARK(BM_SearchMidGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
