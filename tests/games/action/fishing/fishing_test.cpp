// Fishing: the line's cycle and timings, the hook's swing, where a finger casts (the side strips
// a share of the screen's width) and who bites, as rules; then the pond played headless through
// the seats' halves and the bait buttons by two people and against the computer to 30, with
// wrong-kind fish ignored, the baits' pools, the pause.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/ui/Graphic.h"
#include "games/action/fishing/BaitManager.h"
#include "games/action/fishing/Fish.h"
#include "games/action/fishing/FishingLM.h"
#include "games/action/fishing/HookController.h"
#include "games/action/fishing/SceneValues.h"
#include "games/action/fishing/rules/FishingRules.h"
#include "games/action/fishing/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/action/ActionSceneTest.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Fishing;

namespace {

constexpr float kDt = 1.f / 30;

// Frames of held finger until the line turns back, then frames until it is at rest again.
struct Cycle {
    int outFrames = 0, inFrames = 0, restFrames = 0;
    bool landed = false;
};
Cycle RunLine(int holdFrames) {
    Cycle c;
    LineState s = LineState::ROTATING;
    float y = 0;
    int frame = 0;
    for (; frame < 1000; ++frame) {
        const LineStep step = StepLine(s, y, kDt, frame < holdFrames);
        const LineState before = s;
        s = step.state;
        y = step.holderY;
        c.landed = c.landed || step.landed;
        if (before == LineState::THROWING && s == LineState::PULLING) c.outFrames = frame;
        if (before == LineState::PULLING && s == LineState::RESTORING) c.inFrames = frame - c.outFrames;
        if (before == LineState::RESTORING && s == LineState::ROTATING) {
            c.restFrames = frame - c.outFrames - c.inFrames;
            break;
        }
    }
    return c;
}

TEST(FishingRules, TheLineRunsOutForOnePointTwoFiveSecondsAtMostAndReelsInOnePointFourPlusZeroPointFour) {
    const Cycle full = RunLine(1000);
    EXPECT_NEAR(full.outFrames * kDt, 1.25, kDt * 1.5) << "5 units at 4 a second";
    EXPECT_NEAR(full.inFrames * kDt, 1.4, kDt * 1.5) << "from 5 to -2 at 5 a second";
    EXPECT_NEAR(full.restFrames * kDt, 0.4, kDt * 1.5) << "from -2 back to rest";
    EXPECT_TRUE(full.landed);
    const Cycle shortCast = RunLine(15);
    EXPECT_NEAR(shortCast.outFrames * kDt, 0.5, kDt * 1.5) << "a lifted finger reels in at once";
    // the steps' events: the cast, the turn at the end, the landing
    EXPECT_TRUE(StepLine(LineState::ROTATING, 0, kDt, true).cast);
    EXPECT_FALSE(StepLine(LineState::ROTATING, 0, kDt, false).cast);
    const LineStep end = StepLine(LineState::THROWING, 4.9f, kDt, true);
    EXPECT_EQ(end.state, LineState::PULLING);
    EXPECT_EQ(end.holderY, kMaxLine);
    EXPECT_TRUE(end.reeling);
    EXPECT_FALSE(StepLine(LineState::PULLING, 1, kDt, true).landed) << "a finger down mid-reel changes nothing";
    EXPECT_EQ(StepLine(LineState::PULLING, 1, kDt, true).state, LineState::PULLING);
}

TEST(FishingRules, TheSwingIsTwentyDegreesEitherWayOverFourSeconds) {
    const float w = 1.5707964f;
    for (float t : {0.f, 0.5f, 1.f, 2.f, 3.f, 3.7f})
        EXPECT_NEAR(SwingAngle(t, 20, w, w), -20 * std::sin(w * t), 1e-3f) << t;
    EXPECT_NEAR(SwingAngle(1, 20, w, w), -20, 1e-3f);
    EXPECT_NEAR(SwingAngle(3, 20, w, w), 20, 1e-3f);
}

TEST(FishingRules, FingersCastInTheirHalfClearOfStripsThatScaleWithTheScreen) {
    struct Case {
        float x, y, width, height;
        bool red, casts;
    };
    const Case cases[] = {
        {540, 100, 1080, 1920, false, true},   {220, 100, 1080, 1920, false, false}, {221, 100, 1080, 1920, false, true},
        {860, 100, 1080, 1920, false, false},  {859, 100, 1080, 1920, false, true},
        {150, 100, 540, 960, false, true},     // 220 pixels of a 1080 screen are 110 of a 540 one
        {105, 100, 540, 960, false, false},    {429, 100, 540, 960, false, true},  {431, 100, 540, 960, false, false},
        {270, 480, 540, 960, false, false},    {270, 480, 540, 960, true, true},   // the middle line is red's
        {270, 479, 540, 960, false, true},     {270, 479, 540, 960, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + " of " + std::to_string(c.width));
        EXPECT_EQ(CastsAt(c.x, c.y, c.width, c.height, c.red), c.casts);
    }
    EXPECT_TRUE(Bites(1, 1, false));
    EXPECT_FALSE(Bites(1, 2, false));
    EXPECT_FALSE(Bites(1, 1, true)) << "once only";
    EXPECT_EQ(RedWins(29, 29), std::nullopt);
    EXPECT_EQ(RedWins(31, 2), false);
    EXPECT_EQ(RedWins(3, 30), true);
}

class FishingScene : public actiontest::DuelScene {
protected:
    FishingScene() : DuelScene(4) {}
    void SetUp() override {
        DuelScene::SetUp();
        RegisterFishing();
    }
    void Start(LevelMode mode) {
        Load(kSceneName, mode);
        lm = FishingLM::instance.get();
        ASSERT_NE(lm, nullptr);
        blue = engine::GameObject::Find("BlueHook")->GetComponent<HookController>();
        red = engine::GameObject::Find("RedHook")->GetComponent<HookController>();
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 6));
        EXPECT_EQ(blue->baitIndex, 0) << "every hook starts with bait 0";
        // the computer may have changed its bait during the count-down
        if (mode == LevelMode::TWO_PLAYER) {
            EXPECT_EQ(red->baitIndex, 0);
        }
    }
    HookController* Hook(bool isRed) const { return isRed ? red : blue; }
    // A fish of `kind` put right at the hook's bait.
    FishController* FishAtBait(bool isRed, int kind) {
        engine::GameObject* go = engine::Instantiate(engine::Templates::Get(kFishPaths[kind]));
        go->transform()->SetPosition(Hook(isRed)->currentBait->transform()->position());
        return go->GetComponent<FishController>();
    }
    // The seat's person holds its half (blue by its key, red by the mouse) for `seconds`, then
    // lets go and waits for the line to be back at rest.
    void CastAndReel(bool isRed, double seconds) {
        const engine::KeyCode key = engine::SeatKeys::KeyFor(0, engine::SeatKey::Action);
        if (isRed) {
            driver->MouseMove(Half(true));
            driver->MouseButton(0, true);
        } else {
            driver->KeyDown(key);
        }
        driver->StepSeconds(seconds);
        if (isRed) driver->MouseButton(0, false);
        else driver->KeyUp(key);
        ASSERT_TRUE(driver->WaitUntil([&] { return Hook(isRed)->state == LineState::ROTATING; }, 30 * 4));
    }
    // One catch round: the seat picks bait `kind` by the mouse, `n` fish of that kind and one of
    // another meet the bait at rest, and the cast lands the `n`.
    void Round(bool isRed, int kind, int n) {
        ASSERT_TRUE(driver->ClickUI((isRed ? "RedBait" : "BlueBait") + std::to_string(kind)));
        driver->StepSeconds(0.3);
        ASSERT_EQ(Hook(isRed)->baitIndex, kind);
        const int before = isRed ? lm->p2Score : lm->p1Score;
        FishController* wrong = FishAtBait(isRed, (kind + 1) % kKinds);
        for (int i = 0; i < n; ++i) FishAtBait(isRed, kind);
        driver->Step(2);
        EXPECT_EQ(Hook(isRed)->q.size(), static_cast<size_t>(n));
        EXPECT_FALSE(wrong->enqueued) << "a fish bites only its own bait";
        CastAndReel(isRed, 0.5);
        EXPECT_EQ((isRed ? lm->p2Score : lm->p1Score) - before, n);
        EXPECT_TRUE(Hook(isRed)->q.empty());
        // it would take the next round's bait where it lingers
        wrong->gameObject()->SetActive(false);
    }

    FishingLM* lm = nullptr;
    HookController* blue = nullptr;
    HookController* red = nullptr;
};

