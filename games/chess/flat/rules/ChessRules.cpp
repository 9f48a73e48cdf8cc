/*
 * Keeps a chess position and works out paths, legal moves, check and the end of the game. The
 * position is held twice, as piece records with their cells and as a grid of piece ids, and both
 * must agree after each change. CheckPathing asks GetState about target cells; GetState plays the
 * move on trial and calls isCheckVerif, which calls CheckPathing again for the opponent. The flag
 * checkVerificationInProcess stops that circle: while it is set, GetState reports plain occupancy.
 * Move changes the position for good, and Perft counts move trees on copies.
 */
#include "games/chess/flat/rules/ChessRules.h"

#include <algorithm>
#include <cstdlib>

namespace MultiplayerGames::FlatChess {

const char* GameStateName(GameState s) {
    switch (s) {
        case GameState::INGAME: return "INGAME";
        case GameState::WHITE_WIN: return "WHITE_WIN";
        case GameState::BLACK_WIN: return "BLACK_WIN";
        case GameState::PAT: return "PAT";
        case GameState::NULLE: return "NULLE";
    }
    return "";
}

const std::array<PieceKind, 16>& ChessRules::PieceOrder() {
    using K = PieceKind;
    static const std::array<PieceKind, 16> order = {K::Pawn, K::Pawn,   K::Pawn,   K::Pawn,  K::Pawn, K::Pawn,
                                                    K::Pawn, K::Pawn,   K::Rook,   K::Knight, K::Bishop, K::Queen,
                                                    K::King, K::Bishop, K::Knight, K::Rook};
    return order;
}

// Empty has to be -1 because 0 is a valid id, so the zeroed arrays of a new object are not yet an
// empty board.
void ChessRules::Clear() {
    pieces.clear();
    for (auto& column : board) column.fill(-1);
    for (auto& column : enPassant) column.fill(-1);
    enPassantCell.reset();
    whiteKing = blackKing = -1;
    checkVerificationInProcess = false;
    gameState = GameState::INGAME;
}

void ChessRules::SetUp() {
    Clear();
    for (bool white : {true, false}) {
        const int pawnRow = white ? 1 : 6, backRow = white ? 0 : 7;
        // For i = 12 the piece is a king and the column 12 % 8 = 4, so white's king gets id 12 and
        // black's 28.
        for (int i = 0; i < 16; ++i) AddPiece(PieceOrder()[i], white, {i % 8, i < 8 ? pawnRow : backRow});
    }
}

// A piece given an off-board cell is recorded but not put on the grid. One already on the cell is
// overwritten there without being marked dead. The push may move the vector's storage, so
// references into `pieces` must not be used across this call.
int ChessRules::AddPiece(PieceKind kind, bool isWhite, Coord cell, bool hasMoved) {
    RulePiece p;
    p.kind = kind;
    p.isWhite = isWhite;
    p.hasMoved = hasMoved;
    p.cell = cell;
    pieces.push_back(p);
    const int id = static_cast<int>(pieces.size()) - 1;
    if (OnBoard(cell)) board[cell.x][cell.y] = id;
    if (kind == PieceKind::King) (isWhite ? whiteKing : blackKing) = id;
    return id;
}

// `c` and the piece's own cell must be on the board, since both are used as indexes unchecked. The
// position is changed during the trial and fully restored before the answer is given.
CellState ChessRules::GetState(int p, Coord c) {
    RulePiece& mover = pieces[p];
    if (!checkVerificationInProcess) {
        checkVerificationInProcess = true;
        const int held = board[c.x][c.y];
        const Coord old = mover.cell;
        board[c.x][c.y] = p;
        board[old.x][old.y] = -1;
        // The record must follow the grid, because isCheckVerif reads the king's cell from it;
        // without this a king's own move would be tested on its old cell.
        mover.cell = c;
        // a pawn taking en passant also lifts the pawn it takes
        int lifted = -1;
        // Lifting matters when the two pawns stand between the king and a rook on one row: both
        // leave it, and the king may be open to attack.
        if (mover.kind == PieceKind::Pawn && held == -1 && enPassant[c.x][c.y] != -1) {
            lifted = enPassant[c.x][c.y];
            const Coord l = pieces[lifted].cell;
            if (board[l.x][l.y] == lifted) board[l.x][l.y] = -1;
            else lifted = -1;
        }
        const bool attacked = isCheckVerif(!mover.isWhite);
        if (lifted != -1) board[pieces[lifted].cell.x][pieces[lifted].cell.y] = lifted;
        mover.cell = old;
        board[old.x][old.y] = p;
        board[c.x][c.y] = held;
        checkVerificationInProcess = false;
        if (attacked) {
            if (held == -1) return CellState::CHECK;
            const int king = KingOf(mover.isWhite);
            // CHECK_ENEMY also comes back for an own piece on the cell when the king isn't marked.
            // CreateCellPath and KnightPath treat both answers as blocked.
            if (pieces[held].isWhite == mover.isWhite && king != -1 && pieces[king].isCheck) return CellState::CHECK_FRIEND;
            return CellState::CHECK_ENEMY;
        }
    }
    const int held = board[c.x][c.y];
    if (held != -1) return pieces[held].isWhite == mover.isWhite ? CellState::FRIEND : CellState::ENEMY;
    if (enPassant[c.x][c.y] != -1) return CellState::PASSANT;
    return CellState::FREE;
}

// An empty cell that leaves the king attacked is skipped, but the walk goes on, since a cell
// farther along may block the attack. An occupied one ends the walk. PASSANT counts as empty here,
// as only pawns take that way.
void ChessRules::CreateCellPath(int p, int dx, int dy, int steps, std::vector<Coord>& out) {
    const Coord from = pieces[p].cell;
    for (int i = 1; i <= steps; ++i) {
        const Coord c{from.x + dx * i, from.y + dy * i};
        if (!OnBoard(c)) continue;
        const CellState s = GetState(p, c);
        if (s == CellState::FRIEND || s == CellState::CHECK_ENEMY || s == CellState::CHECK_FRIEND) return;
        if (s == CellState::CHECK) continue;
        out.push_back(c);
        if (s == CellState::ENEMY) return;
    }
}

void ChessRules::KnightPath(int p, std::vector<Coord>& out) {
    const Coord from = pieces[p].cell;
    for (int d : {1, -1}) {
        const Coord jumps[4] = {{from.x - 2, from.y + d}, {from.x - 1, from.y + 2 * d}, {from.x + 2, from.y + d}, {from.x + 1, from.y + 2 * d}};
        for (const Coord& c : jumps) {
            if (!OnBoard(c)) continue;
            const CellState s = GetState(p, c);
            if (s == CellState::FRIEND || s == CellState::CHECK || s == CellState::CHECK_ENEMY || s == CellState::CHECK_FRIEND) continue;
            out.push_back(c);
        }
    }
}

void ChessRules::PawnPath(int p, std::vector<Coord>& out) {
    const RulePiece& pawn = pieces[p];
    const int z = pawn.isWhite ? 1 : -1, s = z;
    const Coord from = pawn.cell;
    // A diagonal is open only for a capture, so a FREE cell is refused. During the check test this
    // leaves out empty diagonals; the forward steps may be listed but can't hold a king.
    auto diagonal = [&](Coord c) {
        if (!OnBoard(c)) return;
        const CellState st = GetState(p, c);
        if (st == CellState::ENEMY || st == CellState::PASSANT) out.push_back(c);
    };
    diagonal({from.x - z, from.y + z});
    const Coord one{from.x, from.y + s};
    if (OnBoard(one)) {
        const CellState st = GetState(p, one);
        if (st == CellState::FREE) out.push_back(one);
        // a single step that would leave the king attacked still lets the double step be tried
        if ((st == CellState::FREE || st == CellState::CHECK) && !pawn.hasMoved) {
            const Coord two{from.x, from.y + 2 * s};
            if (OnBoard(two) && GetState(p, two) == CellState::FREE) out.push_back(two);
        }
    }
    diagonal({from.x + z, from.y + z});
}

void ChessRules::CastlingPath(int p, std::vector<Coord>& out) {
    const RulePiece& king = pieces[p];
    // an unmoved king stands on its start cell in play; set-ups may place one elsewhere
    if (king.cell.x != 4) return;
    const int y = king.cell.y;
    // With the flag set these calls skip the trial and tell only who stands there. That is needed
    // for the rook cells, where a trial would put the king on its own rook, and for column 1,
    // which must be empty but may be attacked.
    checkVerificationInProcess = true;
    const CellState a = GetState(p, {0, y}), h = GetState(p, {7, y}), b = GetState(p, {1, y});
    checkVerificationInProcess = false;
    auto unmoved = [&](int x) {
        const int id = board[x][y];
        return id != -1 && !pieces[id].hasMoved && pieces[id].kind == PieceKind::Rook;
    };
    // The king's target and the cell it crosses get the full trial, so both must be empty and not
    // attacked. king.isCheck is the mark left by Move, not a new test.
    if (a == CellState::FRIEND && unmoved(0) && b == CellState::FREE && GetState(p, {2, y}) == CellState::FREE &&
        GetState(p, {3, y}) == CellState::FREE && !king.isCheck)
        out.push_back({2, y});
    if (h == CellState::FRIEND && unmoved(7) && GetState(p, {5, y}) == CellState::FREE && GetState(p, {6, y}) == CellState::FREE &&
        !king.isCheck)
        out.push_back({6, y});
}

std::vector<Coord> ChessRules::CheckPathing(int p) {
    std::vector<Coord> out;
    if (p < 0 || p >= static_cast<int>(pieces.size()) || !pieces[p].alive) return out;
    const RulePiece& piece = pieces[p];
    switch (piece.kind) {
        case PieceKind::Knight: KnightPath(p, out); return out;
        case PieceKind::Pawn: PawnPath(p, out); return out;
        default: break;
    }
    // mx, my and mz are the reach along rows, columns and diagonals. The king keeps 1 for each; a
    // reach of 0 makes CreateCellPath add nothing.
    int mx = 1, my = 1, mz = 1;
    if (piece.kind == PieceKind::Bishop) mx = my = 0, mz = 7;
    if (piece.kind == PieceKind::Rook) mx = my = 7, mz = 0;
    if (piece.kind == PieceKind::Queen) mx = my = mz = 7;
    CreateCellPath(p, 1, 0, mx, out);
    CreateCellPath(p, -1, 0, mx, out);
    CreateCellPath(p, 0, 1, my, out);
    CreateCellPath(p, 0, -1, my, out);
    CreateCellPath(p, 1, 1, mz, out);
    CreateCellPath(p, -1, 1, mz, out);
    CreateCellPath(p, -1, -1, mz, out);
    CreateCellPath(p, 1, -1, mz, out);
    // The flag must be off here: CastlingPath ends by clearing it, which in the middle of a check
    // test would switch the trials back on.
    if (piece.kind == PieceKind::King && !piece.hasMoved && !checkVerificationInProcess) CastlingPath(p, out);
    return out;
}

// Call with the flag set, as GetState and Move do; then a pinned piece still gives check. The grid
// is scanned rather than `pieces`, so a piece covered by a trial capture doesn't attack. Without a
// living king the answer is false.
bool ChessRules::isCheckVerif(bool attackingSideIsWhite) {
    const int king = KingOf(!attackingSideIsWhite);
    if (king == -1 || !pieces[king].alive) return false;
    const Coord target = pieces[king].cell;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y) {
            const int id = board[x][y];
            if (id == -1 || pieces[id].isWhite != attackingSideIsWhite) continue;
            const std::vector<Coord> attacked = CheckPathing(id);
            if (std::find(attacked.begin(), attacked.end(), target) != attacked.end()) return true;
        }
    return false;
}

