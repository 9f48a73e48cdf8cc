// The morris scene played headless through taps and the hub contract: two people to a win of each
// seat, a person against the computer through the placements and from late positions to either
// result, and the edge cases of selecting, dropping and taking stones.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Tasks.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physicsui/PointerRaycasters.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "games/board/nine_mens_morris/AIBehaviour.h"
#include "games/board/nine_mens_morris/Board.h"
#include "games/board/nine_mens_morris/GameManagerNineMen.h"
#include "games/board/nine_mens_morris/GameOverUI.h"
#include "games/board/nine_mens_morris/SceneValues.h"
#include "games/board/nine_mens_morris/Stone.h"
#include "games/board/nine_mens_morris/TurnHint.h"
#include "games/board/nine_mens_morris/rules/AI.h"
#include "games/board/nine_mens_morris/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/board/nine_mens_morris/rules/Position.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::NineMensMorris;
using MultiplayerGames::NineMensMorris::testing::Position;

namespace {

// A search clock that stands still for `reads` reads, then is past every budget: the computer's
// answers repeat from run to run and come within one frame.
std::function<AI::Clock()> ReadBudget(long reads) {
    return [reads] {
        auto count = std::make_shared<std::atomic<long>>(0);
        return AI::Clock([count, reads]() -> int64_t { return count->fetch_add(1) < reads ? 0 : int64_t{1} << 40; });
    };
}

class NineMensMorrisScene : public ::testing::Test {
protected:
    void SetUp() override { Boot(1); }

    void Boot(unsigned seed) {
        driver.reset();
        driver.emplace(seed);
        engine::Tasks::SetInline(true);
        engine::tween::Install();
        engine::tween::Reset();
        engine::Physics::Install();
        engine::Physics::ResetSettings();
        engine::EventSystem::Install();
        engine::physics::RegisterPointerRaycasters();
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        RegisterWidgetTemplates();
        RegisterNineMensMorris();
        GameManager::Reset();
        driver->SetScreen(540, 960);
    }

    static GameManagerNineMen* Manager() { return GameManagerNineMen::Instances.get(); }
    static Game& Live() { return Manager()->Game; }
    static Board* TheBoard() { return engine::FindObjectOfType<Board>(); }
    static AIBehaviour* Computer() { return engine::FindObjectOfType<AIBehaviour>(); }

    // Loads the scene in `mode` and waits for the end of the count-down.
    void Start(LevelMode mode, long computerReads = 20000) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        ASSERT_NE(Manager(), nullptr);
        ASSERT_NE(TheBoard(), nullptr);
        ASSERT_NE(Computer(), nullptr);
        Computer()->makeClock = ReadBudget(computerReads);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    }

    // Nothing glides and nobody is in the middle of a move.
    static bool Settled() {
        AIBehaviour* ai = Computer();
        const bool computerIdle = !ai || ai->state == AIBehaviour::State::WaitForTurn ||
                                  (ai->state == AIBehaviour::State::WaitForResult && !Manager()->playWithBot);
        return !Stone::MoveTweenPlaying() && computerIdle;
    }
    void Settle() { ASSERT_TRUE(driver->WaitUntil(Settled, 300)); }

    static Stone* StoneOn(int point) {
        engine::GameObject* go = TheBoard()->Stones[static_cast<size_t>(point)].get();
        return go ? go->GetComponent<Stone>() : nullptr;
    }
    // A stone of `owner` still waiting on the table (not one taken and shrinking away).
    static Stone* HandStone(int owner) {
        for (Stone* s : engine::FindObjectsOfType<Stone>()) {
            if (s->owner != owner || !s->GetComponent<engine::BoxCollider>()->enabled()) continue;
            bool onBoard = false;
            for (const auto& r : TheBoard()->Stones) onBoard |= r.get() == s->gameObject();
            if (!onBoard) return s;
        }
        return nullptr;
    }
    void TapStone(Stone* s) {
        ASSERT_NE(s, nullptr);
        driver->TapWorld(s->transform()->position() + engine::Vector3{0, SceneValues::kStoneHeight, 0});
    }
    void TapPoint(int point) { driver->TapWorld(TheBoard()->Positions[static_cast<size_t>(point)]); }

