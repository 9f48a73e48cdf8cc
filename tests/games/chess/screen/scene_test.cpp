// "ChessAI" played headless by mouse through the hub contract: people at the board to each end
// rule, a person against the engine, the engine against itself, the input's states, the arrows,
// the export, and the engine's search surviving a new game, a scene change and the background.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/PGNCreator.h"
#include "games/chess/screen/BoardUI.h"
#include "games/chess/screen/GameManager.h"
#include "games/chess/screen/SceneValues.h"
#include "games/chess/screen/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/PlayersTurn.h"
#include "hub/widgets/PlayingCanvas.h"
#include "hub/widgets/SelectRandomGame.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace Chess::Game;
using Hub = MultiplayerGames::GameManager;
using Seat = MultiplayerGames::Player;
using PlayerType = GameManager::PlayerType;

namespace {

// The hub's banner tints to its theme colours, given to three decimals.
void ExpectNear(engine::Color a, engine::Color b) {
    // One step of a hex colour is 1/255, about 0.0039, so the tolerance forgives a single step of
    // rounding. Alpha is not compared.
    EXPECT_NEAR(a.r, b.r, 0.005f);
    EXPECT_NEAR(a.g, b.g, 0.005f);
    EXPECT_NEAR(a.b, b.b, 0.005f);
}

// "e2" gives file 4 and rank 1, index 12. The name is not checked, so it must be a lower-case file
// letter followed by a rank digit.
int SquareIndex(const std::string& name) {
    return Chess::BoardRepresentation::IndexFromCoord(name[0] - 'a', name[1] - '1');
}

// Drives the whole scene through simulated mouse, keys and frames. The hub, tweens, platform
// record and clipboard are static and outlive a test, so SetUp clears them first. The widget
// templates, the scene's registration, the screen size and the level mode all have to be in place
// before the scene is loaded. If loading fails, gtest skips the test's body.
class ChessAIScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::tween::Install();
        engine::tween::Reset();
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        MultiplayerGames::RegisterWidgetTemplates();
        RegisterChessAI();
        Hub::Reset();
        engine::Platform::ResetRecord();
        engine::Clipboard::ResetRecord();
        driver.SetScreen(540, 960);
        Hub::ChangeLevelMode(MultiplayerGames::LevelMode::VS_COMPUTER);
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        ASSERT_NE(Manager(), nullptr);
    }

    // Looked up anew at each call, because loading a scene replaces these objects. A pointer a
    // test keeps is good only until the next LoadScene.
    static GameManager* Manager() { return engine::FindObjectOfType<GameManager>(); }
    static BoardUI* View() { return engine::FindObjectOfType<BoardUI>(); }

    // A fresh game of these players, from the FEN when one is given.
    void NewGame(PlayerType white, PlayerType black, const std::string& fen = "") {
        // The flag and the position must be set before NewGame reads them. An empty FEN only
        // clears the flag, so a position left from an earlier game stays stored but unused.
        Manager()->loadCustomPosition = !fen.empty();
        if (!fen.empty()) Manager()->customPosition = fen;
        Manager()->NewGame(white, black);
    }
    void TwoPeople(const std::string& fen = "") { NewGame(PlayerType::Human, PlayerType::Human, fen); }
    // An ASSERT in a helper leaves only the helper: the test is marked as failed but runs on. The
    // same holds for Play and ExpectDeclaredAfterDelay.
    void WaitForPlay() { ASSERT_TRUE(driver.WaitUntil([] { return Hub::IsPlaying(); }, 600)); }

    engine::Vector2 ScreenOf(engine::Vector2 world) { return driver.WorldToScreen({world.x, world.y, 0}); }
    engine::Vector2 ScreenOf(const std::string& square) {
        // Going through the view's own geometry keeps clicks on the right square whichever side is
        // at the bottom.
        const engine::Vector3 p = View()->PositionFromCoord(Chess::BoardRepresentation::CoordFromIndex(SquareIndex(square)));
        return ScreenOf(engine::Vector2{p.x, p.y});
    }
    void ClickSquare(const std::string& square) { driver.Click(ScreenOf(square)); }
    // Click the piece, then its target.
    void Play(const std::string& from, const std::string& to) {
        // A person's move is recorded by the time the second click returns, while the engine's
        // reply comes in a later frame even when it is a book move. The count must therefore grow
        // by exactly one, against the engine too.
        const size_t before = Manager()->gameMoves.size();
        ClickSquare(from);
        ClickSquare(to);
        ASSERT_EQ(Manager()->gameMoves.size(), before + 1) << from << to;
    }
    // The press gets a frame of its own so that the piece is picked up where it stands. The
    // pointer then moves in equal parts, with t running from 1/6 to 1 for six frames, so it is
    // exactly on the target before the release.
    void Drag(engine::Vector2 fromScreen, engine::Vector2 toScreen, int frames = 6) {
        driver.MouseMove(fromScreen);
        driver.MouseButton(0, true);
        driver.Step(1);
        for (int i = 1; i <= frames; i++) {
            const float t = static_cast<float>(i) / frames;
            driver.MouseMove(fromScreen + (toScreen - fromScreen) * t);
            driver.Step(1);
        }
        driver.MouseButton(0, false);
        driver.Step(1);
    }

    // The single accepted declaration arrives 1.5 s after the deciding move.
    void ExpectDeclaredAfterDelay(bool isDraw, Seat winner, std::array<int, 4> scores) {
        // Call this straight after the deciding move, with no declaration yet on the hub's record.
        // The checks at 1.3 s and 1.7 s close in on the 1.5 s delay from both sides.
        driver.StepSeconds(1.3);
        EXPECT_FALSE(Hub::lastResult().has_value());
        driver.StepSeconds(0.4);
        ASSERT_TRUE(Hub::lastResult().has_value());
        const auto& r = *Hub::lastResult();
        EXPECT_EQ(r.isDraw, isDraw);
        // For a draw the winner is not compared, so the seat passed in then has no effect.
        if (!isDraw) {
            EXPECT_EQ(r.winner, winner);
        }
        EXPECT_EQ(r.scores, scores);
        EXPECT_EQ(r.delay, -1);
        EXPECT_FALSE(r.force4Player);
        // Two more seconds give a repeated declaration time to appear. Counting the whole list as
        // well as the accepted ones also catches a second one that the hub refused.
        driver.StepSeconds(2);
        int accepted = 0;
        for (const auto& d : Hub::declarations()) accepted += d.accepted ? 1 : 0;
        EXPECT_EQ(accepted, 1);
        EXPECT_EQ(Hub::declarations().size(), 1u);
    }

    // The engine's moves need the worker's wall-clock time: step frames with a little real time.
    bool WaitForEngine(const std::function<bool()>& pred, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; i++) {
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            driver.Step(1);
        }
        return pred();
    }

    testsupport::Driver driver;
};

