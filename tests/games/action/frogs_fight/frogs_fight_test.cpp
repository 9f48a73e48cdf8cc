// Frogs fight: the fall's halving, the home pads, the leap's landing pad and the end of the clock
// as rules; then the pond played headless through the jump buttons by two people and against the
// computer to 90 s won, lost and drawn, a knock-on into the water, the pause, and leaving the
// scene while the pause button waits to come back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "games/action/frogs_fight/Dragonfly.h"
#include "games/action/frogs_fight/Fighter.h"
#include "games/action/frogs_fight/FrogsFightLM.h"
#include "games/action/frogs_fight/Lentil.h"
#include "games/action/frogs_fight/SceneValues.h"
#include "games/action/frogs_fight/rules/FrogsFightRules.h"
#include "games/action/frogs_fight/scene.h"
#include "framework/sceneflow/UIManager.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/PlayingCanvas.h"
#include "hub/widgets/ShellButtons.h"
#include "services/profile/GameHManager.h"
#include "tests/games/action/ActionSceneTest.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::FrogsFight;

namespace {

TEST(FrogsFightRules, AFallHalvesTheScoreRoundingUpAndOneDropsToNothing) {
    const int cases[][2] = {{5, 3}, {4, 2}, {3, 2}, {2, 1}, {1, 0}, {0, 0}, {30, 15}};
    for (const auto& c : cases) EXPECT_EQ(HalvedScore(c[0]), c[1]) << c[0];
}

TEST(FrogsFightRules, AFrogReentersOnItsHomePadOrTheNextWhenTheOtherHoldsIt) {
    struct Case {
        bool red;
        int blue, redIndex, pads, home;
    };
    const Case cases[] = {
        {false, -1, 1, 7, 0}, {false, -1, 0, 7, 1}, {false, -1, 0, 2, 1}, {false, -1, 5, 7, 0},
        {true, 0, -1, 7, 1},  {true, 1, -1, 7, 2},  {true, 1, -1, 2, 0},  {true, 1, -1, 3, 2},
        {false, -1, 0, 0, -1},  // no pads at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.red ? "red" : "blue") + " with " + std::to_string(c.pads) + " pads");
        EXPECT_EQ(HomePad(c.red, c.blue, c.redIndex, c.pads), c.home);
    }
}

TEST(FrogsFightRules, ALeapLandsOnTheNearestPadNeverTheExcludedOneAndTheFirstOfEquals) {
    const std::vector<LentilHit> hits = {{3, 4.f}, {2, 2.5f}, {5, 2.5f}, {0, 0.f}};
    EXPECT_EQ(NearestLentil(hits, 0), 2) << "the own pad is passed over; of two equally near the first hit wins";
    EXPECT_EQ(NearestLentil(hits, -1), 0) << "with no exclusion every pad counts";
    EXPECT_EQ(NearestLentil({{3, 4.f}, {2, 2.5f}, {5, 2.5f}}, 2), 5);
    EXPECT_EQ(NearestLentil({{1, 3.f}}, 1), -1) << "only the own pad ahead: the water";
    EXPECT_EQ(NearestLentil({}, -1), -1);
    EXPECT_EQ(NearestLentil({{4, 2000000.f}}, -1), -1) << "nothing farther than the starting best distance";
}

TEST(FrogsFightRules, TheAngleToAPadAndTheResultAtTimeUp) {
    EXPECT_NEAR(AngleBetween({0, 1, 0}, {1, 1, 0}), 45, 0.01f);
    EXPECT_NEAR(AngleBetween({0, 1, 0}, {0, -3, 0}), 180, 0.01f);
    EXPECT_EQ(AngleBetween({0, 0, 0}, {1, 0, 0}), 0) << "no length counts as facing";
    EXPECT_EQ(RedWinsAtTimeUp(3, 1), false);
    EXPECT_EQ(RedWinsAtTimeUp(1, 3), true);
    EXPECT_EQ(RedWinsAtTimeUp(0, 0), std::nullopt);
    EXPECT_EQ(RedWinsAtTimeUp(2, 2), std::nullopt);
}

class FrogsFightScene : public actiontest::DuelScene {
protected:
    FrogsFightScene() : DuelScene(5) {}
    void SetUp() override {
        DuelScene::SetUp();
        RegisterFrogsFight();
    }
    void TearDown() override {
        GameHManager::Instances = nullptr;
        DuelScene::TearDown();
    }

