// The tower sea battle's rules without a scene: points, the leader, lanes and the computer's aim.
#include <gtest/gtest.h>

#include <array>

#include "games/arcade/battle_sea/rules/TowerRules.h"

using namespace BriskoGames::BattleSea;

TEST(TowerRules, ARivalsShipScoresOneAndOnesOwnColourCostsOne) {
    struct Case { int seat, colour, change; };
    for (const Case& c : {Case{0, 1, 1}, Case{0, 0, -1}, Case{2, 3, 1}, Case{3, 3, -1}, Case{1, 0, 1}})
        EXPECT_EQ(ScoreChange(c.seat, c.colour), c.change) << c.seat << " " << c.colour;
}

TEST(TowerRules, TheLeaderKeepsADrawAndADroppedLeaderGivesWayToTheLowestTiedSeat) {
    struct Case { std::array<int, 4> score; int current, leader; };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, 0},     // all level at the start: PLAYER_1
        {{0, 1, 0, 0}, 0, 1},     // a rival goes ahead
        {{1, 1, 0, 0}, 1, 1},     // drawing level takes nothing from the leader
        {{-1, 0, 0, 0}, 0, 1},    // below 0 too; the lowest of the tied seats leads
        {{2, 3, 3, 1}, 2, 2},     // the leader tied at the top keeps it
        {{2, 3, 3, 1}, 0, 1},     // from a dropped leader the lowest tied seat
        {{0, 0, 0, 1}, 3, 3},
        {{-2, -1, -1, -3}, 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Leader(c.score, c.current), c.leader) << c.current;
}

TEST(TowerRules, LanesLaunchTowardsTheMiddleAndShipsSailOffAUnitBeyondTheirLane) {
    EXPECT_NEAR(LaunchHeading({7, 1}, {7, 1}), 180, 1e-4);
    EXPECT_NEAR(LaunchHeading({-7, 1}, {-7, 1}), 0, 1e-4);
    EXPECT_GT(LaunchHeading({-7, 1}, {-7, 0.2f}), 0) << "a launch below the lane's line heads up to it";
    EXPECT_FALSE(SailedOff(-7.9f, 7));
    EXPECT_TRUE(SailedOff(-8.1f, 7));
    EXPECT_TRUE(SailedOff(8.1f, -7));
    const engine::Vector2 aim = AimPoint({1, 2}, {-1, 0});
    EXPECT_FLOAT_EQ(aim.x, -4);
    EXPECT_FLOAT_EQ(aim.y, 2);
}
