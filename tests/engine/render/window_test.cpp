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

TEST(Window, TheAwaitedScreensFirstFrameIsShownThenReportedOnce) {
    testsupport::Driver d;
    SceneRegistry::Register("Starting", [](Scene&) {
        auto* g = GameObject::Create("boot");
        g->AddComponent<LoadsNext>();
        g->AddComponent<FrameProbe>();
    });
    SceneRegistry::Register("Awaited", [](Scene&) { GameObject::Create("home")->AddComponent<FrameProbe>(); });
    struct Case {
        const char* start;
        bool stop;
        int frames;
    };
    // from a start that loads it and when it is already the first screen; stopping there (the
    // frame limit is never reached) or running on to the limit
    for (const Case& c : {Case{"Starting", true, 300}, Case{"Awaited", true, 300}, Case{"Starting", false, 20}}) {
        SCOPED_TRACE(std::string(c.start) + (c.stop ? ", stopping" : ", running on"));
        g_frames.clear();
        ASSERT_TRUE(SceneManager::LoadNow(c.start));
        int shown = 0;
        size_t framesWhenShown = 0;
        WindowOptions o;
        o.headless = true;
        o.frames = c.frames;
        o.awaitedScreen = [] { return SceneManager::GetActiveScene().name() == "Awaited"; };
        o.stopAtAwaitedScreen = c.stop;
        o.awaitedScreenShown = [&] {
            ++shown;
            framesWhenShown = g_frames.size();
            EXPECT_EQ(g_frames.back(), "Awaited") << "the frame shown is the awaited screen's";
        };
        EXPECT_EQ(Window::Run(o), 0);
        EXPECT_EQ(shown, 1);
        ASSERT_GT(framesWhenShown, 0u);
        EXPECT_EQ(std::count(g_frames.begin(), g_frames.begin() + static_cast<long>(framesWhenShown), "Awaited"), 1)
            << "reported after its first frame, not later";
        if (c.stop) EXPECT_EQ(g_frames.size(), framesWhenShown) << "no frame after it";
        else EXPECT_EQ(static_cast<int>(g_frames.size()), c.frames);
    }
}
