// The Chinese chess scene, driven headless by drags and observed through the hub's game contract,
// the turn banners, the table's tint and the pieces.
#include "games/chess/chinese/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/chess/chinese/SceneValues.h"
#include "games/chess/chinese/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::ChineseChess;

namespace {

// Compares the four channels one by one with a strict limit. At the default 0.01 a channel may be
// off by two 8-bit steps (2/255 is about 0.0078) but not by three (about 0.0118), which leaves
// room for a tint whose blend has almost ended.
bool SameColor(engine::Color a, engine::Color b, float eps = 0.01f) {
    return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps &&
           std::fabs(a.a - b.a) < eps;
}

// One move in board indices, row before column, counted from 0 as in board->pieces[row][column].
// Rows 0 to 4 are Blue's half and rows 5 to 9 Red's, so Blue advances to higher rows and Red to
// lower ones.
struct Step {
    int fromRow, fromColumn, toRow, toColumn;
};

// Loads a fresh scene for each test and plays it through simulated input, then reads the board's
// public state. The board pointer belongs to the scene loaded in SetUp; a test that loads the
// scene again must fetch it from Board::Instance before using it, or do without it as the two
// screen-shape tests do.
class ChineseChessScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::tween::Install();
        engine::tween::Reset();
        engine::EventSystem::Install();
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        RegisterWidgetTemplates();
        RegisterChineseChess();
        GameManager::Reset();
        engine::Vibration::ResetRecord();
        driver.SetScreen(540, 960);
        GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        // The board is reached through Board::Instance, so the pointer is taken only once that is
        // set. The limit of 5 makes a scene that never sets it fail here instead of hanging.
        ASSERT_TRUE(driver.WaitUntil([] { return static_cast<bool>(Board::Instance); }, 5));
        board = Board::Instance.get();
        driver.Step(1);
    }
    // GameManager's state is static and outlives the fixture, so a declared result or a pause
    // would otherwise carry over into the next test.
    void TearDown() override { GameManager::Reset(); }

    // Goes through the main camera at the time of the call, so the result fits the current screen
    // size and should not be kept across a change of screen.
    engine::Vector2 Screen(int row, int column) { return driver.WorldToScreen(board->GetCellPosition(row, column)); }

    // Mouse press on one point, a few moves, release on the other.
    void Drag(int fromRow, int fromColumn, int toRow, int toColumn) {
        const engine::Vector2 a = Screen(fromRow, fromColumn), b = Screen(toRow, toColumn);
        driver.MouseMove(a);
        driver.MouseButton(0, true);
        // The press gets a frame of its own while the pointer is still on the starting point;
        // otherwise the board would first see the button down somewhere along the way.
        driver.Step(1);
        // Moves in quarters of the way, one frame each. The last has i / 4.f equal to 1 and lands
        // exactly on the target, so the release below happens there.
        for (int i = 1; i <= 4; ++i) {
            driver.MouseMove(engine::Vector2::LerpUnclamped(a, b, i / 4.f));
            driver.Step(1);
        }
        driver.MouseButton(0, false);
        driver.Step(1);
    }

    // Plays legal moves in turn order, starting with the side to move, and checks the board after
    // each. The ASSERT lines leave only this helper, not the calling test, so a failed step skips
    // the remaining steps while the test's own checks still run.
    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << "(" << s.fromRow << "," << s.fromColumn << ")->(" << s.toRow << "," << s.toColumn << ")");
            const bool before = board->isPlayer2Turn;
            // Taken before the drag because the starting cell is empty afterwards. Comparing
            // pointers later shows that the same piece object arrived, captures included.
            ChessPiece* piece = board->pieces[s.fromRow][s.fromColumn].get();
            ASSERT_NE(piece, nullptr);
            Drag(s.fromRow, s.fromColumn, s.toRow, s.toColumn);
            ASSERT_TRUE(board->moveCompleted);
            EXPECT_NE(board->isPlayer2Turn, before);
            EXPECT_EQ(board->pieces[s.toRow][s.toColumn].get(), piece);
            EXPECT_EQ(board->pieces[s.fromRow][s.fromColumn].get(), nullptr);
        }
    }

    // The member pointer picks which of the two banners to look at. A missing instance or image
    // counts as hidden, and so does a banner faded to half opacity or less; callers therefore let
    // the fade run before asking.
    bool BannerShown(engine::Ref<engine::Image> UIPlayersTurn::*banner) {
        UIPlayersTurn* turn = UIPlayersTurn::instance.get();
        if (!turn || !(turn->*banner)) return false;
        engine::Image* image = (turn->*banner).get();
        return image->gameObject()->activeInHierarchy() && image->color.a > 0.5f;
    }

    testsupport::Driver driver;
    Board* board = nullptr;
};

