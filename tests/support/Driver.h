#pragma once
// Headless scene driver for tests: boots the runtime with a fixed seed and a temporary data
// folder, loads scenes, steps frames at a fixed step and scripts touches, keys and app pauses.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace testsupport {

class Driver {
public:
    explicit Driver(unsigned seed = 1);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Folder for this test's stored data (removed afterwards).
    const std::string& DataDir() const { return dataDir_; }

    void SetScreen(int width, int height, float dpi = 420);
    void SetSafeArea(engine::Rect r);

    // Builds the scene now and runs one frame (so Start has run). False for an unknown scene.
    bool LoadScene(const std::string& name);

    // Seconds per frame; defaults to 1 / target frame rate at construction.
    double frameSeconds;
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until pred holds (checked before each frame); false after maxFrames frames.
    bool WaitUntil(const std::function<bool()>& pred, int maxFrames = 3000);
    // The same with the limit in seconds of the runtime's clock (wall seconds when paced).
    bool WaitUntilSeconds(const std::function<bool()>& pred, double seconds);

    // Paced, every frame waits until the wall clock has caught up with the simulated time (still
    // the fixed step), so the runtime's clocks keep up with a peer process and the online
    // service, which run in real time. A frame late by more than half a second moves the
    // reference on rather than racing to catch up. Off by default: tests run as fast as they can.
    void SetWallClockPacing(bool on);
    bool WallClockPacing() const { return paced_; }

    // Touches at screen pixels (y up). Finger numbers are the script's own; the runtime hands
    // out its finger ids as a device does.
    void TouchDown(int finger, engine::Vector2 screen);
    void TouchMove(int finger, engine::Vector2 screen);
    void TouchUp(int finger, engine::Vector2 screen);
    // Down, one frame, up, one frame.
    void Tap(engine::Vector2 screen, int finger = 0);
    void Hold(engine::Vector2 screen, double seconds, int finger = 0);
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10, int finger = 0);
    // World-point forms use the main camera once rendering is linked in (WorldToScreen below).
    void TapWorld(engine::Vector3 world, int finger = 0);
    engine::Vector2 WorldToScreen(engine::Vector3 world) const;
    static inline std::function<engine::Vector2(engine::Vector3)> worldToScreen;

    // Mouse (the primary pointer, never a touch).
    void MouseMove(engine::Vector2 screen);
    void MouseButton(int button, bool down);
    void Click(engine::Vector2 screen);
    // Clicks the centre of the screen rectangle of the active UI object named `name` (the one
    // drawn on top when several share the name), as the mouse does. False when none is shown.
    bool ClickUI(const std::string& name);
    // That centre in screen pixels; none when no active UI object has the name.
    static std::optional<engine::Vector2> UIScreenCenter(const std::string& name);

    void KeyDown(engine::KeyCode k);
    void KeyUp(engine::KeyCode k);
    void PressKey(engine::KeyCode k);  // down, frame, up, frame

    // The ad stand-ins start with no fill, so game tests never meet an ad card; a test of ads
    // turns fill on (mediation and the second network alike).
    void SetAdsFill(bool fill);

    // The app goes to the background for `seconds` of real time, then comes back.
    void PauseApp(double seconds);

    // Hooks other modules add to reset their own static state between tests.
    static void AddResetHook(std::function<void()> f);

private:
    void Pace();

    std::string dataDir_;
    bool paced_ = false;
    std::chrono::steady_clock::time_point pacedFrom_;
    double pacedSeconds_ = 0;
};

}  // namespace testsupport
