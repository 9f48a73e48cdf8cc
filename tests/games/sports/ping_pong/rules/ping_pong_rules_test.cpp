// Ping pong's rules without a table: the corner clamp of a stroke, the speed bands against the
// running mean, the point of a ball out of the screen and the computer's target.
#include <gtest/gtest.h>

#include "games/sports/ping_pong/rules/PingPongRules.h"

using namespace MultiplayerGames::PingPong;

namespace {

// A ball at the bottom end's middle: the far corners lie up-left and up-right.
const engine::Vector3 kLeft{-1.9f, 6.5f, 0}, kRight{1.9f, 6.5f, 0};

TEST(PingPongStroke, TheBatsMovementIsKeptBetweenTheFarCorners) {
    engine::Rng rng(3);
    struct Case {
        engine::Vector3 d, expected;
    } cases[] = {
        {{0, 0.5f, 0}, {0, 1, 0}},     // straight on: its own way
        {{0.3f, 0.3f, 0}, kRight},     // wide to the right: the right corner
        {{-0.5f, 0.2f, 0}, kLeft},     // wide to the left: the left corner
        {{0.1f, 0.4f, 0}, engine::Vector3{0.1f, 0.4f, 0}.normalized()},
    };
    for (const Case& c : cases) {
        const StrokeAim a = ProcessDirection(kLeft, c.d, kRight, rng);
        EXPECT_NEAR(a.direction.x, c.expected.x, 1e-5f) << c.d.x << "," << c.d.y;
        EXPECT_NEAR(a.direction.y, c.expected.y, 1e-5f) << c.d.x << "," << c.d.y;
        EXPECT_FLOAT_EQ(a.strength, c.d.magnitude());
    }
}

TEST(PingPongStroke, AStillBatAimsAtARandomPointOfTheFarEnd) {
    engine::Rng rng(5);
    float lo = 10, hi = -10;
    for (int i = 0; i < 200; ++i) {
        const StrokeAim a = ProcessDirection(kLeft, {0.001f, 0, 0}, kRight, rng);
        ASSERT_GT(a.strength, 6.4f);  // the length of the aim vector itself
        const float x = a.direction.x / a.direction.y * kLeft.y;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    EXPECT_GE(lo, kLeft.x - 1e-4f);
    EXPECT_LE(hi, kRight.x + 1e-4f);
    EXPECT_LT(lo, -1.5f);
    EXPECT_GT(hi, 1.5f);
}

TEST(PingPongStroke, ABackwardBatIsTurnedTowardTheOpponent) {
    EXPECT_EQ(TowardOpponent({0.2f, -0.4f, 0}, -3), (engine::Vector3{-0.2f, 0.4f, 0}));
    EXPECT_EQ(TowardOpponent({0.2f, 0.4f, 0}, -3), (engine::Vector3{0.2f, 0.4f, 0}));
    EXPECT_EQ(TowardOpponent({0.2f, 0.4f, 0}, 3), (engine::Vector3{-0.2f, -0.4f, 0}));
    EXPECT_EQ(TowardOpponent({0.2f, -0.4f, 0}, 3), (engine::Vector3{0.2f, -0.4f, 0}));
}

TEST(PingPongStroke, OnlyABallNearerTheNetThanTheBatIsStruck) {
    EXPECT_TRUE(MetFromNetSide(-3.1f, -3.4f));
    EXPECT_TRUE(MetFromNetSide(3.1f, 3.4f));
    EXPECT_FALSE(MetFromNetSide(-3.1f, -2.9f));  // from behind: it passes through
    EXPECT_FALSE(MetFromNetSide(3.4f, 3.4f));
}

TEST(PingPongStroke, SpeedBandsFollowTheRunningMean) {
    StrokeMean mean;
    for (float s : {1.f, 2.f, 3.f}) mean.Add(s);
    EXPECT_FLOAT_EQ(mean.m, 2);
    EXPECT_FLOAT_EQ(mean.touches, 3);
    EXPECT_EQ(SpeedBand(1.39f, mean.m), 0);
    EXPECT_EQ(SpeedBand(1.4f, mean.m), 1);
    EXPECT_EQ(SpeedBand(2.49f, mean.m), 1);
    EXPECT_EQ(SpeedBand(2.5f, mean.m), 2);
    engine::Rng rng(9);
    for (int i = 0; i < 300; ++i) {
        const float slow = DrawSpeed(0, rng), mid = DrawSpeed(1, rng), fast = DrawSpeed(2, rng);
        ASSERT_TRUE(slow >= 6 && slow <= 7.5f);
        ASSERT_TRUE(mid >= 6.75f && mid <= 8.25f);
        ASSERT_TRUE(fast >= 7.5f && fast <= 9);
    }
}

TEST(PingPongPoint, OutOnRedsHalfScoresBlueWhoeverTouchedLast) {
    EXPECT_TRUE(IsOut({2.9f, 1}, 5.625f, 10));
    EXPECT_FALSE(IsOut({2.8f, 4.9f}, 5.625f, 10));
    EXPECT_TRUE(IsOut({0, -5.01f}, 5.625f, 10));
    EXPECT_TRUE(BlueScoresOut(1));
    EXPECT_FALSE(BlueScoresOut(0));
    EXPECT_FALSE(BlueScoresOut(-1));
}

TEST(PingPongTouch, TouchesOfTheOtherHalfAndTheHandlesShift) {
    EXPECT_FALSE(OnRedHalf({0, 480}, 960));
    EXPECT_TRUE(OnRedHalf({0, 481}, 960));
    const engine::Vector2 blue = BatTarget({540, 960}, 1080, 1920, 5.625f, 10, false);
    EXPECT_FLOAT_EQ(blue.x, -0.5f);
    EXPECT_FLOAT_EQ(blue.y, 0.5f);
    const engine::Vector2 red = BatTarget({540, 960}, 1080, 1920, 5.625f, 10, true);
    EXPECT_FLOAT_EQ(red.x, 0.5f);
    EXPECT_FLOAT_EQ(red.y, -0.5f);
}

TEST(PingPongComputer, FollowsTheBallUntilTheRallyPassesItsThreshold) {
    EXPECT_FLOAT_EQ(MachineTargetX(1, 3, 5, 0.3f), 1.5f);
    EXPECT_FLOAT_EQ(MachineTargetX(3, 5, 5, 0.3f), 2.5f);  // kept within 2, then the handle's half unit
    EXPECT_FLOAT_EQ(MachineTargetX(1, 6, 5, 0.3f), 0.45f);
    engine::Rng rng(2);
    EXPECT_FLOAT_EQ(DrawMissWeight(0, rng), 1);
    EXPECT_FLOAT_EQ(DrawMissWeight(1.1f, rng), 0.5f);
}

}  // namespace
