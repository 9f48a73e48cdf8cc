#pragma once
// What the sports duels' scene tests share: booting a game's scene headless on the window's
// screen shape, the two-seat result as it reaches the hub, and the pause dialog.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

namespace sportstest {

// A fresh run with the game's scene registered, on a 540 x 960 screen.
inline void Boot(std::optional<testsupport::Driver>& driver, void (*registerGame)()) {
    driver.emplace(1);
    engine::tween::Install();
    engine::tween::Reset();
    engine::Physics2D::Install();
    engine::Physics2D::ResetSettings();
    // on-screen joysticks take their fingers through the event system
    engine::EventSystem::Install();
    testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
    MultiplayerGames::RegisterWidgetTemplates();
    registerGame();
    engine::SeatKeys::Install();
    MultiplayerGames::GameManager::Reset();
    driver->SetScreen(540, 960);
}

// The declared result: `winner` (when given) with the two seats' scores, nothing in the other two
// slots, the dialog `delay` seconds later on the two-seat board; then the dialog itself.
inline void ExpectTwoSeatResult(testsupport::Driver& driver, std::optional<MultiplayerGames::Player> winner, int p1, int p2,
                                float delay) {
    using namespace MultiplayerGames;
    ASSERT_TRUE(GameManager::lastResult().has_value());
    const GameResult r = *GameManager::lastResult();
    EXPECT_FALSE(r.isDraw);
    if (winner) {
        EXPECT_EQ(r.winner, *winner);
    }
    EXPECT_EQ(r.scores[0], p1);
    EXPECT_EQ(r.scores[1], p2);
    EXPECT_EQ(r.scores[2], 0);
    EXPECT_EQ(r.scores[3], 0);
    EXPECT_FLOAT_EQ(r.delay, delay);
    EXPECT_FALSE(r.force4Player);
    gameovertest::ExpectGameOverDialog(driver);
}

// The hub's pause button pressed: the dialog is open on the next frame.
inline void OpenPause(testsupport::Driver& driver) {
    engine::GameObject* go = engine::GameObject::Find("PauseButton");
    ASSERT_NE(go, nullptr);
    auto* pause = go->GetComponent<engine::Button>();
    ASSERT_NE(pause, nullptr);
    pause->Press();
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
}

inline void ClosePause(testsupport::Driver& driver) {
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    MultiplayerGames::PauseDialog::Instance->Resume();
    driver.Step(1);
}

}  // namespace sportstest
