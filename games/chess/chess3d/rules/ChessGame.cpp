/*
 * Keeps the chess rules on an 8x8 board of piece pointers indexed [x][y], with Blue starting at y
 * 0 and Red at y 7. UpdateSide fills the legal move list of each piece of the side to move;
 * SelectPiece and MakeMove then work from those lists, and MakeMove ends by switching sides and
 * refreshing the lists for the opponent. Raw moves are generated first and filtered by playing
 * them on a copy of the board. Listeners are told of moves, captures, promotions, checks and
 * endings while MakeMove is still running, so the order of its steps matters to them.
 */
#include "games/chess/chess3d/rules/ChessGame.h"

#include <algorithm>
#include <map>

namespace MultiplayerGames::Chess3D {

namespace {

int Forward(PSide s) { return s == PSide::Blue ? 1 : -1; }

// Returns null for a square off the board as well as for an empty one, so callers can probe
// offsets without their own range check. Cell has no such check and needs a square on the board.
Piece* At(const Board& b, Point p) { return ChessGame::inBounds(p) ? b[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)] : nullptr; }
Piece*& Cell(Board& b, Point p) { return b[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)]; }

// Indexed by x. The king's place at x 4 and the rooks' at 0 and 7 are also assumed by the castling
// code and by Fen.
constexpr PType kBackRank[8] = {PType::Rook, PType::Knight, PType::Bishop, PType::Queen,
                                PType::King, PType::Bishop, PType::Knight, PType::Rook};

}  // namespace

const char* SideName(PSide s) { return s == PSide::Blue ? "Blue" : "Red"; }

const char* TypeName(PType t) {
    switch (t) {
        case PType::King: return "King";
        case PType::Queen: return "Queen";
        case PType::Rook: return "Rook";
        case PType::Bishop: return "Bishop";
        case PType::Knight: return "Knight";
        case PType::Pawn: return "Pawn";
    }
    return "";
}

// The set is symmetric, so the same offsets serve both for a knight's moves and for finding
// knights that attack a square.
const std::array<Point, 8> Piece::knight_offsets = {
    Point{1, 2}, Point{2, 1}, Point{2, -1}, Point{1, -2}, Point{-1, -2}, Point{-2, -1}, Point{-2, 1}, Point{-1, 2}};
const std::array<Point, 8> Piece::king_offsets = {
    Point{0, 1}, Point{1, 0}, Point{0, -1}, Point{-1, 0}, Point{1, 1}, Point{1, -1}, Point{-1, -1}, Point{-1, 1}};
const std::array<Point, 4> Piece::quadoffsets = {Point{1, 1}, Point{1, -1}, Point{-1, -1}, Point{-1, 1}};

Piece::Piece(PType type, PSide side, ChessGame* game) : myGame(game), myType(type), mySide(side) {}

Point Piece::MyLocation() const { return GetLocation(myGame->Gameboard); }

// Pieces do not store their square; it is found by pointer identity. That lets one piece be
// located on any board copy, and a captured piece gives {-1, -1}.
Point Piece::GetLocation(const Board& board) const {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (board[static_cast<size_t>(x)][static_cast<size_t>(y)] == this) return {x, y};
    return {-1, -1};
}

// Off-board squares and own pieces both count as blocked, so a sliding move needs no separate edge
// test.
TileTypes Piece::GetTileType(const Board& board, Point p) const {
    if (!ChessGame::inBounds(p)) return TileTypes::blocked;
    const Piece* other = At(board, p);
    if (!other) return TileTypes::free;
    return other->mySide == mySide ? TileTypes::blocked : TileTypes::enemy;
}

void Piece::AfterMove() {
    firstmove = false;
    lastmove = myGame->turn_count;
}

