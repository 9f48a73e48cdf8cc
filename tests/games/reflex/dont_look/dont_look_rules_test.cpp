// The direction game's rules as tables: the beat of each round, the arrows a round shows, the
// points by place, the result after the last round and the unique draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/reflex/dont_look/rules/DontLookRules.h"

using namespace MultiplayerGames::DontLookRules;

// The count passed is of the rounds begun before the one being timed: the scene test reads
// BeatFor(round - 1), so rounds 1 and 2 run at 0.8 s and the tenth, count 9, at 0.41 s. Count 14
// checks that the last step holds beyond ten rounds.
TEST(DontLookRules, EachRoundsBeatAndTickFollowTheRoundsBegun) {
    struct Case {
        int turnCount;
        float beat;
        int tick;
    } cases[] = {{0, 0.8f, 1}, {1, 0.8f, 1}, {2, 0.6f, 2}, {3, 0.6f, 2}, {4, 0.56f, 3}, {5, 0.56f, 3},
                 {6, 0.56f, 3}, {7, 0.5f, 4}, {8, 0.5f, 4}, {9, 0.41f, 5}, {10, 0.41f, 5}, {14, 0.41f, 5}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BeatFor(c.turnCount).beat, c.beat) << c.turnCount;
        EXPECT_EQ(BeatFor(c.turnCount).tick, c.tick) << c.turnCount;
    }
}

TEST(DontLookRules, OneArrowInRoundsOneAndTwoTwoUpToSixThenThree) {
    // Indexed by the round itself, counted from 1, unlike the beat's count; index 0 is before the
    // first round and shows no arrow.
    const int want[] = {0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    for (int n = 0; n < 12; ++n) EXPECT_EQ(ArrowsFor(n), want[n]) << n;
    EXPECT_EQ(ArrowsFor(-1), 0);
}

TEST(DontLookRules, PlacesScoreThreeTwoOneOneAndTheFastestScoresMost) {
    // picks at 0.9, 0.4 and 1.2 s get 2, 3 and 1; a wrong pick and no pick get nothing
    const std::vector<Pick> picks = {{0, "Left", true, 0.9f}, {1, "Up", true, 0.4f}, {2, "Down", true, 1.2f},
                                     {3, "Right", true, 0.1f}};
    // The second argument lists the directions that score. Seat 3's Right at 0.1 s is the quickest
    // pick but is not among them, so it must drop out before places are given, or it would take
    // the 3 points.
    const std::vector<Award> a = ScoreRound(picks, {"Left", "Up", "Down"});
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].seat, 1);
    EXPECT_EQ(a[0].points, 3);
    EXPECT_EQ(a[1].seat, 0);
    EXPECT_EQ(a[1].points, 2);
    EXPECT_EQ(a[2].seat, 2);
    EXPECT_EQ(a[2].points, 1);
    // four right picks: 3, 2, 1, 1
    const std::vector<Award> four = ScoreRound({{0, "Up", true, 0.4f}, {1, "Up", true, 0.3f}, {2, "Up", true, 0.2f}, {3, "Up", true, 0.1f}},
                                               {"Up"});
    ASSERT_EQ(four.size(), 4u);
    const int points[] = {3, 2, 1, 1};
    for (size_t i = 0; i < 4; ++i) {
        // The times fall as the seat number rises, so place i belongs to seat 3 - i: seat 3 at 0.1
        // s comes first and seat 0 at 0.4 s last, still with 1 point.
        EXPECT_EQ(four[i].seat, 3 - static_cast<int>(i));
        EXPECT_EQ(four[i].points, points[i]);
    }
    EXPECT_EQ(PointsForPlace(7), 1);
}

TEST(DontLookRules, WithTwoArrowsTheOtherTwoScoreAndTheFastestBlindPickRanksFirst) {
    // arrows Left and Up shown: Right and Down are right; blue picked Down blind at 0.3 s
    const std::vector<std::string> unused = {"Right", "Down"};
    const std::vector<Pick> picks = {{0, "Down", true, 0.3f}, {1, "Right", true, 1.0f}, {2, "Left", true, 0.2f}, {3, "Up", true, 0.9f}};
    const std::vector<Award> a = ScoreRound(picks, unused);
    // Red picks on shown arrows leave no award at all, not one of 0 points: seat 2's Left at 0.2 s
    // beats both right picks on time and is still absent.
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].seat, 0);
    EXPECT_EQ(a[0].points, 3);
    EXPECT_EQ(a[1].seat, 1);
    EXPECT_EQ(a[1].points, 2);
}

