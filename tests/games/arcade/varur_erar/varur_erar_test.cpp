// The goal defence played headless through the seats' buttons and keys, and observed through the
// hub's game contract.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "games/arcade/varur_erar/SceneValues.h"
#include "games/arcade/varur_erar/VarurErarManager.h"
#include "games/arcade/varur_erar/VarurErarPieces.h"
#include "games/arcade/varur_erar/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/arcade/ArcadeSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace BriskoGames::VarurErar;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {

// Load has to run before the other helpers, because they reach the seats through the manager or
// the cannon of the loaded scene.
class VarurErarSceneTest : public arcadetest::ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        RegisterVarurErar();
    }

    void Load(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        // The pointer is taken anew at each load, since a test may load the scene several times
        // and must not keep the manager of an earlier one.
        manager = VarurErarManager::instance.get();
        // A fatal assertion only leaves this helper, so callers wrap Load in
        // ASSERT_NO_FATAL_FAILURE to stop the test itself.
        ASSERT_NE(manager, nullptr);
    }
    PlayerStickBar* Person(int seat) { return manager->players[seat]->gameObject()->GetComponent<PlayerStickBar>(); }
    BotVarurErar* Computer(int seat) { return manager->bots[seat]->gameObject()->GetComponent<BotVarurErar>(); }
    HouseVarurErar* Goal(int seat) { return engine::GameObject::Find("Goal" + std::to_string(seat))->GetComponent<HouseVarurErar>(); }
    // A ball of the cannon's kind, flying.
    engine::Rigidbody2D* Ball(engine::Vector2 at, engine::Vector2 velocity) {
        // The ball hangs under the cannon's own holder, the same parent whose children the pause
        // test counts.
        engine::GameObject* ball = engine::Instantiate(engine::Templates::Get(SceneValues::kBallTemplate), {at.x, at.y, 0},
                                                       engine::Quaternion::identity(), CannonVarurErar::instance->bulletHolder.get());
        auto* rb = ball->GetComponent<engine::Rigidbody2D>();
        rb->SetVelocity(velocity);
        return rb;
    }
    bool TapButton(int seat) { return driver.ClickUI("TurnButton" + std::to_string(seat)); }

    VarurErarManager* manager = nullptr;
};

TEST_F(VarurErarSceneTest, EveryModeReachesItsResultThePeopleTurningTheirBarsByTheirButtons) {
    // skip: the people can all be out while two or more computers play on
    struct Case { LevelMode mode; std::array<bool, 4> people; bool skip; };
    const Case cases[] = {{LevelMode::VS_COMPUTER, {true, false, false, false}, true},
                          {LevelMode::TWO_PLAYER, {true, true, false, false}, true},
                          {LevelMode::THREE_PLAYER, {true, true, false, true}, false},
                          {LevelMode::FOUR_PLAYER, {true, true, true, true}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The reset comes before the load, so that the result of the previous mode cannot end the
        // play loop below at once.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(c.mode));
        // This is the size the rules give for a screen of 1080 by 1920.
        EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 21);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(manager->players[s]->gameObject()->activeSelf(), c.people[s]) << s;
            // Seat 0 has no active computer in any mode, hence the extra check on s; elsewhere
            // exactly one of the two bars is active.
            EXPECT_EQ(manager->bots[s]->gameObject()->activeSelf(), !c.people[s] && s > 0) << s;
            EXPECT_EQ(manager->scoreText[s]->text, std::to_string(SceneValues::kLives));
        }
        EXPECT_FALSE(Person(0)->changerDirectionButton->gameObject()->activeSelf()) << "the buttons come after 3 s";
        driver.StepSeconds(3.1);
        int people = 0;
        for (bool p : c.people) people += p ? 1 : 0;
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), static_cast<size_t>(people) + 1) << "a title and the people's keys";
        for (int s = 0; s < 4; ++s)
            if (c.people[s]) {
                EXPECT_TRUE(Person(s)->changerDirectionButton->gameObject()->activeSelf()) << s;
            }
        bool skipped = false;
        // The limit is 30 * 400 = 12000 frames, so a game that never ends fails at the result
        // check below instead of hanging.
        for (int frame = 0; frame < 30 * 400 && !GameManager::lastResult(); ++frame) {
            // every person turns back now and then; an out seat has no button
            if (frame % 40 == 0) {
                for (int s = 0; s < 4; ++s) {
                    // A seat without lives must be passed over, because the tap below is asserted
                    // and its button is gone.
                    if (!c.people[s] || manager->scoreNumber[s] <= 0) continue;
                    // The direction is 1 or -1 and a tap flips its sign, so the old value is kept
                    // to compare with.
                    const int before = Person(s)->direction;
                    ASSERT_TRUE(TapButton(s)) << s;
                    EXPECT_EQ(Person(s)->direction, -before) << s;
                }
            }
            if (manager->skipButton->gameObject()->activeSelf()) {
                // every person is out
                for (int s = 0; s < 4; ++s)
                    if (c.people[s]) {
                        EXPECT_LE(manager->scoreNumber[s], 0) << s;
                    }
                ASSERT_TRUE(c.skip) << "the skip button came although the game ends by itself";
                // The loop steps no further frame after this click, so the result has to be there
                // as soon as the click has been handled.
                ASSERT_TRUE(driver.ClickUI("SkipButton"));
                skipped = true;
                break;
            }
            driver.Step(1);
        }
        // This has to be fatal, as the optional is dereferenced on the next line.
        ASSERT_TRUE(GameManager::lastResult()) << "no result";
        const auto& r = *GameManager::lastResult();
        const int winner = static_cast<int>(r.winner);
        // one person against three computers is out first; with more people the computers may go
        // out before them
        EXPECT_TRUE(skipped || c.mode != LevelMode::VS_COMPUTER);
        EXPECT_TRUE(c.skip || !skipped);
        if (skipped) {
            // After a skip several computers may still hold lives, so the winner comes from the
            // rule: lives of 0, 2, 3, 3 give seat 2.
            EXPECT_EQ(winner, SkipWinner(manager->scoreNumber));
        } else {
            // Without a skip the winner must be the one seat with lives left.
            for (int s = 0; s < 4; ++s) EXPECT_EQ(manager->scoreNumber[s] > 0, s == winner) << s;
        }
        EXPECT_EQ(r.scores, manager->scoreNumber);
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_TRUE(r.force4Player);
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
    // the last game's winner plays on under the dialog; losing there offers no skip
    driver.StepSeconds(60);
    EXPECT_FALSE(manager->skipButton->gameObject()->activeSelf());
}

