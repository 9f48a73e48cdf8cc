// The voice runner played headless at its 60 frames a second: by keys and by scripted
// microphone levels, in turns to the result the hub receives; the forces from standstill, the
// bands as the runner hears them, the failing microphones, the scene's small pieces, the pool,
// the leaderboard and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/GameServices.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "framework/settings/AudioSetting.h"
#include "games/reflex/common/ChickenObstacles.h"
#include "games/reflex/voice_runner/ChickenScreamGameManager.h"
#include "games/reflex/voice_runner/LeaderBoard.h"
#include "games/reflex/voice_runner/MicInput.h"
#include "games/reflex/voice_runner/SceneValues.h"
#include "games/reflex/voice_runner/StageParts.h"
#include "games/reflex/voice_runner/VoiceJump.h"
#include "games/reflex/voice_runner/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/support/Driver.h"

using namespace VoiceRunner;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {

// A sine whose level reads `db` on the runner's scale (0 dB is an rms of 0.1).
float AmplitudeFor(float db) { return 0.1f * std::sqrt(2.f) * std::pow(10.f, db / 20); }

// Drives the runner by keys or by a scripted microphone and follows the turns. Start or StartVoice
// loads the scene; WaitForRun, Score and Meet, or Run for all three, then take it through its
// runs. The helpers read singletons of the loaded scene, so none of them may be used before a
// start.
class VoiceRunnerScene : public ::testing::Test {
protected:
    // The microphone is global and is cleared before the scene loads, so no device scripted by an
    // earlier test is left. Tests that loop over cases call this and TearDown themselves for each
    // case.
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics2D::Install();
        engine::Physics2D::ResetSettings();
        engine::Microphone::Reset();
        RegisterVoiceRunner();
    }
    // Puts back what a test leaves in globals: the scene's 60 frames a second, the scripted
    // microphone and the quit flag that Escape sets.
    void TearDown() override {
        engine::Time::targetFrameRate = 30;
        engine::Microphone::Reset();
        engine::Runtime::quitRequested = false;
    }

    // No microphone unless a test scripts one: the keys alone move the runner.
    void Start(LevelMode mode) {
        // Set before the load, so the scene starts in this mode.
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        ASSERT_NE(M(), nullptr);
        // With the driver stepping 1/60 s as well, frame counts in these tests turn into seconds
        // at 60 to one.
        EXPECT_EQ(engine::Time::targetFrameRate, 60);
        driver->frameSeconds = 1.0 / 60;
    }
    // The signal gives the sample at a time in seconds. Devices named in `failing` are listed but
    // do not record. All of it must be in place before Start, because the scene looks for its
    // microphone while it loads.
    void StartVoice(LevelMode mode, std::function<float(double)> signal, std::vector<std::string> devices = {"Scripted Microphone"},
                    std::vector<std::string> failing = {}) {
        engine::Microphone::SetScriptedSource({.devices = std::move(devices), .signal = std::move(signal), .failingDevices = std::move(failing)});
        Start(mode);
    }
    static ChickenScreamGameManager* M() { return ChickenScreamGameManager::_instance.get(); }
    static VoiceJump* J() { return VoiceJump::_instance.get(); }
    // Uses the found object unchecked, so it is only for a loaded scene.
    static MicInput* Mic() { return engine::GameObject::Find("Microphone")->GetComponent<MicInput>(); }
    static bool Declared() { return GameManager::lastResult().has_value(); }
    // Waits for the run `turn` to be on and the runner standing on the ground.
    void WaitForRun(int turn) {
        // Runs count from 1; 0 is the count-down before the first. GameOver is still true in a
        // count-down, so the turn number alone would let a test begin too early, and a runner in
        // the air does not take a new level.
        ASSERT_TRUE(driver->WaitUntil([turn] { return M()->turnCount == turn && !J()->isDead() && !M()->GameOver && J()->isGrounded; }, 60 * 10))
            << "run " << turn;
    }
    // A thing of `tag` dropped where the runner is: a death, or a point.
    void Meet(const char* tag) {
        engine::GameObject* go = engine::GameObject::Create(std::string("Test") + tag);
        go->SetTag(tag);
        const engine::Vector3 at = J()->transform()->position();
        go->transform()->SetPosition(at);
        // A trigger reports the meeting without pushing the runner off its place.
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.3f, 0.3f});
        box->SetIsTrigger(true);
        // a runner at rest sleeps, and sleeping bodies meet nothing new
        J()->rgb2D->WakeUp();
        // Three frames give physics time to report the contact; the object then goes, and one more
        // frame passes, so the next Meet at the same spot starts with nothing left there.
        driver->Step(3);
        engine::Destroy(go);
        driver->Step(1);
    }
    // Each point has an object of its own, created and destroyed in turn; 0 points drop nothing.
    void Score(int points) {
        for (int i = 0; i < points; ++i) Meet("Score");
    }
    // One run: `points` gates, then a death by enemy or water.
    void Run(int turn, int points, bool byWater) {
        // The points come first, because the death ends the run. The call returns right after it,
        // and the next WaitForRun covers the wait for the following run.
        WaitForRun(turn);
        Score(points);
        Meet(byWater ? "Water" : "Enemy");
    }
    // Empty slots and hidden hearts don't count.
    static int HeartsShown() {
        int n = 0;
        for (auto& h : M()->listHeart) n += h && h->activeSelf() ? 1 : 0;
        return n;
    }
    // The runner's flight after one key from standstill: the highest it rose and how far it came.
    struct Flight {
        float rise = 0, forward = 0;
    };
    // Puts the runner back at the start at rest, lets it settle for half a second, then holds the
    // key for one frame and watches for up to 4 seconds. It stops the watch as soon as the runner
    // has landed.
    Flight Hop(engine::KeyCode key) {
        J()->rgb2D->SetPosition(J()->startPos);
        J()->rgb2D->SetVelocity({0, 0});
        driver->Step(30);
        const engine::Vector3 from = J()->transform()->position();
        Flight f;
        driver->KeyDown(key);
        driver->Step(1);
        driver->KeyUp(key);
        // The runner can still be grounded just after the key. Without this flag the loop would
        // take that for the landing and report no flight at all.
        bool left = false;
        for (int i = 0; i < 240; ++i) {
            driver->Step(1);
            const engine::Vector3 at = J()->transform()->position();
            f.rise = std::max(f.rise, at.y - from.y);
            left = left || !J()->isGrounded;
            // Ground contact with the vertical speed near zero marks a real landing and not a
            // brush with the ground.
            if (left && J()->isGrounded && std::abs(J()->rgb2D->velocity().y) < 0.01f) break;
        }
        // Forward is measured where the flight ended, while the rise is the highest point on the
        // way.
        f.forward = J()->transform()->position().x - from.x;
        return f;
    }

    std::optional<testsupport::Driver> driver;
};

