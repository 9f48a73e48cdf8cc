// Happy hippos played headless through the hub contract: two people and a person against the
// computer to 50, the scoring rule, the halves of the screen and the pause.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Widgets.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/reflex/happy_hippos/FoodGenerator.h"
#include "games/reflex/happy_hippos/HappyHipposLM.h"
#include "games/reflex/happy_hippos/HippoController.h"
#include "games/reflex/happy_hippos/SceneValues.h"
#include "games/reflex/happy_hippos/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::HappyHippos;

namespace {

// Plays the real scene frame by frame through a test driver, with touches, the mouse and the
// seats' keys as input. Each test loads the scene with Start and usually lets the count-down end
// with WaitForPlay, because a finger does nothing before that. Checks then read the level
// manager's scores, the hippos' own flags and the result held by GameManager. The bottom hippo is
// BlueHippo and scores in p1Score; the top one is RedHippo and scores in p2Score. The lookups go
// by name or instance in the loaded scene, so Start must come first.
class HappyHipposScene : public ::testing::Test {
protected:
    // gtest calls this before each test, and the pause test calls it again by hand to begin its
    // second mode afresh. Physics and the scene's registration have to be in place before Start
    // loads the scene by name.
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics2D::Install();
        engine::Physics2D::ResetSettings();
        RegisterHappyHippos();
    }

    // The mode is set before the load because the hippos already know who controls them when
    // LoadScene returns. gtest's ASSERT macros return from the function they stand in, so helpers
    // that use them must return void.
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        ASSERT_NE(LM(), nullptr);
    }
    // The limit counts frames, not seconds: 300 frames are ten seconds at 30 a second.
    void WaitForPlay() { ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300)); }

    static HappyHipposLM* LM() { return HappyHipposLM::instance.get(); }
    // Gives null when the scene has no such hippo. Callers use the pointer unchecked, so they rely
    // on Start having loaded the scene.
    static HippoController* Hippo(bool top) {
        engine::GameObject* g = engine::GameObject::Find(top ? "RedHippo" : "BlueHippo");
        return g ? g->GetComponent<HippoController>() : nullptr;
    }
    static engine::Vector2 Half(bool top) { return reflextest::Half(top); }

    // A ball of `tag` put still just in front of a hippo's mouth.
    static engine::GameObject* BallInFront(bool top, bool red) {
        engine::GameObject* ball = Orvex::ObjectPooler::GetNextGameObject(red ? FoodGenerator::kRedFood : FoodGenerator::kBlueFood);
        HippoController* h = Hippo(top);
        ball->SetActive(true);
        // Measured from orgPos, not from the current position, so the ball lands in the same place
        // even if the hippo is in mid lunge. The offset follows the hippo's own up axis, which
        // lets one formula serve both ends.
        ball->transform()->SetPosition(h->orgPos + h->transform()->up() * 1.3f);
        // A speed left on the pooled ball would carry it away before the mouth arrives.
        ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
        return ball;
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(HappyHipposScene, TwoPeoplePlayToFiftyWithTheirFingers) {
    Start(LevelMode::TWO_PLAYER);
    WaitForPlay();
    // both hold a finger on their half; the bottom one keeps lunging until someone has 50
    driver->TouchDown(0, Half(false));
    driver->TouchDown(1, Half(true));
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 240));
    driver->TouchUp(0, Half(false));
    driver->TouchUp(1, Half(true));
    const GameResult r = *GameManager::lastResult();
    EXPECT_FALSE(r.isDraw);
    EXPECT_EQ(r.scores[0], LM()->p1Score);
    EXPECT_EQ(r.scores[1], LM()->p2Score);
    // At least, not exactly, the winning score: a ball of the own colour gives two, so a hippo on
    // 49 ends on 51.
    EXPECT_GE(r.scores[static_cast<int>(r.winner)], HappyHipposLM::kWinScore);
    EXPECT_EQ(r.delay, -1);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(HappyHipposScene, AgainstTheComputerTopTouchesDoNothingAndTheGameEnds) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_TRUE(Hippo(true)->isMachineControlled);
    ASSERT_FALSE(Hippo(false)->isMachineControlled);
    WaitForPlay();
    // the person's finger on the computer's half moves nothing of the person's
    driver->TouchDown(0, Half(true));
    // A few frames are enough for a touch to start a lunge if it were going to.
    driver->Step(3);
    EXPECT_FALSE(Hippo(false)->animating);
    driver->TouchUp(0, Half(true));
    driver->Step(1);
    // the computer lunges on its own
    ASSERT_TRUE(driver->WaitUntil([] { return Hippo(true)->animating; }, 60));
    // the person plays the bottom with the mouse held
    driver->MouseMove(Half(false));
    driver->MouseButton(0, true);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 300));
    driver->MouseButton(0, false);
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.scores[0], LM()->p1Score);
    EXPECT_EQ(r.scores[1], LM()->p2Score);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(HappyHipposScene, OwnColourGivesTwoTheOtherTakesOneNeverBelowZero) {
    Start(LevelMode::TWO_PLAYER);
    // no more volleys and no ball left in play: each bite meets only the ball put before it
    auto* gen = engine::GameObject::Find("FoodGenerator")->GetComponent<FoodGenerator>();
    // Set before the wait, since the launchers already fire during the count-down.
    gen->ratePerRound = 0;
    WaitForPlay();
    for (engine::Transform* t : gen->transform()->children()) t->gameObject()->SetActive(false);
    HappyHipposLM* lm = LM();
    // Bottom is blue and top is red, so a case is a good bite when top equals red. For example,
    // the bottom hippo on 2 eats a red ball and drops to 1, while on 0 it stays at 0.
    struct Case {
        bool top, red;
        int before, after;
    } cases[] = {{false, true, 0, 0}, {false, false, 0, 2}, {false, true, 2, 1}, {true, false, 0, 0}, {true, true, 0, 2}};
    for (const Case& c : cases) {
        (c.top ? lm->p2Score : lm->p1Score) = c.before;
        // The bite of the case before may still be playing; the next lunge has to start from rest.
        ASSERT_TRUE(driver->WaitUntil([&] { return !Hippo(c.top)->animating; }, 60));
        engine::GameObject* ball = BallInFront(c.top, c.red);
        Hippo(c.top)->Animate();
        // An eaten ball is switched off, so its active flag tells that the bite happened before
        // the score is compared.
        ASSERT_TRUE(driver->WaitUntil([&] { return !ball->activeSelf(); }, 20)) << "the open mouth ate nothing";
        EXPECT_EQ(c.top ? lm->p2Score : lm->p1Score, c.after) << "top " << c.top << " red " << c.red;
    }
    // a ball met with the mouth closed is not eaten: it is pushed away
    ASSERT_TRUE(driver->WaitUntil([] { return !Hippo(false)->animating; }, 60));
    const int score = lm->p1Score;
    Hippo(false)->Animate();
    // By 0.32 s the lunge is past its eating phase, which the check on collecting confirms before
    // the ball is placed.
    driver->StepSeconds(0.32);
    ASSERT_FALSE(Hippo(false)->collecting);
    engine::GameObject* late = BallInFront(false, false);
    // Moved from the usual place to 0.9 above where the hippo is now, close enough to meet it with
    // the mouth shut.
    late->transform()->SetPosition(Hippo(false)->transform()->position() + engine::Vector3{0, 0.9f, 0});
    driver->StepSeconds(0.5);
    EXPECT_TRUE(late->activeSelf());
    EXPECT_EQ(lm->p1Score, score);
}

