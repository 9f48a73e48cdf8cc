// The chess engine's speed: perft (move generation, make and unmake) and search to a fixed depth,
// one thread. Perft reports nodes per second as items_per_second.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/Perft.h"
#include "games/chess/engine/Search.h"

namespace {

// This string stops after the en passant field while kCustom also carries the two move counters,
// so LoadPosition has to accept both forms.
const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
// the chess screen's default custom position
const char* kCustom = "1rbq1r1k/2pp2pp/p1n3p1/2b1p3/R3P3/1BP2N2/1P3PPP/1NBQ1RK1 w - - 0 1";

Chess::Board Load(const char* fen) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    // A function-local static, so the in-memory preferences open on the first call alone, however
    // often the library re-enters a benchmark.
    static const bool opened = engine::Prefs::OpenInMemory();
    (void)opened;
    Chess::Board board;
    board.LoadPosition(fen);
    return board;
}

void Perft(benchmark::State& state, const char* fen, int depth) {
    Chess::Board board = Load(fen);
    Chess::MoveGenerator generator;
    uint64_t nodes = 0;
    for (auto _ : state) {
        // The same board serves every iteration, so the search must unmake all its moves or the
        // next pass would count from another position.
        nodes = Chess::Testing::PerftUtility::Search(board, generator, depth);
        benchmark::DoNotOptimize(nodes);
    }
    // nodes holds one iteration's count, hence the product: 1000 nodes over 3 iterations reports
    // 3000 items, which the library divides by time.
    state.SetItemsProcessed(static_cast<int64_t>(nodes) * state.iterations());
    state.counters["nodes"] = static_cast<double>(nodes);
}

void SearchToDepth(benchmark::State& state, const char* fen, int depth) {
    Chess::Board board = Load(fen);
    Chess::AISettings settings;
    settings.depth = depth;
    settings.useIterativeDeepening = true;
    settings.useFixedDepthSearch = true;
    settings.useTranspositionTable = true;
    settings.useThreading = true;  // no statistics lines
    // Each iteration searches the same position; entries kept from the previous one would shorten
    // it and skew the average.
    settings.clearTTEachMove = true;
    Chess::Search search(board, settings);
    for (auto _ : state) {
        search.StartSearch();
        benchmark::DoNotOptimize(search.GetSearchResult());
    }
    state.counters["nodes"] = search.numNodes + search.numQNodes;
}

void BM_PerftStart6(benchmark::State& s) { Perft(s, Chess::FenUtility::startFen, 6); }
void BM_PerftKiwipete5(benchmark::State& s) { Perft(s, kKiwipete, 5); }
void BM_DeepenStart6(benchmark::State& s) { SearchToDepth(s, Chess::FenUtility::startFen, 6); }
void BM_DeepenCustom5(benchmark::State& s) { SearchToDepth(s, kCustom, 5); }
void BM_DeepenKiwipete5(benchmark::State& s) { SearchToDepth(s, kKiwipete, 5); }

// A single pass, where the searches below leave the library to choose how often to repeat.
BENCHMARK(BM_PerftStart6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PerftKiwipete5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DeepenStart6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepenCustom5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepenKiwipete5)->Unit(benchmark::kMillisecond);

}  // namespace

// Stands outside the unnamed namespace because it defines main.
BENCHMARK_MAIN();
