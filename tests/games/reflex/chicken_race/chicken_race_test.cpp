// The chicken race played headless at the 60 frames a second its chickens set: by touch (two
// people, and one against the computer) and by voice through a scripted microphone, to the
// result the hub receives; the hold steps, the halves of the screen, the computer's rhythm, the
// plank, the clock's rule and the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Microphone.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "games/reflex/chicken_race/ChickenInChickenScream.h"
#include "games/reflex/chicken_race/ChickenManager.h"
#include "games/reflex/chicken_race/ChickenRaceManager.h"
#include "games/reflex/chicken_race/SceneValues.h"
#include "games/reflex/chicken_race/scene.h"
#include "games/reflex/common/ChickenObstacles.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/UiBuild.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::ChickenRace;

namespace {

// Shared ground for the touch and voice tests. SetUp and TearDown are also called by hand inside
// tests that loop over cases, so each case gets a fresh runtime; both must therefore stand being
// run repeatedly, since the framework calls them around the whole test as well.
class ChickenRaceScene : public ::testing::Test {
protected:
    // Boot comes first because it replaces the driver that the rest of the fixture works through.
    // Physics settings and the microphone are global, so they are reset here rather than inherited
    // from an earlier test.
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics2D::Install();
        engine::Physics2D::ResetSettings();
        engine::Microphone::Reset();
        RegisterChickenRace();
    }
    void TearDown() override {
        // The race raises the global frame rate to 60, as Start checks; it is put back so that
        // later tests do not inherit it.
        engine::Time::targetFrameRate = 30;
        engine::Microphone::Reset();
    }

    // The mode is chosen before the scene loads. The driver's frame length is then matched to the
    // 60 frames a second the race sets, so in these tests Step(30) is half a second.
    void Start(LevelMode mode, const char* scene = SceneValues::kSceneName) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(scene));
        ASSERT_NE(Race(), nullptr);
        EXPECT_EQ(engine::Time::targetFrameRate, 60);
        driver->frameSeconds = 1.0 / 60;
    }
    // The limit is 600 frames, ten seconds at this rate, for the count-down to end.
    void WaitForRace() { ASSERT_TRUE(driver->WaitUntil([] { return Race()->isRaceOn(); }, 60 * 10)); }
    // The touch scene and the voice scene have separate managers, each with its own Instance.
    // Whichever is present is returned through the common base, so the helpers below serve both
    // scenes; with neither present the result is null, which Start asserts against.
    static ChickenRaceManager* Race() {
        if (ChickenGameManager::Instance) return ChickenGameManager::Instance.get();
        return ChickenScreamManager::Instance.get();
    }
    static Chicken* Blue() { return Race()->chickenManager.get(); }
    static Chicken* Red() { return Race()->chickenManagerTop.get(); }
    static bool Declared() { return GameManager::lastResult().has_value(); }
    // Shares are measured from the bottom edge: on the 540 by 960 screen, At(0.25) is (270, 240),
    // in blue's half, and At(0.75) is (270, 720), in red's.
    static engine::Vector2 At(float yShare) { return {static_cast<float>(engine::Screen::width) / 2, static_cast<float>(engine::Screen::height) * yShare}; }
    // How far along its own course a chicken has come.
    static float Along(Chicken* c) { return c->isMoveLeft ? -c->transform()->localPosition().x : c->transform()->localPosition().x; }
    static float FinishLine(const SceneValues::Course& c) { return c.finishAt + SceneValues::kFinishPostAt; }
    // A chicken put down on its own course `along` units from its start.
    static void PutAt(Chicken* c, float along, float height = 0.2f) {
        // Bodies are placed in world coordinates while `along` is relative to the course, so the
        // parent's position is added. For a chicken that runs left the sign flips: 3 units along
        // is the parent's x minus 3.
        c->rb->SetPosition({c->transform()->parent()->position().x + (c->isMoveLeft ? -along : along),
                            c->transform()->parent()->position().y + height});
        // Clearing the velocity makes the chicken start from rest, so a test's outcome does not
        // depend on how it was moving before.
        c->rb->SetVelocity({0, 0});
    }

    std::optional<testsupport::Driver> driver;
};

// ---- by touch ----

