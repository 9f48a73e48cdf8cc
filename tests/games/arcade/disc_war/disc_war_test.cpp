// The disc duel played headless through its joysticks, the mouse and the seats' keys, and
// observed through the hub's game contract.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Graphic.h"
#include "framework/settings/AudioSetting.h"
#include "games/arcade/disc_war/DiscWarPieces.h"
#include "games/arcade/disc_war/SceneValues.h"
#include "games/arcade/disc_war/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/arcade/ArcadeSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace BriskoGames::DiscWar;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {

// Plays rounds of the disc duel on a stepped driver and reads the outcome from the manager, the
// scoreboard and the hub's last result. Load comes first in the tests: it starts the scene in a
// level mode and sets the manager pointer that Disc, Body and ExpectResult go through. Input
// arrives as touches, mouse or keys, while some tests set a body's velocity directly to stage a
// crossing or a collision. Shots count only once IsPlaying is true, so tests that need one to work
// wait for that.
class DiscWarSceneTest : public arcadetest::ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        RegisterDiscWar();
    }
    // A fatal assertion only leaves the function it stands in, so callers wrap Load in
    // ASSERT_NO_FATAL_FAILURE; without that a test would go on with a null manager. Loading again
    // replaces the pointer, so discs fetched earlier must not be kept.
    void Load(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        manager = ManagerDiscWar::instance.get();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->discsScript.size(), 10u);
    }
    DiscDiscWar* Disc(int i) { return manager->discsScript[static_cast<size_t>(i)].get(); }
    engine::Rigidbody2D* Body(int i) { return manager->discsRb2[static_cast<size_t>(i)].get(); }
    // A stick that isn't found gives {0, 0} instead of a failure, so a touch meant for it lands at
    // the screen's origin.
    engine::Vector2 Stick(int i) {
        auto p = testsupport::Driver::UIScreenCenter("Joystick" + std::to_string(i));
        return p ? *p : engine::Vector2{};
    }
    // Pulls disc i's stick by `pull` (in stick radii, screen directions) and lets go.
    void Flick(int i, engine::Vector2 pull, int finger = 0) {
        const engine::Vector2 at = Stick(i);
        // The stick's size is in units of a 1080 wide layout, so it is scaled to the real screen:
        // at 540 pixels wide the radius halves.
        const float radius = SceneValues::kJoystickSize / 2 * static_cast<float>(engine::Screen::width) / 1080.f;
        driver.TouchDown(finger, at);
        // Press, pull and release get their own steps, so the stick sees a touch begin, move and
        // end rather than one merged event.
        driver.Step(1);
        driver.TouchMove(finger, at + pull * radius);
        driver.Step(2);
        driver.TouchUp(finger, at + pull * radius);
        driver.Step(1);
    }
    std::string Score(int seat) {
        auto* board = MultiplayerGames::UIScoreboard::instance.get();
        auto& label = seat == 0 ? board->player1Score : board->player2Score;
        return label ? label->text : "";
    }
    // Holds the hub's record against the manager's own counts, whichever side won. A single
    // declaration shows that the end was reported once and not again on later frames.
    void ExpectResult() {
        ASSERT_TRUE(GameManager::lastResult());
        const auto& r = *GameManager::lastResult();
        // The cast relies on the seat constants and the hub's Player values having the same
        // numbering.
        EXPECT_EQ(static_cast<int>(r.winner), manager->count.Winner());
        EXPECT_EQ(r.scores, (std::array<int, 4>{manager->count.blueScore, manager->count.redScore, 0, 0}));
        EXPECT_EQ(r.scores[0] + r.scores[1], kDiscs);
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_FALSE(r.force4Player);
        EXPECT_EQ(GameManager::declarations().size(), 1u);
        EXPECT_TRUE(manager->isWin);
        for (int i = 0; i < kDiscs; ++i) EXPECT_FALSE(Disc(i)->joystick->gameObject()->activeSelf()) << i;
    }

    ManagerDiscWar* manager = nullptr;
};