    // The side to move plays `m` by taps: select, drop, and the removal tap after a mill.
    // `settle`: wait for the glide afterwards (and check the stones).
    void Play(MoveNineMen m, bool settle = true) {
        Settle();
        const int mover = Live().CurrentPlayer;
        TapStone(m.From == -1 ? HandStone(mover) : StoneOn(m.From));
        ASSERT_NE(Stone::draggingStone(), nullptr) << "no selection for " << m.To;
        TapPoint(m.To);
        ASSERT_EQ(Stone::draggingStone(), nullptr) << "the drop on " << m.To << " was refused";
        if (m.Remove != -1) {
            ASSERT_EQ(Manager()->MoveState, MoveState::RemoveStone) << m.To << " " << m.From << " " << m.Remove << " last " << (Live().LastMove ? Live().LastMove->To : -9) << " player " << Live().CurrentPlayer;
            EXPECT_EQ(Live().CurrentPlayer, mover);  // the turn waits for the removal
            TapStone(StoneOn(m.Remove));
        }
        ASSERT_EQ(Manager()->MoveState, MoveState::MoveStone);
        ASSERT_EQ(Live().LastMove, m);
        if (!settle) return;
        Settle();
        ExpectSceneMatchesGame();
    }

    // Every stone object stands where the game says, and only there.
    static void ExpectSceneMatchesGame() {
        for (int p = 0; p < Game::kPoints; ++p) {
            Stone* s = StoneOn(p);
            const int v = Live().Board[static_cast<size_t>(p)];
            if (v == 0) {
                EXPECT_EQ(s, nullptr) << p;
                continue;
            }
            ASSERT_NE(s, nullptr) << p;
            EXPECT_EQ(s->owner, v) << p;
            EXPECT_LT(engine::Vector3::Distance(s->transform()->position(), TheBoard()->Positions[static_cast<size_t>(p)]), 1e-3f) << p;
        }
    }

    // Puts a position on the board: the game's and the stones' (taken from the table; the
    // stones not in hand leave the table).
    void Prepare(const Game& position) {
        Settle();
        Board* board = TheBoard();
        Live() = position;
        for (int p = 0; p < Game::kPoints; ++p) {
            const int v = position.Board[static_cast<size_t>(p)];
            if (v == 0) continue;
            Stone* s = HandStone(v);
            ASSERT_NE(s, nullptr);
            s->transform()->SetPosition(board->Positions[static_cast<size_t>(p)]);
            board->Stones[static_cast<size_t>(p)] = s->gameObject();
            if (!Manager()->playWithBot || v == 1) s->boardPos = p;
        }
        AIBehaviour* ai = Computer();
        std::deque<engine::Ref<engine::GameObject>> queue;
        for (int owner = 1; owner <= 2; ++owner) {
            int keep = position.AvailableStones[static_cast<size_t>(owner - 1)];
            for (Stone* s : engine::FindObjectsOfType<Stone>()) {
                if (s->owner != owner) continue;
                bool onBoard = false;
                for (const auto& r : board->Stones) onBoard |= r.get() == s->gameObject();
                if (onBoard) continue;
                if (keep-- > 0) {
                    if (owner == 2) queue.push_back(s->gameObject());
                } else {
                    engine::DestroyImmediate(s->gameObject());
                }
            }
        }
        ai->stones = queue;
        ExpectSceneMatchesGame();
    }

    static void ExpectDeclared(Player winner) {
        ASSERT_EQ(GameManager::declarations().size(), 1u);
        const DeclarationAttempt& d = GameManager::declarations()[0];
        EXPECT_TRUE(d.accepted);
        EXPECT_FALSE(d.isDraw);
        EXPECT_EQ(d.winner, winner);
        EXPECT_EQ(d.scores, winner == Player::PLAYER_1 ? (std::array<int, 4>{1, 0, 0, 0}) : (std::array<int, 4>{0, 1, 0, 0}));
        EXPECT_FLOAT_EQ(d.delay, 2);
        EXPECT_FALSE(d.force4Player);
    }

    std::optional<testsupport::Driver> driver;
};

// --- two people ---

