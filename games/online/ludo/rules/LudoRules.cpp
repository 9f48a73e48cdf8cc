/*
 * Numbers the 76 board cells, gives each colour a path of 57 of those ids, and decides on moves by
 * comparing path positions. The ring and the paths are built on first use and then read for every
 * lookup, so a token's cell follows from its colour and position alone. The free functions judge
 * token states and rolls without changing anything. LudoTable holds the state: its moves take a
 * token off its old cell, update its flags, then land it, and the landing sends captured tokens
 * back to base. Its token flags and its cell lists describe the same board and must change
 * together.
 */
#include "games/online/ludo/rules/LudoRules.h"

#include <algorithm>
#include <charconv>

namespace MultiplayerGames::Ludo {

namespace {

struct Cell {
    int x, y;
};

// The ring clockwise from Red's start cell, as runs of cells along the cross's arms.
std::array<Cell, kRingCells> BuildRing() {
    // Each run continues at the shared index n, so the order of the calls is the numbering of the
    // ring. The counts must add up to kRingCells, since nothing checks n against the array's end.
    // A zero direction with count 1 adds the single cell at an arm's tip. Ids 0, 13, 26 and 39
    // must fall on the start cells: id 13 is (8, 13), Green's.
    std::array<Cell, kRingCells> ring{};
    size_t n = 0;
    auto run = [&](int x, int y, int dx, int dy, int count) {
        for (int i = 0; i < count; ++i) ring[n++] = {x + dx * i, y + dy * i};
    };
    run(1, 8, 1, 0, 5);   // left arm, upper row, towards the centre
    run(6, 9, 0, 1, 6);   // top arm, left column, up
    run(7, 14, 0, 0, 1);
    run(8, 14, 0, -1, 6);  // top arm, right column, down
    run(9, 8, 1, 0, 6);    // right arm, upper row, outwards
    run(14, 7, 0, 0, 1);
    run(14, 6, -1, 0, 6);  // right arm, lower row, inwards
    run(8, 5, 0, -1, 6);   // bottom arm, right column, down
    run(7, 0, 0, 0, 1);
    run(6, 0, 0, 1, 6);    // bottom arm, left column, up
    run(5, 6, -1, 0, 6);   // left arm, lower row, outwards
    run(0, 7, 0, 0, 1);
    run(0, 8, 0, 0, 1);
    return ring;
}

const std::array<Cell, kRingCells>& Ring() {
    static const std::array<Cell, kRingCells> ring = BuildRing();
    return ring;
}

// Home columns run from the arm's end towards the centre.
Cell HomeColumnCell(DiceColor c, int k) {
    switch (c) {
        case DiceColor::Red: return {1 + k, 7};
        case DiceColor::Green: return {7, 13 - k};
        case DiceColor::Yellow: return {13 - k, 7};
        case DiceColor::Blue: return {7, 1 + k};
        case DiceColor::None: break;
    }
    return {7, 7};
}

std::array<int, kPathLength> BuildPath(DiceColor c) {
    std::array<int, kPathLength> path{};
    const int start = StartRingCell(c);
    // One ring cell is left out, the one just behind the start. Red takes ids 0 to 50 and turns
    // into its column at (0, 7), while Green takes 13 to 51 and then wraps to 0 to 11.
    for (int i = 0; i < kRingCells - 1; ++i) path[static_cast<size_t>(i)] = (start + i) % kRingCells;
    // Column ids follow the ring in blocks of five, clockwise by colour: Green's are 57 to 61, at
    // path indices 51 to 55.
    for (int k = 0; k < kHomeColumnCells; ++k)
        path[static_cast<size_t>(kRingCells - 1 + k)] = kRingCells + ClockwiseIndex(c) * kHomeColumnCells + k;
    path[kLastIndex] = HomeCell(c);
    return path;
}

}  // namespace

const char* ColorName(DiceColor c) {
    switch (c) {
        case DiceColor::Red: return "Red";
        case DiceColor::Green: return "Green";
        case DiceColor::Blue: return "Blue";
        case DiceColor::Yellow: return "Yellow";
        case DiceColor::None: break;
    }
    return "None";
}

int ClockwiseIndex(DiceColor c) {
    for (size_t i = 0; i < kClockwise.size(); ++i)
        if (kClockwise[i] == c) return static_cast<int>(i);
    return -1;
}

// Start cells lie 13 ring cells apart: Red 0, Green 13, Yellow 26, Blue 39. None is clamped to
// index 0 and so gets Red's cell.
int StartRingCell(DiceColor c) { return std::max(0, ClockwiseIndex(c)) * (kRingCells / 4); }

const std::array<int, kPathLength>& PathOf(DiceColor c) {
    // The entries must stand in the order of kClockwise, because the table is indexed by
    // ClockwiseIndex.
    static const std::array<std::array<int, kPathLength>, 4> paths = {
        BuildPath(DiceColor::Red), BuildPath(DiceColor::Green), BuildPath(DiceColor::Yellow), BuildPath(DiceColor::Blue)};
    return paths[static_cast<size_t>(std::max(0, ClockwiseIndex(c)))];
}

int HomeCell(DiceColor c) { return kRingCells + 4 * kHomeColumnCells + std::max(0, ClockwiseIndex(c)); }

bool IsHomeCell(int cell) { return cell >= kRingCells + 4 * kHomeColumnCells && cell < kCellCount; }

GridPoint CellCentre(int cell) {
    // An id outside the board gets the centre. The tests below run in id order, each relying on
    // the lower ranges being gone already.
    if (cell < 0 || cell >= kCellCount) return {7, 7};
    if (cell < kRingCells) {
        const Cell c = Ring()[static_cast<size_t>(cell)];
        return {static_cast<float>(c.x), static_cast<float>(c.y)};
    }
    if (cell < kRingCells + 4 * kHomeColumnCells) {
        // Undoes the numbering of BuildPath: id 58 gives k = 6, so colour 1 (Green) and column
        // cell 1, at (7, 12).
        const int k = cell - kRingCells;
        const Cell c = HomeColumnCell(kClockwise[static_cast<size_t>(k / kHomeColumnCells)], k % kHomeColumnCells);
        return {static_cast<float>(c.x), static_cast<float>(c.y)};
    }
    // a home cell: the centre square's triangle that faces the colour's home column
    const Cell last = HomeColumnCell(kClockwise[static_cast<size_t>(cell - kRingCells - 4 * kHomeColumnCells)],
                                     kHomeColumnCells - 1);
    // Moves the last column cell to 0.55 of its distance from the centre: Red's (5, 7) becomes
    // (5.9, 7).
    return {7 + (static_cast<float>(last.x) - 7) * 0.55f, 7 + (static_cast<float>(last.y) - 7) * 0.55f};
}

GridPoint HalfTurn(GridPoint p) { return {14 - p.x, 14 - p.y}; }

GridPoint BaseSlot(DiceColor c, int slot) {
    // Blue's base is the bottom-left square; each next colour clockwise is a quarter turn on.
    static constexpr GridPoint kBlue[4] = {{1.5f, 3.5f}, {3.5f, 3.5f}, {1.5f, 1.5f}, {3.5f, 1.5f}};
    GridPoint p = kBlue[std::clamp(slot, 0, 3)];
    const int turns = (ClockwiseIndex(c) + 1) % 4;  // Blue 0, Red 1, Green 2, Yellow 3
    // One clockwise quarter turn about (7, 7): Blue's slot 0 at (1.5, 3.5) becomes Red's at (3.5,
    // 12.5).
    for (int i = 0; i < turns; ++i) p = {p.y, 14 - p.x};
    return p;
}

// Home needs an exact roll: with the last index 56, a token at 53 may move 3 but not 4. Base and
// finished tokens fail through canMove.
bool CanMoveBy(const TokenState& t, int step) { return t.canMove && t.pos + step <= kLastIndex; }

bool CheckConditionDice(std::span<const TokenState> tokens, int step) {
    return std::none_of(tokens.begin(), tokens.end(), [step](const TokenState& t) { return CanMoveBy(t, step); });
}

bool CheckCanMoveDice(std::span<const TokenState> tokens, int face) {
    // the move is made with the value, so the test is too: a token one cell short by it cannot go
    const int value = face + 1;
    // A token at 50 can use a six (56), one at 51 cannot (57), though testing with the face index
    // 5 would let it through.
    return std::any_of(tokens.begin(), tokens.end(), [face, value](const TokenState& t) {
        return CanMoveBy(t, value) || (face == kFaces - 1 && t.InBase());
    });
}

int CountInBase(std::span<const TokenState> tokens) {
    return static_cast<int>(std::count_if(tokens.begin(), tokens.end(), [](const TokenState& t) { return t.canSpawn; }));
}

bool StaysOnLanding(const TokenState& t, DiceColor mover) { return t.color == mover || t.isDiceStart; }

std::optional<float> StackScale(int count) {
    if (count == 1) return 0.5f;
    if (count == 2) return 0.35f;
    if (count == 3) return 0.25f;
    if (count >= 4 && count <= 8) return 0.2f;
    return std::nullopt;
}

std::vector<DiceColor> SeatsOf(LevelMode mode) {
    switch (mode) {
        case LevelMode::VS_COMPUTER:
        case LevelMode::ONLINE_PLAYER: return {DiceColor::Green, DiceColor::Blue};
        case LevelMode::TWO_PLAYER: return {DiceColor::Red, DiceColor::Blue};
        case LevelMode::THREE_PLAYER: return {DiceColor::Red, DiceColor::Green, DiceColor::Blue};
        case LevelMode::FOUR_PLAYER: return {kClockwise.begin(), kClockwise.end()};
    }
    return {};
}

DiceColor NextColor(LevelMode mode, DiceColor current, int diceCount) {
    const std::vector<DiceColor> seats = SeatsOf(mode);
    const auto at = std::find(seats.begin(), seats.end(), current);
    // This test comes before front() and next(), so a mode without seats never reaches them. After
    // the last seat the turn wraps: with three players Blue is followed by Red.
    if (diceCount == kSix || at == seats.end()) return current;
    return std::next(at) == seats.end() ? seats.front() : *std::next(at);
}

std::optional<int> ParseFaceIndex(std::string_view text) {
    int face = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), face);
    // The end check refuses trailing characters such as "5x"; empty text fails with an error, and
    // "-1" parses but falls to the range check.
    if (error != std::errc{} || end != text.data() + text.size() || face < 0 || face >= kFaces) return std::nullopt;
    return face;
}