TEST_F(DiscWarSceneTest, AgainstAnIdlePersonTheComputerSendsItsDiscsOverAndRedWins) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.Step(3);
    EXPECT_EQ(Score(0), "5");
    EXPECT_EQ(Score(1), "5") << "the board reads 5 and 5 once it has started";
    // Discs 0 to 4 start as blue's and 5 to 9 as red's.
    for (int i = 0; i < kDiscs; ++i) EXPECT_EQ(Disc(i)->joystick->gameObject()->activeSelf(), i < 5) << "only blue's sticks";
    // The limit has to outlast a full round, which takes 62.5 s when nobody ends it early.
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 70));
    ExpectResult();
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
    // Red would also win a 5:5 tie, so the winner alone does not prove that the computer shot.
    // Strictly fewer discs does.
    EXPECT_LT(manager->count.redScore, manager->count.blueScore);
    EXPECT_EQ(Score(0), std::to_string(manager->count.blueScore));
    ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
}

TEST_F(DiscWarSceneTest, NobodyShootsAndTheTimeOutTieGoesToRed) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    const double start = engine::Time::time;
    ASSERT_TRUE(driver.WaitUntil([this] { return manager->timeText->text != "1:0"; }, 200));
    // The first drop to 0:59 comes 2.5 s after loading, because the count-down runs before the
    // clock does.
    EXPECT_NEAR(engine::Time::time - start, 2.5, 0.1);
    EXPECT_EQ(manager->timeText->text, "0:59");
    EXPECT_EQ(Score(1), "5");
    ASSERT_TRUE(driver.WaitUntil([this] { return manager->timeInARound == 15; }, 30 * 60));
    // The wait ends as soon as the count reads 15; one more step lets the frame and the bar follow
    // it.
    driver.Step(1);
    EXPECT_TRUE(manager->redBorder->gameObject()->activeSelf()) << "the frame blinks in the last 15 s";
    EXPECT_EQ(manager->fillTime->sprite, manager->redImage);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 20));
    // This is 60 s after the first drop. With ticks a second apart 0:0 appears at 61.5 s, so the
    // result comes one tick after the clock shows zero.
    EXPECT_NEAR(engine::Time::time - start, 62.5, 0.2);
    EXPECT_EQ(manager->timeText->text, "0:0");
    ExpectResult();
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
    // Blue's 5 out of ten means 5:5 with no crossing, so red won by the tie rule and not by count.
    EXPECT_EQ(GameManager::lastResult()->scores[0], 5);
    // The frame blinks, so the end has to switch it off whatever phase it was in.
    EXPECT_FALSE(manager->redBorder->gameObject()->activeSelf());
}

