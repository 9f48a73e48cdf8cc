// The whole road through the program, driven by clicks: boot, home, a tile, the mode screen and a
// game, for two games; the game-over dialog's part runs when the dialog is part of the build.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "app/Modules.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/EventSystem.h"
#include "framework/sceneflow/SceneManager.h"
#include "games/board/dice_sea_battle/Screens.h"
#include "games/board/reversi/BoardScript.h"
#include "games/chess/flat/PieceManager.h"
#include "hub/devtools/DevScripts.h"
#include "services/ads/AdCardLayer.h"
#include "hub/game/GameManager.h"
#include "hub/home/FirstScene.h"
#include "hub/modescreen/ChooseModeScreen.h"
#include "services/profile/GameHManager.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

void RegisterOnce() {
    static bool done = false;
    if (!done) gamehub::RegisterAllModules();
    done = true;
}

bool Shown(const std::string& name) { return testsupport::Driver::UIScreenCenter(name).has_value(); }

std::vector<engine::sdk::RecordedEvent> Events() {
    return dynamic_cast<engine::sdk::AnalyticsStandIn&>(engine::sdk::Sdk::Analytics()).Events();
}

class RoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterOnce();
        engine::EventSystem::Install();
        GameManager::Reset();
    }
    void TearDown() override { engine::World::Get().DestroyAll(); }

    // A person answers the first run's consent form and closes any ad card.
    bool AnswerCard() {
        using Orvex::AdCardLayer;
        if (!AdCardLayer::CardUp()) return false;
        for (auto b : {AdCardLayer::Button::Consent, AdCardLayer::Button::Close})
            if (auto r = AdCardLayer::ButtonRect(b)) {
                driver.Click({r->x + r->width / 2, r->y + r->height / 2});
                return true;
            }
        driver.Step();
        return true;
    }
    // Clicks the UI object as soon as it takes the click (answering cards on the way).
    bool ClickWhenShown(const std::string& name, const std::function<bool()>& done, int frames = 600) {
        for (int frame = 0; frame < frames && !done(); ++frame)
            if (!AnswerCard() && !driver.ClickUI(name)) driver.Step();
        return done();
    }
    // Boots and clicks the tile as soon as it takes the click; the wall-clock time that took.
    double BootAndOpen(const std::string& tile) {
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_TRUE(driver.LoadScene(FirstScene::kSceneName));
        ClickWhenShown(tile, [] { return static_cast<bool>(ChooseModeScreen::Instances); });
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_TRUE(driver.WaitUntil([] { return ChooseModeScreen::Instances; }, 300)) << tile;
        driver.StepSeconds(0.5);
        return wall;
    }
    void PlayMode(const std::string& button, const std::string& scene) {
        for (int i = 0; i < 10 && AnswerCard(); ++i) {}
        ASSERT_TRUE(driver.ClickUI(button)) << button;
        ASSERT_TRUE(driver.WaitUntil([&] { return Orvex::SceneManager::GetActiveSceneName() == scene; }, 600)) << scene;
        // the count-down, then the game is on
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 900)) << scene;
    }
    bool LoggedMode(const std::string& game, const std::string& mode) {
        for (const auto& e : Events())
            if (e.name == game && !e.parameters.empty() && std::get<std::string>(e.parameters[0].value) == mode) return true;
        return false;
    }
    // The result through the hub contract, as the game's own win would declare it.
    void ScriptedWin() {
        GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0);
        driver.StepSeconds(3);
    }

    engine::LogCapture log;
    testsupport::Driver driver;
};

TEST_F(RoadTest, BootHomeTileModeScreenAndTwoPlayers) {
    const double wall = BootAndOpen("NineMensMorris");
    std::printf("boot to the first tile click taken: %.3f s wall clock\n", wall);
    RecordProperty("boot_to_click_seconds", std::to_string(wall));
    EXPECT_EQ(GameManager::levelName, "NineMensMorris");
    EXPECT_TRUE(Shown("VS_COMPUTER"));
    EXPECT_TRUE(Shown("TWO_PLAYER"));
    EXPECT_FALSE(Shown("THREE_PLAYER"));
    EXPECT_TRUE(ChooseModeScreen::Instances->isShowedMrec);
    PlayMode("TWO_PLAYER", "NineMensMorris");
    EXPECT_TRUE(LoggedMode("NineMensMorris", "two_player"));
    ScriptedWin();
    if (!engine::Templates::Has("UI/GameOverPrefab")) GTEST_SKIP() << "the game-over dialog is not part of this build";
    const int before = GameHManager::GetCoin();
    ASSERT_TRUE(driver.WaitUntil([] { return Shown("ReplayButton") || Shown("SceneReloadButton"); }, 300));
    ASSERT_TRUE(driver.ClickUI(Shown("ReplayButton") ? "ReplayButton" : "SceneReloadButton"));
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 900));
    EXPECT_GT(GameHManager::GetCoin(), before);
    EXPECT_EQ(engine::Prefs::GetInt(GameHManager::COIN_KEY), GameHManager::GetCoin());
}