TEST_F(NineMensMorrisScene, TwoPeoplePlayToAWinOfEachSeat) {
    for (int strong : {1, 2}) {
        SCOPED_TRACE(strong == 1 ? "player 1 wins" : "player 2 wins");
        Boot(3);
        Start(LevelMode::TWO_PLAYER);
        EXPECT_FALSE(Manager()->playWithBot);
        // the stronger side searches a little, the other takes its first listed move
        int plies = 0;
        while (!Live().IsGameOver() && plies < 400) {
            MoveNineMen m = Live().AvailableMoves.front();
            if (Live().CurrentPlayer == strong) {
                AI ai(static_cast<uint32_t>(plies + 1), ReadBudget(4000)());
                m = *ai.CalculateMove(Live());
            }
            Game after = Live().Clone();
            after.Move(m);
            // the last move is timed from its tap: the dialog follows two seconds later
            Play(m, !after.IsGameOver());
            if (::testing::Test::HasFatalFailure()) return;
            ++plies;
        }
        ASSERT_TRUE(Live().IsGameOver());
        EXPECT_EQ(Live().Winner(), strong);
        ExpectDeclared(strong == 1 ? Player::PLAYER_1 : Player::PLAYER_2);
        // the dialog two seconds later; nothing more is declared, and taps do nothing
        EXPECT_EQ(GameManager::presentedCount(), 0);
        driver->StepSeconds(1.7);
        EXPECT_EQ(GameManager::presentedCount(), 0);
        driver->StepSeconds(0.5);
        EXPECT_EQ(GameManager::presentedCount(), 1);
        if (Stone* s = HandStone(1) ? HandStone(1) : StoneOn(0)) TapStone(s);
        EXPECT_EQ(Stone::draggingStone(), nullptr);
        driver->Step(5);
        EXPECT_EQ(GameManager::declarations().size(), 1u);
        // no result panel without the computer
        EXPECT_EQ(engine::FindObjectOfType<GameOverUI>(), nullptr);
    }
}

TEST_F(NineMensMorrisScene, FirstFrameShowsPlayerOnesTurnDuringTheCountDown) {
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
    EXPECT_FALSE(GameManager::IsPlaying());
    EXPECT_EQ(Manager()->previousPlayer, 1);
    ASSERT_TRUE(UIPlayersTurn::instance);
    ASSERT_TRUE(UIPlayersTurn::instance->player1Turn);
    EXPECT_TRUE(UIPlayersTurn::instance->player1Turn->gameObject()->activeSelf());
    EXPECT_FALSE(UIPlayersTurn::instance->player2Turn->gameObject()->activeSelf());
    // taps count only once the count-down has ended
    TapStone(HandStone(1));
    EXPECT_EQ(Stone::draggingStone(), nullptr);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    driver->StepSeconds(1);
    // the other side's banner and tint after a move
    Play({4, -1, -1});
    driver->StepSeconds(1);
    EXPECT_EQ(Manager()->previousPlayer, 2);
    EXPECT_TRUE(UIPlayersTurn::instance->player2Turn->gameObject()->activeSelf());
}

TEST_F(NineMensMorrisScene, SelectingMovesTheHighlightAndFarDropsKeepTheSelection) {
    Start(LevelMode::TWO_PLAYER);
    Stone* a = HandStone(1);
    TapStone(a);
    ASSERT_EQ(Stone::draggingStone(), a);
    EXPECT_TRUE(a->border->activeSelf());
    // a second own stone takes the highlight
    std::vector<Stone*> own;
    for (Stone* s : engine::FindObjectsOfType<Stone>())
        if (s->owner == 1 && s != a) own.push_back(s);
    ASSERT_FALSE(own.empty());
    TapStone(own.back());
    EXPECT_EQ(Stone::draggingStone(), own.back());
    EXPECT_FALSE(a->border->activeSelf());
    EXPECT_TRUE(own.back()->border->activeSelf());
    // an opposing stone is no selection
    TapStone(HandStone(2));
    EXPECT_EQ(Stone::draggingStone(), own.back());

    // taps on the table 5 or more units from every point
    const float y = -SceneValues::kBoardThickness;
    for (engine::Vector3 far : {engine::Vector3{7, y, -11.5f}, engine::Vector3{-7.2f, y, 12.5f}, engine::Vector3{0, y, -12.8f}}) {
        ASSERT_GE(TheBoard()->GetNearestPosition(far + engine::Vector3{0, Board::kDropLift, 0}).distance, Stone::kDropReach);
        driver->TapWorld(far);
        EXPECT_EQ(Stone::draggingStone(), own.back());
        EXPECT_EQ(Live().AvailableStones[0], 9);
    }
    // a drop just inside the reach of a point counts
    driver->TapWorld({0, 0, -6.6f});
    EXPECT_EQ(Stone::draggingStone(), nullptr);
    EXPECT_EQ(Live().Board[1], 1);
    EXPECT_EQ(Live().CurrentPlayer, 2);
}