// The banner ad strip along the bottom edge covers nothing of the board and its pieces, on the
// window's shape and on a tall phone.
TEST_F(ChineseChessScene, TheBoardAndPiecesClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        // SetUp loaded the scene at 540x960, so it is loaded again after the size change to be
        // laid out for the new screen.
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        driver.Step(2);
        const auto drawn = engine::FindObjectsOfType<engine::Renderer>();
        // There are 32 pieces, so more than 32 renderers means that the pieces and something
        // besides them were found. Without this the loop below could pass on an empty list.
        EXPECT_GT(drawn.size(), 32u);
        for (const engine::Renderer* r : drawn) {
            if (r->gameObject()->name() == "Background") continue;  // the table fills the view on purpose
            EXPECT_TRUE(testsupport::ClearOfBannerStrip(r));
        }
    }
}

// On phones narrower than 9:16 the board, every piece and the buttons stay inside the screen.
TEST_F(ChineseChessScene, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        driver.Step(2);
        for (const engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>()) {
            if (r->gameObject()->name() != "Background") {
                EXPECT_TRUE(testsupport::InsideScreen(r));
            }
        }
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace

TEST_F(ChineseChessScene, SetsUpAndStartsWithoutCountDown) {
    EXPECT_TRUE(GameManager::IsPlaying());
    EXPECT_FLOAT_EQ(board->cellWidth, 1);
    EXPECT_FALSE(board->isPlayer2Turn);
    int count = 0;
    // With a cell width of 1 the grid is centred on the origin: columns 0 to 8 lie at x -4 to 4
    // and rows 0 to 9 at y -4.5 to 4.5. Empty cells are skipped, so only the count after the loop
    // would notice a lost piece.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 9; ++c)
            if (ChessPiece* p = board->pieces[r][c].get()) {
                ++count;
                EXPECT_EQ(p->GetBoardPosition(), (BoardCell{r, c}));
                EXPECT_EQ(p->GetRed(), r >= 5);
                const engine::Vector3 at = p->transform()->position();
                EXPECT_NEAR(at.x, c - 4.f, 1e-4);
                EXPECT_NEAR(at.y, r - 4.5f, 1e-4);
            }
    EXPECT_EQ(count, 32);
    EXPECT_EQ(board->pieces[0][4]->Type(), "general");
    EXPECT_EQ(board->pieces[7][1]->Type(), "cannon");
    // the nearest point, halves to the even one
    EXPECT_EQ(board->GetBoardPosition(0.5f, 0), (engine::Vector2{4, 4}));
    // Column 1.5 + 4 and row 1 + 4.5 are both 5.5 and go up to 6, while the 4.5s of the call
    // before go down to 4. Plain rounding up of halves would have given 5 there.
    EXPECT_EQ(board->GetBoardPosition(1.5f, 1), (engine::Vector2{6, 6}));
    // The result holds the row in x and the column in y: row -4.4 + 4.5 = 0.1 gives 0, and column
    // -0.4 + 4 = 3.6 gives 4.
    EXPECT_EQ(board->GetBoardPosition(-0.4f, -4.4f), (engine::Vector2{0, 4}));
}

TEST_F(ChineseChessScene, BlueMovesFirstAndAPressOnRedSelectsNothing) {
    // Point (6, 4) holds Red's middle soldier, and Blue is to move.
    driver.MouseMove(Screen(6, 4));
    driver.MouseButton(0, true);
    driver.Step(1);
    EXPECT_FALSE(board->dragging);
    EXPECT_EQ(board->selectedPiece.get(), nullptr);
    driver.MouseButton(0, false);
    driver.Step(1);
    // an empty point selects nothing either
    driver.MouseMove(Screen(4, 4));
    driver.MouseButton(0, true);
    driver.Step(1);
    EXPECT_FALSE(board->dragging);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_FALSE(board->isPlayer2Turn);
    EXPECT_EQ(board->pieces[6][4]->GetBoardPosition(), (BoardCell{6, 4}));
}

TEST_F(ChineseChessScene, ADraggedPieceFloatsInFrontAndFollows) {
    const engine::Vector2 a = Screen(0, 1), b = Screen(2, 2);
    driver.MouseMove(a);
    driver.MouseButton(0, true);
    driver.Step(1);
    ASSERT_TRUE(board->dragging);
    driver.MouseMove(b);
    driver.Step(1);
    // Read while the button is still down, since this is the piece being dragged. The horse's step
    // from (0, 1) to (2, 2) is legal with (1, 1) free, so the drop completes and passes the turn
    // to Red, which the chariot part below needs.
    ChessPiece* horse = board->selectedPiece.get();
    ASSERT_NE(horse, nullptr);
    EXPECT_NEAR(horse->transform()->position().z, -180 + Board::kHorseDragDistance, 1e-3);
    EXPECT_NEAR(horse->transform()->position().x, -2, 1e-3);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_EQ(board->pieces[2][2].get(), horse);
    EXPECT_NEAR(horse->transform()->position().z, 0, 1e-4);

    // red's chariot (not a horse) floats at the other distance
    driver.MouseMove(Screen(9, 0));
    driver.MouseButton(0, true);
    driver.Step(1);
    driver.MouseMove(Screen(8, 0));
    driver.Step(1);
    ASSERT_NE(board->selectedPiece.get(), nullptr);
    EXPECT_NEAR(board->selectedPiece->transform()->position().z, -180 + Board::kDragDistance, 1e-3);
    driver.MouseButton(0, false);
    driver.Step(1);
}

TEST_F(ChineseChessScene, IllegalDropsReturnAndKeepTheTurn) {
    struct Bad {
        const char* what;
        Step step;
    };
    // Each case fails for one reason only. The column between (0, 0) and Blue's soldier on (3, 0)
    // is open, so only the own piece forbids that drop; (6, 0) holds a red soldier that could be
    // taken if (3, 0) were not in the way. Column 10 lies past the last column, 8.
    const Bad bad[] = {
        {"horse with its leg blocked", {0, 1, 1, 3}},   // (0, 2) holds the elephant
        {"soldier sideways before the river", {3, 4, 3, 5}},
        {"onto an own piece", {0, 0, 3, 0}},
        {"chariot through its own soldier", {0, 0, 6, 0}},
        {"off the board", {0, 8, 0, 10}},
    };
    // The cases share one game, which works because a refused drop leaves Blue to move with the
    // pieces where they were.
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        ChessPiece* piece = board->pieces[b.step.fromRow][b.step.fromColumn].get();
        ASSERT_NE(piece, nullptr);
        const engine::Vector3 before = piece->transform()->position();
        Drag(b.step.fromRow, b.step.fromColumn, b.step.toRow, b.step.toColumn);
        EXPECT_FALSE(board->moveCompleted);
        EXPECT_FALSE(board->isPlayer2Turn);
        EXPECT_EQ(board->pieces[b.step.fromRow][b.step.fromColumn].get(), piece);
        // Exact equality one frame after the release: the piece must be back on its point at once,
        // not gliding there.
        EXPECT_EQ(piece->transform()->position(), before);
        EXPECT_FALSE(board->dragging);
    }
    EXPECT_TRUE(GameManager::declarations().empty());
}

