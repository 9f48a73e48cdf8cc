// Ludo's rules without a scene: the board's shape, landing and capture, stacking, the movability
// tests, the turn order, the computer's choice and the checks of what a peer sends.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/online/ludo/rules/LudoRules.h"

using namespace MultiplayerGames::Ludo;
using MultiplayerGames::LevelMode;

namespace {

constexpr DiceColor kRed = DiceColor::Red, kGreen = DiceColor::Green, kBlue = DiceColor::Blue,
                    kYellow = DiceColor::Yellow;

// The path index at which colour c stands on ring cell `cell`.
int PosOnRing(DiceColor c, int cell) { return (cell - StartRingCell(c) + kRingCells) % kRingCells; }

// Walks each colour's path from its start cell to its home, then pins the start cells in ring
// numbers and in grid positions.
TEST(LudoBoardTest, PathsRunTheRingClockwiseIntoTheirOwnHome) {
    // Centres go into a set, so two cells drawn on the same spot would shrink it below kCellCount.
    std::set<std::pair<float, float>> seen;
    for (int cell = 0; cell < kCellCount; ++cell) seen.insert({CellCentre(cell).x, CellCentre(cell).y});
    EXPECT_EQ(seen.size(), static_cast<size_t>(kCellCount)) << "two cells share a centre";
    for (DiceColor c : kClockwise) {
        const auto& path = PathOf(c);
        EXPECT_EQ(path.front(), StartRingCell(c));
        EXPECT_EQ(path.back(), HomeCell(c));
        EXPECT_TRUE(IsHomeCell(path.back()));
        // The loop stops one short of kLastIndex: the final step into the home cell is not held to
        // the one-cell distance, and every index it does visit must not be a home cell.
        for (int i = 1; i < kLastIndex; ++i) {
            // neighbours on the grid, one step apart (the corners of the cross step diagonally)
            const GridPoint a = CellCentre(path[i - 1]), b = CellCentre(path[i]);
            EXPECT_LE(std::abs(a.x - b.x), 1) << ColorName(c) << " " << i;
            EXPECT_LE(std::abs(a.y - b.y), 1) << ColorName(c) << " " << i;
            EXPECT_FALSE(IsHomeCell(path[i]));
        }
    }
    // play runs Red, Green, Yellow, Blue: each start cell is a quarter of the ring after the last
    EXPECT_EQ(StartRingCell(kGreen) - StartRingCell(kRed), 13);
    // Like the Green and Red pair, this is a plain subtraction with no modulo, so it also fixes
    // that Blue's start has the higher cell number of the two.
    EXPECT_EQ(StartRingCell(kBlue) - StartRingCell(kYellow), 13);
    // Blue starts bottom left going up, Red top left going right
    EXPECT_EQ(CellCentre(StartRingCell(kBlue)), (GridPoint{6, 1}));
    EXPECT_EQ(CellCentre(StartRingCell(kRed)), (GridPoint{1, 8}));
}

TEST(LudoBoardTest, GreenIsBlueTurnedByHalfATurnSlotForSlot) {
    for (int i = 0; i <= kLastIndex; ++i)
        EXPECT_EQ(CellCentre(PathOf(kGreen)[i]), HalfTurn(CellCentre(PathOf(kBlue)[i]))) << i;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(BaseSlot(kGreen, s), HalfTurn(BaseSlot(kBlue, s))) << s;
        // Grid y grows upwards, so x and y both below 6 put Blue's base in the bottom left corner.
        // Yellow's, with x above 8, is bottom right, and the half turn puts Green's opposite
        // Blue's.
        EXPECT_LT(BaseSlot(kBlue, s).x, 6);
        EXPECT_LT(BaseSlot(kBlue, s).y, 6);
        EXPECT_GT(BaseSlot(kYellow, s).x, 8);
        EXPECT_LT(BaseSlot(kYellow, s).y, 6);
    }
    // a capture lands on the same square seen from both sides: Blue at p meets Green at q on
    // one device exactly when the mirrored tokens meet on the other
    for (int p = 0; p < kRingCells - 1; ++p)
        for (int q = 0; q < kRingCells - 1; ++q)
            ASSERT_EQ(PathOf(kBlue)[p] == PathOf(kGreen)[q], PathOf(kGreen)[p] == PathOf(kBlue)[q]) << p << " " << q;
}

// One move on a set-up table, and what it must do.
struct Placement {
    DiceColor color;
    int token, pos;
    // Marks a token that has not moved since it was brought out. It matters on the token's own
    // start cell, where the two Green cases differ in nothing else.
    bool fresh = false;
};
struct LandingCase {
    const char* what;
    std::vector<Placement> setUp;
    DiceColor mover;
    int token, step;  // step 10: bring-out
    // Compared as a whole vector, so the order in which the tokens are reported counts too.
    std::vector<std::pair<DiceColor, int>> sentHome;
    // Includes the mover itself, so 1 means it stands alone. Read only when the move is made; the
    // 0 in the refused cases is never compared.
    int onTargetCell;  // tokens left on the landing cell
    bool moved;
    bool passesTurn;
};

