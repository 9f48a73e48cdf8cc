// Ludo on one device, played headless by taps on the dice and tokens (and by the computer), with
// set-up positions near the end and scripted faces, observed through the pieces and the hub's
// contract.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/ludo/LudoGameManager.h"
#include "games/online/ludo/LudoPieces.h"
#include "games/online/ludo/SceneValues.h"
#include "games/online/ludo/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/games/online/ludo/LudoTestSupport.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames::Ludo;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {

constexpr DiceColor kRed = DiceColor::Red, kGreen = DiceColor::Green, kBlue = DiceColor::Blue,
                    kYellow = DiceColor::Yellow;
// Frames of the roll until its face shows (2.2 s + 0.1 s at 30 fps), with a frame to spare.
constexpr int kRollFrames = 71;

class LudoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        GameManager::Reset();
        MultiplayerGames::UICountDown::ResetCache();
        MultiplayerGames::RegisterWidgetTemplates();
        RegisterLudo();
        PlayerDice::nextFaces.clear();
    }
    void TearDown() override {
        PlayerDice::nextFaces.clear();
        GameManager::Reset();
        Orvex::AudioAgent::Ops() = {};
    }
    void LoadAndStart(LevelMode mode) {
        GameManager::levelMode = mode;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        m = LudoGameManager::Instance.get();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 300));
        driver.Step(1);
        ASSERT_EQ(m->color, kBlue);
    }
    Dice* Token(DiceColor c, int i) { return m->AllTokens(c)[static_cast<size_t>(i)].get(); }
    PlayerDice* Die(DiceColor c) { return m->DieOf(c); }
    // A tap, then enough frames for the tap pause to end.
    void Tap(engine::Component* c) {
        driver.TapWorld(c->transform()->position());
        driver.StepSeconds(0.5);
    }
    // Taps the die with the next face scripted (index 0..5) and waits until it shows.
    void Roll(DiceColor c, int face) {
        PlayerDice::nextFaces.push_back(face);
        ASSERT_TRUE(driver.WaitUntil([&] { return m->color == c && m->canRoll && m->canClick; }, 300))
            << ColorName(c) << " never got the die";
        driver.TapWorld(Die(c)->transform()->position());
        ASSERT_TRUE(driver.WaitUntil([&] { return !Die(c)->IsRolling() && PlayerDice::nextFaces.empty(); }, 120));
        driver.Step(1);
    }
    // Puts a token on path index `pos` as if it had walked there (the last index: finished).
    void Place(DiceColor c, int i, int pos) { ludotest::PlaceToken(*m, c, i, pos); }
    void ExpectResult(Player winner, std::array<int, 4> scores) {
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 300)) << "no result";
        const auto& r = *GameManager::lastResult();
        EXPECT_FALSE(r.isDraw);
        EXPECT_EQ(r.winner, winner);
        EXPECT_EQ(r.scores, scores);
        EXPECT_FLOAT_EQ(r.delay, 1);
        EXPECT_FALSE(r.force4Player);
        gameovertest::ExpectGameOverDialog(driver);
    }
    bool HandShownAt(DiceColor c) {
        for (const auto& d : m->listPlayerdice)
            if (d->hand->activeSelf() != (d->color == c) ||
                d->imgDice->transform()->GetChild(0)->gameObject()->activeSelf() == (d->color == c))
                return false;
        return true;
    }

    testsupport::Driver driver;
    LudoGameManager* m = nullptr;
};

TEST_F(LudoSceneTest, SeatsPerModeShowOnlyThePlayingDice) {
    const struct {
        LevelMode mode;
        bool red, green, yellow;
    } cases[] = {{LevelMode::VS_COMPUTER, false, true, false},
                 {LevelMode::TWO_PLAYER, true, false, false},
                 {LevelMode::THREE_PLAYER, true, true, false},
                 {LevelMode::FOUR_PLAYER, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(c.mode));
        EXPECT_TRUE(Die(kBlue)->gameObject()->activeSelf());
        EXPECT_EQ(Die(kRed)->gameObject()->activeSelf(), c.red);
        EXPECT_EQ(Die(kGreen)->gameObject()->activeSelf(), c.green);
        EXPECT_EQ(Die(kYellow)->gameObject()->activeSelf(), c.yellow);
        EXPECT_TRUE(HandShownAt(kBlue));
        GameManager::Reset();
    }
}

