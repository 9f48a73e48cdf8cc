/*
 * Checks playback sources from the play head to the final mix, with exact frame counts. A test
 * gives a source a clip, plays it and steps the driver, which mixes 1470 output frames each time;
 * it then reads the play head, the source's own output or spectrum, or the listener's master
 * output. The source's output is taken after its volume but before mute, whereas the master holds
 * what is really sent. The suite names are aliases of one fixture, so they share its set-up and
 * reset. Listener settings and the time scale are static and reach beyond a single source.
 */
#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::FFTWindow;
using namespace audiotest;

// Frames stepped until the source stops (or the limit).
int FramesUntilStopped(testsupport::Driver& d, AudioSource* s, int limit = 1000) {
    // The limit ends the loop for a source that never stops; the result is then the limit itself.
    int n = 0;
    while (s->isPlaying() && n < limit) {
        d.Step();
        ++n;
    }
    return n;
}

using AudioSourcePlayback = AudioTest;

TEST_F(AudioSourcePlayback, PlayAdvancesTimeAndEnds) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
    driver.Step(3);
    // 3 * 1470 = 4410 frames, which is 0.1 s at 44100 Hz.
    EXPECT_EQ(s->timeSamples(), 3 * kFrame);
    EXPECT_NEAR(s->time(), 0.1f, 1e-4f);
    driver.Step(27);
    EXPECT_FALSE(s->isPlaying());  // 30 frames of 1/30 s: the 1 s clip has ended
    // A clip that runs out rewinds its play head to 0 and does not stay at the end.
    EXPECT_FLOAT_EQ(s->time(), 0);
}

struct PitchCase {
    float pitch;
    int clipRate;
    double seconds;  // expected played length of a 1 s clip
};

TEST_F(AudioSourcePlayback, PitchResamplesAndChangesThePlayedLength) {
    // The played length is 1 / pitch, whatever the clip's own rate: resampling to the output rate
    // must cancel that out. Pitch 1.5 gives 0.667 s, or 20 steps.
    const PitchCase cases[] = {{1, 44100, 1}, {2, 44100, 0.5}, {0.5f, 44100, 2}, {1.5f, 44100, 2.0 / 3}, {1, 22050, 1},
                               {2, 22050, 0.5}, {3, 48000, 1.0 / 3}};
    for (const auto& k : cases) {
        auto* s = NewSource();
        // As many frames as the rate, so each clip lasts one second at pitch 1.
        s->SetClip(MakeClip("ramp", k.clipRate, k.clipRate, [](int, int) { return 0.1f; }));
        s->SetPitch(k.pitch);
        s->Play();
        int frames = FramesUntilStopped(driver, s);
        // A stop is seen only between steps, so the count may be off by one step; the tiny extra
        // absorbs floating-point error at that limit.
        EXPECT_NEAR(frames / 30.0, k.seconds, 1.0 / 30 + 1e-9) << "pitch " << k.pitch << " rate " << k.clipRate;
    }
}

TEST_F(AudioSourcePlayback, PitchTwoRaisesTheToneAnOctave) {
    auto* s = NewSource();
    s->SetClip(Sine(1000, 0.5f, 2.0f));
    s->loop = true;
    s->SetPitch(2);
    s->Play();
    driver.Step(4);
    auto bins = s->GetSpectrumData(1024, 0, FFTWindow::BlackmanHarris);
    auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    // Bins are 21.53 Hz wide, so the doubled tone of 2000 Hz falls at 92.9 and peaks in bin 93.
    EXPECT_EQ(peak, std::lround(2000.0 / (22050.0 / 1024)));
}

TEST_F(AudioSourcePlayback, PitchAndVolumeAreClamped) {
    auto* s = NewSource();
    struct Case { float in, volume, pitch; };
    // Volume is held to 0..1 and pitch to 0..3, so 5 becomes 1 and 3. NaN passes no range
    // comparison and needs its own result: silence for volume, normal speed for pitch.
    const Case cases[] = {{-1, 0, 0}, {0.5f, 0.5f, 0.5f}, {2, 1, 2}, {5, 1, 3}, {NAN, 0, 1}};
    for (const auto& k : cases) {
        s->SetVolume(k.in);
        s->SetPitch(k.in);
        EXPECT_FLOAT_EQ(s->volume(), k.volume) << k.in;
        EXPECT_FLOAT_EQ(s->pitch(), k.pitch) << k.in;
    }
}

