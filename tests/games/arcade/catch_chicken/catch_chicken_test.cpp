// The chicken chase played headless through its joysticks and the seats' keys, and observed
// through the hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/settings/AudioSetting.h"
#include "games/arcade/catch_chicken/ChickenPieces.h"
#include "games/arcade/catch_chicken/SceneValues.h"
#include "games/arcade/catch_chicken/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/arcade/ArcadeSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace BriskoGames::CatchChicken;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using engine::Vector2;

namespace {

// Drops z, since the chase is judged in the plane. It returns a copy, so a position stored before
// a step stays comparable afterwards.
Vector2 Pos(const engine::Transform* t) { return {t->position().x, t->position().y}; }

// Plays whole rounds of the real scene without a window. A test calls Load for a mode, waits until
// the manager reports inRound, then sends touches, mouse or keys through the driver and reads the
// outcome from the manager and from GameManager. Frames advance only when a test steps the driver,
// so positions and timers can be checked between steps.
class CatchChickenSceneTest : public arcadetest::ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        RegisterCatchChicken();
    }
    // The assertions here leave only this method when they fail, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well. Calling it again within one test loads a new scene
    // and fetches its manager.
    void Load(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        manager = CatchChickenManager::instance.get();
        ASSERT_NE(manager, nullptr);
    }
    // A joystick that is not found gives {0, 0}. The failure then shows up later, as a farmer that
    // does not move.
    Vector2 StickCentre(int seat) {
        auto p = testsupport::Driver::UIScreenCenter("Joystick" + std::to_string(seat));
        return p ? *p : Vector2{};
    }
    // The stable must exist under this name, because the result of Find is used directly. Call it
    // only after Load.
    Vector2 StableOf(int seat) { return Pos(engine::GameObject::Find("Stable" + std::to_string(seat))->transform()); }
    // Where a person's farmer heads: its stable with a chicken, else the nearest loose one.
    Vector2 Aim(int seat) {
        // Works for people's seats; the computer's farmers are kept apart, in aiChickenCatch.
        const ChickenCatchPlayerMove* f = manager->players[static_cast<size_t>(seat)].get();
        const Vector2 at = Pos(f->transform());
        if (f->chicken) return StableOf(seat);
        // Starting from the farmer's own position means that an empty yard gives a zero direction,
        // so PlayPeople just centres the stick until something changes.
        Vector2 best = at;
        float bestD = 1e9f;
        for (const auto& c : manager->remainChickenInYard) {
            // An entry may refer to a chicken that is gone, so it is tested before its transform
            // is read.
            if (!c) continue;
            const float d = Vector2::Distance(Pos(c->transform()), at);
            if (d < bestD) {
                bestD = d;
                best = Pos(c->transform());
            }
        }
        return best;
    }
    // The people of `seats` chase, one finger on each stick, until the result or the frame limit.
    void PlayPeople(const std::vector<int>& seats, int frames) {
        // Touches sent before the round starts would not count as play, so this waits for it, up
        // to 120 frames (4 s at 30 frames a second).
        ASSERT_TRUE(driver.WaitUntil([this] { return manager->inRound; }, 120));
        driver.Step(2);
        // The seat number doubles as the finger id, which keeps up to four simultaneous drags
        // apart.
        for (int seat : seats) driver.TouchDown(seat, StickCentre(seat));
        // Running out of frames is not reported here. The caller finds out through ExpectResult,
        // which needs a declared result.
        for (int frame = 0; frame < frames && !GameManager::lastResult(); ++frame) {
            for (int seat : seats) {
                const Vector2 d = Aim(seat) - Pos(manager->players[static_cast<size_t>(seat)]->transform());
                // Close to the target the direction has almost no length and normalizing it would
                // be meaningless, so the stick returns to its centre.
                const Vector2 push = d.magnitude() > 1e-3f ? d.normalized() : Vector2{};
                // The stick size is given for a screen 1080 wide and scaled to the real one. At a
                // width of 540 the drag is 0.4 * 0.5 = 0.2 of kJoystickSize.
                driver.TouchMove(seat, StickCentre(seat) + push * (SceneValues::kJoystickSize * 0.4f * engine::Screen::width / 1080.f));
            }
            driver.Step(1);
        }
        // Fingers are lifted and one more frame is run, so that no touch is still held when the
        // test goes on to dialogs or another scene.
        for (int seat : seats) driver.TouchUp(seat, StickCentre(seat));
        driver.Step(1);
    }
    // Compares what the hub was told with what the manager holds, for a round that has been played
    // out. Seat numbers index the scores, so the winner's entry must equal the highest score.
    void ExpectResult() {
        // The result is dereferenced next, so a round that ran out of frames has to stop here.
        ASSERT_TRUE(GameManager::lastResult());
        const auto& r = *GameManager::lastResult();
        EXPECT_EQ(static_cast<int>(r.winner), manager->scores.currentWinner);
        EXPECT_EQ(r.scores, manager->scores.score);
        int total = 0;
        for (int s : r.scores) total += s;
        EXPECT_EQ(total, SceneValues::kChickens) << "every chicken scored once";
        EXPECT_EQ(r.scores[static_cast<size_t>(r.winner)], manager->scores.highest);
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_TRUE(r.force4Player);
        // Exactly one declaration since the last GameManager reset. A test that plays several
        // rounds must therefore reset between them.
        EXPECT_EQ(GameManager::declarations().size(), 1u);
        EXPECT_FALSE(manager->inRound);
        EXPECT_EQ(manager->remainChicken, 0);
    }

    // Not owned. It points into the loaded scene, so it is valid only until the next Load replaces
    // it.
    CatchChickenManager* manager = nullptr;
};

