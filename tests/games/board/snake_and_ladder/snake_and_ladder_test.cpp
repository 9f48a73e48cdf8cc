// Snakes and ladders: the board rules and layout, then the scene played headless by taps on the
// dice (and by the computer), observed through the tokens, the turn text and the hub's contract.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/TextMesh.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/snake_and_ladder/Pieces.h"
#include "games/board/snake_and_ladder/SceneValues.h"
#include "games/board/snake_and_ladder/SnakeAndLadderManager.h"
#include "games/board/snake_and_ladder/rules/BoardSnakeAndLadder.h"
#include "games/board/snake_and_ladder/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace SnakeAndLadder;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {

struct MoveCase {
    int from, roll;
    std::vector<int> path;
    int end;
};

TEST(SnakeAndLadderRulesTest, MovesJumpsAndTheExactFinish) {
    const MoveCase cases[] = {
        {96, 4, {}, 96},                  // would pass the last square: nothing moves
        {96, 3, {97, 98, 99}, 99},        // passing the snake's head at 97 does not slide
        {93, 4, {94, 95, 96, 97, 63}, 63},
        {47, 3, {48, 49, 50, 27}, 27},    // 27 is a ladder's foot, but jumps never chain
        {0, 3, {1, 2, 3, 63}, 63},
        {60, 6, {61, 62, 63, 64, 65, 66, 91}, 91},
        {93, 6, {94, 95, 96, 97, 98, 99}, 99},
        {10, 5, {11, 12, 13, 14, 15}, 15},
    };
    for (const MoveCase& c : cases) {
        BoardSnakeAndLadder board(DefaultJoints());
        board.playerPos[PlayerSnakeAndLadder::GREEN] = c.from;
        EXPECT_EQ(board.UpdateBoard(PlayerSnakeAndLadder::GREEN, c.roll), c.path) << c.from << " + " << c.roll;
        EXPECT_EQ(board.playerPos[PlayerSnakeAndLadder::GREEN], c.end) << c.from << " + " << c.roll;
        EXPECT_EQ(board.playerPos[PlayerSnakeAndLadder::RED], 0);
    }
}

class SnakeAndLadderSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        GameManager::Reset();
        MultiplayerGames::UICountDown::ResetCache();
        MultiplayerGames::RegisterWidgetTemplates();
        RegisterSnakeAndLadder();
    }
    void TearDown() override {
        GameManager::Reset();
        Orvex::AudioAgent::Ops() = {};
    }
    void LoadAndStart(LevelMode mode) {
        GameManager::levelMode = mode;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        m = SnakeAndLadderManager::instance.get();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 200));
        driver.Step(1);
        turn = engine::FindObjectOfType<Turn>();
        ASSERT_NE(turn, nullptr);
    }
    void TapDie(PlayerSnakeAndLadder c) { driver.TapWorld(m->Zone(c)->position()); }
    // The colour on turn taps its die (or the computer rolls); waits for the next turn or the end.
    void PlayTurn() {
        ASSERT_TRUE(driver.WaitUntil([&] { return m->canClick || !m->listOfFinishers.empty(); }, 300));
        if (!m->listOfFinishers.empty()) return;
        const PlayerSnakeAndLadder c = m->CurrentColour();
        if (!m->IsComputer(c)) TapDie(c);
        ASSERT_TRUE(driver.WaitUntil([&] { return !m->canClick; }, 60)) << ColourName(c) << " did not roll";
    }
    // Puts a colour's token on an index, model and view alike.
    void Place(PlayerSnakeAndLadder c, int index) {
        m->myboard->playerPos[c] = index;
        m->pieces[c]->moveCount = index;
        m->HandlePiece();
    }
    Piece* PieceOf(PlayerSnakeAndLadder c) { return m->pieces[c].get(); }

    testsupport::Driver driver;
    SnakeAndLadderManager* m = nullptr;
    Turn* turn = nullptr;
};