TEST(LudoRulesTest, LandingCaptureStackingAndRefusals) {
    // Path indices are relative to each colour's start, so Red's tokens need Red's own index for
    // the ring cell Blue calls 5. Blue at 2 with a step of 3 then lands on them.
    const int redOnBlue5 = PosOnRing(kRed, PathOf(kBlue)[5]);
    // Blue's index for Green's start cell. The cases place Blue four short of it and move four.
    const int blueOnGreenStart = PosOnRing(kBlue, StartRingCell(kGreen));
    const int redOnYellowStart = PosOnRing(kRed, StartRingCell(kYellow));
    // The refusals hinge on kLastIndex. Blue at kLastIndex - 2 with a 3 would end at kLastIndex +
    // 1. With another token at 10 the turn stays, since that one can use the 3. With the other at
    // kLastIndex - 1 and the rest in base, nothing can, so the turn passes.
    const LandingCase cases[] = {
        {"a landing sends two tokens of another colour home",
         {{kBlue, 0, 2}, {kRed, 0, redOnBlue5}, {kRed, 1, redOnBlue5}}, kBlue, 0, 3, {{kRed, 0}, {kRed, 1}}, 1, true,
         false},
        {"a fresh token on its own start cell stays",
         {{kBlue, 0, blueOnGreenStart - 4}, {kGreen, 0, 0, true}}, kBlue, 0, 4, {}, 2, true, false},
        {"a token that moved on and came back round is no longer safe",
         {{kBlue, 0, blueOnGreenStart - 4}, {kGreen, 0, 0, false}}, kBlue, 0, 4, {{kGreen, 0}}, 1, true, false},
        {"a bring-out captures on the start cell",
         {{kRed, 2, redOnYellowStart}}, kYellow, 1, kBringOutStep, {{kRed, 2}}, 1, true, false},
        {"own tokens stack", {{kBlue, 0, 7}, {kBlue, 1, 3}}, kBlue, 1, 4, {}, 2, true, false},
        {"a move past home is refused while another token can move",
         {{kBlue, 0, kLastIndex - 2}, {kBlue, 1, 10}}, kBlue, 0, 3, {}, 0, false, false},
        {"a move past home passes the turn when no token can move",
         {{kBlue, 0, kLastIndex - 2}, {kBlue, 1, kLastIndex - 1}}, kBlue, 0, 3, {}, 0, false, true},
        {"a token four from home moves four", {{kGreen, 3, kLastIndex - 4}}, kGreen, 3, 4, {}, 1, true, false},
        {"a token four from home cannot move five", {{kGreen, 3, kLastIndex - 4}}, kGreen, 3, 5, {}, 0, false, true},
    };
    for (const LandingCase& c : cases) {
        // A new table for each case, so tokens left by one case cannot block or be captured in the
        // next.
        LudoTable table;
        for (const Placement& p : c.setUp) table.Place(p.color, p.token, p.pos, p.fresh);
        // Read before the call, because the move changes the table and a refused one must leave
        // the token on this cell.
        const int from = table.CellOf(c.mover, c.token);
        const auto r = c.step == kBringOutStep ? table.BringOut(c.mover, c.token) : table.Move(c.mover, c.token, c.step);
        EXPECT_EQ(r.moved, c.moved) << c.what;
        EXPECT_EQ(r.passesTurn, c.passesTurn) << c.what;
        std::vector<std::pair<DiceColor, int>> home;
        // sentHome holds one flat number per token: four to a colour, in kClockwise order. For
        // example, 6 is token 2 of kClockwise[1].
        for (int t : r.sentHome) home.push_back({kClockwise[t / 4], t % 4});
        EXPECT_EQ(home, c.sentHome) << c.what;
        for (auto [colour, i] : c.sentHome) {
            EXPECT_TRUE(table.Token(colour, i).InBase()) << c.what;
            EXPECT_EQ(table.CellOf(colour, i), -1) << c.what;
        }
        if (c.moved) {
            EXPECT_EQ(table.OnCell(table.CellOf(c.mover, c.token)).size(), static_cast<size_t>(c.onTargetCell)) << c.what;
        } else {
            EXPECT_EQ(table.CellOf(c.mover, c.token), from) << c.what;
        }
    }
}

