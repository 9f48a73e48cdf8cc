// The engine against itself in won endgames, judged by the screen's own end test: the stronger
// side mates within the move limit, never drawing by repetition or the fifty-move rule. Each search
// stops after a fixed number of nodes, as a time limit would, so the games repeat exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/Search.h"
#include "games/chess/screen/GameManager.h"
#include "tests/support/Driver.h"

using Chess::Board;
using Chess::Game::GameManager;
using Result = GameManager::Result;

namespace {

// Enough that the table carries deep entries from one move's search into the next, as the
// screen's one-second searches do: with fewer the old faults did not show.
constexpr uint64_t kNodesPerMove = 400000;

// The screen's settings (deepening, the table kept from move to move, no fixed depth) without
// the book. Threading only keeps the statistics out of the log: the search runs here.
Chess::AISettings ScreenSettings() {
    Chess::AISettings s;
    s.useBook = false;
    return s;
}

struct Outcome {
    Result result = Result::Playing;
    int plies = 0;
    std::string moves;
};

// One engine per side on one search board, as the screen has them.
Outcome PlayOut(const std::string& fen, int maxPlies) {
    Board shown, searchBoard;
    EXPECT_TRUE(shown.LoadPosition(fen));
    EXPECT_TRUE(searchBoard.LoadPosition(fen));
    Chess::AISettings white = ScreenSettings(), black = ScreenSettings();
    Chess::Search whiteSearch(searchBoard, white), blackSearch(searchBoard, black);
    whiteSearch.nodeLimit = blackSearch.nodeLimit = kNodesPerMove;
    Outcome out;
    while (out.plies < maxPlies) {
        out.result = GameManager::GetGameState(shown);
        if (out.result != Result::Playing) break;
        Chess::Search& search = shown.WhiteToMove ? whiteSearch : blackSearch;
        search.StartSearch();
        const Chess::Move move = search.GetSearchResult().first;
        if (move.IsInvalid()) break;
        out.moves += move.Name() + " ";
        shown.MakeMove(move);
        searchBoard.MakeMove(move);
        out.plies++;
    }
    out.result = GameManager::GetGameState(shown);
    return out;
}

TEST(ChessEngineEndgames, TheStrongerSideMates) {
    testsupport::Driver driver;
    struct Case {
        const char* name;
        const char* fen;
        // full moves of the stronger side
        int moveLimit;
    } cases[] = {
        {"rook, kings apart", "8/8/8/4k3/8/8/8/R3K3 w - - 0 1", 30},
        {"rook, black king in the middle", "8/8/3k4/8/8/4K3/8/7R w - - 0 1", 30},
        {"rook, black to move", "4k3/8/8/8/8/8/8/R3K3 b - - 0 1", 30},
        {"rook in the corner", "8/8/8/8/3K4/8/1k6/7R w - - 0 1", 30},
        {"rook, kings in opposite corners", "7k/8/8/8/8/8/R7/K7 w - - 0 1", 30},
        {"queen", "8/8/8/2k5/8/8/8/3QK3 w - - 0 1", 20},
        {"queen, black to move", "8/2k5/8/8/8/8/8/4K2Q b - - 0 1", 20},
        {"queen and bishop", "8/8/8/4k3/8/8/8/2BQK3 w - - 0 1", 20},
        {"queen and knight, black to move", "8/8/8/4k3/8/8/8/1N1QK3 b - - 0 1", 20},
        {"black queen and bishop", "2bqk3/8/8/8/8/8/8/5K2 b - - 0 1", 20},
    };
    for (const Case& c : cases) {
        const Outcome out = PlayOut(c.fen, 2 * c.moveLimit + 1);
        const bool whiteStronger = std::string(c.name).rfind("black ", 0) != 0;
        EXPECT_EQ(out.result, whiteStronger ? Result::BlackIsMated : Result::WhiteIsMated)
            << c.name << ": " << static_cast<int>(out.result) << " after " << out.plies << " plies: " << out.moves;
        // the same game every time
        EXPECT_EQ(PlayOut(c.fen, out.plies).moves, out.moves) << c.name;
    }
}

}  // namespace
