#pragma once
// For the reflex duels' scene tests: the runtime booted headless as the program boots it for a
// game scene (tweens, the event system, the seats' keys, the hub's widgets), the screen halves
// the seats tap, and the pause dialog opened and closed through its buttons. Each fixture adds
// the physics its game uses.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/SeatKeys.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SelectRandomGame.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/support/Driver.h"

namespace reflextest {

inline void Boot(std::optional<testsupport::Driver>& driver) {
    driver.reset();
    driver.emplace(1);
    engine::tween::Install();
    engine::tween::Reset();
    engine::EventSystem::Install();
    engine::SeatKeys::Install();
    testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
    MultiplayerGames::RegisterWidgetTemplates();
    MultiplayerGames::GameManager::Reset();
    driver->SetScreen(540, 960);
}

// The middle of the upper or the lower half of the screen.
inline engine::Vector2 Half(bool upper) {
    return {static_cast<float>(engine::Screen::width) / 2, static_cast<float>(engine::Screen::height) * (upper ? 0.75f : 0.25f)};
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

// The screen boxes of the shell's pause button, the two scores and the next-game panel, which is
// first moved to where it rests in play, for checks that a game's controls keep clear of them.
inline std::vector<std::pair<std::string, engine::Rect>> ShellBoxesInPlay() {
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    engine::GameObject* panel = engine::GameObject::Find("SelectRandomGame");
    auto* next = panel ? panel->GetComponent<MultiplayerGames::SelectRandomGame>() : nullptr;
    if (next && next->rectTransform)
        next->rectTransform->SetAnchoredPosition({next->playInX, next->playY});
    else
        ADD_FAILURE() << "no next-game panel";
    for (const char* name : {"PauseButton", "player1Score", "player2Score", "SelectRandomGame"}) {
        engine::GameObject* go = engine::GameObject::Find(name);
        if (!go) {
            ADD_FAILURE() << "no " << name;
            continue;
        }
        boxes.emplace_back(name, MultiplayerGames::UiBuild::ScreenRect(static_cast<engine::RectTransform*>(go->transform())));
    }
    return boxes;
}

}  // namespace reflextest
