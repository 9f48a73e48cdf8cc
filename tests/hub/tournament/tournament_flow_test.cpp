// A tournament played through its screens over stub games: the banner after each game, the
// interstitial after odd games, draws replayed from a new list, the timeline, the end screen and
// leaving by the home button.
#include "engine/tween/DOTween.h"
#include "tests/hub/tournament/TournamentTestSupport.h"

using namespace tournamenttest;

namespace {

class FlowTest : public TournamentTest {};

// Three straight wins decide the tournament early, so games four and five are never played. The
// offers are counted after each game, which also pins down which games brought them.
TEST_F(FlowTest, BlueWinningThreeEndsAfterTheThirdWithInterstitialsAfterTheFirstAndThird) {
    AdsOn();
    ASSERT_NO_FATAL_FAILURE(StartThroughScreens("2p"));
    EXPECT_TRUE(TournamentManager::inTournamentMode);
    EXPECT_EQ(TournamentManager::tournamentMode, LevelMode::TWO_PLAYER);
    std::vector<size_t> offers;
    for (int game = 0; game < 3; ++game) {
        ASSERT_NO_FATAL_FAILURE(PlayNext('B'));
        offers.push_back(Offers());
    }
    // The counts are running totals: the first game adds one, the second adds none, and the third
    // adds one even though it ends the tournament.
    EXPECT_EQ(offers, (std::vector<size_t>{1, 1, 2}));
    EXPECT_EQ(cardsClosed, 2);
    EXPECT_EQ(Active(), "TournamentEnd");
    EXPECT_FALSE(TournamentManager::inTournamentMode);
    auto* end = engine::FindObjectOfType<UI::TournamentEnd>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(Picture("Avatar")->sprite, end->blueGlow);
    // The 5 is not the number of games played, since three ran here and the five-game test below
    // expects the same text.
    EXPECT_EQ(Label("scoreText")->text, "3/5");
    // the games played were the drawn ones, in order, each in the tournament's mode
    std::vector<std::string> drawn;
    // The list still holds the names for the undecided games, so just its first three entries are
    // compared with what was played.
    for (int k = 0; k < 3; ++k) drawn.push_back(GameInfo::GetGameNameTournament(TournamentManager::games[k]));
    EXPECT_EQ(StubGame::played, drawn);
    EXPECT_EQ(GameManager::levelMode, LevelMode::TWO_PLAYER);
    // no game-over dialog on the way
    EXPECT_EQ(GameOverDialog::Instance.get(), nullptr);
}

// Both strings reach two wins each after four games. In "BRBRR" the fifth letter gives red its
// third win, and in "RBBRB" it gives blue its third, so each glow is seen once.
TEST_F(FlowTest, TheFifthGameDecidesAtTwoAll) {
    struct Case {
        std::string results;
        bool blueGlow;
    };
    for (const Case& c : {Case{"BRBRR", false}, Case{"RBBRB", true}}) {
        SCOPED_TRACE(c.results);
        // The record of played games is static and outlives a tournament. Without this the second
        // case would find ten entries where it expects five.
        StubGame::played.clear();
        ASSERT_NO_FATAL_FAILURE(StartThroughScreens("1p"));
        for (int game = 0; game < 4; ++game) {
            ASSERT_NO_FATAL_FAILURE(PlayNext(c.results[static_cast<size_t>(game)]));
            EXPECT_EQ(Active(), "TournamentProgress");
        }
        EXPECT_EQ(UnderText("Blues"), "2");
        EXPECT_EQ(UnderText("Reds"), "2");
        ASSERT_NO_FATAL_FAILURE(PlayNext(c.results[4]));
        EXPECT_EQ(Active(), "TournamentEnd");
        EXPECT_EQ(StubGame::played.size(), 5u);
        auto* end = engine::FindObjectOfType<UI::TournamentEnd>();
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(Picture("Avatar")->sprite, c.blueGlow ? end->blueGlow : end->redGlow);
        EXPECT_EQ(Label("scoreText")->text, "3/5");
        driver.StepSeconds(2);  // the end screen's loading indicator goes
    }
}

// With "B" before it the draw falls on the second game, and with an empty string on the first, so
// both parities are covered. A yellow win counts for neither side and has to be replayed exactly
// like a draw.
TEST_F(FlowTest, ADrawReplaysThePositionFromANewListWithAnInterstitialOnlyAtOddIndices) {
    struct Case {
        std::string before;  // results before the draw
        char draw;           // 'D' a draw, 'Y' a yellow win
    };
    for (const Case& c : {Case{"B", 'D'}, Case{"", 'D'}, Case{"B", 'Y'}, Case{"", 'Y'}}) {
        SCOPED_TRACE(c.before + c.draw);
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(StartThroughScreens("2p"));
        for (char r : c.before) ASSERT_NO_FATAL_FAILURE(PlayNext(r));
        // This is a copy, because the draw is expected to replace the list and the old one is
        // needed for the comparison.
        const auto listBefore = TournamentManager::games;
        const size_t offersBefore = Offers();
        // The steps are written out instead of using PlayNext, because the test has to stop while
        // the banner is still up, between the end of the game and the progress screen.
        StubGame::script.push_back(c.draw);
        ASSERT_TRUE(driver.ClickUI("NextGame"));
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::levelState() == LevelState::OVER; }, 600));
        driver.Step(2);
        engine::Text* banner = Label("text");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->text, c.draw == 'D' ? "DRAW" : "YELLOW WINS");
        // The banner is still fading in here, so its alpha is replaced by 1 and only red, green
        // and blue are compared. A draw borrows the first player's colour.
        if (c.draw == 'D') {
            EXPECT_EQ(engine::Color(banner->color.r, banner->color.g, banner->color.b, 1), Theme::GetPlayer1Color());
        }
        ASSERT_TRUE(WaitFor("TournamentProgress"));
        driver.Step(2);
        const int position = static_cast<int>(c.before.size());
        // The index counts a game once it has been started. After one win it is 1 on the progress
        // screen, and the undecided second game must bring it back to 1, not leave it at 2.
        EXPECT_EQ(TournamentManager::tournamentGameIndex, position);
        EXPECT_NE(TournamentManager::games, listBefore);
        // an odd index (the first game) offers an interstitial, an even one none
        EXPECT_EQ(Offers() - offersBefore, position % 2 == 0 ? 1u : 0u);
        EXPECT_EQ(Label("gameName")->text,
                  GameInfo::GetGameDisplayName(GameInfo::GetGameNameTournament(TournamentManager::games[position])));
        // This works because the results before the draw are all blue wins, so their number is
        // blue's score.
        EXPECT_EQ(UnderText("Blues"), std::to_string(c.before.size()));
        TournamentManager::Reset();
    }
}

