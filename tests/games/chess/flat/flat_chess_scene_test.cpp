// The flat chess scene, driven headless by taps and drags on the board and its buttons, and
// observed through the hub's game contract, the pieces, the cells and the clocks.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/settings/AudioAgent.h"
#include "framework/settings/AudioSetting.h"
#include "games/chess/flat/BoardChess.h"
#include "games/chess/flat/Clocks.h"
#include "games/chess/flat/IA.h"
#include "games/chess/flat/PieceManager.h"
#include "games/chess/flat/Pieces.h"
#include "games/chess/flat/SceneValues.h"
#include "games/chess/flat/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::FlatChess;

namespace {

// Turns a square name into zero-based coordinates: "e4" gives {4, 3}. It expects a lower-case file
// letter followed by a rank digit.
Coord Sq(const std::string& name) { return {name[0] - 'a', name[1] - '1'}; }

// Compares channel by channel, alpha included, because colours pass through float arithmetic and
// may not match exactly.
bool SameColor(engine::Color a, engine::Color b, float eps = 0.01f) {
    return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps && std::fabs(a.a - b.a) < eps;
}

// Tests load the scene, act on it through the driver at screen positions, and read the outcome
// from the piece manager. Mode, clock times and the game manager are static and outlive a test, so
// they are reset both before and after each one.
class FlatChessScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::tween::Install();
        engine::tween::Reset();
        engine::EventSystem::Install();
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        RegisterWidgetTemplates();
        RegisterFlatChess();
        GameManager::Reset();
        PieceManager::IAmode = false;
        PieceManager::whiteTime = PieceManager::blackTime = PieceManager::kTwoPlayerTime;
        driver.SetScreen(540, 960);
        // Replaces playback with a counter, so sounds can be checked without an audio device. The
        // callback holds a pointer to this fixture.
        Orvex::AudioAgent::Ops().play = [this](engine::Component*) { ++played; };
    }
    void TearDown() override {
        GameManager::Reset();
        // Drops the callback before the fixture it points to is destroyed.
        Orvex::AudioAgent::Ops() = {};
        PieceManager::IAmode = false;
        PieceManager::whiteTime = PieceManager::blackTime = PieceManager::kTwoPlayerTime;
    }

    // Leaves the scene in its count-down, for tests that look at the time before play. A failed
    // ASSERT only leaves this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Load() {
        GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        driver.Step(1);
        pm = PieceManager::Instances.get();
        ASSERT_NE(pm, nullptr);
        ASSERT_NE(pm->chessBoard.get(), nullptr);
    }
    // Goes on past the count-down to the point where moves are accepted.
    void LoadAndStart() {
        ASSERT_NO_FATAL_FAILURE(Load());
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 300));
        driver.Step(1);
    }

    Cell* CellAt(const std::string& name) { return pm->chessBoard->CellAt(Sq(name)); }
    // Reads the cell's position afresh on each call, so moves still hit the right square after the
    // board has been turned.
    engine::Vector2 Screen(const std::string& name) {
        const engine::Vector3 p = CellAt(name)->transform()->position();
        return {p.x, p.y};
    }
    BasePiece* PieceAt(const std::string& name) { return CellAt(name)->currentPiece.get(); }

    void DragMove(const std::string& from, const std::string& to) { driver.Drag(Screen(from), Screen(to), 8); }
    void TapMove(const std::string& from, const std::string& to) {
        driver.Tap(Screen(from));
        driver.Tap(Screen(to));
        // A tapped piece slides to its cell; this gives the slide time to end. Tests that check
        // timing afterwards must count these 0.3 s.
        driver.StepSeconds(0.3);
    }
    // Plays a move and checks that it landed.
    void Play(const std::string& from, const std::string& to, bool tap = false) {
        SCOPED_TRACE(from + to);
        // Keeps the piece itself, so the check after the move can tell it from another piece on
        // the target square.
        BasePiece* piece = PieceAt(from);
        ASSERT_NE(piece, nullptr);
        tap ? TapMove(from, to) : DragMove(from, to);
        ASSERT_EQ(PieceAt(from), nullptr) << "nothing moved";
        // The same object must arrive, except on promotion, where a queen takes the pawn's place.
        if (PieceAt(to) != piece) {
            ASSERT_NE(dynamic_cast<Queen*>(PieceAt(to)), nullptr);
        }
    }
    void PressButton(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        const engine::Vector3 p = go->transform()->position();
        driver.Tap({p.x, p.y});
    }

    // `since`: seconds already stepped since the game ended.
    void ExpectDeclaredAfterDelay(bool draw, Player winner, std::array<int, 4> scores, double since = 0) {
        // Brackets the 1.5 s delay: nothing is declared at 1.3 s, exactly one result at 1.7 s.
        // With since = 0.3 only 1.0 s is stepped first, so the total is the same.
        driver.StepSeconds(1.3 - since);
        EXPECT_TRUE(GameManager::declarations().empty()) << "declared before 1.5 s";
        driver.StepSeconds(0.4);
        ASSERT_EQ(GameManager::declarations().size(), 1u);
        const auto& r = GameManager::lastResult();
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->isDraw, draw);
        // A draw has no winner to compare, so the argument passed for it is ignored.
        if (!draw) {
            EXPECT_EQ(r->winner, winner);
        }
        EXPECT_EQ(r->scores, scores);
        EXPECT_FLOAT_EQ(r->delay, -1);
        EXPECT_FALSE(r->force4Player);
    }

    testsupport::Driver driver;
    PieceManager* pm = nullptr;
    int played = 0;
};

}  // namespace