// Two people: blue by its key and red by the mouse fish five rounds each with their bait
// buttons, a wrong-kind fish ignored every round; both cast at once; blue's sixth round makes 30.
TEST_F(FishingScene, TwoPeopleFishToThirtyWithWrongKindFishIgnored) {
    Start(LevelMode::TWO_PLAYER);
    const int effects = actiontest::ShownEffects();
    for (int round = 0; round < 5; ++round) {
        ASSERT_NO_FATAL_FAILURE(Round(false, round % kKinds, 5));
        ASSERT_NO_FATAL_FAILURE(Round(true, (round + 1) % kKinds, 4));
    }
    EXPECT_EQ(lm->p1Score, 25);
    EXPECT_EQ(lm->p2Score, 20);
    EXPECT_GT(actiontest::ShownEffects(), effects) << "a splash at each bite";
    EXPECT_GE(plays[blue->coinSound.get()], 25);
    EXPECT_GE(plays[blue->popSound.get()], 5);
    EXPECT_GE(plays[blue->waterSound.get()], 5);
    EXPECT_GE(plays[blue->tickSound.get()], 5);

    // both seats' keys at once
    const engine::KeyCode k0 = engine::SeatKeys::KeyFor(0, engine::SeatKey::Action);
    const engine::KeyCode k1 = engine::SeatKeys::KeyFor(1, engine::SeatKey::Action);
    driver->KeyDown(k0);
    driver->KeyDown(k1);
    driver->StepSeconds(0.3);
    EXPECT_EQ(blue->state, LineState::THROWING);
    EXPECT_EQ(red->state, LineState::THROWING);
    driver->KeyUp(k0);
    driver->KeyUp(k1);
    ASSERT_TRUE(driver->WaitUntil([&] { return blue->state == LineState::ROTATING && red->state == LineState::ROTATING; }, 30 * 4));

    EXPECT_FALSE(GameManager::lastResult());
    ASSERT_NO_FATAL_FAILURE(Round(false, 2, 5));
    ASSERT_TRUE(GameManager::lastResult());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores, (std::array<int, 4>{30, 20, 0, 0}));
    EXPECT_EQ(r.delay, 1);
    // bait buttons still work after the result; casting does not
    ASSERT_TRUE(driver->ClickUI("BlueBait1"));
    driver->StepSeconds(0.3);
    EXPECT_EQ(blue->baitIndex, 1);
    driver->KeyDown(k0);
    driver->StepSeconds(0.3);
    driver->KeyUp(k0);
    EXPECT_EQ(blue->state, LineState::ROTATING);
}

