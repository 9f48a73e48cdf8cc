// Ghost attack's seats, prey and results as plain rules.
#include <gtest/gtest.h>

#include "games/action/ghost_attack/rules/GhostRules.h"

using namespace MultiplayerGames::GhostAttack;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {

TEST(GhostAttackRulesTest, SeatsPerMode) {
    struct Case {
        LevelMode mode;
        std::vector<int> people;
        bool swap;
    };
    // Three people take seats 0, 1 and 3, so the computer plays seat 2; two players is the one
    // mode that swaps the second and fourth places.
    const Case cases[] = {{LevelMode::VS_COMPUTER, {0}, false},
                          {LevelMode::TWO_PLAYER, {0, 1}, true},
                          {LevelMode::THREE_PLAYER, {0, 1, 3}, false},
                          {LevelMode::FOUR_PLAYER, {0, 1, 2, 3}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(PersonSlots(c.mode), c.people);
        EXPECT_EQ(SwapsSecondAndFourth(c.mode), c.swap);
        EXPECT_TRUE((*MachineSlots(c.mode))[4]) << "the first ghost is always the computer's";
    }
    // A mode without a table must come back empty rather than as five false flags, which would
    // read as "no seat is the computer's".
    EXPECT_FALSE(MachineSlots(static_cast<LevelMode>(3)).has_value()) << "no table: the scene's flags stay";
}

TEST(GhostAttackRulesTest, PreyIsTheStrictlyNearestWithinRangeNeverTheLastSlot) {
    using P = std::optional<engine::Vector2>;
    std::vector<int> found;
    // slot 2 is nearer than 1; the last slot, nearest of all, never counts
    EXPECT_EQ(NearestPrey({P{{5, 0}}, P{{3, 0}}, P{{2, 0}}, P{}, P{{0.1f, 0}}}, {0, 0}, &found), 2);
    EXPECT_EQ(found, (std::vector<int>{0, 1, 2}));
    // a tie keeps the first; ghosts and empty slots are skipped
    found.clear();
    // Distances 2, 2 and 1: slot 2 only equals the nearest so far, so it is neither chosen nor
    // listed. found thus holds the successive nearest slots, not everyone in range.
    EXPECT_EQ(NearestPrey({P{}, P{{0, 2}}, P{{2, 0}}, P{{0, 1}}, P{}}, {0, 0}, &found), 3);
    EXPECT_EQ(found, (std::vector<int>{1, 3}));
    EXPECT_EQ(NearestPrey({P{}, P{{0, 1}}, P{{0, -1}}, P{}, P{}}, {0, 0}), 1);
    // nothing within 100 (or exactly at it): slot 0, whatever it holds
    EXPECT_EQ(NearestPrey({P{}, P{{100, 0}}, P{{150, 0}}, P{}, P{}}, {0, 0}), 0);
}

TEST(GhostAttackRulesTest, TheOneHumanLeftWinsWithThePointOfItsSeat) {
    // Three outcomes must stay apart: empty while two or more humans remain, -1 when none does,
    // otherwise the slot of the last one.
    EXPECT_FALSE(SoleHuman({true, false, true, false, false}).has_value());
    EXPECT_EQ(SoleHuman({false, false, false, false, false}), -1);
    EXPECT_EQ(SoleHuman({false, false, true, false, false}), 2);
    for (int slot = 0; slot < 4; ++slot) {
        const auto w = WinFor(slot);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->winner, static_cast<Player>(slot));
        std::array<int, 4> scores{};
        scores[static_cast<size_t>(slot)] = 1;
        EXPECT_EQ(w->scores, scores);
    }
    EXPECT_FALSE(WinFor(-1));
    EXPECT_FALSE(WinFor(4)) << "a human in the ghost's slot wins nothing";
}

TEST(GhostAttackRulesTest, SkipTakesTheRthHuman) {
    const std::vector<bool> humans{false, true, false, true, false};
    EXPECT_EQ(NthHuman(humans, 0), 1);
    EXPECT_EQ(NthHuman(humans, 1), 3);
    // The count starts at zero over the true entries, here slots 1 and 3, so asking for index 2
    // runs past the end and gives -1.
    EXPECT_EQ(NthHuman(humans, 2), -1);
    EXPECT_EQ(NthHuman({false, false}, 0), -1);
}

}  // namespace
