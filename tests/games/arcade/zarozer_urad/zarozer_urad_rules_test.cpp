// The boulder game's rules without a scene: seats, spin, collisions and shakes, the launcher's
// pace, the limit and the hearts.
#include <gtest/gtest.h>

#include "games/arcade/zarozer_urad/rules/BoulderRules.h"

using namespace BriskoGames::ZarozerUrad;
using MultiplayerGames::LevelMode;

namespace {

TEST(BoulderRules, EachModeShowsItsRunnersAndJoysticks) {
    // The person and computer arrays complete each other: in each row a seat is marked in exactly
    // one of them, and the joysticks follow the people.
    struct Case { LevelMode mode; std::array<bool, 4> stick, person, computer; bool topRight; };
    const Case cases[] = {
        {LevelMode::VS_COMPUTER, {true, false, false, false}, {true, false, false, false}, {false, true, true, true}, false},
        {LevelMode::TWO_PLAYER, {true, true, false, false}, {true, true, false, false}, {false, false, true, true}, true},
        {LevelMode::THREE_PLAYER, {true, true, false, true}, {true, true, false, true}, {false, false, true, false}, false},
        {LevelMode::FOUR_PLAYER, {true, true, true, true}, {true, true, true, true}, {false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const SeatsShown s = SeatsFor(c.mode);
        EXPECT_EQ(s.joystick, c.stick);
        EXPECT_EQ(s.person, c.person);
        EXPECT_EQ(s.computer, c.computer);
        EXPECT_EQ(s.secondJoystickTopRight, c.topRight);
    }
}

TEST(BoulderRules, ASlowSpinBecomesThreeHundred) {
    struct Case { float drawn, spin; };
    // Only the size of the spin counts: -300 is fast enough and keeps its sign, while -299 is too
    // slow and becomes plus 300, not minus.
    for (const Case& c : {Case{120, 300}, Case{-450, -450}, Case{-299, 300}, Case{-300, -300}, Case{300, 300}, Case{0, 300}, Case{420, 420}})
        EXPECT_FLOAT_EQ(LaunchSpin(c.drawn), c.spin) << c.drawn;
}

TEST(BoulderRules, CollisionsAndShakesWaitTheirTurn) {
    // The arguments are the time now, the time of the last hit and the wait: 1.4 - 1 = 0.4 is
    // shorter than 0.5, so the hit is refused.
    EXPECT_FALSE(AcceptsCollision(1.4f, 1, 0.5f));
    EXPECT_TRUE(AcceptsCollision(1.6f, 1, 0.5f));
    EXPECT_FALSE(ShakesCamera(3.1f, 3)) << "a second rock within 0.25 s";
    // A gap of exactly 0.25 s is already long enough.
    EXPECT_TRUE(ShakesCamera(3.25f, 3));
    EXPECT_FLOAT_EQ(ShakeStrength(true, false), 1);
    EXPECT_FLOAT_EQ(ShakeStrength(false, true), 0.5f);
    EXPECT_FLOAT_EQ(ShakeStrength(false, false), 0.2f);
}

TEST(BoulderRules, TheBaseWaitStopsShrinkingAtPointFour) {
    float c = 0.55f;
    c = NextBaseWait(c, 0.1f);
    EXPECT_FLOAT_EQ(c, 0.45f);
    c = NextBaseWait(c, 0.1f);
    // The limit is tested before the step, not after it: 0.45 is above 0.4, so a whole 0.1 comes
    // off and the value ends below the limit, where it stays.
    EXPECT_NEAR(c, 0.35f, 1e-6f) << "one step from above 0.4";
    EXPECT_NEAR(NextBaseWait(c, 0.1f), c, 1e-6f);
    EXPECT_FLOAT_EQ(NextBaseWait(0.4f, 0.1f), 0.4f);
    EXPECT_FLOAT_EQ(ClampToLimit(2.5f, 1.8f), 1.8f);
    // The clamp works on one side only, so positions to the left pass unchanged.
    EXPECT_FLOAT_EQ(ClampToLimit(-3, 1.8f), -3);
}

TEST(BoulderRules, TheLastRunnerWithHeartsWins) {
    Hearts h;
    h.playerHeart = {1, 2, 1, 1};
    // Hit tells whether the heart it took was the last one: true for seat 0 with one heart, false
    // for seat 1 with two.
    EXPECT_TRUE(h.Hit(0));
    EXPECT_FALSE(h.CheckWin());
    EXPECT_FALSE(h.Hit(1));
    EXPECT_TRUE(h.Hit(3));
    EXPECT_FALSE(h.CheckWin());
    // CheckWin writes this field even when it returns false; here seats 1 and 2 are both still in.
    EXPECT_EQ(h.lastPeople, 2) << "the highest seat still in";
    EXPECT_TRUE(h.Hit(2));
    EXPECT_TRUE(h.CheckWin());
    EXPECT_EQ(h.lastPeople, 1);
    // An index outside the four seats is answered with false.
    EXPECT_FALSE(h.Hit(7));
}

}  // namespace
