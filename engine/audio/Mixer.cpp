/*
 * Mixes the registered sources into 44100 Hz stereo each frame and queues the result on SDL's
 * output device. The end-of-frame hook calls Mixer::Advance, which moves the microphones, turns
 * the elapsed time into whole frames and hands them to MixChunk in blocks. Each block also enters
 * a history ring that GetOutputData reads, so without a device the mixing and history go on and
 * only the queueing is skipped. Audio::Install and Audio::Shutdown open and close that device.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kChunk = 4096;
// Output queued ahead of the device: enough to ride out an uneven frame, little enough to feel
// immediate. Past the upper bound the queue is dropped to catch up.
constexpr double kLeadSeconds = 0.06;
// At 44100 Hz the low mark is about 661 frames and the high one about 13230.
constexpr double kLowSeconds = 0.015;
constexpr double kHighSeconds = 0.3;

struct State {
    bool installed = false;
    bool sdlInitByUs = false;
    SDL_AudioDeviceID device = 0;
    double carry = 0;  // fraction of a frame not rendered yet
    std::vector<AudioSource*> sources;
    std::vector<float> master;  // history ring of what went to the speakers
    size_t masterHead = 0;
    std::vector<float> mix, voice, audible;
};

// Never destroyed: an audio source still alive while statics go can still take itself out.
State& S() {
    static auto* s = new State;
    return *s;
}

// The head counts stereo frames, not floats, and points at the next one to overwrite. The ring is
// allocated on the first write; until then ReadHistory gives zeros.
void PushRing(std::vector<float>& ring, size_t& head, const float* stereo, int frames) {
    if (ring.empty()) ring.assign(Mixer::kHistoryFrames * 2, 0.f);
    for (int i = 0; i < frames; ++i) {
        ring[head * 2] = stereo[i * 2];
        ring[head * 2 + 1] = stereo[i * 2 + 1];
        if (++head == Mixer::kHistoryFrames) head = 0;
    }
}

void Submit(const float* stereo, int frames) {
    State& s = S();
    if (!s.device) return;
    const Uint32 frameBytes = sizeof(float) * 2;
    Uint32 queued = SDL_GetQueuedAudioSize(s.device) / frameBytes;
    if (queued > static_cast<Uint32>(kHighSeconds * Mixer::kRate)) {
        SDL_ClearQueuedAudio(s.device);
        queued = 0;
    }
    if (queued < static_cast<Uint32>(kLowSeconds * Mixer::kRate)) {
        // Silence goes in ahead of the new block to rebuild the margin after a gap: with 600
        // frames still queued, about 2046 are added.
        std::vector<float> lead(static_cast<size_t>(kLeadSeconds * Mixer::kRate - queued) * 2, 0.f);
        SDL_QueueAudio(s.device, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    }
    SDL_QueueAudio(s.device, stereo, static_cast<Uint32>(frames) * frameBytes);
}

}  // namespace

void Mixer::MixChunk(int frames) {
    State& s = S();
    const size_t n = static_cast<size_t>(frames) * 2;
    s.mix.assign(n, 0.f);
    const bool paused = AudioListener::pause;
    const float master = std::clamp(AudioListener::volume, 0.f, 1.f);
    for (AudioSource* src : s.sources) {
        if (!src->IsAlive()) continue;
        s.voice.assign(n, 0.f);
        s.audible.assign(n, 0.f);
        const bool sounding = !paused && !src->paused_ && (src->playing_ || !src->oneShots_.empty());
        if (sounding) src->Render(s.voice.data(), s.audible.data(), frames);
        // Also called when the source is not sounding, with zeros, so it is handed every stretch
        // of time that is mixed. These samples carry neither the listener's volume nor the
        // source's mute, which apply only to the mix below.
        src->PushOutput(s.voice.data(), frames);
        if (sounding && !src->mute)
            for (size_t i = 0; i < n; ++i) s.mix[i] += s.audible[i] * master;
    }
    // Sources can add up past full scale: 0.8 + 0.7 is cut to 1 before the history and the device
    // get it.
    for (float& v : s.mix) v = std::clamp(v, -1.f, 1.f);
    PushRing(s.master, s.masterHead, s.mix.data(), frames);
    Submit(s.mix.data(), frames);
}

int AudioSettings::outputSampleRate() { return Mixer::kRate; }

// Later calls return at once; a second hook would advance the audio twice per frame.
void Mixer::EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Runtime::AddHook(Phase::EndOfFrame, [] { Mixer::Advance(Time::unscaledDeltaTime); });
    SceneManager::AddSceneUnloaded([](Scene& scene) { Microphone::EndForScene(scene.handle()); });
}

void Mixer::Register(AudioSource* src) {
    EnsureInstalled();
    S().sources.push_back(src);
}

void Mixer::Unregister(AudioSource* src) {
    auto& v = S().sources;
    v.erase(std::remove(v.begin(), v.end(), src), v.end());
}

void Mixer::Advance(double seconds) {
    // Written this way round so that a NaN time is turned away too.
    if (!(seconds > 0)) return;
    // Microphones go first, so a source playing a clip that is being recorded finds this frame's
    // input already there.
    Microphone::Advance(seconds);
    State& s = S();
    s.carry += seconds * kRate;
    int frames = static_cast<int>(std::floor(s.carry + 1e-6));  // float frame times must not lose a frame
    // A step of 1/144 s is worth 306.25 frames: 306 are mixed and the quarter waits, which adds
    // one frame every fourth step.
    s.carry -= frames;
    while (frames > 0) {
        // A step of 0.25 s is 11025 frames, mixed as 4096, 4096 and 2833.
        int chunk = std::min(frames, kChunk);
        MixChunk(chunk);
        frames -= chunk;
    }
}

bool Mixer::SdlReady() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }
bool Mixer::Silent() { return S().device == 0; }

void Mixer::OpenDevice() {
    State& s = S();
    if (s.device) return;
    if (!SdlReady()) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: no sound output (") + SDL_GetError() + "); playing silently");
            return;
        }
        // Lets Shutdown quit the audio subsystem only if it was brought up here; a host that
        // started it itself keeps it.
        s.sdlInitByUs = true;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to the device's format
    if (!s.device) {
        Log::Warning(std::string("Audio: cannot open the sound output (") + SDL_GetError() + "); playing silently");
        return;
    }
    SDL_PauseAudioDevice(s.device, 0);
}

void Mixer::CloseDevice() {
    State& s = S();
    if (s.device) {
        SDL_CloseAudioDevice(s.device);
        s.device = 0;
    }
}

void Mixer::ResetState() {
    State& s = S();
    for (AudioSource* src : s.sources) src->Reset();
    s.master.clear();
    s.masterHead = 0;
    s.carry = 0;
    if (s.device) SDL_ClearQueuedAudio(s.device);
}

void Mixer::ReadHistory(const std::vector<float>& ring, size_t head, std::span<float> out, int channel) {
    const size_t n = out.size();
    for (size_t j = 0; j < n; ++j) {
        size_t back = n - j;  // 1 = the newest frame
        if (ring.empty() || back > kHistoryFrames || channel < 0 || channel > 1) {
            out[j] = 0;
            continue;
        }
        // Adding the ring size first keeps the subtraction from going below zero. With the head at
        // 2, the four newest frames are 16382, 16383, 0 and 1, oldest first.
        size_t frame = (head + kHistoryFrames - back) % kHistoryFrames;
        out[j] = ring[frame * 2 + static_cast<size_t>(channel)];
    }
}

void Mixer::MasterOutput(std::span<float> out, int channel) { ReadHistory(S().master, S().masterHead, out, channel); }

// ---------------------------------------------------------------- Audio

void Audio::Install(bool silent) {
    Mixer::EnsureInstalled();
    if (silent) Mixer::CloseDevice();
    else Mixer::OpenDevice();
}

void Audio::Shutdown() {
    // Closes the capture devices before the subsystem they belong to may be quit below.
    Microphone::Reset();
    Mixer::CloseDevice();
    State& s = S();
    if (s.sdlInitByUs && Mixer::SdlReady()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.sdlInitByUs = false;
}

bool Audio::silent() { return Mixer::Silent(); }

void Audio::Reset() {
    Microphone::Reset();
    AudioListener::volume = 1;
    AudioListener::pause = false;
    Mixer::ResetState();
}

void Audio::Advance(double seconds) { Mixer::Advance(seconds); }

void AudioListener::GetOutputData(std::span<float> samples, int channel) {
    // Only a warning: the read below still runs and fills the span with zeros.
    if (channel < 0 || channel > 1) Log::Warning("AudioListener.GetOutputData: no channel " + std::to_string(channel));
    Mixer::MasterOutput(samples, channel);
}

}  // namespace engine
