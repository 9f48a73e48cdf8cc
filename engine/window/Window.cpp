/*
 * Runs the engine either in an SDL window or headless, and turns SDL events into engine input. Run
 * picks one of three paths: a headless picture through RenderToPng, a headless loop with a fixed
 * time step, or the window loop. Each pass of the window loop refreshes the screen size and render
 * target, drains the event queue, runs one Runtime::Frame, presents it unless it is held, and
 * sleeps to the target rate. The render target is shared state in Graphics, so it is cleared
 * before the renderer behind it is destroyed.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Unknown arguments are skipped, and so is an option that needs a value but comes last. A negative
// or non-numeric frame count becomes 0.
WindowOptions Window::ParseArgs(int argc, char** argv) {
    WindowOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
        else if (a == "--frames" && i + 1 < argc) o.frames = std::max(0, std::atoi(argv[++i]));
        else if (a == "--size" && i + 1 < argc) {
            int w = 0, h = 0;
            // Both numbers must parse and be positive: 800x600 is taken, while 800x or 0x600
            // leaves the default size.
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) == 2 && w > 0 && h > 0) { o.width = w; o.height = h; }
        }
    }
    return o;
}

namespace {
// A scene load takes a few frames to switch (engine/core's asynchronous loads: four).
constexpr int kUnpacedLoadFrames = 8;

// The range checks rely on both enums running without gaps: SDLK_c is two past SDLK_a, so it
// becomes 'a' + 2. KeyCode letters and digits must keep their character values, and F1 to F12 must
// stay consecutive.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>('a' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>('0' + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        // The keypad digits are listed singly because SDL places KP_0 after KP_9, so an offset
        // from KP_0 would not give the digit.
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_1: return KeyCode::Keypad1;
        case SDLK_KP_2: return KeyCode::Keypad2;
        case SDLK_KP_3: return KeyCode::Keypad3;
        case SDLK_KP_4: return KeyCode::Keypad4;
        case SDLK_KP_5: return KeyCode::Keypad5;
        case SDLK_KP_6: return KeyCode::Keypad6;
        case SDLK_KP_7: return KeyCode::Keypad7;
        case SDLK_KP_8: return KeyCode::Keypad8;
        case SDLK_KP_9: return KeyCode::Keypad9;
        case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        // Keys without a mapping still reach Input::FeedKey, as None.
        default: return KeyCode::None;
    }
}

// A headless screenshot passes here twice, once in Run and once in RenderToPng, so each Install
// has to bear a repeated call.
void InstallModules() {
    Input::Install();
    RenderPipeline::Install();
    EventSystem::Install();
}
}  // namespace

// Draws into a memory surface with SDL's software renderer, so no window is opened. Returns false
// when the surface, the renderer or the file cannot be made.
bool Window::RenderToPng(const std::string& file, int w, int h, int frames, double step) {
    InstallModules();
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) {
        Log::Error(std::string("Screenshot: cannot make a surface: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    if (!r) {
        Log::Error(std::string("Screenshot: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surf);
        return false;
    }
    // The screen size has to match the surface before the first frame runs; the dpi is kept as it
    // was.
    Screen::Set(w, h, Screen::dpi);
    Graphics::SetTarget(r, w, h, surf);
    // At least one frame runs even when frames is 0, or there would be nothing drawn to save. Each
    // advances by step, whatever time it really takes: 3 frames at 0.02 make 0.06 seconds.
    for (int i = 0; i < std::max(1, frames); ++i) Runtime::Frame(step);
    bool ok = ImageFiles::SavePng(surf, file);
    if (!ok) Log::Error("Screenshot: cannot write " + file + ": " + ImageFiles::Error());
    // Graphics lets go of the renderer while it still exists; then the renderer goes before the
    // surface it draws on.
    Graphics::SetTarget(nullptr, 0, 0);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
    return ok;
}

// Returns the process exit code: 1 when the picture, SDL, the window or the renderer fails,
// otherwise 0.
int Window::Run(const WindowOptions& o) {
    InstallModules();
    if (o.headless) {
        if (!o.screenshot.empty()) return RenderToPng(o.screenshot, o.width, o.height, o.frames, o.headlessStep) ? 0 : 1;
        Screen::Set(o.width, o.height, Screen::dpi);
        bool awaited = false;
        // With frames at 0 only a quit request or the awaited screen ends the loop. Nothing here
        // sleeps, so frames follow each other as fast as they compute.
        for (int i = 0; (o.frames == 0 || i < o.frames) && !Runtime::quitRequested; ++i) {
            // The question is asked before the frame and answered after it, so awaitedScreenShown
            // runs once that screen has had a frame. The awaited flag keeps this to a single time.
            const bool first = !awaited && o.awaitedScreen && o.awaitedScreen();
            Runtime::Frame(o.headlessStep);
            if (first) {
                awaited = true;
                if (o.awaitedScreenShown) o.awaitedScreenShown();
                if (o.stopAtAwaitedScreen) break;
            }
        }
        Runtime::Quit();
        return 0;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: SDL failed to start: ") + SDL_GetError());
        return 1;
    }
    // A negative coordinate means centred on that axis: x = -1 with y = 40 centres the window
    // horizontally only.
    const int wx = o.x >= 0 ? o.x : static_cast<int>(SDL_WINDOWPOS_CENTERED), wy = o.y >= 0 ? o.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    SDL_Window* win = SDL_CreateWindow(o.title.c_str(), wx, wy, o.width, o.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software drawing where no accelerated renderer is available.
    if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!ren) {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(win);
        SDL_Quit();
        return 1;
    }
    // SDL sends the SDL_TEXTINPUT events handled below only while text input is on.
    SDL_StartTextInput();
    Input::mousePresent = true;
    auto last = std::chrono::steady_clock::now();
    int frame = 0;
    bool quit = false;
    bool inBackground = false;
    bool awaited = false;
    int loadFrames = 0;  // in a row
    while (!quit && !Runtime::quitRequested) {
        int pw, ph, ww, wh;
        SDL_GetRendererOutputSize(ren, &pw, &ph);
        SDL_GetWindowSize(win, &ww, &wh);
        // Pixels per window unit, which differ on high-dpi displays: 1600 pixels across 800 units
        // give 2, and so a dpi of 192. A window of zero size falls back to 1.
        float sx = ww > 0 ? static_cast<float>(pw) / ww : 1, sy = wh > 0 ? static_cast<float>(ph) / wh : 1;
        if (Screen::width != pw || Screen::height != ph) Screen::Set(pw, ph, 96 * sx);
        // Set again on every pass, because a held frame clears it and a resize changes the size.
        Graphics::SetTarget(ren, pw, ph);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: quit = true; break;
                case SDL_MOUSEMOTION:
                    // SDL reports the mouse in window units from the top, while the engine counts
                    // pixels from the bottom: at scale 2 and 1200 pixels high, y = 100 becomes
                    // 1000.
                    if (e.motion.which != SDL_TOUCH_MOUSEID) Input::FeedMouseMove({e.motion.x * sx, ph - e.motion.y * sy});
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;
                    // Left is 0, right is 1, and every other button counts as 2.
                    Input::FeedMouseButton(e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2,
                                           e.type == SDL_MOUSEBUTTONDOWN, {e.button.x * sx, ph - e.button.y * sy});
                    break;
                case SDL_MOUSEWHEEL: Input::FeedScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}); break;
                // Finger positions are already fractions of the window, so they are multiplied by
                // the pixel size without sx or sy: y = 0.25 at 1200 pixels high becomes 900.
                case SDL_FINGERDOWN: Input::FeedTouchDown(e.tfinger.fingerId, {e.tfinger.x * pw, (1 - e.tfinger.y) * ph}); break;
                case SDL_FINGERMOTION: Input::FeedTouchMove(e.tfinger.fingerId, {e.tfinger.x * pw, (1 - e.tfinger.y) * ph}); break;
                case SDL_FINGERUP: Input::FeedTouchUp(e.tfinger.fingerId, {e.tfinger.x * pw, (1 - e.tfinger.y) * ph}); break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    // Auto-repeat is dropped, so a held key feeds one press and one release.
                    if (!e.key.repeat) Input::FeedKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                    break;
                case SDL_TEXTINPUT: Input::FeedText(e.text.text); break;
                case SDL_WINDOWEVENT:
                    // a desktop window loses focus all the time: only a minimised or hidden window
                    // counts as the app gone to the background
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                        // Hiding and minimising can both be reported for one disappearance; the
                        // flag keeps Pause and Resume strictly alternating.
                        if (!inBackground) {
                            inBackground = true;
                            Runtime::Pause();
                        }
                    } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                        if (inBackground) {
                            inBackground = false;
                            Runtime::Resume(0);
                        }
                    }
                    break;
                default: break;
            }
        }
        auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        const bool firstAwaited = !awaited && o.awaitedScreen && o.awaitedScreen();
        // The frame that first shows the awaited screen is never held, since its callback promises
        // that it was presented.
        const bool held = !firstAwaited && o.holdFrame && o.holdFrame();
        // no target: the frame's updates run, its drawing is skipped (until the next frame's)
        if (held) Graphics::SetTarget(nullptr, 0, 0);
        // Taken before the frame, so that a scene switch inside it shows up as a different handle
        // afterwards.
        const int scene = SceneManager::GetActiveScene().handle();
        Runtime::Frame(dt);
        // Held frames are neither presented nor counted, so the frame limit and the screenshot
        // number refer to presented frames.
        if (!held) {
            SDL_RenderPresent(ren);
            ++frame;
            if (firstAwaited) {
                awaited = true;
                if (o.awaitedScreenShown) o.awaitedScreenShown();
                if (o.stopAtAwaitedScreen) quit = true;
            }
            // A count of 0 takes the picture at the first presented frame, and the loop then
            // carries on.
            if (!o.screenshot.empty() && frame == std::max(1, o.frames)) {
                SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
                if (s && SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0) ImageFiles::SavePng(s, o.screenshot);
                if (s) SDL_FreeSurface(s);
            }
            if (o.frames > 0 && frame >= o.frames) quit = true;
        }
        // the frames of a scene load are not paced, nor the one that switched: they only bring
        // the next screen's first frame nearer (a load held back from switching is paced again)
        const bool loading = SceneManager::HasPending() || SceneManager::GetActiveScene().handle() != scene;
        // Counts loading frames in a row: the first 8 run without a wait, the ninth is paced
        // again, and one ordinary frame resets the count.
        loadFrames = loading ? loadFrames + 1 : 0;
        const bool paced = !loading || loadFrames > kUnpacedLoadFrames;
        if (Time::targetFrameRate > 0 && !quit && paced) {
            // The deadline counts from the frame's start, so its work uses up part of the wait. At
            // 50 frames a second, 12 ms of work leaves 8 ms of sleep, and 25 ms leaves none.
            auto due = now + std::chrono::duration<double>(1.0 / Time::targetFrameRate);
            std::this_thread::sleep_until(due);
        }
    }
    // The runtime shuts down first, while the renderer and window still exist; they are then
    // destroyed in the reverse order of their creation.
    Runtime::Quit();
    Graphics::SetTarget(nullptr, 0, 0);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

}  // namespace engine