TEST(DontLookRules, APickAtTheTimersFirstInstantCountsAndNoPickDoesNot) {
    // timeClick 0 is a real pick when it was made as the buttons opened
    const std::vector<Award> a = ScoreRound({{0, "Up", true, 0.f}, {1, "Up", true, 0.5f}, {2, "Up", false, 0.f}, {3, "Stand", false, 0.f}}, {"Up"});
    // Seat 2 has the right direction and time 0 just like seat 0; the third field alone tells a
    // real pick from none.
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].seat, 0);
    EXPECT_EQ(a[0].points, 3);
    EXPECT_EQ(a[1].seat, 1);
}

TEST(DontLookRules, OneLeaderWinsFourLevelDrawOtherTiesPlayOn) {
    // All four scores count, seats out of play included at 0. So 0 : 0 between two people is a
    // four-way draw, while 6 : 6 leaves the other two behind and goes to a tie-break.
    struct Case {
        std::array<int, 4> scores;
        Outcome outcome;
        // The seats sharing the top score, in rising order; the comparison below depends on that
        // order.
        std::vector<int> leaders;
    } cases[] = {{{5, 3, 0, 0}, Outcome::Winner, {0}},        {{0, 0, 0, 9}, Outcome::Winner, {3}},
                 {{0, 0, 0, 0}, Outcome::Draw, {0, 1, 2, 3}}, {{4, 4, 4, 4}, Outcome::Draw, {0, 1, 2, 3}},
                 {{14, 14, 5, 3}, Outcome::TieBreak, {0, 1}}, {{2, 7, 7, 7}, Outcome::TieBreak, {1, 2, 3}},
                 {{6, 6, 0, 0}, Outcome::TieBreak, {0, 1}}};
    for (const Case& c : cases) {
        const Result r = Decide(c.scores);
        EXPECT_EQ(r.outcome, c.outcome) << c.scores[0] << " " << c.scores[1] << " " << c.scores[2] << " " << c.scores[3];
        EXPECT_EQ(r.leaders, c.leaders);
    }
}

TEST(DontLookRules, EffectSizesShrinkByPlace) {
    // Indexed by place from 0, with the fourth size kept for later places. The scene test's
    // particle sizes are twice these: 3.6, 2.8 and 2.0.
    const float want[] = {1.8f, 1.4f, 1.0f, 0.6f, 0.6f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(EffectScale(i), want[i]);
}

TEST(DontLookRules, TheUniqueDrawIsDistinctInRangeAndEndsWhenTheRangeIsShort) {
    // A fixed seed makes the 200 draws the same on every run.
    engine::Rng rng(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is exclusive: three different values out of 0, 1, 2 and 3.
        const std::vector<int> v = GetUniqueRandomNumbers(3, 0, 4, rng);
        ASSERT_EQ(v.size(), 3u);
        EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 3u);
        for (int x : v) {
            EXPECT_GE(x, 0);
            EXPECT_LT(x, 4);
            seen.insert(x);
        }
    }
    // Each draw leaves out just one of the four values, so one missing after 200 draws would point
    // to a range cut short.
    EXPECT_EQ(seen.size(), 4u) << "every value comes up";
    // two slots for three arrows: the draw gives the two there are
    const std::vector<int> shortDraw = GetUniqueRandomNumbers(3, 0, 2, rng);
    EXPECT_EQ(std::set<int>(shortDraw.begin(), shortDraw.end()), (std::set<int>{0, 1}));
    // From 3 up to but not including 3 there is nothing to draw, and the call must still return.
    EXPECT_TRUE(GetUniqueRandomNumbers(2, 3, 3, rng).empty());
    EXPECT_TRUE(GetUniqueRandomNumbers(0, 0, 4, rng).empty());
}
