#pragma once
// The frame loop. One call of Frame() is one frame:
//   input -> main-thread queue -> Starts -> fixed steps (FixedUpdate, physics, contacts, fixed
//   routines) -> Starts -> Update -> routines -> tweens -> LateUpdate -> render ->
//   end-of-frame routines -> destroys -> scene switch
// Other modules (input, physics, tweens, UI, rendering, audio) plug in through phase hooks.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Phase {
    Input,        // before anything else: poll the input source
    FixedStep,    // after FixedUpdate, once per fixed step: the physics simulation
    AfterFixed,   // after the simulation of each step: contact callbacks
    Tweens,       // after the routines
    PreLateUpdate,
    Layout,       // after LateUpdate: UI layout
    Render,       // draw
    EndOfFrame,   // after end-of-frame routines, before destroys
    SceneSwitched // after a scene switch
};

class Runtime {
public:
    // Adds a hook; lower order runs first within a phase. Returns an id for RemoveHook.
    static int AddHook(Phase phase, std::function<void()> fn, int order = 0);
    static void RemoveHook(int id);

    // One frame that took `realSeconds` of real time.
    static void Frame(double realSeconds);
    // Boot state: clocks to zero, seeded random, no objects (used by the program and the tests).
    // The reset hooks run in the order added, on the emptied world, before the seed is applied,
    // so modules can clear their own static state; objects they make are removed again.
    static void Reset(unsigned seed = 1);
    // Kept for the life of the program; a hook that throws is logged and the others still run.
    static void AddResetHook(std::function<void()> fn);
    // The end of the program, before static objects go: every object is destroyed (kept ones
    // too), so no component outlives a registry it removes itself from; then the shutdown hooks
    // run, last added first, so modules close what they opened (fonts, ...). Safe to call again.
    static void Shutdown();
    static void AddShutdownHook(std::function<void()> fn);
    // Application pause / resume notices to every component, with the real time spent away.
    static void Pause();
    static void Resume(double secondsAway);
    static void Quit();
    static bool quitRequested;
    static int maxFixedStepsPerFrame;
};

struct Application {
    static inline bool isPlaying = true;
    static inline bool isFocused = true;
#ifdef GH_DEVELOPMENT_BUILD
    static inline bool isDevelopmentBuild = true;  // the debug keys work only then
#else
    static inline bool isDevelopmentBuild = false;  // the debug keys work only then
#endif
    static inline bool sleepTimeoutNever = false;   // keep the screen awake
    static inline std::string version = "1.0.0";
    static inline std::string identifier = "gamehub";
    static inline std::string productName = "Game Hub";
    static void Quit() { Runtime::quitRequested = true; }
};

struct QualitySettings {
    static inline std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    static inline int level = 3;
    static inline int vSyncCount = 0;
    static int GetQualityLevel() { return level; }
    static void SetQualityLevel(int l, bool = true) {
        if (l >= 0 && l < static_cast<int>(names.size())) level = l;
    }
};

}  // namespace engine
