/*
 * Keeps a list of running recordings, one per device name, and feeds each from an SDL capture
 * queue or a scripted signal. Start adds an entry with a new clip, and Advance, called from the
 * mixer's frame step, writes mono samples into that clip at the entry's position. The entries, the
 * script and a scratch buffer share one static State. A script replaces the real devices
 * altogether, and setting or clearing it ends the running recordings first, so the two kinds don't
 * mix.
 */
#include "engine/audio/Microphone.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Being in the list is what makes a device count as recording. There is no destructor to release
// the SDL device, so Close must run before an entry is dropped.
struct Recording {
    std::string device;
    AudioClipPtr clip;
    bool loop = true;
    int lengthSec = 0;
    int frequency = 0;
    int position = 0;
    double carry = 0;       // fraction of a frame not written yet (scripted)
    double waited = 0;      // seconds spent in the script's start delay
    long long written = 0;  // frames written since the start: the script's clock
    SDL_AudioDeviceID sdl = 0;
    int scene = 0;
};

struct State {
    std::optional<MicrophoneScript> script;
    std::vector<Recording> recordings;
    std::vector<float> buffer;
};

State& S() {
    static State s;
    return s;
}

bool Contains(const std::vector<std::string>& v, const std::string& x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// "" names the first device.
std::optional<std::string> Resolve(const std::string& name) {
    // The list is read anew on each call, so the empty name means whichever device is first at
    // that moment.
    auto all = Microphone::devices();
    if (all.empty()) return std::nullopt;
    if (name.empty()) return all.front();
    if (Contains(all, name)) return name;
    return std::nullopt;
}

// The pointer aims into the recordings vector, so adding or erasing an entry makes it stale.
Recording* Find(const std::string& name) {
    auto dev = Resolve(name);
    if (!dev) return nullptr;
    for (auto& r : S().recordings)
        if (r.device == *dev) return &r;
    return nullptr;
}

void Close(Recording& r) {
    if (r.sdl) SDL_CloseAudioDevice(r.sdl);
    r.sdl = 0;
}

}  // namespace

std::vector<std::string> Microphone::devices() {
    if (S().script) return S().script->devices;
    std::vector<std::string> out;
    if (!Mixer::SdlReady() || Mixer::Silent()) return out;  // headless: no capture
    int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
    return out;
}

AudioClipPtr Microphone::Start(const std::string& deviceName, bool loop, int lengthSec, int frequency) {
    Mixer::EnsureInstalled();
    auto dev = Resolve(deviceName);
    if (!dev) {
        Log::Error("Microphone.Start: no microphone named \"" + deviceName + "\"");
        return nullptr;
    }
    // These limits also keep the clip's frame count within an int: 3600 s x 192000 Hz is
    // 691,200,000.
    if (lengthSec < 1 || lengthSec > 3600 || frequency < 1 || frequency > 192000) {
        Log::Error("Microphone.Start: length must be 1..3600 s and frequency 1..192000 Hz");
        return nullptr;
    }
    State& s = S();
    if (Recording* r = Find(*dev)) {
        if (r->loop == loop && r->lengthSec == lengthSec && r->frequency == frequency) return r->clip;
        // Other settings need another clip, so the old recording ends before the new one is tried;
        // if that then fails, the device is left not recording.
        End(*dev);
    }
    Recording r;
    r.device = *dev;
    r.loop = loop;
    r.lengthSec = lengthSec;
    r.frequency = frequency;
    r.scene = SceneManager::GetActiveScene().handle();
    if (s.script) {
        if (Contains(s.script->failingDevices, *dev)) {
            Log::Error("Microphone.Start: the device \"" + *dev + "\" failed to start");
            return nullptr;
        }
    } else {
        // No callback is set, which puts SDL in queue mode: captured samples wait there until
        // Advance dequeues them.
        SDL_AudioSpec want{};
        want.freq = frequency;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        SDL_AudioSpec have{};
        r.sdl = SDL_OpenAudioDevice(dev->c_str(), 1, &want, &have, 0);  // SDL converts to what we asked
        if (!r.sdl) {
            Log::Error("Microphone.Start: cannot open \"" + *dev + "\" (" + SDL_GetError() + ")");
            return nullptr;
        }
        SDL_PauseAudioDevice(r.sdl, 0);
    }
    r.clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
    if (!r.clip) {
        Close(r);
        return nullptr;
    }
    r.clip->recording_ = true;
    s.recordings.push_back(std::move(r));
    return s.recordings.back().clip;
}

void Microphone::End(const std::string& deviceName) {
    Recording* r = Find(deviceName);
    if (!r) return;
    Close(*r);
    auto& v = S().recordings;
    v.erase(v.begin() + (r - v.data()));
}