TEST_F(ChickenRaceScene, HoldStepsClimbAndSpeedUpAsEachSideRamps) {
    // Speed at the start of a jump, its gain for each of the first 19 hold steps, and its gain for
    // each step after those. The top side starts slower and ramps faster.
    struct Case {
        bool top;
        float start, ramp, lateRamp;
    } cases[] = {{false, 0.4f, 0.011f, 0.0055f}, {true, 0.1f, 0.02f, 0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top ? "top" : "bottom");
        // Each side runs in a newly booted scene. For the first case this repeats the boot the
        // framework has already done.
        SetUp();
        Start(LevelMode::TWO_PLAYER);
        WaitForRace();
        Chicken* ch = c.top ? Red() : Blue();
        ASSERT_TRUE(ch->isGrounded);
        driver->TouchDown(0, At(c.top ? 0.75f : 0.25f));
        // The frame of the touch only starts the jump at its starting speed; hold steps are
        // counted from the next frame, which is why the loop below expects jumpHoldCount to equal
        // n.
        driver->Step(1);
        ASSERT_TRUE(ch->isJumping);
        EXPECT_FLOAT_EQ(ch->speed, c.start);
        float previous = 0;
        for (int n = 1; n <= 26; ++n) {
            driver->Step(1);
            ASSERT_EQ(ch->jumpHoldCount, n);
            if (n < 20) {
                // The force climbs by 0.008 a step, reaching 0.2 + 0.008 * 19 = 0.352 at step 19.
                EXPECT_NEAR(ch->holdJumpForce, 0.2f + 0.008f * static_cast<float>(n), 1e-4f) << n;
                EXPECT_NEAR(ch->speed, c.start + c.ramp * static_cast<float>(n), 1e-4f) << n;
            } else {
                // From step 21 on, each force is compared with the one before and must be 0.003
                // lower. Step 20, where the climb ends, only supplies the first value to compare
                // with.
                if (n > 20) {
                    EXPECT_NEAR(ch->holdJumpForce, previous - 0.003f, 1e-4f) << n;
                }
                // For the bottom side at step 26: 0.4 + 0.011 * 19 + 0.0055 * 7 = 0.6475. For the
                // top side: 0.1 + 0.02 * 19 + 0.01 * 7 = 0.55.
                EXPECT_NEAR(ch->speed, c.start + c.ramp * 19 + c.lateRamp * static_cast<float>(n - 19), 1e-4f) << n;
            }
            previous = ch->holdJumpForce;
        }
        driver->TouchUp(0, At(c.top ? 0.75f : 0.25f));
        driver->Step(1);
        EXPECT_FALSE(ch->isJumping);
        EXPECT_EQ(ch->jumpHoldCount, 0);
        TearDown();
    }
}

TEST_F(ChickenRaceScene, HalvesSlidingFingersAndTwoFingers) {
    Start(LevelMode::TWO_PLAYER);
    WaitForRace();
    // exactly half the height is the bottom's
    driver->TouchDown(0, At(0.5f));
    driver->Step(1);
    EXPECT_TRUE(Blue()->isJumping);
    EXPECT_FALSE(Red()->isJumping);
    // a finger that slides does not boost
    for (int i = 1; i <= 10; ++i) {
        // The finger moves a hundredth of the height, 9.6 pixels, in every frame, so no frame sees
        // it at rest. The jump it began stays without a single hold step.
        driver->TouchMove(0, At(0.5f - 0.01f * static_cast<float>(i)));
        driver->Step(1);
    }
    EXPECT_EQ(Blue()->jumpHoldCount, 0);
    driver->TouchUp(0, At(0.4f));
    // The two-finger part needs a new jump, so the chicken has to land first.
    ASSERT_TRUE(driver->WaitUntil([] { return Blue()->isGrounded; }, 600));
    driver->Step(5);
    // two fingers: lifting either ends the jump while the other still holds
    driver->TouchDown(0, At(0.2f));
    driver->Step(1);
    driver->TouchDown(1, At(0.3f));
    driver->Step(5);
    ASSERT_TRUE(Blue()->isJumping);
    EXPECT_GT(Blue()->jumpHoldCount, 0);
    // Finger 0 stays down across this check, so the jump can only have ended through finger 1's
    // release.
    driver->TouchUp(1, At(0.3f));
    driver->Step(1);
    EXPECT_FALSE(Blue()->isJumping);
    EXPECT_EQ(Blue()->jumpHoldCount, 0);
    driver->TouchUp(0, At(0.2f));
    driver->Step(1);
}

