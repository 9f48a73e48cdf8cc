/*
 * Drives microphone recording from scripted devices and signals, so that no real hardware is
 * needed. A test installs a script, calls Start to get the clip that is being filled, and steps
 * the driver; each step writes more of the signal and moves the position. Start, IsRecording,
 * GetPosition and End all act on shared static state, so the order of the calls matters within a
 * test. The last tests tie the recording to a source's playback and to the life of a scene.
 */
#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::Microphone;
using engine::MicrophoneScript;
using namespace audiotest;

class MicrophoneTest : public AudioTest {
protected:
    // Replaces the whole scripted source. A test that needs a start delay or failing devices fills
    // in a MicrophoneScript itself.
    void Script(engine::MicrophoneSignal signal, std::vector<std::string> devices = {"Scripted Microphone"}) {
        MicrophoneScript s;
        s.devices = std::move(devices);
        s.signal = std::move(signal);
        Microphone::SetScriptedSource(std::move(s));
    }
};

TEST_F(MicrophoneTest, NoDevicesHeadlessWithoutAScript) {
    EXPECT_TRUE(Microphone::devices().empty());
    engine::LogCapture log;
    // A failed Start returns a null clip and logs an error, and the queries that follow answer
    // false and zero without a recording.
    EXPECT_FALSE(Microphone::Start("", true, 1, 44100));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no microphone"));
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST_F(MicrophoneTest, ScriptListsItsDevices) {
    Script(Microphone::Tone(440, 0.5f), {"Built-in", "Headset"});
    EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"Built-in", "Headset"}));
}

struct PositionCase {
    int frequency;
    int lengthSec;
    bool loop;
    int frames;        // 1/30 s steps
    int position;      // expected afterwards
    bool recording;
};

TEST_F(MicrophoneTest, PositionAdvancesWithTimeAndLoops) {
    // The position is steps * frequency / 30, wrapped at the clip length when looping: 45 steps at
    // 16000 Hz give 24000, which is 8000 in a one-second clip. Without looping, the 30th step
    // fills the clip, and the recording stops with its position back at 0.
    const PositionCase cases[] = {
        {44100, 1, true, 1, 1470, true},     {44100, 1, true, 10, 14700, true}, {44100, 1, true, 30, 0, true},
        {44100, 1, true, 31, 1470, true},    {16000, 1, true, 45, 8000, true},  {44100, 10, true, 60, 88200, true},
        {44100, 1, false, 29, 42630, true},  {44100, 1, false, 30, 0, false},   {44100, 1, false, 40, 0, false},
    };
    for (const auto& k : cases) {
        Script(Microphone::Tone(440, 0.5f));
        auto clip = Microphone::Start("", k.loop, k.lengthSec, k.frequency);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples(), k.lengthSec * k.frequency);
        EXPECT_EQ(clip->frequency(), k.frequency);
        EXPECT_EQ(Microphone::GetPosition(""), 0);
        driver.Step(k.frames);
        EXPECT_EQ(Microphone::GetPosition(""), k.position) << k.frequency << " " << k.lengthSec << " " << k.frames;
        EXPECT_EQ(Microphone::IsRecording(""), k.recording) << k.frames;
        // Ended so the next case begins at 0, since a Start with equal settings joins a recording
        // that is still running.
        Microphone::End("");
    }
}

TEST_F(MicrophoneTest, RecordingHoldsTheSignal) {
    Script(Microphone::Tone(1000, 0.5f));
    auto clip = Microphone::Start("Scripted Microphone", true, 1, 8000);
    // One step is 266.67 frames at 8000 Hz, so the fraction has to be carried for three steps to
    // reach exactly 800.
    driver.Step(3);  // 800 frames
    // The tone has 8 samples per period, so sample 2 is at its peak of 0.5. Index 799 is the last
    // one written.
    for (int i : {0, 1, 2, 3, 100, 799}) EXPECT_NEAR(clip->Sample(i, 0), 0.5f * std::sin(6.2831853 * 1000 * i / 8000), 1e-5f) << i;
    EXPECT_EQ(clip->Sample(800, 0), 0.f);  // not reached yet
}

TEST_F(MicrophoneTest, WavFixturePlaysAsTheInput) {
    auto file = std::filesystem::temp_directory_path() / "gamehub-mic-fixture.wav";
    std::vector<float> v;
    // The two halves have opposite signs, so a sample shows which part of the fixture it came
    // from.
    for (int i = 0; i < 4410; ++i) v.push_back(i < 2205 ? 0.5f : -0.5f);  // 0.1 s
    WriteWav(file, v, 1, 44100);
    auto fixture = AudioClip::LoadFile(file);
    // The file can go at once; the recording below is fed from the loaded clip.
    std::filesystem::remove(file);
    ASSERT_TRUE(fixture);
    Script(Microphone::FromClip(fixture));
    auto clip = Microphone::Start("", true, 1, 44100);
    // Four steps record 5880 frames, enough to reach sample 4420 in the fixture's second round.
    driver.Step(4);
    EXPECT_NEAR(clip->Sample(10, 0), 0.5f, 1e-4f);
    EXPECT_NEAR(clip->Sample(3000, 0), -0.5f, 1e-4f);
    EXPECT_NEAR(clip->Sample(4410 + 10, 0), 0.5f, 1e-4f);  // the fixture loops
}

