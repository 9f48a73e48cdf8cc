/*
 * Turns FEN text into a checked position description and writes a board back out as FEN. Reading
 * splits the text into fields, fills the squares, then checks piece counts, kings and check before
 * it looks at castling, en passant and the counters. Faults in the placement or side to move
 * refuse the whole text with a logged error, while castling or en-passant claims that the squares
 * contradict are dropped with a warning. Reading never touches a board; it fills a local
 * description that is returned only on success.
 */
#include "games/chess/engine/FenUtility.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/Piece.h"
#include "games/chess/engine/PrecomputedMoveData.h"

namespace Chess {

namespace {

// Fields between runs of white space, so pasted text with a line break or double spaces reads too.
std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    // The parts are views into the caller's text, so they are valid only as long as that text
    // lives.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) i++;
        const size_t start = i;
        while (i < text.size() && !isSpace(text[i])) i++;
        // The run is empty only when trailing white space has carried i to the end, so no empty
        // field is ever stored.
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
    return parts;
}

// A field that is absent, negative, too large for an int or followed by other characters counts as
// 0, so a bad counter never refuses the position.
int ParseCounter(const std::vector<std::string_view>& fields, size_t index) {
    if (index >= fields.size()) return 0;
    int value = 0;
    const auto f = fields[index];
    auto [p, ec] = std::from_chars(f.data(), f.data() + f.size(), value);
    if (ec != std::errc() || p != f.data() + f.size() || value < 0) return 0;
    return value;
}

// Whether `attackerColour` attacks `square` on the given squares.
bool SquareAttacked(const std::array<int, 64>& squares, int square, int attackerColour) {
    using D = PrecomputedMoveData;
    // Walks outwards from the square in each direction. The first piece met decides that
    // direction, because it blocks whatever stands behind it.
    for (int d = 0; d < 8; d++) {
        for (int n = 1; n <= D::numSquaresToEdge[square][d]; n++) {
            const int piece = squares[square + D::directionOffsets[d] * n];
            if (piece == Piece::None) continue;
            if (Piece::IsColour(piece, attackerColour)) {
                const int type = Piece::PieceType(piece);
                // The first four directions are the straight ones, where rooks and queens attack;
                // the other four are the diagonals for bishops and queens. A king counts only one
                // step away.
                if (d < 4 ? Piece::IsRookOrQueen(type) : Piece::IsBishopOrQueen(type)) return true;
                if (n == 1 && type == Piece::King) return true;
            }
            break;
        }
    }
    for (int i = 0; i < D::knightMoveCount[square]; i++) {
        if (squares[D::knightMoves[square][i]] == (Piece::Knight | attackerColour)) return true;
    }
    // an attacking pawn stands where a defending pawn on `square` would capture
    const int defenderIndex = attackerColour == Piece::White ? 1 : 0;
    // For a black king on e8 and White attacking, this takes the squares a black pawn on e8 would
    // capture on, d7 and f7, which are where a white pawn would give check.
    const uint64_t pawnSquares = D::pawnAttackBitboards[square][defenderIndex];
    for (int s = 0; s < 64; s++) {
        if (BitBoardUtility::ContainsSquare(pawnSquares, s) && squares[s] == (Piece::Pawn | attackerColour)) return true;
    }
    return false;
}

// Returns the empty result itself, so a caller can log and leave in a single return statement.
std::optional<FenUtility::LoadedPositionInfo> Refuse(std::string_view fen, const std::string& why) {
    engine::Log::Error("Chess: FEN refused (" + why + "): \"" + std::string(fen) + "\"");
    return std::nullopt;
}

}  // namespace

// Knows lower-case letters only; the caller folds upper case first and keeps the colour
// separately. None marks a character that is no piece.
int FenUtility::PieceTypeFromSymbol(char symbol) {
    switch (symbol) {
        case 'k': return Piece::King;
        case 'p': return Piece::Pawn;
        case 'n': return Piece::Knight;
        case 'b': return Piece::Bishop;
        case 'r': return Piece::Rook;
        case 'q': return Piece::Queen;
        default: return Piece::None;
    }
}

