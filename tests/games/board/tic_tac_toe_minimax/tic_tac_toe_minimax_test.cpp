// The stand-alone tic-tac-toe: its minimax search (plain and shown step by step), the shortcuts,
// the panel's texts, and whole games between computers, none of which reaches the hub.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/tic_tac_toe_minimax/SceneValues.h"
#include "games/board/tic_tac_toe_minimax/TicTacToeController.h"
#include "games/board/tic_tac_toe_minimax/TicTacToeSettings.h"
#include "games/board/tic_tac_toe_minimax/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

class TicTacToeMinimaxTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EventSystem::Install();
        GameManager::Reset();
        RegisterWidgetTemplates();
        TicTacToeMinimax::RegisterTicTacToeMinimax();
        ASSERT_TRUE(driver.LoadScene(TicTacToeMinimax::SceneValues::kSceneName));
        c = engine::FindObjectOfType<TicTacToeController>();
        settings = engine::FindObjectOfType<TicTacToeSettings>();
        ASSERT_NE(c, nullptr);
        ASSERT_NE(settings, nullptr);
    }
    void TearDown() override { GameManager::Reset(); }

    std::string Board() {
        std::string s;
        for (int i = 0; i < 9; ++i) s += c->IsFieldFree(i) ? std::string(".") : c->Mark(i)->text;
        return s;
    }
    // A person's move, through a tap on the field.
    void TapField(int i) {
        driver.Tap(UiBuild::ScreenCenter(static_cast<engine::RectTransform*>(c->buttons[i]->transform())));
    }
    // X, a person, has moved on `fields` (O the computer answering in between); returns O's reply.
    int ComputerAnswer(int xField) {
        c->p1Ai = false;
        c->p2Ai = true;
        c->turn = true;
        c->Reset();
        TapField(xField);
        for (int i = 0; i < 9; ++i)
            if (i != xField && !c->IsFieldFree(i)) return i;
        return -1;
    }

    testsupport::Driver driver;
    TicTacToeController* c = nullptr;
    TicTacToeSettings* settings = nullptr;
};

TEST_F(TicTacToeMinimaxTest, TheFullSearchOfTheEmptyBoardPlaysFieldZero) {
    c->useShortcuts = false;
    c->p1Ai = true;
    c->p2Ai = false;
    c->turn = true;
    c->trialPlacements = 0;
    c->Reset();
    EXPECT_EQ(c->trialPlacements, 269173);
    EXPECT_EQ(c->optimalScoreButtonIndex, 0);
    EXPECT_EQ(Board(), "X........");
    EXPECT_FALSE(c->turn);
    // and the labels the search wrote are hidden again
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(c->DepthLabel(i)->gameObject()->activeSelf());
}

TEST_F(TicTacToeMinimaxTest, AnswersWithAndWithoutShortcuts) {
    c->useShortcuts = false;
    EXPECT_EQ(ComputerAnswer(4), 0);
    EXPECT_EQ(ComputerAnswer(0), 4);
    c->useShortcuts = true;
    // a centre opening gets a corner, anything else the centre
    std::set<int> corners;
    for (int round = 0; round < 40; ++round) corners.insert(ComputerAnswer(4));
    EXPECT_EQ(corners, (std::set<int>{0, 2, 6, 8}));
    for (int x : {0, 1, 5, 8}) EXPECT_EQ(ComputerAnswer(x), 4) << x;
    // a computer that starts takes a corner
    std::map<int, int> firsts;
    c->p1Ai = true;
    for (int round = 0; round < 200; ++round) {
        c->p2Ai = false;
        c->turn = true;
        c->Reset();
        for (int i = 0; i < 9; ++i)
            if (!c->IsFieldFree(i)) ++firsts[i];
    }
    EXPECT_EQ(firsts.size(), 4u);
    for (auto [field, count] : firsts) {
        EXPECT_TRUE(field == 0 || field == 2 || field == 6 || field == 8);
        EXPECT_GT(count, 25);
    }
}

// The test position: O blocks X's column at 2, scored 6 (X still wins at depth 4); every other
// field is a loss at depth 2, scored 8. Shown step by step, the search writes those scores.
TEST_F(TicTacToeMinimaxTest, TheShownSearchScoresTheTestPositionAndPlaysTheSameField) {
    c->p1Ai = false;
    c->p2Ai = true;
    c->useShortcuts = false;
    c->visualizeAI = true;
    c->algorithmStepDuration = 0.25f;
    c->SetDepthTestExample();
    std::map<int, std::string> topScores;
    std::set<std::string> depthsSeen;
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
            for (int i = 0; i < 9; ++i) {
                engine::Text* d = c->DepthLabel(i);
                engine::Text* s = c->ScoreLabel(i);
                if (d->gameObject()->activeSelf()) depthsSeen.insert(d->text);
                if (d->gameObject()->activeSelf() && d->text == "Depth: 1" && s->gameObject()->activeSelf())
                    topScores[i] = s->text;
            }
            // the move is made: six marks and no search label left
            int marks = 0;
            bool labels = false;
            for (int i = 0; i < 9; ++i) {
                marks += c->IsFieldFree(i) ? 0 : 1;
                labels = labels || c->DepthLabel(i)->gameObject()->activeSelf();
            }
            return marks == 6 && !labels;
        },
        4000));
    EXPECT_EQ(topScores, (std::map<int, std::string>{{0, "8 Points"}, {2, "6 Points"}, {3, "8 Points"}, {4, "8 Points"}}));
    EXPECT_TRUE(depthsSeen.count("Depth: 4"));
    EXPECT_EQ(c->optimalScoreButtonIndex, 2);
    EXPECT_EQ(c->Mark(2)->text, "O");
    // the same position searched at once gives the same field
    c->visualizeAI = false;
    c->SetDepthTestExample();
    EXPECT_EQ(c->Mark(2)->text, "O");
    EXPECT_EQ(c->recursionScore, 6);
}

