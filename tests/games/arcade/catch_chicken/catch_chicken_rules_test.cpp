// The chicken chase's rules without a scene: seats, steering, the catch pause and the leader.
#include <gtest/gtest.h>

#include "games/arcade/catch_chicken/rules/ChickenRules.h"

using namespace BriskoGames::CatchChicken;
using engine::Vector2;

namespace {

TEST(ChickenRules, PeopleAndTheComputerTakeTheirSeats) {
    struct Case { int people; std::vector<int> persons, computers; };
    const Case cases[] = {{1, {0}, {1, 2, 3}}, {2, {0, 1}, {2, 3}}, {3, {0, 1, 3}, {2}}, {4, {0, 1, 2, 3}, {}}, {0, {}, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(PersonSeats(c.people), c.persons) << c.people;
        EXPECT_EQ(ComputerSeats(c.people), c.computers) << c.people;
    }
}

TEST(ChickenRules, AChickenFleesTheNearFarmerAndOtherwiseWanders) {
    const Vector2 wander{3.5f, 0};
    struct Case { const char* what; Vector2 chicken; std::vector<Vector2> farmers; Vector2 want; };
    const Case cases[] = {
        // far out, no farmer within 6: the wander point, not home
        {"far, nobody near", {4, 0}, {{-4, 0}}, Vector2{3.5f, 0} - Vector2{4, 0}},
        {"inside the home zone", {1, 1}, {}, Vector2{2.5f, -1}},
        // far out with a farmer 2 away: home plus the flight, weighted by the distance
        {"far, farmer near", {4, 0}, {{2, 0}}, Vector2{-4, 0} + Vector2{2, 0} * 2.f},
        // the nearest of two counts; within the home zone only the flight
        {"home zone, two farmers", {1, 0}, {{1, 5}, {1, -2}}, Vector2{0, 2} * 2.f},
        {"farmer exactly 6 away does not scare", {0, 0}, {{6, 0}}, wander},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 v = ChickenSteer(c.chicken, c.farmers, wander, 1);
        EXPECT_NEAR(v.x, c.want.x, 1e-4f);
        EXPECT_NEAR(v.y, c.want.y, 1e-4f);
    }
}

TEST(ChickenRules, ACatchPausesOneSecondForPeopleAndTwoForTheComputer) {
    EXPECT_FALSE(CanCatch(false, 10.9f, 10, kPersonCatchPause));
    EXPECT_TRUE(CanCatch(false, 11, 10, kPersonCatchPause));
    EXPECT_FALSE(CanCatch(false, 11.5f, 10, kComputerCatchPause));
    EXPECT_TRUE(CanCatch(false, 12, 10, kComputerCatchPause));
    EXPECT_FALSE(CanCatch(true, 20, 10, kPersonCatchPause)) << "carrying one already";
    EXPECT_TRUE(CanCatch(false, 0, -2, kComputerCatchPause)) << "the computer may catch from the start";
}

TEST(ChickenRules, TheFirstToTheTopScoreLeads) {
    ChickenScores s;
    s.AddScore(2);
    s.AddScore(1);
    EXPECT_EQ(s.currentWinner, 2) << "a later equal score does not take the lead";
    s.AddScore(1);
    EXPECT_EQ(s.currentWinner, 1);
    EXPECT_EQ(s.highest, 2);
    s.AddScore(2);
    EXPECT_EQ(s.currentWinner, 1);
    s.AddScore(7);
    s.AddScore(-1);
    EXPECT_EQ(s.score, (std::array<int, 4>{0, 2, 2, 0}));
}

}  // namespace
