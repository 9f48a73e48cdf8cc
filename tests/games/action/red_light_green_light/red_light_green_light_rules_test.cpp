// Red light green light's rules: seats, the green time and pitch, the goal shuffle and the points.
#include <gtest/gtest.h>

#include <vector>

#include "games/action/red_light_green_light/rules/RedGreenRules.h"

using namespace MultiplayerGames::RedGreenRules;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

// Feeds literal inputs to the rule functions and to Rounds, with no scene or frames involved. The
// green time sets the song's pitch and the start of the blink, so those are checked as one chain
// from the same case. Rounds is stateful: a Give that scores shuts the round, and Reopen has to
// come before the next Give can score.
TEST(RedGreenRulesTest, SeatsPerMode) {
    EXPECT_EQ(MachineSlots(LevelMode::TWO_PLAYER), (std::array<bool, kRunners>{false, false}));
    EXPECT_EQ(MachineSlots(LevelMode::VS_COMPUTER), (std::array<bool, kRunners>{false, true}));
    // An empty result is distinct from two false flags, which would take the computer off both
    // seats.
    EXPECT_FALSE(MachineSlots(LevelMode::FOUR_PLAYER)) << "other modes keep the scene's flags";
}

TEST(RedGreenRulesTest, TheSongEndsExactlyWhenTheLightTurnsRed) {
    const struct {
        float u, length, green;
    } cases[] = {{0.7f, 4, 2.8f}, {1, 4, 4}, {1.3f, 4, 5.2f}, {1.3f, 10, 13}};
    for (const auto& k : cases) {
        const float g = GreenTime(k.u, k.length);
        EXPECT_NEAR(g, k.green, 1e-5f);
        // Pitch is length over green time: a 10 s clip with factor 1.3 gives 13 s of green and a
        // pitch of 10/13, about 0.77.
        EXPECT_NEAR(Pitch(k.length, g), 1 / k.u, 1e-5f);
        // played at that pitch the clip lasts the green time
        EXPECT_NEAR(k.length / Pitch(k.length, g), g, 1e-4f);
        EXPECT_NEAR(BlinkStart(g), g - 1.5f, 1e-5f);
    }
    EXPECT_EQ(Pitch(4, 0), 1) << "no song: no division by zero";
}

TEST(RedGreenRulesTest, TheShuffleSwapsEachGoalWithADrawnOne) {
    std::vector<int> asked;
    int next = 0;
    const int draws[] = {3, 0, 2, 1};
    const auto swaps = ShuffleSwaps(4, [&](int n) {
        asked.push_back(n);
        return draws[next++];
    });
    // Pair i is i with its draw, so a goal may be swapped with itself, as {2, 2} shows.
    EXPECT_EQ(swaps, (std::vector<std::pair<int, int>>{{0, 3}, {1, 0}, {2, 2}, {3, 1}}));
    EXPECT_EQ(asked, (std::vector<int>{4, 4, 4, 4})) << "every draw from the whole list";
    EXPECT_TRUE(ShuffleSwaps(0, [](int) { return 0; }).empty());
}

TEST(RedGreenRulesTest, EachRoundGivesOnePointToTheRightSide) {
    const struct {
        bool isPlayer1, isFinish;
        // The point goes to blue when both flags are equal: a finish scores for the runner, a
        // death for the opponent.
        Player side;
    } cases[] = {{true, true, Player::PLAYER_1},
                 {false, false, Player::PLAYER_1},
                 {false, true, Player::PLAYER_2},
                 {true, false, Player::PLAYER_2}};
    for (const auto& k : cases) {
        Rounds r;
        const auto p = r.Give(k.isPlayer1, k.isFinish);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->side, k.side);
        EXPECT_FALSE(p->last);
        EXPECT_EQ(r.turnCount(), 1);
    }
}

TEST(RedGreenRulesTest, AFinishAndADeathInOneRoundScoreOnceAndThreePointsNeverTie) {
    Rounds r;
    ASSERT_TRUE(r.Give(true, true));
    EXPECT_FALSE(r.Give(false, false)) << "red's death after blue's finish";
    EXPECT_FALSE(r.Give(false, true)) << "red's finish after it";
    EXPECT_EQ(r.scoreBlue(), 1);
    EXPECT_EQ(r.scoreRed(), 0);
    EXPECT_EQ(r.turnCount(), 1);
    r.Reopen();
    ASSERT_TRUE(r.Give(true, false));
    r.Reopen();
    // Blue has one finish and one death by now, so red's finish makes it 1 to 2.
    const auto last = r.Give(false, true);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->last);
    EXPECT_EQ(r.scoreBlue() + r.scoreRed(), 3);
    EXPECT_EQ(r.Winner(), Player::PLAYER_2);
    Rounds blue;
    for (int i = 0; i < 3; ++i) {
        blue.Give(true, true);
        blue.Reopen();
    }
    EXPECT_EQ(blue.Winner(), Player::PLAYER_1);
}