// Lists moves by movement pattern alone: apart from castling, nothing here checks whether the own
// king ends up attacked. UpdateMoves does that filtering. The board may be a copy, but the en
// passant test reads the turn count of the owning game.
std::vector<Move> Piece::GetRawMoves(const Board& board) const {
    std::vector<Move> moves;
    const Point at = GetLocation(board);
    if (at.x < 0) return moves;
    auto slide = [&](Point d) {
        // Free squares are added until something stops the line: an enemy is added as a capture
        // and ends it, while an own piece or the edge ends it without a move.
        for (Point p{at.x + d.x, at.y + d.y};; p = {p.x + d.x, p.y + d.y}) {
            const TileTypes t = GetTileType(board, p);
            if (t == TileTypes::free) {
                moves.emplace_back(p, MoveTypes::standard);
                continue;
            }
            if (t == TileTypes::enemy) moves.emplace_back(p, MoveTypes::standard);
            break;
        }
    };
    auto rookLines = [&] {
        for (int d : {-1, 1}) {
            slide({d, 0});
            slide({0, d});
        }
    };
    auto bishopLines = [&] {
        for (Point d : quadoffsets) slide(d);
    };
    switch (myType) {
        case PType::King: {
            for (Point o : king_offsets) {
                const Point p{at.x + o.x, at.y + o.y};
                if (GetTileType(board, p) != TileTypes::blocked) moves.emplace_back(p, MoveTypes::standard);
            }
            if (!firstmove) break;
            // Castling: every square between king and rook empty, and the king's start, crossing
            // and landing squares not attacked.
            const PSide enemy = ChessGame::altSide(mySide);
            const int row = mySide == PSide::Blue ? 0 : 7;
            if (at.y != row) break;
            for (int rookX : {0, 7}) {
                const Point rookAt{rookX, row};
                const Piece* rook = At(board, rookAt);
                if (!rook || rook->myType != PType::Rook || rook->mySide != mySide || !rook->firstmove) continue;
                const int d = rookX > at.x ? 1 : -1;
                bool clear = true;
                // For a king at x 4 this tests 5 and 6 towards the rook at 7, and 3, 2 and 1
                // towards the rook at 0.
                for (int x = at.x + d; x != rookX && clear; x += d) clear = At(board, {x, row}) == nullptr;
                if (!clear) continue;
                bool safe = true;
                // k = 0 is the king's own square, so castling out of check is refused. On the long
                // side only x 4, 3 and 2 are tested: the square at x 1 must be empty but may be
                // attacked.
                for (int k = 0; k <= 2 && safe; ++k) safe = !ChessGame::IsAttacked(board, {at.x + k * d, row}, enemy);
                if (!safe) continue;
                // With the king at x 4, the king lands on 6 and the rook on 5, or the king on 2
                // and the rook on 3.
                moves.emplace_back(Point{at.x + 2 * d, row}, MoveTypes::castle, rookAt, Point{at.x + d, row});
            }
            break;
        }
        case PType::Queen:
            rookLines();
            bishopLines();
            break;
        case PType::Rook: rookLines(); break;
        case PType::Bishop: bishopLines(); break;
        case PType::Knight:
            for (Point o : knight_offsets) {
                const Point p{at.x + o.x, at.y + o.y};
                if (GetTileType(board, p) != TileTypes::blocked) moves.emplace_back(p, MoveTypes::standard);
            }
            break;
        case PType::Pawn: {
            const int f = Forward(mySide);
            for (int dx : {1, -1}) {
                const Point p{at.x + dx, at.y + f};
                const TileTypes t = GetTileType(board, p);
                if (t == TileTypes::enemy) {
                    moves.emplace_back(p, MoveTypes::standard);
                } else if (t == TileTypes::free) {
                    const Point beside{at.x + dx, at.y};
                    const Piece* other = At(board, beside);
                    // The row where an enemy pawn lands after a double step: Red goes from y 6 to
                    // 4, Blue from 1 to 3. If Red makes that step on turn 6, both of its turn
                    // marks are 6 and the capture is offered on turn 7 only.
                    const int passRow = mySide == PSide::Blue ? 4 : 3;
                    // only the move right after that pawn's double step
                    if (other && other->mySide != mySide && other->myType == PType::Pawn &&
                        other->lastmove + 1 == myGame->turn_count && other->doubleStepTurn == other->lastmove &&
                        at.y == passRow)
                        moves.emplace_back(p, MoveTypes::enpass, beside);
                }
            }
            const Point one{at.x, at.y + f};
            // The double step is tested only when the nearer square is free, so a pawn cannot jump
            // over a piece.
            if (GetTileType(board, one) == TileTypes::free) {
                moves.emplace_back(one, MoveTypes::standard);
                const Point two{at.x, at.y + 2 * f};
                if (firstmove && GetTileType(board, two) == TileTypes::free) moves.emplace_back(two, MoveTypes::standard);
            }
            break;
        }
    }
    return moves;
}

