/*
 * Checks where a clip's samples can come from: an empty clip filled by the caller, a sound
 * generated from the path when no usable file exists, and WAV or OGG files under the resource
 * root. Load is the common entry for the last two, and generated() tells which way it went. Load
 * also caches by path, so tests that need a fresh result clear the cache first. The file tests
 * point the resource root at a temporary folder of their own.
 */
#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/audio/OggWriter.h"

namespace {

using engine::AudioClip;
using namespace audiotest;

// ---------------------------------------------------------------- created clips

TEST(AudioClipCreate, SizesAndSilence) {
    // 441 frames at 22050 Hz last 0.02 s; the length depends on frames, not on the number of
    // channels.
    auto c = AudioClip::Create("c", 441, 2, 22050);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->samples(), 441);
    EXPECT_EQ(c->channels(), 2);
    EXPECT_EQ(c->frequency(), 22050);
    EXPECT_FLOAT_EQ(c->length(), 0.02f);
    EXPECT_FALSE(c->generated());
    EXPECT_TRUE(std::all_of(c->data().begin(), c->data().end(), [](float v) { return v == 0; }));
}

TEST(AudioClipCreate, OutOfRangeSizesAreRefused) {
    struct Case { int samples, channels, frequency; };
    // Zero and negative sizes, nine channels and 200000 Hz are each refused. The last case asks
    // for 2^26 stereo frames, which is 134217728 values.
    const Case cases[] = {{0, 1, 44100}, {-5, 1, 44100}, {10, 0, 44100}, {10, 9, 44100}, {10, 1, 0}, {10, 1, 200000},
                          {1 << 26, 2, 44100}};
    for (const auto& k : cases) {
        // A capture for each case, so an error logged by an earlier case cannot satisfy this one.
        engine::LogCapture log;
        EXPECT_FALSE(AudioClip::Create("bad", k.samples, k.channels, k.frequency)) << k.samples << " " << k.channels;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AudioClip.Create"));
    }
}

TEST(AudioClipData, SetAndGetWrapRoundTheEnd) {
    // Offsets count frames, not values. Written from frame 3, the pair 1, 2 lands in frame 3, then
    // 3, 4 in frame 0 and 5, 6 in frame 1; frame 2 stays silent.
    auto c = AudioClip::Create("c", 4, 2, 8000);
    std::vector<float> in = {1, 2, 3, 4, 5, 6};  // three frames from frame 3: frames 3, 0, 1
    ASSERT_TRUE(c->SetData(in, 3));
    std::vector<float> all(8);
    ASSERT_TRUE(c->GetData(all, 0));
    EXPECT_EQ(all, (std::vector<float>{3, 4, 5, 6, 0, 0, 1, 2}));
    std::vector<float> two(4);
    ASSERT_TRUE(c->GetData(two, 3));
    EXPECT_EQ(two, (std::vector<float>{1, 2, 3, 4}));
}

TEST(AudioClipData, BadOffsetsAndPartialFramesAreRefused) {
    // Three values do not fill whole stereo frames, and frame 4 is one past the last. Each refused
    // call logs once and leaves the clip's data as it was, hence the count of four.
    auto c = AudioClip::Create("c", 4, 2, 8000);
    std::vector<float> three = {1, 2, 3};
    std::vector<float> two = {1, 2};
    engine::LogCapture log;
    EXPECT_FALSE(c->SetData(three, 0));
    EXPECT_FALSE(c->SetData(two, 4));
    EXPECT_FALSE(c->SetData(two, -1));
    EXPECT_FALSE(c->GetData(std::span<float>(three), 0));
    EXPECT_TRUE(std::all_of(c->data().begin(), c->data().end(), [](float v) { return v == 0; }));
    EXPECT_EQ(log.Count("out of range"), 4u);
}

// ---------------------------------------------------------------- generated stand-ins

double Checksum(const AudioClip& c) {
    // The weight, which runs from 1 to 97 and starts again, makes the sum depend on order as well
    // as on content: 0.5 at index 2 adds 500 * 3 = 1500. Rounding to thousandths hides tiny
    // differences in floating-point results.
    double s = 0;
    for (size_t i = 0; i < c.data().size(); ++i) s += std::round(c.data()[i] * 1000) * static_cast<double>(i % 97 + 1);
    return s;
}

TEST(AudioClipGenerated, MissingFileGivesStableAudibleSound) {
    const char* names[] = {"Sounds/basic/move", "Sounds/basic/end", "Sounds/Chicken/death", "Sounds/Arcade/music",
                           "Sounds/x/beep", "Sounds/y/jump"};
    for (const char* n : names) {
        auto a = AudioClip::Load(n);
        ASSERT_TRUE(a) << n;
        EXPECT_TRUE(a->generated()) << n;
        EXPECT_EQ(a->frequency(), 44100);
        EXPECT_EQ(a->channels(), 1);
        EXPECT_GT(a->length(), 0.03f) << n;
        EXPECT_LT(a->length(), 5.f) << n;
        float peak = 0;
        for (float v : a->data()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f) << n;   // audible
        EXPECT_LE(peak, 1.f) << n;
        // the same name makes the same sound, also when made again from scratch
        AudioClip::ClearCache();
        auto b = AudioClip::Load(n);
        // The pointers differ because the cache was emptied, while the samples must be equal.
        EXPECT_NE(a, b);
        EXPECT_EQ(a->data(), b->data()) << n;
    }
}