TEST_F(ChineseChessScene, BannerAndTintFollowEachTurn) {
    driver.StepSeconds(0.5);
    EXPECT_TRUE(SameColor(board->background->color, Board::kBlueTint));
    Play({{2, 1, 2, 4}});
    // Gives the tint and the banners time to finish changing; checked right after the move, they
    // could still be between two states.
    driver.StepSeconds(0.6);
    EXPECT_TRUE(SameColor(board->background->color, Board::kRedTint));
    EXPECT_TRUE(BannerShown(&UIPlayersTurn::player2Turn));
    EXPECT_FALSE(BannerShown(&UIPlayersTurn::player1Turn));
    Play({{6, 0, 5, 0}});
    driver.StepSeconds(0.6);
    EXPECT_TRUE(SameColor(board->background->color, Board::kBlueTint));
    EXPECT_TRUE(BannerShown(&UIPlayersTurn::player1Turn));
    EXPECT_FALSE(BannerShown(&UIPlayersTurn::player2Turn));
}

TEST_F(ChineseChessScene, NoMoveWhileTheHubIsPaused) {
    GameManager::PauseGame();
    Drag(3, 4, 4, 4);
    EXPECT_FALSE(board->isPlayer2Turn);
    EXPECT_EQ(board->pieces[4][4].get(), nullptr);
    // a drag under way when the pause comes puts the piece back
    GameManager::ResumeGame();
    driver.MouseMove(Screen(3, 4));
    driver.MouseButton(0, true);
    driver.Step(1);
    ASSERT_TRUE(board->dragging);
    // The pause comes after the piece was picked up, so the drop on (4, 4), a legal step for this
    // soldier, must be refused because of the pause alone.
    GameManager::PauseGame();
    driver.MouseMove(Screen(4, 4));
    driver.Step(1);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_FALSE(board->dragging);
    EXPECT_FALSE(board->isPlayer2Turn);
    EXPECT_EQ(board->pieces[3][4]->transform()->position(), board->GetCellPosition(3, 4));
    GameManager::ResumeGame();
    // The same step is accepted after resuming, which shows that the interrupted drag left nothing
    // behind that blocks play.
    Play({{3, 4, 4, 4}});
}