TEST_F(NineMensMorrisScene, MouseClicksPlayLikeTaps) {
    Start(LevelMode::TWO_PLAYER);
    const auto click = [this](engine::Vector3 world) { driver->Click(driver->WorldToScreen(world)); };
    for (int point : {4, 13}) {
        const int mover = Live().CurrentPlayer;
        Stone* s = HandStone(mover);
        click(s->transform()->position() + engine::Vector3{0, SceneValues::kStoneHeight, 0});
        ASSERT_EQ(Stone::draggingStone(), s);
        click(TheBoard()->Positions[static_cast<size_t>(point)]);
        EXPECT_EQ(Live().Board[static_cast<size_t>(point)], mover);
        EXPECT_NE(Live().CurrentPlayer, mover);
        Settle();
    }
    ExpectSceneMatchesGame();
}

TEST_F(NineMensMorrisScene, StoneOnTheBoardCannotMoveWhileStonesAreInHand) {
    Start(LevelMode::TWO_PLAYER);
    Play({3, -1, -1});
    Play({20, -1, -1});
    TapStone(StoneOn(3));
    ASSERT_EQ(Stone::draggingStone(), StoneOn(3));
    TapPoint(4);
    // refused: still selected, nothing changed
    EXPECT_EQ(Stone::draggingStone(), StoneOn(3));
    EXPECT_EQ(Live().Board[4], 0);
    EXPECT_EQ(Live().CurrentPlayer, 1);
    // nor onto an occupied point
    TapStone(HandStone(1));
    TapPoint(20);
    EXPECT_NE(Stone::draggingStone(), nullptr);
    EXPECT_EQ(Live().AvailableStones[0], 8);
    // player 2's stones answer on player 2's turn
    TapPoint(5);
    EXPECT_EQ(Live().CurrentPlayer, 2);
    Settle();
    TapStone(HandStone(2));
    EXPECT_NE(Stone::draggingStone(), nullptr);
    EXPECT_EQ(Stone::draggingStone()->owner, 2);
}

TEST_F(NineMensMorrisScene, RemovalTapsOnlyTakeOpposingStonesOutsideMills) {
    Start(LevelMode::TWO_PLAYER);
    // player 1 closes 0-1-2 by 3 to 2; player 2 has the mill 8-9-10 and a free stone on 20
    Prepare(Position("11.1.... 222..... 1...2...", 0, 0, 1));
    TapStone(StoneOn(3));
    TapPoint(2);
    ASSERT_EQ(Manager()->MoveState, MoveState::RemoveStone);
    EXPECT_EQ(Live().CurrentPlayer, 1);
    for (int point : {0, 16, 8, 9}) {  // own stones, then stones of the mill
        TapStone(StoneOn(point));
        EXPECT_EQ(Manager()->MoveState, MoveState::RemoveStone) << point;
        EXPECT_NE(StoneOn(point), nullptr) << point;
    }
    // the computer waits for nobody here, and selecting is off during the removal
    EXPECT_EQ(Stone::draggingStone(), nullptr);
    Stone* taken = StoneOn(20);
    TapStone(taken);
    EXPECT_EQ(Manager()->MoveState, MoveState::MoveStone);
    EXPECT_EQ(Live().CurrentPlayer, 2);
    EXPECT_EQ(Live().Board[20], 0);
    EXPECT_EQ(Live().LastMove, (MoveNineMen{2, 3, 20}));
    // the taken stone shrinks away
    engine::Ref<engine::GameObject> gone(taken->gameObject());
    driver->StepSeconds(0.5);
    EXPECT_FALSE(gone);
    Settle();
    ExpectSceneMatchesGame();
}

TEST_F(NineMensMorrisScene, MillThatCanTakeNothingHandsTheTurnOver) {
    Start(LevelMode::TWO_PLAYER);
    // every stone of player 2 stands in the mill 8-9-10
    Prepare(Position("11.1.... 222..... 1.......", 0, 0, 1));
    TapStone(StoneOn(3));
    TapPoint(2);
    EXPECT_EQ(Manager()->MoveState, MoveState::MoveStone);
    EXPECT_EQ(Live().CurrentPlayer, 2);
    EXPECT_EQ(Live().LastMove, (MoveNineMen{2, 3, -1}));
}

// --- a person against the computer ---

TEST_F(NineMensMorrisScene, ComputerAnswersEveryPlacement) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_TRUE(Manager()->playWithBot);
    for (int placement = 0; placement < 9 && !Live().IsGameOver(); ++placement) {
        ASSERT_EQ(Live().CurrentPlayer, 1);
        // the person places on the first empty point, taking the first stone offered after a mill
        Play(Live().AvailableMoves.front());
        if (::testing::Test::HasFatalFailure()) return;
        if (Live().IsGameOver()) break;
        const int before = Live().AvailableStones[1];
        ASSERT_TRUE(driver->WaitUntil([] { return Live().CurrentPlayer == 1 || Live().IsGameOver(); }, 120)) << placement;
        EXPECT_EQ(Live().AvailableStones[1], before - 1);
        ASSERT_TRUE(Live().LastMove.has_value());
        EXPECT_EQ(Live().LastMove->From, -1);
        Settle();
        ExpectSceneMatchesGame();
    }
    EXPECT_EQ(Live().AvailableStones, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(Computer()->stones.empty());
}

