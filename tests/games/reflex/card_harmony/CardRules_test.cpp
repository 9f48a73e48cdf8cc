// Card harmony's rules: the shuffle's length, pairs and misses, pairs across dealt pairs, and
// the computer's two cards.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "games/reflex/card_harmony/rules/CardRules.h"

using namespace MultiplayerGames::CardHarmony;
using HR = CardRules::HitResult;

// Four hundred fixed seeds make each run repeat exactly, and a failing count can be reproduced
// from its seed alone.
TEST(CardRules, TheShuffleMakesTenToFourteenMovesWithinTheSlots) {
    std::set<int> counts;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        engine::Rng rng(seed);
        int moves = 0;
        const int made = CardRules::ShuffleSlots(16, rng, [&](int from, int to) {
            ++moves;
            EXPECT_TRUE(from >= 0 && from < 16 && to >= 0 && to < 16);
        });
        // The returned count must equal the number of callbacks, so a caller that animates each
        // move can rely on it.
        EXPECT_EQ(made, moves);
        EXPECT_GE(made, 10);
        EXPECT_LE(made, 14);
        counts.insert(made);
    }
    EXPECT_TRUE(counts.count(10) && counts.count(14)) << "both ends are reached";
}

// The steps are one continuous game on one table, so their order matters. Blue takes 0 and 4;
// after blue's miss red takes 1 and 5, 8 and 9, 10 and 11, which makes the score 1 to 3.
TEST(CardRules, APairKeepsTheTurnAMissPassesItAndFourPairsWin) {
    // pictures by slot: two dealt pairs of picture 3 (slots 0,1 and 4,5) match across
    CardRules::Table t({3, 3, 1, 2, 3, 3, 1, 2, 0, 0, 4, 4, 5, 5, 6, 6});
    struct Step {
        int slot;
        HR result;
        bool redsTurnAfter;
    } steps[] = {
        {0, HR::First, false}, {0, HR::Ignored, false}, {4, HR::Pair, false},   // across dealt pairs
        {4, HR::Ignored, false},                                               // a taken card
        {2, HR::First, false}, {3, HR::Miss, true},                            // the turn passes
        {1, HR::First, true},  {5, HR::Pair, true},   {8, HR::First, true}, {9, HR::Pair, true},
        {10, HR::First, true}, {11, HR::Pair, true},
    };
    for (const Step& s : steps) {
        // Hit leaves a missed pair showing until TurnBack is called, so the test turns 2 and 3
        // back itself before red's first card.
        if (s.slot == 1) t.TurnBack(2, 3);
        EXPECT_EQ(t.Hit(s.slot), s.result) << "slot " << s.slot;
        EXPECT_EQ(t.isPlayer2sTurn, s.redsTurnAfter) << "slot " << s.slot;
    }
    EXPECT_EQ(t.p1Score, 1);
    EXPECT_EQ(t.p2Score, 3);
    EXPECT_FALSE(t.Won());
    EXPECT_FALSE(t.showing[2]) << "a miss's cards turn back";
    EXPECT_EQ(t.Hit(12), HR::First);
    EXPECT_EQ(t.Hit(13), HR::Pair);
    EXPECT_TRUE(t.Won());
    // Five pairs have gone from sixteen cards, blue's one and red's four, which leaves six.
    EXPECT_EQ(t.onTheTable.size(), 6u);
}

// Slots 3 and 11 both hold picture 3, so removing them leaves fourteen cards that each still have
// a partner, eight slots away.
TEST(CardRules, TheComputersSecondCardIsNeverItsFirstAndItAimsInAboutFifteenPercent) {
    CardRules::Table t({0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7});
    t.onTheTable.erase(3);
    t.onTheTable.erase(11);
    engine::Rng rng(11);
    constexpr int kTurns = 4000;
    int aimed = 0, partner = 0;
    for (int i = 0; i < kTurns; ++i) {
        const CardRules::Choice c = CardRules::ComputerChoice(t, rng);
        ASSERT_NE(c.first, c.second);
        ASSERT_TRUE(t.onTheTable.count(c.first) && t.onTheTable.count(c.second));
        const bool same = t.types[static_cast<size_t>(c.first)] == t.types[static_cast<size_t>(c.second)];
        if (c.aimed) {
            EXPECT_TRUE(same) << "an aimed card is the partner";
        }
        aimed += c.aimed ? 1 : 0;
        partner += same ? 1 : 0;
    }
    // Over 4000 turns the standard error of a 0.15 share is about 0.006, so a tolerance of 0.02
    // leaves room for chance.
    EXPECT_NEAR(static_cast<double>(aimed) / kTurns, 0.15, 0.02);
    // otherwise it finds the partner only by chance, from one side of the first card
    EXPECT_GT(static_cast<double>(partner - aimed) / kTurns, 0.03);
    // As a yardstick, an even pick among the thirteen other cards would add about 0.85 / 13, or
    // 0.065, which lies inside this band.
    EXPECT_LT(static_cast<double>(partner - aimed) / kTurns, 0.15);
}

// Slots 1 and 3 hold different pictures, so no partner exists to find. Comparing sets accepts
// either card as the first.
TEST(CardRules, WithTwoCardsLeftTheComputerTakesBoth) {
    CardRules::Table t({0, 0, 1, 1});
    t.onTheTable = {1, 3};
    engine::Rng rng(3);
    for (int i = 0; i < 50; ++i) {
        const CardRules::Choice c = CardRules::ComputerChoice(t, rng);
        EXPECT_EQ(std::set<int>({c.first, c.second}), std::set<int>({1, 3}));
    }
}