// ---- the forces ----

TEST_F(VoiceRunnerScene, FromStandstillAWalkHopsAJumpClearsAPondAndABigJumpAnEnemy) {
    Start(LevelMode::TWO_PLAYER);
    WaitForRun(1);
    driver->Step(30);
    const Flight walk = Hop(engine::KeyCode::A);
    EXPECT_GT(walk.forward, 0.3f);
    // A walk must stay lower than an enemy, or it would do in place of the big jump.
    EXPECT_LT(walk.rise, SceneValues::kEnemyHeight);
    driver->Step(30);
    const Flight jump = Hop(engine::KeyCode::Q);
    // The pond's width plus the runner's whole diameter, so that both take-off and landing can be
    // clear of the water.
    EXPECT_GT(jump.forward, SceneValues::kPondGapTo - SceneValues::kPondGapFrom + 2 * SceneValues::kRunnerRadius);
    driver->Step(30);
    const Flight big = Hop(engine::KeyCode::Z);
    // The 0.2 is room to spare above the enemy, and the forward check asks for its width plus the
    // runner's diameter.
    EXPECT_GT(big.rise, SceneValues::kEnemyHeight + 0.2f);
    EXPECT_GT(big.forward, SceneValues::kEnemyWidth + 2 * SceneValues::kRunnerRadius);
    EXPECT_GT(big.rise, jump.rise);
    EXPECT_GT(jump.rise, walk.rise);
    EXPECT_EQ(M()->turnCount, 1) << "still the first run: nothing was met";
}

TEST_F(VoiceRunnerScene, TheForwardCapSkipsTheUpwardOne) {
    Start(LevelMode::TWO_PLAYER);
    WaitForRun(1);
    // both too fast: only the forward speed is cut
    J()->rgb2D->SetVelocity({9, 9});
    // Update is called directly, so no physics step can change the speed between setting and
    // reading it.
    J()->Update();
    EXPECT_FLOAT_EQ(J()->rgb2D->velocity().x, J()->maxSpeed);
    EXPECT_FLOAT_EQ(J()->rgb2D->velocity().y, 9);
    J()->rgb2D->SetVelocity({1, 9});
    // Now only the upward speed is too high, and it is cut to its own limit.
    J()->Update();
    EXPECT_FLOAT_EQ(J()->rgb2D->velocity().x, 1);
    EXPECT_FLOAT_EQ(J()->rgb2D->velocity().y, J()->maxSpeedJ);
}

// ---- the level as the runner hears it ----

class VoiceRunnerVoice : public VoiceRunnerScene {
protected:
    // The recording plays `db` (a tone of 440 Hz) from when the test sets it; silence before.
    void StartLevels(LevelMode mode) {
        // Test and signal share this one number, so SetLevel changes the tone while the scene is
        // already recording. Values under -500 stand for silence.
        level_ = std::make_shared<float>(-1000);
        auto level = level_;
        StartVoice(mode, [level](double t) { return *level < -500 ? 0.f : AmplitudeFor(*level) * std::sin(2 * 3.14159265f * 440 * static_cast<float>(t)); });
    }
    void SetLevel(float db) { *level_ = db; }
    // The level steady at `db` (the runner deaf while it rises), the runner still at the start.
    void Settle(float db) {
        // On its way from silence to 3 dB the reading may pass through the lower bands; a runner
        // that listened would walk or jump before the level is steady.
        J()->SetIsDead(true);
        SetLevel(db);
        // Silence is never read as -1000 but as the floor of -160.
        const float reads = db < -500 ? -160 : db;
        ASSERT_TRUE(driver->WaitUntil([reads] { return std::abs(AudioVisualizer::_instance->dbValue - reads) < 0.5f; }, 30));
        // The runner is put back only now, with the level already steady, and gets its hearing
        // back last, once it stands at rest.
        J()->rgb2D->SetPosition(J()->startPos);
        J()->rgb2D->SetVelocity({0, 0});
        ASSERT_TRUE(driver->WaitUntil([] { return J()->isGrounded; }, 60));
        driver->Step(5);
        J()->SetIsDead(false);
    }
    std::shared_ptr<float> level_;
};

