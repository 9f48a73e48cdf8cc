#pragma once
// The set-up every action scene test shares: the runtime with the event system and 2D physics,
// the hub's widgets and a fresh game contract, and a counter of the sounds the games play.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/action/ActionScene.h"
#include "tests/support/Driver.h"

namespace actiontest {

class ActionSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallSceneRuntime();
        driver.SetAdsFill(false);
        // count each sound the game asks for, then play it as before
        auto& ops = Orvex::AudioAgent::Ops();
        play_ = ops.play;
        ops.play = [this](engine::Component* c) {
            ++plays[c];
            if (play_) play_(c);
        };
    }
    void TearDown() override {
        Orvex::AudioAgent::Ops().play = play_;
        MultiplayerGames::GameManager::Reset();
    }

    void LoadScene(const std::string& scene, MultiplayerGames::LevelMode mode) {
        plays.clear();
        MultiplayerGames::GameManager::levelMode = mode;
        MultiplayerGames::GameManager::levelName = scene;
        ASSERT_TRUE(driver.LoadScene(scene));
    }

    testsupport::Driver driver;
    std::map<const engine::Component*, int> plays;

private:
    std::function<void(engine::Component*)> play_;
};

}  // namespace actiontest