// Both fingers go down during the count-down and are held for half a second, so a held touch is
// covered as well as the first contact.
TEST_F(ChickenRaceScene, TouchesInTheCountDownAreIgnored) {
    Start(LevelMode::TWO_PLAYER);
    driver->Step(30);
    ASSERT_FALSE(Race()->isRaceOn());
    driver->TouchDown(0, At(0.25f));
    driver->TouchDown(1, At(0.75f));
    driver->Step(30);
    EXPECT_FALSE(Blue()->isJumping);
    EXPECT_FALSE(Red()->isJumping);
    EXPECT_NEAR(Along(Blue()), 0, 0.01f);
    driver->TouchUp(0, At(0.25f));
    driver->TouchUp(1, At(0.75f));
    driver->Step(1);
}

TEST_F(ChickenRaceScene, TheComputerJumpsAtOnceForHalfASecondThenPauses) {
    Start(LevelMode::VS_COMPUTER);
    WaitForRace();
    // Against the computer the top chicken must be the type that carries the jump timer; the cast
    // gives null for another type, and the assertion stops the test there.
    auto* bot = dynamic_cast<ChickenManagerTop*>(Red());
    ASSERT_NE(bot, nullptr);
    driver->Step(1);
    EXPECT_TRUE(Race()->playWithBot);
    EXPECT_TRUE(bot->isBotJumping);
    // top-half touches do nothing for the computer
    driver->TouchDown(1, At(0.75f));
    // Counting starts at 1 because the step above already drove one frame of the jump. The cap of
    // 120 frames keeps a jump that never ends from hanging the test.
    int driven = 1;
    while (bot->isBotJumping && driven < 120) {
        driver->Step(1);
        ++driven;
    }
    driver->TouchUp(1, At(0.75f));
    // Half a second is 30 frames at this rate, with one more allowed for the frame on which the
    // end is noticed.
    EXPECT_LE(driven, 31);
    // Once the jump ends, the timer holds the pause before the next one, between 2 and 4 seconds;
    // the small tolerance covers rounding at the lower end.
    EXPECT_GE(bot->botJumpTimer, 2 - 1e-3f);
    EXPECT_LE(bot->botJumpTimer, 4);
    EXPECT_LT(Along(bot), 0.5f + 1.5f);
    EXPECT_GT(Along(bot), 0.3f);
}

// The result is declared on reaching the line, while the winner is marked isDeath only later:
// false at the declaration, true 1.6 seconds on.
TEST_F(ChickenRaceScene, AFinishWinsAtOnceStopsLaterAndLaterResultsAreIgnored) {
    Start(LevelMode::TWO_PLAYER);
    WaitForRace();
    PutAt(Blue(), FinishLine(SceneValues::kBottomCourse) + 0.05f);
    ASSERT_TRUE(driver->WaitUntil(Declared, 30));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(r.delay, -1);
    EXPECT_FALSE(r.force4Player);
    EXPECT_FALSE(Blue()->isDeath);
    driver->StepSeconds(1.6);
    EXPECT_TRUE(Blue()->isDeath);
    // red then falls in its water: nothing more reaches the hub
    const size_t attempts = GameManager::declarations().size();
    // Red is put below the surface, halfway between the plank and the far side of the gap. The
    // count of declarations taken beforehand shows that the loser's fall does not even attempt a
    // second result.
    PutAt(Red(), (SceneValues::kTopCourse.plankAt + SceneValues::kTopCourse.afterGap) / 2, -0.2f);
    driver->Step(30);
    EXPECT_TRUE(Red()->isDeath);
    EXPECT_EQ(GameManager::declarations().size(), attempts);
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
}