bool Microphone::IsRecording(const std::string& deviceName) { return Find(deviceName) != nullptr; }

int Microphone::GetPosition(const std::string& deviceName) {
    Recording* r = Find(deviceName);
    return r ? r->position : 0;
}

void Microphone::SetScriptedSource(MicrophoneScript script) {
    // Reset also drops the script, so it has to run before the new one is stored.
    Reset();
    S().script = std::move(script);
}

void Microphone::ClearScriptedSource() { Reset(); }

bool Microphone::HasScriptedSource() { return S().script.has_value(); }

MicrophoneSignal Microphone::Tone(float hz, float amplitude) {
    return [hz, amplitude](double t) { return static_cast<float>(amplitude * std::sin(6.283185307179586 * hz * t)); };
}

MicrophoneSignal Microphone::FromClip(AudioClipPtr clip, bool loop) {
    return [clip, loop](double t) -> float {
        if (!clip || clip->samples() == 0) return 0;
        // The nudge keeps a time computed as frame / rate from landing just under its frame and
        // reading the one before. At 8000 Hz, t = 0.5 gives frame 4000.
        long long frame = static_cast<long long>(std::floor(t * clip->frequency() + 1e-6));
        if (frame < 0) return 0;
        if (frame >= clip->samples()) {
            if (!loop) return 0;
            frame %= clip->samples();
        }
        return clip->Sample(static_cast<int>(frame), 0);
    };
}

void Microphone::Advance(double seconds) {
    State& s = S();
    // Writes frames at the position; false when a one-pass recording has filled its clip.
    auto write = [](Recording& r, const float* values, size_t count) {
        AudioClip& c = *r.clip;
        for (size_t i = 0; i < count; ++i) {
            // The position is below samples() here, because reaching the end either wraps it or
            // ends the recording.
            c.data_[static_cast<size_t>(r.position)] = values[i];
            ++r.written;
            if (++r.position == c.samples()) {
                if (!r.loop) return false;
                r.position = 0;
            }
        }
        return true;
    };
    for (size_t i = 0; i < s.recordings.size();) {
        Recording& r = s.recordings[i];
        bool on = true;
        if (r.sdl) {
            // A real device sets its own pace: what SDL has queued is written, whatever `seconds`
            // says.
            Uint32 bytes = SDL_GetQueuedAudioSize(r.sdl);
            s.buffer.resize(bytes / sizeof(float));
            if (!s.buffer.empty()) {
                Uint32 got = SDL_DequeueAudio(r.sdl, s.buffer.data(), static_cast<Uint32>(s.buffer.size() * sizeof(float)));
                on = write(r, s.buffer.data(), got / sizeof(float));
            }
        } else if (s.script) {
            double live = seconds;
            if (r.waited < s.script->startDelay) {
                // Only the part of the step after the delay counts as input: with a 0.1 s delay, a
                // first step of 0.25 s leaves 0.15 s.
                double wait = std::min(live, s.script->startDelay - r.waited);
                r.waited += wait;
                live -= wait;
            }
            // Whole frames are written and the rest is carried, so rounding doesn't slow the
            // recording down. At 16000 Hz, steps of 1/60 s bring 266.67 each and write 266, 267
            // and 267, 800 in all.
            r.carry += live * r.frequency;
            size_t n = static_cast<size_t>(std::floor(r.carry + 1e-6));
            r.carry -= static_cast<double>(n);
            s.buffer.resize(n);
            for (size_t k = 0; k < n; ++k) {
                // The time comes from the frames written, not the position, so the signal runs on
                // when a looping clip wraps.
                double t = static_cast<double>(r.written + static_cast<long long>(k)) / r.frequency;
                s.buffer[k] = s.script->signal ? std::clamp(s.script->signal(t), -1.f, 1.f) : 0.f;
            }
            on = write(r, s.buffer.data(), n);
        }
        if (on) {
            ++i;
        } else {
            r.position = 0;
            Close(r);
            // The next recording moves into slot i, so i stays as it is, and r must not be used
            // after this.
            s.recordings.erase(s.recordings.begin() + static_cast<long>(i));
        }
    }
}

void Microphone::Reset() {
    State& s = S();
    for (auto& r : s.recordings) Close(r);
    s.recordings.clear();
    s.script.reset();
}

void Microphone::EndForScene(int sceneHandle) {
    auto& v = S().recordings;
    for (size_t i = 0; i < v.size();) {
        if (v[i].scene == sceneHandle) {
            Close(v[i]);
            v.erase(v.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace engine