std::optional<FenUtility::LoadedPositionInfo> FenUtility::PositionFromFen(std::string_view fen) {
    LoadedPositionInfo info;
    const auto fields = SplitAtSpaces(fen);
    if (fields.size() < 2) return Refuse(fen, "fewer than two fields");

    // placement: eight ranks of eight files, the eighth rank first
    int file = 0, rank = 7;
    for (const char symbol : fields[0]) {
        if (symbol == '/') {
            // A slash is valid only after a full rank, and not after the last one, so a ninth rank
            // or a trailing slash is refused.
            if (file != 8 || rank == 0) return Refuse(fen, "not eight ranks of eight files");
            file = 0;
            rank--;
        } else if (symbol >= '1' && symbol <= '8') {
            // A digit skips that many empty files. 0 and 9 do not reach this branch and are
            // refused below as unknown letters.
            file += symbol - '0';
            if (file > 8) return Refuse(fen, "a rank longer than eight files");
        } else {
            const bool white = symbol >= 'A' && symbol <= 'Z';
            const char lower = white ? static_cast<char>(symbol - 'A' + 'a') : symbol;
            const int type = PieceTypeFromSymbol(lower);
            if (type == Piece::None) return Refuse(fen, std::string("unknown letter '") + symbol + "'");
            // Checked before the write, so the index below stays within the 64 squares.
            if (file > 7) return Refuse(fen, "a rank longer than eight files");
            info.squares[rank * 8 + file] = type | (white ? Piece::White : Piece::Black);
            file++;
        }
    }
    // Catches text that ends early: "8/8" stops at rank 6, and a short last rank leaves file below
    // 8.
    if (rank != 0 || file != 8) return Refuse(fen, "not eight ranks of eight files");

    // what the piece lists hold: one king, 8 pawns, 10 knights, bishops and rooks, 9 queens
    int counts[2][8] = {};
    // Index 0 is White and 1 is Black, as in the counts.
    int kingSquare[2] = {-1, -1};
    for (int square = 0; square < 64; square++) {
        const int piece = info.squares[square];
        if (piece == Piece::None) continue;
        const int c = Piece::IsColour(piece, Piece::White) ? 0 : 1;
        const int type = Piece::PieceType(piece);
        counts[c][type]++;
        if (type == Piece::King) kingSquare[c] = square;
        if (type == Piece::Pawn && (square < 8 || square >= 56)) return Refuse(fen, "a pawn on the first or last rank");
    }
    for (int c = 0; c < 2; c++) {
        // Exactly one king each also guarantees that both king squares are set before the attack
        // test uses one as an index.
        if (counts[c][Piece::King] != 1) return Refuse(fen, "not one king a side");
        if (counts[c][Piece::Pawn] > 8 || counts[c][Piece::Knight] > 10 || counts[c][Piece::Bishop] > 10 ||
            counts[c][Piece::Rook] > 10 || counts[c][Piece::Queen] > 9) {
            return Refuse(fen, "more pieces of a kind than a side can have");
        }
    }

    // any other letter is no side: reading it as Black would play a position nobody gave
    if (fields[1] != "w" && fields[1] != "b") return Refuse(fen, "the side to move is neither w nor b");
    info.whiteToMove = fields[1] == "w";
    const int moverColour = info.whiteToMove ? Piece::White : Piece::Black;
    // The index of the side that is not to move, whose king must not be capturable at once.
    const int waiting = info.whiteToMove ? 1 : 0;
    if (SquareAttacked(info.squares, kingSquare[waiting], moverColour)) {
        return Refuse(fen, "the side not to move is in check");
    }

    // A missing field claims all four rights, and the home-square test below removes those that
    // the placement does not support. A "-" contains none of the letters, so it claims nothing.
    const std::string_view castling = fields.size() > 2 ? fields[2] : std::string_view("KQkq");
    info.whiteCastleKingside = castling.find('K') != std::string_view::npos;
    info.whiteCastleQueenside = castling.find('Q') != std::string_view::npos;
    info.blackCastleKingside = castling.find('k') != std::string_view::npos;
    info.blackCastleQueenside = castling.find('q') != std::string_view::npos;
    // Clears a claimed right unless both the king and the rook stand on their starting squares.
    // For "K" that means a white king on e1 and a white rook on h1.
    auto keepRight = [&](bool& right, int king, int rook, int colour, const char* name) {
        if (right && !(info.squares[king] == (Piece::King | colour) && info.squares[rook] == (Piece::Rook | colour))) {
            engine::Log::Warning(std::string("Chess: FEN castling right ") + name +
                                 " dropped: king or rook not at home: \"" + std::string(fen) + "\"");
            right = false;
        }
    };
    using BR = BoardRepresentation;
    keepRight(info.whiteCastleKingside, BR::e1, BR::h1, Piece::White, "K");
    keepRight(info.whiteCastleQueenside, BR::e1, BR::a1, Piece::White, "Q");
    keepRight(info.blackCastleKingside, BR::e8, BR::h8, Piece::Black, "k");
    keepRight(info.blackCastleQueenside, BR::e8, BR::a8, Piece::Black, "q");

    if (fields.size() > 3 && !fields[3].empty()) {
        // Only the file letter is read; the rank follows from the side to move. A "-" is not a
        // file name, so it is passed over without a warning.
        const size_t index = BR::fileNames.find(fields[3][0]);
        if (index != std::string_view::npos) {
            const int epFile = static_cast<int>(index);
            // the pawn that just moved two stands beside the passed square, both squares behind it empty
            const int pawnRank = info.whiteToMove ? 4 : 3;
            const int step = info.whiteToMove ? 8 : -8;
            // With White to move and "e6" given, the file is 4 and the pawn must be on 36 (e5),
            // with 44 (e6) and 52 (e7) empty. With Black to move the step runs the other way.
            const int pawnSquare = pawnRank * 8 + epFile;
            const int opponent = info.whiteToMove ? Piece::Black : Piece::White;
            if (info.squares[pawnSquare] == (Piece::Pawn | opponent) && info.squares[pawnSquare + step] == Piece::None &&
                info.squares[pawnSquare + 2 * step] == Piece::None) {
                // Stored as file + 1, the same form as in the game-state word, which leaves 0 free
                // to mean no en-passant file.
                info.epFile = epFile + 1;
            } else {
                engine::Log::Warning("Chess: FEN en-passant square dropped: no pawn just moved two: \"" +
                                     std::string(fen) + "\"");
            }
        }
    }

    info.fiftyMovePlyCount = ParseCounter(fields, 4);
    const int moveNumber = ParseCounter(fields, 5);
    // Turns the full-move number into half-moves played: move 3 with Black to move gives 2 * 2 + 1
    // = 5. A missing or zero move number counts as the first move.
    info.plyCount = (moveNumber > 0 ? (moveNumber - 1) * 2 : 0) + (info.whiteToMove ? 0 : 1);
    return info;
}

