/*
 * Tests the per-class instance pointer that UBehavior keeps: a newer component replaces the older
 * one, and the pointer reads as absent once its component is gone. Components are added directly
 * or by a registered scene, and a Driver carries out the loads and steps.
 */
#include "framework/base/UBehavior.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/Driver.h"

namespace {

struct Scoreboard : Orvex::UBehavior<Scoreboard> {};
struct LevelManager : Orvex::UBehavior<LevelManager> {
    int awakes = 0;
    void Awake() override {
        // The override replaces the base Awake, so the base's own start-up runs only through this
        // call.
        UBehavior<LevelManager>::Awake();
        ++awakes;
    }
};
// Names another class as T without deriving from it.
struct Impostor : Orvex::UBehavior<Scoreboard> {};

class UBehaviorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRegistry::Register("UBehaviorA", [](engine::Scene&) {
            engine::GameObject::Create("lm")->AddComponent<LevelManager>();
        });
        engine::SceneRegistry::Register("UBehaviorEmpty", [](engine::Scene&) {});
    }
    testsupport::Driver driver;
};

TEST_F(UBehaviorTest, NewestInstanceWins) {
    ASSERT_TRUE(driver.LoadScene("UBehaviorEmpty"));
    auto* first = engine::GameObject::Create("s1")->AddComponent<Scoreboard>();
    EXPECT_EQ(Scoreboard::instance.get(), first);
    auto* second = engine::GameObject::Create("s2")->AddComponent<Scoreboard>();
    EXPECT_EQ(Scoreboard::instance.get(), second);
    EXPECT_TRUE(first->IsAlive());  // the older one keeps running
}

TEST_F(UBehaviorTest, InstanceReadsAbsentAfterItsSceneIsUnloaded) {
    ASSERT_TRUE(driver.LoadScene("UBehaviorA"));
    ASSERT_TRUE(LevelManager::instance);
    EXPECT_EQ(LevelManager::instance->awakes, 1);
    // The load is completed by the next step, so the instance is checked only after it.
    engine::SceneManager::LoadScene("UBehaviorEmpty");
    driver.Step(1);
    EXPECT_FALSE(LevelManager::instance);
    EXPECT_EQ(LevelManager::instance, nullptr);
}

// Impostor passes Scoreboard as T but is no Scoreboard, so its start clears the instance instead
// of storing a wrongly typed pointer.
TEST_F(UBehaviorTest, AClassNamingAnotherAsTSetsThatInstanceAbsent) {
    ASSERT_TRUE(driver.LoadScene("UBehaviorEmpty"));
    engine::GameObject::Create("s")->AddComponent<Scoreboard>();
    ASSERT_TRUE(Scoreboard::instance);
    engine::GameObject::Create("x")->AddComponent<Impostor>();
    EXPECT_FALSE(Scoreboard::instance);
}

}  // namespace