// Held down, the line runs out 1.25 s and turns back by itself; in 1.4 s it is at -2, where the
// hooked fish are landed, and 0.4 s later at rest. A finger in the side strip (a share of this
// 540-pixel window) never casts, one just inside it does.
TEST_F(FishingScene, TheLineCycleAndTheStripsOnANarrowWindow) {
    Start(LevelMode::TWO_PLAYER);
    const float h = static_cast<float>(engine::Screen::height);
    driver->TouchDown(0, {100, h / 4});
    driver->StepSeconds(0.5);
    EXPECT_EQ(blue->state, LineState::ROTATING) << "within 110 pixels of the edge";
    driver->TouchUp(0, {100, h / 4});
    driver->Step();
    driver->TouchDown(0, {150, h / 4});
    driver->Step(2);
    EXPECT_EQ(blue->state, LineState::THROWING) << "220 pixels were a phone's strip, not this window's";
    int frames = 0;
    while (blue->state == LineState::THROWING && frames < 100) driver->Step(), ++frames;
    EXPECT_NEAR(frames / 30.0, 1.25, 0.1);
    EXPECT_FLOAT_EQ(blue->holderY, kMaxLine);
    driver->TouchUp(0, {150, h / 4});
    frames = 0;
    while (blue->state == LineState::PULLING && frames < 100) driver->Step(), ++frames;
    EXPECT_NEAR(frames / 30.0, 1.4, 0.1);
    frames = 0;
    while (blue->state == LineState::RESTORING && frames < 100) driver->Step(), ++frames;
    EXPECT_NEAR(frames / 30.0, 0.4, 0.1);
    EXPECT_EQ(blue->holderY, 0);
}