TEST_F(HappyHipposScene, TheMiddleLineBelongsToTheBottomHippo) {
    Start(LevelMode::TWO_PLAYER);
    const float h = static_cast<float>(engine::Screen::height);
    // The halves must not overlap or leave a gap. On a screen 800 high, y 400 is the bottom
    // hippo's and y 401 the top one's.
    EXPECT_TRUE(Hippo(false)->OnMyHalf({10, h / 2}));
    EXPECT_FALSE(Hippo(true)->OnMyHalf({10, h / 2}));
    EXPECT_TRUE(Hippo(true)->OnMyHalf({10, h / 2 + 1}));
    WaitForPlay();
    driver->TouchDown(0, {10, h / 2});
    driver->Step(2);
    EXPECT_TRUE(Hippo(false)->animating);
    EXPECT_FALSE(Hippo(true)->animating);
    driver->TouchUp(0, {10, h / 2});
}

TEST_F(HappyHipposScene, CountDownTouchesDoNothingWhileTheLaunchersFire) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_FALSE(GameManager::IsPlaying());
    driver->Tap(Half(false));
    driver->StepSeconds(1);
    EXPECT_FALSE(Hippo(false)->animating);
    int live = 0;
    // The generator may hold children that are not balls, hence the tag test beside the active
    // one.
    for (engine::Transform* t : engine::GameObject::Find("FoodGenerator")->transform()->children())
        live += t->gameObject()->activeSelf() && (t->gameObject()->CompareTag("Blue") || t->gameObject()->CompareTag("Red")) ? 1 : 0;
    EXPECT_EQ(live, 14);  // the first volley, seven pairs
}

TEST_F(HappyHipposScene, ThePauseHoldsHipposComputerAndBalls) {
    // in both modes, and the game plays on to its result afterwards
    for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER}) {
        SetUp();
        Start(mode);
        WaitForPlay();
        driver->StepSeconds(1);
        reflextest::OpenPause(*driver);
        const engine::Vector3 top = Hippo(true)->transform()->position();
        const engine::Vector3 bottom = Hippo(false)->transform()->position();
        engine::GameObject* ball = BallInFront(false, false);
        // Given its speed after the pause opened: if physics still ran, 3 s at 1 unit a second
        // would carry it about 3 units, so the exact comparison below would fail.
        ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({1, 0});
        const engine::Vector3 ballAt = ball->transform()->position();
        const int p1 = LM()->p1Score, p2 = LM()->p2Score;
        driver->TouchDown(0, Half(false));
        driver->StepSeconds(3);
        driver->TouchUp(0, Half(false));
        driver->Step(1);
        EXPECT_EQ(Hippo(true)->transform()->position(), top);
        EXPECT_EQ(Hippo(false)->transform()->position(), bottom);
        EXPECT_EQ(ball->transform()->position(), ballAt);
        EXPECT_EQ(LM()->p1Score, p1);
        EXPECT_EQ(LM()->p2Score, p2);
        reflextest::ClosePause(*driver);
        driver->MouseMove(Half(false));
        // In the two-player mode nobody plays the top, so the bottom hippo has to reach the
        // winning score alone within the 300 s allowed.
        driver->MouseButton(0, true);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 300));
        driver->MouseButton(0, false);
    }
}

TEST_F(HappyHipposScene, BothSeatsLungeAtOnceWithTheirKeys) {
    Start(LevelMode::TWO_PLAYER);
    WaitForPlay();
    // Both keys go down before the next frame is stepped, so neither seat gets a head start and
    // neither may shut the other out.
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->Step(2);
    EXPECT_TRUE(Hippo(false)->animating);
    EXPECT_TRUE(Hippo(true)->animating);
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
}

}  // namespace
