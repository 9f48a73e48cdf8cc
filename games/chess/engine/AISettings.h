#pragma once
// How a search runs: depth, deepening, table, threading and book use.
#include <functional>
#include <string>

#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/SearchDiagnostics.h"

namespace Chess {

struct AISettings {
    // raised by RequestAbortSearch (the engine player subscribes its time-out)
    std::function<void()> requestAbortSearch;

    // depth of a fixed-depth search, or of the single search without deepening
    int depth = 6;
    bool useIterativeDeepening = true;
    bool useTranspositionTable = true;
    // run on a background task with a time limit; without it the search blocks and logs statistics
    bool useThreading = true;
    // deepening stops after `depth`
    bool useFixedDepthSearch = false;
    int searchTimeMillis = 1000;
    // do not stop at a found mate; no time limit
    bool endlessSearchMode = false;
    bool clearTTEachMove = false;
    bool useBook = true;
    // name of the packaged book resource
    std::string book = "chess/Book";
    // the book is used while the board's ply count is at most this
    int maxBookPly = 10;
    MoveGenerator::PromotionMode promotionsToSearch = MoveGenerator::PromotionMode::All;
    SearchDiagnostics diagnostics;

    void RequestAbortSearch() {
        if (requestAbortSearch) requestAbortSearch();
    }
};

}  // namespace Chess