// Levels of -8.5 and -0.5 lie in the gaps between bands and -45 lies below the walk, so none of
// them may move the runner; -20, -4.5 and 3 are a walk, a jump and a big jump.
TEST_F(VoiceRunnerVoice, EachBandMovesTheRunnerAsItsKeyDoesAndTheGapsStandStill) {
    StartLevels(LevelMode::TWO_PLAYER);
    WaitForRun(1);
    struct Case {
        float db;
        bool moves;
        float minRise;
    } cases[] = {{-8.5f, false, 0}, {-0.5f, false, 0}, {-20, true, 0}, {-4.5f, true, 0.5f}, {3, true, 0.8f}, {-45, false, 0}, {-1000, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.db);
        Settle(c.db);
        // Taken after Settle, so only what the steady level does is measured, over the half second
        // that follows.
        const float x = J()->transform()->position().x, y = J()->transform()->position().y;
        float rise = 0;
        for (int i = 0; i < 30; ++i) {
            driver->Step(1);
            rise = std::max(rise, J()->transform()->position().y - y);
        }
        // Compared as a yes or no, so a case that should stand still fails if it moves, just as a
        // mover fails if it doesn't.
        EXPECT_EQ(J()->transform()->position().x - x > 0.05f, c.moves);
        EXPECT_GE(rise, c.minRise);
        if (!c.moves) {
            // Standing still also means no hop on the spot.
            EXPECT_NEAR(rise, 0, 0.01f);
        }
        // A death would start another run in the middle of the table and spoil the cases after it.
        ASSERT_EQ(M()->turnCount, 1) << "the start ground holds every case";
    }
}

TEST_F(VoiceRunnerVoice, InTheAirTheLevelIsNotReadAgain) {
    StartLevels(LevelMode::TWO_PLAYER);
    WaitForRun(1);
    // 3 dB is a big jump, which leaves enough time in the air for the level to change and be
    // measured.
    Settle(3);
    ASSERT_TRUE(driver->WaitUntil([] { return J()->transform()->position().y > J()->startPos.y + 0.3f; }, 30));
    ASSERT_FALSE(J()->isGrounded);
    const float heard = J()->dbVal;
    EXPECT_NEAR(heard, 3, 0.5f);
    EXPECT_EQ(J()->txtDb->text.empty(), false);
    SetLevel(-20);
    driver->Step(10);
    // The analyser has already followed the change to -20, so the old dbVal is the runner's own
    // doing and not a late reading.
    ASSERT_NEAR(AudioVisualizer::_instance->dbValue, -20, 0.5f);
    // Checked again after the ten frames: had the runner landed, it would be free to take the new
    // level.
    ASSERT_FALSE(J()->isGrounded);
    EXPECT_FLOAT_EQ(J()->dbVal, heard);
}

TEST_F(VoiceRunnerVoice, AQuietRoomStandsStill) {
    // a noise floor about -70 dBFS: it reads near -50 here, below the walk's -40
    StartVoice(LevelMode::TWO_PLAYER, [](double t) { return 0.000447f * std::sin(static_cast<float>(t) * 12345.f) * std::sin(static_cast<float>(t) * 777.f) * 2; });
    WaitForRun(1);
    driver->Step(30);
    const float x = J()->transform()->position().x;
    driver->StepSeconds(2);
    // Below the walk's lower end, but above -60 in the next check, which shows that the noise
    // really was recorded and the runner isn't still for lack of a microphone.
    EXPECT_LT(AudioVisualizer::_instance->dbValue, SceneValues::kStartWalk);
    EXPECT_GT(AudioVisualizer::_instance->dbValue, -60);
    EXPECT_NEAR(J()->transform()->position().x, x, 0.01f);
}

TEST_F(VoiceRunnerVoice, TheAnalyserReadsATonesPitchAndFillsTheMeter) {
    StartLevels(LevelMode::TWO_PLAYER);
    WaitForRun(1);
    SetLevel(-20);
    ASSERT_TRUE(driver->WaitUntil([] { return std::abs(AudioVisualizer::_instance->dbValue + 20) < 0.5f; }, 60)) << AudioVisualizer::_instance->dbValue;
    // The meter shows the distance below zero: -20 dB fills 0.2.
    EXPECT_NEAR(AudioVisualizer::_instance->micGraphicUI->fillAmount(), 0.2f, 0.01f);
    // too quiet a tone for the spectrum's threshold has no pitch; a loud one has its own
    EXPECT_EQ(AudioVisualizer::_instance->pitchValue, 0);
    SetLevel(3);
    ASSERT_TRUE(driver->WaitUntil([] { return std::abs(AudioVisualizer::_instance->dbValue - 3) < 0.5f; }, 60));
    // The tolerance is wide because the pitch is read from the spectrum, whose bins are many hertz
    // apart.
    EXPECT_NEAR(AudioVisualizer::_instance->pitchValue, 440, 30);
    EXPECT_EQ(AudioVisualizer::_instance->micGraphicUI->fillAmount(), 0) << "0 dB and above show empty";
}

// ---- the microphone's failures ----

