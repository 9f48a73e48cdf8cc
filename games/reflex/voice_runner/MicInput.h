#pragma once
// The voice's way in: the microphone input records the chosen device into its object's audio
// source (measured only, never heard) and the level analyser on the same object reads that
// source's loudness and pitch each frame. The stored microphone settings live here too.
#include <string>
#include <vector>

#include "engine/audio/Spectrum.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Dropdown;
class GameObject;
class Image;
class Slider;
}  // namespace engine

namespace VoiceRunner {

class MicSettingsStore {
public:
    static constexpr const char* kMicrophoneKey = "microphone";
    static constexpr const char* kThresholdKey = "threshold";
    static constexpr const char* kSensitivityKey = "sensitivity";
    static int GetMicrophone();
    static void SetMicrophone(int index);
    static float GetThreshold();
    static void SetThreshold(float value);
    static float GetSensitivity();
    static void SetSensitivity(float value);
};

class AudioVisualizer : public engine::Component {
public:
    static inline engine::Ref<AudioVisualizer> _instance;
    int qSamples = 1024;
    engine::FFTWindow fftWindow = engine::FFTWindow::BlackmanHarris;
    engine::Ref<engine::Image> micGraphicUI;
    float rmsValue = 0, dbValue = -160, pitchValue = 0;

    void Awake() override { _instance = this; }
    void Start() override;
    void Update() override { AnalyzeSound(); }
    void AnalyzeSound();

private:
    engine::Ref<engine::AudioSource> source_;
    int outputRate_ = 0;
};

class MicInput : public engine::Component {
public:
    static constexpr const char* kBadIndexLine = "Chỉ số microphone không hợp lệ: ";
    static constexpr int kRecordSeconds = 10;

    std::string microphone;
    int audioSampleRate = 44100;
    std::vector<std::string> options;
    engine::Ref<engine::Dropdown> micDropdown;
    engine::Ref<engine::Slider> thresholdSlider;
    float minThreshold = 0;
    int samples = 8192;
    engine::FFTWindow fftWindow = engine::FFTWindow::BlackmanHarris;
    float frequency = 0;
    // shown while no device records: the keys still move the runner
    engine::Ref<engine::GameObject> noMicrophoneMessage;

    void Start() override;
    void OnDestroy() override;
    void UpdateMicrophone();
    // The two measures nothing calls: the mean loudness of 256 samples, and the strongest pitch.
    float GetAveragedVolume() const;
    float GetFundamentalFrequency();
    bool recording() const { return recording_; }

private:
    engine::Routine WaitForSamples(std::string device);
    void ShowNoMicrophone(bool show);
    engine::Ref<engine::AudioSource> source_;
    engine::Coroutine waiting_;
    bool recording_ = false;
};

}  // namespace VoiceRunner
