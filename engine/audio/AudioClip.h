#pragma once
// A sound: interleaved float samples (-1..1) at a sample rate. By path it is the WAV or OGG file
// under the resources folder when there is one, else a short sound generated from the name
// (blip, click, chord, ...), so every event stays audible without sound files. Clips are shared
// between the sources that play them and the microphone that records into one.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // `resources/<path>` (.wav or .ogg) when present and readable, else Generate(path). Cached by
    // path: the same path gives the same clip.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A WAV or OGG file anywhere (test fixtures); null and a logged warning when unreadable.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
    // The stand-in sound for `name` (mono, 44100 Hz, under half a second; longer for names that
    // read as music). The same name always gives the same samples.
    static std::shared_ptr<AudioClip> Generate(const std::string& name);
    // A silent clip of `samples` frames per channel. Null and a logged error when a size is out of
    // range (samples >= 1, channels 1..8, frequency 1..192000, at most 2^26 values in all).
    static std::shared_ptr<AudioClip> Create(const std::string& name, int samples, int channels, int frequency);
    static void ClearCache();

    const std::string& name() const { return name_; }
    int samples() const { return samples_; }  // frames per channel
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
    // True for a generated stand-in.
    bool generated() const { return generated_; }
    // True while it is (or was) a microphone recording; such a clip is never sent to the speakers.
    bool isRecording() const { return recording_; }

    // Interleaved values written from frame `offsetSamples` on, wrapping round at the clip's end.
    // False (nothing written) when the offset is outside the clip or the data is not whole frames.
    bool SetData(std::span<const float> data, int offsetSamples);
    bool GetData(std::span<float> data, int offsetSamples) const;

    // Value of one channel at a frame (channels past the clip's repeat its last one).
    float Sample(int frame, int channel) const {
        if (channel >= channels_) channel = channels_ - 1;
        return data_[static_cast<size_t>(frame) * channels_ + channel];
    }
    const std::vector<float>& data() const { return data_; }

private:
    friend class Microphone;
    AudioClip() = default;
    std::string name_;
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    bool generated_ = false;
    bool recording_ = false;
    std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