// Plays each raw move on a copy of the board and keeps it only if the own king is not attacked
// afterwards. The copy holds the same piece pointers, so the pieces themselves must not be changed
// during the trial. Returns the number of legal moves.
int Piece::UpdateMoves() {
    myMoves.clear();
    const Board& real = myGame->Gameboard;
    const Point from = GetLocation(real);
    const PSide enemy = ChessGame::altSide(mySide);
    for (const Move& m : GetRawMoves(real)) {
        Board copy = real;
        // The trial also removes a pawn taken en passant, so a line opened onto the king by that
        // capture is noticed.
        ChessGame::movePiece(copy, from, m);
        const Point king = ChessGame::getKing(copy, mySide);
        // On a board without a king of this side nothing is filtered out.
        if (king.x >= 0 && ChessGame::IsAttacked(copy, king, enemy)) continue;
        myMoves.push_back(m);
    }
    return static_cast<int>(myMoves.size());
}

// Works backwards from the square: it looks for an enemy knight, king, pawn or line piece at the
// places from which each could reach it. What stands on the square itself does not matter, so
// empty castling squares can be tested too.
bool ChessGame::IsAttacked(const Board& board, Point sq, PSide by) {
    // pawns take diagonally forward
    const int f = Forward(by);
    for (int dx : {1, -1}) {
        // An attacking pawn stands one row behind the square as seen from its own side: for (4, 4)
        // and Blue, the candidates are (5, 3) and (3, 3).
        const Piece* p = At(board, {sq.x + dx, sq.y - f});
        if (p && p->mySide == by && p->myType == PType::Pawn) return true;
    }
    for (Point o : Piece::knight_offsets) {
        const Piece* p = At(board, {sq.x + o.x, sq.y + o.y});
        if (p && p->mySide == by && p->myType == PType::Knight) return true;
    }
    // Counting the enemy king as an attacker is what keeps the two kings from standing next to
    // each other.
    for (Point o : Piece::king_offsets) {
        const Piece* p = At(board, {sq.x + o.x, sq.y + o.y});
        if (p && p->mySide == by && p->myType == PType::King) return true;
    }
    auto ray = [&](Point d, PType a, PType b) {
        for (Point p{sq.x + d.x, sq.y + d.y}; inBounds(p); p = {p.x + d.x, p.y + d.y}) {
            const Piece* q = At(board, p);
            if (!q) continue;
            // The first piece met settles the line, since it hides whatever stands behind it.
            return q->mySide == by && (q->myType == a || q->myType == b);
        }
        return false;
    };
    for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
        if (ray(d, PType::Rook, PType::Queen)) return true;
    for (Point d : Piece::quadoffsets)
        if (ray(d, PType::Bishop, PType::Queen)) return true;
    return false;
}

ChessGame::ChessGame(int moveCap, bool pawnTransform) : MOVECAP(moveCap), PAWNTRANFORM(pawnTransform) { ResetBoard(); }

// owned_ holds the lifetime; the board and the lists carry raw pointers. A captured piece stays in
// owned_, so pointers in TakenList remain valid until the next ResetBoard.
Piece* ChessGame::CreatePiece(PType type, PSide side) {
    owned_.push_back(std::make_unique<Piece>(type, side, this));
    PieceList.push_back(owned_.back().get());
    return owned_.back().get();
}

