// Tic-tac-toe on one device and online against the substitute keeps the banner ad strip along the
// bottom edge off the board, the own turn banner, name chip and timer, and the result panel's
// buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/tic_tac_toe/SceneValues.h"
#include "games/online/tic_tac_toe/TTTLevelManager.h"
#include "tests/games/online/tic_tac_toe/TTTOnlineTestSupport.h"
#include "tests/support/BannerStrip.h"

using namespace MultiplayerGames;

namespace {

// The parameter is a screen's width and height; the whole test runs again for each size.
class TicTacToeBannerStripTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        GameManager::Reset();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        TicTacToe::RegisterTicTacToe();
        // Set before the test loads the scene, so the scene starts at the size being checked.
        driver.SetScreen(GetParam().first, GetParam().second);
    }
    void TearDown() override {
        GameManager::Reset();
        Orvex::AudioAgent::Ops() = {};
    }
    testsupport::Driver driver;
};

TEST_P(TicTacToeBannerStripTest, TheBoardAndTheBottomTurnBannerClearTheStrip) {
    GameManager::levelMode = LevelMode::TWO_PLAYER;
    GameManager::levelName = TicTacToe::SceneValues::kSceneName;
    ASSERT_TRUE(driver.LoadScene(TicTacToe::SceneValues::kSceneName));
    TicTacToe::TTTLevelManager* m = TicTacToe::TTTLevelManager::instance.get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 200));
    driver.Step(2);
    testsupport::ExpectAllClearOfBannerStrip({"player1Turn"});
    // a placed mark grows to full size
    driver.TapWorld(m->colliders->GetChild(0)->position());
    // Measuring right after the tap would catch the mark while still small.
    driver.StepSeconds(1);
    testsupport::ExpectAllClearOfBannerStrip({});
}

INSTANTIATE_TEST_SUITE_P(Screens, TicTacToeBannerStripTest, ::testing::ValuesIn(testsupport::kBannerScreens), testsupport::ScreenSizeName);

// TTTOnlineTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TicTacToeOnlineBannerStripTest : public tttonline::TTTOnlineTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        // The base set-up comes first, as it registers the real online scene that LoadOnline
        // opens.
        tttonline::TTTOnlineTest::SetUp();
        driver.SetScreen(GetParam().first, GetParam().second);
    }
};

TEST_P(TicTacToeOnlineBannerStripTest, TimerNameChipsAndResultButtonsClearTheStrip) {
    Profile();
    // The own id must be one of the two in the room name, or the match ends at once with a
    // connection result. As the larger of 4 and 5 it also moves first.
    ApiConnector::Instance()->userId = "5";
    ASSERT_NO_FATAL_FAILURE(LoadOnline("4___5", true));
    ASSERT_TRUE(WaitPlaying());
    driver.Step(2);
    {
        SCOPED_TRACE("playing");
        testsupport::ExpectAllClearOfBannerStrip({"BluePlayer", "Countdown"});
    }
    // X places at most five marks, so 20 passes only bound a match that gets stuck.
    for (int guard = 0; guard < 20 && !PanelShown(); ++guard) {
        // 240 steps are 8 s at 30 a second, more than the 3.5 to 6 s the substitute takes to
        // answer.
        ASSERT_TRUE(driver.WaitUntil([&] { return PanelShown() || (m->isPlayer1sTurn && !m->decided); }, 30 * 8));
        if (PanelShown()) break;
        // StrongPick looks for a win before a block: "XX.OO...." gives 2, not 5.
        TapCell(tttonline::StrongPick(Board()));
        // Without this wait the next pass could still see the old turn and tap again.
        ASSERT_TRUE(driver.WaitUntil([&] { return PanelShown() || !m->isPlayer1sTurn || m->decided; }, 10));
        // The panel follows the deciding move by 0.5 s, so 0.7 s lets the loop condition see it.
        driver.StepSeconds(0.7);
    }
    ASSERT_TRUE(driver.WaitUntil([&] { return PanelShown(); }, 30 * 8));
    // The card pops out from nothing, so its buttons are measured once it has reached full size.
    driver.StepSeconds(1);
    SCOPED_TRACE("result");
    EXPECT_TRUE(Title() == "YOU WIN" || Title() == "DRAW") << Title() << " " << Board();
    for (const char* name : {"Rematch", "Home"}) EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
}

INSTANTIATE_TEST_SUITE_P(Screens, TicTacToeOnlineBannerStripTest, ::testing::ValuesIn(testsupport::kBannerScreens), testsupport::ScreenSizeName);

}  // namespace
