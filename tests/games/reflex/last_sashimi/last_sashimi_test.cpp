// Last sashimi played headless through the hub contract: two people and a person against the
// computer at each difficulty to 10, the refill, the halves and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/SeatKeys.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "games/reflex/common/SashimiStore.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/last_sashimi/LastSashimi.h"
#include "games/reflex/last_sashimi/SceneValues.h"
#include "games/reflex/last_sashimi/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

// Drives the loaded scene frame by frame and checks the LastSashimi component's state against the
// result that GameManager holds. The names cross over: the lower side is PLAYER_1 and comes first
// in the result, yet its sticks and score are p2Stick and p2Score, while the upper side, or the
// computer, uses p1Stick and p1Score. Start sets mode and difficulty and loads the scene;
// WaitForGrabbing then waits until pieces may be taken, since strokes before that are ignored.
// Tests that cover several modes, sides or difficulties run SetUp again for each round.
class LastSashimiScene : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics::Install();
        engine::Physics::ResetSettings();
        LastSashimiScene::Register();
    }
    // The fixture has the same name as the scene's namespace, so inside the class the bare name
    // means the fixture. The full path is needed to reach the namespace, here and in Start.
    static void Register() { MultiplayerGames::LastSashimiScene::RegisterLastSashimi(); }

    // Mode and difficulty come before the load, as the component already carries the computer's
    // values for them when the scene is up.
    void Start(LevelMode mode, AIDifficulty level = AIDifficulty::HARD) {
        GameManager::ChangeLevelMode(mode);
        GameManager::ChangeAIDifficulty(level);
        ASSERT_TRUE(driver->LoadScene(MultiplayerGames::LastSashimiScene::kSceneName));
        ASSERT_NE(Game(), nullptr);
    }
    // Looked up afresh at each call, so it follows a reload; a pointer kept from an earlier scene
    // would not. Null when the object is absent.
    static LastSashimi* Game() {
        engine::GameObject* g = engine::GameObject::Find("LastSashimi");
        return g ? g->GetComponent<LastSashimi>() : nullptr;
    }
    // Waits on canGetFood, because IsPlaying is already true as soon as the scene starts and says
    // nothing about the count-down.
    void WaitForGrabbing() { ASSERT_TRUE(driver->WaitUntil([] { return Game()->canGetFood; }, 300)); }
    static engine::Vector2 Half(bool upper) { return reflextest::Half(upper); }
    // The count-down counts as shown while a UICountDown object can be found.
    static bool CountingDown() { return engine::FindObjectOfType<UICountDown>() != nullptr; }

    std::optional<testsupport::Driver> driver;
};

TEST_F(LastSashimiScene, TwoPeoplePlayToTenEitherSideWinning) {
    // One side plays alone in each round, so the idle side must end on 0.
    for (bool upper : {false, true}) {
        SetUp();
        Start(LevelMode::TWO_PLAYER);
        EXPECT_TRUE(GameManager::IsPlaying()) << "play starts with the scene";
        WaitForGrabbing();
        // a held finger strikes again each time its chopsticks are back
        driver->TouchDown(0, Half(upper));
        // Ten points need three tables of four pieces: 4, then 8, then two more from the third.
        // The limit of four minutes has to cover both refills and their count-downs.
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 240));
        driver->TouchUp(0, Half(upper));
        const GameResult r = *GameManager::lastResult();
        EXPECT_EQ(r.winner, upper ? Player::PLAYER_2 : Player::PLAYER_1);
        // PLAYER_1's (the lower side's) score first
        EXPECT_EQ(r.scores[0], upper ? 0 : 10);
        EXPECT_EQ(r.scores[1], upper ? 10 : 0);
        EXPECT_EQ(r.delay, -1);
        EXPECT_TRUE(Game()->isOver);
        gameovertest::ExpectGameOverDialog(*driver);
    }
}

