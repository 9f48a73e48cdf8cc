#pragma once
// The audio runtime: the mixer's frame hook and its output. Headless (or without a device) the
// output goes nowhere, but sources and recordings advance all the same.
namespace engine {

class Audio {
public:
    // The program's choice of output: `silent` mixes without a device; otherwise SDL playback and
    // capture, falling back to silent (with a warning) when no device opens. May be called again
    // to switch. Everything installs itself silent on first use when this is never called.
    static void Install(bool silent);
    // Closes the SDL devices (before SDL_Quit).
    static void Shutdown();
    static bool silent();
    // Stops every source and recording, forgets the microphone script and resets the listener
    // (between tests).
    static void Reset();
    // One mixing pass over `seconds` of real time (the frame hook passes the frame's time).
    static void Advance(double seconds);
};

}  // namespace engine