TEST_F(NineMensMorrisScene, TapsDuringTheComputersTurnAreIgnored) {
    Start(LevelMode::VS_COMPUTER);
    Play({0, -1, -1});
    // the computer's stone glides for half a second before its move counts
    ASSERT_EQ(Live().CurrentPlayer, 2);
    ASSERT_TRUE(driver->WaitUntil([] { return Computer()->state == AIBehaviour::State::ApplyMove; }, 30));
    TapStone(HandStone(1));
    EXPECT_EQ(Stone::draggingStone(), nullptr);
    TapStone(HandStone(2));
    EXPECT_EQ(Stone::draggingStone(), nullptr);
    EXPECT_EQ(Live().CurrentPlayer, 2);
    ASSERT_TRUE(driver->WaitUntil([] { return Live().CurrentPlayer == 1; }, 60));
    Settle();
    ExpectSceneMatchesGame();
    TapStone(HandStone(1));
    EXPECT_NE(Stone::draggingStone(), nullptr);
}

// The hint line says, through the whole game, whose turn it is and what to tap; a tap on a
// point with no stone picked is answered there. Against the computer it reads upright at the
// bottom; the turn banner of the computer's side is upright too (nobody sits at the top).
TEST_F(NineMensMorrisScene, TheHintSaysWhatToTapAndAnswersALonePointTap) {
    Start(LevelMode::VS_COMPUTER);
    const auto hint = [] { return engine::GameObject::Find("TurnHintBottom"); };
    const auto hintText = [&] { return hint() ? hint()->GetComponentInChildren<engine::Text>()->text : std::string(); };
    ASSERT_NE(hint(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TurnHintTop"), nullptr);
    EXPECT_GT(hint()->transform()->up().y, 0.99f);
    EXPECT_TRUE(testsupport::UiInsideScreen("TurnHintBottom"));
    EXPECT_EQ(hintText(), "BLUE'S TURN\nTAP A STONE BY THE BOARD, THEN A POINT");
    // a point alone: nothing moves, and the hint answers
    TapPoint(0);
    EXPECT_EQ(Live().Board[0], 0);
    EXPECT_EQ(hintText(), "BLUE'S TURN\nFIRST TAP A STONE BY THE BOARD");
    TapStone(HandStone(1));
    EXPECT_EQ(hintText(), "BLUE'S TURN\nNOW TAP A POINT TO PUT IT ON");
    TapPoint(0);
    ASSERT_EQ(Live().Board[0], 1);
    // the computer's turn: its line and banner, upright
    ASSERT_EQ(Live().CurrentPlayer, 2);
    driver->Step(1);
    EXPECT_EQ(hintText(), "RED'S TURN");
    engine::GameObject* banner = engine::GameObject::Find("player2Turn");
    ASSERT_NE(banner, nullptr);
    EXPECT_GT(banner->transform()->up().y, 0.99f);
    // for the whole game a line shows whose turn it is
    for (int frames = 0; frames < 30 * 20 && !Live().IsGameOver(); ++frames) {
        if (Live().CurrentPlayer == 1 && Settled() && !Live().AvailableMoves.empty()) {
            Play(Live().AvailableMoves.front());
            if (::testing::Test::HasFatalFailure()) return;
        }
        driver->Step(1);
        if (Live().IsGameOver()) break;
        // the hint, or the turn banner flashing in its place
        engine::GameObject* blueBanner = engine::GameObject::Find("player1Turn");
        if (blueBanner && blueBanner->GetComponent<engine::Image>()->color.a > 0.01f) continue;
        ASSERT_NE(hint(), nullptr) << "frame " << frames;
        ASSERT_EQ(hintText().rfind(Live().CurrentPlayer == 1 ? "BLUE'S TURN" : "RED'S TURN", 0), 0u) << hintText();
    }
}

// With two people the line faces the side to move: at the top, turned, on the second's turn.
TEST_F(NineMensMorrisScene, WithTwoPeopleTheHintFacesTheSideToMove) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(TurnHint::instance && TurnHint::instance->top && TurnHint::instance->bottom);
    engine::GameObject* top = TurnHint::instance->top->gameObject();
    engine::GameObject* bottom = TurnHint::instance->bottom->gameObject();
    EXPECT_TRUE(bottom->activeSelf());
    EXPECT_FALSE(top->activeSelf());
    Play({0, -1, -1});
    driver->Step(1);
    // red's banner flashes at the top first; the hint does not show under it
    engine::Image* redBanner = engine::GameObject::Find("player2Turn")->GetComponent<engine::Image>();
    ASSERT_GT(redBanner->color.a, 0.01f);
    EXPECT_FALSE(top->activeSelf());
    ASSERT_TRUE(driver->WaitUntil([&] { return redBanner->color.a < 0.01f; }, 90));
    driver->Step(1);
    EXPECT_TRUE(top->activeSelf());
    EXPECT_FALSE(bottom->activeSelf());
    EXPECT_LT(top->transform()->up().y, -0.99f);
    EXPECT_EQ(top->GetComponentInChildren<engine::Text>()->text, "RED'S TURN\nTAP A STONE BY THE BOARD, THEN A POINT");
}

TEST_F(NineMensMorrisScene, PersonWinsFromALatePosition) {
    Start(LevelMode::VS_COMPUTER);
    // the person closes 0-1-2 by 3 to 2 and takes the computer down to two stones
    Prepare(Position("11.1.... 2...2... 1...2...", 0, 0, 1));
    Play({2, 3, 8});
    ASSERT_TRUE(Live().IsGameOver());
    driver->Step(1);
    ExpectDeclared(Player::PLAYER_1);
    GameOverUI* ui = engine::FindObjectOfType<GameOverUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->canvasGameobject->activeSelf());
    EXPECT_EQ(ui->winLooseText->text, "You WON!");
    // the last move handed the turn over, but no turn is announced after the end
    driver->Step(2);
    EXPECT_EQ(Manager()->previousPlayer, 1);
    EXPECT_FALSE(UIPlayersTurn::instance->player2Turn->gameObject()->activeSelf());
    // the computer does not move after the end
    driver->StepSeconds(1);
    EXPECT_EQ(Computer()->state, AIBehaviour::State::WaitForTurn);
}

