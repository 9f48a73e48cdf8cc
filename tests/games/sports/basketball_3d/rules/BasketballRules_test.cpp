// The shooting race's rules without a scene: the clock's labels and result, ball choice, which
// swipes throw, the throws, the basket's debounce and the screen-to-picture mapping.
#include "games/sports/basketball_3d/rules/BasketballRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace MultiplayerGames::_3dBasketball;
using engine::Vector2;
using engine::Vector3;

TEST(BasketballRules, TimeLabels) {
    const struct { int seconds; const char* label; } cases[] = {{90, "01:30"}, {60, "01:00"}, {59, "00:59"}, {9, "00:09"}, {0, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(TimeLabel(c.seconds), c.label) << c.seconds;
}

TEST(BasketballRules, MoreBasketsWinEqualScoresDraw) {
    EXPECT_EQ(Winner(3, 1), 0);
    EXPECT_EQ(Winner(1, 2), 1);
    EXPECT_EQ(Winner(0, 0), std::nullopt);
    EXPECT_EQ(Winner(4, 4), std::nullopt);
}

TEST(BasketballRules, OnlyForwardSwipesThrow) {
    const struct { Vector2 direction; bool red, throws; } cases[] = {
        {{0, 1}, false, true},   {{0.6f, 0.8f}, false, true}, {{1, 0}, false, true},  // sideways counts as up for blue
        {{0, -1}, false, false}, {{0, -1}, true, true},       {{0, 1}, true, false},
        {{1, 0}, true, false},   {{0, 0}, false, false},      {{0, 0}, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SwipeThrows(c.direction, c.red), c.throws) << c.direction.x << "," << c.direction.y << " red " << c.red;
}

TEST(BasketballRules, BallChoiceUnder35AndStrictlyNearer) {
    const Vector3 origin{0, 0, 0}, down{0, 0, 1};
    // ray along z; distances 20 and 20 (the first stays), 10 beyond the rack line (ignored)
    std::vector<BallPick> balls = {{{20, 0, 50}, -150}, {{0, 20, 60}, -150}, {{10, 0, 70}, -50}};
    EXPECT_EQ(ChooseBall(balls, origin, down, false), 0);
    balls.push_back({{0, -19.5f, 80}, -120});
    EXPECT_EQ(ChooseBall(balls, origin, down, false), 3);
    // 35 away is too far for a person, not for the computer
    const std::vector<BallPick> far = {{{35, 0, 50}, -150}, {{0, 40, 50}, -150}};
    EXPECT_EQ(ChooseBall(far, origin, down, false), std::nullopt);
    EXPECT_EQ(ChooseBall(far, origin, down, true), 0);
    const std::vector<BallPick> near = {{{34.9f, 0, 50}, -150}};
    EXPECT_EQ(ChooseBall(near, origin, down, false), 0);
    // nothing waits: nothing is chosen, even for the computer; the ray's length does not matter
    EXPECT_EQ(ChooseBall({{{0, 0, 10}, -100}}, origin, down, true), std::nullopt);
    EXPECT_EQ(ChooseBall(balls, origin, down * 7, false), 3);
}

TEST(BasketballRules, HumanThrowRisesOneAndAHalfItsForwardDistance) {
    const Vector3 v = HumanThrowVelocity({30, 900, 400}, {30, 10, -100});
    EXPECT_NEAR(v.magnitude(), 1200, 1e-2f);
    EXPECT_NEAR(v.y / v.z, 1.5f, 1e-5f);
    EXPECT_NEAR(v.x, 0, 1e-4f);
    // backwards along z it still rises by its length
    const Vector3 back = HumanThrowVelocity({0, 0, -300}, {0, 0, 0});
    EXPECT_NEAR(back.y / -back.z, 1.5f, 1e-5f);
}

TEST(BasketballRules, ComputerThrowForwardPartIsClamped) {
    const struct { float speed, z; } cases[] = {{500, 0.4f}, {1000, 0.4f}, {2000, 0.45f}, {2236, 0.4618f}, {6000, 0.65f}, {9000, 0.65f}};
    for (const auto& c : cases) {
        const Vector3 v = ComputerThrowVelocity({0, -1}, c.speed);
        EXPECT_NEAR(v.magnitude(), 1200, 1e-2f);
        EXPECT_NEAR(v.z / v.y, c.z, 1e-4f) << c.speed;
    }
    // red's turned court: a swipe to the screen's right throws to the world's left
    EXPECT_LT(ComputerThrowVelocity(Vector2{0.4f, -0.9f}.normalized(), 2000).x, 0);
    const MachineSwipe s = MakeMachineSwipe(50, 960);
    EXPECT_EQ(s.start, (Vector2{0, 860}));
    EXPECT_EQ(s.end, (Vector2{50, 660}));
    EXPECT_FLOAT_EQ(s.duration, 0.1f);
}

TEST(BasketballRules, OneBasketPerThreeSeconds) {
    EXPECT_TRUE(BasketCounts(-1000, 0));
    EXPECT_FALSE(BasketCounts(10, 12.9f));
    EXPECT_FALSE(BasketCounts(10, 13));
    EXPECT_TRUE(BasketCounts(10, 13.01f));
}

TEST(BasketballRules, ScreenMapsIntoEachHalfsPicture) {
    // 540 x 960 in 1080 x 1920 reference units (match 0.5)
    const float w = 540, h = 960, vw = 1080, vh = 1920;
    const struct { Vector2 screen; bool red; Vector2 image; } cases[] = {
        {{270, 0}, false, {1440, 0}},       {{270, 480}, false, {1440, 1440}}, {{0, 240}, false, {630, 720}},
        {{540, 240}, false, {2250, 720}},   {{270, 960}, true, {1440, 0}},     {{270, 480}, true, {1440, 1440}},
        {{0, 720}, true, {2250, 720}},      {{540, 720}, true, {630, 720}},
    };
    for (const auto& c : cases) {
        const Vector2 i = ScreenToCourtImage(c.screen, w, h, vw, vh, c.red);
        EXPECT_NEAR(i.x, c.image.x, 1e-2f) << c.screen.x << "," << c.screen.y << " red " << c.red;
        EXPECT_NEAR(i.y, c.image.y, 1e-2f) << c.screen.x << "," << c.screen.y << " red " << c.red;
        const Vector2 back = CourtImageToScreen(i, w, h, c.red);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
}