TEST_F(ChessAIScene, StartsWithPersonAsWhiteAgainstTheEngine) {
    GameManager* m = Manager();
    EXPECT_NE(dynamic_cast<HumanPlayer*>(m->whitePlayer.get()), nullptr);
    EXPECT_NE(dynamic_cast<AIPlayer*>(m->blackPlayer.get()), nullptr);
    EXPECT_EQ(m->playerToMove, m->whitePlayer.get());
    EXPECT_EQ(m->aiSettings.searchTimeMillis, 1000);
    EXPECT_EQ(m->aiSettings.maxBookPly, 10);
    EXPECT_EQ(m->aiSettings.promotionsToSearch, Chess::MoveGenerator::PromotionMode::QueenAndKnight);
    EXPECT_TRUE(View()->whiteIsBottom);
    // Right after loading, the hub is still counting down, though the players and the board are
    // already set up.
    EXPECT_FALSE(Hub::IsPlaying());
    WaitForPlay();
}

TEST_F(ChessAIScene, FoolsMateWinsForBlack) {
    WaitForPlay();
    TwoPeople();
    Play("f2", "f3");
    Play("e7", "e5");
    Play("g2", "g4");
    Play("d8", "h4");
    EXPECT_EQ(Manager()->gameResult, GameManager::Result::WhiteIsMated);
    ExpectDeclaredAfterDelay(false, Seat::PLAYER_2, {0, 1, 0, 0});
}