TEST_F(VarurErarSceneTest, AGoalLetsABallThroughUntilTheLastLifeThenTurnsSolid) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    // Two lives are enough to see both cases: the first ball leaves one life, the second takes the
    // last.
    manager->scoreNumber[0] = 2;
    // The reference is weak and turns false once the ball is destroyed, which is how the fate of
    // each ball is read below.
    engine::Ref<engine::Rigidbody2D> first = Ball({3, -5}, {0, -7});
    driver.StepSeconds(1);
    EXPECT_EQ(manager->scoreNumber[0], 1);
    EXPECT_EQ(manager->scoreText[0]->text, "1");
    ASSERT_TRUE(first) << "a ball that takes a life flies on";
    // In one second at speed 7 the ball goes from y = -5 to about -12, well past the -9 checked
    // here.
    EXPECT_LT(first->position().y, -9);
    EXPECT_TRUE(Goal(0)->cl2->isTrigger());

    engine::Ref<engine::Rigidbody2D> last = Ball({3, -5}, {0, -7});
    driver.StepSeconds(1);
    EXPECT_EQ(manager->scoreNumber[0], 0);
    EXPECT_FALSE(last) << "the last-life ball is gone";
    // A trigger reports the contact and lets the ball pass; as an ordinary collider the goal sends
    // balls back.
    EXPECT_FALSE(Goal(0)->cl2->isTrigger()) << "the goal is a wall now";
    EXPECT_FALSE(manager->players[0]->parent()->gameObject()->activeSelf()) << "the bar is gone";
    EXPECT_TRUE(manager->skipButton->gameObject()->activeSelf());
    // The count covers computers too: the only person is out and three seats remain.
    EXPECT_EQ(manager->alivePeople, 3);

    // the wall sends the next ball back at its own speed
    engine::Ref<engine::Rigidbody2D> back = Ball({3, -5}, {0, -7});
    // In 0.7 s the ball covers 4.9 units, enough to reach the goal and turn round.
    driver.StepSeconds(0.7);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->velocity().y, 7, 0.05f);
    EXPECT_NEAR(back->velocity().magnitude(), SceneValues::kBallSpeed, 0.05f);
}