    // Loads the pond in `mode` with the dragonflies of chance gone (a test sets its own), plays
    // through the count-down until both frogs sit on their home pads, and slows every pad to
    // `padSpeed` so a press can be timed to the degree.
    void Start(LevelMode mode, float padSpeed = 30) {
        Load(kSceneName, mode);
        lm = FrogsFightLM::instance.get();
        ASSERT_NE(lm, nullptr);
        engine::Destroy(engine::GameObject::Find("DragonflyGenerator"));
        ASSERT_EQ(lm->lentils.size(), kLentilPositions.size());
        for (auto& pad : lm->lentils) pad->speed = padSpeed;
        ASSERT_TRUE(driver->WaitUntil([&] { return Seated(false) && Seated(true); }, 30 * 6));
    }
    bool Seated(bool red) const {
        Fighter* f = Frog(red);
        return GameManager::IsPlaying() && !f->jumping() && (red ? lm->redActivated : lm->blueActivated) &&
               f->transform()->parent() == lm->lentils[static_cast<size_t>(red ? lm->redIndex : lm->blueIndex)]->transform();
    }
    Fighter* Frog(bool red) const { return (red ? lm->redFighter : lm->blueFighter).get(); }
    engine::Vector3 PadAt(int i) const { return kLentilPositions[static_cast<size_t>(i)]; }
    // A dragonfly of the first kind resting at `at`.
    void FlyAt(engine::Vector3 at) {
        engine::GameObject* fly = engine::Instantiate(engine::Templates::Get(kDragonflyPaths[0]));
        fly->transform()->SetPosition(at);
    }
    // Waits until the frog faces pad `pad` (or the direction `way`) within `tolerance` degrees.
    bool FaceTo(bool red, engine::Vector3 way, float tolerance = 2) {
        Fighter* f = Frog(red);
        return driver->WaitUntil([&] { return !f->jumping() && AngleBetween(f->transform()->up(), way) < tolerance; }, 30 * 20);
    }
    bool FacePad(bool red, int pad) { return FaceTo(red, PadAt(pad) - Frog(red)->transform()->position()); }
    // The seat's person presses its jump key (blue) or clicks its button with the mouse (red);
    // the key's finger reaches the button a frame or two after the key.
    void PressBlueKey() {
        driver->PressKey(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
        driver->Step(kKeyLag);
    }
    void PressRedKey() {
        driver->PressKey(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
        driver->Step(kKeyLag);
    }
    static constexpr int kKeyLag = 2;
    void ClickRed() { ASSERT_TRUE(driver->ClickUI("RedJumpButton")); }
    bool WaitForResult() {
        return driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, static_cast<int>(30 * (lm->timeRemaining + 3)));
    }
    engine::Button* PauseButton() const {
        UIPauseButton* p = PlayingCanvas::Instances->GetComponentInChildren<UIPauseButton>(true);
        return p ? p->GetComponent<engine::Button>() : nullptr;
    }

    FrogsFightLM* lm = nullptr;
};

// Red (by mouse) lands on a pad with three dragonflies and eats them; blue (by key) lands on
// red's pad and knocks red on along its line into the water: red's 3 halve to 2, and 1.3 s later
// red is back on its home pad. Both press at once afterwards; at 90 s red wins 0 to 2.
TEST_F(FrogsFightScene, TwoPeopleKnockOnIntoTheWaterAndTheHigherScoreWinsAtNinetySeconds) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_LT(lm->timeRemaining, FrogsFightLM::kGameTime - 3) << "the clock ran through the count-down";
    EXPECT_EQ(lm->blueIndex, 0);
    EXPECT_EQ(lm->redIndex, 1);
    EXPECT_TRUE(lm->lentils[0]->rotating);
    for (int i = 0; i < 3; ++i) FlyAt(PadAt(5));

    ASSERT_TRUE(FacePad(true, 5));
    ClickRed();
    EXPECT_TRUE(Frog(true)->jumping());
    EXPECT_EQ(Frog(true)->animator->GetCurrentAnimatorStateInfo(0).name, kJumpState);
    engine::GameObject* ripple = lm->lentils[5]->eff->gameObject();
    EXPECT_TRUE(ripple->activeSelf()) << "the landing pad ripples";
    ASSERT_TRUE(driver->WaitUntil([&] { return Seated(true); }, 30));
    EXPECT_EQ(lm->redIndex, 5);
    EXPECT_EQ(lm->p2Score, 3);
    EXPECT_FALSE(lm->lentils[1]->rotating) << "the pad red left stops";
    EXPECT_TRUE(lm->lentils[5]->rotating);
    EXPECT_EQ(plays[Frog(true)->jumpSound.get()], 2) << "the leap from the shore and this one";