TEST_F(ChessAIScene, BackRankMateWinsForWhite) {
    WaitForPlay();
    TwoPeople("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    Play("a1", "a8");
    EXPECT_EQ(Manager()->gameResult, GameManager::Result::BlackIsMated);
    ExpectDeclaredAfterDelay(false, Seat::PLAYER_1, {1, 0, 0, 0});
}

TEST_F(ChessAIScene, DrawsByEachRule) {
    struct Case {
        const char* name;
        const char* fen;
        // Each list ends with the move that brings the draw: Qf7 leaves the king on h8 without a
        // move, Ra2 is the hundredth ply on a clock at 99, and Kxd2 leaves a lone knight. An empty
        // FEN means the normal start, which the eight knight moves reach for the third time.
        std::vector<std::pair<const char*, const char*>> moves;
        GameManager::Result result;
    } cases[] = {
        {"stalemate", "7k/8/6K1/8/8/8/5Q2/8 w - - 0 1", {{"f2", "f7"}}, GameManager::Result::Stalemate},
        {"fifty moves", "8/8/8/4k3/8/8/8/R3K3 w - - 99 60", {{"a1", "a2"}}, GameManager::Result::FiftyMoveRule},
        {"capture to knight against king", "4k3/8/8/8/8/8/3r4/3NK3 w - - 0 1", {{"e1", "d2"}},
         GameManager::Result::InsufficientMaterial},
        {"knights repeated from the start",
         "",
         {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}, {"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}},
         GameManager::Result::Repetition},
    };
    WaitForPlay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result and declaration of the case before must go, since the check at the end wants
        // none at first and then exactly one. The hub must also be in play again for the new
        // result to be accepted.
        Hub::Reset();
        Hub::StartGame(true);
        TwoPeople(c.fen);
        for (size_t i = 0; i < c.moves.size(); i++) {
            // The result must still be open before every move, so a draw called too early fails at
            // its own index.
            EXPECT_EQ(Manager()->gameResult, GameManager::Result::Playing) << i;
            Play(c.moves[i].first, c.moves[i].second);
        }
        EXPECT_EQ(Manager()->gameResult, c.result);
        ExpectDeclaredAfterDelay(true, Seat::PLAYER_5, {0, 0, 0, 0});
    }
}

// Pieces can be moved before play begins. The 1.5 s delay runs out inside the count-down, and the
// result must then be held back: not even a refused declaration may be on record. Once play starts
// it is declared, and only once.
TEST_F(ChessAIScene, MateDuringTheCountDownIsDeclaredWhenItEnds) {
    TwoPeople("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    Play("a1", "a8");
    driver.StepSeconds(1.6);
    EXPECT_FALSE(Hub::IsPlaying());
    EXPECT_TRUE(Hub::declarations().empty());
    ASSERT_TRUE(driver.WaitUntil([] { return Hub::lastResult().has_value(); }, 600));
    EXPECT_EQ(Hub::levelState(), MultiplayerGames::LevelState::OVER);
    EXPECT_EQ(Hub::lastResult()->winner, Seat::PLAYER_1);
    driver.StepSeconds(2);
    EXPECT_EQ(Hub::declarations().size(), 1u);
}

TEST_F(ChessAIScene, PersonMatesTheEngine) {
    WaitForPlay();
    // The engine is the side to move after the mate and has no legal move, so the game must end
    // without waiting for a reply.
    NewGame(PlayerType::Human, PlayerType::AI, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    Play("a1", "a8");
    ExpectDeclaredAfterDelay(false, Seat::PLAYER_1, {1, 0, 0, 0});
}

TEST_F(ChessAIScene, EngineMatesThePersonInOne) {
    WaitForPlay();
    // A fixed depth makes the choice of move independent of the machine's speed. The settings are
    // changed before NewGame, so they are in place when the engine, as Black, starts to think at
    // once.
    Manager()->aiSettings.useFixedDepthSearch = true;
    Manager()->aiSettings.depth = 3;
    NewGame(PlayerType::Human, PlayerType::AI, "6k1/8/8/8/8/8/r4PPP/6K1 b - - 0 1");
    ASSERT_TRUE(WaitForEngine([] { return !Manager()->gameMoves.empty(); }));
    EXPECT_EQ(Manager()->gameMoves[0], Chess::Move(SquareIndex("a2"), SquareIndex("a1")));
    EXPECT_EQ(Manager()->gameResult, GameManager::Result::WhiteIsMated);
    // the engine's move slides in
    EXPECT_TRUE(View()->IsAnimating());
    ExpectDeclaredAfterDelay(false, Seat::PLAYER_2, {0, 1, 0, 0});
}

TEST_F(ChessAIScene, EngineAgainstItselfPlaysToAnEnd) {
    WaitForPlay();
    Manager()->aiSettings.useFixedDepthSearch = true;
    Manager()->aiSettings.depth = 2;
    // Which result comes out is left open, as a search of depth 2 need not find the mate. An end
    // is certain: without pawns, only the loss of the queen could reset the fifty-move clock, and
    // bare kings are a draw as well. So 100 plies are the most that can be played.
    NewGame(PlayerType::AI, PlayerType::AI, "8/8/8/4k3/8/8/8/3QK3 w - - 0 1");
    ASSERT_TRUE(WaitForEngine([] { return Manager()->gameResult != GameManager::Result::Playing; }, 20000));
    driver.StepSeconds(1.6);
    ASSERT_TRUE(Hub::lastResult().has_value());
    EXPECT_EQ(Hub::declarations().size(), 1u);
}

TEST_F(ChessAIScene, EngineAnswersFromTheBookThenSearches) {
    WaitForPlay();
    Play("e2", "e4");
    // The book is consulted while White's move is being handled, so the flag is already set here,
    // although the reply itself is only played some frames later.
    EXPECT_TRUE(Manager()->aiSettings.diagnostics.isBook);
    ASSERT_TRUE(WaitForEngine([] { return Manager()->gameMoves.size() == 2; }));
    EXPECT_NE(Manager()->aiDiagnosticsUI->text.find("Eval: Book"), std::string::npos);
    EXPECT_EQ(Manager()->playerToMove, Manager()->whitePlayer.get());
}

TEST_F(ChessAIScene, SelectionDragAndCancels) {
    WaitForPlay();
    TwoPeople();
    auto* human = dynamic_cast<HumanPlayer*>(Manager()->whitePlayer.get());
    ASSERT_NE(human, nullptr);
    BoardUI* view = View();
    const auto& legal = view->boardTheme;
    // selection colours its legal targets
    ClickSquare("e2");
    EXPECT_EQ(human->currentState, HumanPlayer::InputState::PieceSelected);
    EXPECT_EQ(view->SquareColour({4, 1}), legal.lightSquares.selected);
    EXPECT_EQ(view->SquareColour({4, 2}), legal.darkSquares.legal);
    EXPECT_EQ(view->SquareColour({4, 3}), legal.lightSquares.legal);
    // a second click drops it
    ClickSquare("e2");
    EXPECT_EQ(human->currentState, HumanPlayer::InputState::None);
    EXPECT_EQ(view->SquareColour({4, 3}), legal.lightSquares.normal);
    // reselection
    ClickSquare("e2");
    // Clicking another piece of one's own moves the selection to it; it is not taken for an
    // illegal target.
    ClickSquare("d2");
    EXPECT_EQ(human->currentState, HumanPlayer::InputState::PieceSelected);
    EXPECT_EQ(human->selectedPieceSquare, Chess::Coord(3, 1));
    // an illegal target drops the selection
    ClickSquare("d5");
    EXPECT_EQ(human->currentState, HumanPlayer::InputState::None);
    EXPECT_TRUE(Manager()->gameMoves.empty());
    // the right button cancels a drag, and the piece returns
    driver.MouseMove(ScreenOf("e2"));
    driver.MouseButton(0, true);
    driver.Step(1);
    driver.MouseMove(ScreenOf("e4"));
    driver.Step(1);
    // The right button goes down while the left is still held. The left release that follows must
    // not drop the pawn on e4, which would be a legal move.
    driver.MouseButton(1, true);
    driver.Step(1);
    driver.MouseButton(1, false);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_EQ(human->currentState, HumanPlayer::InputState::None);
    EXPECT_EQ(view->squarePieceRenderers[4][1]->transform()->position(), view->PositionFromCoord(4, 1, BoardUI::pieceDepth));
    EXPECT_TRUE(Manager()->gameMoves.empty());
    // a drag released just left of the a-file is off the board
    Drag(ScreenOf("a2"), ScreenOf(engine::Vector2{-4.3f, -2.5f}));
    EXPECT_EQ(human->currentState, HumanPlayer::InputState::None);
    EXPECT_EQ(view->squarePieceRenderers[0][1]->transform()->position(), view->PositionFromCoord(0, 1, BoardUI::pieceDepth));
    EXPECT_TRUE(Manager()->gameMoves.empty());
    // a drag onto a target moves
    Drag(ScreenOf("e2"), ScreenOf("e4"));
    ASSERT_EQ(Manager()->gameMoves.size(), 1u);
    // The drag names only two squares, so the flag has to come from the matching legal move.
    // Without it the double step could not be told from a plain pawn move.
    EXPECT_EQ(Manager()->gameMoves[0].MoveFlag(), Chess::Move::Flag::PawnTwoForward);
    EXPECT_EQ(human->currentState, HumanPlayer::InputState::None);
    // released over an own piece, a drag only drops its selection
    Drag(ScreenOf("g8"), ScreenOf("h8"));
    EXPECT_EQ(Manager()->gameMoves.size(), 1u);
}

TEST_F(ChessAIScene, PromotesToAQueenOrWithLeftAltAKnight) {
    WaitForPlay();
    TwoPeople("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    Play("a7", "a8");
    EXPECT_EQ(Manager()->gameMoves.back().MoveFlag(), Chess::Move::Flag::PromoteToQueen);
    TwoPeople("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    // Alt is held through both clicks, so it is down in the frame in which the move is chosen. The
    // position is loaded afresh, as the first pawn has already promoted.
    driver.KeyDown(engine::KeyCode::LeftAlt);
    Play("a7", "a8");
    driver.KeyUp(engine::KeyCode::LeftAlt);
    EXPECT_EQ(Manager()->gameMoves.back().MoveFlag(), Chess::Move::Flag::PromoteToKnight);
}

TEST_F(ChessAIScene, RightDragDrawsArrowsAndALeftPressClearsThem) {
    WaitForPlay();
    TwoPeople();
    auto* arrows = engine::FindObjectOfType<ArrowDrawer>();
    ASSERT_NE(arrows, nullptr);
    auto rightDrag = [&](const std::string& a, const std::string& b) {
        driver.MouseMove(ScreenOf(a));
        driver.MouseButton(1, true);
        driver.Step(1);
        driver.MouseMove(ScreenOf(b));
        driver.Step(1);
        driver.MouseButton(1, false);
        driver.Step(1);
    };
    rightDrag("e2", "e4");
    ASSERT_EQ(arrows->activeArrows.size(), 1u);
    auto* first = arrows->activeArrows[0]->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(first->GetColor(), SceneValues::kArrowColA);
    driver.KeyDown(engine::KeyCode::LeftShift);
    rightDrag("g1", "f3");
    driver.KeyUp(engine::KeyCode::LeftShift);
    ASSERT_EQ(arrows->activeArrows.size(), 2u);
    EXPECT_EQ(arrows->activeArrows[1]->GetComponent<engine::MeshRenderer>()->GetColor(), SceneValues::kArrowColB);
    // Each new arrow lies at a lower z than the last, so crossing arrows do not share one depth.
    EXPECT_LT(arrows->activeArrows[1]->transform()->position().z, arrows->activeArrows[0]->transform()->position().z);
    // a right press off the board draws nothing
    driver.MouseMove(ScreenOf(engine::Vector2{-4.3f, 0}));
    driver.MouseButton(1, true);
    driver.Step(1);
    driver.MouseButton(1, false);
    driver.Step(1);
    EXPECT_EQ(arrows->activeArrows.size(), 2u);
    // h3 is empty, so the press clears the arrows even though it selects nothing.
    ClickSquare("h3");
    EXPECT_TRUE(arrows->activeArrows.empty());
}

TEST_F(ChessAIScene, A1IsDarkAndEachQueenOnItsColour) {
    BoardUI* view = View();
    const auto& theme = view->boardTheme;
    EXPECT_EQ(view->SquareColour({0, 0}), theme.darkSquares.normal);
    EXPECT_EQ(view->SquareColour({7, 0}), theme.lightSquares.normal);
    EXPECT_EQ(view->SquareColour({7, 7}), theme.darkSquares.normal);
    // the white queen on light d1, the black one on dark d8
    EXPECT_EQ(view->squarePieceRenderers[3][0]->sprite, view->pieceTheme.whitePieces.queen);
    EXPECT_EQ(view->SquareColour({3, 0}), theme.lightSquares.normal);
    EXPECT_EQ(view->squarePieceRenderers[3][7]->sprite, view->pieceTheme.blackPieces.queen);
    EXPECT_EQ(view->SquareColour({3, 7}), theme.darkSquares.normal);
    // a1 is drawn bottom left
    EXPECT_LT(ScreenOf("a1").x, ScreenOf("h1").x);
    // Screen y grows upwards here, so the first rank has the smaller value.
    EXPECT_LT(ScreenOf("a1").y, ScreenOf("a8").y);
}

TEST_F(ChessAIScene, TurnBannersLieClearOfTheBoardClocksLabelAndAdStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The size is set before the scene loads, so each round measures a layout built for that
        // screen. The banners are looked up inside the loop because every load makes new ones.
        Hub::Reset();
        driver.SetScreen(w, h);
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        driver.Step(2);
        const engine::Rect board = testsupport::ScreenBoxOfWorld(engine::Bounds({0, 0, 0}, {8, 8, 0}));
        for (const char* name : {"player1Turn", "player2Turn"}) {
            SCOPED_TRACE(name);
            engine::Transform* t = MultiplayerGames::UIPlayersTurn::instance->transform()->Find(name);
            ASSERT_NE(t, nullptr);
            const engine::Rect banner = testsupport::ScreenBoxOf(static_cast<engine::RectTransform*>(t));
            EXPECT_TRUE(testsupport::InsideScreen(name, banner));
            EXPECT_TRUE(testsupport::ClearOfBannerStrip(name, banner));
            EXPECT_FALSE(banner.Overlaps(board));
            for (const char* other : {"WhiteTime", "BlackTime", "AIDiagnostics"}) {
                const engine::GameObject* go = engine::GameObject::Find(other);
                ASSERT_NE(go, nullptr) << other;
                EXPECT_FALSE(banner.Overlaps(testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(go->transform()))))
                    << other;
            }
        }
    }
}

// The pause button keeps a clear gap to Black's clock under it and to the next-game panel over it
// (where the panel rests), and all three stay inside the screen, on the window's shape and on phones.
TEST_F(ChessAIScene, ThePauseButtonKeepsAGapToTheClockAndTheNextGamePanel) {
    constexpr float kGap = 6;  // screen pixels
    for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 1600}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Hub::Reset();
        driver.SetScreen(w, h);
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        driver.Step(2);
        // The lambda returns a value and so cannot use ASSERT. A missing object is reported and
        // yields an empty rectangle, which keeps the remaining checks running.
        const auto box = [](const char* name) {
            const engine::GameObject* go = engine::GameObject::Find(name);
            EXPECT_NE(go, nullptr) << name;
            return go ? testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(go->transform())) : engine::Rect{};
        };
        auto* canvas = engine::FindObjectOfType<MultiplayerGames::PlayingCanvas>();
        ASSERT_TRUE(canvas && canvas->selectRandomGame);
        auto* panel = canvas->selectRandomGame->GetComponent<MultiplayerGames::SelectRandomGame>();
        ASSERT_TRUE(panel && panel->rectTransform);
        panel->rectTransform->SetAnchoredPosition({panel->playInX, panel->playY});  // where it rests while shown
        const engine::Rect pause = box("PauseButton");
        // Growing the button by the gap on every side turns a distance check into an overlap
        // check: a neighbour 5 px away overlaps the grown box, one 7 px away does not.
        const engine::Rect grown =
            engine::Rect::MinMaxRect(pause.xMin() - kGap, pause.yMin() - kGap, pause.xMax() + kGap, pause.yMax() + kGap);
        const std::pair<const char*, engine::Rect> others[] = {
            {"BlackTime", box("BlackTime")}, {"the next-game panel", testsupport::ScreenBoxOf(panel->rectTransform.get())}};
        EXPECT_TRUE(testsupport::InsideScreen("PauseButton", pause));
        for (const auto& [name, other] : others) {
            EXPECT_TRUE(testsupport::InsideScreen(name, other));
            EXPECT_FALSE(grown.Overlaps(other)) << "the pause button lies within " << kGap << " px of " << name;
        }
    }
}