TEST(FlatChessClock, DisplayTime) {
    // Short times show tenths, cut to one digit: 12.34 s ends in 3. At 20 s the display has
    // already changed to minutes and seconds.
    EXPECT_EQ(TimerChess::DisplayTime(12.34f), "0:12:3");
    EXPECT_EQ(TimerChess::DisplayTime(20), "00:20");
    EXPECT_EQ(TimerChess::DisplayTime(60), "01:00");
    EXPECT_EQ(TimerChess::DisplayTime(3599), "59:59");
    // Minutes are not carried into hours: 360000 / 60 = 6000.
    EXPECT_EQ(TimerChess::DisplayTime(360000), "6000:00");
    EXPECT_EQ(TimerChess::DisplayTime(0), "0:00:0");
}

TEST_F(FlatChessScene, SetsUpTwoPlayersAndWaitsForTheCountDown) {
    ASSERT_NO_FATAL_FAILURE(Load());
    EXPECT_FALSE(GameManager::IsPlaying());
    EXPECT_FALSE(PieceManager::IAmode);
    EXPECT_EQ(pm->whitePieces.size(), 16u);
    EXPECT_EQ(pm->blackPieces.size(), 16u);
    EXPECT_NE(dynamic_cast<Queen*>(PieceAt("d1")), nullptr);
    EXPECT_NE(dynamic_cast<King*>(PieceAt("e8")), nullptr);
    EXPECT_EQ(pm->clockManager->displayWhite->text, "6000:00");
    // a1 dark, b1 and h1 light
    auto sprite = [&](const char* c) { return CellAt(c)->GetComponent<engine::Image>()->sprite; };
    // Dark cells have an even coordinate sum: a1 is 0 + 0 and h8 is 7 + 7, while b1 gives 1 and h1
    // gives 7.
    EXPECT_EQ(sprite("a1"), pm->chessBoard->blackCellSprite);
    EXPECT_EQ(sprite("h8"), pm->chessBoard->blackCellSprite);
    EXPECT_NE(sprite("b1"), pm->chessBoard->blackCellSprite);
    EXPECT_NE(sprite("h1"), pm->chessBoard->blackCellSprite);
    // no move during the count-down, by drag or by tap
    driver.Drag(Screen("e2"), Screen("e4"), 8);
    driver.Tap(Screen("d2"));
    driver.Tap(Screen("d4"));
    // e2 was dragged and d2 tapped, so both input paths must have been refused.
    EXPECT_NE(PieceAt("e2"), nullptr);
    EXPECT_NE(PieceAt("d2"), nullptr);
    EXPECT_EQ(PieceAt("e4"), nullptr);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    driver.Step(1);
    ASSERT_NO_FATAL_FAILURE(Play("e2", "e4"));
    // White's first move launches the clocks, and the running one belongs to the side now to move.
    EXPECT_TRUE(pm->clockManager->launched);
    EXPECT_TRUE(pm->clockManager->clockBlack.timerIsRunning);
    EXPECT_FALSE(pm->clockManager->clockWhite.timerIsRunning);
}