TEST_F(SnakeAndLadderSceneTest, SquaresRunInAlternatingRowsAndSharedSquaresSpread) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::FOUR_PLAYER));
    const engine::Vector3 s = m->startPos;
    const float d = SnakeAndLadderManager::kSquareSize;
    for (int i : {0, 9, 10, 19, 37, 99}) {
        const int row = i / 10, column = i % 10;
        const float x = s.x + d * static_cast<float>(row % 2 == 0 ? column : 9 - column);
        EXPECT_NEAR(m->positions[i].x, x, 1e-4) << i;
        EXPECT_NEAR(m->positions[i].y, s.y + d * static_cast<float>(row), 1e-4) << i;
    }
    // four tokens on square 1: shrunk, on the four diagonal offsets
    const float o = SnakeAndLadderManager::kSharedOffset;
    const engine::Vector3 expected[4] = {{o, o, o}, {-o, -o, -o}, {o, -o, 0}, {-o, o, 0}};
    for (int i = 0; i < 4; ++i) {
        Piece* p = m->listPlayer[i].get();
        EXPECT_NEAR(p->transform()->localScale().x, SnakeAndLadderManager::kSharedScale, 1e-4);
        EXPECT_NEAR((p->transform()->position() - (m->positions[0] + expected[i])).magnitude(), 0, 1e-4) << i;
    }
    // two on one square, the others alone at full size
    Place(PlayerSnakeAndLadder::GREEN, 40);
    Place(PlayerSnakeAndLadder::YELLOW, 41);
    EXPECT_NEAR(PieceOf(PlayerSnakeAndLadder::GREEN)->transform()->localScale().x, 1, 1e-4);
    EXPECT_NEAR((PieceOf(PlayerSnakeAndLadder::RED)->transform()->position() - (m->positions[0] + expected[0])).magnitude(),
                0, 1e-4);
    EXPECT_NEAR((PieceOf(PlayerSnakeAndLadder::BLUE)->transform()->position() - (m->positions[0] + expected[1])).magnitude(),
                0, 1e-4);
}

TEST_F(SnakeAndLadderSceneTest, TapsRollOnlyTheDieOnTurnAndASlideSoundsTheSnakeLast) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    EXPECT_EQ(turn->mytext->text, "RED'S TURN");
    // BLUE's die is not on turn
    TapDie(PlayerSnakeAndLadder::BLUE);
    driver.Step(2);
    EXPECT_TRUE(m->canClick);
    // RED on 93 rolls a 4 (seeded until it does): 94 .. 97, then down to 63
    std::vector<engine::Component*> played;
    Orvex::AudioAgent::Ops().play = [&](engine::Component* c) { played.push_back(c); };
    Place(PlayerSnakeAndLadder::RED, 93);
    for (unsigned seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::RangeInclusive(1, 6) == 4) {
            engine::Random::InitState(seed);
            break;
        }
    }
    TapDie(PlayerSnakeAndLadder::RED);
    ASSERT_EQ(m->roll, 4);
    ASSERT_TRUE(driver.WaitUntil([&] { return m->canClick; }, 200));
    ASSERT_TRUE(driver.WaitUntil([&] { return !PieceOf(PlayerSnakeAndLadder::RED)->isWalking(); }, 200));
    EXPECT_EQ(PieceOf(PlayerSnakeAndLadder::RED)->moveCount, 63);
    EXPECT_NEAR((PieceOf(PlayerSnakeAndLadder::RED)->transform()->position() - m->positions[63]).magnitude(), 0, 1e-3);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back(), m->snake.get());
    EXPECT_EQ(PieceOf(PlayerSnakeAndLadder::RED)->txtCountTurnPlayer->text, "64");
    // a six passes the turn like any face: it is BLUE's now
    EXPECT_EQ(m->CurrentColour(), PlayerSnakeAndLadder::BLUE);
    EXPECT_EQ(turn->mytext->text, "BLUE'S TURN");
}

struct ModeCase {
    LevelMode mode;
    size_t colours;
};

