// The loop's start-up timing hook: the frame that begins on the awaited screen is its first
// frame, drawn in full, and the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/window/Window.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {

std::vector<std::string> g_frames;  // the active scene's name, per frame that ran an update

struct FrameProbe : Component {
    void Update() override { g_frames.push_back(SceneManager::GetActiveScene().name()); }
};

// Loads the next screen the way the boot does: asynchronously, over a few frames.
struct LoadsNext : Component {
    void Start() override { SceneManager::LoadSceneAsync("Awaited"); }
};

}  // namespace

TEST(Window, TheLastFrameWhenHookStopsAfterTheAwaitedScreensFirstFrame) {
    testsupport::Driver d;
    SceneRegistry::Register("Starting", [](Scene&) {
        auto* g = GameObject::Create("boot");
        g->AddComponent<LoadsNext>();
        g->AddComponent<FrameProbe>();
    });
    SceneRegistry::Register("Awaited", [](Scene&) { GameObject::Create("home")->AddComponent<FrameProbe>(); });
    struct Case {
        const char* start;
        int frames;  // the frame limit, never reached
    };
    // from a start that loads it, and when it is already the first screen
    for (const Case& c : {Case{"Starting", 300}, Case{"Awaited", 300}}) {
        SCOPED_TRACE(c.start);
        g_frames.clear();
        ASSERT_TRUE(SceneManager::LoadNow(c.start));
        int shown = 0;
        WindowOptions o;
        o.headless = true;
        o.frames = c.frames;
        o.lastFrameWhen = [] { return SceneManager::GetActiveScene().name() == "Awaited"; };
        o.lastFrameShown = [&] {
            ++shown;
            EXPECT_EQ(g_frames.back(), "Awaited") << "the frame shown is the awaited screen's";
        };
        EXPECT_EQ(Window::Run(o), 0);
        EXPECT_EQ(shown, 1);
        ASSERT_FALSE(g_frames.empty());
        EXPECT_EQ(g_frames.back(), "Awaited");
        EXPECT_EQ(std::count(g_frames.begin(), g_frames.end(), "Awaited"), 1) << "one frame of it, not more";
        EXPECT_LT(static_cast<int>(g_frames.size()), c.frames);
    }
}