TEST_F(VoiceRunnerScene, FailingMicrophonesSayWhyAndShowTheKeysMessage) {
    // Each row gives the devices listed, those that fail, the stored index and the log line
    // expected. Index 0 with no device is only a warning, while an index outside a list that has
    // devices is an error.
    struct Case {
        const char* name;
        std::vector<std::string> devices, failing;
        int stored;
        engine::LogLevel level;
        std::string line;
    } cases[] = {
        {"no device", {}, {}, 0, engine::LogLevel::Warning, "Chỉ số microphone không hợp lệ: 0"},
        {"stored index out of range", {"Desk"}, {}, 3, engine::LogLevel::Error, "Chỉ số microphone không hợp lệ: 3"},
        {"below zero", {"Desk"}, {}, -1, engine::LogLevel::Error, "Chỉ số microphone không hợp lệ: -1"},
        {"does not record", {"Broken"}, {"Broken"}, 0, engine::LogLevel::Warning, "Broken doesn't work!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Starts before the scene loads, as the lines are written while it does.
        engine::LogCapture log;
        // Stored before the load too, so that the scene finds this index when it starts.
        MicSettingsStore::SetMicrophone(c.stored);
        // The signal is loud, 0.5 or about 14 dB on this scale. If a device were recorded after
        // all, the runner would make big jumps and the reading would not stay at -160.
        StartVoice(LevelMode::TWO_PLAYER, [](double) { return 0.5f; }, c.devices, c.failing);
        EXPECT_TRUE(log.Contains(c.level, c.line));
        EXPECT_TRUE(Mic()->noMicrophoneMessage->activeSelf());
        EXPECT_FALSE(Mic()->micDropdown->gameObject()->activeSelf()) << "one device or none: nothing to choose";
        // the keys still run
        WaitForRun(1);
        const float x = J()->transform()->position().x;
        driver->PressKey(engine::KeyCode::A);
        driver->Step(20);
        EXPECT_GT(J()->transform()->position().x, x);
        EXPECT_EQ(AudioVisualizer::_instance->dbValue, -160);
        // Clears the scripted devices before the next row boots.
        TearDown();
    }
}

TEST_F(VoiceRunnerScene, ADesktopWithSeveralInputsPicksOneAndKeepsIt) {
    engine::LogCapture log;
    // Two working devices and nothing stored: the first one, Desk, is recorded and the list is
    // shown.
    StartVoice(LevelMode::TWO_PLAYER, [](double) { return 0.2f; }, {"Desk", "Headset"});
    engine::Dropdown* dd = Mic()->micDropdown.get();
    ASSERT_NE(dd, nullptr);
    ASSERT_TRUE(dd->gameObject()->activeSelf());
    ASSERT_EQ(dd->options.size(), 2u);
    driver->Step(5);
    EXPECT_TRUE(log.Contains("recording started with Desk"));
    EXPECT_FALSE(Mic()->noMicrophoneMessage->activeSelf());
    // The choice has to do three things: store the index, start the new device and stop the old
    // one.
    dd->SetValue(1);
    driver->Step(5);
    EXPECT_EQ(MicSettingsStore::GetMicrophone(), 1);
    EXPECT_TRUE(log.Contains("recording started with Headset"));
    EXPECT_TRUE(engine::Microphone::IsRecording("Headset"));
    EXPECT_FALSE(engine::Microphone::IsRecording("Desk"));
}

TEST_F(VoiceRunnerScene, TheStoreKeepsOnlyValuesInRange) {
    engine::LogCapture log;
    MicSettingsStore::SetThreshold(0.5f);
    // A value out of range is refused with an error and the stored one stays, so 0.5 is still read
    // after 1.5 was offered.
    MicSettingsStore::SetThreshold(1.5f);
    EXPECT_FLOAT_EQ(MicSettingsStore::GetThreshold(), 0.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Threshold out of range"));
    MicSettingsStore::SetSensitivity(250);
    MicSettingsStore::SetSensitivity(0.5f);
    EXPECT_FLOAT_EQ(MicSettingsStore::GetSensitivity(), 250);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sensitivity out of range"));
    // Never stored in this test, so this is the index read by default.
    EXPECT_EQ(MicSettingsStore::GetMicrophone(), 0);
}

// ---- turns and results ----

TEST_F(VoiceRunnerScene, TwoPeoplePlayThreeRunsEachByEnemyAndWaterToTheBetterBest) {
    Start(LevelMode::TWO_PLAYER);
    // the count-down first: nothing runs
    driver->Step(60);
    // GameOver is already true before the first run, so it means that no run is on, not that the
    // game has ended.
    EXPECT_TRUE(M()->GameOver);
    EXPECT_EQ(M()->turnCount, 0);
    // The first three runs are blue's and the last three red's. The hearts are the runs a side
    // still has, this one included, so they go 3, 2, 1 and start again at 3 for red.
    struct RunCase {
        int points;
        bool byWater;
        int hearts;
        bool blue;
    } runs[] = {{2, true, 3, true}, {5, false, 2, true}, {1, true, 1, true}, {3, false, 3, false}, {4, true, 2, false}, {1, false, 1, false}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        WaitForRun(i + 1);
        EXPECT_EQ(HeartsShown(), runs[i].hearts);
        EXPECT_EQ(M()->isBluePlayer, runs[i].blue);
        // WaitForRun may return a little after the run began, hence 58 to 60.
        EXPECT_EQ(M()->countdownTime <= 60 && M()->countdownTime >= 58, true);
        if (i == 3) {
            // As red's first run begins, the best of blue's 2, 5 and 1 stands.
            EXPECT_EQ(M()->topScoreUi->text, "5");
        }
        Run(i + 1, runs[i].points, runs[i].byWater);
    }
    ASSERT_TRUE(driver->WaitUntil(Declared, 120));
    const MultiplayerGames::GameResult r = *GameManager::lastResult();
    EXPECT_FALSE(r.isDraw);
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    // Only each side's best run counts, not the sum: 5 for blue and 4 for red.
    EXPECT_EQ(r.scores, (std::array<int, 4>{5, 4, 0, 0}));
    EXPECT_EQ(r.delay, -1);
    EXPECT_FALSE(r.force4Player);
    EXPECT_EQ(M()->scoreUiRed->text, "4");
    EXPECT_TRUE(M()->isShowedResult);
    // the result is final: the runner no longer reacts
    const float x = J()->transform()->position().x;
    // The big jump's key would throw a live runner well beyond the 0.05 allowed here.
    driver->PressKey(engine::KeyCode::Z);
    driver->Step(30);
    EXPECT_NEAR(J()->transform()->position().x, x, 0.05f);
}

TEST_F(VoiceRunnerScene, EqualBestsDrawAndTheRedBestIsRedsAlone) {
    // The rows are no points at all, equal bests made in different runs, and a red win made only
    // in its last run. The second shows that red's 3 is compared with blue's best and that neither
    // is added up.
    struct Case {
        int blue[3], red[3];
        bool draw;
        Player winner;
        int blueBest, redBest;
    } cases[] = {{{0, 0, 0}, {0, 0, 0}, true, Player::PLAYER_5, 0, 0},
                 {{3, 1, 0}, {2, 3, 1}, true, Player::PLAYER_5, 3, 3},
                 {{1, 2, 0}, {0, 0, 4}, false, Player::PLAYER_2, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blueBest * 10 + c.redBest);
        SetUp();
        Start(LevelMode::TWO_PLAYER);
        // Water and enemy alternate as the cause of death, so the outcome cannot hang on one of
        // them.
        for (int i = 0; i < 3; ++i) Run(i + 1, c.blue[i], i % 2 == 0);
        for (int i = 0; i < 3; ++i) Run(i + 4, c.red[i], i % 2 == 1);
        ASSERT_TRUE(driver->WaitUntil(Declared, 120));
        const MultiplayerGames::GameResult r = *GameManager::lastResult();
        EXPECT_EQ(r.isDraw, c.draw);
        // A draw has no winner to check, so the Player in those rows is not used.
        if (!c.draw) {
            EXPECT_EQ(r.winner, c.winner);
        }
        EXPECT_EQ(r.scores, (std::array<int, 4>{c.blueBest, c.redBest, 0, 0}));
        TearDown();
    }
}

TEST_F(VoiceRunnerScene, ARedRunThatLastsSixtySecondsEndsTheGame) {
    Start(LevelMode::TWO_PLAYER);
    Run(1, 1, true);
    Run(2, 0, false);
    // a blue run that lasts the minute leads on to the next
    WaitForRun(3);
    Score(2);
    // One second more than a run's 60. The runner stands still all the while, so it is the clock
    // that ends the run and not a death.
    driver->StepSeconds(61);
    WaitForRun(4);
    EXPECT_FALSE(M()->isBluePlayer);
    EXPECT_EQ(M()->topScoreUi->text, "2");
    // Brings red level with blue's best of 2.
    Score(2);
    EXPECT_FALSE(Declared());
    ASSERT_TRUE(driver->WaitUntilSeconds(Declared, 61));
    // Red had two runs left, yet its first one running out of time ends the game, with the 2 to 2
    // counted as a draw.
    EXPECT_EQ(M()->turnCount, 4) << "the first red run";
    EXPECT_TRUE(GameManager::lastResult()->isDraw);
    EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{2, 2, 0, 0}));
    EXPECT_EQ(J()->txtCountdown->text, "0");
}

