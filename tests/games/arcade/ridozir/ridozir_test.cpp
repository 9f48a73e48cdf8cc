// The magnet carry game played headless through its joysticks and the seats' keys, and observed
// through the hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/render/Camera.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/AudioSetting.h"
#include "games/arcade/common/AudioManager.h"
#include "games/arcade/ridozir/RidozirPieces.h"
#include "games/arcade/ridozir/SceneValues.h"
#include "games/arcade/ridozir/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/arcade/ArcadeSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace BriskoGames::Ridozir;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {

// Loads the game scene for one mode and drives its carriers the way people do, with one finger per
// joystick. Load must run first in each test, because the helpers read the pointers it fills in.
// SteerTo moves a carrier, Fetch uses it to pick up an item, and Release lifts the finger, which
// drops whatever is carried.
class RidozirSceneTest : public arcadetest::ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        RegisterRidozir();
    }
    void TearDown() override {
        ArcadeSceneTest::TearDown();
        engine::Time::targetFrameRate = 30;  // the game sets it for the whole process
    }

    void Load(LevelMode mode) {
        // A fatal assertion only leaves the function it is in, so each level that calls another
        // one with assertions wraps the call to stop there too.
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        control = GameControlRidozir::instance.get();
        scores = RidozirScoreManager::instance.get();
        ASSERT_NE(control, nullptr);
        ASSERT_NE(scores, nullptr);
        // The pointers belong to the scene just loaded, so a test that loads several modes has to
        // look them up again each time.
        for (int c = 0; c < kCarriers; ++c) carriers[c] = engine::GameObject::Find("Carrier" + std::to_string(c));
    }
    // Gives the joystick's centre in screen coordinates, or the zero point when no such control is
    // found.
    engine::Vector2 StickCentre(int c) {
        auto p = testsupport::Driver::UIScreenCenter("Joystick" + std::to_string(c));
        return p ? *p : engine::Vector2{};
    }
    RidozirPlayerMove* Person(int c) { return carriers[c]->GetComponent<RidozirPlayerMove>(); }
    AIRidozir* Computer(int c) { return carriers[c]->GetComponent<AIRidozir>(); }
    engine::Vector2 Pos(engine::Transform* t) { return {t->position().x, t->position().y}; }

    // Steers carrier c's joystick (finger c) towards `to` until it is within `near` units, at most
    // `seconds`; the finger stays down. False when it did not get there.
    bool SteerTo(int c, engine::Vector2 to, float near, double seconds, bool keepDown = true) {
        const engine::Vector2 centre = StickCentre(c);
        driver.TouchDown(c, centre);
        // Time is counted at 30 frames a second, so a limit of 8 seconds allows 240 steps.
        const int frames = static_cast<int>(seconds * 30);
        bool there = false;
        for (int i = 0; i < frames && !there; ++i) {
            // The direction is worked out again each frame from where the carrier is now, so the
            // path corrects itself after a bump or an overshoot.
            engine::Vector2 d = to - Pos(carriers[c]->transform());
            there = d.magnitude() < near;
            // On arrival the push drops to 15 percent instead of zero, which keeps the stick
            // pointing at the target for the last frame.
            const engine::Vector2 push = there ? d.normalized() * 0.15f : d.normalized();
            // A push of length 1 puts the finger half a joystick size away from the centre.
            driver.TouchMove(c, centre + push * (SceneValues::kJoystickSize / 2));
            driver.Step(1);
        }
        // Letting go drops a carried item, so the finger stays down by default and is lifted here
        // only when the caller asks for it.
        if (!keepDown) {
            driver.TouchUp(c, centre);
            driver.Step(1);
        }
        return there;
    }

    GameControlRidozir* control = nullptr;
    RidozirScoreManager* scores = nullptr;
    std::array<engine::GameObject*, kCarriers> carriers{};

    // The first active field item of that kind, or null.
    engine::Transform* FieldItem(CoinType kind) {
        // Takes the first match in child order, not the nearest one. Inactive children are passed
        // over because a carried item stays in existence but is hidden.
        for (int i = 0; i < control->coinStore->childCount(); ++i) {
            engine::Transform* t = control->coinStore->GetChild(i);
            if (t->gameObject()->activeSelf() && t->gameObject()->CompareTag(TagOf(kind))) return t;
        }
        return nullptr;
    }
    // Carrier c fetches a field item of `kind`: drives to it, holds the stick a little off centre
    // until the magnet has it.
    bool Fetch(int c, CoinType kind) {
        engine::Transform* item = FieldItem(kind);
        if (!item) return false;
        // The place is copied before anything moves, and the rest of the fetch steers to this
        // fixed point.
        const engine::Vector2 at = Pos(item);
        // nothing else lies within the magnet's reach of it
        for (int i = 0; i < control->coinStore->childCount(); ++i) {
            engine::Transform* other = control->coinStore->GetChild(i);
            const engine::Vector2 d = Pos(other) - at;
            // A neighbour closer than 2.5 units is put 3 units to the left or right, on the side
            // where it already was, so the magnet can only take the wanted item. One straight
            // above or below goes to the right.
            if (other != item && d.magnitude() < 2.5f) other->SetPosition({at.x + (d.x < 0 ? -3.f : 3.f), at.y, 0});
        }
        // Stopping within 0.9 units is enough here, since the magnet does the rest from a short
        // distance.
        if (!SteerTo(c, at, 0.9f, 8)) return false;
        const engine::Vector2 centre = StickCentre(c);
        // Gives the magnet up to 60 frames, ending early once the item is held. The finger is
        // still down on return, so the caller can drive on with the item.
        for (int i = 0; i < 60 && !Person(c)->isHolding; ++i) {
            const engine::Vector2 d = (at - Pos(carriers[c]->transform())).normalized();
            driver.TouchMove(c, centre + d * 4.f);
            driver.Step(1);
        }
        return Person(c)->isHolding;
    }
    void Release(int c) {
        driver.TouchUp(c, StickCentre(c));
        // The lifted finger takes effect in the next frame, so one is run before the caller looks
        // at the result.
        driver.Step(1);
    }
};

