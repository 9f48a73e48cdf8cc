// A real game inside a tournament: Reversi played to its end ends in the tournament's short result
// banner, not the game-over dialog, and the tournament goes on with the winner recorded.
#include <gtest/gtest.h>

#include "app/Modules.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "framework/sceneflow/SceneManager.h"
#include "games/board/reversi/BoardScript.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/tournament/TournamentManager.h"
#include "hub/tournament/screens/TournamentScreens.h"
#include "hub/widgets/GameOverDialog.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

// The flag is static because registration belongs to the whole process: SetUp runs for each test
// of the fixture, yet the modules are registered on the first call and later calls fall through.
void RegisterOnce() {
    static bool done = false;
    if (!done) gamehub::RegisterAllModules();
    done = true;
}

class RealGameTournamentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterOnce();
        engine::EventSystem::Install();
        // TapWorld gets a world point, while a tap is a screen position, so the driver borrows the
        // main camera's projection. It has to be in place before the first tap.
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        // Both managers keep their state in statics, so a mode, score or result from an earlier
        // test would carry over into this one without the two resets.
        GameManager::Reset();
        TournamentManager::Reset();
    }
    void TearDown() override {
        engine::World::Get().DestroyAll();
        TournamentManager::Reset();
    }
    engine::LogCapture log;
    testsupport::Driver driver;
};

TEST_F(RealGameTournamentTest, ReversiEndsInTheBannerAndTheTournamentGoesOn) {
    // This is the index in the tournament's own game list. It stays -1 when no entry is called
    // Reversi, and the check below then stops the test before the index is used.
    int position = -1;
    for (int i = 0; i < GameInfo::GetGameCountTournament(); ++i)
        if (GameInfo::GetGameNameTournament(i) == "Reversi") position = i;
    ASSERT_GE(position, 0) << "Reversi is no tournament game";
    TournamentManager::tournamentMode = LevelMode::TWO_PLAYER;
    TournamentManager::SetDifficulty(AIDifficulty::HARD);
    ASSERT_TRUE(TournamentManager::inTournamentMode);
    ASSERT_TRUE(driver.WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "TournamentProgress"; }, 300));
    // Overwriting the first slot makes the next game Reversi whatever was drawn there, so the
    // scripted moves meet the right board.
    TournamentManager::games[0] = position;
    TournamentManager::NextGameInTournament();
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 900));
    EXPECT_EQ(Orvex::SceneManager::GetActiveSceneName(), "Reversi");
    EXPECT_EQ(GameManager::levelMode, LevelMode::TWO_PLAYER);

    auto* board = engine::FindObjectOfType<Reversi::BoardScript>();
    ASSERT_NE(board, nullptr);
    // white takes every black disc: 14-0 for red
    const Reversi::Move moves[] = {{2, 4}, {2, 3}, {1, 2}, {2, 5}, {2, 2}, {2, 1}, {3, 5}, {4, 5}, {1, 3}, {0, 3}};
    for (const Reversi::Move& m : moves) {
        // A tap counts only once the possible moves are shown. Waiting on gameEnded as well lets a
        // game that stops too soon fail at the next line instead of running into the frame limit.
        ASSERT_TRUE(driver.WaitUntil([board] { return board->gameEnded || board->posMovesShown; }, 200));
        ASSERT_FALSE(board->gameEnded);
        // A tap on a square that is no legal move would leave the turn number as it was, so the
        // exact step of one shows that this move was played.
        const int before = board->turnNumber;
        driver.TapWorld(board->transform()->position() + Reversi::BoardScript::SquarePosition(m.row, m.column));
        ASSERT_EQ(board->turnNumber, before + 1);
    }
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::levelState() == LevelState::OVER; }, 60));
    ASSERT_TRUE(GameManager::lastResult().has_value());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);

    // the banner, at once (the game's dialog delay does not apply), and never the dialog
    driver.Step(2);
    ASSERT_NE(engine::FindObjectOfType<LiteGameOver>(), nullptr);
    engine::GameObject* label = engine::GameObject::Find("text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "RED WINS");
    // The second of waiting gives a delayed dialog time to appear; checking right after the banner
    // would miss it.
    driver.StepSeconds(1);
    EXPECT_EQ(GameOverDialog::Instance.get(), nullptr);
    ASSERT_TRUE(driver.WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "TournamentProgress"; }, 300));
    EXPECT_EQ(GameOverDialog::Instance.get(), nullptr);
    // The index has moved from 0 to 1, while the result is stored under the game just played, slot
    // 0.
    EXPECT_EQ(TournamentManager::tournamentGameIndex, 1);
    EXPECT_EQ(TournamentManager::winners[0], Player::PLAYER_2);
    EXPECT_EQ(TournamentManager::GetPlayer2sScore(), 1);
    EXPECT_TRUE(TournamentManager::inTournamentMode);
}

}  // namespace
