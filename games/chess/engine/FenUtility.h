#pragma once
// FEN text in and out. FEN is outside input: a text the board cannot hold is refused.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Chess {

class Board;

class FenUtility {
public:
    static constexpr const char* startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

    struct LoadedPositionInfo {
        std::array<int, 64> squares{};
        bool whiteCastleKingside = false;
        bool whiteCastleQueenside = false;
        bool blackCastleKingside = false;
        bool blackCastleQueenside = false;
        // en-passant file + 1, 0 for none
        int epFile = 0;
        bool whiteToMove = true;
        int plyCount = 0;
        // the half-move clock
        int fiftyMovePlyCount = 0;
    };

    // Piece type of a lower-case letter k p n b r q, else 0.
    static int PieceTypeFromSymbol(char lowerCaseSymbol);

    // The position, or nothing (with a logged error) when the text is no position the board can
    // hold or its side to move is neither "w" nor "b". Castling rights without king and rook at home and an en-passant file without the
    // pawn that just moved two are dropped with a warning.
    static std::optional<LoadedPositionInfo> PositionFromFen(std::string_view fen);
    static std::string CurrentFen(const Board& board);
};

}  // namespace Chess