TEST_F(FlatChessScene, WhiteMatesByDragsAndATapCapture) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    ASSERT_NO_FATAL_FAILURE(Play("e2", "e4"));
    ASSERT_NO_FATAL_FAILURE(Play("e7", "e5"));
    ASSERT_NO_FATAL_FAILURE(Play("f1", "c4", true));
    ASSERT_NO_FATAL_FAILURE(Play("b8", "c6"));
    ASSERT_NO_FATAL_FAILURE(Play("d1", "h5"));
    ASSERT_NO_FATAL_FAILURE(Play("g8", "f6"));
    // the queen takes f7 by a tap on the queen, then a tap on the enemy pawn
    BasePiece* pawn = PieceAt("f7");
    ASSERT_NO_FATAL_FAILURE(Play("h5", "f7", true));
    // A captured piece is deactivated rather than destroyed at once, so the pointer taken before
    // the move can still be used.
    EXPECT_FALSE(pawn->gameObject()->activeSelf());
    EXPECT_EQ(pm->gameState, GameState::WHITE_WIN);
    EXPECT_TRUE(pm->blackKing->isCheck);
    // Black is to move after the mate, so this is the clock that would go on running if the end of
    // the game did not stop it.
    EXPECT_FALSE(pm->clockManager->clockBlack.timerIsRunning);
    // The mating move was tapped, so TapMove has already used 0.3 s of the delay.
    ExpectDeclaredAfterDelay(false, Player::PLAYER_1, {1, 0, 0, 0}, 0.3);
}

TEST_F(FlatChessScene, ATapShowsTheCellsAndASecondTapSlidesThere) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    // A cell is offered as a target while its outline object is active.
    auto shown = [&](const char* c) { return CellAt(c)->outlineImage->gameObject()->activeSelf(); };
    driver.Tap(Screen("e2"));
    EXPECT_EQ(pm->selectedPiece.get(), PieceAt("e2"));
    EXPECT_TRUE(shown("e3"));
    EXPECT_TRUE(shown("e4"));
    // A pawn goes to d3 only to capture, and that square is empty.
    EXPECT_FALSE(shown("d3"));
    // a cell that is not offered only clears the highlights
    driver.Tap(Screen("e5"));
    EXPECT_FALSE(shown("e3"));
    EXPECT_FALSE(shown("e4"));
    EXPECT_NE(PieceAt("e2"), nullptr);
    // tapping another piece moves the selection
    driver.Tap(Screen("g1"));
    EXPECT_TRUE(shown("f3"));
    EXPECT_TRUE(shown("h3"));
    driver.Tap(Screen("e2"));
    // Choosing e2 again must remove the knight's targets before showing the pawn's.
    EXPECT_FALSE(shown("f3"));
    EXPECT_TRUE(shown("e4"));
    BasePiece* pawn = PieceAt("e2");
    const float from = Screen("e2").y, to = Screen("e4").y;
    // Taps directly instead of through TapMove, whose waiting time would hide the slide.
    driver.Tap(Screen("e4"));
    const float midway = pawn->transform()->position().y;
    // Strictly between the two cells, with a margin of 1 at each end, so neither an instant jump
    // nor a piece that has not started passes.
    EXPECT_GT(midway, from + 1);
    EXPECT_LT(midway, to - 1);
    driver.StepSeconds(0.2);
    EXPECT_NEAR(pawn->transform()->position().y, to, 0.5f);
    EXPECT_EQ(PieceAt("e4"), pawn);
}

TEST_F(FlatChessScene, BlackMates) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    // a waiting side cannot move
    driver.Drag(Screen("e7"), Screen("e5"), 8);
    // It is White's turn after the start, so Black's pawn must still be at home.
    EXPECT_NE(PieceAt("e7"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Play("f2", "f3"));
    ASSERT_NO_FATAL_FAILURE(Play("e7", "e5"));
    ASSERT_NO_FATAL_FAILURE(Play("g2", "g4"));
    ASSERT_NO_FATAL_FAILURE(Play("d8", "h4"));
    EXPECT_EQ(pm->gameState, GameState::BLACK_WIN);
    // The mate was dragged, and DragMove adds no waiting time, so the full delay is still ahead.
    ExpectDeclaredAfterDelay(false, Player::PLAYER_2, {0, 1, 0, 0});
}