bool IsValidPieceRecord(int32_t id, int32_t step) {
    return id >= 0 && id < kTokensPerColor && ((step >= 1 && step <= kSix) || step == kBringOutStep);
}

// A bring-out is told apart by its step value before the comparison, as no roll of 1 to 6 equals
// 10.
bool MoveFitsRoll(int32_t step, int rollValue, bool tokenInBase) {
    if (step == kBringOutStep) return rollValue == kSix && tokenInBase;
    return step == rollValue;
}

LudoTable::LudoTable() : cells_(kCellCount) {
    for (DiceColor c : kClockwise)
        for (int i = 0; i < kTokensPerColor; ++i) Token(c, i).color = c;
}

std::array<TokenState, kTokensPerColor> LudoTable::TokensOf(DiceColor c) const {
    std::array<TokenState, kTokensPerColor> out{};
    for (int i = 0; i < kTokensPerColor; ++i) out[static_cast<size_t>(i)] = Token(c, i);
    return out;
}

int LudoTable::CellOf(DiceColor c, int i) const {
    const TokenState& t = Token(c, i);
    // A base token also has pos 0, so canSpawn must be tested first or it would seem to stand on
    // its start cell.
    if (t.canSpawn) return -1;
    return PathOf(c)[static_cast<size_t>(t.pos)];
}

