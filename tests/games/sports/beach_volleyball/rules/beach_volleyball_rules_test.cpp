// Beach volleyball's rules without a court: the landing by the colliders under it, rally scoring
// to exactly 5, the landing bands and the passages that send the computer.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "games/sports/beach_volleyball/rules/VolleyballRules.h"

using namespace MultiplayerGames::BeachVolleyball;

namespace {

// A landing is in when there are exactly two hits, one the ball's own collider and one the court,
// in either order. The ball is found under itself, so sand gives one hit and clear court two; a
// figure there adds a third and makes it out.
TEST(VolleyballLanding, InOnlyOnTheBallsOwnColliderAndTheCourt) {
    const LandingHit own{true, false}, board{false, true}, other{false, false};
    struct Case {
        const char* what;
        std::vector<LandingHit> hits;
        bool in;
    };
    const Case cases[] = {
        {"own and court", {own, board}, true},
        {"court and own", {board, own}, true},
        {"sand: own alone", {own}, false},
        {"nothing", {}, false},
        {"own and a figure", {own, other}, false},
        {"court and a figure, no ball", {board, other}, false},
        {"two courts", {board, board}, false},
        {"own, court and a figure", {own, board, other}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(LandingIn(c.hits), c.in) << c.what;
}

// No lead of two is needed: 4-4 has no winner yet, and the next point ends the game at 5-4 for
// whichever side takes it.
TEST(VolleyballScore, EitherSideEndsAtExactlyFive) {
    RallyScore s;
    for (int i = 0; i < 4; ++i) {
        s.Win(true);
        s.Win(false);
    }
    EXPECT_EQ(s.BlueWon(), std::nullopt);
    // A copy, so both endings start from the same 4-4. Blue's fifth point goes to the other score,
    // and red's game ends with blue still on 4.
    RallyScore red = s;
    s.Win(true);
    EXPECT_EQ(s.BlueWon(), true);
    red.Win(false);
    EXPECT_EQ(red.BlueWon(), false);
    EXPECT_EQ(red.score[0], 4);
    EXPECT_EQ(red.score[1], 5);
}

// The band is 300 pixels to each side of the middle on a screen 1920 high and scales with the
// height. At 1920 blue's strokes land from 1260 to 1920 and red's stop at 660; at 960 the band is
// 150, so blue's start at 630.
TEST(VolleyballTargets, NoLandingInTheMiddleBandOnAnyScreen) {
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{1080, 1920}, Case{540, 960}, Case{1080, 2340}}) {
        const PixelRange blue = BlueStrokeRange(c.w, c.h), red = RedStrokeRange(c.w, c.h);
        const float band = 300.f * static_cast<float>(c.h) / 1920;
        EXPECT_FLOAT_EQ(blue.min.y, static_cast<float>(c.h) / 2 + band);
        EXPECT_FLOAT_EQ(blue.max.y, static_cast<float>(c.h));
        EXPECT_FLOAT_EQ(red.max.y, static_cast<float>(c.h / 2) - band);
        EXPECT_LT(red.min.y, red.max.y) << "a non-empty band at " << c.h;
        EXPECT_FLOAT_EQ(blue.max.x, static_cast<float>(c.w));
    }
    const PixelRange phone = RedStrokeRange(1080, 1920);
    EXPECT_FLOAT_EQ(phone.min.y, 220);
    EXPECT_FLOAT_EQ(phone.max.y, 660);
    // The fixed seed gives the same hundred points on each run, so a failure can be repeated.
    engine::Rng rng(5);
    for (int i = 0; i < 100; ++i) {
        const engine::Vector2 p = DrawIn(phone, rng);
        EXPECT_TRUE(p.y >= 220 && p.y <= 660 && p.x >= 0 && p.x <= 1080);
    }
}

// An odd count means that the ball is in red's half, where the computer must go after it. A serve
// by red begins there, hence its start at 1; one by blue begins at 0 and turns odd on the first
// crossing.
TEST(VolleyballComputer, OddPassagesSendItAndTheServeSetsTheCount) {
    EXPECT_EQ(CountAtServe(true), 1);
    EXPECT_EQ(CountAtServe(false), 0);
    // blue serves: the count runs 1 (into red's half), 2 (back), 3 (in again)
    EXPECT_TRUE(ChasesOn(CountAtServe(false) + 1));
    EXPECT_FALSE(ChasesOn(CountAtServe(false) + 2));
    EXPECT_TRUE(ChasesOn(CountAtServe(false) + 3));
    // red serves: its stroke goes out of its half (2), the return comes in (3)
    EXPECT_FALSE(ChasesOn(CountAtServe(true) + 1));
    EXPECT_TRUE(ChasesOn(CountAtServe(true) + 2));
}

// Headings are degrees counted from +x, between -180 and 180. A heading of exactly 0 is treated
// like a centred stick and gives none, while straight along -x gives 180. Length doesn't matter:
// half a push down is still -90.
TEST(VolleyballFigures, TheHeadingFollowsTheJoystickExceptStraightAlongX) {
    EXPECT_EQ(JoystickHeading({0, 0}), std::nullopt);
    EXPECT_EQ(JoystickHeading({1, 0}), std::nullopt);
    EXPECT_NEAR(*JoystickHeading({0, 1}), 90, 1e-4);
    EXPECT_NEAR(*JoystickHeading({-1, 0}), 180, 1e-4);
    EXPECT_NEAR(*JoystickHeading({0, -0.5f}), -90, 1e-4);
}

}  // namespace