// Two people shuffle a stone each to and fro, fifty moves a side without a mill: the hub hears
// a draw, once.
TEST_F(NineMensMorrisScene, FiftyMovesEachWithoutAMillEndInADraw) {
    Start(LevelMode::TWO_PLAYER);
    Prepare(Position("1.2.1.2. ..1...2. ....1.2.", 0, 0, 1));
    const MoveNineMen shuffle[4] = {{7, 0, -1}, {3, 2, -1}, {0, 7, -1}, {2, 3, -1}};
    for (int i = 0; i < Game::kDrawMoves; ++i) {
        ASSERT_TRUE(GameManager::declarations().empty()) << "declared after " << i << " moves";
        ASSERT_NO_FATAL_FAILURE(Play(shuffle[i % 4], i + 1 == Game::kDrawMoves));
    }
    driver->Step(2);
    ASSERT_EQ(GameManager::declarations().size(), 1u);
    const DeclarationAttempt& d = GameManager::declarations()[0];
    EXPECT_TRUE(d.accepted);
    EXPECT_TRUE(d.isDraw);
    EXPECT_EQ(d.scores, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(d.delay, 2);
    // nothing moves on
    Stone* s = StoneOn(Live().CurrentPlayer == 1 ? 0 : 2);
    ASSERT_NE(s, nullptr);
    TapStone(s);
    EXPECT_EQ(Stone::draggingStone(), nullptr);
}

TEST_F(NineMensMorrisScene, AgainstTheComputerTheDrawShowsOnThePanel) {
    Start(LevelMode::VS_COMPUTER);
    Game stale = Position("1.2.1.2. ..1...2. ....1.2.", 0, 0, 1);
    stale.MovesWithoutMill = Game::kDrawMoves - 1;
    Prepare(stale);
    Play({7, 0, -1});
    driver->Step(2);
    ASSERT_NE(GameManager::lastResult(), std::nullopt);
    EXPECT_TRUE(GameManager::lastResult()->isDraw);
    GameOverUI* ui = engine::FindObjectOfType<GameOverUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->winLooseText->text, "DRAW!");
    driver->StepSeconds(1);
    EXPECT_EQ(Computer()->state, AIBehaviour::State::WaitForTurn);
}

