#pragma once
// Standard algebraic notation (SAN) of moves, and the bare PGN move text of a game.
#include <string>
#include <vector>

#include "games/chess/engine/Move.h"

namespace Chess {

class Board;

class PGNCreator {
public:
    // The SAN of a legal move in the board's position; the board is left as it was.
    static std::string NotationFromMove(Board& board, Move move);
    static std::string NotationFromMove(const std::string& fen, Move move);
    // "1. e4 e5 2. Nf3 " for a game from the start position: no tags, no result.
    static std::string CreatePGN(const std::vector<Move>& moves);
    // A game from the position `fen`: the SetUp and FEN tags, then the moves numbered from the
    // position's move number ("12... Kf7" when Black moves first); from the start position the
    // bare move text as above. A move that is not legal where it stands ends the text there, with
    // a logged error.
    static std::string CreatePGN(const std::vector<Move>& moves, const std::string& fen);

    static std::string GetSymbolFromPieceType(int pieceType);
};

class PGNLoader {
public:
    static constexpr int maxPlyCountDefault = 2147483647;

    // Moves of a game's move text from the start position; move numbers and results are skipped.
    // Reading stops, with a logged error, at the first move that is not legal.
    static std::vector<Move> MovesFromPGN(const std::string& text, int maxPlyCount = maxPlyCountDefault);
    static std::vector<Move> MovesFromAlgebraic(const std::vector<std::string>& algebraicMoves);
    // The legal move that the SAN names, or the invalid move.
    static Move MoveFromAlgebraic(Board& board, std::string algebraicMove);
    static int GetPieceTypeFromSymbol(char symbol);
};

// Flattens PGN files into one game's move text per line.
class MultiPGNParser {
public:
    static std::string Parse(const std::string& text);
    static std::string ParseAll(const std::vector<std::string>& inputFiles);
};

}  // namespace Chess