TEST_F(VoiceRunnerVoice, TheComputersRunsIgnoreTheMicrophoneButNotTheKeysAndPlayThroughThePause) {
    StartLevels(LevelMode::VS_COMPUTER);
    // Blue's runs bring 0, 1 and 2 points, so its best is 2 before the computer takes over.
    for (int i = 0; i < 3; ++i) Run(i + 1, i, true);
    WaitForRun(4);
    EXPECT_TRUE(M()->playWithBot);
    // the microphone shouts, the computer's runner does not hear it
    SetLevel(5);
    driver->Step(20);
    EXPECT_NEAR(AudioVisualizer::_instance->dbValue, 5, 0.5f);
    // 5 dB would be a big jump for a listening runner. The analyser hears it, while the runner's
    // own value stays at -100.
    EXPECT_EQ(J()->dbVal, -100);
    SetLevel(-1000);
    // a key still moves it
    ASSERT_TRUE(driver->WaitUntil([] { return J()->isGrounded; }, 300));
    const float x = J()->transform()->position().x;
    driver->PressKey(engine::KeyCode::A);
    driver->Step(20);
    EXPECT_GT(J()->transform()->position().x, x);
    // from 2 s into the run the computer pushes at random
    driver->StepSeconds(2);
    EXPECT_NE(M()->randomForceRoutine, nullptr);
    reflextest::OpenPause(*driver);
    // Read once the pause is open, so frames spent opening it don't count against the clock.
    const int clock = M()->countdownTime;
    driver->StepSeconds(3);
    EXPECT_EQ(M()->countdownTime, clock) << "the run clock stands under the pause";
    reflextest::ClosePause(*driver);
    // Ends the computer's first run without any point scored on purpose, so its best comes from
    // run 5, with 3 against blue's 2.
    Meet("Enemy");
    Run(5, 3, true);
    Run(6, 1, false);
    ASSERT_TRUE(driver->WaitUntil(Declared, 120));
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
    EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{2, 3, 0, 0}));
}