TEST_F(NineMensMorrisScene, ComputerWinsFromALatePosition) {
    Start(LevelMode::VS_COMPUTER, 200000);
    // the computer closes 0-1-2 by 3 to 2 and takes the person down to two stones
    Prepare(Position("22.2.... 1...1... ....21..", 0, 0, 2));
    ASSERT_TRUE(driver->WaitUntil([] { return Live().IsGameOver(); }, 120));
    EXPECT_EQ(Live().LastMove->To, 2);
    EXPECT_EQ(Live().LastMove->From, 3);
    driver->Step(1);
    ExpectDeclared(Player::PLAYER_2);
    GameOverUI* ui = engine::FindObjectOfType<GameOverUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->canvasGameobject->activeSelf());
    EXPECT_EQ(ui->winLooseText->text, "You LOST!");
    Settle();
    ExpectSceneMatchesGame();
}

// --- the search on the worker pool ---

// Steps frames with a little real time between them, so worker threads get on.
bool WaitInRealTime(testsupport::Driver& driver, const std::function<bool()>& pred, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        driver.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return pred();
}

TEST_F(NineMensMorrisScene, BackgroundAndBackDuringASearch) {
    Start(LevelMode::VS_COMPUTER);
    engine::Tasks::SetInline(false);
    Computer()->makeClock = nullptr;  // the steady clock
    Computer()->timeLimit = 300;
    Play({0, -1, -1});
    ASSERT_TRUE(driver->WaitUntil([] { return Computer()->state == AIBehaviour::State::WaitForResult; }, 5));
    driver->PauseApp(3);
    ASSERT_TRUE(WaitInRealTime(*driver, [] { return Live().CurrentPlayer == 1; }, 10));
    EXPECT_EQ(Live().AvailableStones[1], 8);
    Settle();
    ExpectSceneMatchesGame();
}

TEST_F(NineMensMorrisScene, SceneChangeDuringASearchDropsTheAnswer) {
    Start(LevelMode::VS_COMPUTER);
    engine::Tasks::SetInline(false);
    Computer()->makeClock = nullptr;
    Computer()->timeLimit = 400;
    Play({0, -1, -1});
    ASSERT_TRUE(driver->WaitUntil([] { return Computer()->search() != nullptr; }, 5));
    std::shared_ptr<AIBehaviour::Search> search = Computer()->search();
    // a new scene while the task still searches the old game's copy
    ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
    Computer()->makeClock = ReadBudget(20000);
    const auto finished = [search] {
        std::lock_guard lock(search->locker);
        return search->finished;
    };
    ASSERT_TRUE(WaitInRealTime(*driver, finished, 10));
    driver->Step(3);
    // the new game has not moved
    EXPECT_EQ(Live().AvailableStones, (std::array<int, 2>{9, 9}));
    EXPECT_EQ(Computer()->search(), nullptr);
}

// The banner ad strip along the bottom edge covers neither player 1's waiting stones (the ring
// of a chosen one included) nor the board, on the window's shape and on a tall phone.
TEST_F(NineMensMorrisScene, TheBottomStonesAndTheBoardClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        std::vector<std::string> names = {"BoardSlab"};
        for (int i = 1; i <= Game::kStonesPerPlayer; ++i) names.push_back("StoneWhite" + std::to_string(i));
        for (const std::string& name : names) {
            engine::GameObject* go = engine::GameObject::Find(name);
            ASSERT_NE(go, nullptr) << name;
            const auto drawn = go->GetComponentsInChildren<engine::Renderer>(true);
            ASSERT_FALSE(drawn.empty()) << name;
            for (const engine::Renderer* r : drawn)
                EXPECT_TRUE(testsupport::ClearOfBannerStrip(name + "/" + r->gameObject()->name(), testsupport::ScreenBoxOf(r)));
        }
    }
}

// The screen box of everything the board and each stone draw, named "<object>/<part>"; empty, with
// a failure, when one of them is missing.
std::vector<std::pair<std::string, engine::Rect>> BoardAndStoneBoxes() {
    std::vector<std::string> names = {"Board"};
    for (const char* colour : {"StoneWhite", "StoneBlack"})
        for (int i = 1; i <= Game::kStonesPerPlayer; ++i) names.push_back(colour + std::to_string(i));
    std::vector<std::pair<std::string, engine::Rect>> drawn;
    for (const std::string& name : names) {
        engine::GameObject* go = engine::GameObject::Find(name);
        if (!go) {
            ADD_FAILURE() << "no " << name;
            return {};
        }
        for (const engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true))
            drawn.emplace_back(name + "/" + r->gameObject()->name(), testsupport::ScreenBoxOf(r));
    }
    return drawn;
}