    driver->StepSeconds(1.2);
    EXPECT_FALSE(ripple->activeSelf()) << "the ripple has died away";
    ASSERT_TRUE(FacePad(false, 5));
    const int effects = actiontest::ShownEffects();
    PressBlueKey();
    ASSERT_TRUE(driver->WaitUntil([&] { return lm->redIndex == -1; }, 30));
    EXPECT_EQ(lm->blueIndex, 5);
    EXPECT_EQ(lm->p2Score, 2) << "knocked into the water: 3 halves to 2";
    EXPECT_EQ(lm->p1Score, 0);
    driver->StepSeconds(0.4);
    EXPECT_EQ(plays[Frog(true)->sinkSound.get()], 1);
    EXPECT_GT(actiontest::ShownEffects(), effects) << "a splash where red fell";
    EXPECT_TRUE(lm->lentils[5]->rotating) << "blue's landing pad spins";
    ASSERT_TRUE(driver->WaitUntil([&] { return Seated(true); }, 45));
    EXPECT_EQ(lm->redIndex, 1) << "back on its home pad";
    EXPECT_EQ(Frog(true)->spriteRenderer->color.a, 1);

    // both at once, each facing open water past the shore
    ASSERT_TRUE(FaceTo(false, {0, -1, 0}, 10));
    const engine::KeyCode blueKey = engine::SeatKeys::KeyFor(0, engine::SeatKey::Action);
    const engine::KeyCode redKey = engine::SeatKeys::KeyFor(1, engine::SeatKey::Action);
    driver->KeyDown(blueKey);
    driver->KeyDown(redKey);
    driver->Step();
    driver->KeyUp(blueKey);
    driver->KeyUp(redKey);
    driver->Step(1 + kKeyLag);
    EXPECT_TRUE(Frog(false)->jumping());
    EXPECT_TRUE(Frog(true)->jumping());

    ASSERT_TRUE(WaitForResult());
    const GameResult r = *GameManager::lastResult();
    EXPECT_FALSE(r.isDraw);
    EXPECT_EQ(r.winner, Player::PLAYER_2);
    EXPECT_EQ(r.scores, (std::array<int, 4>{lm->p1Score, lm->p2Score, 0, 0}));
    EXPECT_GT(lm->p2Score, lm->p1Score);
    EXPECT_EQ(r.delay, 1);
    EXPECT_EQ(engine::Vibration::Count(), 1);

    // after the result a press toward open water still halves that frog's score
    const int before = lm->p2Score;
    ASSERT_TRUE(driver->WaitUntil([&] { return Seated(true) || lm->redIndex >= 0; }, 60));
    lm->p2Score = 3;
    const engine::Vector3 at = Frog(true)->transform()->position();
    lm->RedJumps(at.y > 0 ? engine::Vector3{0, 1, 0} : engine::Vector3{0, -1, 0});
    EXPECT_EQ(lm->p2Score, 2);
    EXPECT_EQ(Frog(true)->transform()->position(), at) << "the frog itself no longer moves";
    (void)before;
}

// Each frog eats one dragonfly on its way; at 90 s the 1 to 1 is a draw.
TEST_F(FrogsFightScene, EqualScoresAtNinetySecondsAreADraw) {
    Start(LevelMode::TWO_PLAYER);
    FlyAt(PadAt(2));
    FlyAt(PadAt(4));
    ASSERT_TRUE(FacePad(false, 2));
    PressBlueKey();
    ASSERT_TRUE(FacePad(true, 4));
    ClickRed();
    ASSERT_TRUE(driver->WaitUntil([&] { return Seated(true) && Seated(false); }, 30));
    EXPECT_EQ(lm->p1Score, 1);
    EXPECT_EQ(lm->p2Score, 1);
    ASSERT_TRUE(WaitForResult());
    const GameResult r = *GameManager::lastResult();
    EXPECT_TRUE(r.isDraw);
    EXPECT_EQ(r.scores, (std::array<int, 4>{1, 1, 0, 0}));
    EXPECT_EQ(r.delay, 1);
}

// Against the computer: its button is hidden and its key and clicks do nothing; it leaps on its
// own. Blue eats two dragonflies on the middle pad and wins.
TEST_F(FrogsFightScene, AgainstTheComputerBlueWinsWithItsCatches) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::GameObject::Find("RedJumpButton"));
    EXPECT_FALSE(Frog(true)->act);
    FlyAt(PadAt(6));
    FlyAt(PadAt(6));
    ASSERT_TRUE(FacePad(false, 6));
    PressBlueKey();
    ASSERT_TRUE(driver->WaitUntil([&] { return lm->p1Score == 2; }, 30));
    const int redLeaps = plays[Frog(true)->jumpSound.get()];
    PressRedKey();
    ASSERT_TRUE(WaitForResult());
    EXPECT_GT(plays[Frog(true)->jumpSound.get()], redLeaps) << "the computer leaps by itself";
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores[1], 0);
    EXPECT_GT(r.scores[0], 0);
}