int LudoTable::FinishedCount(DiceColor c) const { return finished_[static_cast<size_t>(ClockwiseIndex(c))]; }

void LudoTable::Remove(int cell, int token) {
    if (cell < 0) return;
    auto& list = cells_[static_cast<size_t>(cell)];
    list.erase(std::remove(list.begin(), list.end(), token), list.end());
}

void LudoTable::Place(DiceColor c, int i, int pos, bool fresh) {
    const int token = TokenIndex(c, i);
    // Must run before the flags change, because CellOf derives the old cell from them; for a base
    // token it gives -1 and Remove does nothing.
    Remove(CellOf(c, i), token);
    TokenState& t = Token(c, i);
    t.pos = std::clamp(pos, 0, kLastIndex);
    t.canSpawn = false;
    t.isDiceStart = fresh && t.pos == 0;
    t.canMove = t.pos != kLastIndex;
    // Joins the cell without the landing rule, so a set-up can put different colours on one cell.
    cells_[static_cast<size_t>(PathOf(c)[static_cast<size_t>(t.pos)])].push_back(token);
    if (t.pos == kLastIndex) ++finished_[static_cast<size_t>(ClockwiseIndex(c))];
}

// Splits the cell's tokens into those that stay and those captured, the moved token being kept by
// its own colour. Several opposing tokens on a cell are all sent home. Returns the table indices
// (0 to 15) of the captured tokens.
std::vector<int> LudoTable::Land(int cell, int token, DiceColor mover) {
    auto& list = cells_[static_cast<size_t>(cell)];
    list.push_back(token);
    std::vector<int> stay, home;
    for (int other : list) (StaysOnLanding(tokens_[static_cast<size_t>(other)], mover) ? stay : home).push_back(other);
    list = stay;
    for (int h : home) {
        TokenState& t = tokens_[static_cast<size_t>(h)];
        t.pos = 0;
        t.canMove = false;
        t.canSpawn = true;
        t.isDiceStart = true;
    }
    return home;
}