TEST_F(AudioSourcePlayback, LoopWrapsAndKeepsPlaying) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 0.5f));
    s->loop = true;
    s->Play();
    driver.Step(20);  // 0.667 s into a 0.5 s clip
    EXPECT_TRUE(s->isPlaying());
    // 29400 - 22050 = 7350: the frames beyond the end carry over into the next round, so a loop
    // loses no time.
    EXPECT_EQ(s->timeSamples(), 20 * kFrame - 22050);
}

TEST_F(AudioSourcePlayback, PauseHoldsAndUnPauseResumes) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    s->Play();
    driver.Step(5);
    s->Pause();
    // A paused source does not count as playing, yet it keeps its place, unlike a stopped one.
    EXPECT_FALSE(s->isPlaying());
    driver.Step(10);
    EXPECT_EQ(s->timeSamples(), 5 * kFrame);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    driver.Step(2);
    // The ten paused steps add nothing: 5 steps before and 2 after make 7.
    EXPECT_EQ(s->timeSamples(), 7 * kFrame);
    s->Play();  // restarts from the start
    // Play does not continue from the current place; UnPause is the call for that.
    EXPECT_EQ(s->timeSamples(), 0);
}

TEST_F(AudioSourcePlayback, PausedSourceHoldsItsOneShots) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    s->Play();
    driver.Step(2);
    s->Pause();
    // A one-shot given to a paused source must neither wake it nor move the clip's play head.
    s->PlayOneShot(MakeClip("dc", 4410, kRate, [](int, int) { return 0.25f; }));
    driver.Step(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->timeSamples(), 2 * kFrame);
    s->UnPause();
    driver.Step();
    EXPECT_EQ(s->timeSamples(), 3 * kFrame);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourcePlayback, StopRewindsAndEndsOneShots) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    s->Play();
    // Lasts a second, so after three steps it would still sound if Stop ended the main clip alone.
    s->PlayOneShot(Sine(660, 0.5f, 1.0f));
    driver.Step(3);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->timeSamples(), 0);
    // Stepped again so that the output read below was mixed after the stop.
    driver.Step(2);
    auto out = s->GetOutputData(256, 0);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0; }));
}

TEST_F(AudioSourcePlayback, SetTimeSeeksInsideTheClip) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    s->Play();
    s->SetTime(0.5f);
    EXPECT_EQ(s->timeSamples(), 22050);
    s->SetTime(7);
    // Past the end, the head goes to the last frame, 44099, and not to 44100, which would lie
    // outside the clip.
    EXPECT_EQ(s->timeSamples(), 44099);
    s->SetTime(-1);
    EXPECT_EQ(s->timeSamples(), 0);
}

