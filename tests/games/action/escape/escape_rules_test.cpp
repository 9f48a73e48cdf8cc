// Escape's rules: seats, the door links on scripted and random draws, and the cooldown.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "games/action/escape/rules/EscapeRules.h"

using namespace MultiplayerGames::EscapeRules;
using MultiplayerGames::LevelMode;

namespace {

// The stage's door count from kDoors, as an int so that the loops below can compare it with signed
// door numbers.
int DoorsOf(int stage) { return kDoors[static_cast<size_t>(stage)]; }

}  // namespace

// Three people take seats 0, 1 and 3, so the one computer seat is 2 and not the last; code that
// fills seats in order from 0 would break this row.
TEST(EscapeRulesTest, SeatsPerMode) {
    const struct {
        LevelMode mode;
        int number;
        std::vector<int> people, bots;
    } cases[] = {{LevelMode::VS_COMPUTER, 1, {0}, {1, 2, 3}},
                 {LevelMode::TWO_PLAYER, 2, {0, 1}, {2, 3}},
                 {LevelMode::THREE_PLAYER, 3, {0, 1, 3}, {2}},
                 {LevelMode::FOUR_PLAYER, 4, {0, 1, 2, 3}, {}}};
    for (const auto& k : cases) {
        const auto s = SeatsFor(k.mode);
        // The result must hold something before the lines below read through it, so a failure here
        // ends the whole test.
        ASSERT_TRUE(s);
        EXPECT_EQ(s->playerNumber, k.number);
        EXPECT_EQ(s->people, k.people);
        EXPECT_EQ(s->bots, k.bots);
    }
    EXPECT_FALSE(SeatsFor(LevelMode::ONLINE_PLAYER));
}

// The draw gets a range whose upper end is left out and here returns the lower end. In {1, 3} that
// ties door 0 to door 1, which leaves 2 and 3; {0, 2} then takes the first of those two, door 2,
// as the true door. In the second room {5, 7} ties 4 to 5, and {2, 4} leads the true door to 6, so
// 7 is left for the next stage.
TEST(EscapeRulesTest, TheLowestDrawsLinkTheDoorsAsScripted) {
    std::vector<std::pair<int, int>> asked;
    const Links l = SetPortal([&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return lo;
    });
    // draws in stage order: the loops of every stage, then the true doors
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 3}, {5, 7}, {1, 3}, {5, 7}, {1, 3}, {5, 7}, {1, 3},
                                                        {0, 2}, {2, 4}, {0, 2}, {2, 4}, {0, 2}, {2, 4}, {0, 2}}));
    // The last stage is left out here because it has no next stage; its doors are checked on their
    // own below.
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(l.To({s, 0}), (Door{s, 1}));
        EXPECT_EQ(l.To({s, 4}), (Door{s, 5}));
        EXPECT_EQ(l.To({s, 2}), (Door{s, 6})) << "the true door into the second room";
        EXPECT_TRUE(l.isTrue[static_cast<size_t>(s)][2]);
        EXPECT_EQ(l.To({s, 7}), (Door{s + 1, 3})) << "on to the next stage";
    }
    EXPECT_EQ(l.To({0, 3}), (Door{0, 3})) << "stage 1's spare door stays closed";
    EXPECT_EQ(l.To({3, 0}), (Door{3, 1}));
    EXPECT_EQ(l.To({3, 2}), (Door{3, 4})) << "the last true door into the finish room";
    EXPECT_TRUE(l.isTrue[3][2]);
}

TEST(EscapeRulesTest, AnyDrawsGiveSymmetricLinksOneTrueDoorPerStageAndAWayToTheFinish) {
    // The fixed seed makes the 200 layouts the same in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int run = 0; run < 200; ++run) {
        // uniform_int_distribution includes both its ends while SetPortal's range leaves out hi,
        // hence hi - 1.
        const Links l = SetPortal([&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); });
        int closed = 0;
        for (int s = 0; s < kStages; ++s) {
            int trues = 0;
            for (int d = 0; d < DoorsOf(s); ++d) {
                const Door to = l.To({s, d});
                // A closed door passes this too, since it links to itself.
                EXPECT_EQ(l.To(to), (Door{s, d})) << "links go both ways";
                if (to == Door{s, d}) {
                    ++closed;
                    EXPECT_EQ(s, 0);
                    EXPECT_GE(d, 1);
                    EXPECT_LE(d, 3);
                }
                if (l.isTrue[static_cast<size_t>(s)][static_cast<size_t>(d)]) {
                    ++trues;
                    EXPECT_GE(d, 1);
                    EXPECT_LE(d, 3);
                    EXPECT_EQ(to.stage, s);
                    EXPECT_GE(to.index, 4) << "a true door leads into the stage's second room";
                }
            }
            EXPECT_EQ(trues, 1);
            // Door 3 is never tied to door 0, because the draw for that loop is {1, 3}.
            const int zero = l.To({s, 0}).index;
            EXPECT_TRUE(zero == 1 || zero == 2);
            if (s < kStages - 1) {
                const int four = l.To({s, 4}).index;
                EXPECT_TRUE(four == 5 || four == 6);
                // exactly one door of the second room leads on, into the next stage's first room
                int on = 0;
                // Door 4 need not be looked at: it was just shown to loop back to 5 or 6 of its
                // own room.
                for (int d = 5; d < 8; ++d)
                    if (l.To({s, d}).stage == s + 1) {
                        ++on;
                        EXPECT_LE(l.To({s, d}).index, 3);
                    }
                EXPECT_EQ(on, 1);
            }
        }
        EXPECT_EQ(closed, 1) << "only stage 1's spare door is closed";
        EXPECT_TRUE(l.isTrue[3][static_cast<size_t>(l.To({3, 4}).index)]) << "the finish room's door is the last true door's";
    }
}

TEST(EscapeRulesTest, ARunnerPassesOnceASecond) {
    Cooldown c;
    // Both runners hold the same value, so only their addresses can tell them apart.
    const int a = 0, b = 0;
    EXPECT_TRUE(c.TryPass(&a, 10));
    EXPECT_FALSE(c.TryPass(&a, 10.5));
    EXPECT_FALSE(c.TryPass(&a, 10.999));
    EXPECT_TRUE(c.TryPass(&b, 10.5)) << "each runner has its own";
    // The refused tries at 10.5 and 10.999 did not push the time back: the pass at 10 alone sets
    // the next one to 11.
    EXPECT_TRUE(c.TryPass(&a, 11)) << "one second on";
    EXPECT_FALSE(c.TryPass(&a, 11.5)) << "renewed by the pass";
    c.Clear();
    EXPECT_TRUE(c.TryPass(&a, 11.5));
}