// Runs a whole game in each mode and compares the result given to the hub with the slot scores on
// the screen.
TEST_F(RidozirSceneTest, EveryModeEndsAtSixtySecondsWithTheSlotsOnTheHubsSeats) {
    // The people are listed as carrier numbers: two people use carriers 0 and 2, and the computers
    // get 1 and 3.
    struct Case { LevelMode mode; std::vector<int> people; };
    const Case cases[] = {{LevelMode::VS_COMPUTER, {0}}, {LevelMode::TWO_PLAYER, {0, 2}},
                          {LevelMode::THREE_PLAYER, {0, 2, 3}}, {LevelMode::FOUR_PLAYER, {0, 1, 2, 3}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        // A result left from the previous mode would end the wait for the game's end at once.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(k.mode));
        EXPECT_TRUE(GameManager::IsPlaying()) << "the game starts with its scene";
        EXPECT_EQ(engine::Time::targetFrameRate, 60);
        for (int c = 0; c < kCarriers; ++c) {
            // Each carrier has both a person's and a computer's component, and just one of the two
            // may be enabled. The joystick is shown only for a person.
            const bool person = std::find(k.people.begin(), k.people.end(), c) != k.people.end();
            EXPECT_EQ(Person(c)->enabled(), person) << c;
            EXPECT_EQ(Computer(c)->enabled(), !person) << c;
            EXPECT_EQ(control->joystickActive[c]->gameObject()->activeSelf(), person) << c;
        }
        driver.Step(1);
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), k.people.size() + 1) << "a title and the people's keys";
        // Taken one frame after the load; the tolerance of 0.1 on the 60 seconds leaves room for
        // that frame.
        const double start = engine::Time::time;
        // the first person brings silver home now and then; the rest is the computers'
        bool scored = false;
        driver.StepSeconds(3.2);
        if (Fetch(0, CoinType::siver)) {
            scored = SteerTo(0, SceneValues::kHolePos[0], 0.3f, 8, false);
        }
        // This proves that the carrier reached its own hole with the item, not yet that the score
        // counted.
        EXPECT_TRUE(scored);
        // At 30 frames a second 2200 frames are about 73 seconds, enough for the 60-second game
        // but still a limit if it never ends.
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 2200));
        const auto& r = *GameManager::lastResult();
        EXPECT_NEAR(engine::Time::time - start, 60, 0.1);
        // The expected winner is worked out from the slot scores with the same rules, since the
        // computers' play makes the scores unknown beforehand.
        EXPECT_EQ(r.winner, SeatOfSlot(WinningSlot(scores->score)));
        EXPECT_EQ(r.scores, SeatScores(scores->score));
        EXPECT_FLOAT_EQ(r.delay, 1);
        EXPECT_TRUE(r.force4Player);
        if (k.mode == LevelMode::FOUR_PLAYER) {
            // With four people no computer can change the score, so one silver means at least 1.
            // The other modes have no such floor.
            EXPECT_GE(scores->score[0], 1);
        }
        // play goes on under the dialog
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

