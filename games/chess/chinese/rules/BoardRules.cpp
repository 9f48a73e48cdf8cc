/*
 * Decides what a Chinese chess piece may do and derives the other rules from that one test.
 * `isValidMove` holds every movement rule: `PseudoMoves` offers it candidate targets, and
 * `GeneralAttacked` asks it whether an enemy piece reaches the general's cell. `LegalMoves` plays
 * each candidate on a copy and drops those that expose the general, while `Perft` walks the
 * resulting tree on the board itself. All of them read `points`, and a trial `Play` is taken back
 * by an `Undo` given the same move and the returned piece.
 */
#include "games/chess/chinese/rules/BoardRules.h"

#include <cstdlib>

namespace MultiplayerGames::ChineseChess {

namespace {

struct Named {
    Kind kind;
    const char* name;
};
constexpr Named kNames[] = {{Kind::Chariot, "chariot"}, {Kind::Horse, "horse"},     {Kind::Elephant, "elephant"},
                            {Kind::Advisor, "advisor"}, {Kind::General, "general"}, {Kind::Cannon, "cannon"},
                            {Kind::Soldier, "soldier"}};

// Columns 3 to 5 of the side's three back rows. For the general this is the whole limit; the
// advisor gets a further test in `isValidMove`.
bool InPalace(int row, int column, bool red) {
    if (column < 3 || column > 5) return false;
    return red ? row >= 7 && row <= 9 : row >= 0 && row <= 2;
}

bool OwnSide(int row, bool red) { return red ? row >= 5 : row <= 4; }

}  // namespace

// The match is exact, so a capital letter or an empty name gives Kind::None, for which
// `isValidMove` refuses every move.
Kind KindOf(const std::string& name) {
    for (const Named& n : kNames)
        if (name == n.name) return n.kind;
    return Kind::None;
}

const char* NameOf(Kind kind) {
    for (const Named& n : kNames)
        if (kind == n.kind) return n.name;
    return "";
}

// Built on the first call and shared afterwards. A side adds 9 back-rank pieces, 2 cannons and 5
// soldiers, 16 in all, so the two passes fill the 32 entries exactly; one more piece in the loop
// would write past the array.
const std::array<StartPiece, 32>& BoardRules::StartPieces() {
    static const std::array<StartPiece, 32> pieces = [] {
        std::array<StartPiece, 32> p{};
        size_t i = 0;
        for (bool red : {false, true}) {
            const int back = red ? 9 : 0, cannons = red ? 7 : 2, soldiers = red ? 6 : 3;
            const Kind backRank[9] = {Kind::Chariot, Kind::Horse,    Kind::Elephant, Kind::Advisor, Kind::General,
                                      Kind::Advisor, Kind::Elephant, Kind::Horse,    Kind::Chariot};
            for (int c = 0; c < 9; ++c) p[i++] = {backRank[c], red, back, c};
            p[i++] = {Kind::Cannon, red, cannons, 1};
            p[i++] = {Kind::Cannon, red, cannons, 7};
            for (int c = 0; c < 9; c += 2) p[i++] = {Kind::Soldier, red, soldiers, c};
        }
        return p;
    }();
    return pieces;
}

bool BoardRules::isInBounds(int row, int column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }

bool BoardRules::isValidMove(int row, int column, int endRow, int endColumn, const std::string& kind) const {
    return isValidMove(row, column, endRow, endColumn, KindOf(kind));
}

// Counts the pieces strictly between two cells of one row or column; false when not on one line.
bool BoardRules::Clear(int row, int column, int endRow, int endColumn, int& between) const {
    between = 0;
    // The loop below ends only on the end cell itself, so cells off one line must be refused
    // first: from (0, 0) towards (1, 2) it would step diagonally past the end and off the board.
    if (row != endRow && column != endColumn) return false;
    const int dr = (endRow > row) - (endRow < row), dc = (endColumn > column) - (endColumn < column);
    for (int r = row + dr, c = column + dc; r != endRow || c != endColumn; r += dr, c += dc)
        if (!points[r][c].empty()) ++between;
    return true;
}

// Only the colour is taken from the start cell; the movement rule follows `kind`, whatever piece
// stands there. The bounds test must stay first, because the lines after it index `points` with
// both cells.
bool BoardRules::isValidMove(int row, int column, int endRow, int endColumn, Kind kind) const {
    if (!isInBounds(row, column) || !isInBounds(endRow, endColumn)) return false;
    const Point& mover = points[row][column];
    if (mover.empty()) return false;
    const bool red = mover.red;
    const Point& target = points[endRow][endColumn];
    if (!target.empty() && target.red == red) return false;
    const int dr = endRow - row, dc = endColumn - column;
    const int ar = std::abs(dr), ac = std::abs(dc);
    int between = 0;
    switch (kind) {
        case Kind::Chariot:
            return Clear(row, column, endRow, endColumn, between) && between == 0;
        case Kind::Cannon:
            if (!Clear(row, column, endRow, endColumn, between)) return false;
            // A cannon moves over open points but takes across exactly one piece of either colour.
            // At the start, blue's cannon on (2, 1) may take the horse on (9, 1), since only the
            // cannon on (7, 1) stands between.
            return target.empty() ? between == 0 : between == 1;
        case Kind::Horse:
            // The point next to the horse along its longer step must be free: from (0, 1) to (2,
            // 2) that is (1, 1), as dr / 2 is 1.
            if (ar == 2 && ac == 1) return points[row + dr / 2][column].empty();
            if (ar == 1 && ac == 2) return points[row][column + dc / 2].empty();
            return false;
        case Kind::Elephant:
            // The midpoint must be free, (1, 3) for a step from (0, 2) to (2, 4), and the end row
            // must not lie across the river.
            return ar == 2 && ac == 2 && points[row + dr / 2][column + dc / 2].empty() && OwnSide(endRow, red);
        case Kind::Advisor:
            // Inside the palace only the centre and the four corners pass: both comparisons are
            // true on the centre and both false on a corner. A side's midpoint such as (0, 4)
            // makes them differ and is refused.
            return ar == 1 && ac == 1 && InPalace(endRow, endColumn, red) && (endColumn == 4) == (endRow == (red ? 8 : 1));
        case Kind::General:
            return ar + ac == 1 && InPalace(endRow, endColumn, red);
        case Kind::Soldier: {
            const int forward = red ? -1 : 1;
            if (dr == forward && dc == 0) return true;
            // The row it starts from counts, so a blue soldier on row 4 can only step forward to
            // row 5, and may go sideways from there.
            const bool across = red ? row <= 4 : row >= 5;
            return across && dr == 0 && ac == 1;
        }
        case Kind::None:
            break;
    }
    return false;
}

void BoardRules::SetUpPoints() {
    points = {};
    for (const StartPiece& p : StartPieces()) points[p.row][p.column] = {p.kind, p.red};
    isPlayer2Turn = false;
}

// Candidates may lie off the board, on the piece itself or behind a soldier; `isValidMove` refuses
// them all, so the loops need no tests of their own.
std::vector<Move> BoardRules::PseudoMoves(bool red) const {
    std::vector<Move> moves;
    auto tryTo = [&](int r, int c, int r2, int c2, Kind k) {
        if (isValidMove(r, c, r2, c2, k)) moves.push_back({r, c, r2, c2});
    };
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Point& p = points[r][c];
            if (p.empty() || p.red != red) continue;
            switch (p.kind) {
                case Kind::Chariot:
                case Kind::Cannon:
                    for (int r2 = 0; r2 < kRows; ++r2) tryTo(r, c, r2, c, p.kind);
                    for (int c2 = 0; c2 < kColumns; ++c2) tryTo(r, c, r, c2, p.kind);
                    break;
                case Kind::Horse:
                    for (int dr : {-2, -1, 1, 2})
                        for (int dc : {-2, -1, 1, 2})
                            if (std::abs(dr) != std::abs(dc)) tryTo(r, c, r + dr, c + dc, p.kind);
                    break;
                case Kind::Elephant:
                case Kind::Advisor: {
                    const int d = p.kind == Kind::Elephant ? 2 : 1;
                    for (int dr : {-d, d})
                        for (int dc : {-d, d}) tryTo(r, c, r + dr, c + dc, p.kind);
                    break;
                }
                case Kind::General:
                case Kind::Soldier:
                    tryTo(r, c, r + 1, c, p.kind);
                    tryTo(r, c, r - 1, c, p.kind);
                    tryTo(r, c, r, c + 1, p.kind);
                    tryTo(r, c, r, c - 1, p.kind);
                    break;
                case Kind::None:
                    break;
            }
        }
    }
    return moves;
}