// Three people sit at 0, 1 and 3, leaving seat 2 to the computer, so the seats have to be listed
// per case rather than counted up from zero.
TEST_F(CatchChickenSceneTest, OneToFourPeoplePlayToTheLastDrop) {
    struct Case { LevelMode mode; std::vector<int> people; std::vector<int> computers; };
    const Case cases[] = {{LevelMode::VS_COMPUTER, {0}, {1, 2, 3}},
                          {LevelMode::TWO_PLAYER, {0, 1}, {2, 3}},
                          {LevelMode::THREE_PLAYER, {0, 1, 3}, {2}},
                          {LevelMode::FOUR_PLAYER, {0, 1, 2, 3}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.people.size());
        // A result still held from the previous mode would end PlayPeople's loop before its first
        // frame, and the declarations would add up past one.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(c.mode));
        for (int seat = 0; seat < kSeats; ++seat) {
            const bool person = std::count(c.people.begin(), c.people.end(), seat) > 0;
            const bool computer = std::count(c.computers.begin(), c.computers.end(), seat) > 0;
            EXPECT_EQ(manager->players[static_cast<size_t>(seat)]->gameObject()->activeSelf(), person) << seat;
            // Seat 0 has no computer farmer. The array starts at seat 1, so seat 2 is found at
            // index 1.
            if (seat > 0) {
                EXPECT_EQ(manager->aiChickenCatch[static_cast<size_t>(seat - 1)]->gameObject()->activeSelf(), computer) << seat;
            }
        }
        // 30 * 240 is 7200 frames, or 240 s of play at 30 frames a second. The loop normally stops
        // earlier, at the result.
        ASSERT_NO_FATAL_FAILURE(PlayPeople(c.people, 30 * 240));
        ASSERT_NO_FATAL_FAILURE(ExpectResult());
        for (int seat : c.people) {
            EXPECT_TRUE(manager->players[static_cast<size_t>(seat)]->isEndGame) << "every person stops, seat " << seat;
            EXPECT_FALSE(manager->playersJoystick[static_cast<size_t>(seat)]->activeSelf());
        }
        for (int seat = 0; seat < kSeats; ++seat)
            EXPECT_EQ(manager->scoreText[static_cast<size_t>(seat)]->text, std::to_string(manager->scores.score[static_cast<size_t>(seat)]));
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

// Follows one farmer through the whole chain: touch before play, catch, pause, wrong stable, own
// stable. Chickens and farmer are placed by hand through their bodies, so the outcome does not
// depend on the chase.
TEST_F(CatchChickenSceneTest, CatchesCountOnlyInPlayAndOnlyTheSeatsStableScores) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    ChickenCatchPlayerMove* blue = manager->players[0].get();
    // The pointer is kept because a catch takes the chicken off the yard list, after which index 0
    // is a different one.
    ChickenChickenCatch* chicken = manager->remainChickenInYard[0].get();
    // before play runs a touch catches nothing
    chicken->rb2->SetPosition(Pos(blue->transform()) + Vector2{0.6f, 0});
    driver.Step(5);
    EXPECT_FALSE(blue->chicken);
    ASSERT_TRUE(driver.WaitUntil([this] { return manager->inRound; }, 120));
    chicken->rb2->SetPosition(Pos(blue->transform()) + Vector2{0.6f, 0});
    ASSERT_TRUE(driver.WaitUntil([blue] { return static_cast<bool>(blue->chicken); }, 30));
    EXPECT_EQ(manager->remainChickenInYard.size(), static_cast<size_t>(SceneValues::kChickens - 1));
    // another chicken right away: the 1 s pause
    ChickenChickenCatch* next = manager->remainChickenInYard[0].get();
    blue->chicken = nullptr;  // as if dropped
    next->rb2->SetPosition(Pos(blue->transform()) + Vector2{-0.6f, 0});
    // Three frames are 0.1 s, well inside the pause of one second.
    driver.Step(3);
    EXPECT_FALSE(blue->chicken) << "within a second of the last catch";
    // Gives the first chicken back, so that blue has something to deliver. Carrying one also keeps
    // blue from catching the one placed beside it.
    blue->chicken = chicken;
    // blue carries into red's stable, which does not list blue: nothing
    blue->rb2->SetPosition(StableOf(1));
    driver.Step(5);
    EXPECT_TRUE(blue->chicken);
    EXPECT_EQ(manager->scores.score, (std::array<int, 4>{0, 0, 0, 0}));
    blue->rb2->SetPosition(StableOf(0));
    driver.Step(5);
    EXPECT_FALSE(blue->chicken);
    EXPECT_EQ(manager->scores.score[0], 1);
    // A delivery lowers this count, while the yard list already became shorter at the catch.
    EXPECT_EQ(manager->remainChicken, SceneValues::kChickens - 1);
}

// All four keyboard layouts are held over the same half second, so input that served one seat at a
// time would leave some farmers behind.
TEST_F(CatchChickenSceneTest, EverySeatsKeysDriveItsFarmerAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    ASSERT_TRUE(driver.WaitUntil([this] { return manager->inRound; }, 120));
    driver.Step(2);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(engine::SeatKeys::HasLayout(k)) << k;
    // The key help is opened first and stays up, so the movement below also shows that it does not
    // block the keys.
    driver.PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
    std::array<Vector2, 4> before{};
    for (int s = 0; s < 4; ++s) before[static_cast<size_t>(s)] = Pos(manager->players[static_cast<size_t>(s)]->transform());
    // every farmer toward the middle line: bottom seats up, top seats down
    for (int s = 0; s < 4; ++s) driver.KeyDown(engine::SeatKeys::KeyFor(s, s < 2 ? engine::SeatKey::Up : engine::SeatKey::Down));
    driver.StepSeconds(0.5);
    for (int s = 0; s < 4; ++s) driver.KeyUp(engine::SeatKeys::KeyFor(s, s < 2 ? engine::SeatKey::Up : engine::SeatKey::Down));
    driver.Step(1);
    for (int s = 0; s < 4; ++s) {
        const float moved = Pos(manager->players[static_cast<size_t>(s)]->transform()).y - before[static_cast<size_t>(s)].y;
        // Top seats move down, so their change is negated: from y = 4 to y = 2.5 moved is -1.5 and
        // the test compares 1.5 with 1.
        EXPECT_GT(s < 2 ? moved : -moved, 1) << s;
    }
}

TEST_F(CatchChickenSceneTest, OnePersonSteersWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    ASSERT_TRUE(driver.WaitUntil([this] { return manager->inRound; }, 120));
    driver.Step(2);
    const Vector2 before = Pos(manager->players[0]->transform());
    // The pointer goes to the stick before the button is pressed, and a frame passes before the
    // drag, so the press begins on the stick itself.
    driver.MouseMove(StickCentre(0));
    driver.MouseButton(0, true);
    driver.Step(1);
    driver.MouseMove(StickCentre(0) + Vector2{0, 60});
    driver.StepSeconds(0.5);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_GT(Pos(manager->players[0]->transform()).y - before.y, 1);
}

// The computers must stand still behind the dialog and the same round must still be able to finish
// after it closes.
TEST_F(CatchChickenSceneTest, ThePauseDialogHoldsTheComputersThenPlayGoesOn) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    driver.StepSeconds(3);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    std::array<Vector2, 3> at{};
    for (int i = 0; i < 3; ++i) at[static_cast<size_t>(i)] = Pos(manager->aiChickenCatch[static_cast<size_t>(i)]->transform());
    const auto score = manager->scores.score;
    driver.StepSeconds(10);
    // Compared exactly, without a tolerance: even a slight drift over those ten seconds counts as
    // movement.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Pos(manager->aiChickenCatch[static_cast<size_t>(i)]->transform()), at[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(manager->scores.score, score);
    MultiplayerGames::PauseDialog::Instance->Resume();
    ASSERT_NO_FATAL_FAILURE(PlayPeople({0}, 30 * 240));
    ASSERT_NO_FATAL_FAILURE(ExpectResult());
}