// Water and saw are tried on both courses, and in each case the winner is the side that was not
// caught.
TEST_F(ChickenRaceScene, ATrapGivesTheOtherSide) {
    struct Case {
        bool top;
        bool water;
        Player winner;
    } cases[] = {{false, true, Player::PLAYER_2}, {true, true, Player::PLAYER_1}, {false, false, Player::PLAYER_2}, {true, false, Player::PLAYER_1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top ? "top" : "bottom") + (c.water ? " water" : " saw"));
        SetUp();
        Start(LevelMode::TWO_PLAYER);
        WaitForRace();
        Chicken* ch = c.top ? Red() : Blue();
        const SceneValues::Course& course = c.top ? SceneValues::kTopCourse : SceneValues::kBottomCourse;
        if (c.water)
            PutAt(ch, (course.plankAt + course.afterGap) / 2, -0.2f);
        else
            PutAt(ch, course.saws[0], SceneValues::kSawHeight);
        // Thirty frames, half a second, are enough for the trap to be met, because the chicken was
        // placed right on it.
        ASSERT_TRUE(driver->WaitUntil(Declared, 30));
        EXPECT_EQ(GameManager::lastResult()->winner, c.winner);
        EXPECT_TRUE(ch->isDeath);
        TearDown();
    }
}

// Progress is read from where each camera stands in its range, not from the chickens, so the test
// moves the cameras and leaves the chickens at their starts.
TEST_F(ChickenRaceScene, TheClockDecidesByProgressAlongEachCourseAndLevelIsADraw) {
    struct Case {
        float bottom, top;  // share of each camera's range
        std::optional<Player> winner;
    } cases[] = {{0, 0, std::nullopt}, {0.5f, 0.2f, Player::PLAYER_1}, {0.2f, 0.5f, Player::PLAYER_2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom);
        SetUp();
        Start(LevelMode::TWO_PLAYER);
        WaitForRace();
        // Cutting the clock to two seconds avoids playing out a whole race for each case.
        Race()->countdownTime = 2;
        for (auto [ch, share] : {std::pair{Blue(), c.bottom}, std::pair{Red(), c.top}}) {
            ch->target = nullptr;  // the cameras stay where the case puts them
            engine::Transform* cam = ch->camera->transform();
            // A course that runs left starts at xMax. With a range of 0 to 10 and a share of 0.2,
            // the camera goes to 8 on such a course and to 2 on one that runs right; both mean a
            // fifth of the way.
            const float x = ch->isMoveLeft ? ch->xMax - share * (ch->xMax - ch->xMin) : ch->xMin + share * (ch->xMax - ch->xMin);
            cam->SetLocalPosition({x, cam->localPosition().y, cam->localPosition().z});
        }
        ASSERT_TRUE(driver->WaitUntilSeconds(Declared, 4));
        const GameResult r = *GameManager::lastResult();
        EXPECT_EQ(r.isDraw, !c.winner.has_value());
        // A draw has no expected winner, so the winner field is compared only when the case names
        // one.
        if (c.winner) {
            EXPECT_EQ(r.winner, *c.winner);
        }
        EXPECT_EQ(Race()->txtCountdownTimer->text, "0");
        TearDown();
    }
}

TEST_F(ChickenRaceScene, APlankShakesTenHalfCyclesThenFalls) {
    Start(LevelMode::TWO_PLAYER);
    WaitForRace();
    const SceneValues::Course& course = SceneValues::kBottomCourse;
    PutAt(Blue(), (course.plankAt + course.afterGap) / 2, 0.2f);
    // The plank is looked up among the children of blue's own course, so red's plank cannot be
    // picked by mistake.
    WoodChickenGame* plank = nullptr;
    for (engine::Transform* t : Blue()->transform()->parent()->children())
        if (auto* w = t->gameObject()->GetComponent<WoodChickenGame>()) plank = w;
    ASSERT_NE(plank, nullptr);
    // The tween exists once the shaking has begun, so the timing below counts from the chicken's
    // landing and not from its placement.
    ASSERT_TRUE(driver->WaitUntil([plank] { return plank->tween != nullptr; }, 120));
    // With ten half cycles of 0.2 seconds this stops at 1.8 seconds, just before the end. The
    // plank has no rigid body yet, so it still holds; 0.4 seconds later, at 2.2, it has been given
    // one and can fall.
    driver->StepSeconds(WoodChickenGame::kHalfCycles * 0.2 - 0.2);
    EXPECT_EQ(plank->GetComponent<engine::Rigidbody2D>(), nullptr);
    driver->StepSeconds(0.4);
    ASSERT_NE(plank->GetComponent<engine::Rigidbody2D>(), nullptr);
    // the chicken on it goes down with it into the water: red wins
    ASSERT_TRUE(driver->WaitUntilSeconds(Declared, 6));
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
}

