// Racing's rules: the speed from frame to frame, the crash clock, the lap gate and the result.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "games/sports/racing_cars/rules/RacingRules.h"

using namespace MultiplayerGames::RacingCars;

namespace {

// The arguments are the speed, the top speed and whether the car is pushed. From 3 toward 6 the
// gap is 3, so a pushed frame gives 3.2; let go, the car loses 3 / 15 and is left with 2.8.
TEST(RacingSpeed, EachFrameClosesAFifteenthOfTheGapOrLosesAFifteenthOfTheSpeed) {
    EXPECT_FLOAT_EQ(SpeedStep(0, 6, true), 6.f / 15);
    EXPECT_FLOAT_EQ(SpeedStep(3, 6, true), 3 + 3.f / 15);
    EXPECT_FLOAT_EQ(SpeedStep(3, 6, false), 3 - 3.f / 15);
    EXPECT_FLOAT_EQ(SpeedStep(0, 6, false), 0);
    // thirty frames pushed: within 13 % of top speed; thirty let go: 13 % of it left
    float v = 0;
    // Each frame leaves 14/15 of the gap and 30 frames about 0.126 of it, so v reaches about 5.24.
    // The same factor then applies to the speed itself, leaving about 0.66.
    for (int i = 0; i < 30; ++i) v = SpeedStep(v, 6, true);
    EXPECT_NEAR(v, 6 * (1 - std::pow(14.f / 15, 30)), 1e-4f);
    for (int i = 0; i < 30; ++i) v = SpeedStep(v, 6, false);
    EXPECT_NEAR(v, 6 * (1 - std::pow(14.f / 15, 30)) * std::pow(14.f / 15, 30), 1e-4f);
}

TEST(RacingSpeed, AHalfPushGivesHalfTheDrivingVelocity) {
    // the joystick's vector is the direction, not normalised
    const float speed = 5;
    engine::Vector2 full{0, 0}, half{0, 0};
    // Three hundred frames are ten seconds, long enough for the blend to settle on its target.
    for (int i = 0; i < 300; ++i) {
        full = BlendVelocity(full, engine::Vector2{0, 1} * speed, 1.f / 30);
        half = BlendVelocity(half, engine::Vector2{0, 0.5f} * speed, 1.f / 30);
    }
    EXPECT_NEAR(full.y, 5, 1e-3f);
    EXPECT_NEAR(half.y, 2.5f, 1e-3f);
    // a long frame moves all the way, never past
    EXPECT_EQ(BlendVelocity({0, 0}, {2, 0}, 1), engine::Vector2(2, 0));
}

// The half second runs from the last crash that counted. The refused one at 10.5 does not restart
// it, or 10.51 would be refused too.
TEST(RacingCrash, CrashesWithinHalfASecondCountOnceAndEachStunsAQuarterSecond) {
    CrashClock c;
    EXPECT_FALSE(c.Stunned());
    EXPECT_TRUE(c.Crash(10));
    EXPECT_TRUE(c.Stunned());
    EXPECT_FALSE(c.Crash(10.3f));
    EXPECT_FALSE(c.Crash(10.5f)) << "more than half a second must pass";
    // The stun is run down by Step: 0.05 seconds are left after this and none after the next 0.06.
    c.Step(0.2f);
    EXPECT_TRUE(c.Stunned());
    c.Step(0.06f);
    EXPECT_FALSE(c.Stunned()) << "a quarter of a second";
    EXPECT_TRUE(c.Crash(10.51f));
    EXPECT_TRUE(c.Stunned());
}

// The middle line arms the gate and a forward finish uses that up, so "FMF" gives one lap. In
// "FMBF" the backward crossing disarms it, and the last F counts nothing.
TEST(RacingLaps, ALapIsTheFinishCrossedForwardAfterTheMiddleLine) {
    struct Case {
        const char* what;
        const char* crossings;  // F forward over the finish, B backward over it, M the middle line
        int laps;
    };
    const Case cases[] = {
        {"the start's crossing counts nothing", "F", 0},
        {"round once", "FMF", 1},
        {"round three times", "FMFMFMF", 3},
        {"back and forth over the finish", "FBFBF", 0},
        {"to the middle line and back the same way", "FMBF", 0},
        {"the middle line twice still one lap", "FMMF", 1},
        {"a backward crossing after the middle line", "MBF", 0},
    };
    for (const Case& c : cases) {
        LapGate gate;
        int laps = 0;
        for (const char* p = c.crossings; *p; ++p) {
            if (*p == 'M') gate.MiddleLine();
            else laps += gate.FinishLine(*p == 'F') ? 1 : 0;
        }
        EXPECT_EQ(laps, c.laps) << c.what;
    }
}

// Takes the car's position, the gate's and the forward direction. A car at y -0.3 is behind a gate
// at 0 that faces up; the last case is the other side of the loop, where forward is down.
TEST(RacingLaps, ACarFromBehindTheGateCrossesForward) {
    EXPECT_TRUE(CrossesForward({1, -0.3f}, {1, 0}, {0, 1}));
    EXPECT_FALSE(CrossesForward({1, 0.3f}, {1, 0}, {0, 1}));
    EXPECT_TRUE(CrossesForward({-1, 0.3f}, {-1, 0}, {0, -1}));
}

// False stands for blue, true for red and no value for a race still on. At 3 to 3 blue is given
// the win.
TEST(RacingResult, TheFirstToThreeLapsWinsBlueLookedAtFirst) {
    EXPECT_EQ(LapWinner(2, 2), std::nullopt);
    EXPECT_EQ(LapWinner(3, 2), false);
    EXPECT_EQ(LapWinner(1, 3), true);
    EXPECT_EQ(LapWinner(3, 3), false);
    EXPECT_EQ(LapWinner(4, 1), false);
}

}  // namespace
