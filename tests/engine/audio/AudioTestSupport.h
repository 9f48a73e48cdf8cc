/*
 * Puts the audio engine into a known state around each test and makes the sounds that tests feed
 * to it. The fixture resets audio and the clip cache, then fixes the step at 1/30 s, so play
 * positions can be checked as exact multiples of kFrame. Tests build sources and clips with the
 * helpers and move time on through the driver.
 */
#pragma once
// Shared set-up of the audio tests: a headless runtime with the silent output, and small helpers
// to make clips and WAV files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/Driver.h"

namespace audiotest {

constexpr int kRate = 44100;
// 44100 / 30 is exactly 1470, so no rounding builds up over many steps.
constexpr int kFrame = 1470;  // output frames in one 1/30 s step

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::Install(true);
        engine::Audio::Reset();
        engine::AudioClip::ClearCache();
        driver.frameSeconds = 1.0 / 30;
    }
    void TearDown() override {
        engine::World::Get().DestroyAll();
        engine::Audio::Reset();
    }
    engine::AudioSource* NewSource(const std::string& name = "Source") {
        return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    }
    testsupport::Driver driver;
};

// A mono clip whose samples come from f(frame).
template <typename F>
engine::AudioClipPtr MakeClip(const std::string& name, int frames, int rate, F f, int channels = 1) {
    auto c = engine::AudioClip::Create(name, frames, channels, rate);
    // Interleaved by frame: in stereo, frame 3 fills values 6 and 7.
    std::vector<float> v(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int ch = 0; ch < channels; ++ch) v[static_cast<size_t>(i) * channels + ch] = f(i, ch);
    c->SetData(v, 0);
    return c;
}

inline engine::AudioClipPtr Sine(float hz, float amplitude, float seconds, int rate = kRate) {
    return MakeClip("sine", static_cast<int>(seconds * rate), rate, [=](int i, int) {
        return amplitude * static_cast<float>(std::sin(6.283185307179586 * hz * i / rate));
    });
}

// 16-bit PCM WAV.
inline void WriteWav(const std::filesystem::path& file, const std::vector<float>& interleaved, int channels, int rate) {
    std::ofstream f(file, std::ios::binary);
    // Writes the bytes as they lie in memory, which is the WAV order on a little-endian host.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(interleaved.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (float v : interleaved) {
        // Clamped first, as a value beyond 1 would not fit 16 bits; 0.5 becomes 16384 after
        // rounding.
        auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767));
        f.write(reinterpret_cast<const char*>(&s), 2);
    }
}

}  // namespace audiotest