TEST_F(FlatChessScene, StalemateIsADraw) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    // Ends with the white queen on e6: Black's king on g6 is not in check, yet Black has no legal
    // move. Several steps are captures, and Play checks each one on the board.
    const char* moves[][2] = {{"e2", "e3"}, {"a7", "a5"}, {"d1", "h5"}, {"a8", "a6"}, {"h5", "a5"}, {"h7", "h5"}, {"h2", "h4"},
                              {"a6", "h6"}, {"a5", "c7"}, {"f7", "f6"}, {"c7", "d7"}, {"e8", "f7"}, {"d7", "b7"}, {"d8", "d3"},
                              {"b7", "b8"}, {"d3", "h7"}, {"b8", "c8"}, {"f7", "g6"}, {"c8", "e6"}};
    for (const auto& m : moves) ASSERT_NO_FATAL_FAILURE(Play(m[0], m[1]));
    EXPECT_EQ(pm->gameState, GameState::PAT);
    // No side scores in a draw, and the player given here is not compared.
    ExpectDeclaredAfterDelay(true, Player::PLAYER_5, {0, 0, 0, 0});
}

TEST_F(FlatChessScene, AClockRunOutLosesAndThePauseStopsIt) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    // The times are static and reach the clocks when a game is set up, so the restart below is
    // needed for the 3 s to count.
    PieceManager::whiteTime = PieceManager::blackTime = 3;
    ASSERT_NO_FATAL_FAILURE(PressButton("Restart"));
    EXPECT_EQ(pm->clockManager->displayBlack->text, "0:03:0");
    ASSERT_NO_FATAL_FAILURE(Play("e2", "e4"));
    // the hub's pause holds black's clock
    GameManager::PauseGame();
    // Read after the pause has begun. The 5 s that follow exceed the 3 s on the clock, so a clock
    // that kept running would end the game here.
    const float before = pm->clockManager->clockBlack.timeRemaining;
    driver.StepSeconds(5);
    EXPECT_FLOAT_EQ(pm->clockManager->clockBlack.timeRemaining, before);
    GameManager::ResumeGame();
    driver.StepSeconds(2);
    // 2 s of the 3 have run since the pause, so the game is still open, and the next check shows
    // that the clock did resume.
    EXPECT_EQ(pm->gameState, GameState::INGAME);
    EXPECT_LT(pm->clockManager->clockBlack.timeRemaining, 2);
    // Stops as soon as the state changes, so the delay is measured from the end of the game.
    ASSERT_TRUE(driver.WaitUntil([this] { return pm->gameState != GameState::INGAME; }, 60));
    EXPECT_EQ(pm->gameState, GameState::WHITE_WIN);
    EXPECT_TRUE(pm->clockManager->clockBlack.runOut);
    EXPECT_EQ(pm->clockManager->displayBlack->text, "0:00:0");
    ExpectDeclaredAfterDelay(false, Player::PLAYER_1, {1, 0, 0, 0});
}

TEST_F(FlatChessScene, RestartGivesWhiteTheMoveAndDestroysOldPieces) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    ASSERT_NO_FATAL_FAILURE(Play("e2", "e4"));
    ASSERT_NO_FATAL_FAILURE(Play("d7", "d5"));
    // The capture leaves an inactive piece behind, which the restart has to remove as well.
    ASSERT_NO_FATAL_FAILURE(Play("e4", "d5"));
    // Copies the references, because the restart refills the manager's own lists. A reference
    // tests false once its object is destroyed.
    std::vector<engine::Ref<BasePiece>> old = pm->whitePieces;
    old.insert(old.end(), pm->blackPieces.begin(), pm->blackPieces.end());
    ASSERT_NO_FATAL_FAILURE(PressButton("Restart"));
    driver.Step(1);
    for (auto& p : old) EXPECT_FALSE(p) << "an old piece is left";
    // 32 is one fresh set, so this also catches a leftover that neither list held.
    EXPECT_EQ(engine::FindObjectsOfType<BasePiece>(true).size(), 32u);
    EXPECT_NE(PieceAt("e2"), nullptr);
    EXPECT_NE(PieceAt("d7"), nullptr);
    EXPECT_EQ(PieceAt("d5"), nullptr);
    // Black was to move before the restart, so the turn really has to be reset.
    EXPECT_TRUE(pm->clockManager->isWhiteTurn);
    EXPECT_FALSE(pm->clockManager->launched);
    // white moves first again; black cannot
    driver.Drag(Screen("d7"), Screen("d5"), 8);
    EXPECT_NE(PieceAt("d7"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Play("d2", "d4"));
}