// The same play for each seat: the action key held half a second, then let go for 0.9 s.
void PlayKeys(testsupport::Driver& d, std::initializer_list<int> seats, int cycle) {
    // One cycle is 84 frames at 60 a second: 30 held and 54 released. Keys change only on phases 0
    // and 30, so callers must pass consecutive frames, and must release the key themselves if
    // their loop may stop in the middle of a hold.
    const int phase = cycle % 84;
    for (int seat : seats) {
        const engine::KeyCode k = engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action);
        if (phase == 0) d.KeyDown(k);
        if (phase == 30) d.KeyUp(k);
    }
}

TEST_F(ChickenRaceScene, TwoPeoplesKeysRaceBothChickensHomeAtALikePace) {
    Start(LevelMode::TWO_PLAYER);
    WaitForRace();
    // a chicken meets the line's trigger with its front, a little before its middle is there
    const float reach = SceneValues::kChickenRadius * SceneValues::kChickenScale + 0.05f;
    // Taking off the chicken's reach lets the crossing be read from its middle at about the moment
    // its front touches the trigger.
    const float blueLine = FinishLine(SceneValues::kBottomCourse) - reach, redLine = FinishLine(SceneValues::kTopCourse) - reach;
    std::optional<double> blueAt, redAt;
    const double from = engine::Time::time;
    // The loop goes on after the first chicken is home, because both times are needed; 70 seconds
    // is the limit.
    for (int frame = 0; frame < 60 * 70 && !(blueAt && redAt); ++frame) {
        PlayKeys(*driver, {0, 1}, frame);
        driver->Step(1);
        if (!blueAt && Along(Blue()) > blueLine) blueAt = engine::Time::time - from;
        if (!redAt && Along(Red()) > redLine) redAt = engine::Time::time - from;
    }
    for (int seat : {0, 1}) driver->KeyUp(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action));
    ASSERT_TRUE(blueAt.has_value()) << Along(Blue());
    ASSERT_TRUE(redAt.has_value()) << Along(Red());
    // The times are recorded as test properties, so they can be read from the report even when the
    // test passes.
    RecordProperty("blue_seconds", std::to_string(*blueAt));
    RecordProperty("red_seconds", std::to_string(*redAt));
    EXPECT_NEAR(*blueAt, 45, 8);
    // The gap may be at most a tenth of the slower time: if one takes 45 seconds, the other must
    // need more than 40.5.
    EXPECT_LT(std::abs(*blueAt - *redAt), 0.1 * std::max(*blueAt, *redAt));
    // the first over its line has won
    ASSERT_TRUE(driver->WaitUntil(Declared, 60));
    EXPECT_FALSE(GameManager::lastResult()->isDraw);
}

TEST_F(ChickenRaceScene, OneAgainstTheComputerPlaysToAResultAndThroughThePause) {
    Start(LevelMode::VS_COMPUTER);
    WaitForRace();
    for (int frame = 0; frame < 60 * 5; ++frame) {
        PlayKeys(*driver, {0}, frame);
        driver->Step(1);
    }
    // The key is released before the pause opens, so no held key carries over into the second
    // stretch, which starts its cycle again at 0.
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    const float blue = Along(Blue()), red = Along(Red());
    reflextest::OpenPause(*driver);
    driver->StepSeconds(3);
    // Red is the one checked because the computer needs no key: if its timer or body ran on during
    // the pause, it would have moved.
    EXPECT_FLOAT_EQ(Along(Red()), red);
    reflextest::ClosePause(*driver);
    for (int frame = 0; frame < 60 * 70 && !Declared(); ++frame) {
        PlayKeys(*driver, {0}, frame);
        driver->Step(1);
    }
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    ASSERT_TRUE(Declared());
    EXPECT_GT(Along(Blue()), blue);
}

// ---- by voice ----

class ChickenRaceVoice : public ChickenRaceScene {
protected:
    // A level that is `loud` (or silent) as the scripted seconds go.
    void StartVoice(std::function<float(double)> signal, double startDelay = 0, std::vector<std::string> devices = {"Scripted Microphone"}) {
        // The scripted source has to be in place before the scene loads, because recording begins
        // with the scene. `startDelay` holds back the samples, and an empty `devices` list stands
        // for a device without a microphone.
        engine::Microphone::SetScriptedSource({.devices = std::move(devices), .signal = std::move(signal), .startDelay = startDelay});
        Start(LevelMode::TWO_PLAYER, SceneValues::kVoiceSceneName);
    }
    static ChickenScreamManager* Voice() { return ChickenScreamManager::Instance.get(); }
    static ChickenInChickenScream* VBlue() { return dynamic_cast<ChickenInChickenScream*>(Blue()); }
    static ChickenInChickenScream* VRed() { return dynamic_cast<ChickenInChickenScream*>(Red()); }
};