TEST_F(AudioSourcePlayback, OneShotsOverlapAndCountAsPlaying) {
    auto* s = NewSource();
    auto clip = MakeClip("dc", 4410, kRate, [](int, int) { return 0.25f; });  // 0.1 s
    s->PlayOneShot(clip);
    // The second argument scales this one-shot alone, so the same clip adds 0.25 and 0.125 to the
    // mix.
    s->PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    driver.Step();
    auto out = s->GetOutputData(8, 0);
    for (float v : out) EXPECT_NEAR(v, 0.25f + 0.125f, 1e-6f);
    EXPECT_FLOAT_EQ(s->time(), 0);  // one-shots leave the clip's play head alone
    // The one-shots last exactly three steps, so by the fourth both are over.
    driver.Step(3);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourcePlayback, NewClipStopsThePlayingOne) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    s->Play();
    driver.Step(2);
    // Setting another clip stops the source but does not start the new sound; that takes another
    // Play.
    s->SetClip(Sine(880, 0.5f, 1.0f));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourcePlayback, DisabledOrClipLessSourceDoesNotPlay) {
    engine::LogCapture log;
    auto* s = NewSource();
    s->Play();  // no clip
    EXPECT_FALSE(s->isPlaying());
    s->SetClip(Sine(440, 0.5f, 1.0f));
    s->SetEnabled(false);
    // Play on a disabled source is dropped with a warning. It is not remembered: enabling the
    // source is followed by a new Play below.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "disabled audio source"));
    s->SetEnabled(true);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);  // deactivating stops it
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourcePlayback, PlayOnAwakePlaysWhenEnabled) {
    auto* go = engine::GameObject::Create("Music");
    // Inactive while the clip and the flag are set, so that activation is what starts the sound.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    s->playOnAwake = true;
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourcePlayback, DestroyedSourceLeavesTheMix) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    s->Play();
    // The source is not used after this; the check goes through the listener's output instead.
    engine::Destroy(s->gameObject());
    driver.Step(2);
    std::vector<float> master(256);
    AudioListener::GetOutputData(master, 0);
    EXPECT_TRUE(std::all_of(master.begin(), master.end(), [](float v) { return v == 0; }));
}

// ---------------------------------------------------------------- output and spectrum

using AudioSourceOutput = AudioTest;

TEST_F(AudioSourceOutput, OutputDataIsTheNewestSamples) {
    // a ramp clip: sample i is i / n, so the output tells exactly where playback is
    const int n = kRate;
    auto* s = NewSource();
    s->SetClip(MakeClip("ramp", n, kRate, [n](int i, int) { return static_cast<float>(i) / n; }));
    s->Play();
    driver.Step(5);
    // After 5 steps the newest frame is 7349. A count of 4000 starts at frame 3350, so the history
    // has to reach back over more than one step of 1470.
    for (int count : {1, 256, 1024, 4000}) {
        auto out = s->GetOutputData(count, 0);
        ASSERT_EQ(static_cast<int>(out.size()), count);
        for (int j = 0; j < count; ++j) {
            // The oldest sample comes first, and the last entry is always frame 7349.
            int frame = 5 * kFrame - count + j;
            ASSERT_NEAR(out[static_cast<size_t>(j)], static_cast<float>(frame) / n, 1e-6f) << count << " " << j;
        }
    }
}

TEST_F(AudioSourceOutput, OutputIsAfterVolumeAndBeforeMute) {
    auto* s = NewSource();
    s->SetClip(MakeClip("dc", kRate, kRate, [](int, int) { return 0.5f; }));
    s->SetVolume(0.5f);
    // Mute acts after the point where the source's output is read: analysis still sees 0.5 * 0.5 =
    // 0.25 while the master gets nothing.
    s->mute = true;
    s->Play();
    driver.Step();
    auto out = s->GetOutputData(16, 0);
    for (float v : out) EXPECT_FLOAT_EQ(v, 0.25f);
    std::vector<float> master(16);
    AudioListener::GetOutputData(master, 0);
    for (float v : master) EXPECT_EQ(v, 0.f);  // muted: nothing reaches the speakers
}

TEST_F(AudioSourceOutput, StereoClipKeepsItsChannels) {
    auto* s = NewSource();
    s->SetClip(MakeClip("lr", kRate, kRate, [](int, int ch) { return ch == 0 ? 0.25f : -0.5f; }, 2));
    s->Play();
    driver.Step();
    EXPECT_FLOAT_EQ(s->GetOutputData(1, 0)[0], 0.25f);
    EXPECT_FLOAT_EQ(s->GetOutputData(1, 1)[0], -0.5f);
    engine::LogCapture log;
    // Channels count from 0, so 2 does not exist in the output; the request gives silence and a
    // warning.
    EXPECT_FLOAT_EQ(s->GetOutputData(1, 2)[0], 0.f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no channel 2"));
}

TEST_F(AudioSourceOutput, BeforePlayingAndAfterStoppingOutputIsSilence) {
    auto* s = NewSource();
    auto before = s->GetOutputData(64, 0);
    EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](float v) { return v == 0; }));
    // 4410 frames fill three steps, so the 64 newest samples after the fourth step lie past the
    // clip's end.
    s->SetClip(MakeClip("dc", 4410, kRate, [](int, int) { return 0.5f; }));
    s->Play();
    driver.Step(4);  // 0.1 s clip ended inside the first frame
    auto after = s->GetOutputData(64, 0);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float v) { return v == 0; }));
}