TEST_F(FlatChessScene, TurningTheBoardTwiceReturnsIt) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    const engine::Vector2 e2 = Screen("e2");
    ASSERT_NO_FATAL_FAILURE(PressButton("Reverse"));
    const engine::Vector2 turned = Screen("e2");
    // Turning takes e2 from the second row to the seventh, far more than rounding could explain.
    EXPECT_GT(std::fabs(turned.y - e2.y), 100);
    for (const char* c : {"e2", "a1", "h8"}) {
        // Pieces have to turn together with their cells, or taps and drags would meet the wrong
        // piece.
        const engine::Vector3 piece = PieceAt(c)->transform()->position(), cell = CellAt(c)->transform()->position();
        EXPECT_NEAR(piece.x, cell.x, 0.5f);
        EXPECT_NEAR(piece.y, cell.y, 0.5f);
    }
    // it plays turned
    ASSERT_NO_FATAL_FAILURE(Play("e2", "e4"));
    ASSERT_NO_FATAL_FAILURE(PressButton("Reverse"));
    EXPECT_NEAR(Screen("e2").x, e2.x, 0.5f);
    EXPECT_NEAR(Screen("e2").y, e2.y, 0.5f);
    // This pawn moved while the board was turned, so its position must follow the new cell and not
    // the one it started on.
    const engine::Vector3 e4 = PieceAt("e4")->transform()->position(), cell = CellAt("e4")->transform()->position();
    EXPECT_NEAR(e4.x, cell.x, 0.5f);
    EXPECT_NEAR(e4.y, cell.y, 0.5f);
}

TEST_F(FlatChessScene, ThemesColourTheBoardAndWaitingPiecesLetTapsThrough) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    ASSERT_NO_FATAL_FAILURE(PressButton("ThemeWoodButton"));
    const auto& wood = SceneValues::kThemes[0];
    // a1 is a dark cell and b1 a light one, so together they cover both colours of the theme.
    EXPECT_TRUE(SameColor(CellAt("a1")->GetComponent<engine::Image>()->color, wood.blackCell));
    EXPECT_TRUE(SameColor(CellAt("b1")->GetComponent<engine::Image>()->color, wood.whiteCell));
    // a tap capture with the theme on
    ASSERT_NO_FATAL_FAILURE(Play("e2", "e4"));
    ASSERT_NO_FATAL_FAILURE(Play("d7", "d5"));
    BasePiece* pawn = PieceAt("d5");
    // The second tap lands on the enemy pawn itself, so the pawn must let it through to the cell
    // below.
    ASSERT_NO_FATAL_FAILURE(Play("e4", "d5", true));
    EXPECT_FALSE(pawn->gameObject()->activeSelf());
    // The rules and the scene keep separate boards; the id shows that both have the same piece on
    // d5.
    EXPECT_EQ(pm->rules.At(Sq("d5")), PieceAt("d5")->ruleId);
    ASSERT_NO_FATAL_FAILURE(PressButton("ThemeSlateButton"));
    EXPECT_TRUE(SameColor(CellAt("a1")->GetComponent<engine::Image>()->color, SceneValues::kThemes[1].blackCell));
}

TEST_F(FlatChessScene, BoardSoundsFollowTheSoundSetting) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    // Discards sounds from loading, so the counts below belong to the moves alone.
    played = 0;
    ASSERT_NO_FATAL_FAILURE(Play("e2", "e4"));
    EXPECT_EQ(played, 1);
    // The call returns the new state, so false confirms that sound is now off.
    ASSERT_FALSE(Orvex::AudioSetting::ToggleSound());
    ASSERT_NO_FATAL_FAILURE(Play("e7", "e5"));
    EXPECT_EQ(played, 1);
    // Turns the sound back on, so the change does not reach later tests.
    Orvex::AudioSetting::ToggleSound();
}

TEST_F(FlatChessScene, APressOnTheHubsDialogNeverReachesTheBoard) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    engine::GameObject* dialogCanvas = WidgetScene::CreatePlayingCanvas();
    engine::GameObject* dialog = engine::GameObject::CreateWith<engine::RectTransform>("Dialog", dialogCanvas->transform());
    auto* rt = static_cast<engine::RectTransform*>(dialog->transform());
    // Anchors at opposite corners with no extra size make the dialog cover its canvas, so a press
    // on any square meets it first.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    dialog->AddComponent<engine::Image>()->raycastTarget = true;
    // Gives the new canvas one frame before input arrives.
    driver.Step(1);
    driver.Drag(Screen("e2"), Screen("e4"), 8);
    driver.Tap(Screen("d2"));
    driver.Tap(Screen("d4"));
    EXPECT_NE(PieceAt("e2"), nullptr);
    EXPECT_NE(PieceAt("d2"), nullptr);
}

