#pragma once
// Move-generation node counts (perft), the divide breakdown per root move, and the text forms of
// perft suites and expected divide results.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/Move.h"
#include "games/chess/engine/MoveGenerator.h"

namespace Chess::Testing {

class PerftUtility {
public:
    struct Test {
        std::string fen;
        int depth = 0;
        uint64_t expectedNodeCount = 0;
    };

    // start + target square names + a promotion letter: "e7e8q", "g1f3"
    static std::string MoveName(Move move);

    // Leaf positions at `depth` (at least 1) below the board's position; the board is restored.
    static uint64_t Search(Board& board, MoveGenerator& moveGenerator, int depth);
    // The count below each legal move of the board's position, by move name, in generation order.
    static std::vector<std::pair<std::string, uint64_t>> SearchDivide(Board& board, MoveGenerator& moveGenerator,
                                                                      int depth);

    // Suite text: between the first "{" and the next "}", lines "depth,count,fen"; other lines
    // are skipped.
    static std::vector<Test> ParseSuite(std::string_view text);
    // Lines "name: count"; empty or malformed lines are skipped.
    static std::vector<std::pair<std::string, uint64_t>> ParseExpectedResults(std::string_view text);
};

}  // namespace Chess::Testing