// Frees all pieces, so any Piece pointer kept from before is invalid afterwards. Only Blue gets
// move lists here; Red's are made once Blue has moved.
void ChessGame::ResetBoard() {
    active = true;
    selectedpiece = nullptr;
    ischecked = {false, false};
    turn = PSide::Blue;
    turn_count = 1;
    PieceList.clear();
    TakenList.clear();
    owned_.clear();
    Gameboard = {};
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            Piece* p = nullptr;
            if (y == 0) p = CreatePiece(kBackRank[x], PSide::Blue);
            if (y == 1) p = CreatePiece(PType::Pawn, PSide::Blue);
            if (y == 6) p = CreatePiece(PType::Pawn, PSide::Red);
            if (y == 7) p = CreatePiece(kBackRank[x], PSide::Red);
            Gameboard[static_cast<size_t>(x)][static_cast<size_t>(y)] = p;
        }
    }
    UpdateSide(PSide::Blue);
}

// Records whether the side is in check and rebuilds its move lists. A result of 0 means checkmate
// or stalemate, and ischecked tells which.
int ChessGame::UpdateSide(PSide side) {
    const Point king = getKing(Gameboard, side);
    ischecked[static_cast<size_t>(side)] = king.x >= 0 && IsAttacked(Gameboard, king, altSide(side));
    int n = 0;
    for (Piece* p : getPieces(Gameboard, side)) n += p->UpdateMoves();
    return n;
}

// A refused square leaves the earlier selection in place. A piece without legal moves can still be
// selected.
bool ChessGame::SelectPiece(Point p) {
    Piece* piece = GetPiece(p);
    if (!piece || piece->mySide != turn) return false;
    selectedpiece = piece;
    return true;
}

// No value means nothing is selected, while an empty list means the selected piece cannot move.
std::optional<std::vector<Point>> ChessGame::GetSelectedMoves() const {
    if (!selectedpiece) return std::nullopt;
    std::vector<Point> out;
    for (const Move& m : selectedpiece->myMoves) out.push_back(m.movPoint);
    return out;
}

std::optional<Move> ChessGame::GetMove(Point to) const {
    if (!selectedpiece) return std::nullopt;
    for (const Move& m : selectedpiece->myMoves)
        if (m.movPoint == to) return m;
    return std::nullopt;
}

Piece* ChessGame::GetPiece(Point p) const { return At(Gameboard, p); }

// The side passed along is the one to move, not a winner or loser.
void ChessGame::Draw() {
    active = false;
    OnEndGame.Raise(turn, EndGames::Draw);
}

Point ChessGame::getKing(const Board& board, PSide side) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Piece* p = board[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (p && p->mySide == side && p->myType == PType::King) return {x, y};
        }
    return {-1, -1};
}

std::vector<Piece*> ChessGame::getPieces(const Board& board, PSide side) {
    std::vector<Piece*> out;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            Piece* p = board[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (p && p->mySide == side) out.push_back(p);
        }
    return out;
}

// Changes only the given board, never a piece's flags or type, which is why UpdateMoves can use it
// on copies. It does not check legality, and an ordinary capture is simply overwritten.
void ChessGame::movePiece(Board& board, Point from, const Move& move) {
    Piece* mover = At(board, from);
    Cell(board, from) = nullptr;
    Cell(board, move.movPoint) = mover;
    if (move.moveType == MoveTypes::castle) {
        // The rook must be copied to its new square before its old one is cleared.
        Cell(board, move.newrookPoint) = At(board, move.rookPoint);
        Cell(board, move.rookPoint) = nullptr;
    } else if (move.moveType == MoveTypes::enpass) {
        Cell(board, move.ensidePoint) = nullptr;
    }
}

// Takes capital letters only: 'E' and '2' give {4, 1}, while 'e' gives x 36 and so no value.
std::optional<Point> ChessGame::convertLoc(char column, char row) {
    const Point p{column - 'A', row - '1'};
    if (!inBounds(p)) return std::nullopt;
    return p;
}

