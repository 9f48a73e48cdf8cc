// Camel race's rules: time spent only in whole frames, the progress score, the bob, the
// launcher's cool-down and halves, and the finish.
#include <gtest/gtest.h>

#include <optional>

#include "games/sports/camel_race/rules/CamelRules.h"

using namespace MultiplayerGames::CamelRace;

namespace {

TEST(CamelTime, RunningTimeIsSpentOnlyInWholeFrames) {
    struct Case {
        float time, frame;
        bool runs;
        float left;
    };
    const Case cases[] = {
        {0.01f, 1.f / 60, false, 0.01f},  // less than a frame at 60 fps: never spent
        {1.f / 60, 1.f / 60, true, 0},
        {0.05f, 1.f / 30, true, 0.05f - 1.f / 30},
        {0, 1.f / 30, false, 0},
    };
    for (const Case& c : cases) {
        float t = c.time;
        EXPECT_EQ(SpendFrame(t, c.frame), c.runs) << c.time;
        EXPECT_NEAR(t, c.left, 1e-6f) << c.time;
    }
}

TEST(CamelScore, ProgressReachesTwentyOnlyAtTheFinish) {
    struct Case {
        float x;
        int score;
    };
    // a course from -2 to 2
    const Case cases[] = {{-2, 0}, {-3, 0}, {0, 10}, {1.8f, 19}, {1.9f, 19}, {1.99f, 20}, {2, 20}, {2.5f, 20}};
    for (const Case& c : cases) EXPECT_EQ(ProgressScore(c.x, -2, 2), c.score) << c.x;
    // 20 comes within the last 2.5 % of the course, never before 20 / 20.5 of it
    EXPECT_EQ(ProgressScore(-2 + 4 * (20 / 20.5f) - 0.001f, -2, 2), 19);
}

TEST(CamelScore, TheCamelBobsInSixHumps) {
    EXPECT_NEAR(BobY(1, 0), 1.2f, 1e-5f);
    EXPECT_NEAR(BobY(1, 1.f / 12), 1, 1e-5f);
    EXPECT_NEAR(BobY(1, 1.f / 6), 1.2f, 1e-5f);
    EXPECT_NEAR(BobY(1, 1), 1.2f, 1e-5f);
}

TEST(CamelLauncher, OneShotASecondFromEachSidesOwnHalf) {
    EXPECT_TRUE(CanShoot(0, -1000));
    EXPECT_FALSE(CanShoot(10.5f, 10));
    EXPECT_TRUE(CanShoot(11, 10));
    EXPECT_TRUE(InLaunchersHalf(100, 960, false));
    EXPECT_TRUE(InLaunchersHalf(480, 960, false)) << "the middle line is blue's";
    EXPECT_FALSE(InLaunchersHalf(480, 960, true));
    EXPECT_TRUE(InLaunchersHalf(481, 960, true));
}

TEST(CamelFinish, TheFirstPastTheLineWinsAndBlueATie) {
    EXPECT_EQ(PastTheLine(1.9f, 2, 2), std::nullopt) << "on the line is not past it";
    EXPECT_EQ(PastTheLine(2.01f, 1, 2), false);
    EXPECT_EQ(PastTheLine(1, 2.01f, 2), true);
    EXPECT_EQ(PastTheLine(2.01f, 2.05f, 2), false) << "both in one frame: blue";
}

}  // namespace
