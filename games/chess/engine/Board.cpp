/*
 * Holds a chess position and plays moves on it and back. Squares, piece lists, king squares, a
 * packed state word and a Zobrist key describe the same position, so `MakeMove` and `UnmakeMove`
 * must change them together. The word keeps castling rights in bits 0 to 3, the en passant file
 * plus one in bits 4 to 7, the captured piece in bits 8 to 13 and the earlier fifty-move count
 * above. `LoadPosition` comes first, since it supplies the key tables and the first history entry;
 * moves are then undone last first, with the same `inSearch` value.
 */
#include "games/chess/engine/Board.h"

#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/Zobrist.h"

namespace Chess {

Board::Board() {
    ResetPieceLists();
}

Board::Board(const Board& other) {
    *this = other;
}

// Written out because `allPieceLists` holds pointers into the board itself. Copying those would
// leave the new board changing the other one's lists, so the lists are copied by value and the
// pointers set again at the end. The key tables are shared through `zobrist_`.
Board& Board::operator=(const Board& other) {
    if (this == &other) return *this;
    Square = other.Square;
    WhiteToMove = other.WhiteToMove;
    ColourToMove = other.ColourToMove;
    OpponentColour = other.OpponentColour;
    ColourToMoveIndex = other.ColourToMoveIndex;
    gameStateHistory = other.gameStateHistory;
    currentGameState = other.currentGameState;
    plyCount = other.plyCount;
    fiftyMoveCounter = other.fiftyMoveCounter;
    ZobristKey = other.ZobristKey;
    RepetitionPositionHistory = other.RepetitionPositionHistory;
    KingSquare = other.KingSquare;
    rooks = other.rooks;
    bishops = other.bishops;
    queens = other.queens;
    knights = other.knights;
    pawns = other.pawns;
    zobrist_ = other.zobrist_;
    LinkPieceLists();
    return *this;
}

void Board::ResetPieceLists() {
    for (int c = 0; c < 2; c++) {
        // The sizes allow for all eight pawns promoting to one kind: 2 + 8 for knights, rooks and
        // bishops, 1 + 8 for queens.
        knights[c] = PieceList(10);
        pawns[c] = PieceList(8);
        rooks[c] = PieceList(10);
        bishops[c] = PieceList(10);
        queens[c] = PieceList(9);
    }
    LinkPieceLists();
}

// Fills eight slots for each colour, found by colour index * 8 + piece type. Types without a list
// of their own, the king among them, point to the shared empty list, so no slot is left unset;
// kings are tracked in `KingSquare`.
void Board::LinkPieceLists() {
    for (int c = 0; c < 2; c++) {
        PieceList** lists = &allPieceLists[c * 8];
        lists[Piece::None] = &emptyList_;
        lists[Piece::King] = &emptyList_;
        lists[Piece::Pawn] = &pawns[c];
        lists[Piece::Knight] = &knights[c];
        lists[4] = &emptyList_;
        lists[Piece::Bishop] = &bishops[c];
        lists[Piece::Rook] = &rooks[c];
        lists[Piece::Queen] = &queens[c];
    }
}

void Board::LoadStartPosition() {
    LoadPosition(FenUtility::startFen);
}

bool Board::LoadPosition(const std::string& fen) {
    auto info = FenUtility::PositionFromFen(fen);
    // Parsing comes before any change, so a rejected text leaves the present position as it was.
    if (!info) return false;

    zobrist_ = &Zobrist::Instance();
    Square.fill(Piece::None);
    KingSquare = {0, 0};
    gameStateHistory.clear();
    RepetitionPositionHistory.clear();
    ZobristKey = 0;
    plyCount = 0;
    fiftyMoveCounter = 0;
    ResetPieceLists();

    for (int square = 0; square < 64; square++) {
        const int piece = info->squares[square];
        Square[square] = piece;
        if (piece == Piece::None) continue;
        const int type = Piece::PieceType(piece);
        const int colourIndex = Piece::IsColour(piece, Piece::White) ? WhiteIndex : BlackIndex;
        if (type == Piece::King) KingSquare[colourIndex] = square;
        else GetPieceList(type, colourIndex).AddPieceAtSquare(square);
    }

    WhiteToMove = info->whiteToMove;
    ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
    OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
    ColourToMoveIndex = WhiteToMove ? WhiteIndex : BlackIndex;

    // Packs the rights as 1 and 2 for white, 4 and 8 for black, king's side first. With all four
    // rights and no en passant file the word is 15. Its captured and fifty-move bits stay zero, as
    // no move led here.
    const uint32_t whiteCastle = (info->whiteCastleKingside ? 1u : 0u) | (info->whiteCastleQueenside ? 2u : 0u);
    const uint32_t blackCastle = (info->blackCastleKingside ? 4u : 0u) | (info->blackCastleQueenside ? 8u : 0u);
    const uint32_t epState = static_cast<uint32_t>(info->epFile) << 4;
    const uint32_t initialGameState = whiteCastle | blackCastle | epState;
    gameStateHistory.push_back(initialGameState);
    currentGameState = initialGameState;
    plyCount = info->plyCount;
    fiftyMoveCounter = info->fiftyMovePlyCount;

    // Computed from the whole board, so it has to wait until the squares, side to move and state
    // word are set. From here on the key is only updated in steps.
    ZobristKey = Zobrist::CalculateZobristKey(*this);
    // The loaded position counts for repetition like every later one.
    RepetitionPositionHistory.push_back(ZobristKey);
    return true;
}

// Expects a move that fits the position, as nothing here tests legality. With `inSearch` set, the
// repetition history is left alone.
void Board::MakeMove(Move move, bool inSearch) {
    const Zobrist& z = *zobrist_;
    const uint32_t oldEnPassantFile = (currentGameState >> 4) & 15;
    const uint32_t originalCastleState = currentGameState & 15;
    uint32_t newCastleState = originalCastleState;
    // The word is built anew for this move; the old file and rights were read above because the
    // key still contains them.
    currentGameState = 0;

    const int colourIndex = ColourToMoveIndex;
    const int opponentColourIndex = 1 - colourIndex;
    const int moveFrom = move.StartSquare();
    const int moveTo = move.TargetSquare();

    const int capturedPieceType = Piece::PieceType(Square[moveTo]);
    const int movePiece = Square[moveFrom];
    const int movePieceType = Piece::PieceType(movePiece);

    const int moveFlag = move.MoveFlag();
    const bool isPromotion = move.IsPromotion();
    const bool isEnPassant = moveFlag == Move::Flag::EnPassantCapture;

    // For en passant the target square is empty, so this adds zero and the branch below fills the
    // bits. An ordinary capture must leave the enemy list here, before the target square is
    // overwritten.
    currentGameState |= static_cast<uint32_t>(capturedPieceType) << 8;
    if (capturedPieceType != Piece::None && !isEnPassant) {
        ZobristKey ^= z.piecesArray[capturedPieceType][opponentColourIndex][moveTo];
        GetPieceList(capturedPieceType, opponentColourIndex).RemovePieceAtSquare(moveTo);
    }

    if (movePieceType == Piece::King) {
        KingSquare[colourIndex] = moveTo;
        newCastleState &= WhiteToMove ? whiteCastleMask : blackCastleMask;
    } else {
        // A promoting pawn is first moved like any other piece, which is why the promotion branch
        // then removes it from the target square and not from its start.
        GetPieceList(movePieceType, colourIndex).MovePiece(moveFrom, moveTo);
    }

    int pieceOnTargetSquare = movePiece;
    if (isPromotion) {
        const int promoteType = move.PromotionPieceType();
        pieceOnTargetSquare = promoteType | ColourToMove;
        GetPieceList(promoteType, colourIndex).AddPieceAtSquare(moveTo);
        pawns[colourIndex].RemovePieceAtSquare(moveTo);
    } else if (isEnPassant) {
        // The captured pawn stands one rank behind the target: a white pawn arriving on d6 takes
        // the pawn on d5.
        const int epPawnSquare = moveTo + (ColourToMove == Piece::White ? -8 : 8);
        currentGameState |= static_cast<uint32_t>(Square[epPawnSquare]) << 8;
        Square[epPawnSquare] = Piece::None;
        pawns[opponentColourIndex].RemovePieceAtSquare(epPawnSquare);
        ZobristKey ^= z.piecesArray[Piece::Pawn][opponentColourIndex][epPawnSquare];
    } else if (moveFlag == Move::Flag::Castling) {
        // The king's target tells which rook moves. For g1 the rook goes from h1 to f1; for c1 it
        // goes from a1, two squares to the left, to d1.
        const bool kingside = moveTo == BoardRepresentation::g1 || moveTo == BoardRepresentation::g8;
        const int castlingRookFromIndex = kingside ? moveTo + 1 : moveTo - 2;
        const int castlingRookToIndex = kingside ? moveTo - 1 : moveTo + 1;
        Square[castlingRookFromIndex] = Piece::None;
        Square[castlingRookToIndex] = Piece::Rook | ColourToMove;
        rooks[colourIndex].MovePiece(castlingRookFromIndex, castlingRookToIndex);
        ZobristKey ^= z.piecesArray[Piece::Rook][colourIndex][castlingRookFromIndex];
        ZobristKey ^= z.piecesArray[Piece::Rook][colourIndex][castlingRookToIndex];
    }

    Square[moveTo] = pieceOnTargetSquare;
    Square[moveFrom] = Piece::None;

    if (moveFlag == Move::Flag::PawnTwoForward) {
        // Stored as 1 to 8 so that 0 can mean no en passant: the e-file, index 4, is kept as 5.
        const uint32_t file = static_cast<uint32_t>(BoardRepresentation::FileIndex(moveFrom)) + 1;
        currentGameState |= file << 4;
        ZobristKey ^= z.enPassantFile[file];
    }

    // A right is lost when the rook leaves its corner and also when it is captured there, so both
    // ends of the move are compared. White and black are tested separately because a rook going
    // from h1 to h8 touches both sides' rights.
    if (originalCastleState != 0) {
        if (moveTo == BoardRepresentation::h1 || moveFrom == BoardRepresentation::h1) {
            newCastleState &= whiteCastleKingsideMask;
        } else if (moveTo == BoardRepresentation::a1 || moveFrom == BoardRepresentation::a1) {
            newCastleState &= whiteCastleQueensideMask;
        }
        if (moveTo == BoardRepresentation::h8 || moveFrom == BoardRepresentation::h8) {
            newCastleState &= blackCastleKingsideMask;
        } else if (moveTo == BoardRepresentation::a8 || moveFrom == BoardRepresentation::a8) {
            newCastleState &= blackCastleQueensideMask;
        }
    }

    // XOR undoes itself, so each term removes an old feature or adds a new one. The moved type
    // leaves the start square and the type now on the target enters, which covers a pawn turning
    // into a queen.
    ZobristKey ^= z.sideToMove;
    ZobristKey ^= z.piecesArray[movePieceType][colourIndex][moveFrom];
    ZobristKey ^= z.piecesArray[Piece::PieceType(pieceOnTargetSquare)][colourIndex][moveTo];
    if (oldEnPassantFile != 0) ZobristKey ^= z.enPassantFile[oldEnPassantFile];
    if (newCastleState != originalCastleState) {
        ZobristKey ^= z.castlingRights[originalCastleState];
        ZobristKey ^= z.castlingRights[newCastleState];
    }

    currentGameState |= newCastleState;
    // Saves the count from before this move, ahead of the increment and any reset, so undoing can
    // restore it. A count of 3, a captured type 3 and all rights give 49152 + 768 + 15 = 49935.
    currentGameState |= static_cast<uint32_t>(fiftyMoveCounter) << 14;
    gameStateHistory.push_back(currentGameState);

    WhiteToMove = !WhiteToMove;
    ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
    OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
    ColourToMoveIndex = 1 - ColourToMoveIndex;
    plyCount++;
    fiftyMoveCounter++;

    if (!inSearch) {
        // Positions before a capture or pawn move cannot come back, so their keys are dropped. En
        // passant shows no captured type here but is caught as a pawn move.
        if (movePieceType == Piece::Pawn || capturedPieceType != Piece::None) {
            RepetitionPositionHistory.clear();
            fiftyMoveCounter = 0;
        }
        // the position a capture or pawn move leads to is the first of its kind, and counts
        RepetitionPositionHistory.push_back(ZobristKey);
    }
}

// Must be given the last move made. The side is switched back first, so the colours and indices
// below are the mover's again; `opponentColourIndex` is read before that switch, while the index
// still names the other side.
void Board::UnmakeMove(Move move, bool inSearch) {
    const Zobrist& z = *zobrist_;
    const int opponentColourIndex = ColourToMoveIndex;
    const bool undoingWhiteMove = OpponentColour == Piece::White;
    ColourToMove = OpponentColour;
    OpponentColour = undoingWhiteMove ? Piece::Black : Piece::White;
    ColourToMoveIndex = 1 - ColourToMoveIndex;
    WhiteToMove = !WhiteToMove;
    const int colourIndex = ColourToMoveIndex;

    const uint32_t originalCastleState = currentGameState & 0b1111;
    // For 49935 this yields (49935 >> 8) & 63 = 3. After en passant the field includes the colour,
    // so it is a full piece code and must not be used to pick a list.
    const int capturedPieceType = static_cast<int>((currentGameState >> 8) & 63);
    const int capturedPiece = capturedPieceType == 0 ? 0 : capturedPieceType | OpponentColour;

    const int movedFrom = move.StartSquare();
    const int movedTo = move.TargetSquare();
    const int moveFlag = move.MoveFlag();
    const bool isEnPassant = moveFlag == Move::Flag::EnPassantCapture;
    const bool isPromotion = move.IsPromotion();

    const int toSquarePieceType = Piece::PieceType(Square[movedTo]);
    // The square now shows the promoted piece, but it was a pawn that left the start square.
    const int movedPieceType = isPromotion ? Piece::Pawn : toSquarePieceType;

    ZobristKey ^= z.sideToMove;
    ZobristKey ^= z.piecesArray[movedPieceType][colourIndex][movedFrom];
    ZobristKey ^= z.piecesArray[toSquarePieceType][colourIndex][movedTo];

    // Takes out the file set by the move being undone; the file that was valid before it goes back
    // in once the older state is restored.
    const uint32_t oldEnPassantFile = (currentGameState >> 4) & 15;
    if (oldEnPassantFile != 0) ZobristKey ^= z.enPassantFile[oldEnPassantFile];

    if (capturedPieceType != 0 && !isEnPassant) {
        ZobristKey ^= z.piecesArray[capturedPieceType][opponentColourIndex][movedTo];
        GetPieceList(capturedPieceType, opponentColourIndex).AddPieceAtSquare(movedTo);
    }

    if (movedPieceType == Piece::King) {
        KingSquare[colourIndex] = movedFrom;
    } else if (!isPromotion) {
        GetPieceList(movedPieceType, colourIndex).MovePiece(movedTo, movedFrom);
    }

    Square[movedFrom] = movedPieceType | ColourToMove;
    // Puts a captured piece back, or clears the square when there was none. For en passant this
    // writes the pawn on the wrong square for a moment, and the branch below moves it to where it
    // stood.
    Square[movedTo] = capturedPiece;

    if (isPromotion) {
        pawns[colourIndex].AddPieceAtSquare(movedFrom);
        GetPieceList(move.PromotionPieceType(), colourIndex).RemovePieceAtSquare(movedTo);
    } else if (isEnPassant) {
        const int epIndex = movedTo + (ColourToMove == Piece::White ? -8 : 8);
        Square[movedTo] = Piece::None;
        // for en passant the state word holds the pawn's whole code
        Square[epIndex] = capturedPieceType;
        pawns[opponentColourIndex].AddPieceAtSquare(epIndex);
        ZobristKey ^= z.piecesArray[Piece::Pawn][opponentColourIndex][epIndex];
    } else if (moveFlag == Move::Flag::Castling) {
        const bool kingside = movedTo == BoardRepresentation::g1 || movedTo == BoardRepresentation::g8;
        const int castlingRookFromIndex = kingside ? movedTo + 1 : movedTo - 2;
        const int castlingRookToIndex = kingside ? movedTo - 1 : movedTo + 1;
        Square[castlingRookToIndex] = Piece::None;
        Square[castlingRookFromIndex] = Piece::Rook | ColourToMove;
        rooks[colourIndex].MovePiece(castlingRookToIndex, castlingRookFromIndex);
        ZobristKey ^= z.piecesArray[Piece::Rook][colourIndex][castlingRookFromIndex];
        ZobristKey ^= z.piecesArray[Piece::Rook][colourIndex][castlingRookToIndex];
    }

    // The entry on top belongs to the undone move, and the one beneath is the earlier position.
    // The entry from `LoadPosition` stays at the bottom, so with one undo for each move made the
    // second `back` finds something.
    const uint32_t undone = gameStateHistory.back();
    gameStateHistory.pop_back();
    fiftyMoveCounter = static_cast<int>(undone >> 14);
    currentGameState = gameStateHistory.back();

    const uint32_t newEnPassantFile = (currentGameState >> 4) & 15;
    if (newEnPassantFile != 0) ZobristKey ^= z.enPassantFile[newEnPassantFile];

    const uint32_t newCastleState = currentGameState & 0b1111;
    if (newCastleState != originalCastleState) {
        ZobristKey ^= z.castlingRights[originalCastleState];
        ZobristKey ^= z.castlingRights[newCastleState];
    }

    plyCount--;
    // The check is needed because a capture or pawn move emptied the older keys: going back beyond
    // such a move finds nothing left to remove.
    if (!inSearch && !RepetitionPositionHistory.empty()) RepetitionPositionHistory.pop_back();
}

}  // namespace Chess