TEST_F(SnakeAndLadderSceneTest, EveryModePlaysToTheFirstFinisher) {
    const ModeCase cases[] = {{LevelMode::VS_COMPUTER, 2}, {LevelMode::TWO_PLAYER, 2}, {LevelMode::THREE_PLAYER, 3},
                              {LevelMode::FOUR_PLAYER, 4}};
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(c.mode));
        EXPECT_EQ(m->players.size(), c.colours);
        EXPECT_EQ(m->greenZone->activeSelf(), c.colours >= 3);
        EXPECT_EQ(m->yellowZone->activeSelf(), c.colours >= 4);
        // start everyone near the end so the game finishes in a few rounds of real rolls
        for (PlayerSnakeAndLadder p : m->players) Place(p, 88);
        int guard = 0;
        while (m->listOfFinishers.empty() && guard++ < 200) ASSERT_NO_FATAL_FAILURE(PlayTurn());
        ASSERT_FALSE(m->listOfFinishers.empty());
        const PlayerSnakeAndLadder first = m->listOfFinishers.front();
        EXPECT_FALSE(GameManager::lastResult());
        driver.StepSeconds(SnakeAndLadderManager::kResultDelay + 0.2);
        ASSERT_TRUE(GameManager::lastResult());
        const auto& r = *GameManager::lastResult();
        const Player seat[4] = {Player::PLAYER_2, Player::PLAYER_1, Player::PLAYER_4, Player::PLAYER_3};
        EXPECT_EQ(r.winner, seat[static_cast<int>(first)]);
        std::array<int, 4> scores{};
        scores[static_cast<int>(seat[static_cast<int>(first)])] = 1;
        EXPECT_EQ(r.scores, scores);
        EXPECT_EQ(r.delay, -1);
        EXPECT_EQ(GameManager::declarations().size(), 1u);
    }
}

TEST_F(SnakeAndLadderSceneTest, AgainstTheComputerAWholeGameFromSquareOne) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    int guard = 0;
    while (m->listOfFinishers.empty() && guard++ < 600) ASSERT_NO_FATAL_FAILURE(PlayTurn());
    driver.StepSeconds(SnakeAndLadderManager::kResultDelay + 0.2);
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_TRUE(GameManager::lastResult()->winner == Player::PLAYER_1 ||
                GameManager::lastResult()->winner == Player::PLAYER_2);
    // the result ends in the game-over dialog
    gameovertest::ExpectGameOverDialog(driver);
}

TEST_F(SnakeAndLadderSceneTest, TheComputersDieIgnoresThePersonsTaps) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    ASSERT_NO_FATAL_FAILURE(PlayTurn());  // RED, the person
    ASSERT_TRUE(driver.WaitUntil([&] { return m->canClick; }, 200));
    ASSERT_EQ(m->CurrentColour(), PlayerSnakeAndLadder::BLUE);
    // the tap lands inside the 0.5 s before the computer rolls
    TapDie(PlayerSnakeAndLadder::BLUE);
    EXPECT_TRUE(m->canClick);
    ASSERT_TRUE(driver.WaitUntil([&] { return !m->canClick; }, 30));
    ASSERT_TRUE(driver.WaitUntil([&] { return m->canClick; }, 200));
    EXPECT_EQ(m->CurrentColour(), PlayerSnakeAndLadder::RED);
}

TEST_F(SnakeAndLadderSceneTest, InThreeColoursBlueFinishingHandsTheTurnToRed) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::THREE_PLAYER));
    Place(PlayerSnakeAndLadder::BLUE, 98);
    // RED moves from square 1 with any roll that is not a ladder's foot... whatever it rolls, BLUE is next
    ASSERT_NO_FATAL_FAILURE(PlayTurn());
    ASSERT_TRUE(driver.WaitUntil([&] { return m->canClick; }, 200));
    ASSERT_EQ(m->CurrentColour(), PlayerSnakeAndLadder::BLUE);
    // BLUE needs a 1
    for (unsigned seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::RangeInclusive(1, 6) == 1) {
            engine::Random::InitState(seed);
            break;
        }
    }
    TapDie(PlayerSnakeAndLadder::BLUE);
    ASSERT_TRUE(driver.WaitUntil([&] { return m->canClick; }, 200));
    EXPECT_EQ(m->listOfFinishers, std::vector<PlayerSnakeAndLadder>{PlayerSnakeAndLadder::BLUE});
    EXPECT_EQ(m->CurrentColour(), PlayerSnakeAndLadder::RED);
    EXPECT_EQ(turn->mytext->text, "RED'S TURN");
}

