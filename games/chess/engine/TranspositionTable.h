#pragma once
// The search's cache of scored positions: one always-replaced slot per index, keyed by the full
// position key. Used only by the thread that runs its search.
#include <cstdint>
#include <limits>
#include <vector>

#include "games/chess/engine/Move.h"

namespace Chess {

class Board;

class TranspositionTable {
public:
    static constexpr int lookupFailed = std::numeric_limits<int>::min();
    static constexpr int Exact = 0;
    static constexpr int LowerBound = 1;
    static constexpr int UpperBound = 2;

    struct Entry {
        uint64_t key = 0;
        int value = 0;
        Move move;
        uint8_t depth = 0;
        uint8_t nodeType = 0;
    };

    TranspositionTable(Board& board, uint64_t size);

    void Clear();
    uint64_t Index() const;
    // The slot's move, whatever position stored it (it only orders moves).
    Move GetStoredMove() const;
    // A usable score for the board's position, or lookupFailed.
    int LookupEvaluation(int depth, int plyFromRoot, int alpha, int beta) const;
    void StoreEvaluation(int depth, int numPlySearched, int eval, int evalType, Move move);
    // A mate score counts plies from the stored position, not from the root.
    static int CorrectMateScoreForStorage(int score, int numPlySearched);
    static int CorrectRetrievedMateScore(int score, int numPlySearched);

    const Entry& EntryAt(uint64_t index) const { return entries[index]; }

    std::vector<Entry> entries;
    uint64_t size = 0;
    bool enabled = true;

private:
    Board* board;
};

}  // namespace Chess
