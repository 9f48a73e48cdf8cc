#pragma once
// Recording from a microphone into a looping (or one-pass) clip that a source can play and
// measure. In the program it captures through SDL; tests and headless runs set a scripted source
// that plays a signal (a WAV fixture, a tone, silence) as the device's input.
//
// Recordings follow the frame's real time: each frame writes that much input at the clip's rate
// and moves the position. A recording ends with the scene it was started in, and a clip being
// recorded is never sent to the speakers (it is only measured).
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Input value at `seconds` since the recording started.
using MicrophoneSignal = std::function<float(double seconds)>;

struct MicrophoneScript {
    std::vector<std::string> devices{"Scripted Microphone"};
    MicrophoneSignal signal;        // empty: silence
    double startDelay = 0;          // seconds before the first samples arrive (position stays 0)
    std::vector<std::string> failingDevices;  // listed, but Start fails on them
};

class Microphone {
public:
    static std::vector<std::string> devices();
    // Starts recording `deviceName` ("" for the first device) into a new mono clip named
    // "Microphone" of lengthSec x frequency frames. Null and a logged error for an unknown or
    // failing device or a length outside 1..3600 s or a frequency outside 1..192000 Hz. Starting
    // a device that records with the same settings gives its clip back (the recording goes on).
    static AudioClipPtr Start(const std::string& deviceName, bool loop, int lengthSec, int frequency);
    static void End(const std::string& deviceName);
    static bool IsRecording(const std::string& deviceName);
    // The frame the next input goes to (0 when not recording).
    static int GetPosition(const std::string& deviceName);

    static void SetScriptedSource(MicrophoneScript script);
    static void ClearScriptedSource();
    static bool HasScriptedSource();

    // Signals for scripts.
    static MicrophoneSignal Tone(float hz, float amplitude);
    // A clip's first channel, looped or then silent.
    static MicrophoneSignal FromClip(AudioClipPtr clip, bool loop = true);

    // The mixer's frame step: moves every recording by `seconds`.
    static void Advance(double seconds);
    // Ends every recording and forgets the script.
    static void Reset();
    // Ends the recordings started while the scene with this handle was active.
    static void EndForScene(int sceneHandle);
};

}  // namespace engine