// Looks for the general in the palace columns only, then tries every enemy piece against its cell.
// That cell is occupied, so a cannon is judged by its capture rule.
bool BoardRules::GeneralAttacked(bool red) const {
    int gr = -1, gc = -1;
    for (int r = 0; r < kRows && gr < 0; ++r)
        for (int c = 3; c <= 5; ++c)
            if (points[r][c].kind == Kind::General && points[r][c].red == red) {
                gr = r;
                gc = c;
                break;
            }
    if (gr < 0) return false;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const Point& p = points[r][c];
            if (!p.empty() && p.red != red && isValidMove(r, c, gr, gc, p.kind)) return true;
        }
    return false;
}

// Kept apart from `GeneralAttacked` because a general's own move rule reaches just one point and
// would not notice the other general down the column. At the start column 4 holds two soldiers
// between them, so the answer is false.
bool BoardRules::GeneralsFacing() const {
    for (int c = 3; c <= 5; ++c) {
        int blue = -1, red = -1;
        for (int r = 0; r < kRows; ++r)
            if (points[r][c].kind == Kind::General) (points[r][c].red ? red : blue) = r;
        if (blue < 0 || red < 0) continue;
        int between = 0;
        Clear(blue, c, red, c, between);
        return between == 0;
    }
    return false;
}