TEST_F(ChessAIScene, AnIllegalMoveIsRefusedInSight) {
    WaitForPlay();
    NewGame(PlayerType::Human, PlayerType::AI);
    BoardUI* view = View();
    auto* turn = MultiplayerGames::UIPlayersTurn::instance.get();
    ASSERT_NE(turn, nullptr);
    auto bannerText = [turn] {
        return turn->player1Turn->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    };
    const engine::Vector3 home = view->PositionFromCoord(4, 1, BoardUI::pieceDepth);
    engine::Transform* pawn = view->squarePieceRenderers[4][1]->transform();
    // dropped on e5: the pawn slides back from there and the banner says why
    Drag(ScreenOf("e2"), ScreenOf("e5"));
    EXPECT_TRUE(Manager()->gameMoves.empty());
    EXPECT_TRUE(view->IsReturningRefusedPiece());
    // e5 is three units above e2. Being more than half a unit up just after the release shows that
    // the pawn slides home and does not jump.
    EXPECT_GT(pawn->position().y, home.y + 0.5f);
    EXPECT_TRUE(turn->player1Turn->gameObject()->activeSelf());
    EXPECT_EQ(bannerText(), HumanPlayer::refusalText);
    driver.StepSeconds(0.6);
    EXPECT_FALSE(view->IsReturningRefusedPiece());
    EXPECT_EQ(pawn->position(), home);
    // clicked to e5: the same, from its square; then a legal move plays as ever
    ClickSquare("e2");
    ClickSquare("e5");
    EXPECT_TRUE(Manager()->gameMoves.empty());
    EXPECT_TRUE(view->IsReturningRefusedPiece());
    driver.StepSeconds(0.6);
    EXPECT_EQ(pawn->position(), home);
    // The refusals must leave no selection or animation behind that would swallow the next move.
    Play("e2", "e4");
}