TEST_F(AudioSourceOutput, SpectrumOfAOneKilohertzTonePeaksAtItsBin) {
    const FFTWindow windows[] = {FFTWindow::Rectangular, FFTWindow::Triangle, FFTWindow::Hamming,
                                 FFTWindow::Hanning,     FFTWindow::Blackman, FFTWindow::BlackmanHarris};
    auto* s = NewSource();
    s->SetClip(Sine(1000, 0.5f, 1.0f));
    s->loop = true;
    s->Play();
    driver.Step(3);
    for (int bins : {256, 1024, 4096}) {
        // The bins share the range from 0 to 22050 Hz. With 256 of them 1000 Hz falls at 11.6,
        // with 1024 at 46.4 and with 4096 at 185.8, so the peaks are bins 12, 46 and 186.
        const double width = 22050.0 / bins;
        for (FFTWindow w : windows) {
            auto v = s->GetSpectrumData(bins, 0, w);
            ASSERT_EQ(static_cast<int>(v.size()), bins);
            auto peak = std::max_element(v.begin(), v.end()) - v.begin();
            EXPECT_EQ(peak, std::lround(1000 / width)) << bins << " window " << static_cast<int>(w);
            // a 0.5 sine reads 0.25 on an exact bin, less between bins
            EXPECT_GT(v[static_cast<size_t>(peak)], 0.12f);
            EXPECT_LT(v[static_cast<size_t>(peak)], 0.26f);
        }
    }
}

TEST_F(AudioSourceOutput, TaperedWindowsLeakLessThanRectangular) {
    auto* s = NewSource();
    s->SetClip(Sine(1010, 0.5f, 1.0f));  // between bins, where leakage shows
    s->loop = true;
    s->Play();
    driver.Step(3);
    // Bin 200 is near 4307 Hz, far from the tone around bin 47, so what it holds is leakage.
    auto far = [&](FFTWindow w) { return s->GetSpectrumData(1024, 0, w)[200]; };
    const float rect = far(FFTWindow::Rectangular);
    EXPECT_LT(far(FFTWindow::Hanning), rect / 10);
    EXPECT_LT(far(FFTWindow::Blackman), far(FFTWindow::Hamming));
    EXPECT_LT(far(FFTWindow::BlackmanHarris), rect / 100);
}

TEST_F(AudioSourceOutput, SpectrumSizeMustBeAPowerOfTwoInRange) {
    auto* s = NewSource();
    s->SetClip(Sine(1000, 0.5f, 1.0f));
    s->Play();
    driver.Step(3);
    // 100 and 1000 are no powers of two; 32 and 16384 are, but lie outside the accepted range. A
    // refused size gives no values other than zeros, and for 0 an empty result passes as well.
    for (int bad : {0, 32, 100, 1000, 16384}) {
        engine::LogCapture log;
        auto v = s->GetSpectrumData(bad, 0, FFTWindow::Hanning);
        EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](float x) { return x == 0; })) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "power of two")) << bad;
    }
}

