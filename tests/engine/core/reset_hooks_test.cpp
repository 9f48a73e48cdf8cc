#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// Hooks live as long as the program, so each one acts only while its test arms it.
bool g_armed = false;
std::vector<std::string> g_seen;

void AddHooksOnce() {
    static bool added = false;
    if (added) return;
    added = true;
    Runtime::AddResetHook([] {
        if (!g_armed) return;
        g_seen.push_back("first objects=" + std::to_string(World::Get().objects().size()) +
                         " frame=" + std::to_string(Time::frameCount));
        throw std::runtime_error("first hook broke");
    });
    Runtime::AddResetHook([] {
        if (!g_armed) return;
        g_seen.push_back("second");
        // as a service created on demand would
        GameObject::Create("made while resetting");
        Random::Range(0, 1000);
        Runtime::AddResetHook([] {
            if (g_armed) g_seen.push_back("added during a reset");
        });
    });
    Runtime::AddResetHook({});  // an empty hook is ignored
}

class ResetHooks : public ::testing::Test {
protected:
    void SetUp() override {
        AddHooksOnce();
        g_seen.clear();
        g_armed = true;
    }
    void TearDown() override {
        g_armed = false;
        Runtime::Reset();
    }
};
}  // namespace

TEST_F(ResetHooks, RunInOrderOnAnEmptyWorldAndSurviveAThrowingHook) {
    GameObject::Create("left over");
    Runtime::Frame(1.0 / 30);
    LogCapture log;
    Runtime::Reset();
    ASSERT_GE(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0], "first objects=0 frame=0");
    EXPECT_EQ(g_seen[1], "second");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A reset hook failed: first hook broke"));
}

TEST_F(ResetHooks, ObjectsMadeByAHookAndItsDrawsDoNotReachTheNewWorld) {
    Random::InitState(7);
    int expected = Random::Range(0, 1000000);
    LogCapture quiet;
    Runtime::Reset(7);
    EXPECT_TRUE(World::Get().objects().empty());
    EXPECT_EQ(Random::Range(0, 1000000), expected);
}

TEST_F(ResetHooks, AHookAddedDuringAResetRunsFromTheNextOne) {
    LogCapture quiet;
    Runtime::Reset();
    size_t during = 0;
    for (auto& s : g_seen) during += s == "added during a reset";
    g_seen.clear();
    Runtime::Reset();
    size_t next = 0;
    for (auto& s : g_seen) next += s == "added during a reset";
    // every reset so far added one more; the next reset runs each of them
    EXPECT_EQ(next, during + 1);
}

// A load asked for and not yet done does not outlive a reset: the next run would otherwise
// switch to a scene the last one asked for (tests in one process met each other's loads).
TEST(RuntimeReset, DropsTheLoadsStillPending) {
    Runtime::Reset();
    int built = 0;
    SceneRegistry::Register("ResetPendingA", [&built](Scene&) { ++built; });
    SceneManager::LoadScene("ResetPendingA");
    auto op = SceneManager::LoadSceneAsync("ResetPendingA");
    ASSERT_TRUE(op);
    ASSERT_TRUE(SceneManager::HasPending());
    Runtime::Reset();
    EXPECT_FALSE(SceneManager::HasPending());
    for (int i = 0; i < 5; ++i) Runtime::Frame(1.0 / 30);
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(op->isDone);
}