TEST_F(LudoSceneTest, ThePauseButtonDoesNothing) {
    engine::EventSystem::Install();
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    driver.Step(2);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(3);
    EXPECT_TRUE(GameManager::IsPlaying());
    EXPECT_EQ(engine::GameObject::Find("PauseDialog"), nullptr);
}

TEST_F(LudoSceneTest, ASixBringsATokenOutPulsingAndKeepsTheTurnThenTheComputerRollsAtTheFrameEnd) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    // taps on the computer's die do nothing, even on its turn
    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 5));
    EXPECT_TRUE(m->canSpawnStartPos);
    EXPECT_TRUE(m->canMoveOnTurn);
    const float before = Token(kBlue, 2)->transform()->localScale().x;
    driver.StepSeconds(0.2);
    EXPECT_GT(Token(kBlue, 2)->transform()->localScale().x, before) << "tokens in base pulse after a six";
    Tap(Token(kBlue, 2));
    Dice* out = Token(kBlue, 2);
    EXPECT_TRUE(out->canMove);
    EXPECT_TRUE(out->isDiceStart);
    EXPECT_EQ(m->BaseList(kBlue).size(), 3u);
    EXPECT_EQ(m->color, kBlue) << "a six keeps the turn";
    driver.StepSeconds(0.5);
    EXPECT_NEAR((out->transform()->position() - out->notes[0]->transform()->position()).magnitude(), 0, 1e-3);
    EXPECT_NEAR(out->transform()->localScale().x, 0.5f, 1e-4);
    // a second tap on a base token for the same six brings nothing out
    Tap(Token(kBlue, 0));
    EXPECT_TRUE(Token(kBlue, 0)->canSpawn);

    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 2));
    PlayerDice::nextFaces.push_back(0);  // the computer's roll
    driver.TapWorld(out->transform()->position());
    // three hops of 0.4 s, and in the frame of the landing the turn passes to Green; the
    // computer's die starts rolling at the end of that frame
    ASSERT_TRUE(driver.WaitUntil([&] { return m->color == kGreen; }, 60));
    EXPECT_EQ(out->pos, 3);
    EXPECT_TRUE(HandShownAt(kGreen));
    driver.Step(1);
    EXPECT_TRUE(Die(kGreen)->IsRolling());
    // a tap on the computer's die and tokens does nothing
    driver.TapWorld(Die(kGreen)->transform()->position());
    driver.Step(1);
    EXPECT_EQ(PlayerDice::nextFaces.size(), 1u);
    // all Green tokens in base and a 1: the turn passes back 0.35 s after the face shows
    ASSERT_TRUE(driver.WaitUntil([&] { return !Die(kGreen)->IsRolling(); }, 120));
    EXPECT_EQ(m->color, kGreen);
    driver.StepSeconds(0.3);
    EXPECT_EQ(m->color, kGreen);
    driver.StepSeconds(0.1);
    EXPECT_EQ(m->color, kBlue);
    EXPECT_TRUE(m->canRoll);
}