namespace {

// The inverse of Sq: {4, 3} gives "e4".
std::string Name(Coord c) { return std::string{static_cast<char>('a' + c.x), static_cast<char>('1' + c.y)}; }

// The banner ad strip along the bottom edge covers none of the buttons, white's clock nor the
// board, on the window's shape and on a tall phone.
TEST_F(FlatChessScene, TheButtonsClockAndBoardClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        // The size is set before loading, so the scene is laid out for this screen from the start.
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart());
        engine::GameObject* canvas = engine::GameObject::Find("ChessCanvas");
        ASSERT_NE(canvas, nullptr);
        const auto buttons = canvas->GetComponentsInChildren<engine::Button>();
        // Guards the loop below, which would pass without checking anything if no button were
        // found.
        EXPECT_GE(buttons.size(), 7u);
        for (const engine::Button* b : buttons)
            EXPECT_TRUE(testsupport::ClearOfBannerStrip(static_cast<engine::RectTransform*>(b->transform())));
        for (const char* name : {"ClockWhite", "Frame"}) EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
    }
}

// On phones narrower than 9:16 the board, both clocks and every button (Restart and Home among them) stay inside the screen.
TEST_F(FlatChessScene, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart());
        for (const char* name : {"Frame", "ClockWhite", "ClockBlack", "Restart", "Home"}) EXPECT_TRUE(testsupport::UiInsideScreen(name));
        // Covers the remaining buttons, so the list above needs only the ones that matter by name.
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace

TEST_F(FlatChessScene, TheComputerAnswersTwoSecondsAfterThePerson) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    ASSERT_NO_FATAL_FAILURE(PressButton("PlayIA"));
    ASSERT_TRUE(PieceManager::IAmode);
    // Against the computer, the white display shows a label instead of a time.
    EXPECT_EQ(pm->clockManager->displayWhite->text, "Joueur");
    ASSERT_NO_FATAL_FAILURE(Play("e2", "e4"));
    EXPECT_TRUE(pm->IATurn);
    // A reference, so later reads see the computer's current board. Its rows run from rank 8 down:
    // e2 is [6][4] and e4 is [4][4], with 0 for empty and 1 for a white pawn.
    const AIBoard& mine = pm->stockfish->currentState;
    EXPECT_EQ(mine[6][4], 0);
    EXPECT_EQ(mine[4][4], 1);
    // the search runs on a worker through the pause: the frame of the person's move has not
    // waited for it, and its answer is recorded only when it is shown
    EXPECT_EQ(mine, AIText::FromRules(pm->rules));
    // a restart meanwhile changes nothing
    ASSERT_NO_FATAL_FAILURE(PressButton("Restart"));
    // The pawn is still away from e2, so the restart was refused while the computer was to answer.
    EXPECT_EQ(PieceAt("e2"), nullptr);
    const AIBoard shownBefore = AIText::FromRules(pm->rules);
    // Brackets the 2 s wait: unchanged after 1.8 s, answered after 2.1 s.
    driver.StepSeconds(1.8);
    EXPECT_EQ(AIText::FromRules(pm->rules), shownBefore) << "black moved before 2 s";
    driver.StepSeconds(0.3);
    EXPECT_FALSE(pm->IATurn);
    EXPECT_NE(AIText::FromRules(pm->rules), shownBefore);
    // The answer must reach the computer's own board and the shown one alike.
    EXPECT_EQ(AIText::FromRules(pm->rules), pm->stockfish->currentState);
    // The clocks stay off in this mode, even after both sides have moved.
    EXPECT_FALSE(pm->clockManager->launched);
    // white's turn again
    ASSERT_NO_FATAL_FAILURE(Play("d2", "d3"));
}