TEST_F(ChessAIScene, TurnBannerAndTintAtEachChangeOfSide) {
    WaitForPlay();
    TwoPeople();
    auto* turn = MultiplayerGames::UIPlayersTurn::instance.get();
    ASSERT_NE(turn, nullptr);
    Play("e2", "e4");
    EXPECT_TRUE(turn->player2Turn->gameObject()->activeSelf());
    EXPECT_FALSE(turn->player1Turn->gameObject()->activeSelf());
    // The background fades to the colour of the side to move, so it is compared only after 0.6 s.
    driver.StepSeconds(0.6);
    ExpectNear(engine::Camera::main()->backgroundColor, GameManager::HexToColor("F07F6D"));
    Play("e7", "e5");
    EXPECT_TRUE(turn->player1Turn->gameObject()->activeSelf());
    driver.StepSeconds(0.6);
    ExpectNear(engine::Camera::main()->backgroundColor, GameManager::HexToColor("6DB6F0"));
}

TEST_F(ChessAIScene, ClocksRunForTheSideToMove) {
    WaitForPlay();
    TwoPeople();
    Clock* white = Manager()->whiteClock.get();
    Clock* black = Manager()->blackClock.get();
    const float whiteBefore = white->secondsRemaining;
    driver.StepSeconds(2);
    EXPECT_LT(white->secondsRemaining, whiteBefore - 1.9f);
    EXPECT_EQ(black->secondsRemaining, 600.f);
    // Valid only while White has 590 to 599 whole seconds left: 597.9 is cut to 597, the last
    // digit is 7 and the text reads 09:57. Two seconds off the full ten minutes stay well inside
    // that range.
    EXPECT_EQ(white->timerUI->text, "09:5" + std::to_string(static_cast<int>(white->secondsRemaining) - 590));
}