TEST_F(ChineseChessScene, ATouchDragPlaysToo) {
    // The driver's own Drag sends a touch, unlike the fixture's Drag, which uses the mouse.
    driver.Drag(Screen(3, 4), Screen(4, 4), 6);
    EXPECT_TRUE(board->moveCompleted);
    EXPECT_TRUE(board->isPlayer2Turn);
    ASSERT_NE(board->pieces[4][4].get(), nullptr);
    EXPECT_EQ(board->pieces[4][4]->Type(), "soldier");
}

TEST_F(ChineseChessScene, APressOnTheHubsInterfaceNeverReachesTheBoard) {
    // a dialog of the hub over the whole screen
    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
    engine::GameObject* dialog = engine::GameObject::CreateWith<engine::RectTransform>("Dialog", canvas->transform());
    auto* rt = static_cast<engine::RectTransform*>(dialog->transform());
    // Anchors at opposite corners with a zero size delta stretch the dialog over its whole parent
    // canvas, so it covers both ends of the drag.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // Only a raycast target catches the pointer; without the flag the press would pass through the
    // image to the board.
    dialog->AddComponent<engine::Image>()->raycastTarget = true;
    driver.Step(1);
    Drag(3, 4, 4, 4);
    EXPECT_FALSE(board->moveCompleted);
    EXPECT_FALSE(board->isPlayer2Turn);
    EXPECT_EQ(board->pieces[4][4].get(), nullptr);
}

