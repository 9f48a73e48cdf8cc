/*
 * Keeps search scores in a fixed array indexed by the position key modulo the size, so different
 * positions can share a slot. StoreEvaluation overwrites the slot, and LookupEvaluation compares
 * the full key before it trusts the depth and bound. Mate scores are shifted on the way in and
 * out.
 */
#include "games/chess/engine/TranspositionTable.h"

#include <cstdlib>

#include "games/chess/engine/Board.h"

namespace Chess {

namespace {
// Must agree with Search's own mate threshold, 100000 - 1000.
bool IsMateScore(int score) {
    return std::abs(score) > 99000;
}
int Sign(int v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}
}  // namespace

TranspositionTable::TranspositionTable(Board& b, uint64_t tableSize) : entries(tableSize), size(tableSize), board(&b) {}

void TranspositionTable::Clear() {
    for (auto& entry : entries) entry = Entry{};
}

uint64_t TranspositionTable::Index() const {
    return board->ZobristKey % size;
}

Move TranspositionTable::GetStoredMove() const {
    return entries[Index()].move;
}

int TranspositionTable::LookupEvaluation(int depth, int plyFromRoot, int alpha, int beta) const {
    if (!enabled) return lookupFailed;
    const Entry& entry = entries[Index()];
    if (entry.key != board->ZobristKey) return lookupFailed;
    // A depth 5 entry can answer a depth 3 request, but not one for depth 6.
    if (entry.depth < depth) return lookupFailed;
    const int correctedScore = CorrectRetrievedMateScore(entry.value, plyFromRoot);
    if (entry.nodeType == Exact) return correctedScore;
    // A bound is usable only if it settles the window: at most alpha for an upper bound, at least
    // beta for a lower one.
    if (entry.nodeType == UpperBound && correctedScore <= alpha) return correctedScore;
    if (entry.nodeType == LowerBound && correctedScore >= beta) return correctedScore;
    return lookupFailed;
}

void TranspositionTable::StoreEvaluation(int depth, int numPlySearched, int eval, int evalType, Move move) {
    if (!enabled) return;
    Entry& entry = entries[Index()];
    entry.key = board->ZobristKey;
    entry.value = CorrectMateScoreForStorage(eval, numPlySearched);
    entry.move = move;
    entry.depth = static_cast<uint8_t>(depth);
    entry.nodeType = static_cast<uint8_t>(evalType);
}

int TranspositionTable::CorrectMateScoreForStorage(int score, int numPlySearched) {
    // A score of 99993 found at ply 4 is stored as 99997, 3 plies from that position; read back at
    // ply 2 it becomes 99995.
    if (IsMateScore(score)) return Sign(score) * (std::abs(score) + numPlySearched);
    return score;
}

int TranspositionTable::CorrectRetrievedMateScore(int score, int numPlySearched) {
    if (IsMateScore(score)) return Sign(score) * (std::abs(score) - numPlySearched);
    return score;
}

}  // namespace Chess