TEST_F(VarurErarSceneTest, BallsBounceAtConstantSpeedAndAComputerBarMeetsTheIncomingOne) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.StepSeconds(1);
    // no ball seen yet: the computer's top bar has not moved
    engine::Transform* top = Computer(1)->characterHolder.get();
    // The position is local to the bar's parent, where 0 is its place at the start.
    EXPECT_NEAR(top->localPosition().x, 0, 1e-5f);
    // off a corner block, at an angle
    engine::Ref<engine::Rigidbody2D> ball = Ball({6.5f, 2}, {2, 6.7f});
    driver.StepSeconds(0.8);
    ASSERT_TRUE(ball);
    EXPECT_LT(ball->velocity().y, 0) << "mirrored off the corner's face";
    // The start velocity (2, 6.7) has length 6.99, so a bounce that keeps the speed stays within
    // 0.05 of 7.
    EXPECT_NEAR(ball->velocity().magnitude(), 7, 0.05f);
    // The ball is destroyed and a frame stepped before the next shot, so that it can no longer
    // draw the computer's aim.
    engine::Destroy(ball->gameObject());
    driver.Step(1);
    // one heading for the top goal at x = -3: the bar goes there and sends it back
    engine::Ref<engine::Rigidbody2D> shot = Ball({-3, -2}, {0, 7});
    // At speed 7 the shot covers 9.8 units in this time, from y = -2 up to the top bar, with a
    // little left for turning back.
    driver.StepSeconds(1.4);
    // The tolerance leaves room for the dead zone: the bar stops steering while it is still a few
    // tenths from the ball.
    EXPECT_NEAR(top->position().x, -3, 0.6f);
    ASSERT_TRUE(shot);
    EXPECT_LT(shot->velocity().y, 0);
    // Unchanged lives show that the bar sent the ball back before it reached the goal.
    EXPECT_EQ(manager->scoreNumber[1], SceneValues::kLives);
}

TEST_F(VarurErarSceneTest, EverySeatTurnsItsBarWithItsOwnKeyAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.2);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Person(s)->direction, 1);
    // All four keys go down before a frame is stepped, so the seats have to be handled together.
    for (int s = 0; s < 4; ++s) driver.KeyDown(engine::SeatKeys::KeyFor(s, engine::SeatKey::Action));
    driver.Step(2);
    for (int s = 0; s < 4; ++s) driver.KeyUp(engine::SeatKeys::KeyFor(s, engine::SeatKey::Action));
    driver.Step(2);
    // The keys were held for two frames, so -1 also shows that a held key turns the bar once: a
    // turn in both frames would have brought back 1.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Person(s)->direction, -1) << s;
    // and the bars go the other way
    std::array<float, 4> x{};
    for (int s = 0; s < 4; ++s) x[s] = Person(s)->characterHolder->localPosition().x;
    driver.StepSeconds(0.3);
    // Each bar moves along the x axis of its own parent, so one comparison serves all four sides.
    for (int s = 0; s < 4; ++s) EXPECT_LT(Person(s)->characterHolder->localPosition().x, x[s]) << s;
}

TEST_F(VarurErarSceneTest, ThePauseDialogHoldsTheBallsBarsAndCannon) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    // The wait gives the cannon time to fire, since the test needs at least one flying ball to
    // watch.
    driver.StepSeconds(6);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    engine::Transform* balls = CannonVarurErar::instance->bulletHolder.get();
    const int count = balls->childCount();
    ASSERT_GT(count, 0);
    const engine::Vector3 ball = balls->GetChild(0)->position();
    const engine::Vector3 bar = Person(0)->characterHolder->position();
    driver.StepSeconds(10);
    // An unchanged count means that the cannon fired nothing and no ball was lost during the ten
    // seconds.
    EXPECT_EQ(balls->childCount(), count);
    EXPECT_LT(engine::Vector3::Distance(balls->GetChild(0)->position(), ball), 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(Person(0)->characterHolder->position(), bar), 1e-4f);
    MultiplayerGames::PauseDialog::Instance->Resume();
    driver.Step(3);
    // The threshold is a hundred times the tolerance used while paused, so passing it means real
    // movement and not rounding.
    EXPECT_GT(engine::Vector3::Distance(balls->GetChild(0)->position(), ball), 0.01f);
}

TEST_F(VarurErarSceneTest, TheControlsKeepClearOfTheBannerStripAndInsideTheScreen) {
    // The load is handed over as a function, so the helper decides when the scene is brought up.
    ExpectControlsClearOfTheStrip(
        [this] {
            ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
            driver.StepSeconds(3.1);  // the turn buttons show
            // With four people in play the button would stay hidden, so it is switched on by hand
            // to have its place checked.
            manager->skipButton->gameObject()->SetActive(true);
        },
        {"TurnButton0", "Lives0", "SkipButton"});
}

}  // namespace
