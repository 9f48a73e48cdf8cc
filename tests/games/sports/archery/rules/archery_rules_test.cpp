// Archery's rules: layouts from scripted draws, the pass score, the round's end, the bow under a
// finger and the computer's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>

#include "games/sports/archery/rules/ArcheryRules.h"

using namespace MultiplayerGames::Archery;

namespace {

// Draws that hand out scripted values: the point count, then x, y pairs.
struct Script {
    // Returned for each count draw and never used up, unlike the reals, which leave the queue one
    // by one.
    int n;
    std::deque<float> reals;
    int realsDrawn = 0;
    // Both functions capture this, so the Script has to outlive the draws it hands out and must
    // not move while they are in use.
    LayoutDraws Draws() {
        return {[this](float lo, float hi) {
                    EXPECT_FALSE(reals.empty()) << "more draws than scripted";
                    // An exhausted script yields lo, so the test reports a failure instead of
                    // calling front() on an empty deque, which is undefined behaviour.
                    const float v = reals.empty() ? lo : reals.front();
                    if (!reals.empty()) reals.pop_front();
                    EXPECT_GE(v, lo);
                    EXPECT_LE(v, hi);
                    ++realsDrawn;
                    return v;
                },
                [this](int lo, int hi) {
                    EXPECT_EQ(lo, 2);
                    EXPECT_EQ(hi, 4);
                    return n;
                }};
    }
};

// A view 6 wide and targets 0.8 across: points from 0.4 to 1.52, 0.88 apart.
constexpr float kW = 6, kS = 0.8f;

TEST(ArcheryLayout, PointsAreMirroredIntoFourQuadrantsWithACentreWhenAllStandClear) {
    struct Case {
        const char* what;
        int n;
        std::deque<float> reals;
        size_t points;
        bool centre;
    };
    // Distances settle each row against the 0.88 gap. In the first, the points are about 1.56 from
    // each other and 1.55 from the centre, so the centre target stays. (0.5, 0.5) is only 0.71
    // from the centre and (0.4, 0.4) only 0.57, so those rows lose it.
    const Case cases[] = {
        {"two points far apart, both clear of the centre", 2, {1.5f, 0.4f, 0.4f, 1.5f}, 2, true},
        {"a point too near the centre takes the centre's place", 2, {0.5f, 0.5f, 1.5f, 1.5f}, 2, false},
        {"three points apart, all clear of the centre", 3, {0.4f, 1.5f, 1.5f, 0.4f, 1.5f, 1.5f}, 3, true},
        {"four points in the quadrant's corners", 4, {0.4f, 0.4f, 0.4f, 1.5f, 1.5f, 0.4f, 1.5f, 1.5f}, 4, false},
    };
    for (const Case& c : cases) {
        Script script{c.n, c.reals};
        const TargetLayout layout = DrawLayout(kW, kS, script.Draws());
        EXPECT_EQ(layout.points.size(), c.points) << c.what;
        EXPECT_EQ(layout.centre, c.centre) << c.what;
        const auto targets = layout.Positions();
        // Each point yields four targets and the centre adds one: three points with a centre make
        // 13.
        EXPECT_EQ(targets.size(), 4 * c.points + (c.centre ? 1 : 0)) << c.what;
        if (c.centre) {
            EXPECT_EQ(targets.front(), engine::Vector2(0, 0)) << c.what;
        }
        // every point in all four quadrants
        const engine::Vector2 p = layout.points.back();
        for (engine::Vector2 q : {engine::Vector2{-p.x, -p.y}, {-p.x, p.y}, {p.x, -p.y}, {p.x, p.y}})
            EXPECT_NE(std::find(targets.begin(), targets.end(), q), targets.end()) << c.what;
    }
}

TEST(ArcheryLayout, APointThatFindsNoRoomInNineDrawsIsDropped) {
    // the first point, then nine draws of the second all on top of it, then a third elsewhere
    std::deque<float> reals{1.5f, 1.5f};
    // Each try uses two reals and lands 0.1 from the first point, well inside the 0.88 gap.
    for (int i = 0; i < 9; ++i) {
        reals.push_back(1.4f);
        reals.push_back(1.5f);
    }
    reals.insert(reals.end(), {0.4f, 0.4f});
    Script script{3, reals};
    const TargetLayout layout = DrawLayout(kW, kS, script.Draws());
    // The exact count pins the limit: a tenth try would take the 0.4 pair meant for the third
    // point.
    EXPECT_EQ(script.realsDrawn, 2 + 18 + 2);
    ASSERT_EQ(layout.points.size(), 2u);
    EXPECT_EQ(layout.points[1], engine::Vector2(0.4f, 0.4f));
    EXPECT_FALSE(layout.centre);
    EXPECT_EQ(layout.Positions().size(), 8u);
}

TEST(ArcheryLayout, SeededDrawsAlwaysGiveALayoutTheRoundCanHold) {
    std::srand(7);
    for (int round = 0; round < 200; ++round) {
        // Both ends of each range can come up, as in the scripted draws: the count is 2 + rand() %
        // 3, so 2 to 4.
        LayoutDraws draws{[](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(std::rand()) / RAND_MAX; },
                          [](int lo, int hi) { return lo + std::rand() % (hi - lo + 1); }};
        const TargetLayout layout = DrawLayout(kW, kS, draws);
        ASSERT_GE(layout.points.size(), 1u) << "the first point is always taken";
        const size_t n = layout.Positions().size();
        // Four points in four quadrants plus the centre make 17 at most.
        EXPECT_LE(n, 17u);
        EXPECT_LT(n, static_cast<size_t>(kAimPoolSize));
        // no two targets overlap
        const auto all = layout.Positions();
        // Mirror images of a point at 0.4 from an axis stand exactly 0.8 apart, so targets may
        // touch; the one percent slack absorbs float rounding.
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) EXPECT_GE(engine::Vector2::Distance(all[i], all[j]), kS * 0.99f);
    }
}

