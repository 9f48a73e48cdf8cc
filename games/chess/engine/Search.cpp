/*
 * Picks a move by searching the shared board in place, making and unmaking moves on it.
 * StartSearch resets the counters and runs SearchMoves from the root, at growing depths or once at
 * the set depth. SearchMoves calls itself with negated scores, asks the transposition table for
 * earlier results and hands over to QuiescenceSearch at depth 0. Each finished iteration is copied
 * to the best move and published under a mutex, while an atomic flag tells the recursion to
 * unwind.
 */
#include "games/chess/engine/Search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/PGNCreator.h"

namespace Chess {

// moveOrdering is built from tt and moveGenerator, which are declared before it in the class and
// so are constructed first. The board and settings are held by pointer and must outlive the
// search.
Search::Search(Board& b, AISettings& s)
    : tt(b, transpositionTableSize), moveOrdering(moveGenerator, tt), settings(&s), board(&b) {}

// Mate scores lie within 1000 of 100000, so anything beyond 99000 either way counts as mate.
// Ordinary evaluations have to stay inside that range.
bool Search::IsMateScore(int score) {
    constexpr int maxMateDepth = 1000;
    return std::abs(score) > immediateMateScore - maxMateDepth;
}

// Meaningful for mate scores only: 99997 and -99997 both mean a mate 3 plies from the root.
int Search::NumPlyToMateFromScore(int score) {
    return immediateMateScore - std::abs(score);
}

Search::SearchDiagnostics Search::Diagnostics() const {
    std::lock_guard lock(diagnosticsMutex_);
    return searchDiagnostics;
}

void Search::StartSearch() {
    searchStart_ = std::chrono::steady_clock::now();
    numNodes = 0;
    numQNodes = 0;
    numCutoffs = 0;
    numTranspositions = 0;
    numPositionsEvaluated = 0;
    bestEvalThisIteration = bestEval = 0;
    bestMoveThisIteration = bestMove = invalidMove;

    tt.enabled = settings->useTranspositionTable;
    if (settings->clearTTEachMove) tt.Clear();

    moveGenerator.promotionsToGenerate = settings->promotionsToSearch;
    currentIterativeSearchDepth = 0;
    // EndSearch takes effect only once this line has run, since an earlier request is cleared
    // here.
    abortSearch.store(false, std::memory_order_relaxed);
    {
        std::lock_guard lock(diagnosticsMutex_);
        searchDiagnostics = SearchDiagnostics{};
    }

    if (settings->useIterativeDeepening) {
        // Without a fixed depth the loop has no practical limit, and an abort or a proven mate
        // ends it.
        const int targetDepth = settings->useFixedDepthSearch ? settings->depth : std::numeric_limits<int>::max();
        for (int searchDepth = 1; searchDepth <= targetDepth; searchDepth++) {
            SearchMoves(searchDepth, 0, negativeInfinity, positiveInfinity);
            // an aborted iteration's result is dropped
            if (abortSearch.load(std::memory_order_relaxed)) break;
            // Results are copied only after a full iteration. If the abort comes during depth 1,
            // bestMove is still the invalid move, and that is what onSearchComplete receives.
            currentIterativeSearchDepth = searchDepth;
            bestMove = bestMoveThisIteration;
            bestEval = bestEvalThisIteration;
            PublishIteration(searchDepth);
            // only a mate this iteration saw through stops it; a mate score brought in from the
            // table may be one a deeper look shortens, or one the game's repetitions no longer allow
            if (IsMateScore(bestEval) && NumPlyToMateFromScore(bestEval) <= searchDepth &&
                !settings->endlessSearchMode) {
                // A score of 99997 is a mate in 3 plies, so it ends the loop from depth 3 onwards.
                break;
            }
            // Incrementing past the largest int would be undefined behaviour, so the loop leaves
            // before that.
            if (searchDepth == std::numeric_limits<int>::max()) break;
        }
    } else {
        SearchMoves(settings->depth, 0, negativeInfinity, positiveInfinity);
        bestMove = bestMoveThisIteration;
        bestEval = bestEvalThisIteration;
    }

    if (onSearchComplete) onSearchComplete(bestMove);
    if (!settings->useThreading) LogDebugInfo();
}

// The notation is worked out from the board, which must stand at the root position; this holds
// between iterations because every made move has been unmade. The copy is filled before the lock
// is taken, so readers wait only for the assignment.
void Search::PublishIteration(int depth) {
    SearchDiagnostics d;
    d.lastCompletedDepth = depth;
    d.move = bestMove.Name();
    d.eval = bestEval;
    d.moveVal = bestMove.IsInvalid() ? "" : PGNCreator::NotationFromMove(FenUtility::CurrentFen(*board), bestMove);
    d.numPositionsEvaluated = numPositionsEvaluated;
    std::lock_guard lock(diagnosticsMutex_);
    searchDiagnostics = d;
}

// The table takes its key from the board's current position, so the tried move must be unmade
// before this is called.
void Search::Store(int depth, int plyFromRoot, int eval, int evalType, Move move) {
    // after an abort the children's zeros are no scores
    if (abortSearch.load(std::memory_order_relaxed)) return;
    tt.StoreEvaluation(depth, plyFromRoot, eval, evalType, move);
}

// Returns the score from the view of the side to move, searching the given number of plies deeper.
// An abort makes each call return 0, but callers still unmake their moves, so the board ends at
// the root position.
int Search::SearchMoves(int depth, int plyFromRoot, int alpha, int beta) {
    // numNodes grows after a child returns, and quiescence nodes are counted apart, so they do not
    // use up this limit.
    if (nodeLimit != 0 && static_cast<uint64_t>(numNodes) >= nodeLimit) EndSearch();
    if (abortSearch.load(std::memory_order_relaxed)) return 0;

    if (plyFromRoot > 0) {
        const auto& history = board->RepetitionPositionHistory;
        // A single earlier occurrence is enough to score the position as a draw. The root is
        // exempt because it must produce a move even when its position has occurred before.
        if (std::find(history.begin(), history.end(), board->ZobristKey) != history.end()) return 0;

        // no mate further away than one already found can help
        alpha = std::max(alpha, -immediateMateScore + plyFromRoot);
        // At ply 3 the best score still possible is 99997. If alpha has already reached that, the
        // window closes and the subtree is skipped.
        beta = std::min(beta, immediateMateScore - plyFromRoot);
        if (alpha >= beta) return alpha;
    }

    // The root is always searched: a stored answer for it comes from an earlier search whose line
    // may now repeat the game, and it would hand back that search's move at depth 1.
    if (plyFromRoot > 0) {
        const int ttVal = tt.LookupEvaluation(depth, plyFromRoot, alpha, beta);
        if (ttVal != TranspositionTable::lookupFailed) {
            numTranspositions++;
            return ttVal;
        }
    }

    if (depth == 0) return QuiescenceSearch(alpha, beta);

    MoveList moves;
    moveGenerator.GenerateMoves(*board, moves);
    moveOrdering.OrderMoves(*board, moves, settings->useTranspositionTable);
    if (moves.Empty()) {
        // Having no moves means checkmate or stalemate. Being mated at ply 2 scores -99998 and at
        // ply 4 -99996, so the winner prefers the shorter mate and the loser the longer one.
        const int score = moveGenerator.InCheck() ? -(immediateMateScore - plyFromRoot) : 0;
        if (plyFromRoot == 0) bestEvalThisIteration = score;
        return score;
    }

    // Stays an upper bound unless some move beats alpha, as the true score may then be lower than
    // the alpha returned.
    int evalType = TranspositionTable::UpperBound;
    Move bestMoveInThisPosition = invalidMove;
    for (const Move move : moves) {
        board->MakeMove(move, true);
        // The window is negated and swapped for the opponent: (20, 50) becomes (-50, -20), and a
        // reply scored -35 there counts as 35 here.
        const int eval = -SearchMoves(depth - 1, plyFromRoot + 1, -beta, -alpha);
        board->UnmakeMove(move, true);
        numNodes++;

        // The opponent can avoid this position by an earlier choice, so the other moves are not
        // tried. The true score may be higher than beta, hence the lower bound.
        if (eval >= beta) {
            Store(depth, plyFromRoot, beta, TranspositionTable::LowerBound, move);
            numCutoffs++;
            return beta;
        }
        if (eval > alpha) {
            evalType = TranspositionTable::Exact;
            bestMoveInThisPosition = move;
            alpha = eval;
            if (plyFromRoot == 0) {
                bestMoveThisIteration = move;
                bestEvalThisIteration = eval;
            }
        }
    }

    Store(depth, plyFromRoot, alpha, evalType, bestMoveInThisPosition);
    return alpha;
}

// Follows captures until none improves the score, so that the evaluation is not taken in the
// middle of an exchange. It does not look at the abort flag, so a run under way finishes first.
int Search::QuiescenceSearch(int alpha, int beta) {
    int eval = evaluation.Evaluate(*board);
    numPositionsEvaluated++;
    // The side to move need not capture, so the standing evaluation serves as a minimum score. It
    // also becomes the result when there are no captures and it lies inside the window.
    if (eval >= beta) return beta;
    if (eval > alpha) alpha = eval;

    MoveList moves;
    moveGenerator.GenerateMoves(*board, moves, false);
    moveOrdering.OrderMoves(*board, moves, false);
    for (const Move move : moves) {
        board->MakeMove(move, true);
        eval = -QuiescenceSearch(-beta, -alpha);
        board->UnmakeMove(move, true);
        numQNodes++;
        if (eval >= beta) {
            numCutoffs++;
            return beta;
        }
        if (eval > alpha) alpha = eval;
    }
    return alpha;
}

void Search::AnnounceMate() {
    if (!IsMateScore(bestEvalThisIteration)) return;
    const int numPlyToMate = NumPlyToMateFromScore(bestEvalThisIteration);
    // Plies are halved and rounded up: a mate in 3 plies is 2 moves for the mating side.
    const int numMovesToMate = static_cast<int>(std::ceil(numPlyToMate / 2.0));
    // The score is from the view of the side to move, so it is negated when Black is to move; a
    // negative result then means that Black mates.
    const int whitePerspective = board->WhiteToMove ? bestEvalThisIteration : -bestEvalThisIteration;
    const std::string sideWithMate = whitePerspective < 0 ? "Black" : "White";
    engine::Log::Info(sideWithMate + " can mate in " + std::to_string(numMovesToMate) + " move" +
                      (numMovesToMate > 1 ? "s" : ""));
}

void Search::LogDebugInfo() {
    AnnounceMate();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - searchStart_).count();
    engine::Log::Info("Best move: " + bestMoveThisIteration.Name() + " Eval: " + std::to_string(bestEvalThisIteration) +
                      " Search time: " + std::to_string(ms) + " ms.");
    engine::Log::Info("Num nodes: " + std::to_string(numNodes) + " num Qnodes: " + std::to_string(numQNodes) +
                      " num cutoffs: " + std::to_string(numCutoffs) + " num TThits " +
                      std::to_string(numTranspositions));
}

}  // namespace Chess
