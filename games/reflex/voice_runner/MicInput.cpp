/*
 * Keeps the microphone settings, records the chosen device into an audio source, and measures what
 * that source plays. MicInput picks the stored device, starts a looping recording and plays it
 * once samples arrive; AudioVisualizer then reads loudness and pitch from the same source's
 * output. The two share no data but that source, so the levels mean nothing until playback has
 * begun.
 */
#include "games/reflex/voice_runner/MicInput.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/voice_runner/rules/VoiceLevel.h"

namespace VoiceRunner {

int MicSettingsStore::GetMicrophone() { return engine::Prefs::GetInt(kMicrophoneKey, 0); }
void MicSettingsStore::SetMicrophone(int index) { engine::Prefs::SetInt(kMicrophoneKey, index); }
float MicSettingsStore::GetThreshold() { return engine::Prefs::GetFloat(kThresholdKey, 0); }
void MicSettingsStore::SetThreshold(float value) {
    // A value out of range is logged and dropped, so the stored one stays as it was.
    if (!ThresholdInRange(value)) {
        engine::Log::Error("Threshold out of range");
        return;
    }
    engine::Prefs::SetFloat(kThresholdKey, value);
}
float MicSettingsStore::GetSensitivity() { return engine::Prefs::GetFloat(kSensitivityKey, 0); }
void MicSettingsStore::SetSensitivity(float value) {
    if (!SensitivityInRange(value)) {
        engine::Log::Error("Sensitivity out of range");
        return;
    }
    engine::Prefs::SetFloat(kSensitivityKey, value);
}

void AudioVisualizer::Start() {
    source_ = GetComponent<engine::AudioSource>();
    outputRate_ = engine::AudioSettings::outputSampleRate();
}

void AudioVisualizer::AnalyzeSound() {
    if (!source_ || qSamples <= 0) return;
    const std::vector<float> samples = source_->GetOutputData(qSamples, 0);
    rmsValue = Rms(samples);
    dbValue = LevelDb(rmsValue);
    // The spectrum takes only certain sizes. With another qSamples the loudness is still measured,
    // and the pitch keeps its last value.
    if (engine::Spectrum::IsValidSize(static_cast<size_t>(qSamples))) {
        const std::vector<float> spectrum = source_->GetSpectrumData(qSamples, 0, fftWindow);
        pitchValue = Pitch(spectrum, outputRate_);
    }
    // Turns decibels into a fill fraction: -40 gives 0.4 and -20 gives 0.2, so a louder voice
    // shows a smaller fill.
    if (micGraphicUI) micGraphicUI->SetFillAmount(dbValue / -100);
}

void MicInput::Start() {
    source_ = GetComponent<engine::AudioSource>();
    options = engine::Microphone::devices();
    const int index = MicSettingsStore::GetMicrophone();
    // The index was stored earlier and the device list may have changed since. Returning here
    // leaves the microphone name empty and the widgets without listeners.
    if (index < 0 || index >= static_cast<int>(options.size())) {
        // a machine with no microphone at all is no fault: the same line, as a warning
        engine::Log::Write(options.empty() ? engine::LogLevel::Warning : engine::LogLevel::Error, kBadIndexLine + std::to_string(index));
        ShowNoMicrophone(true);
        return;
    }
    microphone = options[static_cast<size_t>(index)];
    minThreshold = MicSettingsStore::GetThreshold();
    // The listeners hold this checked reference, since a widget may still call them after the
    // component is gone.
    engine::Ref<MicInput> self(this);
    if (micDropdown) {
        micDropdown->ClearOptions();
        micDropdown->AddOptions(options);
        micDropdown->SetValueWithoutNotify(index);
        micDropdown->onValueChanged.AddListener([self](int chosen) {
            if (!self || chosen < 0 || chosen >= static_cast<int>(self->options.size())) return;
            self->microphone = self->options[static_cast<size_t>(chosen)];
            MicSettingsStore::SetMicrophone(chosen);
            self->UpdateMicrophone();
        });
        // one device leaves nothing to choose
        micDropdown->gameObject()->SetActive(options.size() > 1);
    }
    if (thresholdSlider) {
        thresholdSlider->onValueChanged.AddListener([self](float v) {
            if (self) self->minThreshold = v;
        });
    }
    UpdateMicrophone();
}

// Switches to the device named in microphone. Playback, the pending wait and other devices'
// recordings end before the new one starts, so the source never mixes two devices.
void MicInput::UpdateMicrophone() {
    if (!source_) return;
    source_->Stop();
    // A wait left over from the previous device would start playback for the wrong recording.
    if (waiting_) StopCoroutine(waiting_);
    for (const std::string& d : options)
        if (d != microphone && engine::Microphone::IsRecording(d)) engine::Microphone::End(d);
    // The recording wraps around in a clip of kRecordSeconds, so the source must loop as well or
    // it would fall silent at the clip's end.
    source_->SetClip(engine::Microphone::Start(microphone, true, kRecordSeconds, audioSampleRate));
    source_->loop = true;
    recording_ = engine::Microphone::IsRecording(microphone);
    engine::Log::Info(recording_ ? "True" : "False");
    if (recording_) {
        ShowNoMicrophone(false);
        waiting_ = StartCoroutine(WaitForSamples(microphone));
    } else {
        engine::Log::Warning(microphone + " doesn't work!");
        ShowNoMicrophone(true);
    }
}

// Holds playback back until the device has written its first samples. The name is taken by value
// because microphone can change while this waits, and self is tested after each frame because the
// component can be destroyed meanwhile.
engine::Routine MicInput::WaitForSamples(std::string device) {
    engine::Ref<MicInput> self(this);
    while (self && engine::Microphone::GetPosition(device) <= 0) co_await engine::NextFrame{};
    if (!self) co_return;
    engine::Log::Info("recording started with " + device);
    if (self->source_) self->source_->Play();
}

void MicInput::ShowNoMicrophone(bool show) {
    if (noMicrophoneMessage) noMicrophoneMessage->SetActive(show);
}

void MicInput::OnDestroy() {
    // The recording belongs to the device, not to this object, and would go on after it.
    if (!microphone.empty() && engine::Microphone::IsRecording(microphone)) engine::Microphone::End(microphone);
}

float MicInput::GetAveragedVolume() const {
    if (!source_) return 0;
    const std::vector<float> data = source_->GetOutputData(256, 0);
    float sum = 0;
    // Absolute values keep the two halves of a wave from cancelling: 0.5 and -0.5 average 0.5, not
    // 0.
    for (float s : data) sum += std::abs(s);
    return sum / 256;
}

float MicInput::GetFundamentalFrequency() {
    // Without a source or a valid size the last frequency found is returned, 0 at first.
    if (!source_ || !engine::Spectrum::IsValidSize(static_cast<size_t>(samples))) return frequency;
    const std::vector<float> spectrum = source_->GetSpectrumData(samples, 0, fftWindow);
    frequency = static_cast<float>(StrongestFrequency(spectrum, minThreshold, audioSampleRate));
    return frequency;
}

}  // namespace VoiceRunner
