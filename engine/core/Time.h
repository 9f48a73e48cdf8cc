#pragma once
// The runtime's clocks. Scaled time stops at timeScale 0; unscaled and real time go on.
// Real time is owned by the runtime: in headless runs it advances by the simulated frame time,
// so a run is deterministic.
namespace engine {

struct Time {
    static inline float deltaTime = 0;            // scaled, this frame (fixedDeltaTime inside a fixed step)
    static inline float unscaledDeltaTime = 0;
    static inline double time = 0;                // scaled seconds since start, as of this frame
    static inline double unscaledTime = 0;
    static inline double realtimeSinceStartup = 0;
    // The games' real-time clock: real time that stands still while the game is held (GameHold).
    // The real-time waits and unscaled tweens of game objects measure it.
    static inline double gameRealtime = 0;
    static inline float gameRealDeltaTime = 0;    // its step this frame (0 while held)
    static inline double fixedTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedUnscaledDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float timeScale = 1;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;
    static inline double timeSinceLevelLoad() { return time - levelLoadTime; }
    static inline double levelLoadTime = 0;
    // Frame-rate target; -1 means as fast as the display allows. Persists across scenes.
    static inline int targetFrameRate = 30;
    // Float views for code that keeps 32-bit seconds.
    static float timeF() { return static_cast<float>(time); }
    static float unscaledTimeF() { return static_cast<float>(unscaledTime); }
    static float realtimeF() { return static_cast<float>(realtimeSinceStartup); }
};

}  // namespace engine