bool ChessRules::PossibleMove(bool isWhite) {
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y) {
            const int id = board[x][y];
            if (id != -1 && pieces[id].isWhite == isWhite && !CheckPathing(id).empty()) return true;
        }
    return false;
}

std::vector<LegalMove> ChessRules::LegalMoves(bool isWhite) {
    std::vector<LegalMove> moves;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y) {
            const int id = board[x][y];
            if (id == -1 || pieces[id].isWhite != isWhite) continue;
            for (const Coord& c : CheckPathing(id)) moves.push_back({id, c});
        }
    return moves;
}

// Tests the piece's paths only, not whose turn it is or whether the game is over. A dead piece or
// an unknown id gives false.
bool ChessRules::IsLegal(int p, Coord to) {
    const std::vector<Coord> cells = CheckPathing(p);
    return std::find(cells.begin(), cells.end(), to) != cells.end();
}

// The record stays in `pieces`, so ids held elsewhere keep their meaning. The grid cell is cleared
// only if it still holds this piece.
void ChessRules::Kill(int p) {
    RulePiece& piece = pieces[p];
    piece.alive = false;
    if (OnBoard(piece.cell) && board[piece.cell.x][piece.cell.y] == p) board[piece.cell.x][piece.cell.y] = -1;
}

// Whatever stands on the target is overwritten without being marked dead, so Move calls Kill
// first.
void ChessRules::Place(int p, Coord c) {
    RulePiece& piece = pieces[p];
    if (OnBoard(piece.cell) && board[piece.cell.x][piece.cell.y] == p) board[piece.cell.x][piece.cell.y] = -1;
    board[c.x][c.y] = p;
    piece.cell = c;
    piece.hasMoved = true;
}

