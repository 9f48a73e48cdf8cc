#pragma once
// Ludo's rules as plain code: the classic cross board (a ring of 52 cells, per colour a home
// column of five and a home cell, four base slots), each colour's path, the landing rule, the
// movability tests, the turn order per mode, the computer's choice and the checks of values a
// peer sends. The scene's tokens and dice decide through these functions.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::Ludo {

enum class DiceColor : int { None = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4 };

// The play order runs clockwise: Red (top left), Green (top right), Yellow (bottom right),
// Blue (bottom left).
inline constexpr std::array<DiceColor, 4> kClockwise{DiceColor::Red, DiceColor::Green, DiceColor::Yellow,
                                                     DiceColor::Blue};
const char* ColorName(DiceColor c);

inline constexpr int kTokensPerColor = 4;
inline constexpr int kRingCells = 52;
inline constexpr int kHomeColumnCells = 5;
// A path: 51 ring cells from the start cell, the home column, the home cell.
inline constexpr int kPathLength = kRingCells - 1 + kHomeColumnCells + 1;
inline constexpr int kLastIndex = kPathLength - 1;
// Cells: the ring, then the four home columns, then the four home cells (colours clockwise).
inline constexpr int kCellCount = kRingCells + 4 * kHomeColumnCells + 4;
inline constexpr int kGridSize = 15;
// The step a move record carries for a bring-out.
inline constexpr int kBringOutStep = 10;
inline constexpr int kSix = 6;
inline constexpr int kFaces = 6;

// Grid coordinates of a cell centre or base slot: x to the right, y up, the board's centre at
// (7, 7). Home cells lie off the grid lines, on the centre's triangles.
struct GridPoint {
    float x = 0;
    float y = 0;
    bool operator==(const GridPoint&) const = default;
};

int ClockwiseIndex(DiceColor c);        // 0..3, -1 for None
int StartRingCell(DiceColor c);         // the ring cell a token comes out on
const std::array<int, kPathLength>& PathOf(DiceColor c);  // cell ids, start cell first, home cell last
int HomeCell(DiceColor c);
bool IsHomeCell(int cell);
GridPoint CellCentre(int cell);
GridPoint BaseSlot(DiceColor c, int slot);  // slot 0..3
// A half turn about the centre: Blue's board seen from the other side is Green's.
GridPoint HalfTurn(GridPoint p);

// What the rules look at of one token (the scene's token carries the same flags).
struct TokenState {
    DiceColor color = DiceColor::None;
    int pos = 0;              // index on the path; 0 in base and on the start cell
    bool canMove = false;     // on the board and not finished
    bool canSpawn = true;     // in base
    bool isDiceStart = true;  // in base, or fresh on its start cell: cannot be captured
    bool InBase() const { return canSpawn; }
    bool Finished() const { return pos == kLastIndex && !canMove && !canSpawn; }
};

// The token can advance `step` cells without passing its home cell.
bool CanMoveBy(const TokenState& t, int step);
// True when none of the tokens can move `step` cells.
bool CheckConditionDice(std::span<const TokenState> tokens, int step);
// The die's test, given the face index (value - 1): some token can make the move of the value
// without passing its home cell; on a six a token in base counts too (it may come out).
bool CheckCanMoveDice(std::span<const TokenState> tokens, int face);
int CountInBase(std::span<const TokenState> tokens);
// A landing: a token stays when it has the mover's colour or stands fresh on its start cell.
bool StaysOnLanding(const TokenState& t, DiceColor mover);
// The layout scale of each token on a cell holding `count`; none leaves the scales alone.
std::optional<float> StackScale(int count);

// The colours that play in a mode, clockwise.
std::vector<DiceColor> SeatsOf(LevelMode mode);
// The colour to move after a turn of `current` that rolled `diceCount` (a six keeps the turn;
// a colour the mode does not seat keeps it too).
DiceColor NextColor(LevelMode mode, DiceColor current, int diceCount);

