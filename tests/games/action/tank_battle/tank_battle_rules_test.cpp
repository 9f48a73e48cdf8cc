// Tank battle's rules without a scene: the hit window, the computer's intervals and the angles.
#include <gtest/gtest.h>

#include "games/action/tank_battle/rules/TankRules.h"

using namespace MultiplayerGames::TankBattle;
using MultiplayerGames::AIDifficulty;

namespace {

// Starts from a default HitOutcome, which has to hold 10 health and a last hit long enough ago for
// the hit at 0 to count. The gaps are then 0.5, 0.75, 1.0, 1.25, 1.0 and 1.25 s, so health drops
// at 3.5 and 5.75 alone. These times are exact in a float, which makes the 1.0 gaps a true test of
// the boundary.
TEST(TankRules, TheFirstHitCountsAndOnlyAGapOfMoreThanASecondCountsAgain) {
    struct Step {
        float at;
        int health;
    };
    // every hit, counted or not, restarts the window
    const Step steps[] = {{0.0f, 9}, {0.5f, 9}, {1.25f, 9}, {2.25f, 9}, {3.5f, 8}, {4.5f, 8}, {5.75f, 7}};
    HitOutcome o;
    for (const Step& s : steps) {
        o = Hit(o.health, o.lastHit, s.at);
        EXPECT_EQ(o.health, s.health) << s.at;
        EXPECT_FLOAT_EQ(o.lastHit, s.at);
    }
    // exactly one second later costs nothing
    EXPECT_EQ(Hit(5, 2.0f, 3.0f).health, 5);
    EXPECT_EQ(Hit(5, 2.0f, 3.001f).health, 4);
    // health goes on below 0
    EXPECT_EQ(Hit(0, 0, 5).health, -1);
}

TEST(TankRules, TheComputerFiresByDifficulty) {
    struct Row {
        AIDifficulty d;
        float min, max;
    };
    const Row rows[] = {{AIDifficulty::HARD, 0.3f, 0.4f}, {AIDifficulty::MEDIUM, 0.35f, 0.45f}, {AIDifficulty::EASY, 0.4f, 0.6f}};
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(ComputerFireInterval(r.d).min, r.min);
        EXPECT_FLOAT_EQ(ComputerFireInterval(r.d).max, r.max);
    }
    EXPECT_LE(ComputerFireInterval(AIDifficulty::HARD).max, kHumanFireInterval) << "at least as fast as a person";
}

TEST(TankRules, TurretsPointTheirUpAxisAtTheEnemyAndHullsTheirDownAxisAlongTheMotion) {
    struct Aim {
        engine::Vector3 d;
        float angle;
    };
    // Angles are compared as plain numbers, not modulo 360: up and to the right must give -45,
    // where 315 would fail, while straight right must give 270.
    const Aim aims[] = {{{0, 1, 0}, 0}, {{1, 0, 0}, 270}, {{-1, 0, 0}, 90}, {{0, -1, 0}, 180}, {{1, 1, 0}, -45}, {{-1, -1, 0}, 135}};
    for (const Aim& a : aims) EXPECT_NEAR(AimAngle(a.d), a.angle, 1e-3f) << a.d.x << "," << a.d.y;
    struct Head {
        engine::Vector2 dir;
        float angle;
    };
    // A hull at 0 points down, so a quarter turn faces it right. Results run on past a full turn:
    // (1, -1) gives 405, not 45.
    const Head heads[] = {{{1, 0}, 90}, {{0, 1}, 180}, {{-1, 0}, 270}, {{0, -1}, 360}, {{1, -1}, 405}};
    for (const Head& h : heads) EXPECT_NEAR(HeadingAngle(h.dir), h.angle, 1e-3f) << h.dir.x << "," << h.dir.y;
}

}  // namespace
