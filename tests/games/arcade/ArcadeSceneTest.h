#pragma once
// What every arcade scene test sets up: the runtime with the event system and 2D physics, the
// hub's widgets and a fresh game contract; Load plays the scene in a mode.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/support/Driver.h"

namespace arcadetest {

class ArcadeSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::EventSystem::Install();
        engine::Physics2D::Install();
        MultiplayerGames::GameManager::Reset();
        MultiplayerGames::UICountDown::ResetCache();
        MultiplayerGames::RegisterWidgetTemplates();
    }
    void TearDown() override { MultiplayerGames::GameManager::Reset(); }

    void LoadScene(const std::string& scene, MultiplayerGames::LevelMode mode) {
        MultiplayerGames::GameManager::levelMode = mode;
        MultiplayerGames::GameManager::levelName = scene;
        ASSERT_TRUE(driver.LoadScene(scene));
    }

    testsupport::Driver driver;
};

}  // namespace arcadetest