// The random computer's decision for one roll of value v over its colour's four tokens.
struct ComputerChoice {
    enum class Kind { Nothing, Move, BringOut, PassTurn };
    Kind kind = Kind::Nothing;
    int token = -1;               // index among the four tokens
    bool rollsAgainAfter = false;  // a six: the same colour rolls again
    bool operator==(const ComputerChoice&) const = default;
};
// `pick(n)` returns a uniform index below n. With `waitsForDie` (the offline player and the
// online Green routine) the computer leaves 3 or 4 tokens in base to the die's own rules.
template <class Pick>
ComputerChoice ChooseComputerMove(std::span<const TokenState> tokens, int v, bool waitsForDie, Pick&& pick);

// Values from the peer, checked before use.
std::optional<int> ParseFaceIndex(std::string_view text);  // "0".."5"
bool IsValidPieceRecord(int32_t id, int32_t step);          // id 0..3, step 1..6 or 10
// A received move fits the last received roll of value `rollValue`: the same cell count, or a
// bring-out after a six while a token is in base.
bool MoveFitsRoll(int32_t step, int rollValue, bool tokenInBase);

// A whole board of sixteen tokens on cells, for the rules alone (tests, benchmarks): the same
// decisions the scene takes, without animation.
class LudoTable {
public:
    struct Result {
        bool moved = false;
        bool passesTurn = false;  // a refused move that no token of the colour could make
        std::vector<int> sentHome;
        bool finished = false;
        bool won = false;
    };
    LudoTable();
    static int TokenIndex(DiceColor c, int i) { return ClockwiseIndex(c) * kTokensPerColor + i; }
    TokenState& Token(DiceColor c, int i) { return tokens_[static_cast<size_t>(TokenIndex(c, i))]; }
    const TokenState& Token(DiceColor c, int i) const { return tokens_[static_cast<size_t>(TokenIndex(c, i))]; }
    std::array<TokenState, kTokensPerColor> TokensOf(DiceColor c) const;
    const std::vector<int>& OnCell(int cell) const { return cells_[static_cast<size_t>(cell)]; }
    int CellOf(DiceColor c, int i) const;  // -1 in base
    int FinishedCount(DiceColor c) const;

    // Puts a token on path index `pos` (a set-up position; fresh when on its start cell).
    void Place(DiceColor c, int i, int pos, bool fresh = false);
    Result BringOut(DiceColor c, int i);
    Result Move(DiceColor c, int i, int step);

private:
    std::vector<int> Land(int cell, int token, DiceColor mover);
    void Remove(int cell, int token);
    std::array<TokenState, 16> tokens_{};
    std::vector<std::vector<int>> cells_;
    std::array<int, 4> finished_{};
};

template <class Pick>
ComputerChoice ChooseComputerMove(std::span<const TokenState> tokens, int v, bool waitsForDie, Pick&& pick) {
    using Kind = ComputerChoice::Kind;
    const int n = static_cast<int>(tokens.size());
    if (v == kSix) {
        for (int i = 0; i < n; ++i)
            if (tokens[static_cast<size_t>(i)].canSpawn) return {Kind::BringOut, i, true};
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            if (tokens[static_cast<size_t>(i)].canMove) out.push_back(i);
        if (out.empty()) return {};
        return {Kind::Move, out[static_cast<size_t>(pick(static_cast<int>(out.size())))], true};
    }
    std::vector<int> candidates;
    for (int i = 0; i < n; ++i)
        if (CanMoveBy(tokens[static_cast<size_t>(i)], v)) candidates.push_back(i);
    if (waitsForDie && CountInBase(tokens) > 2) return {};
    if (candidates.empty()) return {Kind::PassTurn, -1, false};
    return {Kind::Move, candidates[static_cast<size_t>(pick(static_cast<int>(candidates.size())))], false};
}

}  // namespace MultiplayerGames::Ludo