TEST_F(ChessAIScene, ExportBeforeAnyMoveAndAfterTheEnd) {
    Manager()->pgnPasteAddress = "https://paste.example";
    // Export works during the count-down and without moves: the address is still opened, with an
    // empty pgn value.
    driver.PressKey(engine::KeyCode::E);
    EXPECT_EQ(engine::Clipboard::Get(), "");
    EXPECT_EQ(engine::Platform::LastURL(), "https://paste.example/paste?pgn=");
    WaitForPlay();
    TwoPeople();
    Play("f2", "f3");
    Play("e7", "e5");
    Play("g2", "g4");
    Play("d8", "h4");
    driver.StepSeconds(2);
    driver.PressKey(engine::KeyCode::E);
    // The expected text comes from the same creator the game uses, so this checks the way to the
    // clipboard and the address. The mate sign is looked for separately.
    const std::string pgn = Chess::PGNCreator::CreatePGN(Manager()->gameMoves);
    EXPECT_EQ(engine::Clipboard::Get(), pgn);
    EXPECT_NE(pgn.find("Qh4#"), std::string::npos);
    EXPECT_EQ(engine::Platform::LastURL(), "https://paste.example/paste?pgn=" + GameManager::EscapeQueryValue(pgn));
    EXPECT_NE(engine::Platform::LastURL().find("Qh4%23"), std::string::npos);
    // a plain http address is refused; the clipboard still gets the game
    Manager()->pgnPasteAddress = "http://paste.example";
    // LastURL would still show the earlier address, so the number of openings is compared instead.
    const int opened = engine::Platform::OpenURLCount();
    driver.PressKey(engine::KeyCode::E);
    EXPECT_EQ(engine::Platform::OpenURLCount(), opened);
}