// Writes all six fields from the board's current state, ranks from the eighth down to the first.
std::string FenUtility::CurrentFen(const Board& board) {
    std::string fen;
    for (int rank = 7; rank >= 0; rank--) {
        int numEmptyFiles = 0;
        for (int file = 0; file < 8; file++) {
            const int piece = board.Square[rank * 8 + file];
            if (piece == Piece::None) {
                numEmptyFiles++;
                continue;
            }
            // A run of empty squares is written as one digit once a piece ends it; a run that
            // reaches the edge is written after the file loop. A lone white pawn on e4 gives
            // "4P3".
            if (numEmptyFiles != 0) {
                fen += std::to_string(numEmptyFiles);
                numEmptyFiles = 0;
            }
            const bool isBlack = Piece::IsColour(piece, Piece::Black);
            char letter = ' ';
            switch (Piece::PieceType(piece)) {
                case Piece::Rook: letter = 'R'; break;
                case Piece::Knight: letter = 'N'; break;
                case Piece::Bishop: letter = 'B'; break;
                case Piece::Queen: letter = 'Q'; break;
                case Piece::King: letter = 'K'; break;
                case Piece::Pawn: letter = 'P'; break;
                default: break;
            }
            // Shifts the letter into lower case for Black, since the switch yields capitals only.
            fen += isBlack ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
        if (numEmptyFiles != 0) fen += std::to_string(numEmptyFiles);
        if (rank != 0) fen += '/';
    }

    fen += ' ';
    fen += board.WhiteToMove ? 'w' : 'b';

    const uint32_t state = board.currentGameState;
    std::string castling;
    // The four lowest bits are the rights in the order K, Q, k, q, so the letters come out in the
    // usual FEN order.
    if (state & 1) castling += 'K';
    if (state & 2) castling += 'Q';
    if (state & 4) castling += 'k';
    if (state & 8) castling += 'q';
    fen += ' ';
    fen += castling.empty() ? "-" : castling;

    // Undoes the + 1 of the stored file, so an empty field becomes -1. A stored 5 gives file 4,
    // the letter e.
    const int epFile = static_cast<int>((state >> 4) & 15) - 1;
    fen += ' ';
    if (epFile >= 0) {
        fen += BoardRepresentation::fileNames[epFile];
        // The passed square lies behind the pawn of the side that just moved: on rank 6 when White
        // is to move, on rank 3 when Black is.
        fen += board.WhiteToMove ? '6' : '3';
    } else {
        fen += '-';
    }

    // Taken from the board's own counter, because the one packed into the state word dates from
    // before the last move.
    fen += ' ' + std::to_string(board.fiftyMoveCounter);
    // Integer division pairs White's and Black's half-moves: plies 4 and 5 both give move 3,
    // matching how the reader derives the ply count.
    fen += ' ' + std::to_string(board.plyCount / 2 + 1);
    return fen;
}

}  // namespace Chess