TEST_F(LudoSceneTest, LandingCapturesTwoHomeAndOwnTokensStackInSlots) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::FOUR_PLAYER));
    // two Red tokens three cells ahead of a Blue one, and a Blue token already on that cell
    const int target = PathOf(kBlue)[8];
    const int redPos = (target - StartRingCell(kRed) + kRingCells) % kRingCells;
    Place(kBlue, 0, 5);
    Place(kBlue, 1, 8);
    Place(kRed, 0, redPos);
    Place(kRed, 1, redPos);
    driver.StepSeconds(0.2);
    Note* cell = Token(kBlue, 1)->notes[8].get();
    ASSERT_EQ(cell->listDice.size(), 3u);
    EXPECT_NEAR(Token(kRed, 0)->transform()->localScale().x, 0.25f, 1e-4);
    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 2));
    Tap(Token(kBlue, 0));
    // a move of n cells takes n x 0.4 s of hops
    driver.StepSeconds(0.6);
    EXPECT_EQ(cell->listDice.size(), 3u) << "landed before its three hops";
    ASSERT_TRUE(driver.WaitUntil([&] { return Token(kBlue, 0)->canMove; }, 30));
    ASSERT_EQ(cell->listDice.size(), 2u);
    for (int i : {0, 1}) {
        Dice* red = Token(kRed, i);
        EXPECT_TRUE(red->canSpawn) << i;
        EXPECT_EQ(red->pos, 0);
    }
    EXPECT_EQ(m->BaseList(kRed).size(), 4u);
    EXPECT_NEAR(Token(kBlue, 0)->transform()->localScale().x, 0.35f, 1e-4);
    driver.StepSeconds(0.5);
    for (int i : {0, 1}) {
        Dice* red = Token(kRed, i);
        EXPECT_NEAR((red->transform()->position() - red->startPos).magnitude(), 0, 1e-3) << "jumped home";
        EXPECT_NEAR(red->transform()->localScale().x, SceneValues::kTokenBaseScale, 1e-3);
    }
    // the stacked Blue tokens stand in the cell's first two slots
    EXPECT_NEAR((cell->listDice[0]->transform()->position() - cell->listPos[0]->transform()->position()).magnitude(), 0,
                1e-3);
    EXPECT_NEAR((cell->listDice[1]->transform()->position() - cell->listPos[1]->transform()->position()).magnitude(), 0,
                1e-3);
    EXPECT_EQ(m->color, kRed) << "after Blue's turn comes Red";
}

TEST_F(LudoSceneTest, AMovePastHomeIsRefusedWhileAnotherTokenCanMove) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    Place(kBlue, 0, kLastIndex - 4);
    Place(kBlue, 1, 10);
    // a 5: the token four from home would pass its home cell; the other one can go
    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 4));
    Tap(Token(kBlue, 0));
    driver.StepSeconds(1);
    EXPECT_EQ(Token(kBlue, 0)->pos, kLastIndex - 4);
    EXPECT_EQ(m->color, kBlue) << "another token can move 5";
    Tap(Token(kBlue, 1));
    ASSERT_TRUE(driver.WaitUntil([&] { return m->color == kRed; }, 90));
    EXPECT_EQ(Token(kBlue, 1)->pos, 15);
    // Green and Yellow never leave their bases in a two-player game
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Token(kGreen, i)->canSpawn && Token(kYellow, i)->canSpawn);
}

// A roll that no token can use passes the turn by itself, for a person and for the computer:
// nobody has to tap a token to have the move refused.
TEST_F(LudoSceneTest, ARollWithoutAMovePassesTheTurnByItself) {
    struct Case {
        const char* what;
        LevelMode mode;
        DiceColor roller;
        DiceColor next;
        int inBase;  // the roller's other tokens: in base, else finished
    };
    const Case cases[] = {
        {"Blue, a person", LevelMode::TWO_PLAYER, kBlue, kRed, 3},
        {"Red, a person", LevelMode::TWO_PLAYER, kRed, kBlue, 0},
        {"Blue against the computer", LevelMode::VS_COMPUTER, kBlue, kGreen, 0},
        {"the computer, three in base", LevelMode::VS_COMPUTER, kGreen, kBlue, 3},
        {"the computer, the rest home", LevelMode::VS_COMPUTER, kGreen, kBlue, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::Reset();
        PlayerDice::nextFaces.clear();
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(c.mode));
        // the roller's only token on the board stands four cells from home, and a 5 comes
        Place(c.roller, 0, kLastIndex - 4);
        for (int i = 1; i <= 3 - c.inBase; ++i) Place(c.roller, i, kLastIndex);
        if (c.roller != kBlue) {
            // Blue, all in base, passes with a 1
            ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 0));
            ASSERT_TRUE(driver.WaitUntil([&] { return m->color == c.roller; }, 30));
        }
        if (c.roller == kGreen) {
            PlayerDice::nextFaces.push_back(4);
            ASSERT_TRUE(driver.WaitUntil([&] { return Die(kGreen)->IsRolling(); }, 30));
            ASSERT_TRUE(driver.WaitUntil([&] { return !Die(kGreen)->IsRolling(); }, 120));
        } else {
            ASSERT_NO_FATAL_FAILURE(Roll(c.roller, 4));
        }
        EXPECT_EQ(m->diceCount, 5);
        // no tap: the pass comes 0.35 s after the face (the computer's own pass may come first)
        ASSERT_TRUE(driver.WaitUntil([&] { return m->color == c.next; }, 30)) << "the turn stayed with the roller";
        EXPECT_EQ(Token(c.roller, 0)->pos, kLastIndex - 4);
        // and it passes once: the next side keeps it
        driver.StepSeconds(1);
        EXPECT_EQ(m->color, c.next);
    }
}

