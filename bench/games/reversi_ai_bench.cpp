// Reversi's alpha-beta player over whole self-play games: its worst and mean move, each of which
// runs on the main thread inside one frame (1/30 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/core/Random.h"
#include "games/board/reversi/rules/AIScript.h"

namespace {

using MultiplayerGames::Reversi::AIScript;
using MultiplayerGames::Reversi::BoardRules;
using MultiplayerGames::Reversi::Move;
using MultiplayerGames::Reversi::NegamaxABAI;
using MultiplayerGames::Reversi::RandomAI;

struct Timing {
    double worstMs = 0;
    double totalMs = 0;
    int moves = 0;
};

// One game to the end; only the alpha-beta side's moves are timed.
void PlayGame(AIScript& black, AIScript& white, bool timeBlack, bool timeWhite, Timing& t) {
    BoardRules rules;
    rules.InitBoard();
    while (!rules.currentValidMoves.empty()) {
        const bool blackToMove = rules.turnNumber % 2 == 0;
        AIScript& side = blackToMove ? black : white;
        const auto start = std::chrono::steady_clock::now();
        const Move m = side.makeMove(rules.currentValidMoves, rules.board, rules.turnNumber);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (blackToMove ? timeBlack : timeWhite) {
            t.worstMs = std::max(t.worstMs, ms);
            t.totalMs += ms;
            ++t.moves;
        }
        rules.PlacePiece(m.column, m.row);
    }
}

// The alpha-beta player against itself (one deterministic game) and against random openings.
void BM_AlphaBetaWholeGames(benchmark::State& state) {
    Timing t;
    for (auto _ : state) {
        NegamaxABAI a, b;
        PlayGame(a, b, true, true, t);
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            engine::Random::InitState(seed);
            RandomAI random;
            NegamaxABAI ab;
            if (seed % 2) PlayGame(ab, random, true, false, t);
            else PlayGame(random, ab, false, true, t);
        }
    }
    state.counters["worst_move_ms"] = t.worstMs;
    state.counters["mean_move_ms"] = t.moves ? t.totalMs / t.moves : 0;
    state.counters["moves"] = t.moves;
}
BENCHMARK(BM_AlphaBetaWholeGames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