TEST_F(CatchChickenSceneTest, TheWanderPointTurnsAndTheClucksFollowTheSoundSetting) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.Step(1);
    ChoiceRandomDirection* wander = ChoiceRandomDirection::instance.get();
    ASSERT_NE(wander, nullptr);
    std::vector<Vector2> seen{wander->GetCurrenPos()};
    for (int i = 0; i < 4; ++i) {
        driver.StepSeconds(SceneValues::kWanderInterval);
        seen.push_back(wander->GetCurrenPos());
    }
    // std::unique drops only neighbouring equals, so repeats must be brought together first.
    // Points A, B, A become A, A, B and count as two. Ordering by y when x is equal keeps points
    // on one vertical line apart.
    std::sort(seen.begin(), seen.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    EXPECT_GE(std::unique(seen.begin(), seen.end()) - seen.begin(), 3) << "the chickens do not all head for one spot";
    for (const Vector2& p : seen) EXPECT_NEAR(p.magnitude(), SceneValues::kWanderRadius, 1e-3f);

    ChickenAudioManager* audio = ChickenAudioManager::instance.get();
    ASSERT_NE(audio, nullptr);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // The setting can only be flipped here, so it is flipped just when it differs from the
        // wanted state.
        if (Orvex::AudioSetting::IsSoundOn() != on) Orvex::AudioSetting::ToggleSound();
        // Silences the source first, so that isPlaying reflects this call and not an earlier
        // sound.
        audio->Source->Stop();
        audio->PlayChickenTalk();
        EXPECT_EQ(audio->Source->isPlaying(), on);
    }
    // The loop ends with sound off. The setting outlives the scene, so it is turned back on for
    // the tests that follow.
    Orvex::AudioSetting::ToggleSound();
}

TEST_F(CatchChickenSceneTest, TheControlsKeepClearOfTheBannerStripAndInsideTheScreen) {
    // The scene is handed over as a callback, so the shared check decides when to load it. The
    // extra 1.6 s lets the opening run before the controls are measured.
    ExpectControlsClearOfTheStrip(
        [this] {
            ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
            driver.StepSeconds(1.6);
        },
        {"Joystick0", "Joystick1", "Joystick2", "Joystick3", "Score0", "Score1", "Score2", "Score3"});
}

}  // namespace
