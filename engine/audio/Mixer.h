#pragma once
// Internal to the audio module: the list of sources, the frame pass, the output device.
#include <span>
#include <vector>

namespace engine {

class AudioSource;

class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr size_t kHistoryFrames = 16384;  // enough for the largest spectrum (2 x 8192)

    // Adds the frame hook (silent output) the first time anything needs audio.
    static void EnsureInstalled();
    static void Register(AudioSource* s);
    static void Unregister(AudioSource* s);
    static void Advance(double seconds);
    // True while SDL's audio subsystem is up (playback and capture are real).
    static bool SdlReady();
    static bool Silent();
    static void OpenDevice();
    static void CloseDevice();
    static void ResetState();

    // Newest values of one channel of a stereo history ring (head = next frame written).
    static void ReadHistory(const std::vector<float>& ring, size_t head, std::span<float> out, int channel);
    static void MasterOutput(std::span<float> out, int channel);

private:
    static void MixChunk(int frames);
};

}  // namespace engine