TEST_F(SnakeAndLadderSceneTest, PausedMidGameAndResumedItPlaysToItsResult) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    for (int turn = 0; turn < 4; ++turn) ASSERT_NO_FATAL_FAILURE(PlayTurn());
    // the walk and the turn timer stand still behind the pause dialog
    TapDie(m->CurrentColour());
    driver.Step(2);
    const int roll = m->roll;
    engine::GameObject::Find("PauseButton")->GetComponent<engine::Button>()->Press();
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    const bool canClick = m->canClick;
    driver.StepSeconds(5);
    EXPECT_EQ(m->canClick, canClick);
    EXPECT_EQ(m->roll, roll);
    engine::GameObject::Find("ResumeButton")->GetComponent<engine::Button>()->Press();
    driver.Step(1);
    EXPECT_TRUE(GameManager::IsPlaying());
    for (PlayerSnakeAndLadder p : m->players) Place(p, 90);
    int guard = 0;
    while (m->listOfFinishers.empty() && guard++ < 200) ASSERT_NO_FATAL_FAILURE(PlayTurn());
    driver.StepSeconds(SnakeAndLadderManager::kResultDelay + 0.2);
    ASSERT_TRUE(GameManager::lastResult());
}

// The banner ad strip along the bottom edge covers neither bottom seat's zone (its die and turn
// ring included), the turn text nor the board, on the window's shape and on a tall phone; the
// turn text stays midway between the board and the zones.
TEST_F(SnakeAndLadderSceneTest, TheBottomZonesTurnTextAndBoardClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::FOUR_PLAYER));
        engine::GameObject* board = engine::GameObject::Find("Board");
        ASSERT_NE(board, nullptr);
        for (engine::GameObject* go : {m->Zone(PlayerSnakeAndLadder::BLUE)->gameObject(), m->Zone(PlayerSnakeAndLadder::YELLOW)->gameObject(), board})
            for (const engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true))
                EXPECT_TRUE(testsupport::ClearOfBannerStrip(go->name() + "/" + r->gameObject()->name(), testsupport::ScreenBoxOf(r)));
        auto* text = static_cast<engine::RectTransform*>(turn->transform());
        EXPECT_TRUE(testsupport::ClearOfBannerStrip(text));
        const float boardBottom = testsupport::ScreenBoxOf(board->GetComponentInChildren<engine::Renderer>()).yMin();
        const float zoneTop = testsupport::ScreenBoxOf(m->Zone(PlayerSnakeAndLadder::BLUE)->GetComponent<engine::Renderer>()).yMax();
        EXPECT_NEAR(testsupport::ScreenBoxOf(text).center().y, (boardBottom + zoneTop) / 2, 1.5f);
    }
}

// On phones narrower than 9:16 the board, the four seat zones and the buttons stay inside the screen.
TEST_F(SnakeAndLadderSceneTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::FOUR_PLAYER));
        testsupport::ExpectDrawnInsideScreen(engine::GameObject::Find("Board"));
        for (auto c : {PlayerSnakeAndLadder::RED, PlayerSnakeAndLadder::BLUE, PlayerSnakeAndLadder::GREEN, PlayerSnakeAndLadder::YELLOW})
            testsupport::ExpectDrawnInsideScreen(m->Zone(c)->gameObject());
        testsupport::ExpectButtonsInsideScreen();
    }
}

// The hub's pause button at the right edge covers no seat zone, its die or its turn ring, on the
// window's shape, on taller phones and on a wider window.
TEST_F(SnakeAndLadderSceneTest, ThePauseButtonCoversNoSeatZone) {
    const std::pair<int, int> screens[] = {{540, 960}, {1080, 2340}, {720, 1600}, {960, 960}};
    for (auto [w, h] : screens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::FOUR_PLAYER));
        const engine::GameObject* pause = engine::GameObject::Find("PauseButton");
        ASSERT_NE(pause, nullptr);
        const engine::Rect button = testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(pause->transform()));
        for (auto c : {PlayerSnakeAndLadder::RED, PlayerSnakeAndLadder::BLUE, PlayerSnakeAndLadder::GREEN, PlayerSnakeAndLadder::YELLOW})
            for (const engine::Renderer* r : m->Zone(c)->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
                EXPECT_FALSE(testsupport::ScreenBoxOf(r).Overlaps(button))
                    << m->Zone(c)->gameObject()->name() << "/" << r->gameObject()->name() << " under the pause button";
    }
}

}  // namespace
