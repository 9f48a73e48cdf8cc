#pragma once
// The component that plays clips, the listener's master volume and pause, and the output format.
//
// Playback runs in the runtime's own mixer: every frame it renders the frame's real time of
// output (stereo, AudioSettings::outputSampleRate()), so positions, `time` and `isPlaying` move
// the same headless as in a window. A clip is resampled to the output rate by the pitch, so pitch
// 2 plays it in half the time, an octave higher.
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Spectrum.h"
#include "engine/core/Component.h"

namespace engine {

struct AudioSettings {
    static int outputSampleRate();
    static constexpr int outputChannels = 2;
};

class AudioSource : public Component {
public:
    AudioSource();
    // A copy has the settings and the clip, not the playback.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // A different clip stops what the source plays (its one-shots go on).
    void SetClip(AudioClipPtr c);
    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float p);   // clamped to 0..3; 0 holds the sound where it is
    bool loop = false;
    // Silences the source; it keeps playing (and its output data keeps being measured).
    bool mute = false;
    // Play the clip whenever the component becomes enabled. Off unless a scene asks for it.
    bool playOnAwake = false;

    // From the start (a playing or paused sound restarts). Needs a clip and an active, enabled
    // source; otherwise a warning and nothing.
    void Play();
    // Ends the clip and the one-shots; `time` goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `c` once over whatever the source plays, at volume x volumeScale; one-shots overlap.
    // A paused source holds its one-shots too.
    void PlayOneShot(const AudioClipPtr& c, float volumeScale = 1);
    // Playing and not paused (one-shots count).
    bool isPlaying() const;

    // Position in the clip, in seconds and in frames. Setting it moves the play head (clamped
    // into the clip).
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int frame);

    // The newest samples.size() output values of `channel` (0 left, 1 right), after volume and
    // pitch, before mute and the listener; older than the source's history reads 0.
    void GetOutputData(std::span<float> samples, int channel) const;
    std::vector<float> GetOutputData(int count, int channel) const;
    // Magnitudes of samples.size() bins (a power of two, 64..8192) over 0 .. rate/2, from the
    // newest 2 x size output values of `channel`. Another size: an error and zeros.
    void GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) const;
    std::vector<float> GetSpectrumData(int count, int channel, FFTWindow window) const;

    void OnEnable() override;
    void OnDisable() override;

    // The framework's audio gate calls these (a component that is no audio source is ignored).
    static void PlayFromAgent(Component* source);
    static void SetMuteFromAgent(Component* source, bool mute);

private:
    friend class Mixer;
    struct Voice {
        AudioClipPtr clip;
        double position = 0;  // clip frames
        float volumeScale = 1;
    };
    // Adds `frames` stereo frames to `out` (everything) and `audible` (all but recordings),
    // advancing the play heads.
    void Render(float* out, float* audible, int frames);
    void PushOutput(const float* stereo, int frames);
    void Reset();

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    // playback (never copied)
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    std::vector<Voice> oneShots_;
    // newest output, a ring of stereo frames (allocated when the source first sounds)
    std::vector<float> history_;
    size_t historyHead_ = 0;    // next frame written
    size_t silentFrames_ = 0;   // trailing frames of silence written
};

// The ear of the scene: the master volume and the pause of all playback.
class AudioListener : public Component {
public:
    static inline float volume = 1;   // 0..1, on everything sent to the speakers
    // Holds every source where it is (time does not advance); sources output silence meanwhile.
    static inline bool pause = false;
    // The newest values of what was sent to the speakers (channel 0 left, 1 right).
    static void GetOutputData(std::span<float> samples, int channel);
};

// A new object `name` under `parent` with a source holding the clip of that path (a file under
// resources/ when shipped, else a generated stand-in): the sounds scene builders place.
AudioSource* CreateAudioSource(const std::string& name, Transform* parent, const std::string& clipPath);

}  // namespace engine
