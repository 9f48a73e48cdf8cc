/*
 * Stateless arithmetic on sound: Rms yields the value LevelDb expects, BandFor sorts the decibels
 * into a move, and two separate searches find a frequency in a spectrum.
 */
#include "games/reflex/voice_runner/rules/VoiceLevel.h"

#include <algorithm>
#include <cmath>

namespace VoiceRunner {

float Rms(std::span<const float> samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float LevelDb(float rms) {
    // Negated so that NaN reads the floor as well as zero. An rms of 0.05 gives 20 x log10(0.5),
    // about -6, which is a Jump.
    if (!(rms > 0)) return kFloorDb;
    return std::max(kFloorDb, 20 * std::log10(rms / kReferenceRms));
}

// A level of -8.5 or -0.5 lies in a gap and gives None.
Band BandFor(float db, float startWalk) {
    if (db >= -8 && db <= -1) return Band::Jump;
    if (db >= 0) return Band::JumpManh;
    if (db >= startWalk && db <= -9) return Band::Walk;
    return Band::None;
}

float Pitch(std::span<const float> spectrum, int outputSampleRate) {
    if (spectrum.empty()) return 0;
    float best = 0;
    size_t at = 0;
    for (size_t i = 0; i < spectrum.size(); ++i)
        if (spectrum[i] > best && spectrum[i] > kSpectrumThreshold) {
            best = spectrum[i];
            at = i;
        }
    float bin = static_cast<float>(at);
    // An end bin lacks a neighbour and stays unrefined. With at above 0 the peak has passed the
    // threshold, so the divisions cannot hit zero. Neighbours at 0.5 and 0 of the peak shift it by
    // 0.125 bin.
    if (at > 0 && at + 1 < spectrum.size()) {
        const float up = spectrum[at + 1] / spectrum[at], down = spectrum[at - 1] / spectrum[at];
        bin += 0.5f * (up * up - down * down);
    }
    return bin * (static_cast<float>(outputSampleRate) / 2) / static_cast<float>(spectrum.size());
}

int StrongestFrequency(std::span<const float> spectrum, float minThreshold, int sampleRate) {
    float best = 0;
    size_t at = 0;
    for (size_t i = 1; i < spectrum.size(); ++i)
        if (spectrum[i] > best && spectrum[i] > minThreshold) {
            best = spectrum[i];
            at = i;
        }
    if (spectrum.empty()) return 0;
    // Multiplied as long long, since rate times bin can exceed an int.
    return static_cast<int>(static_cast<long long>(sampleRate) * static_cast<long long>(at) / static_cast<long long>(spectrum.size()));
}

bool ThresholdInRange(float value) { return value >= 0 && value <= 1; }
bool SensitivityInRange(float value) { return value >= 1 && value <= 500; }

}  // namespace VoiceRunner