TEST_F(TicTacToeMinimaxTest, ResultsReachThePanelOnceAndNeverTheHub) {
    // X wins on the ninth move: X 0 1 4 6 8 against O 2 3 5 7 (no line before the last mark)
    c->p1Ai = false;
    c->p2Ai = false;
    c->turn = true;
    c->Reset();
    for (int f : {0, 2, 1, 3, 4, 5, 6, 7}) TapField(f);
    EXPECT_FALSE(c->isGameOver) << Board();
    TapField(8);
    EXPECT_TRUE(c->isGameOver);
    EXPECT_EQ(settings->gameOverText->text, "PLAYER 1 WINS");
    EXPECT_EQ(settings->p1WinsText->text, "wins 1");
    EXPECT_EQ(settings->p1Score, 1);
    // the winning line 0, 4, 8 is green, the other marks white
    for (int f : {0, 4, 8}) EXPECT_EQ(c->Mark(f)->color, engine::Color(0, 1, 0, 1)) << f;
    EXPECT_EQ(c->Mark(1)->color, engine::Color(1, 1, 1, 1));
    // two computers play a draw
    c->p1Ai = true;
    c->p2Ai = true;
    c->useShortcuts = true;
    settings->OnStartClicked();
    ASSERT_TRUE(driver.WaitUntil([&] { return c->isGameOver; }, 30));
    EXPECT_EQ(settings->gameOverText->text, "DRAW");
    EXPECT_EQ(settings->p1Score, 1);
    EXPECT_EQ(settings->p2Score, 0);
    EXPECT_TRUE(GameManager::declarations().empty());
    EXPECT_FALSE(GameManager::lastResult());
    // the result text clears when the start button has blinked its time
    driver.StepSeconds(settings->buttonBlinkDuration + 0.2);
    EXPECT_EQ(settings->gameOverText->text, "");
}

TEST_F(TicTacToeMinimaxTest, PanelTextsAndFolding) {
    settings->OnSpeedChanged(0.254f);
    EXPECT_EQ(settings->speedSliderText->text, "Step Duration: 0.25s");
    settings->OnSpeedChanged(1);
    EXPECT_EQ(settings->speedSliderText->text, "Step Duration: 1s");
    settings->OnVisualizeToggled(true);
    EXPECT_TRUE(settings->speedSlider->gameObject()->activeSelf());
    settings->OnP1AiToggled(false);
    settings->p2AiToggle->SetIsOn(false);
    EXPECT_FALSE(settings->settingsAiPanel->activeSelf());
    // showing while still hiding stops the fold and grows back to full width
    settings->OnHideClicked();
    driver.StepSeconds(0.3);
    const float folded = settings->settingsPanel->localScale().x;
    EXPECT_LT(folded, 0.9f);
    EXPECT_GT(folded, 0.1f);
    settings->OnShowClicked();
    driver.StepSeconds(1);
    EXPECT_FLOAT_EQ(settings->settingsPanel->localScale().x, 1);
    EXPECT_TRUE(settings->hideButton->interactable());
    settings->OnHideClicked();
    driver.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(settings->settingsPanel->localScale().x, 0.1f);
    EXPECT_TRUE(settings->showButton->gameObject()->activeSelf());
}

// The banner ad strip along the bottom edge covers neither the settings panel nor any button, on
// the window's shape and on a tall phone.
TEST_F(TicTacToeMinimaxTest, ThePanelAndTheButtonsClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        ASSERT_TRUE(driver.LoadScene(TicTacToeMinimax::SceneValues::kSceneName));
        driver.Step(2);
        EXPECT_TRUE(testsupport::UiClearOfBannerStrip("SettingsPanel"));
        const auto buttons = engine::FindObjectsOfType<engine::Button>();
        EXPECT_GE(buttons.size(), 12u);  // the fields, the toggles, start, fold and home
        for (const engine::Button* b : buttons)
            EXPECT_TRUE(testsupport::ClearOfBannerStrip(static_cast<engine::RectTransform*>(b->transform())));
    }
}

// On phones narrower than 9:16 the settings panel and every button stays inside the screen.
TEST_F(TicTacToeMinimaxTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        ASSERT_TRUE(driver.LoadScene(TicTacToeMinimax::SceneValues::kSceneName));
        driver.Step(2);
        EXPECT_TRUE(testsupport::UiInsideScreen("SettingsPanel"));
        testsupport::ExpectButtonsInsideScreen();
    }
}

// The hub's pause button at the right edge covers no field of the grid and no other button, on
// the window's shape and on narrower phones.
TEST_F(TicTacToeMinimaxTest, ThePauseButtonCoversNoFieldOrButton) {
    for (auto [w, h] : testsupport::kPauseScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        ASSERT_TRUE(driver.LoadScene(TicTacToeMinimax::SceneValues::kSceneName));
        driver.Step(2);
        for (const engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
            if (b->gameObject()->name() == "PauseButton") continue;
            EXPECT_TRUE(testsupport::ClearOfPauseButton(
                b->gameObject()->name(), testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(b->transform()))));
        }
    }
}

}  // namespace
