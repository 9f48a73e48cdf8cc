// Time per flat chess computer move (five plies, black to move). The search runs on a worker
// during the computer's 2 s pause, so it never holds a frame; the target is that it stays far
// inside that pause. The worst_* positions are the slowest found over 60 self-played games (a
// person's random or searched moves against the computer), 23 to 38 ms where the rest take a few.
#include <benchmark/benchmark.h>

#include <string>

#include "games/chess/flat/rules/ChessAI.h"
#include "tests/games/chess/flat/rules/LiteralSearch.h"

using namespace MultiplayerGames::FlatChess;

namespace {

// A board from FEN piece placement (rank 8 first).
AIBoard Board(const std::string& placement) {
    AIBoard b{};
    int r = 0, c = 0;
    for (char ch : placement) {
        if (ch == '/') {
            ++r;
            c = 0;
        } else if (ch >= '1' && ch <= '8') {
            c += ch - '0';
        } else {
            const std::string kinds = "pnbrqk";
            const auto k = kinds.find(static_cast<char>(ch | 0x20));
            if (k != std::string::npos && r < 8 && c < 8) b[r][c] = (ch & 0x20) ? -static_cast<int>(k + 1) : static_cast<int>(k + 1);
            ++c;
        }
    }
    return b;
}

void Move(benchmark::State& state, const std::string& placement) {
    const AIBoard b = Board(placement);
    for (auto _ : state) benchmark::DoNotOptimize(ChessAI::NextMove(b, -1, 5));
}

// The plain form (a new board and move lists per node, the full window for every root move), for
// comparison.
void PlainMove(benchmark::State& state, const std::string& placement) {
    const AIBoard b = Board(placement);
    for (auto _ : state) benchmark::DoNotOptimize(literal::NextMove(b, -1, 5));
}

}  // namespace

BENCHMARK_CAPTURE(Move, after_e4, std::string("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Move, open_middlegame, std::string("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Move, crowded_endgame, std::string("4rk2/pp3ppp/2p1b3/3pP3/3P1P2/2P1B3/PP4PP/4RK2"))->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Move, worst_queen_raid, std::string("r1bqkb1r/pppp1ppp/2n1p3/8/Q6P/P1P5/1P1PPP1n/RNB1KBN1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Move, worst_king_walk, std::string("r1b1kbnr/p3pppp/n1p5/1p1P4/2B3P1/5K1N/PPPP1P1q/RNBQ1R2"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Move, worst_two_queens, std::string("4k2r/prpp1ppp/1pn1p3/8/PQ1PnPP1/7P/5q2/1RBK1B1b"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Move, worst_open_files, std::string("1q2kbnr/p1pppppp/8/p5B1/2Pn2P1/Pr3PNP/1P2P1b1/R3K1N1"))->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(PlainMove, after_e4, std::string("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainMove, open_middlegame, std::string("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R"))->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
