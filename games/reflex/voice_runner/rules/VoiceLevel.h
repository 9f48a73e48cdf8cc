#pragma once
// The voice runner's reading of a voice: the level in decibels against a fixed reference, the
// band a level falls in (which move it makes), the pitch from a spectrum and the stored
// microphone settings' ranges. Plain functions, no scene.
#include <span>

namespace VoiceRunner {

// 0 dB is an rms of 0.1; silence reads the floor.
inline constexpr float kReferenceRms = 0.1f;
inline constexpr float kFloorDb = -160;
inline constexpr float kSpectrumThreshold = 0.02f;

enum class Band { None, Jump, JumpManh, Walk };

float Rms(std::span<const float> samples);
// 20 log10(rms / 0.1), never below -160.
float LevelDb(float rms);
// "Jump" -8..-1, "JumpManh" 0 and above, walk startWalk..-9 (all ends included); the gaps
// between them and anything quieter move nothing.
Band BandFor(float db, float startWalk);
// The strongest bin above the threshold (a later bin must be strictly stronger; none: bin 0),
// refined between its neighbours, as a frequency: bins x (rate / 2) / bins.
float Pitch(std::span<const float> spectrum, int outputSampleRate);
// The microphone input's own estimate: the strongest bin from 1 on above `minThreshold`, in
// whole hertz (rate x bin / bins); 0 when none is.
int StrongestFrequency(std::span<const float> spectrum, float minThreshold, int sampleRate);

// The stored ranges: a threshold 0..1, a sensitivity 1..500.
bool ThresholdInRange(float value);
bool SensitivityInRange(float value);

}  // namespace VoiceRunner
