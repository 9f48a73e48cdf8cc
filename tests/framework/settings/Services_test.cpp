/*
 * Checks the audio gates, the stored switches, the inventory keys, the run and scene counters and
 * the rating dialog against in-memory prefs. Each test starts from wiped prefs, session and
 * message queue, then loads a scene and gets a fake source to pass to the gates. The services keep
 * static state, so the tests stay independent through the resets in SetUp and TearDown. Inside a
 * test, ResetSession without a prefs wipe plays the part of a new run: stored values outlive it,
 * session values don't. Announcements are read back through a Listener as "channel|message"
 * strings.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Vibration.h"
#include "framework/base/MessageQueue.h"
#include "framework/settings/AudioAgent.h"
#include "framework/settings/AudioSetting.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/settings/InventoryManager.h"
#include "framework/settings/RatingRequestTracker.h"
#include "framework/settings/Statistics.h"
#include "tests/framework/settings/SettingsFixture.h"
#include "tests/support/Driver.h"

using namespace Orvex;

namespace {

using settingstest::Listener;

// Stands in for the runtime's audio source.
struct FakeSource : engine::Component {
    // Raised by the play hook alone, so an unchanged count shows that a gate refused.
    int plays = 0;
    bool muted = false;
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first so that the scene loads below already run against empty prefs and a new
        // session.
        settingstest::FreshStart();
        engine::Vibration::ResetRecord();
        // Both hooks cast without a check, so a live component handed to the gates in these tests
        // has to be a FakeSource.
        AudioAgent::Ops().play = [](engine::Component* c) { ++static_cast<FakeSource*>(c)->plays; };
        AudioAgent::Ops().setMute = [](engine::Component* c, bool m) { static_cast<FakeSource*>(c)->muted = m; };
        engine::SceneRegistry::Register("ServicesScene", [](engine::Scene&) {});
        engine::SceneRegistry::Register("HomeScene", [](engine::Scene&) {});
        // A failed load is fatal here: gtest then skips the test body, which would otherwise use a
        // null source.
        ASSERT_TRUE(driver.LoadScene("ServicesScene"));
        source = engine::GameObject::Create("sfx")->AddComponent<FakeSource>();
    }
    void TearDown() override {
        // The hooks are static and outlive the fixture, so they are emptied here.
        AudioAgent::Ops() = {};
        // The rating tests store a lambda that captures a local counter by reference. It has to go
        // before a later scene load could call it with that local gone.
        RatingRequestTracker::showRateUsDialog() = nullptr;
        MessageQueue::Clear();
        GameSettingManager::ResetSession();
    }
    testsupport::Driver driver;
    FakeSource* source = nullptr;
};

TEST_F(ServicesTest, SwitchesAreDeclaredTrueInOrderOnFirstUse) {
    engine::LogCapture cap;
    EXPECT_TRUE(AudioSetting::IsSoundOn());
    auto e = cap.Entries();
    // Guards the indexing below. The three declarations sit at entries 0, 2 and 4, each followed
    // by an entry this test doesn't look at.
    ASSERT_GE(e.size(), 6u);
    EXPECT_EQ(e[0].text, "ReturnCode OK: Declare Key (SettingKey, music)");
    EXPECT_EQ(e[2].text, "ReturnCode OK: Declare Key (SettingKey, sound)");
    EXPECT_EQ(e[4].text, "ReturnCode OK: Declare Key (SettingKey, vibration)");
}

TEST_F(ServicesTest, PlayGateFollowsTheSwitchAndTheHold) {
    AudioAgent::PlaySoundIfAllowed(source);
    EXPECT_EQ(source->plays, 1);
    AudioSetting::ToggleSound();
    AudioAgent::PlaySoundIfAllowed(source);
    EXPECT_EQ(source->plays, 1);
    AudioSetting::ToggleSound();
    AudioSetting::HoldAudio();
    AudioAgent::PlaySoundIfAllowed(source);
    AudioAgent::PlayMusicIfAllowed(source);
    EXPECT_EQ(source->plays, 1);
    AudioSetting::ReleaseAudio();
    AudioAgent::PlaySoundIfAllowed(source);
    AudioAgent::PlayMusicIfAllowed(source);
    // One play from the start, none while sound was off, none while held, then one sound and one
    // music play after the release: 1 + 2 = 3.
    EXPECT_EQ(source->plays, 3);
    AudioAgent::PlaySoundIfAllowed(nullptr);
    // The Ref outlives its object, and a frame is run after the destruction, so the gate gets a
    // handle to something already gone.
    engine::Ref<FakeSource> held = source;
    engine::Destroy(source->gameObject());
    driver.Step(1);
    AudioAgent::PlaySoundIfAllowed(held);  // destroyed: ignored
}

TEST_F(ServicesTest, EachGateReadsTheStoreAndLogsItsLine) {
    AudioSetting::IsSoundOn();  // declarations out of the way
    engine::LogCapture cap;
    AudioAgent::PlaySoundIfAllowed(source);
    EXPECT_EQ(cap.Count("ReturnCode OK: Get Game Setting key (SettingKey, sound)"), 1u);
    cap.Clear();
    AudioSetting::ToggleSound();
    // Drops whatever the toggle logged, so the two reads counted below belong to the unmute call.
    cap.Clear();
    AudioAgent::UnmuteSoundIfAllowed(source);  // sound off: asked twice
    // The source started unmuted: with sound off, the unmute gate actively mutes it instead of
    // leaving it alone.
    EXPECT_TRUE(source->muted);
    EXPECT_EQ(cap.Count("Get Game Setting key (SettingKey, sound)"), 2u);
}

TEST_F(ServicesTest, UnmuteAndMuteGates) {
    // Starts muted so that a successful unmute is visible as a change.
    source->muted = true;
    AudioAgent::UnmuteMusicIfAllowed(source);
    EXPECT_FALSE(source->muted);
    AudioAgent::MuteSound(source);
    EXPECT_TRUE(source->muted);
    AudioSetting::ToggleMusic();
    AudioAgent::UnmuteMusicIfAllowed(source);
    EXPECT_TRUE(source->muted);
    AudioAgent::MuteSound(nullptr);
    AudioAgent::UnmuteSoundIfAllowed(nullptr);
}

TEST_F(ServicesTest, VibrationGate) {
    AudioAgent::VibrateIfAllowed();
    EXPECT_EQ(engine::Vibration::Count(), 1);
    AudioSetting::HoldAudio();
    AudioAgent::VibrateIfAllowed();
    AudioSetting::ReleaseAudio();
    AudioSetting::ToggleVibration();
    AudioAgent::VibrateIfAllowed();
    // Still the single vibration from the start: the second call met the hold, the third met the
    // switch turned off.
    EXPECT_EQ(engine::Vibration::Count(), 1);
}

TEST_F(ServicesTest, ToggleWhileHeldStoresTheFlipAndAnnouncesAllFalse) {
    Listener l;
    // Held before the listener subscribes, because a hold announces itself too and would add a
    // message to the exact list below.
    AudioSetting::HoldAudio();
    MessageQueue::Subscribe(AudioSetting::kChannel, &l);
    // The return value is the new stored switch, not what can be heard: it flips from true to
    // false even though the hold already silences everything.
    EXPECT_FALSE(AudioSetting::ToggleSound());
    EXPECT_EQ(engine::Prefs::GetString("GSM_SettingKey_sound"), "false");
    // The three words stand for sound, music and vibration, in that order. During a hold they all
    // read False, although the music and vibration switches are still stored as true.
    EXPECT_EQ(l.got, std::vector<std::string>{"AudioSettingNotificationChannel|AudioSettingChanged False False False"});
    AudioSetting::ReleaseAudio();
    // The release announces the stored switches again, so the flip made during the hold shows up
    // now.
    EXPECT_EQ(l.got.back(), "AudioSettingNotificationChannel|AudioSettingChanged False True True");
    EXPECT_TRUE(AudioSetting::ToggleSound());
    EXPECT_FALSE(AudioSetting::ToggleMusic());
    EXPECT_EQ(l.got.back(), "AudioSettingNotificationChannel|AudioSettingChanged True False True");
}

TEST_F(ServicesTest, CallMeWhenAudioSettingChangesCallsNowThenOnEveryChange) {
    Listener now, later;
    AudioSetting::CallMeWhenAudioSettingChanges(&now);
    AudioSetting::CallMeWhenAudioSettingChanges(&later, false);
    AudioSetting::CallMeWhenAudioSettingChanges(nullptr);
    // The immediate call carries an empty channel and an empty message, which is how a receiver
    // can tell it from a real change.
    EXPECT_EQ(now.got, std::vector<std::string>{"|"});
    EXPECT_TRUE(later.got.empty());
    AudioSetting::ToggleSound();
    AudioSetting::HoldAudio();
    AudioSetting::ReleaseAudio();
    // One immediate call plus toggle, hold and release makes 4. The listener registered with false
    // misses the immediate one and gets 3.
    EXPECT_EQ(now.got.size(), 4u);
    EXPECT_EQ(later.got.size(), 3u);
}

TEST_F(ServicesTest, StoredSwitchesSurviveARun) {
    AudioSetting::ToggleVibration();
    GameSettingManager::ResetSession();  // a new run
    EXPECT_FALSE(AudioSetting::IsVibrationOn());
    EXPECT_TRUE(AudioSetting::IsSoundOn());
}

TEST_F(ServicesTest, InventoryAnnouncesOnlyTheFirstEarning) {
    Listener priv, pub;
    MessageQueue::Subscribe(InventoryManager::kPrivateChannel, &priv);
    MessageQueue::Subscribe(InventoryManager::kNotificationChannel, &pub);
    EXPECT_FALSE(InventoryManager::Owns("hat"));
    EXPECT_EQ(InventoryManager::EarnInventoryKey("hat"), DataTypes::ReturnCode::OK);
    // Earning a key twice still returns OK; the repeat shows only in the missing second
    // announcement.
    EXPECT_EQ(InventoryManager::EarnInventoryKey("hat"), DataTypes::ReturnCode::OK);
    EXPECT_TRUE(InventoryManager::Owns("hat"));
    // With false, the key is announced on the private channel but kept off the notification
    // channel.
    InventoryManager::EarnInventoryKey("cap", false);
    EXPECT_EQ(priv.got, (std::vector<std::string>{"InventoryManagerNewItemPrivateChannel|hat", "InventoryManagerNewItemPrivateChannel|cap"}));
    EXPECT_EQ(pub.got, std::vector<std::string>{"InventoryManagerNewItemNotificationChannel|hat"});
    EXPECT_EQ(engine::Prefs::GetString("GSM_InventoryKey_hat"), "true");
    engine::LogCapture cap;
    EXPECT_FALSE(InventoryManager::Owns(" "));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "ReturnCode ERROR_WRONG_PARAMETER"));
}

TEST_F(ServicesTest, StatisticsCountRunsAndSceneLoads) {
    engine::LogCapture cap;
    EXPECT_EQ(Statistics::GetSessionCount(), 1);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "Session ID: 1 "));
    Statistics::ReportSceneLoad("HomeScene");
    Statistics::ReportSceneLoad("HomeScene");
    EXPECT_EQ(Statistics::GetSceneLoadCountInSession("HomeScene"), 2);
    // A scene without a reported load reads as 0.
    EXPECT_EQ(Statistics::GetSceneLoadCountInSession("Pool"), 0);
    GameSettingManager::ResetSession();  // a new run
    EXPECT_EQ(Statistics::GetSceneLoadCountInSession("HomeScene"), 0);
    // The reset clears the per-session count, while the history is kept in the store and still
    // holds both loads.
    EXPECT_EQ(Statistics::GetSceneLoadCountInHistory("HomeScene"), 2);
    EXPECT_EQ(Statistics::GetSessionCount(), 2);
    EXPECT_EQ(engine::Prefs::GetString("GSM_LogKey_Statistics_SessionCount_Total"), "2");
}

TEST_F(ServicesTest, RatingDialogShowsOnceWhenTheRequestedSceneBecomesActive) {
    int shown = 0;
    RatingRequestTracker::showRateUsDialog() = [&] {
        ++shown;
        // The dialog reports its own showing. That raises the show count and is what blocks
        // another dialog in this run.
        RatingRequestTracker::ReportRatingDialogShow();
    };
    RatingRequestTracker::ShowRatingDialogAtNextSceneLoad("HomeScene");
    // Another scene becoming active neither shows the dialog nor uses up the request.
    engine::SceneManager::LoadScene("ServicesScene");
    driver.Step(1);
    EXPECT_EQ(shown, 0);
    engine::SceneManager::LoadScene("HomeScene");
    driver.Step(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(RatingRequestTracker::GetRatingDialogShowCount(), 1);
    // Compared in whole seconds, with 2 seconds of slack for the clock moving on between the
    // showing and this line.
    EXPECT_NEAR(RatingRequestTracker::GetLastRatingDialogShowTime(), static_cast<double>(static_cast<int32_t>(std::time(nullptr))), 2);
    // the request is consumed, and a dialog shown in this run blocks further ones
    RatingRequestTracker::ShowRatingDialogAtNextSceneLoad("ServicesScene");
    engine::SceneManager::LoadScene("ServicesScene");
    driver.Step(1);
    EXPECT_EQ(shown, 1);
}

TEST_F(ServicesTest, RatingRequestIsConsumedEvenWhenARedirectHappened) {
    int shown = 0;
    RatingRequestTracker::showRateUsDialog() = [&] { ++shown; };
    RatingRequestTracker::ReportRatingPageRedirect();
    EXPECT_EQ(RatingRequestTracker::GetRatingPageRedirectCount(), 1);
    RatingRequestTracker::ShowRatingDialogAtNextSceneLoad("HomeScene");
    engine::SceneManager::LoadScene("HomeScene");
    driver.Step(1);
    // The scene matched, but the redirect reported earlier in this run keeps the dialog back.
    EXPECT_EQ(shown, 0);
    GameSettingManager::ResetSession();  // a new run forgets the request and the flag
    RatingRequestTracker::ShowRatingDialogAtNextSceneLoad("HomeScene");
    // HomeScene is already active, so the test leaves it first; the dialog waits for the scene to
    // become active again.
    engine::SceneManager::LoadScene("ServicesScene");
    driver.Step(1);
    engine::SceneManager::LoadScene("HomeScene");
    driver.Step(1);
    EXPECT_EQ(shown, 1);
    // The redirect count is stored, so it survives the new run, unlike the flag that blocked the
    // dialog.
    EXPECT_EQ(RatingRequestTracker::GetRatingPageRedirectCount(), 1);
}

}  // namespace