TEST_F(LastSashimiScene, TheFourthPieceHaltsTheTableAndARefillCountsDownAgain) {
    Start(LevelMode::TWO_PLAYER);
    WaitForGrabbing();
    LastSashimi* g = Game();
    driver->TouchDown(0, Half(false));
    // Only the lower side strikes, so its score alone tells when the table is empty.
    ASSERT_TRUE(driver->WaitUntil([g] { return g->p2Score == 4; }, 30 * 60));
    driver->TouchUp(0, Half(false));
    EXPECT_FALSE(g->canGetFood);
    EXPECT_TRUE(g->isAteTotalSushi());
    // Read after the last piece is gone; any further turn in the next half second would change it.
    const float angle = g->spinTable->localEulerAngles().z;
    driver->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(g->spinTable->localEulerAngles().z, angle) << "the table stands";
    // a tap meanwhile does nothing
    driver->Tap(Half(false));
    // Half a second gives a stroke time to show in the score if the tap had been accepted.
    driver->Step(15);
    EXPECT_EQ(g->p2Score, 4);
    // The order matters here: the pieces return first, then the count-down appears, and only when
    // it ends may anybody grab again.
    ASSERT_TRUE(driver->WaitUntil([g] { return !g->isAteTotalSushi(); }, 60));
    EXPECT_TRUE(driver->WaitUntil(CountingDown, 30)) << "the count-down shows again";
    EXPECT_FALSE(g->canGetFood);
    ASSERT_TRUE(driver->WaitUntil([g] { return g->canGetFood; }, 300));
    EXPECT_EQ(g->sushiStore->childCount(), 4);
}

TEST_F(LastSashimiScene, TheStoreGivesEachPieceAPictureOfItsOwn) {
    Start(LevelMode::TWO_PLAYER);
    // Two frames let the store hand out its pictures before they are read.
    driver->Step(2);
    auto* store = engine::FindObjectOfType<SashimiStore>();
    ASSERT_NE(store, nullptr);
    for (engine::Transform* piece : Game()->sushiStore->children()) {
        auto* sr = piece->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sr, nullptr);
        // A piece passes when its sprite is one of the store's; the pieces are not compared with
        // each other.
        EXPECT_NE(std::find(store->sprites.begin(), store->sprites.end(), sr->sprite), store->sprites.end());
    }
}

TEST_F(LastSashimiScene, AgainstTheComputerItsAimedStrokeTakesAPieceAtEachDifficulty) {
    for (AIDifficulty level : {AIDifficulty::EASY, AIDifficulty::MEDIUM, AIDifficulty::HARD}) {
        SetUp();
        Start(LevelMode::VS_COMPUTER, level);
        LastSashimi* g = Game();
        ASSERT_TRUE(g->playWithBot);
        // Indexed by the enum's value, so both tables must keep the order easy, medium, hard. The
        // ratio is the share of blind strokes: 0 leaves only aimed ones and 1 only blind ones.
        const float ratios[] = {0.5f, 0.4f, 0.2f}, speeds[] = {3, 2, 1};
        EXPECT_FLOAT_EQ(g->sushiMissingRatio, ratios[static_cast<int>(level)]);
        EXPECT_FLOAT_EQ(g->currentSpeed, speeds[static_cast<int>(level)]);
        // no blind strokes: every stroke is the aimed one
        g->sushiMissingRatio = 0;
        WaitForGrabbing();
        ASSERT_TRUE(driver->WaitUntil([g] { return g->p1Score >= 2; }, 30 * 60)) << "difficulty " << static_cast<int>(level);
    }
}

