/*
 * Resets the engine's process-wide state for one test, then scripts input and advances the runtime
 * on the caller's thread. Input methods pass events to engine::Input, and the compound gestures
 * run frames between them so that each state is seen by a frame. Frames go through Step, which
 * waits for the wall clock first when pacing is on. The runtime, screen, prefs and SDK are shared,
 * so a second driver built while one lives would reset them under it.
 */
#include "tests/support/Driver.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {
namespace {
// A function-local static exists from its first use, so a hook can be added during another file's
// static initialisation, whatever the order.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> h;
    return h;
}

// The folders of the drivers alive: a test that ends its process with std::exit while its driver
// lives (the exit tests do, on purpose) still leaves none behind, as they go with the statics.
struct LiveFolders {
    std::set<std::string> dirs;
    ~LiveFolders() {
        // With an error_code a failed removal is ignored; an exception leaving a destructor would
        // end the process.
        std::error_code ec;
        for (const std::string& d : dirs) std::filesystem::remove_all(d, ec);
    }
};
LiveFolders& Live() {
    static LiveFolders f;
    return f;
}
}  // namespace

// Hooks stay for the life of the process and run, in the order added, whenever a driver is
// constructed.
void Driver::AddResetHook(std::function<void()> f) { ResetHooks().push_back(std::move(f)); }

Driver::Driver(unsigned seed) {
    engine::Runtime::Reset(seed);
    engine::Input::Reset();
    engine::Input::Install();
    engine::Screen::Set(1080, 1920, 420);
    engine::Tasks::SetInline(false);
    // mkdtemp overwrites the X's in place, hence the writable string. If it fails, dataDir_ stays
    // empty and there is no folder to remove later.
    std::string tmpl = (std::filesystem::temp_directory_path() / "gamehub-test-XXXXXX").string();
    if (char* d = mkdtemp(tmpl.data())) dataDir_ = d;
    if (!dataDir_.empty()) Live().dirs.insert(dataDir_);
    // each test gets its own store, never the user's
    engine::Paths::SetDataDir(dataDir_);
    engine::Prefs::Open((std::filesystem::path(dataDir_) / "prefs.db").string());
    engine::Device::ResetOverrides();
    // the SDK stand-ins record into this test's folder
    engine::sdk::Sdk::Init(dataDir_);
    // Has to follow Sdk::Init, as it looks up the services in use.
    SetAdsFill(false);
    for (auto& h : ResetHooks()) h();
    // Read once, after the hooks: a target of 60 gives 1/60 s, and zero or less falls back to 1/30
    // s. A later change of the target rate leaves the step as it is.
    frameSeconds = 1.0 / (engine::Time::targetFrameRate > 0 ? engine::Time::targetFrameRate : 30);
}

Driver::~Driver() {
    // Objects go first, while prefs and the SDK are still open to any code that runs as they are
    // destroyed.
    engine::World::Get().DestroyAll();
    engine::Input::Reset();
    engine::Prefs::Close();
    engine::sdk::Sdk::Shutdown();
    engine::Time::timeScale = 1;
    std::error_code ec;
    if (!dataDir_.empty()) {
        std::filesystem::remove_all(dataDir_, ec);
        Live().dirs.erase(dataDir_);
    }
}

void Driver::SetAdsFill(bool fill) {
    if (auto* m = dynamic_cast<engine::sdk::AdMediationStandIn*>(&engine::sdk::Sdk::Mediation())) m->SetFill(fill);
    if (auto* n = dynamic_cast<engine::sdk::AdNetworkStandIn*>(&engine::sdk::Sdk::Network())) n->SetFill(fill);
}

void Driver::SetScreen(int w, int h, float dpi) { engine::Screen::Set(w, h, dpi); }
void Driver::SetSafeArea(engine::Rect r) { engine::Screen::safeArea = r; }

bool Driver::LoadScene(const std::string& name) {
    if (!engine::SceneManager::LoadNow(name)) return false;
    Step(1);
    return true;
}

void Driver::SetWallClockPacing(bool on) {
    paced_ = on;
    pacedFrom_ = std::chrono::steady_clock::now();
    pacedSeconds_ = 0;
}

void Driver::Pace() {
    using clock = std::chrono::steady_clock;
    // Due times come from the running total, not from the last wake-up, so small oversleeps don't
    // add up. At 1/30 s a frame, the 90th is due 3 s after pacedFrom_.
    pacedSeconds_ += frameSeconds;
    const auto due = pacedFrom_ + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(pacedSeconds_));
    const auto now = clock::now();
    // A frame up to 500 ms late runs at once and later ones catch up. One 800 ms late moves
    // pacedFrom_ on by 800 ms, so the next is due one frame from now.
    if (now < due) std::this_thread::sleep_until(due);
    else if (now - due > std::chrono::milliseconds(500)) pacedFrom_ += now - due;
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (paced_) Pace();
        engine::Runtime::Frame(frameSeconds);
    }
}

