/*
 * Rebuilds the hub from nothing for each test and gives the tests short ways to start a game,
 * declare its result and reach the dialog that follows. Boot clears the static state first, then
 * registers scenes and templates, and finally creates the profile holder. A test normally calls
 * Play, then Win or Draw, which step the driver until the dialog has filled and return it. The
 * managers keep their state in statics, so Boot and TearDown together keep one test from affecting
 * the next.
 */
#pragma once
// A headless hub for the game-over dialog, the shell buttons and the pause dialog: a catalogue of
// two games with scenes ("Declarer", which only declares what a test asks, and "OtherGame"), a
// placeholder "HomeScreen", a profile holder and the hub's templates and hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "framework/resets/FrameworkResets.h"
#include "framework/sceneflow/SceneFlowTemplates.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/settings/AudioAgent.h"
#include "framework/settings/GameSettingManager.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/tournament/TournamentManager.h"
#include "hub/widgets/GameOverDialog.h"
#include "hub/widgets/SelectRandomGame.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "services/profile/GameHManager.h"
#include "tests/support/Driver.h"

namespace gameovertest {

using namespace MultiplayerGames;

// The names must match the scenes registered in Boot, since a game is loaded by its name.
inline const char* kCatalogue = R"({"gameList": [
    {"name": "Declarer", "guide": "", "modes": 34},
    {"name": "OtherGame", "guide": "", "modes": 1024}]})";

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        Boot();
    }
    // Kept apart from SetUp so that a test can start the hub afresh halfway through. The old
    // driver is destroyed before the new one is made; a plain assignment would have both alive for
    // a moment.
    void Boot() {
        driver.reset();
        driver = std::make_unique<testsupport::Driver>();
        Orvex::RegisterFrameworkResets();
        engine::tween::Install();
        engine::tween::Reset();
        // The templates must be cleared before the register calls further down, or those would be
        // wiped as well.
        engine::Templates::Clear();
        Orvex::UIManager::Clear();
        Orvex::GameSettingManager::ResetSession();
        GameManager::Reset();
        GameHManager::Instances.reset();
        GameOverDialog::Instance.reset();
        TournamentManager::inTournamentMode = false;
        GameInfo::LoadFromText(kCatalogue);
        loads = 0;
        // The scene captures the fixture to count its loads, which shows whether a replay really
        // loaded it again. It may only be loaded while the fixture lives.
        engine::SceneRegistry::Register("Declarer", [this](engine::Scene&) {
            ++loads;
            Camera();
            WidgetScene::CreatePlayingCanvas();
        });
        engine::SceneRegistry::Register("OtherGame", [](engine::Scene&) { Camera(); });
        engine::SceneRegistry::Register("HomeScreen", [](engine::Scene&) { Camera(); });
        Orvex::RegisterSceneFlowTemplates();
        RegisterWidgetTemplates();
        auto* go = engine::GameObject::Create("GameHManager");
        holder = go->AddComponent<GameHManager>();
        driver->Step(1);
    }
    void TearDown() override {
        driver.reset();
        GameInfo::Reset();
        TournamentManager::inTournamentMode = false;
        // The time scale is global, so a test that ends while paused would otherwise leave the
        // next one standing still.
        engine::Time::timeScale = 1;
    }
    static void Camera() {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
    }

    // The "Declarer" scene in `mode`, playing.
    void Play(LevelMode mode = LevelMode::TWO_PLAYER) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene("Declarer"));
        GameManager::StartGame(true);
    }
    // Declares, then lets the dialog fill (its next frame and the end of that frame).
    GameOverDialog* Win(Player p, int s1 = 3, int s2 = 1, int s3 = 0, int s4 = 0, bool force4 = false) {
        GameManager::DeclareGamesWinner(p, s1, s2, s3, s4, -1, force4);
        driver->Step(2);
        return GameOverDialog::Instance.get();
    }
    GameOverDialog* Draw(int s1 = 2, int s2 = 2) {
        GameManager::DeclareGamesDraw(s1, s2, 0, 0);
        driver->Step(2);
        return GameOverDialog::Instance.get();
    }
    // Null means either that no such object exists or that it has no button.
    static engine::Button* Find(const std::string& name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        return g ? g->GetComponent<engine::Button>() : nullptr;
    }
    static engine::Text* Label(const std::string& name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        return g ? g->GetComponent<engine::Text>() : nullptr;
    }
    // Measures real time, which goes on while the game is paused. The small margin stops rounding
    // from adding a frame at the end.
    void StepRealSeconds(double seconds) {
        const double end = engine::Time::realtimeSinceStartup + seconds;
        while (engine::Time::realtimeSinceStartup < end - 1e-6) driver->Step(1);
    }

    std::unique_ptr<testsupport::Driver> driver;
    GameHManager* holder = nullptr;
    int loads = 0;
};

}  // namespace gameovertest
