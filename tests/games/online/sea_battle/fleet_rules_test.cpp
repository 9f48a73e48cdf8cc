// The sea battle's rules without a scene: footprints and their turns, the shift into the grid,
// occupancy, the random layout, the sunk and end tests, the computer's pick and the check of a
// received fleet.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Random.h"
#include "games/online/sea_battle/rules/FleetRules.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::SeaBattle;

namespace {

// Calls the rules directly with plain cells, ship names and angles, with no objects or frames
// involved. A name and an angle give offsets, a pivot turns them into a footprint shifted inside
// the grid, and those footprints feed the occupancy, layout and sunk tests. Chance comes in as a
// draw function, either the seeded engine generator or a script, so every run can be repeated. The
// last part damages a good fleet in one way at a time and expects a refusal.
std::vector<Cell> Offsets(const char* name, float angle) {
    std::vector<Cell> out;
    for (int k : FootprintOffsets(name)) out.push_back(TurnOffset(k, angle));
    return out;
}

TEST(SeaBattleFootprintTest, EachShipInAllFourTurns) {
    struct Case {
        const char* name;
        float angle;
        std::vector<Cell> offsets;
    };
    // An offset k along the ship becomes (k, 0), (0, k), (-k, 0) and (0, -k) over the four turns.
    // The order of the cells counts. Even ships are not centred: on pivot (4, 3) the four covers x
    // 2 to 5 at 0 degrees but 3 to 6 at 180. An unknown name gives no cells.
    const Case cases[] = {
        {"Ship1x5", 0, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
        {"Ship1x5", 90, {{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}},
        {"Ship1x5", 180, {{2, 0}, {1, 0}, {0, 0}, {-1, 0}, {-2, 0}}},
        {"Ship1x5", 270, {{0, 2}, {0, 1}, {0, 0}, {0, -1}, {0, -2}}},
        {"Ship1x4", 0, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}},
        {"Ship1x4", 90, {{0, -2}, {0, -1}, {0, 0}, {0, 1}}},
        {"Ship1x4", 180, {{2, 0}, {1, 0}, {0, 0}, {-1, 0}}},
        {"Ship1x4", 270, {{0, 2}, {0, 1}, {0, 0}, {0, -1}}},
        {"Ship1x3", 90, {{0, -1}, {0, 0}, {0, 1}}},
        {"Ship1x3_1", 180, {{1, 0}, {0, 0}, {-1, 0}}},
        {"Ship1x2", 0, {{-1, 0}, {0, 0}}},
        {"Ship1x2", 270, {{0, 1}, {0, 0}}},
        // angles read back from a rotation are a hair off the quarter: still whole cells
        {"Ship1x4", 89.9999f, {{0, -2}, {0, -1}, {0, 0}, {0, 1}}},
        {"Ship1x2", 359.9999f, {{-1, 0}, {0, 0}}},
        {"Boat", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.angle));
        EXPECT_EQ(Offsets(c.name, c.angle), c.offsets);
    }
    // halves go to even, as the turn of a ship with a half-cell offset would need
    EXPECT_EQ(std::nearbyint(0.5), 0);
    EXPECT_EQ(std::nearbyint(1.5), 2);
}

TEST(SeaBattleFootprintTest, AShipStickingOutIsShiftedBackOnce) {
    struct Case {
        const char* what;
        const char* name;
        Cell pivot;
        float angle;
        Cell shifted;
        Cell first, last;
    };
    // Take the four at (0, 1) turned by 180: its cells run from (2, 1) to (-1, 1), so all move
    // right by one. The pivot becomes (1, 1), and the first cell is (3, 1) because a half turn
    // lists them backwards.
    const Case cases[] = {
        {"five at the right edge", "Ship1x5", {8, 3}, 0, {6, 3}, {4, 3}, {8, 3}},
        {"four turned at the bottom", "Ship1x4", {2, 0}, 90, {2, 2}, {2, 0}, {2, 3}},
        {"five at the left edge", "Ship1x5", {0, 6}, 0, {2, 6}, {0, 6}, {4, 6}},
        {"four turned at the top", "Ship1x4", {5, 6}, 90, {5, 5}, {5, 3}, {5, 6}},
        {"four turned back at the left", "Ship1x4", {0, 1}, 180, {1, 1}, {3, 1}, {0, 1}},
        {"two inside stays", "Ship1x2", {4, 4}, 0, {4, 4}, {3, 4}, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Footprint f = FootprintAt(c.pivot, c.name, c.angle);
        EXPECT_EQ(f.pivot, c.shifted);
        // The centre must move along with the pivot, or the ship would be drawn away from its
        // cells.
        EXPECT_EQ(f.center, c.shifted);
        ASSERT_FALSE(f.cells.empty());
        EXPECT_EQ(f.cells.front(), c.first);
        EXPECT_EQ(f.cells.back(), c.last);
        for (Cell cell : f.cells) EXPECT_TRUE(InsideGrid(cell));
    }
}

TEST(SeaBattleOccupancyTest, SharedCellsAreFoundAndClearedWhenAShipLeaves) {
    Occupancy o;
    o.Add(0, FootprintAt({4, 3}, "Ship1x5", 0).cells);
    o.Add(1, FootprintAt({4, 4}, "Ship1x4", 0).cells);  // side by side: fine
    EXPECT_TRUE(o.Overlapping().empty());
    o.Add(2, FootprintAt({4, 2}, "Ship1x3", 90).cells);  // (4, 1) to (4, 3): crosses the five
    // Both ships of a shared cell are reported, not just the later one.
    EXPECT_EQ(o.Overlapping(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(o.AllFree({{4, 3}}));
    // The three shared (4, 3) with the five. Removing it must take away its own claim and leave
    // the five's.
    o.Remove(2);
    EXPECT_TRUE(o.Overlapping().empty());
    EXPECT_EQ(o.Present(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(o.AllFree({{9, 0}}));  // off the grid is never free
}

// Goes from largest to smallest, and ExpectValidFleet compares sizes by index, so the order
// matters.
std::vector<LayoutShip> Fleet() {
    return {{"Ship1x5", 0, {1, 1}}, {"Ship1x4", 0, {1, 1}}, {"Ship1x3", 0, {1, 1}}, {"Ship1x3", 0, {1, 1}}, {"Ship1x2", 0, {1, 1}}};
}

void ExpectValidFleet(const LayoutRun& run) {
    ASSERT_EQ(run.ships.size(), 5u);
    std::set<std::pair<int, int>> taken;
    const int sizes[] = {5, 4, 3, 3, 2};
    for (size_t i = 0; i < run.ships.size(); ++i) {
        ASSERT_EQ(run.ships[i].footprint.cells.size(), static_cast<size_t>(sizes[i]));
        for (Cell c : run.ships[i].footprint.cells) {
            EXPECT_TRUE(InsideGrid(c));
            EXPECT_TRUE(taken.insert({c.x, c.y}).second);
        }
        // A whole quarter turn leaves no remainder, whichever multiple of 90 the layout gives.
        EXPECT_EQ(std::fmod(run.ships[i].angle, 90.0f), 0.0f);
    }
}

TEST(SeaBattleRandomLayoutTest, CompleteAndValidOverManySeeds) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded anew in each pass, so a failing seed can be run again alone.
        engine::Random::InitState(seed);
        ASSERT_NO_FATAL_FAILURE(ExpectValidFleet(RandomLayout(Fleet(), RuntimeDraw())));
    }
}

TEST(SeaBattleRandomLayoutTest, AShipOutOfAttemptsRestartsTheWholeFleet) {
    // every draw lands on cell (4, 3) with coin 1 until the script runs out: the five fits there,
    // the four never does, so after 200 attempts the fleet starts again from an empty grid
    int draws = 0;
    // Each attempt takes three draws: x, y and the coin. One attempt for the five, 200 for the
    // four and one for the five after the restart make 202 attempts, or 606 draws.
    const int scripted = 3 * (1 + 200 + 1);
    // Draws 0, 1 and 2 give 4, 3 and 1, and so on in threes. The four always covers its own pivot,
    // which the five already holds, so it cannot fit. Past the script the seeded generator takes
    // over and the rest can be placed.
    Draw draw = [&draws, scripted](int lo, int hi) {
        const int n = draws++;
        if (n < scripted) {
            const int k = n % 3;
            return k == 0 ? 4 : k == 1 ? 3 : 1;
        }
        return engine::Random::Range(lo, hi);
    };
    engine::Random::InitState(7);
    const LayoutRun run = RandomLayout(Fleet(), draw);
    EXPECT_EQ(run.restarts, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectValidFleet(run));
    // the restarted run lays the five on (4, 3) again: the grid was emptied
    EXPECT_EQ(run.ships[0].footprint.center, (Cell{4, 3}));
}

TEST(SeaBattleAttackRulesTest, SunkAndEndTests) {
    // The three covers (3, 4) to (5, 4); the two, turned upright, covers (1, 0) and (1, 1).
    const std::vector<Cell> three = FootprintAt({4, 4}, "Ship1x3", 0).cells;
    const std::vector<Cell> two = FootprintAt({1, 1}, "Ship1x2", 90).cells;
    Shots shots;
    shots.Fire({3, 4}, true);
    shots.Fire({4, 4}, true);
    shots.Fire({5, 5}, false);
    EXPECT_FALSE(IsSunk(three, shots));
    // a cell fired at without a hit does not count
    shots.Fire({5, 4}, false);
    EXPECT_FALSE(IsSunk(three, shots));
    // A hit recorded later on the same cell replaces the earlier miss, which completes the three.
    shots.Fire({5, 4}, true);
    EXPECT_TRUE(IsSunk(three, shots));
    EXPECT_FALSE(AllSunk({three, two}, shots));
    shots.Fire({1, 0}, true);
    shots.Fire({1, 1}, true);
    EXPECT_TRUE(AllSunk({three, two}, shots));
    EXPECT_TRUE(ShipCovers(two, {1, 0}));
    // The same numbers swapped, which catches a mix-up of x and y.
    EXPECT_FALSE(ShipCovers(two, {0, 1}));
}

TEST(SeaBattleAttackRulesTest, PanelSlots) {
    EXPECT_EQ(PanelSlot("Ship1x4", "TauBlue4"), 0);
    EXPECT_EQ(PanelSlot("Ship1x5", "TauRed5"), 1);
    EXPECT_EQ(PanelSlot("Ship1x2", "TauBlue2"), 2);
    EXPECT_EQ(PanelSlot("Ship1x3", "TauBlue3"), 3);
    EXPECT_EQ(PanelSlot("Ship1x3", "TauRed3"), 3);
    // Both threes can carry the same ship name, so the sprite name tells their slots apart: the b
    // ending means slot 4. The colour makes no difference, and an unknown ship gives -1 even with
    // a known sprite.
    EXPECT_EQ(PanelSlot("Ship1x3", "TauBlue3b"), 4);
    EXPECT_EQ(PanelSlot("Ship1x3_1", "TauRed3b"), 4);
    EXPECT_EQ(PanelSlot("Raft", "TauBlue3"), -1);
}

TEST(SeaBattleAttackRulesTest, TheComputerPicksOnlyUntriedCellsUniformly) {
    std::vector<bool> tried(63, false);
    engine::Random::InitState(3);
    std::vector<int> counts(63, 0);
    // Nothing is marked as tried here, so 12600 draws spread over 63 cells, about 200 each. The
    // usual spread is near 14, so a margin of 70 fails on a real bias and not on chance.
    for (int i = 0; i < 63 * 200; ++i) ++counts[static_cast<size_t>(PickUntried(tried, RuntimeDraw()))];
    for (int c : counts) EXPECT_NEAR(c, 200, 70);
    // fire at every cell once: never one twice, then nothing is left
    for (int i = 0; i < 63; ++i) {
        const int p = PickUntried(tried, RuntimeDraw());
        ASSERT_GE(p, 0);
        ASSERT_FALSE(tried[static_cast<size_t>(p)]);
        tried[static_cast<size_t>(p)] = true;
    }
    // With no cell left the answer is -1, so callers must test for it before using it as an index.
    EXPECT_EQ(PickUntried(tried, RuntimeDraw()), -1);
}

// Every record gets the same quarter turn, even those lying along x, and the good fleet still
// passes: the check does not compare rotation with cells.
SerializedShipData Record(const char* name, std::vector<SerializedCell> cells) { return {name, std::move(cells), {1, 2, 0}, {0, 0, 90}}; }

// The two is listed downwards, from (3, 3) to (3, 2), so a run may go in either direction.
std::vector<SerializedShipData> GoodFleet() {
    return {Record("Ship1x5", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), Record("Ship1x4", {{0, 2}, {0, 3}, {0, 4}, {0, 5}}),
            Record("Ship1x3", {{5, 5}, {6, 5}, {7, 5}}), Record("Ship1x3_1", {{8, 0}, {8, 1}, {8, 2}}),
            Record("Ship1x2", {{3, 3}, {3, 2}})};
}

TEST(SeaBattleFleetCheckTest, OnlyAWholeSoundFleetIsAccepted) {
    const std::vector<std::string> names{"Ship1x5", "Ship1x4", "Ship1x3", "Ship1x3_1", "Ship1x2"};
    // An empty result means accepted; any value means refused.
    EXPECT_EQ(CheckReceivedFleet(GoodFleet(), names), std::nullopt);
    struct Case {
        const char* what;
        std::function<void(std::vector<SerializedShipData>&)> damage;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The damage is kept small. In the first case the five stays straight and whole, and only its
    // last cell, (9, 6), is off the grid. One cell given three times has the right length, so
    // counting cells alone would let it through.
    const Case cases[] = {
        {"a cell off the grid", [](auto& f) { f[0].listCell = {{5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}}; }},
        {"a negative cell", [](auto& f) { f[4].listCell = {{3, 0}, {3, -1}}; }},
        {"a repeated name", [](auto& f) { f[3].name = "Ship1x3"; }},
        {"an unknown name", [](auto& f) { f[4].name = "Ship1x1"; }},
        {"a ship missing", [](auto& f) { f.pop_back(); }},
        {"a sixth ship", [](auto& f) { f.push_back(Record("Ship1x2", {{7, 2}, {7, 3}})); }},
        {"an overlap", [](auto& f) { f[4].listCell = {{4, 0}, {4, 1}}; }},
        {"a short ship", [](auto& f) { f[1].listCell.pop_back(); }},
        {"a bent ship", [](auto& f) { f[2].listCell = {{5, 5}, {6, 5}, {6, 6}}; }},
        {"a broken line", [](auto& f) { f[2].listCell = {{5, 5}, {6, 5}, {8, 5}}; }},
        {"one cell three times", [](auto& f) { f[2].listCell = {{5, 5}, {5, 5}, {5, 5}}; }},
        {"a position that is not a number", [nan](auto& f) { f[0].pos.x = nan; }},
        {"an infinite rotation", [inf](auto& f) { f[1].rot.z = inf; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fleet for each case, so one damage does not carry over into the next.
        auto fleet = GoodFleet();
        c.damage(fleet);
        EXPECT_NE(CheckReceivedFleet(fleet, names), std::nullopt);
    }
}

}  // namespace
