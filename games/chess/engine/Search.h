#pragma once
// The engine's move choice: negamax alpha-beta (fail-hard) with optional iterative deepening, a
// transposition table, mate-distance pruning, repetition draws against the game's history and a
// capture-only quiescence search at the leaves.
//
// StartSearch runs on the calling thread (the engine player may run it on a worker); EndSearch may
// be called from any thread and makes the running search unwind, reporting the last completed
// iteration's move.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>

#include "games/chess/engine/AISettings.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/Evaluation.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/MoveOrdering.h"
#include "games/chess/engine/SearchDiagnostics.h"
#include "games/chess/engine/TranspositionTable.h"

namespace Chess {

class Search {
public:
    using SearchDiagnostics = Chess::SearchDiagnostics;

    static constexpr int transpositionTableSize = 64000;
    static constexpr int immediateMateScore = 100000;
    static constexpr int positiveInfinity = 9999999;
    static constexpr int negativeInfinity = -positiveInfinity;

    Search(Board& board, AISettings& settings);

    // Raised once at the end of every StartSearch, on the searching thread, with the chosen move.
    std::function<void(Move)> onSearchComplete;

    void StartSearch();
    void EndSearch() { abortSearch.store(true, std::memory_order_relaxed); }
    std::pair<Move, int> GetSearchResult() const { return {bestMove, bestEval}; }
    // A consistent copy of the diagnostics, safe to take from another thread.
    SearchDiagnostics Diagnostics() const;

    static bool IsMateScore(int score);
    static int NumPlyToMateFromScore(int score);

    // Ends the search once this many nodes were searched (0: no limit); makes stops repeatable.
    uint64_t nodeLimit = 0;

    TranspositionTable tt;
    MoveGenerator moveGenerator;
    int currentIterativeSearchDepth = 0;
    int numNodes = 0;
    int numQNodes = 0;
    int numCutoffs = 0;
    int numTranspositions = 0;

private:
    int SearchMoves(int depth, int plyFromRoot, int alpha, int beta);
    int QuiescenceSearch(int alpha, int beta);
    void Store(int depth, int plyFromRoot, int eval, int evalType, Move move);
    void PublishIteration(int depth);
    void LogDebugInfo();
    void AnnounceMate();

    Move bestMoveThisIteration;
    int bestEvalThisIteration = 0;
    Move bestMove;
    int bestEval = 0;
    std::atomic<bool> abortSearch{false};
    Move invalidMove;

    MoveOrdering moveOrdering;
    AISettings* settings;
    Board* board;
    Evaluation evaluation;
    int numPositionsEvaluated = 0;
    mutable std::mutex diagnosticsMutex_;
    SearchDiagnostics searchDiagnostics;
    std::chrono::steady_clock::time_point searchStart_;
};

}  // namespace Chess
