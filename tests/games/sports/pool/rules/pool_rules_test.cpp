// Pool's rules without a table: the turn after each kind of shot, the black's end, the shot's
// power and direction, the contact push and the computer's aiming time.
#include <gtest/gtest.h>

#include "games/sports/pool/rules/PoolRules.h"

using namespace MultiplayerGames::Pool;

namespace {

// Checks pool's rules as plain calls, with tables of cases and seeded draws and no scene. A
// PoolTurn is used in order: BeginTurn opens the shot, CountBall and PotWhite record what dropped,
// and DecideAfterShot returns whether the turn passes and switches the shooter if it does. The
// black's end, power, aim and contact push depend only on their arguments, while the computer's
// wait is drawn from the generator handed in.
TEST(PoolTurn, WhoShootsNextAfterEachKindOfShot) {
    struct Case {
        const char* what;
        bool redShoots;
        int blue, red;  // coloured balls potted in the shot
        bool white;
        bool passes;
        int p1, p2;
    } cases[] = {
        {"own ball", false, 1, 0, false, false, 1, 0},
        {"opponent's only", false, 0, 1, false, true, 0, 1},
        {"own ball with the white", false, 1, 0, true, true, 1, 0},
        {"both colours", false, 1, 1, false, false, 1, 1},
        {"nothing", false, 0, 0, false, true, 0, 0},
        {"red: own ball", true, 0, 2, false, false, 0, 2},
        {"red: opponent's only", true, 1, 0, false, true, 1, 0},
        {"red: the white alone", true, 0, 0, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        PoolTurn t;
        t.isPlayer2sTurn = c.redShoots;
        t.BeginTurn();
        for (int i = 0; i < c.blue; ++i) t.CountBall(false);
        for (int i = 0; i < c.red; ++i) t.CountBall(true);
        if (c.white) t.PotWhite();
        // The shooter stays only with a ball of its own colour down and the white still up: one of
        // each colour keeps the turn, an own ball together with the white loses it.
        EXPECT_EQ(t.DecideAfterShot(), c.passes) << c.what;
        EXPECT_EQ(t.isPlayer2sTurn, c.passes ? !c.redShoots : c.redShoots) << c.what;
        // A ball scores for its colour and not for the shooter: blue potting only a red ball gives
        // 0:1.
        EXPECT_EQ(t.p1Score, c.p1) << c.what;
        EXPECT_EQ(t.p2Score, c.p2) << c.what;
    }
}

TEST(PoolTurn, ANewTurnForgetsTheLastOnesWhite) {
    PoolTurn t;
    t.BeginTurn();
    t.PotWhite();
    EXPECT_TRUE(t.DecideAfterShot());
    t.BeginTurn();
    t.CountBall(true);  // red's own ball now
    // If the first turn's white were remembered, red's own ball would not keep the turn and this
    // would be true.
    EXPECT_FALSE(t.DecideAfterShot());
}

TEST(PoolBlack, SevenOwnBallsWinWithEightFewerHandTheGameOver) {
    struct Case {
        bool shooterIsRed;
        int p1, p2;
        bool redWins;
        int endP1, endP2;
    } cases[] = {
        {false, 7, 3, false, 8, 3},
        {false, 6, 7, true, 6, 7},
        {true, 2, 7, true, 2, 8},
        {true, 7, 6, false, 7, 6},
        {false, 0, 0, true, 0, 0},
    };
    // The shooter's own count decides. Blue at 7:3 wins and the black makes it 8:3; blue at 6:7
    // loses and the scores stay, although red has its seven.
    for (const Case& c : cases) {
        const BlackEnd e = JudgeBlack(c.shooterIsRed, c.p1, c.p2);
        EXPECT_EQ(e.redWins, c.redWins) << c.shooterIsRed << " " << c.p1 << ":" << c.p2;
        EXPECT_EQ(e.p1Score, c.endP1);
        EXPECT_EQ(e.p2Score, c.endP2);
    }
}

TEST(PoolShot, PowerGrowsWithTheDistanceUpToTheBarsHeight) {
    EXPECT_FLOAT_EQ(ShotPower(0, 2), 0);
    // Distance divided by the bar's height: 1 / 2 gives 0.5, and 7 / 2 is cut to 1.
    EXPECT_FLOAT_EQ(ShotPower(1, 2), 0.5f);
    EXPECT_FLOAT_EQ(ShotPower(2, 2), 1);
    EXPECT_FLOAT_EQ(ShotPower(7, 2), 1);
    EXPECT_FLOAT_EQ(ShotPower(1, 0), 1);  // a bar of no height cannot divide
}

TEST(PoolShot, TheBallGoesAwayFromTheFinger) {
    // From the finger at (0, -2) to the ball at (0, 0) is (0, 2), which has the unit vector (0,
    // 1).
    const engine::Vector2 d = AimDirection({0, -2}, {0, 0});
    EXPECT_FLOAT_EQ(d.x, 0);
    EXPECT_FLOAT_EQ(d.y, 1);
    const engine::Vector2 diag = AimDirection({1, 1}, {0, 0});
    EXPECT_NEAR(diag.x, -0.70710677f, 1e-6f);
    EXPECT_NEAR(diag.y, -0.70710677f, 1e-6f);
    // A finger practically on the ball gives no direction, so the result is zero and not a unit
    // vector made from rounding noise.
    const engine::Vector2 none = AimDirection({0.000001f, 0}, {0, 0});
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
}

TEST(PoolShot, AContactBlendsTheBallsVelocityWithThePush) {
    // head-on off a cushion after a rebound at speed 2: 1 + 2.065 = 3.065
    engine::Vector2 v = ContactBlend({0, 2}, {0, 1}, 2);
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_FLOAT_EQ(v.y, 0.5f * 2 + 0.5f * 2 * 2.065f);
    // grazing: the push is across the way the ball runs, so it gains about 15 %
    v = ContactBlend({2, 0}, {0, 1}, 2);
    // Half the velocity is (1, 0) and half the push (0, 2.065); together they are 2.294 long,
    // 1.147 times the old speed of 2.
    EXPECT_NEAR(v.magnitude() / 2, 1.147f, 0.01f);
}

TEST(PoolComputer, AimsBetweenOneAndAHalfAndThreeSeconds) {
    engine::Rng rng(7);
    float lo = 10, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        const float w = DrawComputerWait(rng);
        lo = std::min(lo, w);
        hi = std::max(hi, w);
    }
    EXPECT_GE(lo, kComputerWaitMin);
    EXPECT_LE(hi, kComputerWaitMax);
    // The draws must also fill the range: if spread evenly, about 133 of the 2000 fall in the
    // lowest tenth of a second.
    EXPECT_LT(lo, 1.6f);
    EXPECT_GT(hi, 2.9f);
}

}  // namespace