TEST_F(ChickenRaceVoice, ALoudVoiceJumpsBothChickensAndBoostsOnlyAfterTheHoldTime) {
    // the recording runs from the scene's start: loud for a second from `loudFrom` on
    auto loudFrom = std::make_shared<double>(1e9);
    // The signal reads loudFrom through a shared pointer, so the test can choose the loud second
    // after the scene is running. Until then the start lies at 1e9 seconds and the signal stays
    // silent.
    StartVoice([loudFrom](double t) { return t >= *loudFrom && t < *loudFrom + 1.0 ? 0.5f : 0.f; });
    // The signal is given seconds of recording, not game time, so the scene's start is kept to
    // convert between the two.
    const double sceneStart = engine::Time::gameRealtime;
    WaitForRace();
    *loudFrom = engine::Time::gameRealtime - sceneStart;
    // the voice reaches the chickens' sources a few frames later
    ASSERT_TRUE(driver->WaitUntil([] { return VBlue()->isJumping; }, 10));
    driver->Step(1);
    EXPECT_TRUE(VRed()->isJumping);  // one voice drives both
    // the boost time runs down from the first loud frame, before any boost
    EXPECT_LT(VBlue()->jumpTimeCounter, SceneValues::kJumpTime);
    EXPECT_EQ(VBlue()->jumpHoldCount, 0);
    // This stops 0.15 seconds short of the hold time, allowing for the frames already spent since
    // the voice was first heard; the jump is on but must not be boosted yet.
    driver->StepSeconds(SceneValues::kVoiceHoldTime - 0.15);
    EXPECT_EQ(VBlue()->jumpHoldCount, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return VBlue()->jumpHoldCount > 0; }, 30));
    EXPECT_GT(VBlue()->holdVoiceTime, SceneValues::kVoiceHoldTime);
    EXPECT_GT(VBlue()->holdJumpForce, 0.2f);
    // silence ends the jump at once and clears the hold
    ASSERT_TRUE(driver->WaitUntil([] { return !VBlue()->isJumping; }, 120));
    EXPECT_EQ(VBlue()->jumpHoldCount, 0);
    EXPECT_EQ(VBlue()->holdVoiceTime, 0);
}

TEST_F(ChickenRaceVoice, TheCountDownAndALevelEqualToTheThresholdAreQuiet) {
    StartVoice([](double) { return 0.25f; });
    // loud from the start, but the count-down does not listen
    driver->Step(60);
    ASSERT_FALSE(Race()->isRaceOn());
    // The sources already hear more than 0.2 here, so the stillness comes from the count-down and
    // not from a silent microphone.
    EXPECT_GT(VBlue()->GetAverageVolume(), 0.2f);
    EXPECT_FALSE(VBlue()->isJumping);
    EXPECT_FALSE(VRed()->isJumping);
    WaitForRace();
    driver->Step(10);
    ASSERT_TRUE(VBlue()->isGrounded || VBlue()->isJumping);
    // at the level it hears, and just below it
    ASSERT_TRUE(driver->WaitUntil([] { return VBlue()->isGrounded; }, 600));
    const float level = VBlue()->GetAverageVolume();
    ASSERT_GT(level, 0.2f);
    // Blue's threshold is set to exactly the level it hears and red's a hundredth below. The same
    // steady voice must then leave blue on the ground and lift red, which shows that the level has
    // to exceed the threshold.
    VBlue()->thresholdVolume = level;
    VRed()->thresholdVolume = level - 0.01f;
    driver->Step(5);
    EXPECT_FALSE(VBlue()->isJumping);
    // Red may be in the air from an earlier jump when the thresholds change, so being off the
    // ground counts as well as jumping.
    EXPECT_TRUE(VRed()->isJumping || !VRed()->isGrounded);
    EXPECT_EQ(Voice()->testText->text, engine::fmt::Number(VBlue()->GetAverageVolume(), ChickenScreamManager::kLevelFormat));
}