TEST_F(FlowTest, TheTimelineShowsTheDecidedGamesAndPulsesTheLastOne) {
    ASSERT_NO_FATAL_FAILURE(StartThroughScreens("2p"));
    auto* line = engine::FindObjectOfType<UI::TournamentTimeline>();
    ASSERT_NE(line, nullptr);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Picture(std::to_string(k))->sprite, line->white) << k;
    ASSERT_NO_FATAL_FAILURE(PlayNext('B'));
    ASSERT_NO_FATAL_FAILURE(PlayNext('R'));
    // Playing the games leaves the progress screen and comes back to it, so the timeline is looked
    // up again and the earlier pointer is not reused.
    line = engine::FindObjectOfType<UI::TournamentTimeline>();
    ASSERT_NE(line, nullptr);
    const engine::SpritePtr expected[] = {line->blue, line->red, line->white, line->white, line->white};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Picture(std::to_string(k))->sprite, expected[k]) << k;
    // The pictures are named from zero, so "1" belongs to the second game, the last one decided.
    engine::Transform* second = engine::GameObject::Find("1")->transform();
    engine::Transform* first = engine::GameObject::Find("0")->transform();
    // The pulse takes one second up to 1.1 and one second back to 1. Half a second into the next
    // round it stands at 1 + 0.1 * 0.5 = 1.05.
    driver.StepSeconds(1.0);
    EXPECT_NEAR(second->localScale().x, 1.1f, 0.02f);
    driver.StepSeconds(1.0);
    EXPECT_NEAR(second->localScale().x, 1.0f, 0.02f);
    driver.StepSeconds(0.5);
    EXPECT_NEAR(second->localScale().x, 1.05f, 0.02f);  // linear, and on and on
    EXPECT_FLOAT_EQ(first->localScale().x, 1);
    EXPECT_EQ(UnderText("Blues"), "1");
    EXPECT_EQ(UnderText("Reds"), "1");
}

