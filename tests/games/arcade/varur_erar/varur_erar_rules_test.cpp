// The goal defence's rules: camera, bounce, layout, the computer bar, skip.
#include <gtest/gtest.h>

#include <cmath>

#include "games/arcade/varur_erar/rules/DefenceRules.h"

using namespace BriskoGames::VarurErar;

TEST(VarurErarRules, CameraFollowsTheScreenShape) {
    // With the same width and a taller screen the view grows: half the width stays near 12 units,
    // 21 * 1080 / 1920 = 11.8 and 26.5 * 1080 / 2400 = 11.9.
    EXPECT_FLOAT_EQ(OrthographicSize(1080, 1920), 21);
    EXPECT_FLOAT_EQ(OrthographicSize(1080, 2400), 26.5f);
}

TEST(VarurErarRules, BounceMirrorsAtConstantSpeed) {
    // The force is the speed after the bounce, not an added push: (3, -4) mirrors to (3, 4) with
    // length 5, and force 10 scales it to (6, 8).
    struct Case { engine::Vector2 v, n; float force; engine::Vector2 expected; };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, -3}, {0, 1}, 5, {0, 5}},
        {{3, -4}, {0, 1}, 10, {6, 8}},
        {{2, 2}, {-1, 0}, 2, {-s * 2, s * 2}},
        {{1, 0}, {0, 1}, 4, {4, 0}},  // grazing: the speed is the ball's own again
        {{0, 0}, {0, 1}, 4, {0, 0}},  // nothing to mirror
    };
    for (const Case& c : cases) {
        const engine::Vector2 r = Bounce(c.v, c.n, c.force);
        EXPECT_NEAR(r.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-4f);
    }
}

TEST(VarurErarRules, PeopleTakeTheirSeats) {
    using S = std::array<bool, 4>;
    EXPECT_EQ(PersonSeats(1), (S{true, false, false, false}));
    EXPECT_EQ(PersonSeats(2), (S{true, true, false, false}));
    // Seats do not simply fill in order: the third person takes seat 3 and seat 2 stays free until
    // there are four.
    EXPECT_EQ(PersonSeats(3), (S{true, true, false, true}));
    EXPECT_EQ(PersonSeats(4), (S{true, true, true, true}));
    EXPECT_EQ(PersonSeats(0), (S{true, false, false, false}));
}

TEST(VarurErarRules, ComputerBarPicksTheNearestIncomingBall) {
    const engine::Vector2 left{-8, 0};
    // a ball behind the bar never counts; the nearest along x wins
    auto t = PickTarget(Side::Left, left, {{-9, 1}, {0, 3}, {-4, -2}});
    ASSERT_TRUE(t);
    // Along x the balls at 0 and -4 are 8 and 4 units in front of the bar, so the second one wins.
    EXPECT_FLOAT_EQ(t->y, -2);
    // the walk stops below 2: a nearer ball later is not looked at
    t = PickTarget(Side::Left, left, {{-6.5f, 5}, {-7.5f, -5}});
    ASSERT_TRUE(t);
    // The first ball is 1.5 units away, which ends the walk before the one at 0.5 is compared.
    EXPECT_FLOAT_EQ(t->y, 5);
    // 10 units or more away: nothing, the old target stays
    EXPECT_FALSE(PickTarget(Side::Left, left, {{2, 0}, {-9, 0}}));
    EXPECT_FALSE(PickTarget(Side::Up, {0, 8}, {{0, 9}}));
    t = PickTarget(Side::Up, {0, 8}, {{3, 5}, {1, 2}});
    ASSERT_TRUE(t);
    // The top bar measures along y: the balls are 3 and 6 units away, so the one at x = 3 is taken
    // although it lies further to the side.
    EXPECT_FLOAT_EQ(t->x, 3);
    t = PickTarget(Side::Right, {8, 0}, {{9, 0}, {4, 1}});
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->y, 1);
}

TEST(VarurErarRules, ComputerBarSteersOutsideTheDeadZone) {
    // The direction is the bar's own turn, not a world axis: a ball one unit higher gives -1 on
    // the left side and 1 on the right.
    struct Case { Side side; engine::Vector2 bar, ball; int direction; };
    const Case cases[] = {
        {Side::Left, {-8, 0}, {0, 1}, -1},  {Side::Left, {-8, 0}, {0, -1}, 1},
        {Side::Left, {-8, 0}, {0, 0.39f}, 0}, {Side::Right, {8, 0}, {0, 1}, 1},
        {Side::Right, {8, 0}, {0, -1}, -1}, {Side::Up, {0, 8}, {1, 0}, -1},
        {Side::Up, {0, 8}, {-1, 0}, 1},     {Side::Up, {0, 8}, {0.3f, -0.3f}, 0},
        {Side::Left, {-8, 3}, {0, 0}, 0},   // never saw a ball
    };
    for (const Case& c : cases) EXPECT_EQ(SteerDirection(c.side, c.bar, c.ball), c.direction);
}

TEST(VarurErarRules, SkipGoesToTheMostLivesLowestSeatOnTies) {
    EXPECT_EQ(SkipWinner({0, 2, 3, 3}), 2);
    // Three seats tie at one life and the lowest index wins.
    EXPECT_EQ(SkipWinner({0, 1, 1, 1}), 1);
    EXPECT_EQ(SkipWinner({0, 0, 0, 2}), 3);
    const std::array<bool, 4> one = {true, false, false, false};
    const std::array<bool, 4> three = {true, true, false, true};
    EXPECT_TRUE(SkipShown({0, 2, 3, 3}, one));
    // Seat 0 still has a life, so its person is not out yet.
    EXPECT_FALSE(SkipShown({1, 2, 3, 3}, one));
    EXPECT_FALSE(SkipShown({0, 0, 3, 1}, three));
    EXPECT_TRUE(SkipShown({0, 0, 3, 0}, three));
}
