// Traffic's waves, lanes, parking places, crossing order, seats and spawn draws as plain rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/action/traffic/rules/TrafficRules.h"

using namespace MultiplayerGames::TrafficRules;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {

// A wave of size k repeats k times before the size grows, so sizes 1 to 4 use up 1+2+3+4 = 10
// calls. The eleventh call is the first to give 5, which makes 11 steps the shortest run that
// covers the change from 4 to 5.
TEST(TrafficRulesTest, WavesOfSizeKComeKTimes) {
    WaveCounter w;
    std::vector<int> sizes;
    for (int i = 0; i < 11; ++i) {
        w.Next();
        sizes.push_back(w.amountCar);
    }
    EXPECT_EQ(sizes, (std::vector<int>{1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5}));
}

TEST(TrafficRulesTest, LanesParkingAndCrossing) {
    EXPECT_EQ(LaneOf(Edge::Top, 2), 2);
    EXPECT_EQ(LaneOf(Edge::Bottom, 2), 2) << "a top and a bottom point of one index share a lane";
    EXPECT_EQ(LaneOf(Edge::Left, 0), 5);
    // Left and right points count on from 5, so index 4 gives lane 9. Index 5 would give 10, past
    // the last lane, and is answered with -1.
    EXPECT_EQ(LaneOf(Edge::Right, 4), 9);
    EXPECT_EQ(LaneOf(Edge::Right, 5), -1);
    struct Case {
        engine::Vector2 at;
        int number;
        engine::Vector2 park, end;
    };
    // A car parks at 6 on its own side and keeps its other coordinate; it then crosses to -3 times
    // that 6, so -6 ends at 18. A point counts as outside from 15 on: 14.9 gets number 0, stays
    // where it is, and its end is not compared.
    const Case cases[] = {{{-15, 1.6f}, 1, {-6, 1.6f}, {18, 1.6f}},
                          {{15.4f, 0}, 2, {6, 0}, {-18, 0}},
                          {{3.2f, -15}, 3, {3.2f, -6}, {3.2f, 18}},
                          {{0, 15}, 4, {0, 6}, {0, -18}},
                          {{0, 14.9f}, 0, {0, 14.9f}, {0, 14.9f * -3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const Parking p = ParkingFor(c.at);
        EXPECT_EQ(p.number, c.number);
        EXPECT_NEAR((p.place - c.park).magnitude(), 0, 1e-4f);
        if (c.number) {
            EXPECT_NEAR((CrossingEnd(p.number, p.place) - c.end).magnitude(), 0, 1e-4f);
        }
    }
    EXPECT_FLOAT_EQ(TurnOn(Edge::Left), -90);
    EXPECT_FLOAT_EQ(TurnOn(Edge::Bottom), 180);
    // left first, then right, bottom, top
    EXPECT_EQ(NextGroup({4, 1, 3, 1}), 1);
    // The lowest number present goes next, whatever the order of the list; 0 stands for no group
    // left.
    EXPECT_EQ(NextGroup({4, 3}), 3);
    EXPECT_EQ(NextGroup({}), 0);
}

TEST(TrafficRulesTest, SeatsAndWinners) {
    EXPECT_EQ(PersonFigures(LevelMode::VS_COMPUTER), (std::vector<int>{0}));
    EXPECT_EQ(PersonFigures(LevelMode::TWO_PLAYER), (std::vector<int>{0, 1}));
    // With three people the third one takes figure 3, not figure 2, so code must not assume that
    // the people fill the first figures.
    EXPECT_EQ(PersonFigures(LevelMode::THREE_PLAYER), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(PersonFigures(LevelMode::FOUR_PLAYER), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(SwapsSecondAndFourth(LevelMode::TWO_PLAYER));
    EXPECT_FALSE(SwapsSecondAndFourth(LevelMode::THREE_PLAYER));
    for (int f = 0; f < kFigures; ++f) {
        const auto w = WinOf(kFigureNames[static_cast<size_t>(f)]);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->winner, static_cast<Player>(f));
        EXPECT_EQ(w->scores[static_cast<size_t>(f)], 1);
        // Three zeros beside the figure's own 1 prove that nobody else scores.
        EXPECT_EQ(std::count(w->scores.begin(), w->scores.end(), 0), 3);
    }
    EXPECT_FALSE(WinOf("Car"));
    EXPECT_FALSE(WinOf(""));
}

TEST(TrafficRulesTest, AWaveDrawsDistinctFreePointsAndIsCutToThem) {
    std::vector<Point> all;
    for (Edge e : kEdges)
        for (int i = 0; i < kPointsPerEdge; ++i) all.push_back({e, i});
    engine::Rng rng(7);
    // The sizes lie below, at and above the 20 points there are. The same list serves every draw,
    // so a draw must not use it up.
    for (int n : {1, 7, 20, 21, 40}) {
        SCOPED_TRACE(n);
        const std::vector<Point> drawn = DrawPoints(all, n, rng);
        EXPECT_EQ(static_cast<int>(drawn.size()), std::min(n, 20));
        // Equal points collapse in the set, so a repeated point would make it smaller than the
        // draw.
        std::set<std::pair<int, int>> seen;
        for (const Point& p : drawn) seen.insert({static_cast<int>(p.edge), p.index});
        EXPECT_EQ(seen.size(), drawn.size()) << "no point twice";
    }
    EXPECT_TRUE(DrawPoints({}, 3, rng).empty());
}

}  // namespace