TEST_F(VoiceRunnerScene, EscapeQuitsTheProgram) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_FALSE(engine::Runtime::quitRequested);
    // The key only raises a flag, which the test can read without the process ending; TearDown
    // clears it.
    driver->PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(engine::Runtime::quitRequested);
}

TEST_F(VoiceRunnerScene, F1NamesTheRunnersKeys) {
    Start(LevelMode::TWO_PLAYER);
    const auto lines = engine::SeatKeys::HelpLines();
    // Only the second line names this game's keys, but the count makes sure nothing else is listed
    // for it.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Seat 1: Q jump, Z big jump, A walk");
}

// ---- dying ----

TEST_F(VoiceRunnerScene, AnEnemyMetWhileDeadChangesNothingAndAPointWhileFallingCounts) {
    Start(LevelMode::TWO_PLAYER);
    WaitForRun(1);
    Meet("Enemy");
    EXPECT_TRUE(J()->isDead());
    EXPECT_TRUE(M()->GameOver);
    EXPECT_EQ(J()->eye->sprite, J()->deadEyeSpr);
    // A second enemy must not use up another run: WaitForRun(2) below would time out if the turn
    // went on to 3.
    Meet("Enemy");
    Meet("Score");
    // The point was met after the death and still counts; it is then shown as the best when the
    // next run starts.
    EXPECT_EQ(M()->score, 1);
    WaitForRun(2);
    EXPECT_EQ(M()->topScoreUi->text, "1");
    // The dead eye is worn only until the next run.
    EXPECT_EQ(J()->eye->sprite, J()->eyeSprite);
    // water: the runner falls through the level and the splash goes 1.5 s later
    Meet("Water");
    // As a trigger the collider no longer rests on the ground, which lets the runner sink.
    EXPECT_TRUE(J()->col2d->isTrigger());
    EXPECT_NE(engine::GameObject::Find("Splash(Clone)"), nullptr);
    driver->StepSeconds(1.6);
    EXPECT_EQ(engine::GameObject::Find("Splash(Clone)"), nullptr);
    WaitForRun(3);
    // It has to be solid again, or the runner would fall through the start ground in the new run.
    EXPECT_FALSE(J()->col2d->isTrigger());
}

// ---- the scene's pieces ----

TEST_F(VoiceRunnerScene, TheShakeRunsFullForThreeQuartersKeepsYTenTimesSmallerAndRestarts) {
    struct Case {
        float p, damper;
    } cases[] = {{0, 1}, {0.5f, 1}, {0.75f, 1}, {0.875f, 0.5f}, {1, 0}, {1.5f, 0}};
    // The strength is full up to three quarters of the time and then falls in a straight line to
    // 0: at 0.875, halfway through the last quarter, it is 0.5. Past the end it stays at 0.
    for (const Case& c : cases) EXPECT_NEAR(SimpleCameraShake::Damper(c.p), c.damper, 1e-5f) << c.p;
    Start(LevelMode::TWO_PLAYER);
    SimpleCameraShake* shake = SimpleCameraShake::_instance.get();
    ASSERT_NE(shake, nullptr);
    auto* follow = shake->GetComponent<ObjectFollow>();
    // The follower moves the same camera, so it is switched off to leave only the shake in the
    // measured steps.
    follow->SetEnabled(false);
    float maxX = 0, maxY = 0;
    shake->StartShake();
    engine::Vector3 last = shake->transform()->position();
    for (int i = 0; i < 20; ++i) {
        driver->Step(1);
        const engine::Vector3 at = shake->transform()->position();
        // Steps are measured from one frame to the next, so the bounds hold for a single frame's
        // move and not for the distance from the start.
        maxX = std::max(maxX, std::abs(at.x - last.x));
        maxY = std::max(maxY, std::abs(at.y - last.y));
        last = at;
    }
    EXPECT_GT(maxX, 0.02f);
    EXPECT_LE(maxX, 0.1f + 1e-5f);
    // A tenth of the limit for x.
    EXPECT_LE(maxY, 0.01f + 1e-5f);
    EXPECT_TRUE(shake->shaking());
    shake->StartShake();  // again from full strength
    // The first shake ran for 20 frames, a third of a second. At 0.4 s more it would be over by
    // itself, as the check at 0.6 s shows, so still shaking here proves that the restart counted
    // from zero.
    driver->StepSeconds(0.4);
    EXPECT_TRUE(shake->shaking());
    driver->StepSeconds(0.2);
    EXPECT_FALSE(shake->shaking());
}

