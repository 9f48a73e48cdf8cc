// The round verdict for every pair of choices, no choice included.
#include <gtest/gtest.h>

#include "games/reflex/rock_paper_scissors/rules/RoundRules.h"

using namespace MultiplayerGames::RockPaperScissors;

TEST(RoundRules, EveryPairOfChoicesGivesItsWinnerOrAReplay) {
    const RoundOutcome B = RoundOutcome::BlueWins, R = RoundOutcome::RedWins, X = RoundOutcome::Replay;
    // rows blue's choice, columns red's: none, rock, paper, scissors
    const RoundOutcome table[4][4] = {
        {X, R, R, R},  // blue chose nothing: any sign beats it
        {B, X, R, B},  // rock: paper beats it, it beats scissors
        {B, B, X, R},  // paper
        {B, R, B, X},  // scissors
    };
    for (int b = -1; b < kSigns; ++b)
        for (int r = -1; r < kSigns; ++r) EXPECT_EQ(RoundRules::Judge(b, r), table[b + 1][r + 1]) << "blue " << b << " red " << r;
}

TEST(RoundRules, TheComputersCycleVisitsEverySignInTurn) {
    EXPECT_EQ(RoundRules::Next(kRock), kPaper);
    EXPECT_EQ(RoundRules::Next(kPaper), kScissors);
    EXPECT_EQ(RoundRules::Next(kScissors), kRock);
}