TEST_F(LudoSceneTest, ASixWithoutAMoveRollsAgain) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    for (int i = 0; i < 4; ++i) Place(kBlue, i, kLastIndex - 1 - i % 2);  // none can move 6, none in base
    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 5));
    driver.StepSeconds(0.5);
    EXPECT_EQ(m->color, kBlue);
    EXPECT_TRUE(m->canRoll);
    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 0));
    Tap(Token(kBlue, 0));
    ASSERT_TRUE(driver.WaitUntil([&] { return m->color == kRed; }, 60));
}

TEST_F(LudoSceneTest, AgainstTheComputerBlueWins) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    for (int i = 0; i < 3; ++i) Place(kBlue, i, kLastIndex);
    Place(kBlue, 3, kLastIndex - 2);
    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 1));
    Tap(Token(kBlue, 3));
    ASSERT_NO_FATAL_FAILURE(ExpectResult(Player::PLAYER_1, {1, 0, 0, 0}));
}

TEST_F(LudoSceneTest, AgainstTheComputerGreenWinsAndMovesOncePerRoll) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    for (int i = 0; i < 3; ++i) Place(kGreen, i, kLastIndex);
    Place(kGreen, 3, kLastIndex - 4);
    // Blue passes; the computer rolls a 2: both the die's single-token move and the computer's
    // own move ask for the one Green token, which moves once
    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 0));
    PlayerDice::nextFaces.push_back(1);
    // the computer moves 2.5 s after its roll starts, before the die's own move at face + 1.5 s
    ASSERT_TRUE(driver.WaitUntil([&] { return Die(kGreen)->IsRolling(); }, 60));
    driver.StepSeconds(2.4);
    EXPECT_FALSE(Token(kGreen, 3)->IsHopping());
    driver.StepSeconds(0.2);
    EXPECT_TRUE(Token(kGreen, 3)->IsHopping());
    ASSERT_TRUE(driver.WaitUntil([&] { return Token(kGreen, 3)->pos != kLastIndex - 4; }, 200));
    ASSERT_TRUE(driver.WaitUntil([&] { return Token(kGreen, 3)->canMove; }, 60));
    driver.StepSeconds(2);
    EXPECT_EQ(Token(kGreen, 3)->pos, kLastIndex - 2);
    // back to Blue; Blue passes again, and the computer's 2 finishes
    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 0));
    PlayerDice::nextFaces.push_back(1);
    ASSERT_NO_FATAL_FAILURE(ExpectResult(Player::PLAYER_4, {0, 0, 0, 1}));
}

TEST_F(LudoSceneTest, TwoPlayersRedWins) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    for (int i = 0; i < 3; ++i) Place(kRed, i, kLastIndex);
    Place(kRed, 3, kLastIndex - 1);
    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 2));
    ASSERT_TRUE(driver.WaitUntil([&] { return m->color == kRed; }, 30));
    EXPECT_TRUE(HandShownAt(kRed));
    // a tap on Blue's die while Red is to move does nothing
    driver.TapWorld(Die(kBlue)->transform()->position());
    driver.StepSeconds(0.5);
    EXPECT_FALSE(Die(kBlue)->IsRolling());
    ASSERT_NO_FATAL_FAILURE(Roll(kRed, 0));
    Tap(Token(kRed, 3));
    ASSERT_NO_FATAL_FAILURE(ExpectResult(Player::PLAYER_2, {0, 1, 0, 0}));
}

TEST_F(LudoSceneTest, ThreePlayersRunRedGreenBlueAndGreenWins) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::THREE_PLAYER));
    for (int i = 0; i < 3; ++i) Place(kGreen, i, kLastIndex);
    Place(kGreen, 3, kLastIndex - 3);
    ASSERT_NO_FATAL_FAILURE(Roll(kBlue, 0));
    ASSERT_TRUE(driver.WaitUntil([&] { return m->color == kRed; }, 30));
    ASSERT_NO_FATAL_FAILURE(Roll(kRed, 0));
    ASSERT_TRUE(driver.WaitUntil([&] { return m->color == kGreen; }, 30));
    ASSERT_NO_FATAL_FAILURE(Roll(kGreen, 2));
    Tap(Token(kGreen, 3));
    ASSERT_NO_FATAL_FAILURE(ExpectResult(Player::PLAYER_4, {0, 0, 0, 1}));
}

