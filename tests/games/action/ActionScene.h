#pragma once
// For the action duels' scene tests: the runtime booted headless as the program boots it for a
// 2D game scene (tweens, the event system, the seats' keys, 2D physics, the hub's widgets) on a
// phone-shaped screen, and the pause dialog opened and closed through its buttons.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/support/Driver.h"

namespace actiontest {

// What every action scene test installs: the event system, 2D physics, the hub's widgets and a
// fresh game contract, with taps at world points through the main camera.
inline void InstallSceneRuntime() {
    testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
    engine::EventSystem::Install();
    engine::Physics2D::Install();
    MultiplayerGames::GameManager::Reset();
    MultiplayerGames::UICountDown::ResetCache();
    MultiplayerGames::RegisterWidgetTemplates();
}

inline void Boot(std::optional<testsupport::Driver>& driver, unsigned seed) {
    driver.reset();
    driver.emplace(seed);
    engine::tween::Install();
    engine::tween::Reset();
    engine::SeatKeys::Install();
    InstallSceneRuntime();
    driver->SetScreen(540, 960);
    engine::Vibration::ResetRecord();
}

inline void OpenPause(testsupport::Driver& driver) {
    engine::GameObject::Find("PauseButton")->GetComponent<engine::Button>()->Press();
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
}

inline void ClosePause(testsupport::Driver& driver) {
    engine::GameObject::Find("ResumeButton")->GetComponent<engine::Button>()->Press();
    driver.Step(1);
    EXPECT_TRUE(MultiplayerGames::GameManager::IsPlaying());
}

}  // namespace actiontest
