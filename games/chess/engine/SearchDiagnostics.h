#pragma once
#include <string>

namespace Chess {

// What the last completed iteration of a search found, for the chess screen's diagnostics label.
struct SearchDiagnostics {
    int lastCompletedDepth = 0;
    // the best move in algebraic notation
    std::string moveVal;
    // the best move's Name, e.g. e2-e4
    std::string move;
    int eval = 0;
    // set by the engine player for a book move
    bool isBook = false;
    int numPositionsEvaluated = 0;
};

}  // namespace Chess