TEST_F(LastSashimiScene, AgainstTheComputerThePersonPlaysTheLowerHalfToAResult) {
    Start(LevelMode::VS_COMPUTER);
    WaitForGrabbing();
    LastSashimi* g = Game();
    // a tap on the computer's half never strikes with its chopsticks (and a lower one does)
    ASSERT_TRUE(driver->WaitUntil([g] { return !engine::DOTween::IsTweening(g->p1Stick[0].get()); }, 120));
    // The upper sticks are at rest now, and no frame is stepped until the checks are done, so the
    // computer cannot start a stroke in between and be mistaken for the tap.
    const engine::Vector2 up = Half(true), down = Half(false);
    g->RaycastChopsticks(up.x, up.y);
    EXPECT_FALSE(engine::DOTween::IsTweening(g->p1Stick[0].get()));
    g->RaycastChopsticks(down.x, down.y);
    EXPECT_TRUE(engine::DOTween::IsTweening(g->p2Stick[0].get()));
    driver->MouseMove(Half(false));
    driver->MouseButton(0, true);
    int clicks = 0;
    // Each round releases for one frame and holds for eight, so 400 rounds are 3600 frames, or two
    // minutes. The bound keeps a game that never ends from hanging the test.
    while (!GameManager::lastResult() && clicks < 400) {
        driver->MouseButton(0, false);
        driver->Step(1);
        driver->MouseButton(0, true);
        driver->Step(8);
        ++clicks;
    }
    driver->MouseButton(0, false);
    ASSERT_TRUE(GameManager::lastResult().has_value());
    const GameResult r = *GameManager::lastResult();
    // Crossed on purpose: the person on the lower half is first in the result but scores in
    // p2Score.
    EXPECT_EQ(r.scores[0], g->p2Score);
    EXPECT_EQ(r.scores[1], g->p1Score);
    // A piece is worth one point, so the winner stops at exactly 10.
    EXPECT_EQ(r.scores[static_cast<int>(r.winner)], 10);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(LastSashimiScene, StrokesWaitForTheCountDownAndAMissShakesOnce) {
    Start(LevelMode::VS_COMPUTER);
    LastSashimi* g = Game();
    g->sushiMissingRatio = 1;  // blind strokes only
    ASSERT_FALSE(g->canGetFood);
    // Held through two seconds of the count-down, so a stroke let through at any moment of it
    // would show below.
    driver->TouchDown(0, Half(false));
    driver->StepSeconds(2);
    driver->TouchUp(0, Half(false));
    EXPECT_EQ(g->p1StickOriginalPos[0], g->p1Stick[0]->localPosition()) << "the computer waited for the count-down";
    EXPECT_EQ(g->p2StickOriginalPos[0], g->p2Stick[0]->localPosition()) << "the person's stroke waited too";
    EXPECT_EQ(g->p1Score + g->p2Score, 0);
    WaitForGrabbing();
    // two misses close together shake the camera once
    g->ShakeCamera();
    // Keeping the first tween lets the next check tell a shake that goes on from one that was
    // started anew.
    engine::TweenPtr first = g->shakeTween;
    g->ShakeCamera();
    EXPECT_EQ(g->shakeTween, first);
    driver->StepSeconds(0.2);
    // The pointer is cleared when the shake ends, so a set pointer means that one is running.
    EXPECT_EQ(g->shakeTween, nullptr);
}

TEST_F(LastSashimiScene, ThePauseHoldsTheTableTheSticksAndTheComputer) {
    // in both modes, and the game plays on to its result afterwards
    for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER}) {
        SetUp();
        Start(mode);
        WaitForGrabbing();
        driver->StepSeconds(1);
        // Fetched after Start, since each round loads the scene again.
        LastSashimi* g = Game();
        reflextest::OpenPause(*driver);
        const float angle = g->spinTable->localEulerAngles().z;
        // The computer may be in mid stroke when the pause opens; its stick must then stay exactly
        // where it was caught, not return to rest.
        const engine::Vector3 stick = g->p1Stick[0]->localPosition();
        const int p1 = g->p1Score, p2 = g->p2Score;
        // The finger stays down for the whole pause, so the person's input is tested along with
        // the table and the computer.
        driver->TouchDown(0, Half(false));
        driver->StepSeconds(4);
        driver->TouchUp(0, Half(false));
        driver->Step(1);
        EXPECT_FLOAT_EQ(g->spinTable->localEulerAngles().z, angle);
        EXPECT_EQ(g->p1Stick[0]->localPosition(), stick);
        EXPECT_EQ(g->p1Score, p1);
        EXPECT_EQ(g->p2Score, p2);
        reflextest::ClosePause(*driver);
        driver->TouchDown(0, Half(false));
        // A pause that left the table or the sticks stuck would show here, as no result would come
        // in time.
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 240));
        driver->TouchUp(0, Half(false));
    }
}

TEST_F(LastSashimiScene, BothSeatsStrikeAtOnceWithTheirKeys) {
    Start(LevelMode::TWO_PLAYER);
    WaitForGrabbing();
    LastSashimi* g = Game();
    // Seat 0 is the lower side and so moves p2Stick; seat 1 moves p1Stick. Both keys are down
    // before the first step, so both strokes must be running together.
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->Step(2);
    EXPECT_TRUE(engine::DOTween::IsTweening(g->p2Stick[0].get())) << "blue's key strikes the lower half";
    EXPECT_TRUE(engine::DOTween::IsTweening(g->p1Stick[0].get())) << "red's key strikes the upper half";
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
}

}  // namespace
