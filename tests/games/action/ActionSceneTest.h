#pragma once
// For the action duels' scene tests: the runtime booted headless as the program boots it for a
// 2D game scene (tweens, the event system, the seats' keys, 2D physics, the hub's widgets) on a
// phone-shaped screen, the pause dialog opened and closed through its buttons, and the set-up
// most of them share: a fresh game contract, a counter of the sounds the games play and the
// people's fingers on the seats' joysticks (ActionSceneTest), or a driver booted per test with
// the sounds counted (DuelScene).
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/common/SeatStick.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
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
        held_ = {};
        MultiplayerGames::GameManager::levelMode = mode;
        MultiplayerGames::GameManager::levelName = scene;
        ASSERT_TRUE(driver.LoadScene(scene));
    }

    // The centre of seat `seat`'s joystick "Joystick<seat>" on the screen.
    engine::Vector2 StickCentre(int seat) const {
        auto p = testsupport::Driver::UIScreenCenter("Joystick" + std::to_string(seat));
        return p ? *p : engine::Vector2{};
    }
    // The seat's person (finger = seat) holds its stick pushed the whole way toward `way` for the
    // coming frame, putting the finger down first.
    void PushStick(int seat, engine::Vector2 way) {
        const engine::Vector2 centre = StickCentre(seat);
        if (!held_[static_cast<size_t>(seat)]) {
            driver.TouchDown(seat, centre);
            held_[static_cast<size_t>(seat)] = true;
        }
        driver.TouchMove(seat, centre + way.normalized() * (MultiplayerGames::RunnerControls::kJoystickSize / 2));
    }
    void LiftStick(int seat) {
        if (!held_[static_cast<size_t>(seat)]) return;
        driver.TouchUp(seat, StickCentre(seat));
        held_[static_cast<size_t>(seat)] = false;
    }

    testsupport::Driver driver;
    std::map<const engine::Component*, int> plays;

private:
    std::function<void(engine::Component*)> play_;
    std::array<bool, 4> held_{};
};

// The hub's effects showing now (their pools live in the scene's pooler).
inline int ShownEffects() {
    engine::GameObject* pooler = engine::GameObject::Find("The Pooler");
    int n = 0;
    if (pooler)
        for (engine::Transform* t : pooler->transform()->children()) n += t->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

// A duel's scene test: a driver booted with `seed` before each test, every sound counted in
// `sounds` and by source in `plays`, sources muted as the program mutes them, Load() opening the
// scene in a mode under its catalogue name.
class DuelScene : public ::testing::Test {
protected:
    explicit DuelScene(unsigned seed) : seed_(seed) {}
    void SetUp() override {
        Boot(driver, seed_);
        // count each sound the game asks for, then play it as before
        ops_ = Orvex::AudioAgent::Ops();
        Orvex::AudioAgent::Ops().play = [this](engine::Component* c) {
            ++sounds;
            ++plays[c];
            if (ops_.play) ops_.play(c);
        };
        if (!ops_.setMute) Orvex::AudioAgent::Ops().setMute = engine::AudioSource::SetMuteFromAgent;
    }
    void TearDown() override {
        Orvex::AudioAgent::Ops() = ops_;
        MultiplayerGames::GameManager::Reset();
    }
    void Load(const std::string& scene, MultiplayerGames::LevelMode mode) {
        MultiplayerGames::GameManager::ChangeLevelMode(mode);
        MultiplayerGames::GameManager::levelName = scene;
        ASSERT_TRUE(driver->LoadScene(scene));
    }
    // A point in the middle of the lower or the upper half of the screen.
    static engine::Vector2 Half(bool upper) {
        return {static_cast<float>(engine::Screen::width) / 2, static_cast<float>(engine::Screen::height) * (upper ? 0.75f : 0.25f)};
    }

    std::optional<testsupport::Driver> driver;
    int sounds = 0;
    std::map<const engine::Component*, int> plays;

private:
    unsigned seed_;
    Orvex::AudioAgent::SourceOps ops_;
};

}  // namespace actiontest