TEST_F(ChineseChessScene, BlueWinsByTakingTheRedGeneral) {
    // a central cannon takes the middle soldier, then the general over red's own advisor
    Play({{2, 1, 2, 4}, {6, 0, 5, 0}, {2, 4, 6, 4}, {9, 3, 8, 4}});
    EXPECT_TRUE(GameManager::declarations().empty());
    // Fetched before the capture, because the cannon then takes over the cell. The captured piece
    // stays as an inactive object at (-1, -1), so the pointer can still be read. The cannon can
    // take it only because Red's advisor on (8, 4) gives it the one piece to jump.
    ChessPiece* general = board->pieces[9][4].get();
    Play({{6, 4, 9, 4}});
    EXPECT_EQ(general->GetBoardPosition(), (BoardCell{-1, -1}));
    EXPECT_FALSE(general->gameObject()->activeSelf());
    ASSERT_EQ(GameManager::declarations().size(), 1u);
    ASSERT_TRUE(GameManager::lastResult().has_value());
    const GameResult& r = *GameManager::lastResult();
    EXPECT_FALSE(r.isDraw);
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(r.delay, -1);
    EXPECT_FALSE(r.force4Player);
    EXPECT_EQ(engine::Vibration::Count(), 1);
    // the game is over: the board takes no more moves
    Drag(8, 4, 7, 3);
    // The capture still passed the turn to Red, so the advisor's diagonal step was Red's to make
    // and otherwise legal; only the end of the game stops it.
    EXPECT_TRUE(board->isPlayer2Turn);
    EXPECT_FALSE(board->dragging);
    EXPECT_EQ(board->pieces[8][4]->Type(), "advisor");
    EXPECT_EQ(GameManager::declarations().size(), 1u);
}

TEST_F(ChineseChessScene, RedWinsByTakingTheBlueGeneral) {
    // Red's cannon jumps its own soldier on (6, 4) to take the one on (3, 4). Blue's advisor then
    // steps to (1, 4) and becomes the piece it jumps to reach the general on (0, 4).
    Play({{3, 0, 4, 0}, {7, 1, 7, 4}, {4, 0, 5, 0}, {7, 4, 3, 4}, {0, 3, 1, 4}});
    EXPECT_TRUE(GameManager::declarations().empty());
    Play({{3, 4, 0, 4}});
    ASSERT_EQ(GameManager::declarations().size(), 1u);
    ASSERT_TRUE(GameManager::lastResult().has_value());
    const GameResult& r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_2);
    EXPECT_EQ(r.scores, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_FLOAT_EQ(r.delay, -1);
    EXPECT_EQ(engine::Vibration::Count(), 1);
}

TEST_F(ChineseChessScene, FacingGeneralsAreAllowedInPlay) {
    Play({{0, 3, 1, 4}, {9, 3, 8, 4}, {0, 4, 0, 3}});
    // the real game would refuse this: the generals face each other on the open column 3
    const Move facing{9, 4, 9, 3};
    // Red is to move here. The list of legal moves leaves out the step that faces the generals,
    // yet the drag below is accepted: the board does not hold a player's move to that rule.
    const auto legal = board->LegalMoves(true);
    EXPECT_EQ(std::count(legal.begin(), legal.end(), facing), 0);
    Play({{9, 4, 9, 3}});
    EXPECT_TRUE(board->GeneralsFacing());
    EXPECT_TRUE(GameManager::declarations().empty());
    // the rules' points follow the pieces
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 9; ++c) {
            // The rules' grid is kept beside the grid of pieces, so the two must agree cell by
            // cell after the moves: empty where there is no piece, and otherwise of the same kind.
            ChessPiece* p = board->pieces[r][c].get();
            EXPECT_EQ(board->points[r][c].empty(), p == nullptr);
            if (p) {
                EXPECT_EQ(board->points[r][c].kind, KindOf(p->Type()));
            }
        }
}
