// The duel's rules: the word list, the net false-shot count and its points, the lights, and
// whose half a tap is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "games/action/duel/rules/DuelRules.h"

using namespace MultiplayerGames::Duel;

TEST(DuelRules, TwentyOneWordsAllOnSSevenOfThemShoot) {
    EXPECT_EQ(kWords.size(), 21u);
    EXPECT_EQ(std::count(kWords.begin(), kWords.end(), kShoot), 7);
    EXPECT_EQ(std::count(kWords.begin(), kWords.end(), "Sway"), 2);
    for (auto w : kWords) EXPECT_EQ(w.front(), 'S');
    EXPECT_TRUE(DuelRules::IsLiveWord("Stance"));
    for (auto w : {kReady, kNone, std::string_view{}, std::string_view{"shoot"}}) EXPECT_FALSE(DuelRules::IsLiveWord(w)) << w;
}

// Runs false shots from a count of 0, clearing the count on points, as the manager does.
TEST(DuelRules, FalseShotsGivePointsOnlyAtTwoNet) {
    struct Case {
        std::vector<Side> shots;
        std::vector<std::optional<Side>> points;  // after each shot
        int left;
    } cases[] = {
        {{Side::Red, Side::Red}, {std::nullopt, Side::Blue}, 0},
        {{Side::Blue, Side::Blue}, {std::nullopt, Side::Red}, 0},
        {{Side::Red, Side::Blue}, {std::nullopt, std::nullopt}, 0},  // one each cancels
        {{Side::Red, Side::Blue, Side::Red}, {std::nullopt, std::nullopt, std::nullopt}, 1},
        {{Side::Blue, Side::Red, Side::Blue, Side::Blue}, {std::nullopt, std::nullopt, std::nullopt, Side::Red}, 0},
    };
    for (const Case& c : cases) {
        int penalty = 0;
        for (size_t i = 0; i < c.shots.size(); ++i) {
            penalty = DuelRules::AddFalseShot(penalty, c.shots[i]);
            const auto point = DuelRules::PointFor(penalty);
            EXPECT_EQ(point, c.points[i]) << "shot " << i;
            if (point) penalty = 0;
        }
        EXPECT_EQ(penalty, c.left);
    }
}

TEST(DuelRules, TheLightsTable) {
    using L = std::array<bool, 4>;
    EXPECT_EQ(DuelRules::Lights(0), (L{false, false, false, false}));
    EXPECT_EQ(DuelRules::Lights(1), (L{false, false, true, false}));
    EXPECT_EQ(DuelRules::Lights(-1), (L{true, false, false, false}));
    EXPECT_EQ(DuelRules::Lights(2), (L{false, false, true, true}));
    EXPECT_EQ(DuelRules::Lights(-2), (L{true, true, false, false}));
    EXPECT_EQ(DuelRules::Lights(3), std::nullopt);
}

TEST(DuelRules, TheMiddleLineIsRedsInTwoPlayerAndNobodysOtherwise) {
    // 961 pixels high: half is 480 in whole pixels
    struct Case {
        float y;
        bool two;
        std::optional<Side> side;
    } cases[] = {{479.9f, true, Side::Blue}, {480, true, Side::Red},   {480, false, std::nullopt},
                 {0, false, Side::Blue},     {960, false, std::nullopt}, {700, true, Side::Red}};
    for (const Case& c : cases) EXPECT_EQ(DuelRules::SideOf(c.y, 961, c.two), c.side) << c.y << " " << c.two;
}