// The level and device lines beside the split read against the sky each stands on (a contrast
// of at least 4.5 to 1, as for small text).
TEST_F(ChickenRaceVoice, TheLevelAndDeviceLinesReadAgainstTheirSky) {
    // Without devices the second line shows its no-microphone text, so that wording is what gets
    // measured.
    StartVoice([](double) { return 0.f; }, 0, {});
    driver->Step(2);
    // Relative luminance: each sRGB channel is made linear, then weighted by how bright it looks,
    // green the most and blue the least.
    const auto luminance = [](engine::Color c) {
        const auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    for (engine::Text* t : {Voice()->testText.get(), Voice()->deviceText.get()}) {
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->gameObject()->name() + " \"" + t->text + "\"");
        const engine::Rect box = UiBuild::ScreenRect(static_cast<engine::RectTransform*>(t->transform()));
        // the bottom course's sky lies under the split, the top one's over it
        const engine::Color sky = box.center().y < engine::Screen::height / 2.0f ? SceneValues::kBottomSky : SceneValues::kTopSky;
        const float a = luminance(t->color) + 0.05f, b = luminance(sky) + 0.05f;
        // Text may be lighter or darker than its sky, so the larger value is divided by the
        // smaller. White on black would give 1.05 / 0.05 = 21.
        EXPECT_GE(std::max(a, b) / std::min(a, b), 4.5f);
    }
}

TEST_F(ChickenRaceVoice, NoSamplesWithinFiveSecondsLogsShowsTheMessageAndTheClockDecides) {
    engine::LogCapture log;
    // A microphone is listed, but its samples are held back for 600 seconds, longer than the whole
    // race. This is the timeout case, unlike the next test, where no device exists.
    StartVoice([](double) { return 0.5f; }, 600);
    driver->StepSeconds(4.5);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Microphone failed to start within the timeout period."));
    EXPECT_FALSE(Voice()->noMicrophoneMessage->activeSelf());
    // The two checks stand at 4.5 and 5.5 seconds, either side of the five-second limit.
    driver->StepSeconds(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Microphone failed to start within the timeout period."));
    EXPECT_TRUE(Voice()->noMicrophoneMessage->activeSelf());
    ASSERT_TRUE(driver->WaitUntilSeconds(Declared, 66));
    // Neither chicken ever jumped, so their progress is level and the clock gives a draw.
    EXPECT_TRUE(GameManager::lastResult()->isDraw);
    EXPECT_NEAR(Along(Blue()), 0, 0.01f);
}

TEST_F(ChickenRaceVoice, WithNoMicrophoneTheRaceSaysSoAndRunsToTheClock) {
    StartVoice({}, 0, {});
    driver->Step(1);
    // With no device there is nothing to wait for: the message is up after one frame, without the
    // five-second timeout.
    EXPECT_TRUE(Voice()->noMicrophoneMessage->activeSelf());
    EXPECT_EQ(Voice()->deviceText->text, "No microphone");
    ASSERT_TRUE(driver->WaitUntilSeconds(Declared, 70));
    EXPECT_TRUE(GameManager::lastResult()->isDraw);
}

TEST_F(ChickenRaceVoice, AVoiceRacesBothChickensToAResultThroughThePause) {
    // half a second of voice, then 0.9 s of quiet, over and over
    StartVoice([](double t) { return std::fmod(t, 1.4) < 0.5 ? 0.5f : 0.f; });
    EXPECT_EQ(Voice()->deviceText->text, "Listening: Scripted Microphone");
    WaitForRace();
    // Five seconds cover about three and a half rounds of the 1.4-second voice pattern, enough for
    // both chickens to have left their starts.
    driver->StepSeconds(5);
    EXPECT_GT(Along(Blue()), 0.3f);
    EXPECT_GT(Along(Red()), 0.1f);
    reflextest::OpenPause(*driver);
    const float blue = Along(Blue());
    driver->StepSeconds(2);
    // Blue's place was read after the dialog opened, so this compares two moments inside the
    // pause.
    EXPECT_FLOAT_EQ(Along(Blue()), blue);
    reflextest::ClosePause(*driver);
    ASSERT_TRUE(driver->WaitUntilSeconds(Declared, 70));
    EXPECT_FALSE(GameManager::lastResult()->isDraw);
}

}  // namespace
