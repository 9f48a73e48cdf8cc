#pragma once
// The engine's position: 64 squares, one list of squares per piece kind and colour, the kings'
// squares, a stack of packed game-state words and the position key. MakeMove and UnmakeMove update
// all of it incrementally so the search walks the tree on one board. One thread at a time.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/chess/engine/Move.h"
#include "games/chess/engine/Piece.h"
#include "games/chess/engine/PieceList.h"

namespace Chess {

class Zobrist;

class Board {
public:
    static constexpr int WhiteIndex = 0;
    static constexpr int BlackIndex = 1;

    // Game-state word: bits 0-3 castling rights (K, Q, k, q), 4-7 en-passant file + 1, 8-13 the
    // piece the last move captured, 14-31 the fifty-move counter before that move.
    static constexpr uint32_t whiteCastleKingsideMask = 0b1111111111111110;
    static constexpr uint32_t whiteCastleQueensideMask = 0b1111111111111101;
    static constexpr uint32_t blackCastleKingsideMask = 0b1111111111111011;
    static constexpr uint32_t blackCastleQueensideMask = 0b1111111111110111;
    static constexpr uint32_t whiteCastleMask = whiteCastleKingsideMask & whiteCastleQueensideMask;
    static constexpr uint32_t blackCastleMask = blackCastleKingsideMask & blackCastleQueensideMask;

    Board();
    Board(const Board& other);
    Board& operator=(const Board& other);

    std::array<int, 64> Square{};
    bool WhiteToMove = true;
    int ColourToMove = Piece::White;
    int OpponentColour = Piece::Black;
    int ColourToMoveIndex = WhiteIndex;

    std::vector<uint32_t> gameStateHistory;
    uint32_t currentGameState = 0;
    int plyCount = 0;
    int fiftyMoveCounter = 0;

    uint64_t ZobristKey = 0;
    // Keys of the game's positions since the last capture or pawn move, the current one included.
    std::vector<uint64_t> RepetitionPositionHistory;

    std::array<int, 2> KingSquare{};
    std::array<PieceList, 2> rooks;
    std::array<PieceList, 2> bishops;
    std::array<PieceList, 2> queens;
    std::array<PieceList, 2> knights;
    std::array<PieceList, 2> pawns;
    // colour index * 8 + piece type; kings and unused types share one empty list.
    std::array<PieceList*, 16> allPieceLists{};

    // Replaces the position by the FEN's. A FEN that cannot be held is refused with a logged
    // error and the board is left as it was; false then.
    bool LoadPosition(const std::string& fen);
    void LoadStartPosition();

    // `inSearch` skips the repetition and fifty-move bookkeeping of the game.
    void MakeMove(Move move, bool inSearch = false);
    void UnmakeMove(Move move, bool inSearch = false);

    PieceList& GetPieceList(int pieceType, int colourIndex) { return *allPieceLists[colourIndex * 8 + pieceType]; }
    const PieceList& GetPieceList(int pieceType, int colourIndex) const {
        return *allPieceLists[colourIndex * 8 + pieceType];
    }

private:
    void LinkPieceLists();
    void ResetPieceLists();

    PieceList emptyList_{0};
    const Zobrist* zobrist_ = nullptr;
};

}  // namespace Chess