// Makes no check of the move. The two cells must differ, or clearing the start cell would wipe out
// the piece just placed.
Point BoardRules::Play(const Move& m) {
    const Point taken = points[m.toRow][m.toColumn];
    points[m.toRow][m.toColumn] = points[m.fromRow][m.fromColumn];
    points[m.fromRow][m.fromColumn] = {};
    isPlayer2Turn = !isPlayer2Turn;
    return taken;
}

void BoardRules::Undo(const Move& m, Point taken) {
    points[m.fromRow][m.fromColumn] = points[m.toRow][m.toColumn];
    points[m.toRow][m.toColumn] = taken;
    isPlayer2Turn = !isPlayer2Turn;
}

std::vector<Move> BoardRules::LegalMoves(bool red) const {
    std::vector<Move> legal;
    // The copy lets this method stay const. Of a derived board only the BoardRules part is copied,
    // so nothing the derived class holds is touched.
    BoardRules trial = *this;
    for (const Move& m : PseudoMoves(red)) {
        const Point taken = trial.Play(m);
        if (!trial.GeneralAttacked(red) && !trial.GeneralsFacing()) legal.push_back(m);
        trial.Undo(m, taken);
    }
    return legal;
}

std::uint64_t BoardRules::Perft(int depth) {
    if (depth <= 0) return 1;
    const std::vector<Move> moves = LegalMoves(isPlayer2Turn);
    // The last ply needs no playing out, since each legal move is one leaf: blue has 44 from the
    // start position.
    if (depth == 1) return moves.size();
    std::uint64_t n = 0;
    for (const Move& m : moves) {
        const Point taken = Play(m);
        n += Perft(depth - 1);
        Undo(m, taken);
    }
    return n;
}

}  // namespace MultiplayerGames::ChineseChess
