// The magnet carry game's rules: kinds, slots and seats, nearest item, holes, refill, layout.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "games/arcade/ridozir/rules/CarryRules.h"

using namespace BriskoGames::Ridozir;
using MultiplayerGames::Player;

// Each row is checked in both directions: TagOf turns the kind into its tag, and KindOfTag must
// turn that tag back into the same kind through its second argument.
TEST(RidozirRules, KindsTagsPointsAndShrinkTimes) {
    struct Case { CoinType kind; const char* tag; int points; float shrink; };
    const Case cases[] = {{CoinType::siver, "item1", 1, 1.5f}, {CoinType::gold, "item2", 2, 1.5f},
                          {CoinType::bomb, "item3", -5, 0.5f}};
    for (const Case& c : cases) {
        EXPECT_STREQ(TagOf(c.kind), c.tag);
        CoinType k = CoinType::siver;
        ASSERT_TRUE(KindOfTag(c.tag, k));
        EXPECT_EQ(k, c.kind);
        EXPECT_EQ(PointsOf(c.kind), c.points);
        EXPECT_FLOAT_EQ(ShrinkTimeOf(c.kind), c.shrink);
    }
    CoinType k = CoinType::gold;
    EXPECT_FALSE(KindOfTag("Player", k));
}

TEST(RidozirRules, SlotsReachTheHubsSeatsAndTiesGoToTheLowerSlot) {
    // Slots are numbered from 1 and do not follow the seats' order: slot 2 is PLAYER_3, while
    // PLAYER_2 sits at slot 4.
    EXPECT_EQ(SeatOfSlot(1), Player::PLAYER_1);
    EXPECT_EQ(SeatOfSlot(2), Player::PLAYER_3);
    EXPECT_EQ(SeatOfSlot(3), Player::PLAYER_4);
    EXPECT_EQ(SeatOfSlot(4), Player::PLAYER_2);
    struct Case { std::array<int, 4> slots; Player winner; };
    const Case cases[] = {
        {{0, 0, 0, 0}, Player::PLAYER_1},
        {{1, 4, 0, 4}, Player::PLAYER_3},   // p2 and p4 level: p2
        {{-5, 0, 1, -2}, Player::PLAYER_4},
        {{-5, -1, -1, 0}, Player::PLAYER_2},
        {{-5, -1, 2, -1}, Player::PLAYER_4},
    };
    for (const Case& c : cases) EXPECT_EQ(SeatOfSlot(WinningSlot(c.slots)), c.winner);
    // The result is in seat order, so slot 4's score moves to index 1 and slots 2 and 3 move up to
    // indices 2 and 3.
    EXPECT_EQ(SeatScores({1, 2, 3, 4}), (std::array<int, 4>{1, 4, 2, 3}));
}

TEST(RidozirRules, PopUpTexts) {
    EXPECT_EQ(PopUpText(1), "+1");
    EXPECT_EQ(PopUpText(2), "+2");
    EXPECT_EQ(PopUpText(-5), "-5");
    EXPECT_EQ(PopUpText(0), "0");
}

TEST(RidozirRules, NearestItemLooksAtTheFirstHalfOnly) {
    const engine::Vector2 p{0, 0};
    EXPECT_EQ(NearestItem({}, p), -1);
    EXPECT_EQ(NearestItem({{9, 9}}, p), 0);                       // one: taken without measuring
    EXPECT_EQ(NearestItem({{5, 0}, {1, 0}}, p), 0);               // the second is never looked at
    // Only the first two of the four are measured, at 5 and 3 units, so index 1 wins although both
    // later items lie nearer.
    EXPECT_EQ(NearestItem({{5, 0}, {3, 0}, {0.1f, 0}, {0, 0}}, p), 1);
    EXPECT_EQ(NearestItem({{0.5f, 0}, {0.2f, 0}, {9, 0}, {9, 0}}, p), 0);  // under 1 unit: at once
    EXPECT_EQ(NearestItem({{3, 0}, {0, 3}, {9, 0}, {9, 0}}, p), 0);        // a tie: the earlier
}

TEST(RidozirRules, EnemyHoleIsTheStrictlyNearestElseTheLast) {
    EXPECT_EQ(EnemyHole(1, 2, 3), 0);
    EXPECT_EQ(EnemyHole(2, 1, 3), 1);
    EXPECT_EQ(EnemyHole(3, 2, 1), 2);
    // Neither of the first two distances is strictly below the other, so the choice falls through
    // to the last hole even though it is the farthest.
    EXPECT_EQ(EnemyHole(1, 1, 3), 2);
}

TEST(RidozirRules, PeopleTakeCarriersWhoseHolesFollowTheHubsSeats) {
    EXPECT_EQ(PersonCarriers(1), (std::vector<int>{0}));
    EXPECT_EQ(PersonCarriers(2), (std::vector<int>{0, 2}));
    EXPECT_EQ(PersonCarriers(3), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(PersonCarriers(4), (std::vector<int>{0, 1, 2, 3}));
    // A number of people outside 1 to 4 falls back to the single-person set.
    EXPECT_EQ(PersonCarriers(9), (std::vector<int>{0}));
    // people's seats: PLAYER_1; +PLAYER_2; +PLAYER_4; all
    const Player seats[] = {Player::PLAYER_1, Player::PLAYER_3, Player::PLAYER_2, Player::PLAYER_4};
    for (int c = 0; c < kCarriers; ++c) EXPECT_EQ(SeatOfSlot(HoleOfCarrier(c)), seats[c]) << c;
}

TEST(RidozirRules, RefillWaitsForFourteenOrFewerAndComesAtOnceAtTwo) {
    RefillClock clock{3, 3, 15};
    EXPECT_FALSE(clock.Tick());
    EXPECT_FALSE(clock.Tick());
    EXPECT_FALSE(clock.Tick());  // due, but 15 items are in play
    EXPECT_FALSE(clock.Tick());
    // The countdown runs on below zero while the item count blocks it, so the refill comes on the
    // first tick after a delivery instead of a whole period later.
    EXPECT_LT(clock.remainSpawn, 0);
    EXPECT_TRUE(clock.Delivered() == false);  // 14 left
    EXPECT_TRUE(clock.Tick());                // the first second with 14 or fewer
    EXPECT_FLOAT_EQ(clock.remainSpawn, 3);
    RefillClock low{10, 4, 4};
    EXPECT_FALSE(low.Delivered());
    // The step from 3 items to 2 asks for a refill itself and restarts the countdown at the full
    // 10, without using up the 4 that remained.
    EXPECT_TRUE(low.Delivered());  // down to 2
    EXPECT_EQ(low.itemNumber, 2);
    EXPECT_FLOAT_EQ(low.remainSpawn, 10);
}

TEST(RidozirRules, BatchCountsTruncateTheirBoundsAndExcludeTheTop) {
    // A fixed seed makes the 200 draws the same on every run.
    engine::Random::InitState(3);
    bool sawLow = false;
    for (int i = 0; i < 200; ++i) {
        // The bounds become 2 and 5, so the possible counts are 2, 3 and 4.
        const int n = BatchCount({2.9f, 5.7f});
        ASSERT_GE(n, 2);
        ASSERT_LT(n, 5);
        sawLow = sawLow || n == 2;
    }
    // A lower bound rounded up to 3 would still pass the range checks above; only an actual 2
    // shows that 2.9 is truncated.
    EXPECT_TRUE(sawLow);
    // Equal bounds leave nothing below the top, and the bound itself is returned.
    EXPECT_EQ(BatchCount({3, 3}), 3);
}
