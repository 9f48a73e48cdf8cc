// Colour pawn's rules without the scene: colour words, the shuffle and the deal in pairs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/board/color_pawn/rules/ColorPawnRules.h"

using namespace MultiplayerGames::ColorPawn;

namespace {

// Words are split at spaces and those after the second are dropped, so a colour has to be a single
// word. A name without a second word gives an empty string.
TEST(ColorPawnRules, TheColourIsTheSecondWordOfTheName) {
    EXPECT_EQ(SubString("Pawn red"), "red");
    EXPECT_EQ(SubString("Die yellow"), "yellow");
    EXPECT_EQ(SubString("Pawn light blue"), "light");
    EXPECT_EQ(SubString("Die"), "");
    EXPECT_EQ(SubString(""), "");
}

TEST(ColorPawnRules, TheShuffleWithAFixedSeedKeepsEachColoursPawnsNeighbours) {
    const std::vector<std::string> colours = {"red", "blue", "green"};
    std::set<std::vector<std::string>> orders;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        std::vector<std::string> shuffled = colours;
        ShuffleList(shuffled);
        // the same seed gives the same order
        engine::Random::InitState(seed);
        std::vector<std::string> again = colours;
        EXPECT_EQ(ShuffleList(again), shuffled);
        std::vector<std::string> pawns;
        // DealPictures(6, 3) yields 0, 0, 1, 1, 2, 2. If the shuffle gives green, red, blue, the
        // pawns are green, green, red, red, blue, blue: places 2k and 2k + 1 match in any order.
        for (int picture : DealPictures(6, 3)) pawns.push_back(shuffled[static_cast<size_t>(picture)]);
        ASSERT_EQ(pawns.size(), 6u);
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(pawns[2 * k], pawns[2 * k + 1]) << "seed " << seed;
        orders.insert(shuffled);
    }
    // only the order of the colours over the pairs varies
    EXPECT_GT(orders.size(), 3u);
    std::vector<int> small = {7};
    EXPECT_EQ(ShuffleList(small), std::vector<int>{7});
}

TEST(ColorPawnRules, PicturesNotHalfTheImagesAreAnErrorAndDealNothing) {
    engine::LogCapture log;
    // Half of 7 is no whole number and half of 8 is 4, not 3. Both calls log the error, while the
    // valid deal adds none, so the count stays at 2.
    EXPECT_TRUE(DealPictures(7, 4).empty());
    EXPECT_TRUE(DealPictures(8, 3).empty());
    EXPECT_EQ(DealPictures(8, 4), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(log.Count(kPictureCountError), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kPictureCountError));
}

}  // namespace