TEST_F(LudoSceneTest, FourPlayersYellowWinsAfterGreen) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::FOUR_PLAYER));
    for (int i = 0; i < 3; ++i) Place(kYellow, i, kLastIndex);
    Place(kYellow, 3, kLastIndex - 5);
    for (DiceColor c : {kBlue, kRed, kGreen}) {
        ASSERT_NO_FATAL_FAILURE(Roll(c, 1));
        ASSERT_TRUE(driver.WaitUntil([&] { return m->color != c; }, 30));
    }
    ASSERT_EQ(m->color, kYellow);
    ASSERT_NO_FATAL_FAILURE(Roll(kYellow, 4));
    Tap(Token(kYellow, 3));
    ASSERT_NO_FATAL_FAILURE(ExpectResult(Player::PLAYER_3, {0, 0, 1, 0}));
}

// Blue's person taps its die, and then the first token it may move (or bring out).
TEST_F(LudoSceneTest, AWholeGameAgainstTheComputerEndsWithAWinner) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    int frames = 0;
    while (!GameManager::lastResult() && frames < 200000) {
        if (m->color == kBlue && m->canClick && !Die(kBlue)->IsRolling()) {
            if (m->canRoll) {
                driver.TapWorld(Die(kBlue)->transform()->position());
            } else if (m->canMoveOnTurn && !m->rollUsed) {
                // a token that can make the move; else any on the board, whose refused move passes
                Dice* pick = ludotest::PlayableToken(*m, kBlue);
                for (int i = 0; i < 4 && !pick; ++i)
                    if (Token(kBlue, i)->canMove) pick = Token(kBlue, i);
                if (pick) driver.TapWorld(pick->transform()->position());
            }
        }
        driver.Step(1);
        ++frames;
    }
    std::string state = std::string(ColorName(m->color)) + " roll " + std::to_string(m->canRoll) + " move " +
                        std::to_string(m->canMoveOnTurn) + " used " + std::to_string(m->rollUsed) + " dice " +
                        std::to_string(m->diceCount) + " click " + std::to_string(m->canClick) + " spawn " +
                        std::to_string(m->canSpawnStartPos);
    for (DiceColor c : {kBlue, kGreen})
        for (int i = 0; i < 4; ++i)
            state += " " + std::to_string(Token(c, i)->pos) + (Token(c, i)->canMove ? "m" : "") +
                     (Token(c, i)->canSpawn ? "s" : "") + (Token(c, i)->IsHopping() ? "h" : "");
    ASSERT_TRUE(GameManager::lastResult().has_value()) << "no result after " << frames << " frames: " << state;
    const Player w = GameManager::lastResult()->winner;
    EXPECT_TRUE(w == Player::PLAYER_1 || w == Player::PLAYER_4);
    int home = 0;
    for (DiceColor c : {kBlue, kGreen}) {
        int finished = 0;
        for (int i = 0; i < 4; ++i) finished += Token(c, i)->pos == kLastIndex ? 1 : 0;
        if (finished == 4) ++home;
    }
    EXPECT_EQ(home, 1);
    gameovertest::ExpectGameOverDialog(driver);
}

// On phones narrower than 9:16 the board, the four dice and the buttons stay inside the screen.
TEST_F(LudoSceneTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::FOUR_PLAYER));
        for (const engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>()) EXPECT_TRUE(testsupport::InsideScreen(r));
        testsupport::ExpectButtonsInsideScreen();
    }
}

// The hub's pause button at the right edge, above the board's top corner and beside the top
// seats' dice, covers nothing the game draws, on the window's shape and on narrower phones.
TEST_F(LudoSceneTest, ThePauseButtonCoversNothingDrawn) {
    for (auto [w, h] : testsupport::kPauseScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::FOUR_PLAYER));
        for (const engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>())
            EXPECT_TRUE(testsupport::ClearOfPauseButton(r->gameObject()->name(), testsupport::ScreenBoxOf(r)));
    }
}

}  // namespace
