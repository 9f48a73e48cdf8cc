// Air hockey's rules without a rink: the goals' names, the alternating face-off spot, the still
// and the lost puck, the screen's halves and the computer's choice.
#include <gtest/gtest.h>

#include "games/sports/air_hockey/rules/AirHockeyRules.h"

using namespace MultiplayerGames::AirHockey;

namespace {

TEST(AirHockeyRules, AGoalScoresForTheSideWhoseGoalItIsNot) {
    EXPECT_EQ(BlueScoresIn("Player2Goal"), std::optional<bool>(true));
    EXPECT_EQ(BlueScoresIn("Player1Goal"), std::optional<bool>(false));
    // Only the exact, case-sensitive names decide a side; other names give nullopt, which is
    // distinct from false, the answer for red scoring.
    EXPECT_EQ(BlueScoresIn("Goal"), std::nullopt);
    EXPECT_EQ(BlueScoresIn("player2goal"), std::nullopt);
}

TEST(AirHockeyRules, FaceOffsAlternateBetweenTheSpotAndItsMirror) {
    const engine::Vector3 spot{0.5f, -1.2f, 0};
    bool player1Initializing = true;
    // True gives the spot itself and false its point mirror, here (-0.5, 1.2). The function leaves
    // the flag alone, so the caller has to flip it after each face-off.
    const engine::Vector3 expected[] = {spot, spot * -1.f, spot, spot * -1.f};
    for (const engine::Vector3& e : expected) {
        EXPECT_EQ(FaceOffSpot(player1Initializing, spot), e);
        player1Initializing = !player1Initializing;
    }
}

TEST(AirHockeyRules, AStillPuckIsFacedOffOnlyAfterItFirstMoved) {
    const float dt = 1.f / 30;
    StillPuck s;
    for (int i = 0; i < 30 * 60; ++i) ASSERT_FALSE(s.Step(0, dt)) << "a puck that never moved is never still";
    EXPECT_FALSE(s.Step(0.1f, dt));
    EXPECT_EQ(s.freezingTime, 0);
    // Counts the calls that return false before the one that returns true: 91 steps of 1/30 s come
    // to about 3.03 s, and that last call also zeroes the clock.
    int frames = 0;
    while (!s.Step(0.004f, dt)) ++frames;  // creeping under 0.005 a frame counts as still
    EXPECT_EQ(frames, 90);                 // just over 3 s
    EXPECT_EQ(s.freezingTime, 0);
    // Two seconds at rest stay under the limit, so no step here reports a still puck.
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(s.Step(0, dt));
    EXPECT_FALSE(s.Step(0.005f, dt));  // a move resets the clock
    EXPECT_EQ(s.freezingTime, 0);
}

TEST(AirHockeyRules, APuckIsLostOneUnitBeyondTheView) {
    // Half the view plus one unit is 2.8125 + 1 = 3.8125 across and 5 + 1 = 6 up or down; exactly
    // 6 is still in play.
    EXPECT_FALSE(PuckLost({3.8f, 0}, 5.625f, 10));
    EXPECT_TRUE(PuckLost({3.9f, 0}, 5.625f, 10));
    EXPECT_FALSE(PuckLost({0, -6}, 5.625f, 10));
    EXPECT_TRUE(PuckLost({0, -6.01f}, 5.625f, 10));
}

TEST(AirHockeyRules, TheMiddleLineIsBluesAndTouchesMapToTheView) {
    EXPECT_FALSE(OnRedHalf({10, 480}, 960));
    EXPECT_TRUE(OnRedHalf({10, 481}, 960));
    EXPECT_TRUE(OnRedHalf({10, 480.5f}, 961));  // half of 961 is 480 in whole pixels
    EXPECT_FALSE(OnRedHalf({10, 480}, 961));
    // Screen fractions are taken from the centre: 540/1080 - 0.5 = 0 across, and (1440/1920 - 0.5)
    // * 10 = 2.5 up.
    const engine::Vector2 t = TouchTarget({540, 1440}, 1080, 1920, 5.625f, 10);
    EXPECT_FLOAT_EQ(t.x, 0);
    EXPECT_FLOAT_EQ(t.y, 2.5f);
    const engine::Vector2 corner = TouchTarget({0, 0}, 1080, 1920, 5.625f, 10);
    EXPECT_FLOAT_EQ(corner.x, -2.8125f);
    EXPECT_FLOAT_EQ(corner.y, -5);
}

TEST(AirHockeyRules, TheComputerGuardsAttacksInItsHalfOrWaits) {
    // Below -0.25 the computer defends, from -0.25 up to and including 0 it waits, and above 0 it
    // attacks unless the puck is past its mallet, as 2.9 is past 2.8; level with the mallet still
    // attacks.
    struct Case {
        float puckY, malletY;
        MachineMove move;
    } cases[] = {
        {-0.3f, 2.8f, MachineMove::Defend}, {-0.25f, 2.8f, MachineMove::Wait}, {0, 2.8f, MachineMove::Wait},
        {0.1f, 2.8f, MachineMove::Attack},  {2.9f, 2.8f, MachineMove::Defend}, {2.8f, 2.8f, MachineMove::Attack},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseMachineMove(c.puckY, c.malletY), c.move) << c.puckY << " " << c.malletY;
}

}  // namespace