TEST(ArcheryLayout, AViewTooNarrowForTheTargetsGivesNone) {
    // With no reals scripted, drawing any coordinate fails the test, so the width must be ruled
    // out before a point is tried. The view here is about 2.61 wide, just under 3.3 targets
    // (2.64).
    Script script{2, {}};
    EXPECT_TRUE(DrawLayout(3.3f * kS * 0.99f, kS, script.Draws()).Positions().empty());
}

TEST(ArcheryRound, ThePassScoreDecidesAfterARound) {
    struct Case {
        int blue, red;
        bool over;
        std::optional<bool> redWins;
    };
    // Reaching 20 ends the game, but the higher score wins, so 20-21 goes to red although both
    // have passed. An empty redWins goes with both an unfinished game and a draw; only over tells
    // them apart.
    const Case cases[] = {
        {19, 19, false, std::nullopt}, {0, 19, false, std::nullopt}, {20, 19, true, false}, {19, 20, true, true},
        {21, 20, true, false},         {20, 21, true, true},         {20, 20, true, std::nullopt}, {25, 25, true, std::nullopt},
        {30, 2, true, false},
    };
    for (const Case& c : cases) {
        const RoundResult r = ResultAfterRound(c.blue, c.red);
        EXPECT_EQ(r.over, c.over) << c.blue << "-" << c.red;
        EXPECT_EQ(r.redWins, c.redWins) << c.blue << "-" << c.red;
    }
}

TEST(ArcheryRound, ARoundIsSpentOnlyWhenBothSetsAre) {
    EXPECT_FALSE(ArrowsSpent(1, 0));
    EXPECT_FALSE(ArrowsSpent(0, 3));
    EXPECT_TRUE(ArrowsSpent(0, 0));
    // A count below zero is spent too, so the check can't be a plain comparison with zero.
    EXPECT_TRUE(ArrowsSpent(-1, 0));
}

TEST(ArcheryBow, TheFingersXSetsTheAngleMirroredForRed) {
    struct Case {
        float x;
        float blue, red;
    };
    const float W = 540;
    // The angle follows an arcsine, not a straight line: a quarter of the way across is -0.5 of
    // the half width, and asin(-0.5) is -30 degrees where a linear map would give -45. Red's angle
    // is 180 minus blue's, and an x off the screen is held at the nearer edge.
    const Case cases[] = {{0, -90, 270}, {W / 4, -30, 210}, {W / 2, 0, 180}, {W, 90, 90}, {W + 100, 90, 90}, {-50, -90, 270}};
    for (const Case& c : cases) {
        EXPECT_NEAR(BowAngle(c.x, W, false), c.blue, 1e-3f) << c.x;
        EXPECT_NEAR(BowAngle(c.x, W, true), c.red, 1e-3f) << c.x;
    }
}

TEST(ArcheryBow, EachSeatDrawsInItsOwnFifth) {
    // A fifth of 960 is 192. Blue's zone stops short of that value, while red's includes its own
    // border at 768.
    const float H = 960;
    EXPECT_TRUE(InBowZone(0, H, false));
    EXPECT_TRUE(InBowZone(191, H, false));
    EXPECT_FALSE(InBowZone(192, H, false));
    EXPECT_FALSE(InBowZone(767, H, true));
    EXPECT_TRUE(InBowZone(768, H, true));
    EXPECT_FALSE(InBowZone(480, H, false));
    EXPECT_FALSE(InBowZone(480, H, true));
}

// The harder the level, the narrower the spread and the larger the divisor.
TEST(ArcheryComputer, EachDifficultyHasItsSpreadAndAimingTime) {
    EXPECT_EQ(AimFor(Difficulty::HARD).spread, 17);
    EXPECT_EQ(AimFor(Difficulty::HARD).timeDivisor, 5);
    EXPECT_EQ(AimFor(Difficulty::MEDIUM).spread, 25);
    EXPECT_EQ(AimFor(Difficulty::MEDIUM).timeDivisor, 3);
    EXPECT_EQ(AimFor(Difficulty::EASY).spread, 35);
    EXPECT_EQ(AimFor(Difficulty::EASY).timeDivisor, 1);
}

}  // namespace
