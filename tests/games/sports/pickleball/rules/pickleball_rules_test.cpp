// Pickleball's rules without a court: side-out scoring, exactly 7, the debounce, the landings'
// steps, the targets, the kitchen faults and the score labels.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/sports/pickleball/rules/PickleballRules.h"

using namespace MultiplayerGames::Pickleball;

namespace {

// Checks the Pickleball rules as plain values and functions, with time and random numbers supplied
// by the test. SideOutScore turns won rallies and faults into points and a serving side, while
// Rally and Land follow strokes and decide whether a landing bounces or ends the rally. The other
// tests cover where a stroke or bounce is aimed, which colliders make a fault or an out, how
// rackets are kept in their half and how a score label is read. Several results are optional
// booleans: empty means undecided or in, true means blue wins and false means red wins.
TEST(PickleballSideOut, OnlyTheServerScoresAndARallyLostPassesTheServe) {
    struct Case {
        bool blueServes, blueWins;
        int blue, red;
        bool blueServesAfter;
    };
    const Case cases[] = {
        {true, true, 1, 0, true},    // blue serves and wins: a point
        {true, false, 0, 0, false},  // blue serves, red wins: side out, no point
        {false, false, 0, 1, false}, // red serves and wins: a point
        {false, true, 0, 0, true},   // red serves, blue wins: side out
    };
    for (const Case& c : cases) {
        // Each case starts from a new score, so the time limit between updates cannot carry over
        // from the case before.
        SideOutScore s;
        s.isBlueKickOff = c.blueServes;
        ASSERT_TRUE(s.AwardRally(c.blueWins, 10));
        EXPECT_EQ(s.blueScore, c.blue) << c.blueServes << c.blueWins;
        EXPECT_EQ(s.redScore, c.red) << c.blueServes << c.blueWins;
        EXPECT_EQ(s.isBlueKickOff, c.blueServesAfter) << c.blueServes << c.blueWins;
    }
}

TEST(PickleballSideOut, AnUpdateWithinOneAndAHalfSecondsChangesNothingNotEvenTheServe) {
    SideOutScore s;
    ASSERT_TRUE(s.AwardRally(true, 2));  // blue's point at 2 s
    // The last accepted update was at 2 s, so 3.49 is too early and 3.5 is the first time that
    // counts. The two refused calls must not restart the wait, or the one at 3.5 would fail as
    // well.
    EXPECT_FALSE(s.AwardRally(false, 3.49f));
    EXPECT_FALSE(s.Update(false, 1, 3.49f));
    EXPECT_EQ(s.blueScore, 1);
    EXPECT_EQ(s.redScore, 0);
    EXPECT_TRUE(s.isBlueKickOff) << "an ignored side out keeps the serve where it was";
    EXPECT_TRUE(s.AwardRally(false, 3.5f));
    EXPECT_FALSE(s.isBlueKickOff);
}

TEST(PickleballSideOut, AFaultThatGivesTheReceiverAPointGivesItTheServeToo) {
    SideOutScore s;  // blue serves
    // Update gives points to the named side directly, where AwardRally would give a receiver just
    // the serve. Time 0 is accepted because it is the first update.
    ASSERT_TRUE(s.Update(false, 1, 0));
    EXPECT_EQ(s.redScore, 1);
    EXPECT_FALSE(s.isBlueKickOff) << "the serve follows the board, reset for red";
}

TEST(PickleballSideOut, AWinNeedsExactlySeven) {
    struct Case {
        int blue, red;
        std::optional<bool> blueWon;
    };
    // The test is for equality, so 8 to 0 has no winner. Scores therefore have to grow by one at a
    // time to be sure of stopping at 7.
    const Case cases[] = {{6, 6, std::nullopt}, {7, 3, true}, {2, 7, false}, {8, 0, std::nullopt}, {0, 0, std::nullopt}};
    for (const Case& c : cases) {
        SideOutScore s;
        s.blueScore = c.blue;
        s.redScore = c.red;
        EXPECT_EQ(s.BlueWon(), c.blueWon) << c.blue << "-" << c.red;
    }
}

TEST(PickleballRally, LandingsBounceDieOrGoOut) {
    struct Case {
        const char* what;
        int turnCount, countDoubleJump, randomData;
        bool waiting;
        // Empty keeps the landing in, true gives the rally to blue and false gives it to red.
        std::optional<bool> out;  // what the out check would say
        bool inRed;
        bool bounce;
        std::optional<bool> blueWins;
        // Tells whether Land should ask for the out check at all. The end of a bounce is decided
        // by the half alone.
        bool checked;
    };
    // With countDoubleJump at 1 the landing ends a bounce, and the side whose half it is in loses.
    // With randomData at 0 the stroke dies, so an in landing ends the rally without a bounce.
    const Case cases[] = {
        {"first landing in: bounces", 2, 0, 1, false, std::nullopt, true, true, std::nullopt, true},
        {"end of the bounce in red's half: blue's", 3, 1, 1, true, std::nullopt, true, false, true, false},
        {"end of the bounce in blue's half: red's", 3, 1, 1, true, std::nullopt, false, false, false, false},
        {"a dying stroke in: dead where it lands", 6, 0, 0, true, std::nullopt, false, false, false, true},
        {"out in red's half: red's", 2, 0, 1, false, false, true, false, false, true},
        {"out in blue's half: blue's", 2, 0, 1, false, true, false, false, true, true},
        // a decided out check ends the landing: the dead-ball step would award it again
        {"a dying stroke out: decided once", 6, 0, 0, true, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        // The values are filled in by position, so they depend on the order of Rally's fields.
        Rally r{c.turnCount, c.countDoubleJump, c.randomData, c.waiting};
        bool checked = false;
        // The out check is passed as a callback, which lets the test record whether Land called
        // it.
        const Landing l = Land(r, [&] {
            checked = true;
            return c.out;
        }, c.inRed);
        EXPECT_EQ(l.bounce, c.bounce) << c.what;
        EXPECT_EQ(l.blueWins, c.blueWins) << c.what;
        EXPECT_EQ(checked, c.checked) << c.what;
        EXPECT_EQ(l.out, c.out.has_value()) << c.what;
        // This asks whether there is a decision, not who won, so a red win, stored as false, is
        // checked too. A decided rally sets the stroke count back to 0 for the next one.
        if (l.blueWins) {
            EXPECT_EQ(r.turnCount, 0) << c.what;
        }
    }
}

TEST(PickleballRally, EarlyStrokesAimAtTheBoxAndLongRalliesMayDie) {
    // The fixed seed makes the draws the same on each run, so the count below cannot pass one time
    // and fail another.
    engine::Rng rng(3);
    Rally r;
    r.Stroke(rng);
    r.Mark();
    EXPECT_EQ(r.randomData, 1);
    EXPECT_FALSE(r.isWaitingDoubleJump);
    EXPECT_TRUE(r.ToServiceBox());
    // Mark raises the count from 3 to 4, and from there the service box no longer applies.
    r.turnCount = 3;
    r.Mark();
    EXPECT_FALSE(r.ToServiceBox()) << "from the fourth mark a stroke goes anywhere";
    int died = 0;
    for (int i = 0; i < 100; ++i) {
        // Begins as a long rally in mid bounce, so the stroke must clear countDoubleJump and draw
        // randomData again.
        Rally longRally{5, 1, 1, true};
        longRally.Stroke(rng);
        EXPECT_EQ(longRally.countDoubleJump, 0);
        EXPECT_EQ(longRally.isWaitingDoubleJump, longRally.randomData == 0);
        // Adds 1 for each stroke that drew 0, the dying kind.
        died += longRally.randomData == 0;
    }
    // The wide band shows that both outcomes occur often, without fixing the exact share.
    EXPECT_GT(died, 20);
    EXPECT_LT(died, 80);
}

TEST(PickleballTargets, TheStrikersScoreParityPicksTheBoxHalf) {
    // The centre is followed by half the size: x runs from -6 to 6 and y from 8 - 4.5 = 3.5 to
    // 12.5.
    const Box box{{0, 8}, {6, 4.5f}};
    engine::Rng rng(7);
    for (int score = 0; score < 6; ++score) {
        const bool left = IsLeftHalf(score);
        EXPECT_EQ(left, score % 2 == 0);
        for (int i = 0; i < 50; ++i) {
            const engine::Vector2 t = ServiceBoxTarget(box, left, rng);
            // An even score aims at the left half and an odd one at the right. The middle line, x
            // 0, is allowed in both.
            if (left) {
                EXPECT_LE(t.x, 0);
            } else {
                EXPECT_GE(t.x, 0);
            }
            EXPECT_GE(t.x, -6);
            EXPECT_LE(t.x, 6);
            EXPECT_GE(t.y, 3.5f);
            EXPECT_LE(t.y, 12.5f);
        }
    }
    for (int i = 0; i < 50; ++i) {
        const engine::Vector2 t = AreaTarget(box, rng);
        EXPECT_TRUE(t.x >= -6 && t.x <= 6 && t.y >= 3.5f && t.y <= 12.5f);
    }
}

TEST(PickleballTargets, TheBounceGoesOnAlongTheStroke) {
    // The bounce runs on from the landing point by the given distance: 5 + 6 = 11. In the next
    // case the stroke's direction is (0.6, 0.8), and 5 of it added to (3, 4) gives (6, 8).
    EXPECT_EQ(BounceTarget({0, -10}, {0, 5}, 6), (engine::Vector2{0, 11}));
    EXPECT_EQ(BounceTarget({0, 0}, {3, 4}, 5), (engine::Vector2{6, 8}));
    // A stroke of zero length has no direction to scale, so the landing point comes back
    // unchanged.
    EXPECT_EQ(BounceTarget({1, 1}, {1, 1}, 8), (engine::Vector2{1, 1})) << "no direction, no bounce";
}

TEST(PickleballKitchen, APersonFaultsInTheirOwnKitchenTheComputerOnlyWithThreeColliders) {
    struct Case {
        std::vector<std::string> names;
        int blueFaults, redFaults;
        bool computerFault;
    };
    // The computer's fault needs both red's kitchen and three colliders; the fourth row has three
    // without the kitchen. The second row shows that the racket's own name does not matter.
    const Case cases[] = {
        {{"BlueRacket", kKitchenBlue, "BlueCourt"}, 1, 0, false},
        {{"RedRacket", kKitchenRed, "RedCourt"}, 0, 1, true},
        {{"ComputerRacket", kKitchenRed}, 0, 1, false},  // two colliders: no computer fault
        {{"ComputerRacket", "RedCourt", "Ball"}, 0, 0, false},
        {{}, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KitchenFaults(c.names, true), c.blueFaults);
        EXPECT_EQ(KitchenFaults(c.names, false), c.redFaults);
        EXPECT_EQ(ComputerKitchenFault(c.names), c.computerFault) << c.names.size();
    }
}

TEST(PickleballOutCheck, OnlyTheOwnCourtsTriggerKeepsALandingIn) {
    // The first argument says whether the landing is in red's half. There, just red's court tag
    // keeps it in, and blue's tag counts as out, which gives red the rally.
    EXPECT_EQ(OutCheck(true, {}), std::nullopt) << "no collider: never out";
    EXPECT_EQ(OutCheck(true, {"ball", kRedCourtTag}), std::nullopt);
    EXPECT_EQ(OutCheck(true, {"ball"}), false);
    EXPECT_EQ(OutCheck(true, {"ball", kBlueCourtTag}), false);
    EXPECT_EQ(OutCheck(false, {"ball", kBlueCourtTag}), std::nullopt);
    EXPECT_EQ(OutCheck(false, {"ball"}), true);
}

TEST(PickleballRackets, YIsKeptInTheRacketsHalf) {
    // Blue's racket is kept from -19 to -1.5 and red's from 1.5 to 17.5, so neither can reach the
    // net at 0.
    EXPECT_FLOAT_EQ(ClampRacketY(3, true, 19), -1.5f);
    EXPECT_FLOAT_EQ(ClampRacketY(-30, true, 19), -19);
    EXPECT_FLOAT_EQ(ClampRacketY(-5, false, 19), 1.5f);
    EXPECT_FLOAT_EQ(ClampRacketY(30, false, 19), 17.5f);
    // An even score serves from x -2.5 and an odd one from 2.5.
    EXPECT_FLOAT_EQ(ServeX(0), -2.5f);
    EXPECT_FLOAT_EQ(ServeX(3), 2.5f);
}

TEST(PickleballLabels, OnlyAPlainIntegerIsReadBack) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // A sign is accepted when digits follow it, but spaces and trailing letters are not. The ten
    // digits of 1234567890 are refused although a 32-bit int could hold that number.
    const Case cases[] = {{"0", 0}, {"7", 7}, {"-3", -3}, {"+4", 4}, {"", std::nullopt}, {"-", std::nullopt},
                          {"7a", std::nullopt}, {" 7", std::nullopt}, {"seven", std::nullopt}, {"1234567890", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseScore(c.text), c.value) << c.text;
}

}  // namespace
