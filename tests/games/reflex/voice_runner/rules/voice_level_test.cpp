// The voice runner's reading of a level: decibels against 0.1, the bands with their exact ends
// and gaps, the pitch of a tone and the stored settings' ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Spectrum.h"
#include "games/reflex/voice_runner/rules/VoiceLevel.h"

using namespace VoiceRunner;

// Checks the level rules as plain functions, with tables of inputs and no scene. The decibel scale
// has its zero at an rms of 0.1, so 1 reads 20 and 0.01 reads -20; silence, negative input and
// anything tiny stop at -160, where 1e-12 would otherwise read -220. The bands are then tested on
// those decibels, and the pitch on spectra made from tones.
TEST(VoiceLevel, DecibelsAgainstATenthWithTheFloorForSilence) {
    struct Case {
        float rms, db;
    } cases[] = {{0.1f, 0}, {1, 20}, {0.01f, -20}, {0.001f, -40}, {0, -160}, {1e-12f, -160}, {-1, -160}};
    for (const Case& c : cases) EXPECT_NEAR(LevelDb(c.rms), c.db, 1e-4f) << c.rms;
    const std::vector<float> square(512, 0.1f);
    EXPECT_NEAR(Rms(square), 0.1f, 1e-6f);
    EXPECT_EQ(Rms(std::vector<float>{}), 0);
}

// Both ends of a band belong to it. Between walk and jump (-9 to -8) and between jump and big jump
// (-1 to 0) lie gaps that give no move.
TEST(VoiceLevel, BandsHaveTheirEndsAndLeaveTheirGaps) {
    struct Case {
        float db;
        Band band;
    } cases[] = {{-8, Band::Jump},      {-1, Band::Jump},     {-4.5f, Band::Jump},    {0, Band::JumpManh}, {12, Band::JumpManh},
                 {-9, Band::Walk},      {-60, Band::Walk},    {-30, Band::Walk},      {-8.5f, Band::None}, {-8.01f, Band::None},
                 {-8.99f, Band::None},  {-0.5f, Band::None},  {-0.01f, Band::None},   {-60.01f, Band::None}, {-160, Band::None}};
    for (const Case& c : cases) EXPECT_EQ(BandFor(c.db, -60), c.band) << c.db;
    // the walk's lower end is the runner's setting
    EXPECT_EQ(BandFor(-40, -40), Band::Walk);
    // With the lower end raised to -40, -45 falls out, though it would walk at -60.
    EXPECT_EQ(BandFor(-45, -40), Band::None);
}

TEST(VoiceLevel, AToneReadsItsPitchAndNothingLoudReadsBinZero) {
    constexpr int kRate = 48000, kBins = 1024;
    for (float hz : {440.f, 1000.f, 2500.f}) {
        std::vector<float> input(2 * kBins), spectrum(kBins);
        for (size_t i = 0; i < input.size(); ++i) input[i] = 0.5f * std::sin(2 * 3.14159265f * hz * static_cast<float>(i) / kRate);
        engine::Spectrum::Compute(input, spectrum, engine::FFTWindow::BlackmanHarris);
        // The tolerance is one bin's width: 24000 Hz over 1024 bins, about 23.4 Hz.
        EXPECT_NEAR(Pitch(spectrum, kRate), hz, kRate / 2.f / kBins) << hz;
        // the input's own estimate, in whole hertz from bin 1 on
        EXPECT_NEAR(StrongestFrequency(spectrum, 0.01f, kRate / 2), hz, kRate / 2.f / kBins) << hz;
    }
    // A flat spectrum at 0.01 doesn't pass the threshold, so the answer is 0 and not some bin's
    // frequency.
    const std::vector<float> quiet(kBins, 0.01f);
    EXPECT_EQ(Pitch(quiet, kRate), 0);
    EXPECT_EQ(StrongestFrequency(quiet, 0.5f, kRate), 0);
}

// Threshold runs from 0 to 1 and sensitivity from 1 to 500, so 1 is valid for both and 0 only for
// the threshold.
TEST(VoiceLevel, TheStoredRangesIncludeTheirEnds) {
    struct Case {
        float v;
        bool threshold, sensitivity;
    } cases[] = {{0, true, false}, {1, true, true}, {0.5f, true, false}, {-0.01f, false, false}, {1.01f, false, true},
                 {500, false, true}, {500.5f, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ThresholdInRange(c.v), c.threshold) << c.v;
        EXPECT_EQ(SensitivityInRange(c.v), c.sensitivity) << c.v;
    }
}
