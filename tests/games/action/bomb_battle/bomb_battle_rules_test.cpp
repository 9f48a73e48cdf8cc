// Bomb battle's rules without a scene: waves, the blast's snap, seats by name, the result and the
// free-cell pick.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "games/action/bomb_battle/rules/BombRules.h"

using namespace MultiplayerGames::BombBattle;
using MultiplayerGames::Player;

namespace {

// NextWave builds each wave from the one before, so the test steps it up from a default Wave
// instead of asking for a wave by its number.
TEST(BombRules, WavesAddABombOnOddTurnsUpToSevenAndASegmentOnEvenOnes) {
    struct Row {
        int wave, bombs, size;
    };
    // With the cap aside, bombs are (wave + 1) / 2 and the size is wave / 2 + 1. Wave 13 gives 7
    // and 7; wave 15 would give 8 bombs but stays at 7, while its size still grows to 8.
    const Row rows[] = {{1, 1, 1}, {2, 1, 2}, {3, 2, 2}, {4, 2, 3}, {13, 7, 7}, {14, 7, 8}, {15, 7, 8}, {16, 7, 9}};
    Wave w;
    int at = 0;
    for (const Row& r : rows) {
        // The wave carries over from row to row, so the rows must stand in rising order of wave.
        while (at < r.wave) {
            w = NextWave(w);
            ++at;
        }
        EXPECT_EQ(w.turnCount, r.wave);
        EXPECT_EQ(w.numberBomb, r.bombs) << "wave " << r.wave;
        EXPECT_EQ(w.sizeBomb, r.size) << "wave " << r.wave;
    }
}

TEST(BombRules, EachModeSeatsItsPeopleAndOtherModesNone) {
    using MultiplayerGames::LevelMode;
    struct Row {
        LevelMode mode;
        std::vector<int> people;
    };
    // Three people sit at 0, 1 and 3, not 2: seat 3 declares as PLAYER_3 and seat 2 as PLAYER_4,
    // so the people stay players 1 to 3.
    const Row rows[] = {{LevelMode::VS_COMPUTER, {0}},
                        {LevelMode::TWO_PLAYER, {0, 1}},
                        {LevelMode::THREE_PLAYER, {0, 1, 3}},
                        {LevelMode::FOUR_PLAYER, {0, 1, 2, 3}},
                        {static_cast<LevelMode>(0), {}}};
    for (const Row& r : rows) EXPECT_EQ(PersonSeats(PlayerNumber(r.mode)), r.people) << static_cast<int>(r.mode);
}

TEST(BombRules, TheGridAndTheSnapKeepTheRemaindersSign) {
    EXPECT_FLOAT_EQ(CellCentre(0, 0).x, 0);
    EXPECT_FLOAT_EQ(CellCentre(0, 0).y, -7.8f);
    // Cells are 0.65 wide: 11 * 0.65 = 7.15 to the right, and -7.8 + 7.15 = -0.65 upward.
    EXPECT_NEAR(CellCentre(11, 11).x, 7.15f, 1e-5f);
    EXPECT_NEAR(CellCentre(11, 11).y, -0.65f, 1e-5f);
    struct Row {
        engine::Vector2 in, out;
    };
    // Half a cell is 0.325. 1.70 is two cells and 0.40 over, so it goes on to 1.95. In the last
    // row -1.00 leaves -0.35, which has the wrong sign for a step onward in x, so it stops at
    // -0.65.
    const Row rows[] = {
        {{1.30f, -1.30f}, {1.30f, -1.30f}},   // a centre stays
        {{1.40f, -1.40f}, {1.30f, -1.30f}},   // small remainders drop
        {{1.70f, -1.70f}, {1.95f, -1.95f}},   // past half a cell: to the next centre, y downward
        {{0.10f, -0.10f}, {0.00f, 0.00f}},    // near the grid's corner
        {{-0.40f, 0.40f}, {0.00f, 0.00f}},    // outside the arena the remainder keeps the sign: no rounding up
        {{-1.00f, 1.00f}, {-0.65f, 0.65f}},
    };
    for (const Row& r : rows) {
        const engine::Vector2 s = SnapToCell(r.in);
        EXPECT_NEAR(s.x, r.out.x, 1e-4f) << r.in.x;
        EXPECT_NEAR(s.y, r.out.y, 1e-4f) << r.in.y;
    }
}

TEST(BombRules, SeatsByNameAndParentInTheOrderOfTheTests) {
    struct Row {
        const char* name;
        std::optional<std::string> parent;
        std::optional<int> seat;
    };
    // A person's name counts on the struck object itself and a computer's name only on its parent,
    // hence no seat for a bare RedAI or for Feet under BluePlayer. The own name is tried first:
    // BluePlayer under YellowAI is seat 0.
    const Row rows[] = {
        {"BluePlayer", std::nullopt, 0},      {"RedPlayer", std::nullopt, 1},   {"GreenPlayer", std::nullopt, 2},
        {"YellowPlayer", std::nullopt, 3},    {"Collider", "RedAI", 1},         {"Collider", "GreenAI", 2},
        {"Collider", "YellowAI", 3},          {"Collider", std::nullopt, {}},   {"Collider", "BlueAI", {}},
        {"RedAI", std::nullopt, {}},          {"BluePlayer", "YellowAI", 0},    {"Feet", "BluePlayer", {}},
    };
    for (const Row& r : rows) EXPECT_EQ(SeatOfStruck(r.name, r.parent), r.seat) << r.name;
    EXPECT_EQ(SeatPlayer(0), Player::PLAYER_1);
    EXPECT_EQ(SeatPlayer(1), Player::PLAYER_2);
    EXPECT_EQ(SeatPlayer(2), Player::PLAYER_4);
    EXPECT_EQ(SeatPlayer(3), Player::PLAYER_3);
}

TEST(BombRules, ThreeDeadSeatsDeclareTheFourthAndTheSkipGoesByName) {
    struct Row {
        std::array<bool, 4> dead;
        std::optional<Player> winner;
        std::array<int, 4> scores;
    };
    // The dead flags go by seat but the scores by Player. With seat 2 alone alive the winner is
    // PLAYER_4, so the 1 stands at index 3.
    const Row rows[] = {
        {{false, true, true, true}, Player::PLAYER_1, {1, 0, 0, 0}}, {{true, false, true, true}, Player::PLAYER_2, {0, 1, 0, 0}},
        {{true, true, false, true}, Player::PLAYER_4, {0, 0, 0, 1}}, {{true, true, true, false}, Player::PLAYER_3, {0, 0, 1, 0}},
        {{true, true, false, false}, std::nullopt, {}},             {{true, true, true, true}, std::nullopt, {}},
        {{false, false, false, false}, std::nullopt, {}},
    };
    for (const Row& r : rows) {
        const auto got = CheckWin(r.dead);
        // Both must agree on whether there is a winner before either optional is read.
        ASSERT_EQ(got.has_value(), r.winner.has_value());
        if (!got) continue;
        EXPECT_EQ(got->winner, *r.winner);
        EXPECT_EQ(got->scores, r.scores);
    }
    EXPECT_EQ(SkipResult("RedAI")->winner, Player::PLAYER_2);
    EXPECT_EQ(SkipResult("YellowAI")->scores, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(SkipResult("GreenAI")->scores, (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_FALSE(SkipResult("BluePlayer"));
}

TEST(BombRules, TheFreeCellPickIsUniformAndEmptyWhenNoneIsFree) {
    EXPECT_FALSE(PickFreeCell({}));
    // A fixed seed makes the counts the same on each run. A third of 3000 picks is 1000, with a
    // standard deviation near 26, so 120 leaves wide room for a uniform pick.
    engine::Random::InitState(7);
    const std::vector<engine::Vector2> free{CellCentre(1, 2), CellCentre(3, 4), CellCentre(5, 6)};
    std::array<int, 3> hits{};
    for (int k = 0; k < 3000; ++k) {
        const auto c = PickFreeCell(free);
        ASSERT_TRUE(c);
        for (size_t i = 0; i < free.size(); ++i)
            if (c->x == free[i].x && c->y == free[i].y) ++hits[i];
    }
    for (int h : hits) EXPECT_NEAR(h, 1000, 120);
}

}  // namespace