TEST(LudoRulesTest, TheFourthTokenHomeWinsAndTheFirstThreeStack) {
    LudoTable table;
    // Token i starts i + 1 cells from home, so token 0 needs a 1 and token 3 needs a 4; each move
    // below lands exactly on home.
    for (int i = 0; i < 4; ++i) table.Place(kYellow, i, kLastIndex - 1 - i);
    for (int i = 0; i < 3; ++i) {
        const auto r = table.Move(kYellow, i, i + 1);
        EXPECT_TRUE(r.finished);
        EXPECT_FALSE(r.won) << i;
        EXPECT_TRUE(table.Token(kYellow, i).Finished());
    }
    // Finished tokens stay listed on the home cell rather than leaving the board.
    EXPECT_EQ(table.OnCell(HomeCell(kYellow)).size(), 3u);
    EXPECT_TRUE(table.Move(kYellow, 3, 4).won);
    EXPECT_EQ(table.FinishedCount(kYellow), 4);
    // a finished token never moves again
    EXPECT_FALSE(table.Move(kYellow, 0, 1).moved);
}

struct DieCase {
    const char* what;
    std::vector<int> positions;  // -1 in base, else a token on the board at that index
    // Zero-based index of the face, one less than the value shown: 4 is a five and 5 is a six.
    int face;
    bool canMove;
};

TEST(LudoRulesTest, TheDieJudgesByTheValueItShows) {
    // A token can use the die only if its index plus the value stays within kLastIndex: from
    // kLastIndex - 4 a five ends one past it, from kLastIndex - 5 exactly on it. A token in base
    // needs a six.
    const DieCase cases[] = {
        {"all in base with a 1-5", {-1, -1, -1, -1}, 4, false},
        {"all in base with a six", {-1, -1, -1, -1}, 5, true},
        {"one out", {-1, 3, -1, -1}, 2, true},
        {"five from home with a 5", {kLastIndex - 5, -1, -1, -1}, 4, true},
        {"four from home with a 5: one cell too far", {kLastIndex - 4, -1, -1, -1}, 4, false},
        {"one from home with a 1", {kLastIndex - 1, -1, -1, -1}, 0, true},
        {"six from home with a six", {kLastIndex - 6, kLastIndex, kLastIndex, kLastIndex}, 5, true},
        {"five from home with a six and none in base", {kLastIndex - 5, kLastIndex, kLastIndex, kLastIndex}, 5, false},
        {"a six with every token near home and none in base", {kLastIndex - 4, kLastIndex - 1, kLastIndex - 2, kLastIndex - 3},
         5, false},
        {"a six with one in base and the others near home", {-1, kLastIndex - 1, kLastIndex - 2, kLastIndex - 3}, 5, true},
    };
    for (const DieCase& c : cases) {
        std::vector<TokenState> tokens;
        for (int p : c.positions) {
            // Left as constructed, a TokenState stands for a token in base; only those on the
            // board get a position and changed flags.
            TokenState t;
            t.color = kBlue;
            if (p >= 0) {
                t.pos = p;
                // Set even for tokens already at kLastIndex, so the cases with finished tokens
                // pass only if the check looks at the distance left and not at this flag alone.
                t.canMove = true;
                t.canSpawn = t.isDiceStart = false;
            }
            tokens.push_back(t);
        }
        EXPECT_EQ(CheckCanMoveDice(tokens, c.face), c.canMove) << c.what;
    }
}

TEST(LudoRulesTest, StackScalesByCount) {
    // Compared exactly, without a tolerance. Counts of 0 and 9 have no scale, and 4 and 8 share
    // the smallest one.
    const std::pair<int, std::optional<float>> cases[] = {{0, std::nullopt}, {1, 0.5f},  {2, 0.35f}, {3, 0.25f},
                                                          {4, 0.2f},         {8, 0.2f}, {9, std::nullopt}};
    for (auto [n, scale] : cases) EXPECT_EQ(StackScale(n), scale) << n;
}

struct TurnCase {
    LevelMode mode;
    DiceColor from;
    // The value shown, 1 to 6, unlike the zero-based face in DieCase.
    int dice;
    DiceColor to;
};

TEST(LudoRulesTest, TurnOrderPerModeAndASixKeepsTheTurn) {
    // A colour that has no seat in the mode keeps the turn whatever it rolls, as Green does with
    // two players and Red against the computer.
    const TurnCase cases[] = {
        {LevelMode::TWO_PLAYER, kRed, 3, kBlue},          {LevelMode::TWO_PLAYER, kBlue, 1, kRed},
        {LevelMode::TWO_PLAYER, kBlue, 6, kBlue},         {LevelMode::TWO_PLAYER, kGreen, 2, kGreen},
        {LevelMode::THREE_PLAYER, kRed, 2, kGreen},       {LevelMode::THREE_PLAYER, kGreen, 2, kBlue},
        {LevelMode::THREE_PLAYER, kBlue, 5, kRed},        {LevelMode::THREE_PLAYER, kGreen, 6, kGreen},
        {LevelMode::FOUR_PLAYER, kBlue, 4, kRed},         {LevelMode::FOUR_PLAYER, kGreen, 4, kYellow},
        {LevelMode::FOUR_PLAYER, kYellow, 1, kBlue},      {LevelMode::FOUR_PLAYER, kRed, 6, kRed},
        {LevelMode::VS_COMPUTER, kBlue, 2, kGreen},       {LevelMode::VS_COMPUTER, kGreen, 2, kBlue},
        {LevelMode::VS_COMPUTER, kGreen, 6, kGreen},      {LevelMode::VS_COMPUTER, kRed, 1, kRed},
    };
    for (const TurnCase& c : cases)
        EXPECT_EQ(NextColor(c.mode, c.from, c.dice), c.to)
            << static_cast<int>(c.mode) << " " << ColorName(c.from) << " " << c.dice;
}