std::optional<std::string> ChessGame::convertLoc(Point p) {
    if (!inBounds(p)) return std::nullopt;
    return std::string{static_cast<char>('A' + p.x), static_cast<char>('1' + p.y)};
}

// Plays the selected piece to a square from its legal list. It returns false, with nothing
// changed, when no piece is selected or the square is not in that list.
bool ChessGame::MakeMove(Point to) {
    if (!selectedpiece) return false;
    const std::optional<Move> found = GetMove(to);
    if (!found) return false;
    const Move m = *found;
    Piece* mover = selectedpiece;
    const Point from = mover->GetLocation(Gameboard);
    // Must be read before the board changes. In en passant the victim stands beside the mover's
    // starting square, not on the target.
    Piece* taken = m.moveType == MoveTypes::enpass ? GetPiece(m.ensidePoint) : GetPiece(to);
    // Listeners run while the board still shows the old position, with any victim in place. The
    // promotion and capture events come after the board has changed but before the turn passes.
    OnPieceMove.Raise(from, to);
    movePiece(Gameboard, from, m);
    bool resetting = false;
    if (mover->myType == PType::Pawn) {
        resetting = true;
        // Stores the turn number before it is increased; the en passant test and Fen both compare
        // it plus one with the current count.
        if (std::abs(to.y - from.y) == 2) mover->doubleStepTurn = turn_count;
        const bool farRow = (mover->mySide == PSide::Blue && to.y == 7) || (mover->mySide == PSide::Red && to.y == 0);
        if (PAWNTRANFORM && farRow) {
            // The same Piece object becomes the queen, so existing pointers stay good. This
            // happens before UpdateSide, so a check given by the new queen is found.
            mover->myType = PType::Queen;
            OnPromotion.Raise(to);
        }
    }
    if (taken) {
        std::erase(PieceList, taken);
        TakenList.push_back(taken);
        // By now the piece is off the board, so a listener asking for its location gets {-1, -1}.
        OnPieceTaken.Raise(taken);
        resetting = true;
    }
    // Only the mover is marked. A castled rook keeps its firstmove flag, but the king's cleared
    // flag already rules out castling again.
    mover->firstmove = false;
    mover->lastmove = turn_count;
    // Counts turns since the last pawn move or capture.
    inactive_count = resetting ? 0 : inactive_count + 1;
    ++turn_count;
    ischecked = {false, false};
    // The side that just moved loses its lists, so only pieces of the side to move have moves to
    // offer.
    for (Piece* p : getPieces(Gameboard, turn)) p->myMoves.clear();
    turn = altSide(turn);
    const int n = UpdateSide(turn);
    const bool inCheck = ischecked[static_cast<size_t>(turn)];
    // The side passed is the one now to move: the checked side, or the one left without moves,
    // which is the loser in a checkmate. The selection is cleared only after these events.
    if (n > 0 && inCheck) {
        OnCheck.Raise(turn, EndGames::Check);
    } else if (n == 0) {
        active = false;
        OnEndGame.Raise(turn, inCheck ? EndGames::Checkmate : EndGames::Stalemate);
    }
    selectedpiece = nullptr;
    return true;
}

// Makes an independent copy of the position. Each piece is duplicated and pointed at the new game,
// and the map translates old pointers to new ones for the lists, the board and the selection. Move
// lists are copied with the pieces, so they need no recalculation.
std::unique_ptr<ChessGame> ChessGame::Clone() const {
    std::unique_ptr<ChessGame> g(new ChessGame(MOVECAP, PAWNTRANFORM, NoSetUp{}));
    std::map<const Piece*, Piece*> map;
    for (const auto& p : owned_) {
        g->owned_.push_back(std::make_unique<Piece>(*p));
        g->owned_.back()->myGame = g.get();
        map[p.get()] = g->owned_.back().get();
    }
    for (Piece* p : PieceList) g->PieceList.push_back(map[p]);
    for (Piece* p : TakenList) g->TakenList.push_back(map[p]);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (const Piece* p = Gameboard[static_cast<size_t>(x)][static_cast<size_t>(y)])
                g->Gameboard[static_cast<size_t>(x)][static_cast<size_t>(y)] = map[p];
    g->active = active;
    g->turn = turn;
    g->ischecked = ischecked;
    g->turn_count = turn_count;
    g->inactive_count = inactive_count;
    g->selectedpiece = selectedpiece ? map[selectedpiece] : nullptr;
    return g;
}