TEST_F(FlowTest, HomeMidTournamentAsksFirstAndLeavingEndsIt) {
    ASSERT_NO_FATAL_FAILURE(StartThroughScreens("2p"));
    ASSERT_NO_FATAL_FAILURE(PlayNext('B'));
    ASSERT_TRUE(driver.ClickUI("HomeButton"));
    driver.Step(2);
    EXPECT_EQ(Active(), "TournamentProgress");
    EXPECT_TRUE(TournamentManager::inTournamentMode);
    EXPECT_TRUE(Shown("Timeline"));  // the screen stays under the question
    // staying keeps it; leaving ends it and goes home
    ASSERT_TRUE(driver.ClickUI("StayButton"));
    driver.Step(2);
    EXPECT_FALSE(Shown("LeaveButton"));
    EXPECT_TRUE(TournamentManager::inTournamentMode);
    ASSERT_TRUE(driver.ClickUI("HomeButton"));
    driver.Step(2);
    ASSERT_TRUE(driver.ClickUI("LeaveButton"));
    // Checked before waiting for the home screen, so the tournament must already be over when the
    // click has been handled, not once the new scene loads.
    EXPECT_FALSE(TournamentManager::inTournamentMode);
    EXPECT_TRUE(WaitFor("HomeScreen"));
    // a game after that ends in the game-over dialog path again
    EXPECT_FALSE(GameManager::inTournamentMode());
}

// No tournament is running on these two screens, so there is nothing to lose and the question with
// its leave button must not come up.
TEST_F(FlowTest, HomeBeforeTheTournamentStartsGoesStraightHome) {
    for (const char* scene : {"TournamentIntroduction", "TournamentDifficulty"}) {
        ASSERT_TRUE(driver.LoadScene(scene));
        driver.Step(2);
        ASSERT_TRUE(driver.ClickUI("HomeButton"));
        EXPECT_TRUE(WaitFor("HomeScreen")) << scene;
        EXPECT_FALSE(Shown("LeaveButton"));
    }
}

TEST_F(FlowTest, TheIntroductionCountsAsNoGameScene) {
    // so coming home from it offers no rating prompt
    GameHManager* profile = Profile();
    // Set to true first, so that the check below passes only if loading the introduction clears
    // it.
    profile->isSceneGame = true;
    ASSERT_TRUE(driver.LoadScene("TournamentIntroduction"));
    EXPECT_FALSE(profile->isSceneGame);
}

TEST_F(FlowTest, TheDifficultyStaysSetAfterTheTournament) {
    ASSERT_NO_FATAL_FAILURE(StartThroughScreens("1p"));
    EXPECT_EQ(GameManager::aIDifficulty(), AIDifficulty::MEDIUM);
    // Three red wins are the shortest way to the end screen.
    for (int game = 0; game < 3; ++game) ASSERT_NO_FATAL_FAILURE(PlayNext('R'));
    EXPECT_EQ(Active(), "TournamentEnd");
    // a later game outside the tournament keeps the level
    GameManager::ChangeLevelMode(LevelMode::VS_COMPUTER);
    GameManager::ChangeLevelName(GameName(3));
    EXPECT_EQ(GameManager::aIDifficulty(), AIDifficulty::MEDIUM);
}

TEST_F(FlowTest, ChessAgainstTheComputerIsPlayedInItsOwnScene) {
    // With Chess as the sole entry in the catalogue, the name of the game does not depend on a
    // draw.
    GameInfo::LoadFromText(R"({"gameList": [{"name": "Chess", "guide": "", "modes": 34}]})");
    for (auto [mode, scene] : {std::pair{LevelMode::VS_COMPUTER, "ChessAI"}, std::pair{LevelMode::TWO_PLAYER, "Chess"}}) {
        // The state is set by hand to just before the first game, which skips the screens and lets
        // NextGameInTournament be tested alone.
        TournamentManager::inTournamentMode = true;
        TournamentManager::tournamentMode = mode;
        TournamentManager::tournamentGameIndex = 0;
        TournamentManager::games = {};
        TournamentManager::NextGameInTournament();
        EXPECT_TRUE(WaitFor(scene)) << scene;
        // The level name is "Chess" in both modes; only the scene that gets loaded differs.
        EXPECT_EQ(GameManager::levelName, "Chess");
        EXPECT_EQ(GameManager::levelMode, mode);
        driver.StepSeconds(2);
    }
}

TEST_F(FlowTest, NextGamePastTheFifthOnlyEndsTheTournament) {
    TournamentManager::inTournamentMode = true;
    // Five means that all five games have been started, so there is no position left to play. The
    // call must clear the mode and show the end screen without starting a stub game.
    TournamentManager::tournamentGameIndex = 5;
    TournamentManager::NextGameInTournament();
    EXPECT_FALSE(TournamentManager::inTournamentMode);
    EXPECT_TRUE(WaitFor("TournamentEnd"));
    EXPECT_TRUE(StubGame::played.empty());
}

}  // namespace
