// Tortoise race's rules: the push along the bar, its decay, the leash, the score, the tap clock,
// the bars' speed-up and the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "games/sports/tortoise_race/rules/TortoiseRules.h"

using namespace MultiplayerGames::TortoiseRace;

namespace {

constexpr float kPi = 3.14159265f;

// Push takes w, t and phi. The first cases set w to 1 and phi to 0, so t is the angle itself; the
// last has 2 * 1 - 2 = 0, the bar's middle again.
TEST(TortoisePush, StrongestAtTheBarsMiddleAndBackwardsAtItsEnds) {
    // the marker is at a sin(w t + phi): the middle when the angle is 0 or pi, the ends at pi / 2
    struct Case {
        float angle, push;
    };
    const Case cases[] = {{0, 0.75f}, {kPi, 0.75f}, {kPi / 2, -0.75f}, {-kPi / 2, -0.75f}, {kPi / 3, 0}};
    for (const Case& c : cases) EXPECT_NEAR(Push(1, c.angle, 0), c.push, 1e-5f) << c.angle;
    EXPECT_NEAR(Push(2, 1, -2), 0.75f, 1e-5f) << "w t + phi is the angle";
}

TEST(TortoisePush, APushFadesBySpeedTimesOneAndAHalfEachFrame) {
    EXPECT_FLOAT_EQ(Decay(0.75f, 0.1f), 0.75f - 0.1f * 0.75f * 1.5f);
    float v = 0.75f;
    int frames = 0;
    // At 30 frames a second each frame keeps 95 % of the push (1 - 1.5 / 30). The cap of 1000 ends
    // the loop if the push never faded.
    while (std::fabs(v) > kWalking && frames < 1000) {
        v = Decay(v, 1.f / 30);
        ++frames;
    }
    EXPECT_GT(frames, 30);
    EXPECT_LT(frames, 90) << "a push lasts about two seconds";
    EXPECT_LT(Decay(-0.75f, 1.f / 30), 0) << "a backward push fades backwards";
}

// The leader stays where it is and the trailer is moved up to exactly `max` behind, whichever of
// the two it is. Pairs already close enough are unchanged.
TEST(TortoiseLeash, TheTrailerIsPulledToWithinSeventyPercentOfAScreen) {
    const float sW = 5.625f, max = kLeash * sW;
    struct Case {
        float p1, p2, want1, want2;
    };
    const Case cases[] = {
        {10, 1, 10, 10 - max}, {1, 10, 10 - max, 10}, {5, 4, 5, 4}, {3, 3, 3, 3}, {-1, -1 - max - 2, -1, -1 - max},
    };
    for (const Case& c : cases) {
        const auto [a, b] = Leash(c.p1, c.p2, max);
        EXPECT_NEAR(a, c.want1, 1e-5f);
        EXPECT_NEAR(b, c.want2, 1e-5f);
    }
}

// 13.33 * 3 is 39.99 and gives 39, while 13.34 * 3 is 40.02 and gives 40. Below zero, -0.9 becomes
// 0 and -1.2 becomes -1.
TEST(TortoiseScore, ThreePointsAUnitTruncated) {
    EXPECT_EQ(Score(13.33f), 39);
    EXPECT_EQ(Score(13.34f), 40);
    EXPECT_EQ(Score(0), 0);
    EXPECT_EQ(Score(-0.3f), 0) << "toward zero";
    EXPECT_EQ(Score(-0.4f), -1);
}

TEST(TortoiseTaps, AHeldFingerCountsOnceAndQuickTapsOnlyTheFirst) {
    TapClock c;
    EXPECT_TRUE(c.Touch(1));
    // held: registered every frame, never counted again
    for (int f = 1; f < 60; ++f) EXPECT_FALSE(c.Touch(1 + f / 30.f));
    TapClock quick;
    EXPECT_TRUE(quick.Touch(0));
    EXPECT_FALSE(quick.Touch(0.2f));
    EXPECT_FALSE(quick.Touch(0.4f)) << "0.2 s since the last registered touch";
    EXPECT_FALSE(quick.Touch(0.65f)) << "exactly the cool-down is not more";
    EXPECT_TRUE(quick.Touch(0.91f));
}

// Changing w alone would make the markers jump, so the phases absorb the difference: phi1 becomes
// 0.4 + 7.3 * (2 - 2.6) = -3.98, and both sums come to 15.
TEST(TortoiseBars, ASpeedUpKeepsEachBarsAngleAndNeverSlows) {
    const float t = 7.3f, w = 2, phi1 = 0.4f, phi2 = 2.1f;
    const BarSpeed faster = Leverage(w, t, phi1, phi2, 2.6f);
    EXPECT_FLOAT_EQ(faster.w, 2.6f);
    EXPECT_NEAR(faster.w * t + faster.phi1, w * t + phi1, 1e-4f);
    EXPECT_NEAR(faster.w * t + faster.phi2, w * t + phi2, 1e-4f);
    const BarSpeed slower = Leverage(2.6f, t, phi1, phi2, 2.1f);
    EXPECT_FLOAT_EQ(slower.w, 2.6f);
    EXPECT_NEAR(slower.phi1, phi1, 1e-4f);
    // the draw rises with blue's position only
    EXPECT_FLOAT_EQ(LeverageLow(0), 2);
    EXPECT_FLOAT_EQ(LeverageHigh(10), 3);
}

// The target is the pair's mean plus 1 here. The second call would give 1.5, which is less than 4,
// so the camera keeps 4.
TEST(TortoiseCamera, TheCameraFollowsThePairAndNeverGoesBack) {
    const float sW = 5;
    float x = 0;
    x = CameraX(x, 4, 2, sW);
    EXPECT_FLOAT_EQ(x, 3 + 1);
    x = CameraX(x, 1, 0, sW);
    EXPECT_FLOAT_EQ(x, 4) << "both walked back";
    x = CameraX(x, 6, 6, sW);
    EXPECT_FLOAT_EQ(x, 7);
}

}  // namespace