TEST_F(RoadTest, TheSecondGameInItsOnlyModeAndAgainstTheComputer) {
    BootAndOpen("Chess3D");
    EXPECT_FALSE(Shown("VS_COMPUTER"));
    EXPECT_TRUE(Shown("TWO_PLAYER"));
    PlayMode("TWO_PLAYER", "Chess3D");
    EXPECT_TRUE(LoggedMode("Chess3D", "two_player"));
    ScriptedWin();

    // back through the home button's scene to the other game, against the computer
    Orvex::SceneManager::LoadHomeScene(false, true);
    ASSERT_TRUE(driver.WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "HomeScreen"; }, 300));
    driver.StepSeconds(0.5);
    ClickWhenShown("NineMensMorris", [] { return GameManager::levelName == "NineMensMorris"; });
    ASSERT_TRUE(driver.WaitUntil([] { return ChooseModeScreen::Instances && GameManager::levelName == "NineMensMorris"; }, 300));
    driver.StepSeconds(0.5);
    PlayMode("VS_COMPUTER", "NineMensMorris");
    EXPECT_TRUE(LoggedMode("NineMensMorris", "one_player"));
    if (!engine::Templates::Has("UI/GameOverPrefab")) GTEST_SKIP() << "the game-over dialog is not part of this build";
    ScriptedWin();
    ASSERT_TRUE(driver.WaitUntil([] { return Shown("GoHomeButton") || Shown("HomeButton"); }, 300));
    ASSERT_TRUE(driver.ClickUI(Shown("GoHomeButton") ? "GoHomeButton" : "HomeButton"));
    ASSERT_TRUE(driver.WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "HomeScreen"; }, 600));
    bool total = false;
    for (const auto& e : Events())
        if (e.name.size() > 6 && e.name.ends_with("_Total")) total = true;
    EXPECT_TRUE(total);
}

// Build index 0 is where a game's "back to the start" lands: the boot scene, which goes home.
// Developer scenes are only in a development build, after every scene a player meets.
TEST_F(RoadTest, IndexZeroIsTheBootSceneAndTheGamesWayBackLeadsHome) {
    EXPECT_EQ(engine::SceneRegistry::NameOf(0), FirstScene::kSceneName);
    for (const char* dev : {"RuntimeGallery", "Depth3D", "SeatDuel", "DevEmptyScene"}) {
        SCOPED_TRACE(dev);
        EXPECT_EQ(engine::SceneRegistry::Has(dev), Orvex::DevScripts::kBuiltIn);
        if (engine::SceneRegistry::Has(dev)) {
            EXPECT_GT(engine::SceneRegistry::BuildIndexOf(dev), 0);
        }
    }
    struct Case {
        const char* scene;
        std::function<void()> back;
    };
    const Case cases[] = {
        {"Chess", [] { engine::FindObjectOfType<MultiplayerGames::FlatChess::GameManagerChess>()->BackMenu(); }},
        {"DiceSeaBattle", [] { engine::FindObjectOfType<battleship::UIManager>()->LoadScene(); }},
        {"Reversi", [] { engine::FindObjectOfType<MultiplayerGames::Reversi::BoardScript>()->restartGame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        GameManager::ChangeLevelName(c.scene);
        GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
        ASSERT_TRUE(driver.LoadScene(c.scene));
        driver.Step(2);
        c.back();
        EXPECT_TRUE(driver.WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "HomeScreen"; }, 300))
            << "ended in " << Orvex::SceneManager::GetActiveSceneName();
    }
}

TEST_F(RoadTest, BootLogsNoErrorsOfItsOwn) {
    BootAndOpen("Chess3D");
    for (const auto& e : log.Entries()) {
        if (e.level != engine::LogLevel::Error) continue;
        // lines the ad placements and the settings store write as errors by design (the test's
        // ad stand-ins have no fill)
        if (e.text.starts_with("SetTypeAds") || e.text.find("ERROR_KEY_NOT_FOUND") != std::string::npos ||
            e.text.starts_with("Failed to load MREC ad"))
            continue;
        ADD_FAILURE() << e.text;
    }
}

}  // namespace