TEST_F(ChessAIScene, ExportOfAGameFromASetPosition) {
    WaitForPlay();
    const std::string fen = "1rbq1r1k/2pp2pp/p1n3p1/2b1p3/R3P3/1BP2N2/1P3PPP/1NBQ1RK1 w - - 0 1";
    TwoPeople(fen);
    Play("f3", "e5");
    Play("c6", "e5");
    driver.PressKey(engine::KeyCode::E);
    // The FEN is given back whole, counters included, because the moves cannot be replayed without
    // it. A blank line parts the tags from the moves, and a space follows each move.
    EXPECT_EQ(engine::Clipboard::Get(), "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n\n1. Nxe5 Nxe5 ");
}

TEST_F(ChessAIScene, SearchSurvivesNewGameSceneChangeAndBackground) {
    WaitForPlay();
    // A book reply would need no search, so the book is turned off to have a worker running when
    // the test interrupts it.
    Manager()->aiSettings.useBook = false;
    NewGame(PlayerType::Human, PlayerType::AI);
    Play("e2", "e4");
    auto* engine = dynamic_cast<AIPlayer*>(Manager()->blackPlayer.get());
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->Searching());
    // a new game ends the search and waits for its worker
    NewGame(PlayerType::Human, PlayerType::AI);
    // The stopped search must not deliver its move into the new game.
    EXPECT_TRUE(Manager()->gameMoves.empty());
    Play("d2", "d4");
    // the app goes to the background mid-search and comes back: the move arrives
    driver.PauseApp(2);
    ASSERT_TRUE(WaitForEngine([] { return Manager()->gameMoves.size() == 2; }));
    // Legal whatever Black answered, as no first move by Black can give check. It sets the engine
    // thinking again, so the scene is left with a search under way.
    Play("g1", "f3");
    // leaving the scene mid-search
    ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
    EXPECT_TRUE(Manager()->gameMoves.empty());
    // Some frames in the new scene give a late result from the old search the chance to do harm.
    driver.Step(5);
}

}  // namespace