// All four carriers belong to people and only carrier 0 is steered, so the score changes come from
// its deliveries alone.
TEST_F(RidozirSceneTest, SilverHomeScoresForTheCarrierABombInARivalsHoleCostsTheRival) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.2);
    // Counted before the fetch, because picking an item up must not lower the count; only the
    // delivery does, by one.
    const int items = control->itemNumber;
    ASSERT_TRUE(Fetch(0, CoinType::siver));
    // What the carrier shows is a separate display item; the field item itself is switched off
    // until it is dropped or delivered.
    EXPECT_TRUE(Person(0)->fakeSiverCoin->gameObject()->activeSelf());
    EXPECT_FALSE(Person(0)->coinHolder->gameObject()->activeSelf()) << "the field item hides while carried";
    ASSERT_TRUE(SteerTo(0, SceneValues::kHolePos[0], 0.3f, 8, false));
    driver.StepSeconds(0.6);  // the fly-in
    EXPECT_EQ(scores->score[0], 1);
    EXPECT_EQ(scores->scoreText[0]->text, "1");
    EXPECT_EQ(scores->scoreEffectText[0]->text, "+1");
    EXPECT_FALSE(Person(0)->isHolding);
    EXPECT_FALSE(Person(0)->coinHolder) << "a delivered item is gone";
    EXPECT_EQ(control->itemNumber, items - 1);

    // carrier 2's hole is slot 4, the hub's PLAYER_2
    ASSERT_TRUE(Fetch(0, CoinType::bomb));
    ASSERT_TRUE(SteerTo(0, SceneValues::kHolePos[2], 0.3f, 10, false));
    driver.StepSeconds(0.6);
    // Holes are indexed by carrier but scores by slot less one, so carrier 2's hole at slot 4
    // counts at index 3.
    EXPECT_EQ(scores->score[3], -5);
    EXPECT_EQ(scores->scoreEffectText[3]->text, "-5");
    EXPECT_EQ(scores->score[0], 1);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 2200));
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
    // The slot scores 1, 0, 0, -5 become 1, -5, 0, 0 in seat order, which puts the rival's loss at
    // index 1.
    EXPECT_EQ(GameManager::lastResult()->scores[1], -5);
}

TEST_F(RidozirSceneTest, LettingGoDropsTheItemWhereTheDisplayItemIs) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.2);
    ASSERT_TRUE(Fetch(0, CoinType::gold));
    // Kept before letting go, so the item can still be checked once the carrier no longer holds
    // it.
    engine::Transform* item = Person(0)->coinHolder;
    // The finger stays down at the end of this drive, otherwise the item would already be dropped
    // before its position is read.
    ASSERT_TRUE(SteerTo(0, {0, 0}, 0.5f, 6));
    // Copied before the release. Release runs one more frame, in which the carrier may still
    // drift, hence the tolerance of 0.2 units below.
    const engine::Vector3 shown = Person(0)->fakeGoldCoin->position();
    Release(0);
    EXPECT_FALSE(Person(0)->isHolding);
    EXPECT_FLOAT_EQ(Person(0)->timeSuck, 0);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_LT(engine::Vector3::Distance(item->position(), shown), 0.2f);
    EXPECT_FALSE(Person(0)->fakeGoldCoin->gameObject()->activeSelf());
}

