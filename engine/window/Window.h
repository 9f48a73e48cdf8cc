#pragma once
// The desktop program's loop: an SDL window (or nothing, headless) with input fed to the
// runtime, frames paced to Time::targetFrameRate, and PNG pictures of a frame.
#include <functional>
#include <string>

namespace engine {

struct WindowOptions {
    int width = 540;    // window size in points (portrait)
    int height = 960;
    int x = -1, y = -1;  // where the window opens on the desktop; -1: centred
    std::string title = "Game Hub";
    bool headless = false;
    std::string screenshot;  // PNG written after `frames` frames (headless or windowed)
    int frames = 30;         // frames to run, headless or in a window (0 = until quit)
    double headlessStep = 1.0 / 30;
    // The screen a start waits for: the first frame that begins while this holds is drawn and
    // shown, then `awaitedScreenShown` runs (once); with `stopAtAwaitedScreen` (start-up timing)
    // the loop ends there.
    std::function<bool()> awaitedScreen;
    std::function<void()> awaitedScreenShown;
    bool stopAtAwaitedScreen = false;
    // In a window, a frame that begins while this holds runs but is neither drawn nor shown, nor
    // counted in `frames` (a start whose first screen is still loading).
    std::function<bool()> holdFrame;
};

class Window {
public:
    // Reads --headless, --screenshot FILE, --frames N, --size WxH; leaves other arguments.
    static WindowOptions ParseArgs(int argc, char** argv);
    // Runs until quit (or the frame count, headless). Returns the process exit code.
    static int Run(const WindowOptions& options);
    // Headless: runs `frames` frames at a fixed step into a software surface and writes a PNG.
    static bool RenderToPng(const std::string& file, int width, int height, int frames, double step = 1.0 / 30);
};

}  // namespace engine