TEST_F(VoiceRunnerScene, TheFollowerTheRemoverAndTheScrollersAcrossRuns) {
    Start(LevelMode::TWO_PLAYER);
    WaitForRun(1);
    auto* camera = SimpleCameraShake::_instance->transform();
    // carried along above the ground, as a long run would take it
    J()->rgb2D->SetIsKinematic(true);
    for (int i = 0; i < 240; ++i) {
        // 240 steps of 0.05 make 12 units, which is why the runner must be past 10 afterwards.
        J()->rgb2D->MovePosition({J()->rgb2D->position().x + 0.05f, J()->startPos.y + 2});
        driver->Step(1);
    }
    // A second at rest lets the camera catch up before its distance is measured.
    driver->Step(60);
    J()->rgb2D->SetIsKinematic(false);
    const float runnerX = J()->transform()->position().x;
    EXPECT_GT(runnerX, 10);
    EXPECT_NEAR(camera->position().x, runnerX + SceneValues::kCameraLead, 0.6f);
    EXPECT_NEAR(camera->position().y, 0, 0.02f);  // a shake may still be fading
    EXPECT_EQ(camera->position().z, -10);
    // ground passed behind the view is off, ahead it is on
    int behindOn = 0, aheadOn = 0;
    for (auto& piece : M()->m_stageSpawnPoolUsed) {
        // Pieces already put away are skipped, and in the others only children tagged as ground
        // are counted.
        if (!piece || !piece->activeSelf()) continue;
        for (int i = 0; i < piece->transform()->childCount(); ++i) {
            engine::GameObject* child = piece->transform()->GetChild(i)->gameObject();
            if (!child->CompareTag("Ground") || !child->activeSelf()) continue;
            const float x = child->transform()->position().x;
            if (x < camera->position().x - 4.5f) ++behindOn;
            if (x > camera->position().x) ++aheadOn;
        }
    }
    EXPECT_EQ(behindOn, 0);
    // Without this, having no ground out at all would also pass the check on the ground behind.
    EXPECT_GT(aheadOn, 0);
    // the clouds stop with the run and move again with the next
    ScrollingObject* cloud = M()->scrollers.front().get();
    EXPECT_FLOAT_EQ(cloud->body->velocity().x, SceneValues::kCloudSpeed);
    Meet("Enemy");
    // The death alone stops the cloud; the speed returns only with the next run.
    EXPECT_FLOAT_EQ(cloud->body->velocity().x, 0);
    WaitForRun(2);
    driver->Step(2);
    EXPECT_FLOAT_EQ(cloud->body->velocity().x, SceneValues::kCloudSpeed);
    for (auto& piece : M()->m_stageSpawnPoolUsed)
        if (piece && piece->activeSelf()) {
            // The first run went past 10 and left pieces far ahead. Any of them still out would
            // lie beyond 8.
            EXPECT_LT(piece->transform()->position().x, 8) << "only this run's pieces are out";
        }
}

TEST_F(VoiceRunnerScene, WithNoFreePieceFiveMoreComeAndAFallenPlankComesBackWhole) {
    Start(LevelMode::TWO_PLAYER);
    WaitForRun(1);
    // An active piece counts as taken, so this leaves the pool with none to give.
    for (auto& piece : M()->m_stageSpawnPool) piece->SetActive(true);
    const size_t before = M()->m_stageSpawnPool.size();
    const size_t used = M()->m_stageSpawnPoolUsed.size();
    // The jump carries the runner forward, so that the stage needs another piece.
    driver->PressKey(engine::KeyCode::Q);
    ASSERT_TRUE(driver->WaitUntil([before] { return M()->m_stageSpawnPool.size() == before + 5; }, 300));
    // The frame that finds the pool empty only fills it; placing a piece is left to a later one.
    EXPECT_EQ(M()->m_stageSpawnPoolUsed.size(), used) << "nothing placed in that frame";
    ASSERT_TRUE(driver->WaitUntil([used] { return M()->m_stageSpawnPoolUsed.size() > used; }, 600));
    // a plank that fell: placed anew, it is in its place with no body
    engine::GameObject* bridge = nullptr;
    for (auto& piece : M()->m_stageSpawnPool)
        if (piece->name().find("Bridge") != std::string::npos) bridge = piece.get();
    // The loop above keeps the last bridge in the pool; without one the rest of the test has
    // nothing to look at.
    ASSERT_NE(bridge, nullptr);
    engine::Transform* plank = bridge->transform()->Find("Plank");
    auto* wood = plank->GetComponent<MultiplayerGames::WoodChickenGame>();
    // out on its own, so that the plank falls clear of the other pieces
    bridge->transform()->SetPosition({40, 0, 0});
    bridge->SetActive(true);
    // Falling gives the plank a body, and two seconds later it has to be clearly below its place.
    wood->Fall();
    driver->Step(120);
    EXPECT_LT(plank->localPosition().y, wood->posWood.y - 0.1f);
    // Every other piece is made busy, so the next one placed can only be this bridge.
    for (auto& piece : M()->m_stageSpawnPool) piece->SetActive(piece.get() != bridge);
    driver->PressKey(engine::KeyCode::Z);
    ASSERT_TRUE(driver->WaitUntil([bridge] { return bridge->activeSelf(); }, 600));
    // Back on its stored place to within a hair, and without the body, which would make it fall
    // again at once.
    EXPECT_NEAR(plank->localPosition().x, wood->posWood.x, 1e-5f);
    EXPECT_NEAR(plank->localPosition().y, wood->posWood.y, 1e-5f);
    EXPECT_EQ(plank->GetComponent<engine::Rigidbody2D>(), nullptr);
}

