/*
 * Clears the static state that widgets and managers share, then opens an empty scene for each test
 * to build its own objects in. The same reset runs before and after a test, so it does not matter
 * what an earlier fixture left behind or which one runs next. The helpers create the few objects
 * that most widgets need.
 */
#pragma once
// Shared set-up of the widget tests: a clean scene, no cached templates, no tweens, handlers or
// listeners left from an earlier test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/settings/AudioAgent.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/touch/TouchSupporter.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"
#include "services/profile/GameHManager.h"
#include "tests/support/Driver.h"

namespace widgettest {

// A widget or manager that gains static state needs its reset added here, or results will depend
// on the order of the tests.
inline void ResetWidgetState() {
    MultiplayerGames::UICountDown::ResetCache();
    MultiplayerGames::UIViewFader::ResetCache();
    engine::Templates::Clear();
    engine::tween::Reset();
    Orvex::TouchSupporter::Clear();
    Orvex::UIManager::Clear();
    Orvex::AudioAgent::Ops() = {};
    Orvex::GameSettingManager::ResetSession();  // each test's store starts empty
    MultiplayerGames::GameManager::Reset();
    MultiplayerGames::PlayingCanvas::onClick.RemoveAllListeners();
    MultiplayerGames::GameHManager::Instances.reset();
}

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWidgetState();
        engine::SceneRegistry::Register("WidgetScene", [](engine::Scene&) {});
        engine::SceneRegistry::Register("DontLook", [](engine::Scene&) {});
        // If the load fails here, the test body is not run.
        ASSERT_TRUE(driver.LoadScene("WidgetScene"));
    }
    // Runs while the driver member still exists, as members are destroyed after TearDown.
    void TearDown() override { ResetWidgetState(); }

    // The object is created with a RectTransform as its transform, which makes the cast valid.
    // Without a parent it becomes a root.
    static engine::RectTransform* Ui(const std::string& name, engine::Transform* parent = nullptr) {
        return static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
    }
    static engine::Text* TextChild(engine::Transform* parent, const std::string& name) {
        return Ui(name, parent)->gameObject()->AddComponent<engine::Text>();
    }
    static engine::Camera* MainCamera() {
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        return go->AddComponent<engine::Camera>();
    }
    double Now() const { return engine::Time::time; }

    testsupport::Driver driver;  // 30 frames a second
};

}  // namespace widgettest