TEST(Spectrum, WindowShapes) {
    struct Case { FFTWindow w; float first, middle; };
    // Hamming does not reach zero at its ends: 0.54 - 0.46 = 0.08. Blackman-Harris ends at
    // 0.00006, which is why its expected value is not 0.
    const Case cases[] = {{FFTWindow::Rectangular, 1, 1},    {FFTWindow::Triangle, 0, 1}, {FFTWindow::Hamming, 0.08f, 1},
                          {FFTWindow::Hanning, 0, 1},        {FFTWindow::Blackman, 0, 1}, {FFTWindow::BlackmanHarris, 0.00006f, 1}};
    for (const auto& k : cases) {
        EXPECT_NEAR(engine::Spectrum::Window(k.w, 0, 257), k.first, 1e-4f) << static_cast<int>(k.w);
        // With the odd length 257, index 128 is the exact centre and 0 and 256 are the two ends,
        // which must match.
        EXPECT_NEAR(engine::Spectrum::Window(k.w, 128, 257), k.middle, 1e-4f) << static_cast<int>(k.w);
        EXPECT_NEAR(engine::Spectrum::Window(k.w, 256, 257), k.first, 1e-4f) << static_cast<int>(k.w);
    }
}

// ---------------------------------------------------------------- listener and mixing

using AudioMixing = AudioTest;

TEST_F(AudioMixing, ListenerVolumeScalesWhatIsSent) {
    auto* a = NewSource("a");
    auto* b = NewSource("b");
    auto dc = [](float v) { return MakeClip("dc", kRate, kRate, [v](int, int) { return v; }); };
    a->SetClip(dc(0.2f));
    b->SetClip(dc(0.3f));
    a->Play();
    b->Play();
    struct Case { float volume, expected; };
    // The two sources add up to 0.2 + 0.3 = 0.5 before the listener's volume. A volume of 3 acts
    // as 1, so the listener cannot amplify.
    const Case cases[] = {{1, 0.5f}, {0.5f, 0.25f}, {0, 0}, {3, 0.5f}};
    for (const auto& k : cases) {
        AudioListener::volume = k.volume;
        // The new volume shows only in output mixed after it was set, hence a step for each case.
        driver.Step();
        std::vector<float> master(4);
        // Reads channel 1 although the clips are mono, so a mono sound has to reach that side at
        // full level.
        AudioListener::GetOutputData(master, 1);
        for (float v : master) EXPECT_NEAR(v, k.expected, 1e-6f) << k.volume;
    }
}

TEST_F(AudioMixing, ListenerPauseHoldsEverySource) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    s->Play();
    driver.Step(2);
    AudioListener::pause = true;
    driver.Step(5);
    // The listener's pause holds the play head without a call to the source, and the source's own
    // output turns silent too.
    EXPECT_EQ(s->timeSamples(), 2 * kFrame);
    auto out = s->GetOutputData(32, 0);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0; }));
    AudioListener::pause = false;
    driver.Step();
    // Playback goes on from the held frame: two steps before the pause and one after make three.
    EXPECT_EQ(s->timeSamples(), 3 * kFrame);
}

TEST_F(AudioMixing, AudioKeepsRealTimeWhenTheGameIsSlowedDown) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    s->Play();
    engine::Time::timeScale = 0;
    driver.Step(3);
    // With the time scale at 0 game time stands still, yet the head moves the full 1470 frames per
    // step.
    EXPECT_EQ(s->timeSamples(), 3 * kFrame);
    // The scale is static, so it is put back for the tests that follow; a failed EXPECT above does
    // not skip this line.
    engine::Time::timeScale = 1;
}

// ---------------------------------------------------------------- the framework's gate

TEST_F(AudioMixing, AgentHooksPlayAndMuteSourcesOnly) {
    auto* s = NewSource();
    s->SetClip(Sine(440, 0.5f, 1.0f));
    AudioSource::PlayFromAgent(s);
    EXPECT_TRUE(s->isPlaying());
    AudioSource::SetMuteFromAgent(s, true);
    EXPECT_TRUE(s->mute);
    AudioSource::SetMuteFromAgent(s, false);
    EXPECT_FALSE(s->mute);
    // anything else is ignored
    AudioSource::PlayFromAgent(nullptr);
    // The transform belongs to the same object as the source, so the last check shows that a call
    // with another component does not reach the source beside it.
    AudioSource::PlayFromAgent(s->transform());
    AudioSource::SetMuteFromAgent(s->transform(), true);
    EXPECT_FALSE(s->mute);
}

}  // namespace