// Passes two items straight to the hole's trigger, so that their timing does not depend on any
// carrier's drive.
TEST_F(RidozirSceneTest, ASecondItemWithinTheFlyInScoresAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    auto* hole = engine::GameObject::Find("Hole0")->GetComponent<RidozirHole>();
    std::vector<engine::Collider2D*> silver;
    for (int i = 0; i < control->coinStore->childCount() && silver.size() < 2; ++i) {
        engine::Transform* t = control->coinStore->GetChild(i);
        if (t->gameObject()->CompareTag("item1")) silver.push_back(t->gameObject()->GetComponent<engine::Collider2D>());
    }
    ASSERT_EQ(silver.size(), 2u);
    hole->OnTriggerEnter2D(silver[0]);
    EXPECT_EQ(scores->score[0], 0) << "the first flies in";
    driver.StepSeconds(0.2);
    // Only 0.2 seconds after the first, which is still flying in: the score goes to 1 now and to 2
    // by 0.6 seconds, so neither item is lost or counted twice.
    hole->OnTriggerEnter2D(silver[1]);
    EXPECT_EQ(scores->score[0], 1) << "the second scores at once";
    driver.StepSeconds(0.4);
    EXPECT_EQ(scores->score[0], 2);
}

TEST_F(RidozirSceneTest, EverySeatSteersWithItsOwnKeysAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.2);
    std::array<engine::Vector2, kCarriers> from{};
    // The starting points differ, so each carrier is measured against its own.
    for (int c = 0; c < kCarriers; ++c) from[c] = Pos(carriers[c]->transform());
    // key sets in the people's order: carriers 0, 1, 2, 3
    for (int k = 0; k < 4; ++k) driver.KeyDown(engine::SeatKeys::KeyFor(k, engine::SeatKey::Right));
    // All four keys are down for the same half second, which shows that no seat's key cancels or
    // takes over another's.
    driver.StepSeconds(0.5);
    for (int k = 0; k < 4; ++k) driver.KeyUp(engine::SeatKeys::KeyFor(k, engine::SeatKey::Right));
    // Gives the key releases time to reach the joysticks before they are asked whether they are
    // held.
    driver.Step(2);
    for (int c = 0; c < kCarriers; ++c) {
        EXPECT_GT(Pos(carriers[c]->transform()).x - from[c].x, 0.8f) << c;
        EXPECT_FALSE(Person(c)->joystick->isHeld()) << c;
    }
}

TEST_F(RidozirSceneTest, OnePersonSteersWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.StepSeconds(3.2);
    const engine::Vector2 from = Pos(carriers[0]->transform());
    const engine::Vector2 centre = StickCentre(0);
    // The press has to land on the stick before the drag starts; the pointer then moves 90 pixels
    // straight up, so only y is measured.
    driver.MouseMove(centre);
    driver.MouseButton(0, true);
    driver.Step(1);
    driver.MouseMove(centre + engine::Vector2{0, 90});
    driver.StepSeconds(0.5);
    EXPECT_GT(Pos(carriers[0]->transform()).y - from.y, 1);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_FALSE(Person(0)->joystick->isHeld());
}

TEST_F(RidozirSceneTest, ThePauseDialogHoldsTheClockAndTheCarriers) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    // Lets the computers get going, so that standing still later can only be due to the pause.
    driver.StepSeconds(8);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    // Read after the dialog is open, since the clock still runs until then.
    const float clock = scores->timeRemaining;
    // Carrier 1 is a computer's in this mode and would move without any input.
    const engine::Vector2 at = Pos(carriers[1]->transform());
    driver.StepSeconds(10);
    EXPECT_FLOAT_EQ(scores->timeRemaining, clock);
    EXPECT_LT((Pos(carriers[1]->transform()) - at).magnitude(), 1e-4f);
    MultiplayerGames::PauseDialog::Instance->Resume();
    driver.Step(2);
    // Two frames are enough to see the computer move again, which shows that the pause stopped it
    // and not a lack of targets.
    EXPECT_GT((Pos(carriers[1]->transform()) - at).magnitude(), 0.01f);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 2200));
}

TEST_F(RidozirSceneTest, TheControlsKeepClearOfTheBannerStripAndInsideTheScreen) {
    // The load is handed over as a function, so the shared check decides when the scene is built.
    ExpectControlsClearOfTheStrip(
        [this] {
            // Carrier 1 gets a person, and with it a visible joystick, only with four people.
            ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
        },
        {"Joystick0", "Joystick1", "Score0", "Score1", "Time"});
}

}  // namespace