MoveReport ChessRules::Move(int p, Coord to) {
    MoveReport r;
    if (p < 0 || p >= static_cast<int>(pieces.size()) || !pieces[p].alive || !OnBoard(to)) return r;
    r.valid = true;
    r.mover = p;
    // A copy, because the code below needs the cell and hasMoved from before the move, while Place
    // changes the record and AddPiece may move it.
    const RulePiece mover = pieces[p];
    r.from = mover.cell;
    r.to = to;
    r.sound = board[to.x][to.y] != -1 ? "pick" : "move";
    if (const int own = KingOf(mover.isWhite); own != -1) pieces[own].isCheck = false;

    if (const int held = board[to.x][to.y]; held != -1) {
        r.killed = held;
        Kill(held);
    } else if (mover.kind == PieceKind::Pawn && enPassant[to.x][to.y] != -1) {
        r.killed = enPassant[to.x][to.y];
        Kill(r.killed);
    }
    // A king going from column 4 to 6 brings the rook from 7 to 5; going to 2 brings it from 0 to
    // 3.
    if (mover.kind == PieceKind::King && !mover.hasMoved && r.from.x == 4 && to.y == r.from.y && std::abs(to.x - r.from.x) == 2) {
        r.rookFrom = {to.x == 6 ? 7 : 0, to.y};
        r.rookTo = {to.x == 6 ? 5 : 3, to.y};
        r.rook = board[r.rookFrom.x][r.rookFrom.y];
        if (r.rook != -1) Place(r.rook, r.rookTo);
    }
    Place(p, to);
    // The right to take en passant lasts for one reply, so the old mark goes before a new one may
    // be set.
    if (enPassantCell) {
        enPassant[enPassantCell->x][enPassantCell->y] = -1;
        enPassantCell.reset();
    }
    if (mover.kind == PieceKind::Pawn && std::abs(to.y - r.from.y) == 2) {
        // A pawn going from row 1 to row 3 passes row (1 + 3) / 2 = 2, and that cell then points
        // to its id.
        const Coord passed{r.from.x, (r.from.y + to.y) / 2};
        enPassant[passed.x][passed.y] = p;
        enPassantCell = passed;
        r.doubleStep = true;
    }
    if (mover.kind == PieceKind::Pawn && (to.y == 7 || to.y == 0)) {
        // The pawn leaves the grid first, then the queen enters under a new id. r.mover still
        // names the dead pawn.
        Kill(p);
        r.queen = AddPiece(PieceKind::Queen, mover.isWhite, to, true);
    }
    // the move is whole: now the check mark and the other side's game over
    checkVerificationInProcess = true;
    if (isCheckVerif(mover.isWhite)) {
        if (const int other = KingOf(!mover.isWhite); other != -1) pieces[other].isCheck = true;
        r.check = true;
        r.sound = "check";
    }
    // The flag has to be off again before PossibleMove, which would otherwise count moves that
    // leave the king attacked.
    checkVerificationInProcess = false;
    if (gameState == GameState::INGAME && !PossibleMove(!mover.isWhite)) {
        const int other = KingOf(!mover.isWhite);
        const bool marked = other != -1 && pieces[other].isCheck;
        // With no move left, a marked king means the mover has won and an unmarked one means PAT.
        // Once the state has left INGAME, later moves don't change it.
        gameState = !marked ? GameState::PAT : mover.isWhite ? GameState::WHITE_WIN : GameState::BLACK_WIN;
    }
    r.state = gameState;
    return r;
}

// Each move is played on a fresh copy because Move has no undo. The last ply is counted from the
// list without playing it: the start position gives 20 for depth 1 and 400 for depth 2.
std::uint64_t ChessRules::Perft(int depth, bool isWhite) const {
    if (depth <= 0) return 1;
    ChessRules here = *this;
    const std::vector<LegalMove> moves = here.LegalMoves(isWhite);
    if (depth == 1) return moves.size();
    std::uint64_t n = 0;
    for (const LegalMove& m : moves) {
        ChessRules child = here;
        child.Move(m.piece, m.to);
        n += child.Perft(depth - 1, !isWhite);
    }
    return n;
}

}  // namespace MultiplayerGames::FlatChess
