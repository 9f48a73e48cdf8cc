// Time of one computer move of the column drop: the scene's two jobs of 1000 iterations each.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "games/board/connect_four/rules/MonteCarloSearchTree.h"

namespace {

using MultiplayerGames::ConnectFour::DoneEvent;
using MultiplayerGames::ConnectFour::ExpandTree;
using MultiplayerGames::ConnectFour::Field;
using MultiplayerGames::ConnectFour::MonteCarloSearchTree;
using MultiplayerGames::ConnectFour::SearchColumn;

// Red's first reply on the classic 7 x 6 grid, after Blue took the middle column.
Field OpeningReply() {
    Field field(6, 7, 4, true);
    field.isPlayersTurn = true;
    field.DropInColumn(3);
    field.isPlayersTurn = false;
    return field;
}

void BM_ComputerMove(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    const Field field = OpeningReply();
    for (auto _ : state) benchmark::DoNotOptimize(SearchColumn(field, 2, 1000, false));
}
BENCHMARK(BM_ComputerMove)->Unit(benchmark::kMillisecond);

// One job alone on the calling thread: the cost without the thread hand-over.
void BM_OneJob(benchmark::State& state) {
    const Field field = OpeningReply();
    uint32_t seed = 1;
    for (auto _ : state) {
        DoneEvent done;
        MonteCarloSearchTree job(field, done, 1000, seed++);
        ExpandTree(job);
        benchmark::DoNotOptimize(job.rootNode->MostSelectedMove());
    }
}
BENCHMARK(BM_OneJob)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
