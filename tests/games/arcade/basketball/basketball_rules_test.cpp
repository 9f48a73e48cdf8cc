// The basketball game's rules without a scene: a shot's value, the winner, the computer's aim
// and the push that turns.
#include <gtest/gtest.h>

#include <cmath>

#include "games/arcade/basketball/rules/BasketRules.h"

using namespace BriskoGames::BasketBall;

// Feeds plain numbers to the rule functions and compares the answers: tables of inputs for points
// and winners, and directions built from angles just inside and just outside a limit for aiming
// and turning. No test keeps state for the next one.
TEST(BasketRules, AShotIsWorthItsAreasOverlapCount) {
    struct Case { int overlaps, points; };
    for (const Case& c : {Case{0, 3}, Case{1, 2}, Case{2, 1}, Case{3, 3}, Case{5, 3}})
        EXPECT_EQ(ShotValue(c.overlaps), c.points) << c.overlaps;
}

TEST(BasketRules, TheHighestScoreWinsTiesGoToTheLowerSeatAndNothingAboveZeroToSeatZero) {
    struct Case { std::array<int, 4> score; int winner; };
    // The last case shows that the search starts from zero: with {-1, 0, 0, 0} nobody is above it,
    // so seat 0 wins even with the lowest score.
    const Case cases[] = {{{0, 5, 5, 3}, 1}, {{0, 0, 0, 0}, 0}, {{2, 2, 3, 3}, 2}, {{0, 0, 0, 1}, 3}, {{-1, 0, 0, 0}, 0}};
    for (const Case& c : cases) EXPECT_EQ(Winner(c.score), c.winner);
}

TEST(BasketRules, TheComputerThrowsWithinTenDegreesAndWithoutALength) {
    auto at = [](float degrees, float length = 1) {
        const float r = degrees * engine::Mathf::Deg2Rad;
        return engine::Vector2{std::cos(r) * length, std::sin(r) * length};
    };
    EXPECT_TRUE(AimToBasket({1, 0}, at(9.9f, 12)));
    EXPECT_TRUE(AimToBasket({1, 0}, at(-9.9f, 0.2f))) << "the distance plays no part";
    EXPECT_FALSE(AimToBasket({1, 0}, at(10.1f)));
    EXPECT_FALSE(AimToBasket({1, 0}, at(180)));
    EXPECT_TRUE(AimToBasket({0, 0}, {3, 4})) << "no facing: at the basket already";
    EXPECT_TRUE(AimToBasket({1, 0}, {0, 0}));
}

TEST(BasketRules, APushWithinATenthOfADegreeOfRightMovesWithoutTurning) {
    // r is 0.09 degrees, just inside the tenth of a degree; 3 * r is 0.27 degrees, clearly outside
    // it.
    const float r = 0.09f * engine::Mathf::Deg2Rad;
    EXPECT_FALSE(PushTurns(1, 0));
    EXPECT_FALSE(PushTurns(std::cos(r), std::sin(r)));
    EXPECT_FALSE(PushTurns(0, 0)) << "a joystick at rest";
    EXPECT_TRUE(PushTurns(std::cos(3 * r), std::sin(3 * r)));
    EXPECT_TRUE(PushTurns(-1, 0));
    EXPECT_TRUE(Pushed(2e-5f, 0));
    EXPECT_FALSE(Pushed(1e-6f, 0));
}
