// Bowling's rules without a scene: the swipe's angle and the throw, fallen pins, the turns.
#include "games/sports/bowling/rules/BowlingRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace MultiplayerGames::Bowling;
using engine::Quaternion;
using engine::Vector2;

// The angle is asin(dx / length) in degrees, held within 15 either way, and there is none unless
// the finger moved up the thrower's view. The turned view negates both axes: from (100, 300) to
// (50, 100) becomes (50, 200), the same 14.04 as the second row.
TEST(BowlingRules, SwipeAngles) {
    const struct { Vector2 from, to; bool reverse; std::optional<float> angle; } cases[] = {
        {{100, 100}, {100, 300}, false, 0.f},                // straight up
        {{100, 100}, {150, 300}, false, 14.0362f},           // asin(50 / 206.2)
        {{100, 100}, {50, 300}, false, -14.0362f},
        {{100, 100}, {300, 300}, false, 15.f},               // 45 degrees clamped
        {{100, 100}, {-300, 200}, false, -15.f},
        {{100, 100}, {300, 100}, false, std::nullopt},       // sideways: not up
        {{100, 100}, {100, 50}, false, std::nullopt},        // down
        {{100, 100}, {100, 100}, false, std::nullopt},       // no movement
        {{100, 300}, {100, 100}, true, 0.f},                 // the turned camera: down the screen
        {{100, 300}, {50, 100}, true, 14.0362f},             // sign by the turned camera
        {{100, 300}, {150, 100}, true, -14.0362f},
        {{100, 100}, {100, 300}, true, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<float> a = SwipeAngle(c.from, c.to, c.reverse);
        const std::string what = std::to_string(c.to.x) + "," + std::to_string(c.to.y) + (c.reverse ? " turned" : "");
        // Whether there is an angle is settled first, and fatally, so the comparison below never
        // reads an empty optional.
        ASSERT_EQ(a.has_value(), c.angle.has_value()) << what;
        if (a) {
            EXPECT_NEAR(*a, *c.angle, 1e-3f) << what;
        }
    }
}

// The sideways speed is 10 times the sine of the angle, so 15 degrees gives about 2.59 and -15 the
// same to the left, with equal speed down the lane.
TEST(BowlingRules, ThrowVelocityFromTheAngle) {
    const engine::Vector3 straight = ThrowVelocity(0);
    EXPECT_NEAR(straight.x, 0, 1e-6f);
    EXPECT_FLOAT_EQ(straight.y, -5);
    EXPECT_FLOAT_EQ(straight.z, 10);
    const engine::Vector3 left = ThrowVelocity(-15), right = ThrowVelocity(15);
    EXPECT_NEAR(right.x, 10 * std::sin(15 * 3.14159265f / 180), 1e-4f);
    EXPECT_NEAR(left.x, -right.x, 1e-6f);
    EXPECT_NEAR(left.z, right.z, 1e-6f);
    // 25 degrees gives about 4.23, so the throw itself doesn't clamp; the limit of 15 belongs to
    // the swipe.
    EXPECT_NEAR(ThrowVelocity(25).x, 10 * std::sin(25 * 3.14159265f / 180), 1e-4f);  // the computer's widest
}

// The tilt is the whole rotation away from identity, not the lean of the pin's axis, which is why
// a pin that only spun by 90 degrees counts as down. The rows at 9.9 and 10.01 enclose the limit
// from both sides.
TEST(BowlingRules, FallenFromTenDegrees) {
    const struct { Quaternion q; bool fallen; } cases[] = {
        {Quaternion::identity(), false},
        {Quaternion::Euler(9, 0, 0), false},
        {Quaternion::Euler(0, 0, 9.9f), false},
        {Quaternion::Euler(10.01f, 0, 0), true},
        {Quaternion::Euler(0, 0, 90), true},
        {Quaternion::Euler(0, 90, 0), true},     // turned about its own axis counts too
        {Quaternion::Euler(180, 0, 0), true},
        {Quaternion::Euler(0.05f, 0, 0), false},  // within a hair of upright
    };
    for (const auto& c : cases) EXPECT_EQ(Fallen(c.q), c.fallen) << TiltDegrees(c.q);
    EXPECT_NEAR(TiltDegrees(Quaternion::Euler(30, 0, 0)), 30, 1e-2f);
}

// EndTurn books the pins to the thrower, passes the turn and returns true while another throw
// follows. The throws fell 1 to 7 pins in order, so blue collects the odd numbers, 16, and red the
// even ones, 12.
TEST(BowlingRules, BlueThrowsFourTimesRedThree) {
    Turns turns;
    std::string order;
    int fallen = 1;
    for (;;) {
        order += turns.isPlayer2sTurn ? 'R' : 'B';
        if (!turns.EndTurn(fallen++)) break;
    }
    EXPECT_EQ(order, "BRBRBRB");
    EXPECT_TRUE(turns.over);
    EXPECT_EQ(turns.blueScore, 1 + 3 + 5 + 7);
    EXPECT_EQ(turns.redScore, 2 + 4 + 6);
    EXPECT_EQ(turns.Winner(), 0);
    // A late call must neither return true nor add its 10 pins; blue stays on 16.
    EXPECT_FALSE(turns.EndTurn(10)) << "nothing after the end";
    EXPECT_EQ(turns.blueScore, 16);
}

TEST(BowlingRules, AStrikeOnBluesLastThrowCannotBeAnswered) {
    Turns turns;
    for (int fallen : {5, 9, 5, 9, 5, 6}) ASSERT_TRUE(turns.EndTurn(fallen));
    // Winner can be asked in mid-game and names the side ahead at that moment, 0 for blue and 1
    // for red.
    EXPECT_EQ(turns.Winner(), 1);  // red leads 24 to 15 before blue's last throw
    // The seventh throw lifts blue from 15 to 25, one more than red's 24, and ends the game, so
    // red gets no reply.
    EXPECT_FALSE(turns.EndTurn(10));
    EXPECT_EQ(turns.blueScore, 25);
    EXPECT_EQ(turns.redScore, 24);
    EXPECT_EQ(turns.Winner(), 0);
    Turns level;
    // Blue has 2+2+2+3 and red 3+3+3: nine each, so there is no winner.
    for (int fallen : {2, 3, 2, 3, 2, 3, 3}) level.EndTurn(fallen);
    EXPECT_EQ(level.Winner(), std::nullopt);
}
