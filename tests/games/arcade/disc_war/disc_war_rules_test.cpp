// The disc duel's rules without a scene: the winner, the clock's text, the shot and its arrow,
// crossings, touches, joysticks and the computer's pick.
#include <gtest/gtest.h>

#include <cmath>

#include "games/arcade/disc_war/rules/DiscRules.h"

using namespace BriskoGames::DiscWar;

namespace {

// Calls the rule functions directly with hand-picked numbers, so the expected values can be worked
// out on paper. DiscCount is the one rule object with state: Arrive changes the two counts and the
// last-sender flag, and Winner reads them. The other rules are free functions from arguments to a
// result, so the tests share nothing and can run in any order.
TEST(DiscRules, FewerDiscsWinAndATieGoesAgainstTheLastSender) {
    struct Case { int blue, red; bool lastToBlue; int winner; };
    const Case cases[] = {
        {4, 6, true, kBlueSeat}, {6, 4, false, kRedSeat},
        // level: the side that sent the last disc over wins; nothing crossed goes to red
        {5, 5, true, kRedSeat}, {5, 5, false, kBlueSeat},
        {0, 10, true, kBlueSeat}, {10, 0, false, kRedSeat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blue << ":" << c.red << " last to blue " << c.lastToBlue);
        DiscCount d{c.blue, c.red, c.lastToBlue};
        EXPECT_EQ(d.Winner(), c.winner);
    }
    EXPECT_EQ(DiscCount{}.Winner(), kRedSeat) << "a tie with no crossing at all";
}

TEST(DiscRules, AnArrivalMovesOneDiscAndTheTenthEndsTheGame) {
    DiscCount d;
    EXPECT_FALSE(d.Arrive(false));
    EXPECT_EQ(d.blueScore + d.redScore, kDiscs);
    EXPECT_EQ(d.redScore, 6);
    EXPECT_FALSE(d.lastHitScoreIsBlue);
    // The first arrival made 5:5 into 4:6; these three make it 1:9, and the next call reaches 0:10
    // and returns true.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(d.Arrive(false));
    EXPECT_TRUE(d.Arrive(false)) << "all ten on red's side";
    EXPECT_EQ(d.Winner(), kBlueSeat);
}

TEST(DiscRules, TheClockReadsMinutesAndSecondsWithoutLeadingZeros) {
    struct Case { int seconds; const char* text; };
    for (const Case& c : {Case{65, "1:5"}, Case{59, "0:59"}, Case{0, "0:0"}, Case{60, "1:0"}, Case{15, "0:15"}})
        EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

TEST(DiscRules, AShotIsSeventyTimesTheLastPullAndTheArrowAtLeastPointSeven) {
    EXPECT_EQ(ShotVelocity({0.1f, -0.2f}, 70), (engine::Vector2{-7, 14}));
    EXPECT_FLOAT_EQ(ArrowScale({0.1f, 0}), 0.7f);
    EXPECT_FLOAT_EQ(ArrowScale({0.6f, 0.8f}), 1);
    EXPECT_FLOAT_EQ(ArrowAngle({0, -1}), 90) << "pulled down, the disc flies up";
    // The arrow points against the pull, here straight left. That is 180 or -180 degrees depending
    // on the sign of a zero component, so the sign is dropped.
    EXPECT_FLOAT_EQ(std::fabs(ArrowAngle({1, 0})), 180);
    EXPECT_TRUE(IsZero({0, 0}));
    EXPECT_TRUE(IsZero({1e-6f, 0}));
    EXPECT_FALSE(IsZero({1e-4f, 0}));
}

TEST(DiscRules, ACrossingFlipsADiscOnlyAcrossTheGate) {
    EXPECT_EQ(CrossingOf(0.4f, true), Crossing::ToRed);
    EXPECT_EQ(CrossingOf(-0.4f, false), Crossing::ToBlue);
    // left the gate on its own side again
    EXPECT_EQ(CrossingOf(-0.4f, true), Crossing::None);
    EXPECT_EQ(CrossingOf(0.4f, false), Crossing::None);
    // Exactly on the gate belongs to neither side, so the disc keeps its owner.
    EXPECT_EQ(CrossingOf(0, true), Crossing::None);
}

TEST(DiscRules, OneSparkPerPairAndJoysticksFollowTheSides) {
    EXPECT_TRUE(ReactsToContact(9, 4, false));
    EXPECT_FALSE(ReactsToContact(4, 9, false));
    // The third argument silences even the larger id.
    EXPECT_FALSE(ReactsToContact(9, 4, true));
    EXPECT_TRUE(JoystickShown(true, false));
    EXPECT_FALSE(JoystickShown(false, false));
    EXPECT_TRUE(JoystickShown(false, true));
}

TEST(DiscRules, TheComputerShootsTheSlowRedDiscNearestTheGate) {
    const std::vector<BotDisc> discs{
        {true, {0, -1}, 0},      // blue: never
        {false, {0, 1}, 2},      // too fast
        {false, {3, 4}, 0.1f},   // 5 away
        {false, {-4, 3}, 0.2f},  // also 5 away: the earlier keeps it
        {false, {6, 0}, 0},
    };
    // Disc 1 is nearest at distance 1, but its speed of 2 is over the 0.5 limit. Discs 2 and 3 tie
    // at 5, and only a strictly nearer disc replaces the pick.
    EXPECT_EQ(BotPick(discs, {0, 0}, 0.5f), 2);
    EXPECT_EQ(BotPick({discs[0], discs[1]}, {0, 0}, 0.5f), -1) << "no slow red disc: no shot";
    // The direction is normalized first: (-0.6, -0.8) times 70, so distance does not change the
    // speed.
    EXPECT_EQ(BotShot({3, 4}, {0, 0}, 70), (engine::Vector2{-42, -56}));
    // A disc already on the target has no direction to normalize; the shot is zero.
    EXPECT_EQ(BotShot({0, 0}, {0, 0}, 70), (engine::Vector2{0, 0}));
}

}  // namespace