void Driver::StepSeconds(double seconds) {
    // Rounds to the nearest frame: at 1/30 s, 0.06 s is 1.8 frames and runs 2. 0.01 s rounds to 0,
    // which is raised to 1.
    int frames = static_cast<int>(seconds / frameSeconds + 0.5);
    Step(frames < 1 ? 1 : frames);
}

bool Driver::WaitUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(1);
    }
    // The last frame may have made pred true, so it is asked once more; with maxFrames 0 this is
    // the only check.
    return pred();
}

bool Driver::WaitUntilSeconds(const std::function<bool()>& pred, double seconds) {
    // There is no minimum here: a limit under half a frame checks pred without stepping.
    return WaitUntil(pred, static_cast<int>(seconds / frameSeconds + 0.5));
}

// Down, move and up must share the same f to be one touch; finger 2 is fed as 1002 in all three.
void Driver::TouchDown(int f, engine::Vector2 p) { engine::Input::FeedTouchDown(1000 + f, p); }
void Driver::TouchMove(int f, engine::Vector2 p) { engine::Input::FeedTouchMove(1000 + f, p); }
void Driver::TouchUp(int f, engine::Vector2 p) { engine::Input::FeedTouchUp(1000 + f, p); }

void Driver::Tap(engine::Vector2 p, int f) {
    TouchDown(f, p);
    Step(1);
    TouchUp(f, p);
    Step(1);
}

void Driver::Hold(engine::Vector2 p, double seconds, int f) {
    TouchDown(f, p);
    StepSeconds(seconds);
    TouchUp(f, p);
    Step(1);
}

void Driver::Drag(engine::Vector2 from, engine::Vector2 to, int frames, int f) {
    if (frames < 1) frames = 1;
    TouchDown(f, from);
    Step(1);
    for (int i = 1; i <= frames; ++i) {
        // With 10 frames the moves land at 0.1, 0.2 and so on to 1.0, so the finger is already at
        // `to` before it lifts.
        TouchMove(f, engine::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / frames));
        Step(1);
    }
    TouchUp(f, to);
    Step(1);
}

engine::Vector2 Driver::WorldToScreen(engine::Vector3 w) const {
    // Without the hook the world x and y pass as pixels, so TapWorld still taps somewhere and the
    // logged error is the clue.
    if (worldToScreen) return worldToScreen(w);
    engine::Log::Error("Driver: no camera module linked to map world points to the screen");
    return {w.x, w.y};
}

void Driver::TapWorld(engine::Vector3 w, int f) { Tap(WorldToScreen(w), f); }

void Driver::MouseMove(engine::Vector2 p) { engine::Input::FeedMouseMove(p); }
void Driver::MouseButton(int b, bool d) { engine::Input::FeedMouseButton(b, d); }
void Driver::Click(engine::Vector2 p) {
    MouseMove(p);
    MouseButton(0, true);
    Step(1);
    MouseButton(0, false);
    Step(1);
}

std::optional<engine::Vector2> Driver::UIScreenCenter(const std::string& name) {
    engine::RectTransform* best = nullptr;
    for (const auto& owned : engine::World::Get().objects()) {
        engine::GameObject* g = owned.get();
        if (!engine::IsAlive(g) || g->name() != name || !g->activeInHierarchy()) continue;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(g->transform())) best = rt;  // created last draws on top
    }
    if (!best) return std::nullopt;
    engine::Vector3 c[4];
    best->GetWorldCorners(c);
    // Corners 0 and 2 are opposite, so their mean is the centre: (100, 200) and (300, 260) give
    // (200, 230).
    return engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

bool Driver::ClickUI(const std::string& name) {
    auto at = UIScreenCenter(name);
    if (!at) return false;
    Click(*at);
    return true;
}

void Driver::KeyDown(engine::KeyCode k) { engine::Input::FeedKey(k, true); }
void Driver::KeyUp(engine::KeyCode k) { engine::Input::FeedKey(k, false); }
void Driver::PressKey(engine::KeyCode k) {
    KeyDown(k);
    Step(1);
    KeyUp(k);
    Step(1);
}

void Driver::PauseApp(double seconds) {
    // No real time passes and no frame runs here; the length of the absence is just handed to
    // Resume.
    engine::Runtime::Pause();
    engine::Runtime::Resume(seconds);
}

}  // namespace testsupport