// Counts the move sequences of the given length, a standard check on move generation: the starting
// position gives 20 at depth 1 and 400 at depth 2. A promotion counts as one move because only a
// queen is offered, so totals fall below the usual tables once pawns can promote.
long long ChessGame::Perft(int depth) const {
    if (depth <= 0) return 1;
    long long total = 0;
    for (Piece* p : getPieces(Gameboard, turn)) {
        if (depth == 1) {
            total += static_cast<long long>(p->myMoves.size());
            continue;
        }
        const Point from = p->GetLocation(Gameboard);
        for (const Move& m : p->myMoves) {
            // Each move is played on its own clone, so nothing has to be undone. The piece is
            // selected again by square because p belongs to this game, not the clone.
            auto next = Clone();
            next->SelectPiece(from);
            next->MakeMove(m.movPoint);
            total += next->Perft(depth - 1);
        }
    }
    return total;
}

// Writes the position in FEN with Blue as White. Rows run from y 7 down to 0, and runs of empty
// squares become digits: a pawn row with a gap at x 4 reads PPPP1PPP.
std::string ChessGame::Fen() const {
    // Indexed by PType's numeric value, so the order must follow the enum.
    static const char kLetters[6] = {'k', 'q', 'r', 'b', 'n', 'p'};
    std::string s;
    for (int y = 7; y >= 0; --y) {
        int empty = 0;
        for (int x = 0; x < 8; ++x) {
            const Piece* p = Gameboard[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (!p) {
                ++empty;
                continue;
            }
            if (empty) s += std::to_string(empty);
            empty = 0;
            char c = kLetters[static_cast<int>(p->myType)];
            if (p->mySide == PSide::Blue) c = static_cast<char>(c - 'a' + 'A');
            s += c;
        }
        if (empty) s += std::to_string(empty);
        if (y) s += '/';
    }
    s += turn == PSide::Blue ? " w " : " b ";
    std::string castling;
    // Castling rights come from unmoved king and rook on their home squares; pieces in between or
    // attacked squares do not affect them.
    auto can = [&](PSide side, int rookX) {
        const int row = side == PSide::Blue ? 0 : 7;
        const Piece* k = At(Gameboard, {4, row});
        const Piece* r = At(Gameboard, {rookX, row});
        return k && k->myType == PType::King && k->mySide == side && k->firstmove && r && r->myType == PType::Rook &&
               r->mySide == side && r->firstmove;
    };
    if (can(PSide::Blue, 7)) castling += 'K';
    if (can(PSide::Blue, 0)) castling += 'Q';
    if (can(PSide::Red, 7)) castling += 'k';
    if (can(PSide::Red, 0)) castling += 'q';
    s += castling.empty() ? "-" : castling;
    // the square behind a pawn that just made its double step
    std::string ep = "-";
    for (const Piece* p : PieceList)
        if (p->myType == PType::Pawn && p->mySide != turn && p->doubleStepTurn >= 0 && p->doubleStepTurn + 1 == turn_count) {
            const Point at = p->GetLocation(Gameboard);
            // A Blue pawn that has just gone to (4, 3) gives e3, the square it passed over. It is
            // written whether or not an enemy pawn can capture there.
            ep = std::string{static_cast<char>('a' + at.x), static_cast<char>('1' + at.y - Forward(p->mySide))};
        }
    // Turns 1 and 2 both give move number 1, and turn 3 gives 2.
    s += " " + ep + " " + std::to_string(inactive_count) + " " + std::to_string((turn_count + 1) / 2);
    return s;
}

}  // namespace MultiplayerGames::Chess3D
