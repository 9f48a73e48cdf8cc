/*
 * Plays a main clip and overlapping one-shots into stereo buffers and keeps a ring of recent
 * output for measuring. Constructors register the source with Mixer and the destructor removes it.
 * The playback calls just change flags, positions and the list of voices; Render later mixes the
 * voices and moves their heads, and PushOutput stores output in the ring that GetOutputData and
 * GetSpectrumData read. One paused_ flag covers the main clip and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Adds one voice to the buffers; false once a one-pass voice has run past its clip's end.
bool RenderVoice(const AudioClip& c, double& pos, bool loop, double step, float gain, float* out, float* audible, int frames) {
    const int n = c.samples();
    // The voice counts as unfinished, so a one-shot at pitch 0 stays in the list until the pitch
    // rises or the source is stopped.
    if (step <= 0) return true;  // pitch 0 holds the sound silently where it is
    for (int i = 0; i < frames; ++i) {
        if (pos >= n) {
            if (!loop) return false;
            // Keeps the fraction, so loops stay in time: in a clip of 100 frames, 100.4 becomes
            // 0.4.
            pos = std::fmod(pos, static_cast<double>(n));
        }
        const int i0 = static_cast<int>(pos);
        const float f = static_cast<float>(pos - i0);
        int i1 = i0 + 1;
        // The last frame blends into the first when looping; otherwise it is its own neighbour,
        // which avoids reading past the end.
        if (i1 >= n) i1 = loop ? 0 : i0;
        // Linear interpolation between two frames. Sample repeats the last channel, so a mono clip
        // sounds on both sides; channels after the second are not heard.
        const float l = (c.Sample(i0, 0) + (c.Sample(i1, 0) - c.Sample(i0, 0)) * f) * gain;
        const float r = (c.Sample(i0, 1) + (c.Sample(i1, 1) - c.Sample(i0, 1)) * f) * gain;
        out[i * 2] += l;
        out[i * 2 + 1] += r;
        if (audible) {
            audible[i * 2] += l;
            audible[i * 2 + 1] += r;
        }
        pos += step;
    }
    return loop || pos < n;
}

// Clip frames per output frame. A clip at half the mixer's rate moves 0.5 at pitch 1 and 1 at
// pitch 2.
double StepOf(const AudioClip& c, float pitch) {
    return static_cast<double>(c.frequency()) * pitch / Mixer::kRate;
}

}  // namespace

AudioSource::AudioSource() { Mixer::Register(this); }

AudioSource::AudioSource(const AudioSource& o)
    : Component(o), loop(o.loop), mute(o.mute), playOnAwake(o.playOnAwake), clip_(o.clip_), volume_(o.volume_), pitch_(o.pitch_) {
    // A copy is a source of its own and has to be registered too. Its playback fields keep their
    // defaults, so it starts stopped.
    Mixer::Register(this);
}

AudioSource::~AudioSource() { Mixer::Unregister(this); }

void AudioSource::SetClip(AudioClipPtr c) {
    // Setting the same clip again must not interrupt it.
    if (c == clip_) return;
    clip_ = std::move(c);
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

// std::clamp lets NaN through, so it is replaced before it can reach the mix.
void AudioSource::SetVolume(float v) { volume_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
void AudioSource::SetPitch(float p) { pitch_ = std::isnan(p) ? 1.f : std::clamp(p, 0.f, 3.f); }

void AudioSource::Play() {
    if (!gameObject() || !isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    if (!clip_) {
        Log::Warning("AudioSource.Play: no clip on \"" + name() + "\"");
        return;
    }
    playing_ = true;
    paused_ = false;
    position_ = 0;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // Pausing an idle source does nothing, so a later one-shot is not held back.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClipPtr& c, float volumeScale) {
    if (!c) {
        Log::Warning("AudioSource.PlayOneShot: no clip");
        return;
    }
    if (!gameObject() || !isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    // The voice shares ownership of the clip, so it plays on even after SetClip or ClearCache.
    oneShots_.push_back({c, 0, std::isnan(volumeScale) ? 0.f : std::max(0.f, volumeScale)});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

float AudioSource::time() const { return clip_ ? static_cast<float>(position_ / clip_->frequency()) : 0.f; }

// Stops at the last frame: 2 seconds into a clip of 44100 frames at 44100 Hz gives 44099. Play
// goes back to 0, so set the time after calling it.
void AudioSource::SetTime(float seconds) {
    if (!clip_ || std::isnan(seconds)) return;
    position_ = std::clamp(static_cast<double>(seconds) * clip_->frequency(), 0.0, static_cast<double>(clip_->samples() - 1));
}

int AudioSource::timeSamples() const { return static_cast<int>(position_); }

void AudioSource::SetTimeSamples(int frame) {
    if (!clip_) return;
    position_ = std::clamp(frame, 0, clip_->samples() - 1);
}

// Adds to the buffers without clearing them. Recordings pass null for audible, so they can be
// measured but do not reach the speakers. paused_ and mute are not looked at here.
void AudioSource::Render(float* out, float* audible, int frames) {
    if (playing_ && clip_) {
        const AudioClip& c = *clip_;
        if (!RenderVoice(c, position_, loop, StepOf(c, pitch_), volume_, out, c.isRecording() ? nullptr : audible, frames)) {
            playing_ = false;  // played to its end: back to the start, as a stopped source
            position_ = 0;
        }
    }
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        const AudioClip& c = *it->clip;
        // Volume and pitch are read afresh for each block, so changing them also affects one-shots
        // already playing.
        bool on = RenderVoice(c, it->position, false, StepOf(c, pitch_), volume_ * it->volumeScale, out,
                              c.isRecording() ? nullptr : audible, frames);
        it = on ? it + 1 : oneShots_.erase(it);
    }
}

void AudioSource::PushOutput(const float* stereo, int frames) {
    const size_t n = static_cast<size_t>(frames) * 2;
    const bool quiet = std::all_of(stereo, stereo + n, [](float v) { return v == 0.f; });
    if (quiet && (history_.empty() || silentFrames_ >= Mixer::kHistoryFrames)) return;  // reads as zeros already
    if (history_.empty()) history_.assign(Mixer::kHistoryFrames * 2, 0.f);
    for (int i = 0; i < frames; ++i) {
        history_[historyHead_ * 2] = stereo[i * 2];
        history_[historyHead_ * 2 + 1] = stereo[i * 2 + 1];
        if (++historyHead_ == Mixer::kHistoryFrames) historyHead_ = 0;
    }
    // Counts the silence since the last block with sound. Once it covers the ring, further silent
    // blocks need no writing, and the position of the head makes no difference.
    silentFrames_ = quiet ? silentFrames_ + static_cast<size_t>(frames) : 0;
}

void AudioSource::Reset() {
    Stop();
    // An empty history marks a source without output; PushOutput allocates it again at the next
    // sound.
    history_.clear();
    historyHead_ = 0;
    silentFrames_ = 0;
}

void AudioSource::GetOutputData(std::span<float> samples, int channel) const {
    if (channel < 0 || channel >= AudioSettings::outputChannels) {
        Log::Warning("AudioSource.GetOutputData: no channel " + std::to_string(channel));
        std::fill(samples.begin(), samples.end(), 0.f);
        return;
    }
    Mixer::ReadHistory(history_, historyHead_, samples, channel);
}

std::vector<float> AudioSource::GetOutputData(int count, int channel) const {
    std::vector<float> v(static_cast<size_t>(std::max(0, count)));
    GetOutputData(std::span<float>(v), channel);
    return v;
}

void AudioSource::GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) const {
    if (!Spectrum::IsValidSize(samples.size()) || channel < 0 || channel >= AudioSettings::outputChannels) {
        Log::Error("AudioSource.GetSpectrumData: the size must be a power of two from 64 to 8192 and the channel 0 or 1");
        std::fill(samples.begin(), samples.end(), 0.f);
        return;
    }
    // The transform takes two input values for each bin, so 1024 bins need the newest 2048.
    std::vector<float> input(samples.size() * 2);
    Mixer::ReadHistory(history_, historyHead_, input, channel);
    Spectrum::Compute(input, samples, window);
}

std::vector<float> AudioSource::GetSpectrumData(int count, int channel, FFTWindow window) const {
    std::vector<float> v(static_cast<size_t>(std::max(0, count)));
    GetSpectrumData(std::span<float>(v), channel, window);
    return v;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

// Stopping also drops the one-shots and the position, so enabling again does not resume the sound.
void AudioSource::OnDisable() { Stop(); }

// The cast gives null for a null pointer or another component type, and both are ignored.
void AudioSource::PlayFromAgent(Component* source) {
    if (auto* s = dynamic_cast<AudioSource*>(source); s && s->IsAlive()) s->Play();
}

void AudioSource::SetMuteFromAgent(Component* source, bool m) {
    if (auto* s = dynamic_cast<AudioSource*>(source); s && s->IsAlive()) s->mute = m;
}

// A new source has playOnAwake off, so it stays silent until Play is called or the flag is set
// before it is enabled.
AudioSource* CreateAudioSource(const std::string& name, Transform* parent, const std::string& clipPath) {
    GameObject* go = GameObject::Create(name, parent);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load(clipPath));
    return source;
}

}  // namespace engine
