// The draw of the five games: bands for two players, band 0 and its top-up for the computer, and
// the lists too short for a tournament.
#include <algorithm>
#include <set>

#include "tests/hub/tournament/TournamentTestSupport.h"

using namespace tournamenttest;

namespace {

class DrawTest : public TournamentTest {
protected:
    // Starts a tournament (it draws) without leaving the scene it is on.
    static void Draw(LevelMode mode) {
        TournamentManager::tournamentMode = mode;
        TournamentManager::SetDifficulty(AIDifficulty::HARD);
    }
};

TEST_F(DrawTest, TwoPlayersTakeOneGamePerBandInOrder) {
    struct Case {
        int n;
        std::vector<std::pair<int, int>> bands;  // first and last position of each band
    };
    const Case cases[] = {
        {40, {{0, 7}, {8, 15}, {16, 23}, {24, 31}, {32, 39}}},
        {42, {{0, 9}, {10, 17}, {18, 25}, {26, 33}, {34, 41}}},
        {6, {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    };
    for (const Case& c : cases) {
        UseGames(c.n);
        std::set<int> seenInBand0;
        for (int run = 0; run < 200; ++run) {
            Draw(LevelMode::TWO_PLAYER);
            ASSERT_TRUE(TournamentManager::inTournamentMode);
            for (int k = 0; k < 5; ++k) {
                EXPECT_GE(TournamentManager::games[k], c.bands[k].first) << c.n << " band " << k;
                EXPECT_LE(TournamentManager::games[k], c.bands[k].second) << c.n << " band " << k;
            }
            seenInBand0.insert(TournamentManager::games[0]);
        }
        // the whole of band 0 is drawn from, its rest included
        EXPECT_EQ(static_cast<int>(seenInBand0.size()), c.bands[0].second + 1) << c.n;
    }
}

TEST_F(DrawTest, TheComputerGetsFiveDifferentAdmissibleGamesAndTheDrawEnds) {
    // n: band 0 holds five admissible positions or more (40, 14, 26) or fewer (15, 11, 6, 17, 20, 25)
    for (int n : {40, 14, 26, 15, 11, 6, 17, 20, 25}) {
        UseGames(n);
        const int band0 = n / 5 + n % 5;
        const bool fromBand0 = band0 - 1 - (band0 > 16 ? 1 : 0) >= 5;
        for (int run = 0; run < 100; ++run) {
            Draw(LevelMode::VS_COMPUTER);
            ASSERT_TRUE(TournamentManager::inTournamentMode) << n;
            std::set<int> drawn(TournamentManager::games.begin(), TournamentManager::games.end());
            EXPECT_EQ(drawn.size(), 5u) << n;
            for (int g : drawn) {
                EXPECT_NE(g, 0) << n;
                EXPECT_NE(g, 16) << n;
                EXPECT_LT(g, n) << n;
                if (fromBand0) {
                    EXPECT_LT(g, band0) << n;
                }
            }
            // what band 0 has is used before the rest of the list
            if (fromBand0) continue;
            for (int p = 1; p < band0; ++p) {
                if (p != 16) {
                    EXPECT_TRUE(drawn.count(p)) << n << " leaves out " << p;
                }
            }
        }
    }
}

TEST_F(DrawTest, ThePositionsAreLogged) {
    Draw(LevelMode::TWO_PLAYER);
    std::string joined;
    for (int k = 0; k < 5; ++k) joined += (k ? ", " : "") + std::to_string(TournamentManager::games[k]);
    EXPECT_TRUE(log.Contains(joined)) << joined;
}

TEST_F(DrawTest, TooFewGamesStartNothing) {
    // five games leave four without positions 0 and 16: not enough against the computer
    for (int n : {0, 1, 4, 5}) {
        for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER}) {
            UseGames(n);
            TournamentManager::Reset();
            TournamentManager::games = {7, 7, 7, 7, 7};
            log.Clear();
            EXPECT_FALSE(TournamentManager::CanStart()) << n;
            Draw(mode);
            EXPECT_FALSE(TournamentManager::inTournamentMode) << n;
            EXPECT_EQ(TournamentManager::tournamentGameIndex, 4) << n;
            EXPECT_EQ(TournamentManager::games, (std::array<int, 5>{7, 7, 7, 7, 7})) << n;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "too few for a tournament")) << n;
            driver.Step(30);
            EXPECT_NE(Active(), "TournamentProgress");
        }
    }
    UseGames(6);
    EXPECT_TRUE(TournamentManager::CanStart());
}

}  // namespace
