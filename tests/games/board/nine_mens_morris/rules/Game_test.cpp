// The morris rules on hand-built positions: the move list, the source rules, mills and removals,
// invalid moves, the end of the game and the successors.
#include "games/board/nine_mens_morris/rules/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/games/board/nine_mens_morris/rules/Position.h"

using namespace MultiplayerGames::NineMensMorris;
using MultiplayerGames::NineMensMorris::testing::Position;

namespace {

void ExpectSamePosition(const Game& a, const Game& b) {
    EXPECT_EQ(a.Board, b.Board);
    EXPECT_EQ(a.StonesOnBoard, b.StonesOnBoard);
    EXPECT_EQ(a.AvailableStones, b.AvailableStones);
    EXPECT_EQ(a.CurrentPlayer, b.CurrentPlayer);
    EXPECT_EQ(a.LastMove, b.LastMove);
    EXPECT_EQ(a.AvailableMoves, b.AvailableMoves);
}

std::set<int> TargetsFrom(const Game& g, int from) {
    std::set<int> out;
    for (const MoveNineMen& m : g.AvailableMoves)
        if (m.From == from) out.insert(m.To);
    return out;
}

std::set<int> EmptyPoints(const Game& g) {
    std::set<int> out;
    for (int p = 0; p < Game::kPoints; ++p)
        if (g.Board[static_cast<size_t>(p)] == 0) out.insert(p);
    return out;
}

TEST(NineMensMorrisRules, TablesAreSymmetricAndEveryPointLiesOnTwoMills) {
    for (int p = 0; p < Game::kPoints; ++p) {
        int mills = 0;
        for (const auto& m : Game::mills) mills += std::count(m.begin(), m.end(), p);
        EXPECT_EQ(mills, 2) << p;
        for (int n : Game::adjacent[static_cast<size_t>(p)])
            if (n >= 0) {
                EXPECT_TRUE(Game::IsAdjacent(n, p)) << p << " - " << n;
            }
    }
}

TEST(NineMensMorrisRules, StartHas24PlacementsInPointOrder) {
    const Game g;
    ASSERT_EQ(g.AvailableMoves.size(), 24u);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(g.AvailableMoves[static_cast<size_t>(i)], (MoveNineMen{i, -1, -1}));
    EXPECT_EQ(g.CurrentPlayer, 1);
    EXPECT_EQ(g.AvailableStones, (std::array<int, 2>{9, 9}));
    EXPECT_EQ(g.StonesOnBoard, (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(g.LastMove.has_value());
    EXPECT_FALSE(g.IsGameOver());
    EXPECT_EQ(g.Winner(), 0);
}

TEST(NineMensMorrisRules, SourceRules) {
    // player 1 to move in each
    const Game placing = Position("...1.... ........ ........", 5, 6, 1);
    const Game moving = Position("...1.1.1 1....... ...2222.", 0, 0, 1);   // four stones: steps only
    const Game flying = Position("...1.1.1 ........ ...2222.", 0, 0, 1);   // three stones: flies
    struct Case {
        const char* name;
        const Game& game;
        int from, to;
        bool valid;
    };
    const Case cases[] = {
        {"placing on an empty point", placing, -1, 4, true},
        {"a stone cannot move while stones are in hand", placing, 3, 4, false},
        {"placing on an own stone", placing, -1, 3, false},
        {"a step to a neighbour", moving, 3, 4, true},
        {"a cross step", moving, 3, 11, true},
        {"no placing with an empty hand", moving, -1, 4, false},
        {"no jump with four stones", moving, 3, 10, false},
        {"onto an opposing stone", flying, 3, 19, false},
        {"an opposing stone cannot be moved", moving, 19, 18, false},
        {"an empty point cannot be moved", moving, 2, 1, false},
        {"a flight with three stones", flying, 3, 23, true},
        {"not onto itself", flying, 3, 3, false},
        {"target out of range", flying, 3, 24, false},
        {"target below range", flying, 3, -1, false},
        {"source out of range", flying, 24, 4, false},
        {"source below the hand", flying, -2, 4, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.game.IsValidFromTo(c.from, c.to), c.valid) << c.name;
}

TEST(NineMensMorrisRules, StonesInHandOnlyPlace) {
    const Game g = Position("...1.... ........ ........", 5, 6, 1);
    ASSERT_FALSE(g.AvailableMoves.empty());
    for (const MoveNineMen& m : g.AvailableMoves) EXPECT_EQ(m.From, -1);
    EXPECT_EQ(g.AvailableMoves.size(), 23u);
}

TEST(NineMensMorrisRules, ThreeStonesFlyToEveryEmptyPointFourOnlyStep) {
    const Game flying = Position("...1.1.1 ........ ...2222.", 0, 0, 1);
    for (int from : {3, 5, 7}) EXPECT_EQ(TargetsFrom(flying, from), EmptyPoints(flying)) << from;

    const Game moving = Position("...1.1.1 1....... ...2222.", 0, 0, 1);
    EXPECT_EQ(TargetsFrom(moving, 3), (std::set<int>{2, 4, 11}));
    EXPECT_EQ(TargetsFrom(moving, 5), (std::set<int>{4, 6, 13}));
    EXPECT_EQ(TargetsFrom(moving, 7), (std::set<int>{0, 6, 15}));
    EXPECT_EQ(TargetsFrom(moving, 8), (std::set<int>{9, 15}));
}

TEST(NineMensMorrisRules, ClosingAMillGivesOneMovePerRemovableStone) {
    struct Case {
        const char* name;
        Game game;
        int from, to;
        bool mill;
        std::vector<int> removals;  // the moves of (from, to), by their Remove
    };
    const Case cases[] = {
        // 0 and 1 held, 2 closes; player 2 has 9 and 12 free
        {"two removable stones", Position("11...... .2..2... ........", 7, 7, 1), -1, 2, true, {9, 12}},
        // player 2's stones 8, 9, 10 stand in a mill; 13 does not
        {"stones in a mill are skipped", Position("11...... 222..2.. ........", 6, 5, 1), -1, 2, true, {13}},
        {"every opposing stone in a mill takes nothing", Position("11...... 222..... ........", 6, 6, 1), -1, 2, true, {-1}},
        {"no opposing stone takes nothing", Position("11...... ........ ........", 7, 9, 1), -1, 2, true, {-1}},
        // 2 closes 0-1-2 and 2-3-4 at once: still one stone per move
        {"two mills at once take one stone", Position("11.11... ........ .2...2..", 5, 7, 1), -1, 2, true, {17, 21}},
        // a step that closes 0-1-2 from 3
        {"a step closes a mill", Position("11.1.... 1....... 2.2.2...", 0, 0, 1), 3, 2, true, {16, 18, 20}},
        // leaving a point never closes a mill through the point left
        {"a step without a mill", Position("11.1.... 1....... 2.2.2...", 0, 0, 1), 3, 4, false, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> removals;
        for (const MoveNineMen& m : c.game.AvailableMoves)
            if (m.From == c.from && m.To == c.to) removals.push_back(m.Remove);
        EXPECT_EQ(removals, c.removals);
        EXPECT_EQ(c.game.WillHaveMill(c.from, c.to), c.mill);
    }
}

TEST(NineMensMorrisRules, MillsAndRemovals) {
    const Game g = Position("111..... 222..2.. ........", 6, 5, 2);
    EXPECT_TRUE(g.HasMill(0));
    EXPECT_TRUE(g.HasMill(9));
    EXPECT_FALSE(g.HasMill(13));
    EXPECT_TRUE(g.CanRemove(13));
    EXPECT_FALSE(g.CanRemove(8));
    // an empty point lies on empty "mills"; the engine only asks for stones
    EXPECT_FALSE(g.HasMill(-1));
    // 10-11-12 lacks 12, 3-11-19 both ends
    EXPECT_FALSE(g.WillHaveMill(-1, 11));
    // and the board is never written by the test
    const Game before = g;
    (void)g.WillHaveMill(-1, 3);
    ExpectSamePosition(g, before);
}

TEST(NineMensMorrisRules, InvalidMoveChangesNothing) {
    const Game start = Position("11.1.... 1....... 2.2.2...", 0, 0, 1);
    const MoveNineMen invalid[] = {
        {2, -1, -1},   // placing with an empty hand
        {2, 3, 1},     // taking an own stone
        {2, 3, 12},    // taking from an empty point
        {2, 3, 24},    // taking off the board
        {10, 3, -1},   // not a neighbour
        {0, 3, -1},    // onto an own stone
        {4, 16, -1},   // moving an opposing stone
    };
    for (const MoveNineMen& m : invalid) {
        SCOPED_TRACE(::testing::Message() << m.To << " " << m.From << " " << m.Remove);
        Game g = start;
        EXPECT_FALSE(g.IsValid(m));
        g.Move(m);
        ExpectSamePosition(g, start);
    }
    // and a valid one hands over
    Game g = start;
    g.Move({2, 3, 16});
    EXPECT_EQ(g.CurrentPlayer, 2);
    EXPECT_EQ(g.Board[2], 1);
    EXPECT_EQ(g.Board[3], 0);
    EXPECT_EQ(g.Board[16], 0);
    EXPECT_EQ(g.StonesOnBoard, (std::array<int, 2>{4, 2}));
    EXPECT_EQ(g.LastMove, (MoveNineMen{2, 3, 16}));
}

TEST(NineMensMorrisRules, TwoStonesLoseOnlyOnceTheHandsAreEmpty) {
    // during the placements two stones play on
    const Game placing = Position("111..... 2.2..... 1.......", 1, 1, 1);
    EXPECT_FALSE(placing.IsGameOver());
    EXPECT_EQ(placing.Winner(), 0);

    // player 2's last placement leaves it with two stones and empties both hands
    Game last = Position("111.11.. 2....... ........", 0, 1, 2);
    EXPECT_FALSE(last.IsGameOver());
    last.Move({12, -1, -1});
    EXPECT_EQ(last.AvailableStones, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(last.StonesOnBoard[1], 2);
    EXPECT_TRUE(last.IsGameOver());
    EXPECT_EQ(last.Winner(), 1);

    // a mill before the last placement takes player 1 down to two: play goes on
    Game early = Position("...1.... 22...... 1...1...", 1, 2, 2);
    early.Move({10, -1, 3});
    EXPECT_EQ(early.StonesOnBoard[0], 2);
    EXPECT_FALSE(early.IsGameOver());

    // the same mill with the eighteenth placement ends the game
    Game last18 = Position("...1.... 22...... 1...1...", 0, 1, 2);
    last18.Move({10, -1, 3});
    EXPECT_EQ(last18.StonesOnBoard, (std::array<int, 2>{2, 3}));
    EXPECT_TRUE(last18.IsGameOver());
    EXPECT_EQ(last18.Winner(), 2);
}

TEST(NineMensMorrisRules, BlockedSideLosesWhateverTheCounts) {
    // player 1's eight stones fill the inner ring; player 2 holds every cross point
    Game blocked = Position("........ .2.2.2.2 11111111", 0, 0, 1);
    EXPECT_TRUE(blocked.AvailableMoves.empty());
    EXPECT_TRUE(blocked.IsGameOver());
    EXPECT_EQ(blocked.Winner(), 2);
    // four corners held in by the middles: equal counts, still a loss
    Game corners = Position("12121212 ........ ........", 0, 0, 1);
    EXPECT_TRUE(corners.AvailableMoves.empty());
    EXPECT_EQ(corners.Winner(), 2);
    // the blocked side may also be player 2
    Game two = Position("21212121 ........ ........", 0, 0, 2);
    EXPECT_TRUE(two.IsGameOver());
    EXPECT_EQ(two.Winner(), 1);
}

TEST(NineMensMorrisRules, WinnerByStonesWhenTheHandsAreEmpty) {
    const Game g = Position("111..... 22...... ........", 0, 0, 1);
    EXPECT_TRUE(g.IsGameOver());
    EXPECT_EQ(g.Winner(), 1);
    const Game h = Position("11...... 222..... ........", 0, 0, 2);
    EXPECT_TRUE(h.IsGameOver());
    EXPECT_EQ(h.Winner(), 2);
}

// Both sides shuffle one stone to and fro in the moving phase and never close a mill.
TEST(NineMensMorrisRules, FiftyMovesEachWithoutAMillDrawTheMovingPhase) {
    const MoveNineMen shuffle[4] = {{7, 0, -1}, {3, 2, -1}, {0, 7, -1}, {2, 3, -1}};
    Game g = Position("1.2.1.2. ..1...2. ....1.2.", 0, 0, 1);
    for (int i = 0; i < Game::kDrawMoves - 1; ++i) {
        g.Move(shuffle[i % 4]);
        ASSERT_EQ(g.MovesWithoutMill, i + 1);
    }
    EXPECT_FALSE(g.IsGameOver());
    g.Move(shuffle[(Game::kDrawMoves - 1) % 4]);
    EXPECT_TRUE(g.IsDraw());
    EXPECT_TRUE(g.IsGameOver());
    EXPECT_EQ(g.Winner(), 0);
    // the copies the search makes carry the count
    EXPECT_TRUE(g.Clone().IsDraw());
    Game before = Position("1.2.1.2. ..1...2. ....1.2.", 0, 0, 1);
    before.MovesWithoutMill = Game::kDrawMoves - 1;
    EXPECT_TRUE(before.NextGameStates()[0].IsGameOver());

    // a mill starts the count again; so does every placement
    Game mill = Position("11.1.... .2..2.2. ....2...", 0, 0, 1);
    mill.MovesWithoutMill = Game::kDrawMoves - 1;
    mill.Move({2, 3, 9});
    EXPECT_EQ(mill.LastMove, (MoveNineMen{2, 3, 9}));
    EXPECT_EQ(mill.MovesWithoutMill, 0);
    EXPECT_FALSE(mill.IsGameOver());
    Game placing = Position("1....... 2....... ........", 5, 5, 1);
    placing.MovesWithoutMill = Game::kDrawMoves - 1;
    placing.Move({4, -1, -1});
    EXPECT_EQ(placing.MovesWithoutMill, 0);

    // a side left without a move loses, even at the draw's count
    Game blocked = Position("12121212 ........ ........", 0, 0, 1);
    blocked.MovesWithoutMill = Game::kDrawMoves;
    EXPECT_FALSE(blocked.IsDraw());
    EXPECT_EQ(blocked.Winner(), 2);
}

TEST(NineMensMorrisRules, SuccessorsCarryTheirMoveAndLeaveTheParent) {
    const Game positions[] = {Game(), Position("11.1.... 1....... 2.2.2...", 0, 0, 1),
                              Position("11...... .2..2... ........", 7, 7, 1)};
    for (const Game& parent : positions) {
        const Game before = parent;
        const Game::Successors next = parent.NextGameStates();
        ASSERT_EQ(next.size(), parent.AvailableMoves.size());
        size_t i = 0;
        for (const Game& child : next) {
            ASSERT_TRUE(child.LastMove.has_value());
            EXPECT_EQ(*child.LastMove, parent.AvailableMoves[i]);
            EXPECT_EQ(child.CurrentPlayer, parent.OtherPlayer());
            EXPECT_EQ(child.Board[static_cast<size_t>(child.LastMove->To)], parent.CurrentPlayer);
            ++i;
        }
        EXPECT_EQ(i, parent.AvailableMoves.size());
        ExpectSamePosition(parent, before);
    }
}

TEST(NineMensMorrisRules, CloneIsIndependent) {
    Game a;
    Game b = a.Clone();
    b.Move({5, -1, -1});
    EXPECT_EQ(a.Board[5], 0);
    EXPECT_EQ(a.AvailableMoves.size(), 24u);
    EXPECT_EQ(b.AvailableMoves.size(), 23u);
}

TEST(NineMensMorrisRules, StonesNeverGrowOverAWholeGame) {
    // every side takes the first listed move until the end
    Game g;
    int moves = 0;
    int before[2] = {18, 18};
    while (!g.IsGameOver() && moves < 500) {
        g.Move(g.AvailableMoves.front());
        ++moves;
        for (size_t p = 0; p < 2; ++p) {
            const int total = g.AvailableStones[p] + g.StonesOnBoard[p];
            EXPECT_LE(total, before[p]);
            before[p] = total;
        }
        EXPECT_EQ(g.AvailableStones[0] == 0 && g.AvailableStones[1] == 0, moves >= 18);
    }
    EXPECT_TRUE(g.IsGameOver() || moves == 500);
}

}  // namespace