// The lines between the board and each row of waiting stones (the turn hints, the hub's turn
// banners and, against the computer, the result panel) lie clear of the board and of every stone
// and inside the screen, in either mode, on the window's shape, the reference screen and a tall
// phone, where the screen's edges lie further out than the stones.
TEST_F(NineMensMorrisScene, TheHintsBannersAndResultLieBetweenTheBoardAndTheStones) {
    for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER})
        for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (mode == LevelMode::VS_COMPUTER ? " computer" : " two"));
            Boot(1);
            driver->SetScreen(w, h);
            Start(mode);
            const auto drawn = BoardAndStoneBoxes();
            ASSERT_FALSE(drawn.empty());
            std::vector<std::pair<std::string, const engine::RectTransform*>> lines;
            ASSERT_TRUE(TurnHint::instance && TurnHint::instance->bottom);
            lines.emplace_back("the bottom hint", static_cast<engine::RectTransform*>(TurnHint::instance->bottom->transform()));
            if (TurnHint::instance->top)
                lines.emplace_back("the top hint", static_cast<engine::RectTransform*>(TurnHint::instance->top->transform()));
            ASSERT_NE(UIPlayersTurn::instance.get(), nullptr);
            lines.emplace_back("blue's banner", static_cast<engine::RectTransform*>(UIPlayersTurn::instance->player1Turn->transform()));
            lines.emplace_back("red's banner", static_cast<engine::RectTransform*>(UIPlayersTurn::instance->player2Turn->transform()));
            if (mode == LevelMode::VS_COMPUTER) {
                auto* panel = engine::GameObject::Find("PlayingCanvas")->transform()->Find("GameOverPanel");
                ASSERT_NE(panel, nullptr);
                lines.emplace_back("the result panel", static_cast<engine::RectTransform*>(panel));
            }
            for (const auto& [what, rt] : lines) {
                const engine::Rect box = testsupport::ScreenBoxOf(rt);
                EXPECT_TRUE(testsupport::InsideScreen(what, box));
                for (const auto& [name, under] : drawn) EXPECT_FALSE(box.Overlaps(under)) << what << " lies over " << name;
            }
        }
}

// On phones narrower than 9:16 the board, every stone and the buttons stay inside the screen.
TEST_F(NineMensMorrisScene, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        testsupport::ExpectDrawnInsideScreen(engine::GameObject::Find("BoardSlab"));
        for (const char* colour : {"StoneWhite", "StoneBlack"})
            for (int i = 1; i <= Game::kStonesPerPlayer; ++i)
                testsupport::ExpectDrawnInsideScreen(engine::GameObject::Find(colour + std::to_string(i)));
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace

namespace {

// Where the table's outline (its top face's four edges as the camera shows them) crosses the
// pause button, or an empty string. The table itself reaches under the button; only its edge
// shows there.
std::string TableEdgeUnderThePauseButton() {
    const engine::GameObject* table = engine::GameObject::Find("Table");
    if (!table) return "no Table";
    const engine::Rect button = testsupport::PauseButtonBox();
    // the plane primitive is 10 x 10 before its scale
    const engine::Vector3 local[4] = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    engine::Vector2 corner[4];
    for (int i = 0; i < 4; ++i) corner[i] = engine::Camera::MainWorldToScreen(table->transform()->TransformPoint(local[i]));
    constexpr int kSamples = 400;
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k <= kSamples; ++k) {
            const float t = static_cast<float>(k) / kSamples;
            const engine::Vector2 p = corner[e] + (corner[(e + 1) % 4] - corner[e]) * t;
            if (button.Contains(p))
                return "edge " + std::to_string(e) + " at x " + std::to_string(p.x) + ", y " + std::to_string(p.y);
        }
    return {};
}

// The hub's pause button at the right edge covers neither the board nor any stone, and the
// table's edge runs outside it, on the window's shape and on narrower phones.
TEST_F(NineMensMorrisScene, ThePauseButtonCoversNeitherBoardNorStonesNorTheTableEdge) {
    for (auto [w, h] : testsupport::kPauseScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        const auto drawn = BoardAndStoneBoxes();
        ASSERT_FALSE(drawn.empty());
        for (const auto& [what, box] : drawn) EXPECT_TRUE(testsupport::ClearOfPauseButton(what, box));
        EXPECT_EQ(TableEdgeUnderThePauseButton(), "");
    }
}

}  // namespace
