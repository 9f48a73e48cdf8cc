/*
 * Checks that replacing one test driver with another puts the framework's static state back to its
 * boot values. A helper first moves settings, channels, pools, touch handling, curtain locks,
 * dialogs and schedulers away from those values. One test then compares the state piece by piece,
 * and the other uses the services again to show that they still work. The fixture registers the
 * resets before any driver exists.
 */
#include "framework/resets/FrameworkResets.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/base/MessageQueue.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/sceneflow/LoadingNewConcept.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/scheduling/FrameCounter.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/touch/TouchSupporter.h"
#include "tests/support/Driver.h"

using namespace Orvex;

namespace {

// Leaves every piece of framework state the reset covers in a non-boot value.
void DirtyEverything() {
    GameSettingManager::DeclareKey("ResetsTest", "key", "value");
    MessageQueue::AddChannelIfNotExists("resets-channel");
    ObjectPooler::PoolAlwaysAlive(engine::GameObject::Create("pooled"), "resets-pool", 2);
    // A failed ASSERT in a helper leaves only the helper. The calling test would go on with the
    // steps below undone.
    ASSERT_TRUE(TouchSupporter::RecognizeTap([](const TouchSupporter::TouchResultInfo&) {}, 1, 1));
    LoadingNewConcept::Lock("resets-lock");
    UIManager::GetNextSortingOrder();
    UIManager::ShowDialog("UI/ResetsTest/Missing");  // caches the miss
    FrameCounter::frameIndex = 5;
    // The Get calls are made for their effect: they bring the two schedulers into being, so that
    // the reset has instances to remove.
    LWatcher::Get();
    OrvexWatcher::Get();
    OrvexWatcher::isInBackground = true;
    OrvexWatcher::backgroundStartTime = 3;
    OrvexWatcher::backgroundTotalTime = 4;
    OrvexWatcher::GameTimer = 6;
}

class FrameworkResetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFrameworkResets();
        // Had this registered the resets twice, the settings session would be reset twice, which
        // the generation check in the first test would show.
        RegisterFrameworkResets();  // a second call adds nothing
        engine::SceneRegistry::Register("ResetsScene", [](engine::Scene&) {});
    }
    engine::LogCapture quiet;
};

TEST_F(FrameworkResetsTest, ANewDriverStartsFromTheFrameworksBootState) {
    auto driver = std::make_unique<testsupport::Driver>();
    ASSERT_TRUE(driver->LoadScene("ResetsScene"));
    DirtyEverything();
    driver->Step(2);
    // These assertions prove that the state really is dirty; without them the checks after the
    // reset could pass on values that never changed.
    ASSERT_TRUE(TouchSupporter::IsUpdating());
    ASSERT_TRUE(LoadingNewConcept::IsLockingBy("resets-lock"));
    ASSERT_GT(UIManager::UIMaxSortOrder, UIManager::kBaseSortOrder);
    int generation = GameSettingManager::Generation();

    // The old driver is destroyed before the new one is built. Assigning alone would construct the
    // second while the first was still alive.
    driver.reset();
    driver = std::make_unique<testsupport::Driver>();

    struct Check {
        const char* what;
        bool clean;
    };
    // The conditions are evaluated while the array is built, before the first expectation runs. A
    // Ref also reads as false for a destroyed object, so the scheduler rows test Raw as well to
    // show that the stored pointer itself was cleared.
    const Check checks[] = {
        {"settings session", !GameSettingManager::DoesKeyExist("ResetsTest", "key")},
        {"one session reset, not two", GameSettingManager::Generation() == generation + 1},
        {"message channels", !MessageQueue::HasChannel("resets-channel")},
        {"pools", !ObjectPooler::HasPool("resets-pool")},
        {"touch handlers", TouchSupporter::LocalCount() == 0 && !TouchSupporter::IsUpdating()},
        {"curtain locks", !LoadingNewConcept::IsLockingBy("resets-lock") && !LoadingNewConcept::IsLoading()},
        {"dialog order", UIManager::UIMaxSortOrder == UIManager::kBaseSortOrder},
        {"dialog cache", UIManager::prefabs.empty()},
        {"frame counter", FrameCounter::frameIndex == 0},
        {"scene scheduler", !LWatcher::instance && LWatcher::instance.Raw() == nullptr},
        {"persistent scheduler", !OrvexWatcher::instance && OrvexWatcher::instance.Raw() == nullptr},
        {"background record", !OrvexWatcher::isInBackground && OrvexWatcher::backgroundStartTime == 0 &&
                                  OrvexWatcher::backgroundTotalTime == 0 && OrvexWatcher::GameTimer == 0},
        // stopping the touch routine made a scheduler on the emptied world; it must not stay
        {"no object left over", engine::World::Get().objects().empty()},
    };
    for (const auto& c : checks) EXPECT_TRUE(c.clean) << c.what;
}

TEST_F(FrameworkResetsTest, TheServicesWorkAgainAfterTheReset) {
    {
        // The inner scope ends this driver's life before the second one is constructed.
        testsupport::Driver first;
        ASSERT_TRUE(first.LoadScene("ResetsScene"));
        DirtyEverything();
    }
    testsupport::Driver second;
    ASSERT_TRUE(second.LoadScene("ResetsScene"));
    // The same key was declared under the first driver, so OK here shows it can be declared as if
    // new.
    EXPECT_EQ(GameSettingManager::DeclareKey("ResetsTest", "key", "value"), DataTypes::ReturnCode::OK);
    int ran = 0;
    // Both schedulers were removed by the reset and have to come back on use. Each adds one to the
    // counter, hence 2.
    LWatcher::ScheduleNextFrame([&] { ++ran; });
    OrvexWatcher::ScheduleNextFrame([&] { ++ran; });
    second.Step(2);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(UIManager::GetNextSortingOrder(), UIManager::kBaseSortOrder + 1);
}

}  // namespace