TEST_F(VoiceRunnerScene, TheSoundsAskTheSoundSetting) {
    Start(LevelMode::TWO_PLAYER);
    AudioManager* sounds = AudioManager::_instance.get();
    ASSERT_NE(sounds, nullptr);
    // Played once with the sound on, so that silence in the loop below means the setting was asked
    // and not that the source cannot play.
    sounds->PlayJump();
    EXPECT_TRUE(sounds->source->isPlaying());
    sounds->source->Stop();
    Orvex::AudioSetting::ToggleSound();
    ASSERT_FALSE(Orvex::AudioSetting::IsSoundOn());
    // Each of the four sounds has its own method and must ask the setting itself, so each is
    // called with the sound off.
    for (void (AudioManager::*play)() : {&AudioManager::PlayJump, &AudioManager::PlayWaterSplash, &AudioManager::PlayRecrod, &AudioManager::PlayGameOver}) {
        (sounds->*play)();
        EXPECT_FALSE(sounds->source->isPlaying());
    }
    // The setting is shared, so it is switched back on for the tests that follow.
    Orvex::AudioSetting::ToggleSound();
}

// ---- the extras nothing calls ----

TEST_F(VoiceRunnerScene, AchievementsAreStoredOnceAndTheDetailPanelToggles) {
    // Stored before the load, because the scene reads its unlocked flags when it starts.
    engine::Prefs::SetInt("unlockedAch2", 1);
    Start(LevelMode::TWO_PLAYER);
    EXPECT_FALSE(M()->unlockedAch1);
    EXPECT_TRUE(M()->unlockedAch2);
    // A score of 6 must not unlock the third, which 15 does. The fifth comes before the fourth,
    // which shows that neither waits for the other.
    struct Case {
        int score;
        const char* key;
        int stored;
    } cases[] = {{5, "unlockedAch1", 1}, {6, "unlockedAch3", 0}, {15, "unlockedAch3", 1}, {25, "unlockedAch5", 1}, {20, "unlockedAch4", 1}};
    for (const Case& c : cases) {
        M()->score = c.score;
        M()->CheckAchievement();
        EXPECT_EQ(engine::Prefs::GetInt(c.key, 0), c.stored) << c.score;
    }
    // A 7 serves as a marker: if the score of 10 stored the second one again, the 7 would be
    // overwritten.
    engine::Prefs::SetInt("unlockedAch2", 7);
    M()->score = 10;
    M()->CheckAchievement();
    EXPECT_EQ(engine::Prefs::GetInt("unlockedAch2", 0), 7) << "set at scene start: not stored again";
    EXPECT_TRUE(M()->show);
    M()->ShowHideDetail();
    EXPECT_FALSE(M()->show);
    M()->ShowHideDetail();
    EXPECT_TRUE(M()->show);
}

TEST_F(VoiceRunnerScene, TheLeaderboardSignsInPostsAndUnlocksOverTheServices) {
    engine::LogCapture log;
    auto services = std::make_shared<engine::sdk::GameServicesStandIn>();
    engine::GameObject* go = engine::GameObject::Create("LeaderBoard");
    auto* board = go->AddComponent<LeaderBoard>();
    // Set before the first frame, so the sign-in the board tries at its start already goes to
    // these services, which refuse it until told otherwise.
    board->services = services;
    board->leaderBoardIdLocal = "voice_runner_best";
    driver->Step(2);
    EXPECT_TRUE(log.Contains("Login failed.."));
    EXPECT_FALSE(board->playerIsLoggedIn());
    EXPECT_EQ(board->playerName(), "");
    // Tried while signed out, so that the same call after the sign-in shows what the difference
    // is.
    board->UnlockAchievement("first");
    driver->Step(2);
    EXPECT_TRUE(services->Achievements().empty()) << "signed out: nothing is reported";
    services->SetSignInSucceeds(true);
    board->LoginIn();
    driver->Step(2);
    EXPECT_TRUE(log.Contains("You have successfully logged in"));
    ASSERT_TRUE(board->playerIsLoggedIn());
    board->PostScore(12);
    board->UnlockAchievement("first");
    driver->Step(2);
    EXPECT_TRUE(log.Contains("Score Posted.."));
    // Posted under the id given to the board above.
    EXPECT_EQ(services->Scores().at("voice_runner_best"), 12);
    // 100 is an achievement reported as complete.
    EXPECT_EQ(services->Achievements().at("first"), 100);
    board->GetUserScores();
    EXPECT_TRUE(log.Contains("Received 1 scores"));
    // The only score there is holds rank 1.
    EXPECT_EQ(board->scoresByRank.at(1), 12);
    board->ShowLeaderUI();
    board->ViewQuests();
    EXPECT_TRUE(log.Contains("Show Leaderboard.."));
    EXPECT_TRUE(log.Contains("clicked:ViewQuests"));
    // one for the app's run
    auto* second = engine::GameObject::Create("LeaderBoard2")->AddComponent<LeaderBoard>();
    (void)second;
    // One frame is enough for the second board to give way: its object is gone and the first is
    // still the instance.
    driver->Step(1);
    EXPECT_EQ(LeaderBoard::mInstance.get(), board);
    EXPECT_EQ(engine::GameObject::Find("LeaderBoard2"), nullptr);
    // Removed by hand, since the board is meant to last for the whole run and could otherwise
    // reach the next test.
    engine::Destroy(go);
    driver->Step(1);
}

}  // namespace