// Both hooks take bait 0 over and over, more times than its pool holds copies: each hook keeps
// its own copy under its own bait hook. A press lights up the button and its highlight.
TEST_F(FishingScene, ABaitOnAHookIsNeverHandedToTheOtherHook) {
    Start(LevelMode::TWO_PLAYER);
    for (int i = 0; i < 2 * kBaitCopies; ++i) {
        ASSERT_TRUE(driver->ClickUI(i % 2 ? "RedBait0" : "BlueBait0"));
        driver->Step(2);
        for (HookController* h : {blue, red}) {
            ASSERT_TRUE(h->currentBait);
            EXPECT_EQ(h->currentBait->transform()->parent(), h->baitHook.get()) << "press " << i;
        }
        EXPECT_NE(blue->currentBait.get(), red->currentBait.get());
    }
    ASSERT_TRUE(driver->ClickUI("BlueBait2"));
    driver->StepSeconds(0.3);
    BaitManager* baits = blue->baitManager.get();
    EXPECT_EQ(baits->baitImages[2]->color, engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(baits->effTransforms[2]->gameObject()->activeSelf());
    EXPECT_GT(baits->effTransforms[2]->localScale().x, 1);
    driver->StepSeconds(2.2);
    EXPECT_FALSE(baits->effTransforms[2]->gameObject()->activeSelf()) << "the highlight goes when its animation is over";
}

// Against the computer: red's buttons are hidden and the top half casts nothing; the computer
// casts and changes bait by itself. Blue fishes six rounds to 30.
TEST_F(FishingScene, AgainstTheComputerBlueFishesToThirty) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(driver->ClickUI("RedBait1"));
    driver->MouseMove(Half(true));
    driver->MouseButton(0, true);
    driver->Step(2);
    driver->MouseButton(0, false);
    const int pops = plays[red->popSound.get()];
    ASSERT_TRUE(driver->WaitUntil([&] { return red->state != LineState::ROTATING; }, 30 * 5)) << "the computer casts";
    EXPECT_EQ(plays[red->popSound.get()], pops + 1);
    for (int round = 0; round < 6; ++round) ASSERT_NO_FATAL_FAILURE(Round(false, round % kKinds, 5));
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
    EXPECT_EQ(GameManager::lastResult()->scores[0], 30);
}

// Under the pause dialog the line out, the hooked fish, the swing and the spawning stand still;
// after the resume the reel-in lands the fish and the game plays on to its result.
TEST_F(FishingScene, UnderThePauseDialogNothingMovesOrScores) {
    Start(LevelMode::VS_COMPUTER);
    for (int i = 0; i < 3; ++i) FishAtBait(false, 0);
    driver->Step(2);
    const engine::KeyCode key = engine::SeatKeys::KeyFor(0, engine::SeatKey::Action);
    driver->KeyDown(key);
    driver->StepSeconds(0.5);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    const float y = blue->holderY, z = red->z;
    const LineState redState = red->state;
    const engine::Vector3 fishAt = blue->q.front()->transform()->position();
    driver->StepSeconds(3);
    EXPECT_EQ(blue->holderY, y);
    EXPECT_EQ(red->z, z);
    EXPECT_EQ(red->state, redState);
    EXPECT_EQ(blue->q.front()->transform()->position(), fishAt);
    EXPECT_EQ(lm->p1Score, 0);
    driver->KeyUp(key);
    actiontest::ClosePause(*driver);
    ASSERT_TRUE(driver->WaitUntil([&] { return blue->state == LineState::ROTATING; }, 30 * 4));
    EXPECT_EQ(lm->p1Score, 3);
    for (int round = 0; round < 6 && !GameManager::lastResult(); ++round) ASSERT_NO_FATAL_FAILURE(Round(false, round % kKinds, 5));
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
}

}  // namespace
