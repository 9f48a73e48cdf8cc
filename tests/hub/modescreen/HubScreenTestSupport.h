#pragma once
// Shared set-up of the hub screen tests: a headless runtime with the UI events, a test catalogue
// whose games are empty placeholder scenes, the hub screens and a profile holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "framework/sceneflow/SceneFlowTemplates.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/sceneflow/UIManager.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/home/FirstScene.h"
#include "hub/home/HomeScene.h"
#include "hub/home/HomeScreen.h"
#include "hub/modescreen/ChooseModeScreen.h"
#include "hub/modescreen/ModeScreenScene.h"
#include "services/online/ApiConnector.h"
#include "services/online/OnlineServices.h"
#include "services/online/SocketManagerVexa.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileHolder.h"
#include "tests/support/Driver.h"
#include "tests/support/Peer.h"

namespace hubtest {

// Masks: 34 computer and two players, 288 two and three, 2082 with online, 32 two only.
inline const char* kCatalogue = R"({"gameList": [
  {"name": "ConnectFour", "guide": "Four in a row.", "modes": 34},
  {"name": "PingPong", "guide": "Bounce.", "modes": 288, "label": "NEW"},
  {"name": "TicTacToe", "guide": "Three in a row.", "modes": 2082, "label": "NEW"},
  {"name": "Chess", "guide": "Mate the king.", "modes": 34},
  {"name": "Solo", "guide": "Two only.", "modes": 32}
], "gameListTournament": []})";

inline void ResetHubState() {
    engine::Settings::Clear();
    engine::Templates::Clear();
    engine::tween::Reset();
    Orvex::UIManager::Clear();
    MultiplayerGames::GameManager::Reset();
    MultiplayerGames::GameHManager::online = {};
    MultiplayerGames::GameHManager::Instances.reset();
    MultiplayerGames::GameHManager::ClearMainThreadQueue();
    MultiplayerGames::ApiConnector::_instance.reset();
    MultiplayerGames::SocketManagerVexa::_instance.reset();
    MultiplayerGames::ChooseModeScreen::Instances.reset();
    MultiplayerGames::HomeLevelButton::badgesLoaded = false;
    MultiplayerGames::GameInfo::Reset();
}

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHubState();
        engine::EventSystem::Install();
        Orvex::RegisterSceneFlowTemplates();
        MultiplayerGames::RegisterOnlineServices();
        MultiplayerGames::RegisterModeScreen();
        MultiplayerGames::RegisterHomeScreen();
        MultiplayerGames::GameInfo::LoadFromText(kCatalogue);
        // each game and online scene is an empty placeholder that records its start
        for (std::string name : {"ConnectFour", "PingPong", "TicTacToe", "Chess", "ChessAI", "Solo", "TicTacToeOnline", "Empty"})
            engine::SceneRegistry::Register(name, [](engine::Scene&) {});
    }
    void TearDown() override {
        engine::World::Get().DestroyAll();
        ResetHubState();
    }
    // The profile as the boot scene places it, started.
    MultiplayerGames::GameHManager* Profile() {
        auto* p = MultiplayerGames::CreateProfileHolder();
        driver.Step();
        return p;
    }
    // Logs in to the service at `url` as the boot scene would (device id, login key, profile, the
    // retry popup) and waits up to 15 s, frames running, for the socket and the own user id.
    bool LogInAsTheBootSceneWould(const std::string& url, const std::string& deviceId, const std::string& loginKey) {
        engine::Device::SetUniqueId(deviceId);
        engine::Settings::Set("service_url", url);
        engine::Settings::Set("service_login_key", loginKey);
        Profile();
        MultiplayerGames::SocketManagerVexa::Instances()->disConnectPopup = MultiplayerGames::kRetryPopupPath;
        MultiplayerGames::ApiConnector::Instance();
        return driver.WaitUntilSeconds(
            [] {
                auto* s = MultiplayerGames::SocketManagerVexa::_instance.get();
                return s && s->isConnected.load() && MultiplayerGames::ApiConnector::Instance()->userId.has_value();
            },
            15);
    }
    // Opens the mode screen for `game` and lets its set-up (0.1 s) run.
    MultiplayerGames::ChooseModeScreen* OpenModeScreen(const std::string& game) {
        MultiplayerGames::GameManager::ChangeLevelName(game);
        EXPECT_TRUE(driver.LoadScene("ChooseModeScreen"));
        driver.StepSeconds(0.3);
        return MultiplayerGames::ChooseModeScreen::Instances.get();
    }
    static bool Shown(const std::string& name) { return testsupport::Driver::UIScreenCenter(name).has_value(); }
    static std::vector<engine::sdk::RecordedEvent> Events() {
        return dynamic_cast<engine::sdk::AnalyticsStandIn&>(engine::sdk::Sdk::Analytics()).Events();
    }

    // a peer process's log is all its parent can show of it
    engine::LogCapture log{testsupport::PeerRole::Active()};
    testsupport::Driver driver;
};

}  // namespace hubtest
