// Mini soccer's rules without a pitch: whose goal a trigger is, the winner at 3 (red's looked at
// first), a running figure's heading, the ball's knock and the computer's target.
#include <gtest/gtest.h>

#include "games/sports/mini_soccer/rules/MiniSoccerRules.h"

using namespace MultiplayerGames::MiniSoccer;

namespace {

TEST(MiniSoccerRules, AGoalTriggerIsBluesWithA1InItsNameRedsWithA2AndElseNobodys) {
    struct Case {
        const char* name;
        std::optional<Side> side;
    };
    const Case cases[] = {
        {"Goal1", Side::Blue}, {"Goal2", Side::Red}, {"1", Side::Blue}, {"2", Side::Red},
        {"Goal12", Side::Blue},  // "1" is looked for first
        {"Goal", std::nullopt},  {"", std::nullopt},  {"GoalThree", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GoalOf(c.name), c.side) << c.name;
}

TEST(MiniSoccerRules, TheFirstToThreeWinsAndRedsThreeIsLookedAtFirst) {
    struct Case {
        int p1, p2;
        std::optional<Side> winner;
    };
    const Case cases[] = {
        {0, 0, std::nullopt}, {2, 2, std::nullopt}, {3, 0, Side::Blue}, {2, 3, Side::Red},
        {3, 3, Side::Red},  // cannot come from one goal, but red's 3 decides it
        {4, 1, Side::Blue},
    };
    for (const Case& c : cases) EXPECT_EQ(Winner(c.p1, c.p2), c.winner) << c.p1 << ":" << c.p2;
}

TEST(MiniSoccerRules, AFiguresHeadingIsItsStartTurnPlusNinetyPlusTheDirectionsAngle) {
    struct Case {
        float start;
        engine::Vector2 dir;
        float heading;
    };
    const Case cases[] = {
        {0, {1, 0}, 450},      // along +x: y is not positive, so 360 - 0
        {0, {0, 1}, 180},      {0, {-1, 0}, 270},  {0, {0, -1}, 360},
        {180, {0, 1}, 360},    {180, {1, 1}, 315},
        {-90, {0, 1}, 450},    // a negative start is taken in [0, 360): 270
        {540, {0, 1}, 360},    // and one past a turn as well: 180
        {0, {0, 5}, 180},      // only the direction counts, not its length
    };
    for (const Case& c : cases) EXPECT_NEAR(Heading(c.start, c.dir), c.heading, 1e-3f) << c.start << " " << c.dir.x << "," << c.dir.y;
}

TEST(MiniSoccerRules, TheBallIsKnockedAwayFromTheFigureAndAStillDirectionIsNone) {
    const engine::Vector2 v = KnockVelocity({0, 0}, {3, 4}, 5);
    EXPECT_NEAR(v.x, 3, 1e-4f);
    EXPECT_NEAR(v.y, 4, 1e-4f);
    EXPECT_EQ(KnockVelocity({1, 1}, {1, 1}, 5), engine::Vector2(0, 0));
    EXPECT_EQ(UnitOrZero({0.000001f, 0}), engine::Vector2(0, 0));
    EXPECT_EQ(UnitOrZero({0, -2}), engine::Vector2(0, -1));
}

TEST(MiniSoccerRules, TheComputerHeadsForABallBelowItElseForAPointAboveIt) {
    EXPECT_EQ(MachineTarget({1, -1}, {0, 2}), engine::Vector2(1, -1));
    EXPECT_EQ(MachineTarget({1, 2}, {0, 2}), engine::Vector2(1, 3)) << "level with it";
    EXPECT_EQ(MachineTarget({-1, 3}, {0, 2}), engine::Vector2(-1, 4));
}

}  // namespace