// The computer eats the dragonflies left on the pads it leaps to while blue stays put: blue loses.
TEST_F(FrogsFightScene, AgainstTheComputerBlueLosesWhenItNeverLeaps) {
    Start(LevelMode::VS_COMPUTER, Lentil::kMinSpeed);
    for (int pad = 2; pad < 7; ++pad) FlyAt(PadAt(pad));
    ASSERT_TRUE(WaitForResult());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_2);
    EXPECT_GT(r.scores[1], r.scores[0]);
}

// Nobody eats anything: 0 to 0 at 90 s is a draw, the computer leaping about meanwhile.
TEST_F(FrogsFightScene, AgainstTheComputerNothingEatenIsANilNilDraw) {
    Start(LevelMode::VS_COMPUTER, Lentil::kMinSpeed);
    ASSERT_TRUE(WaitForResult());
    const GameResult r = *GameManager::lastResult();
    EXPECT_TRUE(r.isDraw);
    EXPECT_EQ(r.scores, (std::array<int, 4>{0, 0, 0, 0}));
}

// A press toward open water turns the pause button off, so it opens nothing mid-leap. The pause
// dialog opened while the frog is in the water holds the clock, the pads, the other frog and the
// re-entry, and after the resume the frog comes back 1.3 s after the press counting only the
// time played. The game then plays on to its result.
TEST_F(FrogsFightScene, UnderThePauseDialogNothingMovesAndTheReentryResumesInStep) {
    Start(LevelMode::TWO_PLAYER);
    lm->p1Score = 5;
    ASSERT_TRUE(FaceTo(false, {0, -1, 0}, 10));
    PressBlueKey();
    ASSERT_EQ(lm->blueIndex, -1);
    EXPECT_EQ(lm->p1Score, 3);
    engine::GameObject::Find("PauseButton")->GetComponent<engine::Button>()->Press();
    driver->Step();
    EXPECT_FALSE(PauseDialog::IsOpen()) << "no pause mid-leap";

    driver->StepSeconds(0.5);
    Orvex::UIManager::ShowPauseDialog();
    driver->Step();
    ASSERT_TRUE(PauseDialog::IsOpen());
    const float clock = lm->timeRemaining;
    const float z = lm->lentils[1]->z;
    const engine::Vector3 redAt = Frog(true)->transform()->position();
    PressRedKey();
    driver->StepSeconds(3);
    EXPECT_EQ(lm->timeRemaining, clock);
    EXPECT_EQ(lm->lentils[1]->z, z);
    EXPECT_EQ(Frog(true)->transform()->position(), redAt);
    EXPECT_FALSE(Frog(true)->jumping()) << "keys reach no button under the dialog";
    EXPECT_EQ(lm->blueIndex, -1) << "no re-entry while paused";
    actiontest::ClosePause(*driver);
    driver->StepSeconds(0.4);
    EXPECT_EQ(lm->blueIndex, -1);
    driver->StepSeconds(0.5);
    EXPECT_EQ(lm->blueIndex, 0) << "1.3 s of play after the press";
    EXPECT_LT(lm->timeRemaining, clock);
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
    EXPECT_EQ(GameManager::lastResult()->scores[0], 3);
}

// A dragonfly that appears on a frog is eaten at once, during the count-down as in play.
TEST_F(FrogsFightScene, ADragonflyAppearingOnAFrogIsEatenAtOnceEvenInTheCountDown) {
    Load(kSceneName, LevelMode::TWO_PLAYER);
    lm = FrogsFightLM::instance.get();
    engine::Destroy(engine::GameObject::Find("DragonflyGenerator"));
    driver->Step();
    ASSERT_FALSE(GameManager::IsPlaying());
    FlyAt(kRedShore);
    driver->Step(2);
    EXPECT_EQ(lm->p2Score, 1);
    EXPECT_EQ(lm->p1Score, 0);
}

// The pause button stays off for 2 s after a leap begins; leaving the scene in that while (the
// timer runs on the profile, which outlives the scene) must not touch the button that is gone.
TEST_F(FrogsFightScene, LeavingWithinTwoSecondsOfALeapIsSafe) {
    engine::GameObject* holderGo = engine::GameObject::Create("Profile");
    engine::DontDestroyOnLoad(holderGo);
    GameHManager::Instances = holderGo->AddComponent<GameHManager>();
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(FacePad(false, 6));
    PressBlueKey();
    EXPECT_FALSE(PauseButton()->enabled()) << "no pause mid-leap";
    driver->StepSeconds(1);
    EXPECT_FALSE(PauseButton()->enabled());
    Load(kSceneName, LevelMode::TWO_PLAYER);
    driver->StepSeconds(3);
    EXPECT_TRUE(PauseButton()->enabled());
    GameHManager::Instances = nullptr;
    engine::Destroy(holderGo);
    driver->Step();
}

}  // namespace