TEST_F(DiscWarSceneTest, TwoPeopleShootWithTouchesAndKeysUntilTheClockRunsOut) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    driver.Step(2);
    // a pull and a shot during the count-down move nothing
    Flick(2, {0, -1});
    EXPECT_FALSE(Disc(2)->blueArrowHolder->gameObject()->activeSelf());
    EXPECT_LT(Body(2)->velocity().magnitude(), 1e-3f);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 300));

    // a touch that only rests on a stick shoots nothing; a slight pull shoots slowly
    Flick(0, {0.05f, 0});
    // At 70 times the pull, 0.05 would give a speed of 3.5. Staying at rest shows that so small a
    // pull is dropped, not just shot weakly.
    EXPECT_LT(Body(0)->velocity().magnitude(), 1e-3f);
    const engine::Vector2 at = Stick(4);
    driver.TouchDown(0, at);
    driver.TouchMove(0, at + engine::Vector2{-0.3f, 0} * (SceneValues::kJoystickSize / 2 * engine::Screen::width / 1080.f));
    driver.Step(2);
    EXPECT_TRUE(Disc(4)->blueArrowHolder->gameObject()->activeSelf());
    EXPECT_NEAR(Disc(4)->blueArrowHolder->localScale().x, 0.7f, 1e-3f) << "the arrow is at least 0.7 long";
    // Read before the release, because the shot is worked out from this stored pull. The finger
    // then lifts at the stick's centre, so a shot taken from the lift position would come out as
    // zero. A stored pull of -0.3 gives 21 to the right.
    const engine::Vector2 pull = Disc(4)->lastDirectionJoystick;
    driver.TouchUp(0, at);
    driver.Step(1);
    EXPECT_NEAR(Body(4)->velocity().x, -pull.x * DiscDiscWar::force, 2) << "70 x the last pull, against it";

    // one person with the mouse: a drag on a stick and letting go
    const engine::Vector2 mouseAt = Stick(3);
    driver.MouseMove(mouseAt);
    driver.MouseButton(0, true);
    driver.Step(1);
    driver.MouseMove(mouseAt + engine::Vector2{0, -SceneValues::kJoystickSize / 2 * engine::Screen::width / 1080.f});
    driver.Step(2);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_GT(Body(3)->velocity().y, 30) << "pulled down with the mouse, the disc flies up";

    // both seats at their keys together: the action key picks a disc, the direction keys pull
    const engine::KeyCode blueAction = engine::SeatKeys::KeyFor(0, engine::SeatKey::Action);
    const engine::KeyCode redAction = engine::SeatKeys::KeyFor(1, engine::SeatKey::Action);
    driver.PressKey(blueAction);
    driver.PressKey(redAction);
    const int blueDisc = engine::FindObjectOfType<DiscKeyPicker>()->selected[0];
    const int redDisc = engine::FindObjectOfType<DiscKeyPicker>()->selected[1];
    // Disc casts its index to an unsigned type without a bounds check, so a negative selection has
    // to stop the test here. Red's must be at least 5 because its discs come after blue's.
    ASSERT_GE(blueDisc, 0);
    ASSERT_GE(redDisc, 5);
    EXPECT_TRUE(Disc(blueDisc)->keyHighlight->activeSelf());
    EXPECT_TRUE(Disc(redDisc)->keyHighlight->activeSelf());
    driver.Step(2);
    // Each seat pulls towards its own end, and letting go of the direction key shoots the other
    // way, over the middle.
    driver.KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Down));
    driver.KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Up));
    driver.Step(3);
    EXPECT_TRUE(Disc(blueDisc)->blueArrowHolder->gameObject()->activeSelf());
    // Red discs show their arrow through the same blueArrowHolder field, despite its name.
    EXPECT_TRUE(Disc(redDisc)->blueArrowHolder->gameObject()->activeSelf());
    driver.KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Down));
    driver.KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Up));
    driver.Step(2);
    EXPECT_GT(Body(blueDisc)->velocity().y, 10) << "blue's disc flies up";
    EXPECT_LT(Body(redDisc)->velocity().y, -10) << "red's disc flies down";

    // the walls keep a disc at full speed on the board
    Body(1)->SetVelocity({-40, -57});
    // Both speeds are about that of a full pull: (-40, -57) is 69.6 long and (70, 3) is 70.1.
    Body(8)->SetVelocity({70, 3});
    for (int frame = 0; frame < 90; ++frame) {
        driver.Step(1);
        // All ten are checked after each step, since a struck disc can be driven at a wall too,
        // and one that left the board and came back would be missed by a single check at the end.
        for (int i = 0; i < kDiscs; ++i) {
            const engine::Vector2 p = Body(i)->position();
            ASSERT_LT(std::fabs(p.x), SceneValues::kBoardHalf.x) << i;
            ASSERT_LT(std::fabs(p.y), SceneValues::kBoardHalf.y) << i;
        }
    }
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 70));
    ExpectResult();
}