TEST(AudioClipGenerated, ContentIsPinned) {
    // guards against the stand-ins changing by accident between builds
    // (a click, a chord, a falling thud, a music loop)
    struct Case { const char* name; int samples; double checksum; };
    // At 44100 Hz these sizes are 0.06 s, 0.42 s, 0.32 s and 4 s.
    const Case cases[] = {{"Sounds/basic/move", 2646, 13295}, {"Sounds/basic/end", 18522, 33743},
                          {"Sounds/Chicken/death", 14112, -55311}, {"Sounds/Arcade/music", 176400, 145865}};
    for (const auto& k : cases) {
        auto c = AudioClip::Generate(k.name);
        EXPECT_EQ(c->samples(), k.samples) << k.name;
        // A value that rounds the other way moves the sum by at most 97, so two flips, 194, still
        // pass.
        EXPECT_NEAR(Checksum(*c), k.checksum, 200) << k.name;  // rounding to thousandths may flip a value or two
    }
}

TEST(AudioClipGenerated, DifferentNamesSoundDifferent) {
    auto a = AudioClip::Generate("Sounds/a/jump");
    auto b = AudioClip::Generate("Sounds/b/land");
    EXPECT_NE(a->data(), b->data());
    // The clip is named after the last part of the path.
    EXPECT_EQ(a->name(), "jump");
}

TEST(AudioClipGenerated, LoadIsCachedByPath) {
    // Compares pointers: the second Load must return the very same clip.
    EXPECT_EQ(AudioClip::Load("Sounds/x/one"), AudioClip::Load("Sounds/x/one"));
    EXPECT_NE(AudioClip::Load("Sounds/x/one"), AudioClip::Load("Sounds/x/two"));
}

// ---------------------------------------------------------------- files

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests of this fixture do not share files.
        root = std::filesystem::temp_directory_path() / ("gamehub-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Sounds");
        engine::Resources::SetRoot(root);
        // Clips are cached by path, so one loaded under another root could otherwise be returned
        // here.
        AudioClip::ClearCache();
    }
    void TearDown() override {
        engine::Resources::SetRoot({});
        AudioClip::ClearCache();
        std::error_code ec;
        // With an error code, a folder that cannot be removed does not throw out of the tear-down.
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

TEST_F(AudioClipFiles, WavUnderResourcesIsLoaded) {
    std::vector<float> v;
    for (int i = 0; i < 800; ++i) v.push_back(i % 2 ? 0.5f : -0.25f);  // 400 stereo frames
    // Load is given the path without its extension and has to find the .wav. Even values are the
    // left channel, -0.25, and odd ones the right, 0.5.
    WriteWav(root / "Sounds" / "pop.wav", v, 2, 16000);
    auto c = AudioClip::Load("Sounds/pop");
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->generated());
    EXPECT_EQ(c->name(), "pop");
    EXPECT_EQ(c->channels(), 2);
    EXPECT_EQ(c->frequency(), 16000);
    EXPECT_EQ(c->samples(), 400);
    EXPECT_NEAR(c->Sample(10, 0), -0.25f, 1e-4f);
    EXPECT_NEAR(c->Sample(10, 1), 0.5f, 1e-4f);
}

TEST_F(AudioClipFiles, OggUnderResourcesIsDecoded) {
    std::vector<float> v(8000);  // 0.5 s of 440 Hz at 16 kHz
    for (size_t i = 0; i < v.size(); ++i) v[i] = 0.5f * static_cast<float>(std::sin(6.283185307179586 * 440 * i / 16000.0));
    ASSERT_TRUE(WriteOgg(root / "Sounds" / "tone.ogg", v, 16000));
    auto c = AudioClip::Load("Sounds/tone");
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->generated());
    EXPECT_EQ(c->frequency(), 16000);
    EXPECT_EQ(c->channels(), 1);
    EXPECT_NEAR(c->length(), 0.5f, 0.01f);
    // lossy, but the tone survives: compare the middle of the sound
    double err = 0;
    // The first and last 2000 samples are left out. The limit also catches a shift in time: one
    // sample of delay would alone give a mean error of about 0.055.
    for (int i = 2000; i < 6000; ++i) err += std::fabs(c->Sample(i, 0) - v[static_cast<size_t>(i)]);
    EXPECT_LT(err / 4000, 0.02);
}

TEST_F(AudioClipFiles, UnreadableFileFallsBackToTheGeneratedSound) {
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(root / "Sounds" / "broken.wav") << "not a wav";
    engine::LogCapture log;
    auto c = AudioClip::Load("Sounds/broken");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->generated());
    // The fallback depends on the requested path alone, so it equals what Generate makes for it.
    EXPECT_EQ(c->data(), AudioClip::Generate("Sounds/broken")->data());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "broken.wav"));
}

TEST_F(AudioClipFiles, PathLeavingTheResourcesIsRefused) {
    engine::LogCapture log;
    // The refusal shows as a generated clip, not as a null result.
    auto c = AudioClip::Load("../outside");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->generated());
}

}  // namespace