TEST_F(FlatChessScene, TheComputersBoardFollowsTheShownOneThroughAFullGame) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart());
    ASSERT_NO_FATAL_FAILURE(PressButton("PlayIA"));
    // A fixed seed makes a failing game repeatable; the trace gives the move number.
    std::mt19937 rng(3);
    int moves = 0;
    for (; moves < 150 && pm->gameState == GameState::INGAME; ++moves) {
        SCOPED_TRACE(moves);
        auto legal = pm->rules.LegalMoves(true);
        ASSERT_FALSE(legal.empty());
        // prefer castling and promotions when they come, so the mirroring is tried
        LegalMove pick = legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(rng)];
        for (const LegalMove& m : legal) {
            const RulePiece& p = pm->rules.pieces[m.piece];
            // Castling shows as a king moving two files, and promotion as a white pawn reaching y
            // = 7. If several moves qualify, the last one wins.
            if ((p.kind == PieceKind::King && std::abs(m.to.x - p.cell.x) == 2) || (p.kind == PieceKind::Pawn && m.to.y == 7)) pick = m;
        }
        // The names are taken before the move, since playing it changes the piece's cell.
        const std::string from = Name(pm->rules.pieces[pick.piece].cell), to = Name(pick.to);
        // Every third move is tapped and the others dragged, so both input paths are used in the
        // same game.
        ASSERT_NO_FATAL_FAILURE(Play(from, to, moves % 3 == 0));
        // the computer has searched and recorded its answer at once; it shows 2 s later
        if (pm->gameState != GameState::INGAME) break;
        ASSERT_TRUE(driver.WaitUntil([this] { return !pm->IATurn; }, 80));
        driver.Step(1);
        // Comparing after each answer names the first move at which the boards drift apart, rather
        // than a later consequence.
        ASSERT_EQ(AIText::FromRules(pm->rules), pm->stockfish->currentState) << "after the computer's answer to " << from << to;
    }
    // Reaching the limit of 150 moves would also end the loop, and that must not pass as a
    // finished game.
    ASSERT_NE(pm->gameState, GameState::INGAME) << "no result in " << moves << " moves";
    // Longer than the 1.5 s before a result is declared.
    driver.StepSeconds(1.7);
    ASSERT_EQ(GameManager::declarations().size(), 1u);
    EXPECT_TRUE(GameManager::lastResult().has_value());
}

TEST(FlatChessComputerBoard, MirrorsCastlingEnPassantAndPromotion) {
    testsupport::Driver driver;
    engine::GameObject* go = engine::GameObject::Create("Computer");
    // Needs no scene: the component's board is driven by hand from rules built below.
    IA* ia = go->AddComponent<IA>();
    ChessRules castle;
    // Starts from an empty board, so only the pieces these special moves need are present.
    castle.Clear();
    castle.AddPiece(PieceKind::King, true, Sq("e1"));
    castle.AddPiece(PieceKind::Rook, true, Sq("h1"));
    castle.AddPiece(PieceKind::King, false, Sq("e8"));
    castle.AddPiece(PieceKind::Pawn, false, Sq("d4"));
    castle.AddPiece(PieceKind::Pawn, true, Sq("e2"));
    castle.AddPiece(PieceKind::Pawn, true, Sq("b7"));
    // Copies the rules' board to the computer, applies the plain from-and-to text there, then
    // makes the real move. MirrorExtras uses the report to add what the text cannot say: the
    // castled rook, the pawn taken en passant, the promoted queen. In the report, -1 means no such
    // piece.
    auto play = [&](ChessRules& r, const char* from, const char* to) {
        ia->currentState = AIText::FromRules(r);
        ia->setIAmove(std::string(from) + to);
        const MoveReport report = r.Move(r.At(Sq(from)), Sq(to));
        ia->MirrorExtras(report, r);
        EXPECT_EQ(ia->currentState, AIText::FromRules(r)) << from << to;
        return report;
    };
    // The text moves only the king; the rook's step from h1 to f1 has to come from the report.
    EXPECT_NE(play(castle, "e1", "g1").rook, -1);
    play(castle, "e8", "d8");
    // The double step must come directly before d4 takes e3, since en passant is allowed only as
    // the immediate reply. The captured pawn stands on e4, not on the target square.
    play(castle, "e2", "e4");
    EXPECT_NE(play(castle, "d4", "e3").killed, -1);
    // The text carries no promotion letter, so without the report a pawn would stay on b8.
    EXPECT_NE(play(castle, "b7", "b8").queen, -1);
    // a malformed text changes nothing
    const AIBoard before = ia->currentState;
    ia->setIAmove("x");
    EXPECT_EQ(ia->currentState, before);
}
