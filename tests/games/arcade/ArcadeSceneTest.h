#pragma once
// What every arcade scene test sets up: the runtime with the event system and 2D physics, the
// hub's widgets and a fresh game contract; Load plays the scene in a mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

namespace arcadetest {

// The four modes of a four-seat game and the seats people take in each: the computer takes the
// rest (seat 2 with three people).
struct SeatMode {
    MultiplayerGames::LevelMode mode;
    std::vector<int> people;
    bool Person(int seat) const { return std::find(people.begin(), people.end(), seat) != people.end(); }
};
inline const std::vector<SeatMode>& FourSeatModes() {
    static const std::vector<SeatMode> modes{{MultiplayerGames::LevelMode::VS_COMPUTER, {0}},
                                             {MultiplayerGames::LevelMode::TWO_PLAYER, {0, 1}},
                                             {MultiplayerGames::LevelMode::THREE_PLAYER, {0, 1, 3}},
                                             {MultiplayerGames::LevelMode::FOUR_PLAYER, {0, 1, 2, 3}}};
    return modes;
}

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

    // On the window's shape and a tall phone's, each named interface object keeps clear of the
    // banner ad strip and inside the screen, and so does every button; `load` plays the scene.
    void ExpectControlsClearOfTheStrip(const std::function<void()>& load, std::initializer_list<const char*> names) {
        for (auto [w, h] : testsupport::kBannerScreens) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            driver.SetScreen(w, h);
            MultiplayerGames::GameManager::Reset();
            ASSERT_NO_FATAL_FAILURE(load());
            driver.Step(1);
            for (const char* name : names) {
                EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
                EXPECT_TRUE(testsupport::UiInsideScreen(name));
            }
            testsupport::ExpectButtonsInsideScreen();
        }
    }

    // The centre of seat's joystick "Joystick<seat>" on the screen.
    static engine::Vector2 StickCentre(int seat) {
        auto p = testsupport::Driver::UIScreenCenter("Joystick" + std::to_string(seat));
        return p ? *p : engine::Vector2{};
    }

    testsupport::Driver driver;
};

}  // namespace arcadetest
