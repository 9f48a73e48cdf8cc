/*
 * Turns FEN strings into boards, and moves into something a test can name, compare or play at
 * random. Find and RandomGame both take their moves from MoveGenerator, so the board passed in
 * must already hold the position the caller means; RandomGame leaves it at the game's last
 * position.
 */
#include "tests/games/chess/engine/ChessTestSupport.h"

#include "engine/platform/Prefs.h"
#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/Perft.h"

namespace {
// The keys' numbers live in the settings store: keep it in memory for the tests.
const bool kStoreInMemory = [] { return engine::Prefs::OpenInMemory(); }();
}  // namespace

namespace chesstest {

Chess::Board FromFen(const std::string& fen) {
    (void)kStoreInMemory;
    Chess::Board board;
    board.LoadPosition(fen);
    return board;
}

// With `flag` left at -1 the first match wins, so of several promotions on one square it returns
// the one generated first.
Chess::Move Find(Chess::Board& board, const std::string& from, const std::string& to, int flag) {
    Chess::MoveGenerator generator;
    for (const Chess::Move m : generator.GenerateMoves(board)) {
        if (Chess::BoardRepresentation::SquareNameFromIndex(m.StartSquare()) == from &&
            Chess::BoardRepresentation::SquareNameFromIndex(m.TargetSquare()) == to && (flag < 0 || m.MoveFlag() == flag)) {
            return m;
        }
    }
    return Chess::Move::InvalidMove();
}

std::vector<std::string> Names(const Chess::MoveList& moves) {
    std::vector<std::string> names;
    for (const Chess::Move m : moves) names.push_back(Chess::Testing::PerftUtility::MoveName(m));
    return names;
}

std::vector<Chess::Move> RandomGame(Chess::Board& board, engine::Rng& rng, int plies) {
    Chess::MoveGenerator generator;
    std::vector<Chess::Move> played;
    for (int i = 0; i < plies; i++) {
        const Chess::MoveList moves = generator.GenerateMoves(board);
        // Mate or stalemate ends the game early, so the result can be shorter than `plies`.
        if (moves.Empty()) break;
        const Chess::Move m = moves[rng.Range(0, moves.Count())];
        board.MakeMove(m);
        played.push_back(m);
    }
    return played;
}

}  // namespace chesstest
