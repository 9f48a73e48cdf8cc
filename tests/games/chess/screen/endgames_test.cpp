// The engine against itself in won endgames, judged by the screen's own end test: the stronger
// side mates within the move limit, never drawing by repetition or the fifty-move rule. Each search
// stops after a fixed number of nodes, as a time limit would, so the games repeat exactly.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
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

struct Endgame {
    const char* name;
    const char* fen;
    // full moves of the stronger side
    int moveLimit;
};

void PrintTo(const Endgame& e, std::ostream* os) { *os << e.name; }

// "rook, kings apart" -> "rook_kings_apart"
std::string EndgameName(const ::testing::TestParamInfo<Endgame>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    return name;
}

// One test per position, so the twenty long games run side by side
class ChessEngineEndgames : public ::testing::TestWithParam<Endgame> {};

TEST_P(ChessEngineEndgames, TheStrongerSideMates) {
    testsupport::Driver driver;
    const Endgame& c = GetParam();
    const Outcome out = PlayOut(c.fen, 2 * c.moveLimit + 1);
    const bool whiteStronger = std::string(c.name).rfind("black ", 0) != 0;
    EXPECT_EQ(out.result, whiteStronger ? Result::BlackIsMated : Result::WhiteIsMated)
        << c.name << ": " << static_cast<int>(out.result) << " after " << out.plies << " plies: " << out.moves;
    // the same game every time
    EXPECT_EQ(PlayOut(c.fen, out.plies).moves, out.moves) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Positions, ChessEngineEndgames,
                         ::testing::Values(Endgame{"rook, kings apart", "8/8/8/4k3/8/8/8/R3K3 w - - 0 1", 30},
                                           Endgame{"rook, black king in the middle", "8/8/3k4/8/8/4K3/8/7R w - - 0 1", 30},
                                           Endgame{"rook, black to move", "4k3/8/8/8/8/8/8/R3K3 b - - 0 1", 30},
                                           Endgame{"rook in the corner", "8/8/8/8/3K4/8/1k6/7R w - - 0 1", 30},
                                           Endgame{"rook, kings in opposite corners", "7k/8/8/8/8/8/R7/K7 w - - 0 1", 30},
                                           Endgame{"queen", "8/8/8/2k5/8/8/8/3QK3 w - - 0 1", 20},
                                           Endgame{"queen, black to move", "8/2k5/8/8/8/8/8/4K2Q b - - 0 1", 20},
                                           Endgame{"queen and bishop", "8/8/8/4k3/8/8/8/2BQK3 w - - 0 1", 20},
                                           Endgame{"queen and knight, black to move", "8/8/8/4k3/8/8/8/1N1QK3 b - - 0 1", 20},
                                           Endgame{"black queen and bishop", "2bqk3/8/8/8/8/8/8/5K2 b - - 0 1", 20}),
                         EndgameName);

}  // namespace