TEST_F(MicrophoneTest, StartDelayKeepsThePositionAtZero) {
    MicrophoneScript s;
    s.signal = Microphone::Tone(440, 0.5f);
    s.startDelay = 0.5;
    Microphone::SetScriptedSource(s);
    Microphone::Start("", true, 1, 44100);
    // 15 steps are exactly the 0.5 s delay. The device already counts as recording but has
    // delivered nothing; the 16th step brings the first 1470 frames.
    driver.Step(15);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    driver.Step(1);
    EXPECT_EQ(Microphone::GetPosition(""), 1470);
}

TEST_F(MicrophoneTest, UnknownFailingAndBadArgumentsAreRefused) {
    MicrophoneScript s;
    s.devices = {"Good", "Broken"};
    // A failing device is listed like the others but refuses to start, so its error differs from
    // that of an unknown name.
    s.failingDevices = {"Broken"};
    Microphone::SetScriptedSource(s);
    struct Case { const char* device; int length, frequency; const char* log; };
    // The length is refused at 0 and at 3601 seconds, and a frequency of 0 is refused too.
    const Case cases[] = {{"Nope", 1, 44100, "no microphone"}, {"Broken", 1, 44100, "failed to start"},
                          {"Good", 0, 44100, "length"}, {"Good", 3601, 44100, "length"}, {"Good", 1, 0, "frequency"}};
    for (const auto& k : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(Microphone::Start(k.device, true, k.length, k.frequency)) << k.device;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, k.log)) << k.device;
        EXPECT_FALSE(Microphone::IsRecording(k.device));
    }
}

TEST_F(MicrophoneTest, SecondStartWithTheSameSettingsSharesTheRecording) {
    Script(Microphone::Tone(440, 0.5f));
    auto a = Microphone::Start("", true, 1, 44100);
    driver.Step(2);
    // The running recording goes on: the same clip comes back and the position stays at 2940.
    auto b = Microphone::Start("", true, 1, 44100);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Microphone::GetPosition(""), 2 * 1470);
    auto c = Microphone::Start("", true, 2, 44100);  // other settings start over
    EXPECT_NE(a, c);
    EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST_F(MicrophoneTest, EndStopsTheRecording) {
    Script(Microphone::Tone(440, 0.5f));
    auto clip = Microphone::Start("", true, 1, 44100);
    driver.Step(2);
    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    float kept = clip->Sample(100, 0);
    driver.Step(2);
    EXPECT_EQ(clip->Sample(100, 0), kept);
    // Frame 4410 lies past the 2940 recorded before End but within the 5880 that four steps would
    // have filled, so silence proves that writing stopped.
    EXPECT_EQ(clip->Sample(3 * 1470, 0), 0.f);
}

// The capture played through a source is measured (level analysers read it) but never sent to
// the speakers.
TEST_F(MicrophoneTest, SourcePlayingTheRecordingIsMeasuredNotHeard) {
    Script(Microphone::Tone(1000, 0.4f));
    auto* s = NewSource("Chicken");
    s->SetClip(Microphone::Start("", true, 1, 44100));
    s->loop = true;
    // Playback waits for the first captured frames, because a started device may still stand at
    // position 0.
    ASSERT_TRUE(driver.WaitUntil([] { return Microphone::GetPosition("") > 0; }, 150));
    s->Play();
    // 40 steps are 58800 frames, more than the 44100 the clip holds.
    driver.Step(40);  // past the clip's end: the loop goes on over fresh input
    EXPECT_TRUE(s->isPlaying());
    auto out = s->GetOutputData(256, 0);
    float mean = 0;
    for (float v : out) mean += std::fabs(v);
    mean /= 256;
    // The mean is 0.4 * 2 / pi, about 0.255. The 256 samples cover 5.8 periods and not a whole
    // number, hence the wide tolerance.
    EXPECT_NEAR(mean, 0.4f * 2 / 3.14159f, 0.02f);  // the mean absolute value of a sine
    auto bins = s->GetSpectrumData(1024, 0, engine::FFTWindow::Hamming);
    // A bin is 22050 / 1024 = 21.53 Hz wide, so 1000 Hz falls at 46.4 and peaks in bin 46.
    EXPECT_EQ(std::max_element(bins.begin(), bins.end()) - bins.begin(), std::lround(1000 / (22050.0 / 1024)));
    std::vector<float> master(256);
    AudioListener::GetOutputData(master, 0);
    EXPECT_TRUE(std::all_of(master.begin(), master.end(), [](float v) { return v == 0; }));
}

TEST_F(MicrophoneTest, RecordingEndsWithItsScene) {
    engine::SceneRegistry::Register("MicScene", [](engine::Scene&) { engine::GameObject::Create("Mic"); });
    engine::SceneRegistry::Register("OtherScene", [](engine::Scene&) { engine::GameObject::Create("Other"); });
    ASSERT_TRUE(driver.LoadScene("MicScene"));
    // Started after the first scene has loaded, so that it is the change to the second one that
    // ends the recording.
    Script(Microphone::Tone(440, 0.5f));
    Microphone::Start("", true, 1, 44100);
    driver.Step(2);
    EXPECT_TRUE(Microphone::IsRecording(""));
    ASSERT_TRUE(driver.LoadScene("OtherScene"));
    EXPECT_FALSE(Microphone::IsRecording(""));
}

}  // namespace
