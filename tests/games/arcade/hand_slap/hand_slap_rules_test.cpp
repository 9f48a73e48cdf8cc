// The slap duel's rules without a scene: taps, dodges and their dots, slaps, hits, effects and
// the winner.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "games/arcade/hand_slap/rules/SlapRules.h"

using namespace BriskoGames::HandSlap;

namespace {

// Feeds taps, dodges and hits to a SlapDuel with made-up times, so no frame or animation is
// involved. Tap only decides what a tap may do and stamps its time; BeginDodge, EndDodge,
// ResolveSlap and LandHit then change the duel, and the tests call them in the order a game would.
// A new duel has blue attacking, so blue's taps are slaps and red's are dodges.
TEST(SlapRules, ASlapAndADodgeInOneFramePassTheAttack) {
    SlapDuel d;
    d.delayTime = 0.25f;
    ASSERT_EQ(d.Tap(Side::Blue, 1), TapAction::Slap);
    ASSERT_EQ(d.Tap(Side::Red, 1), TapAction::Dodge);
    d.BeginDodge(Side::Red, 4);
    EXPECT_EQ(d.ResolveSlap(Side::Blue), SlapOutcome::Passed);
    EXPECT_FALSE(d.turnBlue);
    EXPECT_EQ(d.remainRedDodgeCount, kDodges) << "a winning dodge refills";
    EXPECT_EQ(d.blueScore, 0);
    // without the dodge the same slap lands
    SlapDuel e;
    EXPECT_EQ(e.ResolveSlap(Side::Blue), SlapOutcome::Hit);
    EXPECT_TRUE(e.turnBlue);
}

TEST(SlapRules, TapsWithinTheDelayAndRefusedDodgesDoNothing) {
    struct Case { const char* what; float now; bool dodging, hit; int remain; TapAction want; };
    // Red's last move starts at 0, so a tap at 0.25 with a delay of 0.25 is still refused: the
    // time passed must be greater than the delay.
    const Case cases[] = {
        {"first dodge", 1, false, false, 4, TapAction::Dodge},
        {"exactly the delay after the start", 0.25f, false, false, 4, TapAction::None},
        {"already dodging", 1, true, false, 4, TapAction::None},
        {"showing a hit", 1, false, true, 4, TapAction::None},
        {"no dodge left", 1, false, false, 0, TapAction::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlapDuel d;
        d.delayTime = 0.25f;
        d.isRedDodge = c.dodging;
        d.isHitRed = c.hit;
        d.remainRedDodgeCount = c.remain;
        EXPECT_EQ(d.Tap(Side::Red, c.now), c.want);
        EXPECT_FLOAT_EQ(d.redLastTimeMove, c.want == TapAction::None ? 0 : c.now) << "only an accepted tap stamps";
    }
    SlapDuel d;
    d.delayTime = 0.25f;
    EXPECT_EQ(d.Tap(Side::Blue, 0.5f), TapAction::Slap);
    EXPECT_EQ(d.Tap(Side::Blue, 0.7f), TapAction::None) << "within the delay";
    EXPECT_FLOAT_EQ(d.blueLastTimeMove, 0.5f);
    // 0.26 s after the accepted tap at 0.5. Had the refused tap at 0.7 been stamped, only 0.06 s
    // would have passed and this one would fail.
    EXPECT_EQ(d.Tap(Side::Blue, 0.76f), TapAction::Slap);
}

TEST(SlapRules, FourDodgesMarkTheDotsFromLastToFirstAndAHitRefills) {
    SlapDuel d;
    // The dot to mark equals the dodges left after this one: 4 becomes 3, so dot 3 goes first.
    for (int want : {3, 2, 1, 0}) {
        EXPECT_EQ(d.BeginDodge(Side::Red, 4), want);
        d.EndDodge(Side::Red);
    }
    EXPECT_EQ(d.remainRedDodgeCount, 0);
    EXPECT_EQ(d.Tap(Side::Red, 10), TapAction::None) << "a person has no dodge left";
    EXPECT_EQ(d.BeginDodge(Side::Red, 4), -1) << "the computer's dodge is never refused; no dot is left to mark";
    EXPECT_TRUE(d.isRedDodge);
    d.EndDodge(Side::Red);
    d.LandHit(Side::Red);
    EXPECT_EQ(d.remainRedDodgeCount, kDodges);
    EXPECT_EQ(d.blueScore, 1);
    EXPECT_TRUE(d.isHitRed);
    // The next dot would be index 3, outside a row of two.
    EXPECT_EQ(d.BeginDodge(Side::Red, 2), -1) << "a count beyond the row marks nothing and keeps the count";
    EXPECT_EQ(d.remainRedDodgeCount, kDodges);
}

TEST(SlapRules, TheEffectAfterZeroIsAnotherAndAfterAnotherZero) {
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        // After 0 the draw is 1 or 2 out of three effects; after either of those it is 0 without a
        // draw.
        const int r = SlapDuel::NextEffect(0, 3);
        EXPECT_GE(r, 1);
        EXPECT_LT(r, 3);
        EXPECT_EQ(SlapDuel::NextEffect(r, 3), 0);
    }
    // With one effect there is no other to draw, so 0 has to repeat.
    EXPECT_EQ(SlapDuel::NextEffect(0, 1), 0) << "one effect ends the draw";
    EXPECT_EQ(SlapDuel::NextEffect(0, 0), 0);
}

TEST(SlapRules, TheFifthPointWins) {
    SlapDuel d;
    // LandHit names the side that was hit; the point goes to the other, so hits on blue make red
    // win.
    for (int i = 0; i < 4; ++i) d.LandHit(Side::Blue);
    EXPECT_FALSE(d.Winner());
    EXPECT_FALSE(d.Over());
    d.LandHit(Side::Blue);
    ASSERT_TRUE(d.Winner());
    EXPECT_EQ(*d.Winner(), Side::Red);
    EXPECT_TRUE(d.Over());
}

TEST(SlapRules, TheHalvesSplitAtTheIntegerHalf) {
    // 959 / 2 is 479 in integers, so 478 is blue's and 479 is not. A half of 479.5 would give 479
    // to blue. The middle itself belongs to red.
    EXPECT_TRUE(InBlueHalf(478, 959));
    EXPECT_FALSE(InBlueHalf(479, 959));
    EXPECT_FALSE(InBlueHalf(480, 961));
    EXPECT_FALSE(InBlueHalf(480, 960));
    EXPECT_TRUE(InBlueHalf(0, 960));
}

}  // namespace
