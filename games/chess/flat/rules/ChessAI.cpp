/*
 * Lists moves on a grid of signed codes and chooses one by a recursive search that carries a
 * running material count. NextMove copies the board, counts it once and hands each root move to
 * Search, which calls itself one ply shallower with the side flipped. Both adjust the count by the
 * taken piece instead of recounting, so the board and the count must change and be restored
 * together. No state outlives a call. The AIText functions turn boards and moves into text and
 * build a grid from ChessRules.
 */
#include "games/chess/flat/rules/ChessAI.h"

#include <algorithm>
#include <cstdlib>

namespace MultiplayerGames::FlatChess {

namespace {

bool OnBoard(int r, int c) { return r >= 0 && r < 8 && c >= 0 && c < 8; }
// Code 0 is neither Own nor Other, so callers test for an empty cell separately. Any turn but 1 is
// treated as black here.
bool Own(int code, int turn) { return turn == 1 ? code > 0 : code < 0; }
bool Other(int code, int turn) { return turn == 1 ? code < 0 : code > 0; }
// Signed material of a code: + for white.
int Signed(int code) { return code > 0 ? ChessAI::GetPieceValue(code) : -ChessAI::GetPieceValue(code); }

// Walks one direction until the edge or the first piece. Empty cells are added, an enemy piece is
// added as the last cell, an own piece ends the walk unadded. dr and dc must not both be 0, or the
// loop would never leave the board.
void Ray(const AIBoard& b, AICell from, int dr, int dc, int turn, std::vector<AIMove>& out) {
    for (int r = from.row + dr, c = from.column + dc; OnBoard(r, c); r += dr, c += dc) {
        const int code = b[r][c];
        if (code == 0) {
            out.push_back({from, {r, c}});
            continue;
        }
        if (Other(code, turn)) out.push_back({from, {r, c}});
        return;
    }
}

void IfOpen(const AIBoard& b, AICell from, int r, int c, int turn, std::vector<AIMove>& out) {
    if (OnBoard(r, c) && (b[r][c] == 0 || Other(b[r][c], turn))) out.push_back({from, {r, c}});
}

}  // namespace

// A king's 100 outweighs everything else a side starts with: 8 pawns, 2 knights, 2 bishops, 2
// rooks and a queen make 8 + 6 + 6 + 10 + 9 = 39. Code 0 and unknown codes count nothing, so
// Signed may be given an empty cell.
int ChessAI::GetPieceValue(int code) {
    switch (std::abs(code)) {
        case 1: return 1;
        case 2: return 3;
        case 3: return 3;
        case 4: return 5;
        case 5: return 9;
        case 6: return 100;
        default: return 0;
    }
}

bool ChessAI::IsValidMove(const AIBoard&, int row, int column) { return OnBoard(row, column); }
// Unlike Other, a turn that is neither 1 nor -1 gives false.
bool ChessAI::IsEnemy(int code, int turn) { return turn == -1 ? code > 0 : turn == 1 && code < 0; }

// What stood on the target is lost, so a caller that wants to take the move back must read that
// cell first, as NextMove does.
void ChessAI::ApplyMoveToState(AIBoard& board, AICell from, AICell to) {
    board[to.row][to.column] = board[from.row][from.column];
    board[from.row][from.column] = 0;
}

void ChessAI::GenerateDiagonalMoves(const AIBoard& b, AICell from, int turn, std::vector<AIMove>& out) {
    Ray(b, from, -1, -1, turn, out);
    Ray(b, from, -1, 1, turn, out);
    Ray(b, from, 1, -1, turn, out);
    Ray(b, from, 1, 1, turn, out);
}

void ChessAI::GenerateStraightMoves(const AIBoard& b, AICell from, int turn, std::vector<AIMove>& out) {
    Ray(b, from, -1, 0, turn, out);
    Ray(b, from, 1, 0, turn, out);
    Ray(b, from, 0, -1, turn, out);
    Ray(b, from, 0, 1, turn, out);
}

// The side comes from `turn`, not from the sign of the code, so `from` must hold a piece of that
// side. The order in which moves are added matters: at the root the earlier of two equal moves is
// kept.
void ChessAI::GenerateMovesForPiece(const AIBoard& b, AICell from, int turn, std::vector<AIMove>& out) {
    const int r = from.row, c = from.column;
    switch (std::abs(b[r][c])) {
        case 1: {
            // White moves towards row 0, so its step is -1. A pawn on the last row has no cell
            // ahead and adds nothing.
            const int f = turn == 1 ? -1 : 1;
            if (OnBoard(r + f, c) && b[r + f][c] == 0) out.push_back({from, {r + f, c}});
            // A white pawn on row 6 needs rows 5 and 4 empty, a black one on row 1 needs rows 2
            // and 3.
            if (r == (turn == 1 ? 6 : 1) && OnBoard(r + 2 * f, c) && b[r + f][c] == 0 && b[r + 2 * f][c] == 0)
                out.push_back({from, {r + 2 * f, c}});
            for (int dc : {1, -1})
                if (OnBoard(r + f, c + dc) && Other(b[r + f][c + dc], turn)) out.push_back({from, {r + f, c + dc}});
            break;
        }
        case 2: {
            const int jumps[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
            for (const auto& j : jumps) IfOpen(b, from, r + j[0], c + j[1], turn, out);
            break;
        }
        case 3: GenerateDiagonalMoves(b, from, turn, out); break;
        case 4: GenerateStraightMoves(b, from, turn, out); break;
        case 5:
            GenerateDiagonalMoves(b, from, turn, out);
            GenerateStraightMoves(b, from, turn, out);
            break;
        case 6: {
            const int steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
            for (const auto& s : steps) IfOpen(b, from, r + s[0], c + s[1], turn, out);
            break;
        }
        default: break;
    }
}

std::vector<AIMove> ChessAI::GenerateAllPossibleMoves(const AIBoard& b, int turn) {
    std::vector<AIMove> out;
    out.reserve(48);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (Own(b[r][c], turn)) GenerateMovesForPiece(b, {r, c}, turn, out);
    return out;
}

int ChessAI::EvaluateBoard(const AIBoard& b, int turn) {
    int sum = 0;
    for (const auto& row : b)
        for (int code : row) sum += Signed(code);
    return turn == 1 ? sum : -sum;
}

// Counts the board once, from white's side, because Search expects that sign for either turn. The
// board is changed during the call but is back as it was on return.
int ChessAI::Minimax(AIBoard& board, int depth, long long alpha, long long beta, int turn) {
    return Search(board, depth, alpha, beta, turn, EvaluateBoard(board, 1));
}

// `material` is white's lead on the board as it stands, whatever the turn. Depth must start at 0
// or more, since the recursion ends on exactly 0.
int ChessAI::Search(AIBoard& b, int depth, long long alpha, long long beta, int turn, int material) {
    if (depth == 0) return turn == 1 ? material : -material;
    std::vector<AIMove> moves = GenerateAllPossibleMoves(b, turn);
    // captures first: the value is the same, the cut-offs come sooner
    std::stable_partition(moves.begin(), moves.end(), [&](const AIMove& m) { return b[m.to.row][m.to.column] != 0; });
    // A side with no moves keeps this start value, the worst possible for it.
    int best = turn == 1 ? kMinScore : kMaxScore;
    for (const AIMove& m : moves) {
        const int taken = b[m.to.row][m.to.column];
        b[m.to.row][m.to.column] = b[m.from.row][m.from.column];
        b[m.from.row][m.from.column] = 0;
        // Taking away the signed value works for both colours: when white takes a black queen,
        // Signed gives -9 and the lead rises by 9; when black takes a white rook, it falls by 5.
        const int value = Search(b, depth - 1, alpha, beta, -turn, material - Signed(taken));
        // The move is undone before the cut-off tests below, so leaving the loop early still hands
        // the caller an unchanged board.
        b[m.from.row][m.from.column] = b[m.to.row][m.to.column];
        b[m.to.row][m.to.column] = taken;
        if (turn == 1) {
            best = std::max(best, value);
            alpha = std::max<long long>(alpha, best);
            if (alpha >= beta) break;
        } else {
            best = std::min(best, value);
            beta = std::min<long long>(beta, best);
            if (beta <= alpha) break;
        }
    }
    return best;
}

// Works on its own copy, so the caller's board stays untouched. `level` must be at least 1: the
// root move uses one ply and Search gets the rest.
std::optional<AIMove> ChessAI::NextMove(const AIBoard& board, int turn, int level, const std::function<bool(const AIMove&)>& allowed) {
    AIBoard b = board;
    const int material = EvaluateBoard(b, 1);
    std::optional<AIMove> chosen;
    int bestValue = turn == -1 ? kMaxScore : kMinScore;
    // The list is made once from the root position, so each pass must restore the board before the
    // next move is tried.
    for (const AIMove& m : GenerateAllPossibleMoves(b, turn)) {
        if (allowed && !allowed(m)) continue;
        // nothing can be strictly better than the extreme
        if (bestValue == (turn == -1 ? kMinScore : kMaxScore)) break;
        const int taken = b[m.to.row][m.to.column];
        ApplyMoveToState(b, m.from, m.to);
        const int after = material - Signed(taken);
        bool better;
        if (turn == -1) {
            // The window is one point wide and only answers whether the move beats the best so
            // far. With bestValue 3 for black it is (2, 3): a result of 2 or less is better, 3 or
            // more is not. Equal values fail the strict test, which keeps the earlier move.
            better = Search(b, level - 1, static_cast<long long>(bestValue) - 1, bestValue, 1, after) < bestValue;
            // Only a move known to be better is searched again, now with a window wide enough to
            // give its exact value.
            if (better) bestValue = Search(b, level - 1, kMinScore, bestValue, 1, after);
        } else {
            better = Search(b, level - 1, bestValue, static_cast<long long>(bestValue) + 1, -1, after) > bestValue;
            if (better) bestValue = Search(b, level - 1, bestValue, kMaxScore, -1, after);
        }
        b[m.from.row][m.from.column] = b[m.to.row][m.to.column];
        b[m.to.row][m.to.column] = taken;
        if (better) chosen = m;
    }
    return chosen;
}

namespace AIText {

AIBoard InitializeDefaultBoard() {
    AIBoard b{};
    const int back[8] = {4, 2, 3, 5, 6, 3, 2, 4};
    for (int c = 0; c < 8; ++c) {
        b[0][c] = -back[c];
        b[1][c] = -1;
        b[6][c] = 1;
        b[7][c] = back[c];
    }
    return b;
}

// Row 6, column 4 becomes 'e' and '0' + 8 - 6 = '2'. Cells must be on the board, as no range is
// tested.
std::string ConvertToAlgebraicNotation(AIMove m) {
    std::string s(4, ' ');
    s[0] = static_cast<char>('a' + m.from.column);
    s[1] = static_cast<char>('0' + 8 - m.from.row);
    s[2] = static_cast<char>('a' + m.to.column);
    s[3] = static_cast<char>('0' + 8 - m.to.row);
    return s;
}

// On false `out` may already be partly written: a bad origin is stored before it is rejected, and
// the target is then not read.
bool ParseAlgebraicNotation(const std::string& text, AIMove& out) {
    if (text.size() < 4) return false;
    auto cell = [](char file, char rank, AICell& c) {
        // 'e' and '2' give column 4 and row 8 - 2 = 6. Capital letters fall below column 0 and
        // ranks 0 and 9 give rows 8 and -1, so the range test rejects them.
        c = {8 - (rank - '0'), file - 'a'};
        return c.row >= 0 && c.row < 8 && c.column >= 0 && c.column < 8;
    };
    return cell(text[0], text[1], out.from) && cell(text[2], text[3], out.to);
}

char ConvertPieceToChar(int code) {
    static const char names[] = " pnbrqk";
    const int a = std::abs(code);
    if (a < 1 || a > 6) return ' ';
    const char c = names[a];
    return code > 0 ? static_cast<char>(c - 'a' + 'A') : c;
}

// Runs of empty cells are written as a digit before the next piece or at the row's end: a lone
// white pawn in column 4 gives "4P3".
std::string ConvertStateToFEN(const AIBoard& board) {
    std::string fen;
    for (int r = 0; r < 8; ++r) {
        int empty = 0;
        for (int c = 0; c < 8; ++c) {
            if (board[r][c] == 0) {
                ++empty;
                continue;
            }
            if (empty) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += ConvertPieceToChar(board[r][c]);
        }
        if (empty) fen += static_cast<char>('0' + empty);
        if (r < 7) fen += '/';
    }
    // These closing fields are the same for every board, so side to move and castling rights can't
    // be read from them.
    return fen + " w - - 0 1";
}

// Only kind, colour and cell are carried over; hasMoved, check marks and en passant have no place
// in the grid. White's king on (4, 0) lands on row 7, column 4 as 6.
AIBoard FromRules(const ChessRules& rules) {
    AIBoard b{};
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const int id = rules.board[x][y];
            if (id == -1) continue;
            const RulePiece& p = rules.pieces[id];
            int code = 0;
            switch (p.kind) {
                case PieceKind::Pawn: code = 1; break;
                case PieceKind::Knight: code = 2; break;
                case PieceKind::Bishop: code = 3; break;
                case PieceKind::Rook: code = 4; break;
                case PieceKind::Queen: code = 5; break;
                case PieceKind::King: code = 6; break;
            }
            const AICell c = CellOf({x, y});
            b[c.row][c.column] = p.isWhite ? code : -code;
        }
    return b;
}

}  // namespace AIText

}  // namespace MultiplayerGames::FlatChess
