// Time of one computer move of tic-tac-stack: every placement with every reply, from the empty
// board (the most placements) and from a middle game.
#include <benchmark/benchmark.h>

#include "games/board/tic_tac_stack/rules/TicTacStackRules.h"

namespace {

using namespace MultiplayerGames::TicTacStack;

void BM_ComputerMoveEmptyBoard(benchmark::State& state) {
    const Stock stock = FullStock();
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateComputerMoves(Board{}, stock, 1));
}
BENCHMARK(BM_ComputerMoveEmptyBoard)->Unit(benchmark::kMicrosecond);

void BM_ComputerMoveMidGame(benchmark::State& state) {
    Stock stock = FullStock();
    stock[-1] = 1;
    stock[-2] = 1;
    stock[1] = 1;
    const Board board{-1, 0, 0, 0, 1, 0, 0, -2, 0};
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateComputerMoves(board, stock, 1));
}
BENCHMARK(BM_ComputerMoveMidGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
