// Crown run's rules: speeds, the crown's cool-down, whole seconds held and the waypoint walk.
#include <gtest/gtest.h>

#include "games/action/crown_run/rules/CrownRules.h"

using namespace MultiplayerGames::CrownRun;

// Checks the crown game's rules as plain functions of numbers, with no scene or clock: times,
// scores and walk states are passed in directly. Water halves the speed and the crown multiplies
// it by 0.66; the two combine, so 3 becomes 3 * 0.5 * 0.66 = 0.99.
TEST(CrownRules, SpeedsInWaterAndWithTheCrown) {
    struct Case {
        float base;
        bool water, crown;
        float speed;
    } cases[] = {{3, false, false, 3},          {3, true, false, 1.5f},       {3, false, true, 1.98f},
                 {3, true, true, 0.99f},        {3 * kComputerFactor, false, false, 2.4f}};
    for (const Case& c : cases) EXPECT_NEAR(CrownRules::Speed(c.base, c.water, c.crown), c.speed, 1e-4f);
    EXPECT_NEAR(CrownRules::Speed(1, true, true), 0.33f, 1e-4f) << "a third of the base in water with the crown";
}

TEST(CrownRules, TheCrownChangesHandsOnlyAfterMoreThanAQuarterSecond) {
    // Exactly 0.25 s is still too soon, as the comparison is strict; 10.25 is exact in binary, so
    // rounding can't blur this edge.
    EXPECT_FALSE(CrownRules::CoolDownPassed(10.25f, 10));
    EXPECT_TRUE(CrownRules::CoolDownPassed(10.26f, 10));
    EXPECT_TRUE(CrownRules::CoolDownPassed(0, -10000)) << "free from the start";
}

TEST(CrownRules, PointsAreTheWholeSecondsHeldOverTheGame) {
    EXPECT_EQ(CrownRules::Points(2.9f), 2);
    // Points floors the running total: 2.9 + 0.2 = 3.1 gives 3, whereas flooring each span
    // separately would give 2.
    EXPECT_EQ(CrownRules::Points(2.9f + 0.2f), 3) << "the fraction carries over";
    EXPECT_EQ(CrownRules::Points(0), 0);
    EXPECT_EQ(CrownRules::Points(29.99f), 29);
    EXPECT_EQ(CrownRules::Points(30), 30);
}

// The second number is the goal. When it moves away from a wandering walker, that call only clears
// the flag; the index stays at 4 and steps on a later call.
TEST(CrownRules, TheWalkTakesOneIndexAtATimeAndWandersAtItsGoal) {
    struct Case {
        CrownRules::Walk before;
        CrownRules::Walk after;
        bool changed;
    } cases[] = {
        {{2, 5, false}, {3, 5, false}, true},
        {{5, 2, false}, {4, 2, false}, true},
        {{4, 4, false}, {4, 4, true}, false},   // at the goal: wander
        {{4, 4, true}, {4, 4, true}, false},
        {{4, 6, true}, {4, 6, false}, false},   // the goal moved: back onto the chain first
        {{4, 1, true}, {4, 1, false}, false},
    };
    for (const Case& c : cases) {
        CrownRules::Walk w = c.before;
        EXPECT_EQ(CrownRules::Advance(w), c.changed);
        EXPECT_EQ(w.currentIndex, c.after.currentIndex);
        EXPECT_EQ(w.wanderingAround, c.after.wanderingAround);
    }
}
