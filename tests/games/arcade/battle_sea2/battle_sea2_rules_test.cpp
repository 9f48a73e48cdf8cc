// The cannon sea battle's rules without a scene: who sits across, the shuffle, the sinking count,
// the turn spacing and the free bomb.
#include <gtest/gtest.h>

#include <vector>

#include "games/arcade/battle_sea2/rules/CannonRules.h"

using namespace BriskoGames::BattleSea2;

// Calls the rule functions with plain values and checks their answers, boundary values and empty
// lists included; the shuffle takes its random draw as a function, so a script can stand in for
// chance.
TEST(CannonRules, OnlyTwoPeopleSitAcross) {
    for (int people : {0, 1, 3, 4, 7}) EXPECT_FALSE(SitsAcross(people)) << people;
    EXPECT_TRUE(SitsAcross(2));
}

TEST(CannonRules, TheShuffleSwapsADrawnEntryWithTheFirstTenTimes) {
    std::vector<int> boats{0, 1, 2, 3};
    std::vector<int> draws;
    int calls = 0;
    const int script[] = {2, 0, 3, 1, 1, 2, 3, 3, 0, 2};
    // The first draws of 2, 0 and 3 turn 0 1 2 3 into 2 1 0 3, leave it so, as entry 0 swaps with
    // itself, and then give 3 1 0 2.
    SuffleBoatList(boats, [&](int count) {
        EXPECT_EQ(count, 4);
        return script[calls++];
    });
    EXPECT_EQ(calls, 10);
    std::vector<int> expected{0, 1, 2, 3};
    for (int i : script) std::swap(expected[static_cast<size_t>(i)], expected[0]);
    EXPECT_EQ(boats, expected);
    std::vector<int> none;
    SuffleBoatList(none, [&](int) { return ++calls; });
    EXPECT_EQ(calls, 10) << "nothing to draw for";
}

TEST(CannonRules, TheThirdSinkingNamesTheLastBoatAfloatScoredOneAndTheRestNothing) {
    struct Case { std::array<bool, 4> dead; int winner; };
    const Case cases[] = {
        {{false, false, false, false}, -1},
        {{true, false, true, false}, -1},
        {{true, true, false, true}, 2},
        {{false, true, true, true}, 0},
        {{true, true, true, true}, -1},
    };
    // A winner needs exactly three sunk; with fewer, or with all four, the answer is -1.
    for (const Case& c : cases) EXPECT_EQ(LastAfloat(c.dead), c.winner);
    EXPECT_EQ(ResultScores(2), (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(ResultScores(-1), (std::array<int, 4>{}));
}

TEST(CannonRules, TurnsAreSpacedAndTheFirstFreeBombIsTaken) {
    EXPECT_FALSE(MayTurn(1.1f, 0));
    EXPECT_TRUE(MayTurn(1.2f, 0));
    // The second argument is the time of the last turn: 3.3 - 2.2 = 1.1 falls short of the 1.2
    // that allows a turn.
    EXPECT_FALSE(MayTurn(3.3f, 2.2f));
    EXPECT_EQ(FirstFreeBomb({true, false, false}), 1);
    EXPECT_EQ(FirstFreeBomb({true, true, true}), -1) << "every bomb out: the shot is skipped";
    EXPECT_EQ(FirstFreeBomb({}), -1);
}
