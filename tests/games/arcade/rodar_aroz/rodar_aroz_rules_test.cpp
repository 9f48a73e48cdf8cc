// The coin-knocking game's rules: camera, quadrants, computer seats, knocks, leader and roll.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "games/arcade/rodar_aroz/rules/KnockRules.h"

using namespace BriskoGames::RodarAroz;

TEST(RodarArozRules, CameraFollowsTheScreenShape) {
    // The three sizes fit height / width * 27, truncated and then halved: 48 gives 24, and the
    // landscape screen's 15.19 becomes 15 and then 7.5.
    EXPECT_FLOAT_EQ(OrthographicSize(1080, 1920), 24);
    EXPECT_FLOAT_EQ(OrthographicSize(1080, 2340), 29);    // 58.5 truncates to 58
    EXPECT_FLOAT_EQ(OrthographicSize(1920, 1080), 7.5f);  // 15
}

TEST(RodarArozRules, QuadrantsBelongToPeopleOnlyAndCentreLinesToNobody) {
    const engine::Vector2 c{540, 960};
    struct Case { engine::Vector2 p; int people; int seat; };
    // Seats 0 and 1 are the lower and upper left, 2 and 3 the lower and upper right. A quadrant
    // whose seat is not below the number of people gives -1, as does a point with x 540 or y 960,
    // even with four people.
    const Case cases[] = {
        {{100, 100}, 1, 0},  {{100, 1800}, 1, -1}, {{100, 1800}, 2, 1}, {{1000, 100}, 2, -1},
        {{1000, 100}, 3, 2}, {{1000, 1800}, 3, -1}, {{1000, 1800}, 4, 3}, {{540, 100}, 4, -1},
        {{100, 960}, 4, -1}, {{540, 960}, 4, -1},
    };
    for (const Case& k : cases) EXPECT_EQ(SeatAt(k.p, c, k.people), k.seat) << k.p.x << "," << k.p.y << " " << k.people;
}

TEST(RodarArozRules, ComputerSeatsAreTheRestFromThePeoplesNumber) {
    EXPECT_EQ(ComputerSeats(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ComputerSeats(2), (std::vector<int>{2, 3}));
    EXPECT_EQ(ComputerSeats(3), (std::vector<int>{3}));
    EXPECT_TRUE(ComputerSeats(4).empty());
    // Without people there are no computer seats either, not four of them.
    EXPECT_TRUE(ComputerSeats(0).empty());
}

TEST(RodarArozRules, KnockNeedsNoStunAndAFullReload) {
    // The time since the last knock is 1.01 - 0.5 = 0.51, just over the reload of 0.5.
    EXPECT_TRUE(CanKnock(false, 1.01f, 0.5f, 0.5f));
    EXPECT_FALSE(CanKnock(false, 1.0f, 0.5f, 0.5f));  // not greater: still reloading
    // A stun refuses the knock however long ago the last one was.
    EXPECT_FALSE(CanKnock(true, 9, 0, 0.5f));
    EXPECT_TRUE(KnockTakes(false, true));
    EXPECT_FALSE(KnockTakes(true, true));   // during a roll
    EXPECT_FALSE(KnockTakes(false, false)); // before the first roll, or after a take
}

TEST(RodarArozRules, RewardsFloorAtZeroAndShowAsTheGameWritesThem) {
    // 3 - 5 would be -2 and is held at 0.
    EXPECT_FLOAT_EQ(AddReward(3, -5), 0);
    EXPECT_FLOAT_EQ(AddReward(0, -5), 0);
    EXPECT_FLOAT_EQ(AddReward(2, 0.5f), 2.5f);
    EXPECT_EQ(RewardText(3), "+3");
    EXPECT_EQ(RewardText(-5), "-5");
    EXPECT_EQ(RewardText(0), "0");
    // A fraction is shown only when there is one, so 3 has no decimals.
    EXPECT_EQ(ScoreText(2.5f), "2.5");
    EXPECT_EQ(ScoreText(3), "3");
}

TEST(RodarArozRules, LeaderFollowsTheHighestAndATieGoesToTheScorer) {
    struct Case { std::array<float, 4> scores; int leader, scorer, expected; };
    // The inputs are the scores, the present leader and the seat that just scored. In the third
    // row the scorer's 2 is beaten by seat 1's 3; in the fifth the lead passes from 0 through 1
    // and 2 to 3.
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, 2, 2},   // the bomb on 0 still leads a field of zeros
        {{1, 3, 3, 0}, 0, 2, 2},   // tie with the scorer
        {{1, 3, 2, 0}, 0, 2, 1},
        {{5, 3, 4, 0}, 0, 2, 0},
        {{1, 2, 3, 4}, 0, 0, 3},   // the comparison follows the changing leader
        {{0, 0, 0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Leader(c.scores, c.leader, c.scorer), c.expected);
}

TEST(RodarArozRules, RollStepsAndNoPictureTwiceInARow) {
    EXPECT_EQ(RollSteps(2, 0.1f), 20);
    // 2 / 0.3 is 6.67 and gives 7 steps, so the part step is not cut off.
    EXPECT_EQ(RollSteps(2, 0.3f), 7);
    EXPECT_EQ(RollSteps(0, 0.1f), 0);
    engine::Random::InitState(5);
    // -1 stands for no previous picture, so the first draw may be any of the four.
    int previous = -1;
    for (int i = 0; i < 200; ++i) {
        const int next = NextPicture(previous, 4);
        ASSERT_NE(next, previous);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 4);
        previous = next;
    }
    // A single picture has no alternative, so here the repeat is allowed.
    EXPECT_EQ(NextPicture(0, 1), 0);
}