TEST_F(DiscWarSceneTest, CrossingsMoveJoysticksAgainstTheComputerAndTouchesShowOneSpark) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    // blue's middle disc straight up through the gate
    Body(2)->SetVelocity({0, 9});
    ASSERT_TRUE(driver.WaitUntil([this] { return !Disc(2)->isBlue; }, 60));
    // Against the computer only blue discs have a stick, so changing sides hides it.
    EXPECT_FALSE(Disc(2)->joystick->gameObject()->activeSelf());
    EXPECT_EQ(manager->count.redScore, 6);
    EXPECT_FALSE(manager->count.lastHitScoreIsBlue);
    EXPECT_EQ(Score(1), "6");
    // a red disc down through it gets a stick
    ASSERT_TRUE(driver.WaitUntil([this] { return Body(2)->velocity().magnitude() < 0.05f; }, 300));
    Body(2)->SetVelocity({0, -9});
    ASSERT_TRUE(driver.WaitUntil([this] { return Disc(2)->isBlue; }, 60));
    EXPECT_TRUE(Disc(2)->joystick->gameObject()->activeSelf());

    // two discs meet: only the larger object id shows its spark
    Body(0)->SetPosition({-3, -4.5f});
    Body(1)->SetPosition({-1, -4.5f});
    Body(0)->SetVelocity({8, 0});
    // Ids depend on how the scene was built, so the test works out which disc should spark instead
    // of assuming an order.
    const bool zeroLarger = Disc(0)->gameObject()->GetInstanceID() > Disc(1)->gameObject()->GetInstanceID();
    int shown = 0;
    for (int frame = 0; frame < 20; ++frame) {
        driver.Step(1);
        // The disc with the smaller id must stay dark in every one of the 20 frames. The other's
        // spark may be brief, so it only has to be seen once.
        EXPECT_FALSE((zeroLarger ? Disc(1) : Disc(0))->contactEffect->gameObject()->activeSelf());
        if ((zeroLarger ? Disc(0) : Disc(1))->contactEffect->gameObject()->activeSelf()) ++shown;
    }
    EXPECT_GE(shown, 1);
}

TEST_F(DiscWarSceneTest, ThePauseDialogHoldsTheClockAndTheComputerThenPlayGoesOn) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    // Long enough to pass the count-down, so the clock and the computer are both running when the
    // pause comes.
    driver.StepSeconds(8);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    const int clock = manager->timeInARound;
    std::array<engine::Vector2, kDiscs> at{};
    driver.Step(30);  // what was rolling stands still
    // Positions are taken only after the 30 steps, because a disc may still roll when the dialog
    // opens. From here they are compared exactly.
    for (int i = 0; i < kDiscs; ++i) at[static_cast<size_t>(i)] = Body(i)->position();
    // A flick under the open dialog must not shoot; the position check below would show it.
    Flick(0, {0, -1});
    driver.StepSeconds(10);
    EXPECT_EQ(manager->timeInARound, clock);
    for (int i = 0; i < kDiscs; ++i) EXPECT_EQ(Body(i)->position(), at[static_cast<size_t>(i)]) << i;
    EXPECT_FALSE(GameManager::lastResult());
    MultiplayerGames::PauseDialog::Instance->Resume();
    // Reaching a result proves that the clock or the computer went on after the pause.
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 70));
    ExpectResult();
}

TEST_F(DiscWarSceneTest, TheSoundsFollowTheSoundSetting) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    DiscWarAudio* audio = DiscWarAudio::instance.get();
    ASSERT_NE(audio, nullptr);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // The setting can only be flipped, so it is flipped just when it differs; the state the
        // test starts in does not matter.
        if (Orvex::AudioSetting::IsSoundOn() != on) Orvex::AudioSetting::ToggleSound();
        // A clip still sounding from the pass with sound on would read as playing in the pass with
        // sound off.
        for (auto* s : {audio->audioSource1.get(), audio->audioSource2.get(), audio->audioSource3.get()}) s->Stop();
        audio->PlayShootDisc();
        audio->PlayContactDisc();
        audio->PlayHitScore();
        for (auto* s : {audio->audioSource1.get(), audio->audioSource2.get(), audio->audioSource3.get()}) EXPECT_EQ(s->isPlaying(), on);
    }
    // The loop ends with sound off, so this flip leaves it on for whatever runs next.
    Orvex::AudioSetting::ToggleSound();
}

TEST_F(DiscWarSceneTest, TheLabelsKeepClearOfTheBannerStripAndF1ShowsTheKeys) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    driver.Step(2);
    EXPECT_TRUE(engine::SeatKeys::HasLayout(0));
    EXPECT_TRUE(engine::SeatKeys::HasLayout(1));
    driver.PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
    // F1 toggles: the second press closes the help before the labels are checked.
    driver.PressKey(engine::KeyCode::F1);
    // The loader goes in as a callback, so the helper can load the scene itself.
    ExpectControlsClearOfTheStrip([this] { ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER)); },
                                  {"TimeText", "TimeBar", "Joystick0", "Joystick3", "Joystick6"});
}

}  // namespace
