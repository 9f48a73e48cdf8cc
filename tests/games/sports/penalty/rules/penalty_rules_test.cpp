// The shoot-out's rules without a pitch: the blocks and decisions, the kicker's and the keeper's
// swipes, and the computer's kick and dive.
#include <gtest/gtest.h>

#include <vector>

#include "games/sports/penalty/rules/PenaltyRules.h"

using namespace MultiplayerGames::Penalty;

namespace {

// Checks the penalty rules as plain calls, with positions, draws and the clock passed in by hand.
// A shoot-out is driven by pairs of NextKick and Report, with the side to kick read between the
// two. A swipe lives in one Swipe object: the first accepted point starts it and later points are
// measured against that start, so the order of calls inside each block matters. On this 540 by 960
// screen the kicker's zone lies below y 384 and the keeper's above y 576.
constexpr float kW = 540, kH = 960;

TEST(PenaltyRules, BlocksOfFiveStartWithBlueAndTheDecisionWaitsForEveryTenthKick) {
    ShootOut s;
    std::vector<bool> redKicks;
    for (int kick = 1; kick <= 20; ++kick) {
        const bool opens = s.NextKick();
        // NextKick returns true when a new block starts, so here on kicks 1, 6, 11 and 16.
        EXPECT_EQ(opens, kick % 5 == 1) << kick;
        // The side must be read after NextKick, which may just have changed it, and before the
        // next round of the loop.
        redKicks.push_back(s.isPlayer2sTurn);
        // every kick of the first ten goes in, a tie; then only blue's eleventh: red's block of
        // five can still draw level, so the decision waits for kick 20
        const std::optional<Side> decided = s.Report(kick <= 11);
        if (kick < 20) {
            EXPECT_FALSE(decided.has_value()) << kick;
        } else {
            // Kicks 1 to 5 and 11 score for blue and 6 to 10 for red, so the second decision sees
            // 6 to 5.
            EXPECT_EQ(decided, std::optional<Side>(Side::Blue));
        }
    }
    const std::vector<bool> expected = {false, false, false, false, false, true, true, true, true, true,
                                        false, false, false, false, false, true, true, true, true, true};
    EXPECT_EQ(redKicks, expected) << "a tie after ten: blue kicks eleventh";
    EXPECT_EQ(s.roundCount, 20);
    EXPECT_EQ(s.p1Score, 6);
    EXPECT_EQ(s.p2Score, 5);
}

TEST(PenaltyRules, NoDecisionBeforeTheTenthKickEvenWhenOneSideCannotCatchUp) {
    struct Case {
        std::vector<bool> goals;  // in kick order
        // An empty value means a tie after ten, so the shoot-out goes on.
        std::optional<Side> at10;
    };
    // In the first row blue leads 5 to 0 and red's miss on kick 6 leaves it four kicks, too few to
    // draw level, yet kicks 6 to 9 must still report nothing.
    const Case cases[] = {
        {{true, true, true, true, true, false, false, false, false, false}, Side::Blue},
        {{false, false, false, false, false, true, false, false, false, false}, Side::Red},
        {{true, false, false, false, false, true, false, false, false, false}, std::nullopt},
        {{false, false, false, false, false, false, false, false, false, false}, std::nullopt},
    };
    for (const Case& c : cases) {
        ShootOut s;
        for (size_t i = 0; i < c.goals.size(); ++i) {
            s.NextKick();
            const std::optional<Side> d = s.Report(c.goals[i]);
            if (i + 1 < c.goals.size()) {
                ASSERT_FALSE(d.has_value()) << "kick " << i + 1;
            } else {
                EXPECT_EQ(d, c.at10);
            }
        }
    }
}

TEST(PenaltyRules, AKickSwipeUnderTenDegreesGoesInTheMiddleOtherwiseToItsSide) {
    struct Case {
        engine::Vector2 to;
        Kick kick;
    };
    // Targets 200 above this point put the ten degree limit at about 35 sideways (200 * tan 10),
    // which lies between the 30 and 40 used below.
    const engine::Vector2 from{270, 100};
    const Case cases[] = {
        {{270, 300}, Kick::Middle},      // straight up
        {{270 - 30, 300}, Kick::Middle}, // 8.5 degrees left
        {{270 + 30, 300}, Kick::Middle},
        {{270 - 40, 300}, Kick::Left},   // 11.3 degrees
        {{270 + 40, 300}, Kick::Right},
        {{100, 100}, Kick::Left},        // flat across
        {{400, 100}, Kick::Right},
        {{270, 100}, Kick::Right},       // a finger that never moved
        {{200, 20}, Kick::Left},         // backwards counts by its side too
    };
    for (const Case& c : cases) EXPECT_EQ(KickDirection(from, c.to), c.kick) << c.to.x << "," << c.to.y;
}

TEST(PenaltyRules, TheKickerSwipesInItsZoneAndKicksWhenLongOrOldEnough) {
    // Length of the 540 by 960 diagonal, rounded. An eighth of it is about 137.7, and the tests
    // stay 2 away from that limit so the rounding cannot decide them.
    const float diagonal = 1101.4f;
    {
        // a still finger kicks right just after 0.1 s
        Swipe s;
        // The first point in the zone starts the swipe and gives no kick, since there is nothing
        // yet to measure it against.
        EXPECT_FALSE(KickerTouch(s, {270, 100}, 1.0f, kW, kH).has_value());
        EXPECT_TRUE(s.touching);
        EXPECT_FALSE(KickerTouch(s, {270, 100}, 1.09f, kW, kH).has_value());
        EXPECT_EQ(KickerTouch(s, {270, 100}, 1.11f, kW, kH), std::optional<Kick>(Kick::Right));
    }
    {
        // a long swipe kicks at once, before 0.1 s
        Swipe s;
        KickerTouch(s, {270, 100}, 1.0f, kW, kH);
        // Only 0.03 s has passed, so length alone decides: about 135.7 is too short, and the next
        // call's 139.7 is enough.
        EXPECT_FALSE(KickerTouch(s, {270, 100 + diagonal / 8 - 2}, 1.03f, kW, kH).has_value());
        EXPECT_EQ(KickerTouch(s, {270, 100 + diagonal / 8 + 2}, 1.03f, kW, kH), std::optional<Kick>(Kick::Middle));
    }
    {
        // only points below 0.4 of the height count, so a touch at the far end starts nothing
        Swipe s;
        // The limit itself, y 384, is outside the zone, while 383 starts a swipe.
        EXPECT_FALSE(KickerTouch(s, {270, 0.4f * kH}, 1.0f, kW, kH).has_value());
        EXPECT_FALSE(s.touching);
        KickerTouch(s, {270, 0.4f * kH - 1}, 1.0f, kW, kH);
        EXPECT_TRUE(s.touching);
        // This point is both far enough and a full second late, so it would kick if the zone did
        // not come first.
        EXPECT_FALSE(KickerTouch(s, {10, 900}, 2.0f, kW, kH).has_value()) << "a point outside the zone neither kicks nor resets";
        EXPECT_EQ(s.touchPos, engine::Vector2(270, 0.4f * kH - 1));
    }
    {
        // two fingers in one frame: the first starts the swipe, the second is measured from it
        Swipe s;
        KickerTouch(s, {270, 100}, 1.0f, kW, kH);
        // No time has passed, but the points are about 171 apart, more than an eighth of the
        // diagonal, and the line runs almost flat to the left.
        EXPECT_EQ(KickerTouch(s, {100, 120}, 1.0f, kW, kH), std::optional<Kick>(Kick::Left));
    }
}

TEST(PenaltyRules, RedsPointsAreTurnedHalfRound) {
    // Half a turn mirrors both axes: 540 - 100 = 440 and 960 - 900 = 60. Red's swipes can then be
    // judged by the same zone and angles as blue's.
    EXPECT_EQ(AsKickerSees({100, 900}, true, kW, kH), engine::Vector2(440, 60));
    EXPECT_EQ(AsKickerSees({100, 900}, false, kW, kH), engine::Vector2(100, 900));
}

TEST(PenaltyRules, TheKeeperDivesOnAWideSwipeAndStaysInTheMiddleWhileTheFingerWaits) {
    {
        Swipe s;
        EXPECT_FALSE(KeeperTouch(s, {270, 0.6f * kH}, 1.0f, kW, kH).has_value()) << "the zone starts above 0.6 of the height";
        EXPECT_FALSE(s.touching);
        KeeperTouch(s, {270, 800}, 1.0f, kW, kH);
        // An eighth of the width is 67.5, so x 202.5 does not dive and 201.5 does. The refused
        // point leaves the start at 270, or the next call would measure a move of 1.
        EXPECT_FALSE(KeeperTouch(s, {270 - kW / 8, 800}, 1.05f, kW, kH).has_value()) << "exactly an eighth is not enough";
        EXPECT_EQ(KeeperTouch(s, {270 - kW / 8 - 1, 800}, 1.05f, kW, kH), std::optional<Kick>(Kick::Left));
    }
    {
        Swipe s;
        KeeperTouch(s, {270, 800}, 1.0f, kW, kH);
        EXPECT_EQ(KeeperTouch(s, {270 + kW / 8 + 1, 700}, 1.05f, kW, kH), std::optional<Kick>(Kick::Right));
    }
    {
        Swipe s;
        KeeperTouch(s, {270, 800}, 1.0f, kW, kH);
        // The finger has moved 10 sideways and 50 along the height, no dive, and at 0.09 s it is
        // too early to settle for the middle.
        EXPECT_FALSE(KeeperTouch(s, {280, 850}, 1.09f, kW, kH).has_value());
        EXPECT_EQ(KeeperTouch(s, {280, 850}, 1.11f, kW, kH), std::optional<Kick>(Kick::Middle));
        // The middle does not end the swipe: s keeps its start, and x 150 is 120 away from it.
        EXPECT_EQ(KeeperTouch(s, {150, 850}, 1.2f, kW, kH), std::optional<Kick>(Kick::Left)) << "a dive after the middle";
    }
}

TEST(PenaltyRules, TheComputersKickAndDiveFollowTheirDraws) {
    struct KickCase {
        float corner, side;
        Kick kick;
    };
    // The first draw chooses a corner below 0.8 and the middle from 0.8 on. The second matters
    // just for a corner: left below 0.5, right from 0.5.
    const KickCase kicks[] = {
        {0, 0, Kick::Left}, {0.79f, 0.49f, Kick::Left}, {0.79f, 0.5f, Kick::Right}, {0.8f, 0, Kick::Middle}, {1, 1, Kick::Middle},
    };
    for (const KickCase& c : kicks) EXPECT_EQ(ComputerKick(c.corner, c.side), c.kick) << c.corner << " " << c.side;

    struct DiveCase {
        Kick kick;
        float first, second;
        Kick dive;
    };
    // A first draw below 0.5 dives the way of the kick. Otherwise the second draw picks between
    // the two other choices, and after a middle kick it splits left and right at 0.5.
    const DiveCase dives[] = {
        {Kick::Left, 0.49f, 0.9f, Kick::Left},    {Kick::Left, 0.5f, 0.99f, Kick::Right},
        {Kick::Left, 0.5f, 1.0f, Kick::Middle},   // only a draw of exactly 1 stays in the middle
        {Kick::Right, 0.2f, 0, Kick::Right},      {Kick::Right, 0.7f, 0, Kick::Left},
        {Kick::Right, 0.7f, 1.0f, Kick::Middle},  {Kick::Middle, 0.3f, 0, Kick::Middle},
        {Kick::Middle, 0.5f, 0.2f, Kick::Left},   {Kick::Middle, 0.5f, 0.5f, Kick::Right},
    };
    for (const DiveCase& c : dives) EXPECT_EQ(ComputerDive(c.kick, c.first, c.second), c.dive) << c.first << " " << c.second;
}

TEST(PenaltyRules, AKickedBallHasMissedWhenSlowOutOfViewOrLate) {
    struct Case {
        float speed;
        engine::Vector2 at;
        float since;
        bool missed;
    };
    const float c = 5.625f, h = 10;
    // Each limit is tried from both sides: speed 1 still counts as moving, 5 s is still in time,
    // and a ball is out of view somewhere between 0.54 and 0.56 of the width or height from the
    // centre.
    const Case cases[] = {
        {12, {0, 0}, 0.1f, false},       {0.99f, {0, 2}, 0.3f, true},    {1, {0, 2}, 0.3f, false},
        {12, {0.56f * c, 0}, 0.3f, true}, {12, {0, -0.56f * h}, 0.3f, true}, {12, {0.54f * c, 0.54f * h}, 0.3f, false},
        {12, {0, 0}, 5.01f, true},       {12, {0, 0}, 5, false},
    };
    for (const Case& k : cases) EXPECT_EQ(KickMissed(k.speed, k.at, c, h, k.since), k.missed) << k.speed << " " << k.since;
}

}  // namespace