TEST(LudoRulesTest, TheComputerBringsOutFirstAndLeavesCrowdedBasesToTheDie) {
    using Kind = ComputerChoice::Kind;
    auto first = [](int) { return 0; };
    auto last = [](int n) { return n - 1; };
    auto tokens = [](std::vector<int> positions) {
        std::vector<TokenState> out;
        for (int p : positions) {
            TokenState t;
            if (p >= 0) {
                t.pos = p;
                t.canMove = true;
                t.canSpawn = t.isDiceStart = false;
            }
            out.push_back(t);
        }
        return out;
    };
    // A six with a token in base brings out the first such token, even though others could move.
    EXPECT_EQ(ChooseComputerMove(tokens({5, -1, 7, -1}), 6, true, first), (ComputerChoice{Kind::BringOut, 1, true}));
    EXPECT_EQ(ChooseComputerMove(tokens({5, 9, 7, 2}), 6, true, last), (ComputerChoice{Kind::Move, 3, true}));
    EXPECT_EQ(ChooseComputerMove(tokens({5, 9, -1, -1}), 3, true, last), (ComputerChoice{Kind::Move, 1, false}));
    // a token that would pass home is no candidate
    EXPECT_EQ(ChooseComputerMove(tokens({kLastIndex - 1, 9, -1, -1}), 3, true, first), (ComputerChoice{Kind::Move, 1, false}));
    // Both tokens on the board would overshoot with a 4 and the two in base need a six, so no
    // candidate is left and the turn passes.
    EXPECT_EQ(ChooseComputerMove(tokens({kLastIndex - 1, kLastIndex - 2, -1, -1}), 4, true, first),
              (ComputerChoice{Kind::PassTurn, -1, false}));
    // With three tokens in base and no six the result is the default choice, while two in base, as
    // above, still gives a move. The same table with the flag false moves token 0.
    EXPECT_EQ(ChooseComputerMove(tokens({5, -1, -1, -1}), 3, true, first), ComputerChoice{});
    // the timer's move for the local player does not wait for the die
    EXPECT_EQ(ChooseComputerMove(tokens({5, -1, -1, -1}), 3, false, first), (ComputerChoice{Kind::Move, 0, false}));
}

TEST(LudoPeerChecksTest, OnlyValuesInRangeAndMovesThatFitTheRollPass) {
    // The whole text must be a number from 0 to 5: trailing letters, a leading space and a value
    // too large for an int give no face.
    const std::pair<std::string, std::optional<int>> faces[] = {
        {"0", 0}, {"5", 5}, {"6", std::nullopt}, {"7", std::nullopt}, {"-1", std::nullopt},
        {"", std::nullopt}, {"3x", std::nullopt}, {" 3", std::nullopt}, {"99999999999", std::nullopt}};
    for (const auto& [text, face] : faces) EXPECT_EQ(ParseFaceIndex(text), face) << text;

    // Token numbers run from 0 to 3. Steps are 1 to 6, or 10 for a bring-out, so 7 and 9 fall in
    // the gap between.
    const std::tuple<int, int, bool> records[] = {{0, 1, true},  {3, 6, true},   {2, 10, true}, {4, 3, false},
                                                  {-1, 10, false}, {0, 0, false}, {1, 7, false}, {1, 9, false}};
    for (auto [id, step, ok] : records) EXPECT_EQ(IsValidPieceRecord(id, step), ok) << id << " " << step;

    // The roll here is the value shown. A plain step must equal it, while a step of 10 needs both
    // a six and a token in base.
    const std::tuple<int, int, bool, bool> fits[] = {{3, 3, false, true}, {3, 4, false, false}, {10, 6, true, true},
                                                     {10, 6, false, false}, {10, 5, true, false}, {6, 6, true, true}};
    for (auto [step, roll, inBase, ok] : fits)
        EXPECT_EQ(MoveFitsRoll(step, roll, inBase), ok) << step << " on " << roll << " base " << inBase;
}

}  // namespace