LudoTable::Result LudoTable::BringOut(DiceColor c, int i) {
    Result r;
    TokenState& t = Token(c, i);
    if (!t.canSpawn) return r;
    // The token counts as fresh until it moves, so an opponent landing on this start cell leaves
    // it there.
    t.isDiceStart = true;
    t.canMove = true;
    t.canSpawn = false;
    t.pos = 0;
    r.moved = true;
    r.sentHome = Land(StartRingCell(c), TokenIndex(c, i), c);
    return r;
}

LudoTable::Result LudoTable::Move(DiceColor c, int i, int step) {
    Result r;
    TokenState& t = Token(c, i);
    if (!t.canMove) return r;
    // At 54 a step of 3 would reach 57, so the token stays put. The turn passes if no other token
    // of the colour can move 3 either; otherwise the caller may still choose one of those.
    if (t.pos + step > kLastIndex) {
        const auto own = TokensOf(c);
        r.passesTurn = CheckConditionDice(own, step);
        return r;
    }
    // Has to come before pos changes, or the token would be looked up on its new cell and stay
    // listed on the old one.
    Remove(CellOf(c, i), TokenIndex(c, i));
    t.isDiceStart = false;
    t.pos += step;
    r.moved = true;
    const int cell = PathOf(c)[static_cast<size_t>(t.pos)];
    r.sentHome = Land(cell, TokenIndex(c, i), c);
    if (IsHomeCell(cell)) {
        t.canMove = false;
        r.finished = true;
        // Counted once per arrival, since canMove is now false and a further Move returns early;
        // the fourth token home wins.
        r.won = ++finished_[static_cast<size_t>(ClockwiseIndex(c))] >= kTokensPerColor;
    }
    return r;
}

}  // namespace MultiplayerGames::Ludo
