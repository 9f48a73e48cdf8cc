// The column-drop scene played headless through the hub contract: people against each other to
// each kind of line, a full grid, the grid's edge cases, and a person against the computer.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/TransformUtility.h"
#include "games/board/connect_four/BoardController.h"
#include "games/board/connect_four/CameraSize.h"
#include "games/board/connect_four/ColumnHighlight.h"
#include "games/board/connect_four/SceneValues.h"
#include "games/board/connect_four/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "engine/ui/Widgets.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"
#include "tests/support/ScreenPicture.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::ConnectFour;

namespace {

using Cells = std::vector<std::pair<int, int>>;

enum class Pointer { Touch, Mouse };

// A full grid without a line, from the first side's drop on (found offline by a depth-first search).
const std::vector<int> kDrawMoves = {0, 3, 0, 6, 1, 3, 0, 5, 4, 1, 1, 1, 1, 2, 4, 3, 5, 2, 3, 3, 1,
                                     0, 0, 5, 3, 0, 2, 6, 6, 2, 2, 6, 6, 4, 6, 2, 4, 4, 5, 5, 4, 5};
// Both sides' drops, the first side's first, up to its line.
const std::vector<int> kDiagonalMoves = {0, 1, 1, 2, 3, 2, 2, 3, 6, 3, 3};

class ConnectFourScene : public ::testing::Test {
protected:
    void SetUp() override { Boot(1); }

    void Boot(unsigned seed) {
        driver.reset();
        driver.emplace(seed);
        engine::tween::Install();
        engine::tween::Reset();
        engine::Physics2D::Install();
        engine::Physics2D::ResetSettings();
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        RegisterWidgetTemplates();
        RegisterConnectFour();
        GameManager::Reset();
        driver->SetScreen(540, 960);
    }

    static BoardController* Board() { return BoardController::Instances.get(); }

    // Loads the scene in `mode`; `setUp` may change the controller before the count-down ends;
    // `blueStarts` forces the side that drops first. Returns once the grid exists.
    void Start(LevelMode mode, std::optional<bool> blueStarts = std::nullopt,
               const std::function<void(BoardController&)>& setUp = nullptr) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(kSceneName));
        ASSERT_NE(Board(), nullptr);
        if (setUp) setUp(*Board());
        ASSERT_TRUE(driver->WaitUntil([] { return Board()->field.has_value() && !Board()->isLoading; }, 300));
        // the first hovering piece comes on the next frame, so the start side can still be chosen
        ASSERT_FALSE(Board()->gameObjectTurn);
        if (blueStarts) Board()->field->isPlayersTurn = *blueStarts;
    }

    static bool ReadyForInput() {
        BoardController* b = Board();
        return b && b->field && b->gameObjectTurn && !b->isDropping && !b->isCheckingForWinner && !b->gameOver;
    }

    engine::Vector2 ColumnOnScreen(int column) const {
        const BoardController* b = Board();
        return driver->WorldToScreen({static_cast<float>(column), -(b->numRows - 1) * 0.5f, 0});
    }

    void Press(int column, Pointer pointer) {
        if (pointer == Pointer::Touch)
            driver->Tap(ColumnOnScreen(column));
        else
            driver->Click(ColumnOnScreen(column));
    }

    // A person drops into `column` once the side to drop may; waits until the piece has landed
    // and the turn has passed.
    void Drop(int column, Pointer pointer = Pointer::Touch) {
        ASSERT_TRUE(driver->WaitUntil(ReadyForInput, 300)) << "not ready for a drop in column " << column;
        const bool side = Board()->field->isPlayersTurn;
        const int before = Board()->field->piecesNumber;
        Press(column, pointer);
        ASSERT_EQ(Board()->field->piecesNumber, before + 1) << "column " << column;
        ASSERT_TRUE(driver->WaitUntil([side] { return Board()->field->isPlayersTurn != side; }, 120));
    }

    void Play(const std::vector<int>& moves, Pointer pointer = Pointer::Touch) {
        for (int column : moves) {
            ASSERT_FALSE(Board()->gameOver) << "the game ended early";
            Drop(column, pointer);
        }
    }

    // The grid's own test, on a copy turned back to the side that dropped last.
    static Cells GridLine() {
        Field copy = Board()->field->Clone();
        copy.isPlayersTurn = !copy.isPlayersTurn;
        copy.dropColumn = Board()->field->dropColumn;
        copy.dropRow = Board()->field->dropRow;
        if (!copy.CheckForWinner()) return {};
        return copy.winningPieces;
    }

    static std::vector<engine::Vector3> Points(const Cells& cells) {
        std::vector<engine::Vector3> out;
        for (const auto& [c, r] : cells) out.push_back({static_cast<float>(c), static_cast<float>(-r), 0});
        return out;
    }

    // Landed pieces under "Field" on `layer`.
    static int PiecesOnLayer(int layer) {
        int n = 0;
        for (engine::Transform* t : Board()->gameObjectField->transform()->children())
            if (t->gameObject()->layer() == layer) ++n;
        return n;
    }

    struct Placed {
        int column, row;
        Field::Piece piece;
    };
    // Puts landed pieces on the grid and in the scene, as drops would have.
    static void Preset(const std::vector<Placed>& cells) {
        BoardController* b = Board();
        for (const Placed& p : cells) {
            b->field->field[static_cast<size_t>(p.column * b->field->numRows + p.row)] = p.piece;
            ++b->field->piecesNumber;
            const engine::Vector3 at{static_cast<float>(p.column), static_cast<float>(-p.row), 0};
            engine::Instantiate(p.piece == Field::Blue ? b->pieceBlue : b->pieceRed, at, engine::Quaternion{},
                                b->gameObjectField->transform());
        }
    }

    static int CellsHolding(Field::Piece p) {
        const Field& f = *Board()->field;
        int n = 0;
        for (int c = 0; c < f.numColumns; ++c)
            for (int r = 0; r < f.numRows; ++r) n += f.At(c, r) == p;
        return n;
    }

    std::optional<testsupport::Driver> driver;
};

// --- people against each other, to each kind of line ---

struct LineCase {
    const char* name;
    std::vector<int> moves;  // alternating, the first side's first
    Cells line;              // the cells found, in order
};

const LineCase kLines[] = {
    {"vertical", {0, 1, 0, 1, 0, 1, 0}, {{0, 5}, {0, 4}, {0, 3}, {0, 2}}},
    {"horizontal", {0, 0, 1, 1, 2, 2, 3}, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
    {"diagonal up-right", kDiagonalMoves, {{0, 5}, {1, 4}, {2, 3}, {3, 2}}},
    {"diagonal up-left", {6, 5, 5, 4, 3, 4, 4, 3, 0, 3, 3}, {{6, 5}, {5, 4}, {4, 3}, {3, 2}}},
    // five in a row made by filling the gap: the first four in scan order are drawn
    {"gap filled to five", {0, 0, 1, 1, 3, 3, 4, 4, 2}, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
};

TEST_F(ConnectFourScene, TwoPeoplePlayToEachLineAndTheStarterWins) {
    for (const LineCase& c : kLines) {
        for (bool blueStarts : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (blueStarts ? ", Blue starts" : ", Red starts"));
            Boot(7);
            Start(LevelMode::TWO_PLAYER, blueStarts);
            Play(c.moves);
            ASSERT_TRUE(Board()->gameOver);

            ASSERT_EQ(GameManager::declarations().size(), 1u);
            const DeclarationAttempt& d = GameManager::declarations()[0];
            EXPECT_TRUE(d.accepted);
            EXPECT_FALSE(d.isDraw);
            EXPECT_EQ(d.winner, blueStarts ? Player::PLAYER_1 : Player::PLAYER_2);
            const std::array<int, 4> scores = blueStarts ? std::array<int, 4>{1, 0, 0, 0} : std::array<int, 4>{0, 1, 0, 0};
            EXPECT_EQ(d.scores, scores);
            EXPECT_FLOAT_EQ(d.delay, 1);
            EXPECT_FALSE(d.force4Player);

            // the rays agree with the grid, and the line is drawn through the same cells
            EXPECT_EQ(Board()->field->winningPieces, c.line);
            EXPECT_EQ(GridLine(), c.line);
            ASSERT_TRUE(Board()->lineRenderer);
            EXPECT_EQ(Board()->lineRenderer->positions(), Points(c.line));
            // the turn is handed over after the last drop too
            EXPECT_EQ(Board()->field->isPlayersTurn, !blueStarts);
        }
    }
}

TEST_F(ConnectFourScene, ResultReachesTheDialogOneSecondLaterAndPlayStops) {
    Start(LevelMode::TWO_PLAYER, true);
    Play({0, 1, 0, 1, 0, 1, 0});
    EXPECT_EQ(GameManager::levelState(), LevelState::OVER);
    EXPECT_EQ(GameManager::presentedCount(), 0);
    driver->StepSeconds(0.8);
    EXPECT_EQ(GameManager::presentedCount(), 0);
    driver->StepSeconds(0.4);
    EXPECT_EQ(GameManager::presentedCount(), 1);
    ASSERT_TRUE(GameManager::lastResult().has_value());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
    gameovertest::ExpectGameOverDialog(*driver);  // "BLUE WON" in blue, the blue crown

    // no more input once the game is over
    EXPECT_FALSE(Board()->gameObjectTurn);
    const int pieces = Board()->field->piecesNumber;
    driver->Tap(ColumnOnScreen(4));
    driver->StepSeconds(1.5);
    EXPECT_EQ(Board()->field->piecesNumber, pieces);
    EXPECT_EQ(GameManager::declarations().size(), 1u);
    // the blue win is counted once
    EXPECT_EQ(GlobalScoreSystem::GetBlueScore(), 1);
    EXPECT_EQ(GlobalScoreSystem::GetRedScore(), 0);
}

TEST_F(ConnectFourScene, WinnerScoresShowOnTheScoreboard) {
    Start(LevelMode::TWO_PLAYER, false);
    ASSERT_TRUE(UIScoreboard::instance);
    ASSERT_TRUE(UIScoreboard::instance->player1Score);
    EXPECT_EQ(UIScoreboard::instance->player1Score->text, "0");
    Play({0, 1, 0, 1, 0, 1, 0});
    EXPECT_EQ(UIScoreboard::instance->player1Score->text, "0");
    EXPECT_EQ(UIScoreboard::instance->player2Score->text, "1");
}

TEST_F(ConnectFourScene, PiecesLandOnTheLayerOfTheirColour) {
    Start(LevelMode::TWO_PLAYER, true);
    Play({3, 3, 4, 2, 2});
    EXPECT_EQ(PiecesOnLayer(SceneValues::kBlueLayer), 3);
    EXPECT_EQ(PiecesOnLayer(SceneValues::kRedLayer), 2);
    EXPECT_EQ(CellsHolding(Field::Blue), 3);
    EXPECT_EQ(CellsHolding(Field::Red), 2);
    // each landed where the grid says, after settling
    driver->StepSeconds(1);
    for (engine::Transform* t : Board()->gameObjectField->transform()->children()) {
        const int layer = t->gameObject()->layer();
        if (layer != SceneValues::kBlueLayer && layer != SceneValues::kRedLayer) continue;
        const engine::Vector3 p = t->position();
        const int c = engine::Mathf::RoundToInt(p.x);
        const int r = engine::Mathf::RoundToInt(-p.y);
        EXPECT_NEAR(p.x, c, 1e-4);
        EXPECT_NEAR(p.y, -r, 1e-4);
        EXPECT_EQ(Board()->field->At(c, r), layer == SceneValues::kBlueLayer ? Field::Blue : Field::Red);
    }
}

// --- a full grid ---

TEST_F(ConnectFourScene, FullGridWithoutALineIsATie) {
    for (bool blueStarts : {true, false}) {
        SCOPED_TRACE(blueStarts ? "Blue starts" : "Red starts");
        Boot(3);
        Start(LevelMode::TWO_PLAYER, blueStarts);
        Play(kDrawMoves);
        ASSERT_TRUE(Board()->gameOver);
        EXPECT_TRUE(Board()->field->IsFull());
        ASSERT_EQ(GameManager::declarations().size(), 1u);
        const DeclarationAttempt& d = GameManager::declarations()[0];
        EXPECT_TRUE(d.accepted);
        EXPECT_FALSE(d.isDraw);  // reported as the hub's tie seat, not as a draw
        EXPECT_EQ(d.winner, Player::PLAYER_5);
        EXPECT_EQ(d.scores, (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_FLOAT_EQ(d.delay, 1);
        EXPECT_TRUE(Board()->field->winningPieces.empty());
        EXPECT_EQ(Board()->lineRenderer->positionCount(), 0);
        // a tie counts no win
        EXPECT_EQ(GlobalScoreSystem::GetBlueScore() + GlobalScoreSystem::GetRedScore(), 0);
        driver->StepSeconds(1.1);
        gameovertest::ExpectGameOverDialog(*driver);  // "TIE", no crown
    }
}

// --- the pause dialog ---

TEST_F(ConnectFourScene, ThePauseDialogHoldsTheCountDownAndTheGame) {
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->LoadScene(kSceneName));
    auto* pause = engine::GameObject::Find("PauseButton")->GetComponent<engine::Button>();
    ASSERT_NE(pause, nullptr);
    // pressed during the count-down: it does not start play early, and resumes counting
    pause->Press();
    driver->Step(1);
    ASSERT_TRUE(PauseDialog::IsOpen());
    driver->StepSeconds(6);
    EXPECT_FALSE(Board()->field.has_value() && !Board()->isLoading && GameManager::IsPlaying());
    engine::GameObject::Find("ResumeButton")->GetComponent<engine::Button>()->Press();
    driver->Step(1);
    EXPECT_EQ(GameManager::levelState(), LevelState::INITIAL);
    ASSERT_TRUE(driver->WaitUntil(ReadyForInput, 300));
    EXPECT_EQ(GameManager::levelState(), LevelState::PLAYING);

    // during play a drop reaches nothing while the dialog is open
    pause->Press();
    driver->Step(1);
    ASSERT_TRUE(PauseDialog::IsOpen());
    const int pieces = Board()->field->piecesNumber;
    driver->Tap(ColumnOnScreen(0));
    driver->Click(ColumnOnScreen(0));
    driver->StepSeconds(1);
    EXPECT_EQ(Board()->field->piecesNumber, pieces);
    engine::GameObject::Find("ResumeButton")->GetComponent<engine::Button>()->Press();
    driver->Step(1);
    EXPECT_EQ(GameManager::levelState(), LevelState::PLAYING);
    Drop(0);
    EXPECT_EQ(Board()->field->piecesNumber, pieces + 1);
}

// --- edge cases of the grid ---

TEST_F(ConnectFourScene, FullColumnIgnoresTheDropAndTheSameSideDropsElsewhere) {
    // mouse clicks this time
    Start(LevelMode::TWO_PLAYER, true);
    Play({0, 0, 0, 0, 0, 0}, Pointer::Mouse);
    ASSERT_TRUE(driver->WaitUntil(ReadyForInput, 300));
    ASSERT_TRUE(Board()->field->isPlayersTurn);
    engine::Ref<engine::GameObject> hovering = Board()->gameObjectTurn;

    Press(0, Pointer::Mouse);
    driver->StepSeconds(1.5);
    EXPECT_EQ(Board()->field->piecesNumber, 6);
    EXPECT_TRUE(Board()->field->isPlayersTurn);
    EXPECT_FALSE(Board()->isDropping);
    EXPECT_TRUE(hovering);
    EXPECT_EQ(Board()->gameObjectTurn, hovering);
    EXPECT_TRUE(hovering->GetComponent<engine::SpriteRenderer>()->enabled());

    Drop(1, Pointer::Mouse);
    EXPECT_EQ(Board()->field->At(1, 5), Field::Blue);
    EXPECT_TRUE(GameManager::declarations().empty());
}

// Taps and clicks during the count-down aim nowhere: the first piece hovers over the middle
// column until the pointer moves or presses in play.
TEST_F(ConnectFourScene, TapsDuringTheCountDownDoNotAim) {
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->LoadScene(kSceneName));
    driver->Step(5);
    ASSERT_FALSE(GameManager::IsPlaying());
    driver->Tap(driver->WorldToScreen({6, -2, 0}));
    driver->Click(driver->WorldToScreen({5, -2, 0}));
    ASSERT_TRUE(driver->WaitUntil([] { return Board()->gameObjectTurn != nullptr; }, 300));
    driver->Step(2);
    EXPECT_NEAR(Board()->gameObjectTurn->transform()->position().x, 3, 1e-3);
    auto* highlight = engine::FindObjectOfType<ColumnHighlight>();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->column(), 3);
    // in play the pointer aims again
    driver->MouseMove(driver->WorldToScreen({1, -2, 0}));
    driver->Step(2);
    EXPECT_NEAR(Board()->gameObjectTurn->transform()->position().x, 1, 1e-3);
}

TEST_F(ConnectFourScene, HoveringPieceAndHighlightFollowThePointer) {
    Start(LevelMode::TWO_PLAYER, true);
    struct Case {
        float worldX;
        float pieceX;  // clamped to the grid
        int column;    // halves go to the even column
    };
    const Case cases[] = {{2.3f, 2.3f, 2}, {4.5f, 4.5f, 4}, {3.5f, 3.5f, 4}, {-3, 0, 0}, {11, 6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldX);
        driver->MouseMove(driver->WorldToScreen({c.worldX, -2, 0}));
        driver->Step(2);
        ASSERT_TRUE(Board()->gameObjectTurn);
        const engine::Vector3 p = Board()->gameObjectTurn->transform()->position();
        EXPECT_NEAR(p.x, c.pieceX, 1e-3);
        EXPECT_FLOAT_EQ(p.y, 1);  // one unit above the top row
        auto* highlight = engine::FindObjectOfType<ColumnHighlight>();
        ASSERT_NE(highlight, nullptr);
        EXPECT_EQ(highlight->column(), c.column);
    }
    // a drop from between two columns goes to the even one
    driver->MouseMove(driver->WorldToScreen({3.5f, -2, 0}));
    driver->Step(1);
    driver->MouseButton(0, true);
    driver->Step(1);
    driver->MouseButton(0, false);
    ASSERT_TRUE(driver->WaitUntil([] { return !Board()->field->isPlayersTurn; }, 120));
    EXPECT_EQ(Board()->field->At(4, 5), Field::Blue);
}

TEST_F(ConnectFourScene, BackgroundShowsTheSideToDrop) {
    Start(LevelMode::TWO_PLAYER, true);
    driver->Step(1);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->backgroundColor, BoardController::kBlueBackground);
    Drop(3);
    driver->Step(1);
    EXPECT_EQ(cam->backgroundColor, BoardController::kRedBackground);
}

TEST_F(ConnectFourScene, PiecesToWinAboveTheGridSideIsLowered) {
    Start(LevelMode::TWO_PLAYER, true, [](BoardController& b) {
        b.numRows = 4;
        b.numColumns = 4;
        b.numPiecesToWin = 5;
    });
    EXPECT_EQ(Board()->numPiecesToWin, 4);
    EXPECT_EQ(Board()->field->numPiecesToWin, 4);
    EXPECT_EQ(Board()->field->NumRows(), 4);
    EXPECT_EQ(Board()->field->NumColumns(), 4);
    EXPECT_EQ(Board()->gameObjectField->transform()->childCount(), 16);  // the empty cells
    Play({0, 1, 0, 1, 0, 1, 0});
    ASSERT_EQ(GameManager::declarations().size(), 1u);
    EXPECT_EQ(GameManager::declarations()[0].winner, Player::PLAYER_1);
    EXPECT_EQ(Board()->field->winningPieces, (Cells{{0, 3}, {0, 2}, {0, 1}, {0, 0}}));
}

TEST_F(ConnectFourScene, DiagonalDoesNotCountWhenNotAllowed) {
    Start(LevelMode::TWO_PLAYER, true, [](BoardController& b) { b.allowDiagonally = false; });
    Play(kDiagonalMoves);
    EXPECT_FALSE(Board()->gameOver);
    EXPECT_TRUE(GameManager::declarations().empty());
    EXPECT_TRUE(GridLine().empty());
    // play goes on
    Drop(6);
    EXPECT_EQ(Board()->field->piecesNumber, static_cast<int>(kDiagonalMoves.size()) + 1);
}

TEST_F(ConnectFourScene, HoveringPieceIsNoPartOfALine) {
    // Blue's third piece lands in the top row of column 0, right under where it hovered: only the
    // grid's pieces may count, so this is no line
    Start(LevelMode::TWO_PLAYER, true);
    Play({1, 0, 2, 0, 4, 0, 0, 6, 0, 6, 0});
    EXPECT_EQ(Board()->field->At(0, 0), Field::Blue);
    EXPECT_FALSE(Board()->gameOver);
    EXPECT_TRUE(GameManager::declarations().empty());
}

TEST_F(ConnectFourScene, EitherSideMayStart) {
    std::set<bool> starters;
    for (unsigned seed = 1; seed <= 12 && starters.size() < 2; ++seed) {
        Boot(seed);
        Start(LevelMode::TWO_PLAYER);
        starters.insert(Board()->field->isPlayersTurn);
    }
    EXPECT_EQ(starters.size(), 2u);
}

// Through the count-down the empty grid shows, as the other board games show theirs, and taps and
// clicks on its columns drop nothing; play starts on that same empty grid.
TEST_F(ConnectFourScene, NothingHappensBeforeTheCountDownEndsButTheEmptyGridShows) {
    for (LevelMode mode : {LevelMode::TWO_PLAYER, LevelMode::VS_COMPUTER}) {
        SCOPED_TRACE(mode == LevelMode::TWO_PLAYER ? "two" : "computer");
        Boot(1);
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(kSceneName));
        ASSERT_NE(Board(), nullptr);
        driver->Step(2);
        ASSERT_EQ(GameManager::levelState(), LevelState::INITIAL);
        EXPECT_TRUE(Board()->isLoading);
        EXPECT_FALSE(Board()->field.has_value()) << "the rules and the first side wait for the end";
        ASSERT_TRUE(Board()->gameObjectField);
        const BoardController* b = Board();

        // each square and its slot is drawn, inside the screen
        const auto drawn = b->gameObjectField->GetComponentsInChildren<engine::SpriteRenderer>();
        EXPECT_EQ(drawn.size(), static_cast<size_t>(2 * b->numRows * b->numColumns));
        for (const engine::SpriteRenderer* r : drawn) {
            EXPECT_TRUE(r->enabled() && r->gameObject()->activeInHierarchy()) << r->gameObject()->name();
            EXPECT_TRUE(testsupport::InsideScreen(r));
        }
        // and the picture shows the grid, not the bare background, where the grid lies
        const float m = SceneValues::kBoardMargin;
        const testsupport::ScreenRect grid =
            testsupport::ScreenPicture::RectOfWorld({-m, -(b->numRows - 1) - m, 0}, {(b->numColumns - 1) + m, m, 0});
        const engine::Color32 background(engine::Camera::main()->backgroundColor);
        EXPECT_GT(testsupport::ScreenPicture::Take().ShareUnlike(background, grid, 40), 0.9);

        const int children = b->gameObjectField->transform()->childCount();
        const engine::Ref<engine::GameObject> shown = b->gameObjectField;
        for (int column : {0, 3, 6}) {
            Press(column, Pointer::Touch);
            Press(column, Pointer::Mouse);
        }
        driver->Step(2);
        ASSERT_EQ(GameManager::levelState(), LevelState::INITIAL) << "the count-down is still on";
        EXPECT_FALSE(Board()->field.has_value());
        EXPECT_FALSE(Board()->gameObjectTurn);
        EXPECT_FALSE(Board()->isDropping);
        EXPECT_EQ(Board()->gameObjectField->transform()->childCount(), children);

        ASSERT_TRUE(driver->WaitUntil([] { return !Board()->isLoading; }, 300));
        EXPECT_EQ(GameManager::levelState(), LevelState::PLAYING);
        ASSERT_TRUE(Board()->field.has_value());
        EXPECT_EQ(Board()->field->piecesNumber, 0);
        EXPECT_EQ(Board()->gameObjectField, shown) << "play starts on the grid shown";
        EXPECT_EQ(Board()->gameObjectField->transform()->childCount(), children);
        EXPECT_TRUE(GameManager::declarations().empty());
    }
}

TEST_F(ConnectFourScene, NoDropWhileTheGameIsNotPlaying) {
    ASSERT_NO_FATAL_FAILURE(Start(LevelMode::TWO_PLAYER, true));
    ASSERT_TRUE(driver->WaitUntil(ReadyForInput, 300));
    GameManager::PauseGame();
    for (int column : {0, 3, 6}) {
        Press(column, Pointer::Touch);
        Press(column, Pointer::Mouse);
    }
    driver->Step(30);
    EXPECT_EQ(Board()->field->piecesNumber, 0);
    EXPECT_TRUE(GameManager::declarations().empty());
    GameManager::ResumeGame();
    ASSERT_NO_FATAL_FAILURE(Drop(3));
}

// --- the camera ---

TEST(ConnectFourCamera, FitsTheGridToTheScreen) {
    struct Case {
        int rows, columns;
        float aspect;
        float size;
    };
    const Case cases[] = {
        {6, 7, 540.f / 960.f, 8 * 0.5f / (540.f / 960.f)},  // portrait: the columns decide
        {6, 7, 16.f / 9.f, 4},                                // landscape: (rows + 2) / 2
        {4, 4, 1, 3},
        {6, 7, 0, 4},  // no aspect yet: the rows alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        EXPECT_NEAR(CameraSize::FitSize(c.rows, c.columns, c.aspect), c.size, 1e-4);
    }
}

TEST_F(ConnectFourScene, WholeGridIsInViewOnAPortraitScreen) {
    Start(LevelMode::TWO_PLAYER, true);
    driver->Step(1);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic);
    const engine::Vector3 p = cam->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, -2.5f);
    EXPECT_FLOAT_EQ(p.z, SceneValues::kCameraZ);
    // the outer edges of the outer pieces, and the hovering row above the grid
    for (engine::Vector3 corner : {engine::Vector3{-0.5f, 1.5f, 0}, engine::Vector3{6.5f, 1.5f, 0},
                                   engine::Vector3{-0.5f, -5.5f, 0}, engine::Vector3{6.5f, -5.5f, 0}}) {
        const engine::Vector3 v = cam->WorldToViewportPoint(corner);
        EXPECT_GE(v.x, 0);
        EXPECT_LE(v.x, 1);
        EXPECT_GE(v.y, 0);
        EXPECT_LE(v.y, 1);
    }
}

// --- a person against the computer ---

TEST_F(ConnectFourScene, PersonAgainstTheComputerPlaysToAResult) {
    for (bool blueStarts : {true, false}) {
        SCOPED_TRACE(blueStarts ? "the person starts" : "the computer starts");
        Boot(11);
        Start(LevelMode::VS_COMPUTER, blueStarts);
        // the person drops into the middle column while it has room, then the leftmost with room
        int redDrops = 0;
        for (int turn = 0; turn < 42 && !Board()->gameOver; ++turn) {
            if (!Board()->field->isPlayersTurn) {
                const int before = Board()->field->piecesNumber;
                ASSERT_TRUE(driver->WaitUntil([] { return Board()->field->isPlayersTurn || Board()->gameOver; }, 200));
                EXPECT_EQ(Board()->field->piecesNumber, before + 1);
                ++redDrops;
                continue;
            }
            std::vector<int> open = Board()->field->GetPossibleDrops();
            ASSERT_FALSE(open.empty());
            const bool middleOpen = Board()->field->At(3, 0) == Field::Empty;
            Drop(middleOpen ? 3 : open.front());
        }
        ASSERT_TRUE(Board()->gameOver);
        EXPECT_GT(redDrops, 0);
        ASSERT_EQ(GameManager::declarations().size(), 1u);
        const DeclarationAttempt& d = GameManager::declarations()[0];
        EXPECT_TRUE(d.accepted);
        // the result matches the grid
        const Cells line = GridLine();
        if (d.winner == Player::PLAYER_5) {
            EXPECT_TRUE(Board()->field->IsFull());
            EXPECT_TRUE(line.empty());
        } else {
            ASSERT_FALSE(line.empty());
            const Field::Piece p = Board()->field->At(line[0].first, line[0].second);
            EXPECT_EQ(d.winner, p == Field::Blue ? Player::PLAYER_1 : Player::PLAYER_2);
            EXPECT_EQ(Board()->field->winningPieces, line);
        }
        // the pieces alternate: at most one more of the side that started
        const int blue = CellsHolding(Field::Blue);
        const int red = CellsHolding(Field::Red);
        EXPECT_EQ(blue - red, blueStarts ? (blue + red) % 2 : -((blue + red) % 2));
    }
}

TEST_F(ConnectFourScene, ComputerCompletesItsLineWhenItCan) {
    Start(LevelMode::VS_COMPUTER, false);
    // Red has three stacked in the last column and drops next
    Preset({{0, 5, Field::Blue}, {1, 5, Field::Blue}, {4, 5, Field::Blue}, {6, 5, Field::Red}, {6, 4, Field::Red},
            {6, 3, Field::Red}});
    ASSERT_TRUE(driver->WaitUntil([] { return Board()->gameOver; }, 200));
    EXPECT_EQ(Board()->field->At(6, 2), Field::Red);
    ASSERT_EQ(GameManager::declarations().size(), 1u);
    EXPECT_EQ(GameManager::declarations()[0].winner, Player::PLAYER_2);
    EXPECT_EQ(GameManager::declarations()[0].scores, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(Board()->field->winningPieces, (Cells{{6, 5}, {6, 4}, {6, 3}, {6, 2}}));
}

TEST_F(ConnectFourScene, ComputerFirstDropOnTheEmptyGridLands) {
    Start(LevelMode::VS_COMPUTER, false);
    ASSERT_TRUE(driver->WaitUntil([] { return Board()->field->isPlayersTurn; }, 200));
    EXPECT_EQ(Board()->field->piecesNumber, 1);
    EXPECT_EQ(CellsHolding(Field::Red), 1);
    EXPECT_EQ(PiecesOnLayer(SceneValues::kRedLayer), 1);
}

// --- what the players see ---

// Neither turn banner covers the grid or the hovering piece a player aims with; each seat's score
// chip shows on the background of its own colour.
TEST_F(ConnectFourScene, BannersKeepClearOfTheGridAndTheHoveringPiece) {
    ASSERT_NO_FATAL_FAILURE(Start(LevelMode::TWO_PLAYER, true));
    const BoardController* b = Board();
    const float m = SceneValues::kBoardMargin;
    // the grid and, above it, the row the hovering piece moves along
    const testsupport::ScreenRect aimed = testsupport::ScreenPicture::RectOfWorld(
        {-m, -(b->numRows - 1) - m, 0}, {(b->numColumns - 1) + m, 1 + SceneValues::kPieceSize / 2 + 0.05f, 0});
    engine::Transform* hud = engine::GameObject::Find("Scoreboard")->transform();
    for (const char* chipName : {"player1Score", "player2Score"}) {
        SCOPED_TRACE(chipName);
        ASSERT_TRUE(driver->WaitUntil(ReadyForInput, 300));
        driver->StepSeconds(UIPlayersTurn::flashingTime + 0.1);  // the new turn's banner fully in
        const auto withBanner = testsupport::ScreenPicture::Take();
        UIPlayersTurn::instance->HideAll();
        const auto withoutBanner = testsupport::ScreenPicture::Take();
        EXPECT_GT(withBanner.Differences(withoutBanner, {0, 0, 539, 959}), 1000) << "no banner was drawn";
        EXPECT_EQ(withBanner.Differences(withoutBanner, aimed), 0) << "the banner covers the grid or the hovering piece";

        const engine::Color32 background(engine::Camera::main()->backgroundColor);
        auto* chip = static_cast<engine::RectTransform*>(Orvex::TransformUtility::FindFirstChildWithName(hud, chipName));
        ASSERT_NE(chip, nullptr);
        engine::Vector3 corners[4];
        chip->GetWorldCorners(corners);
        EXPECT_GT(withoutBanner.ShareUnlike(background, testsupport::ScreenPicture::RectOfCorners(corners, 4), 40), 0.6)
            << "the chip vanishes on its own colour";
        Drop(3);
    }
}

// The banner ad strip along the bottom edge covers nothing of the board, its bottom row's pieces
// included, on the window's shape and on a tall phone.
TEST_F(ConnectFourScene, TheBoardAndItsBottomRowClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER, true);
        for (int column : {0, 6}) {
            ASSERT_TRUE(driver->WaitUntil(ReadyForInput, 300));
            Press(column, Pointer::Touch);
        }
        ASSERT_TRUE(driver->WaitUntil(ReadyForInput, 300));
        const auto drawn = engine::FindObjectsOfType<engine::Renderer>();
        EXPECT_GT(drawn.size(), static_cast<size_t>(2 * Board()->numRows * Board()->numColumns));
        for (const engine::Renderer* r : drawn)
            EXPECT_TRUE(testsupport::ClearOfBannerStrip(r));
    }
}

// On phones narrower than 9:16 the board and the buttons stay inside the screen.
TEST_F(ConnectFourScene, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER, true);
        ASSERT_TRUE(driver->WaitUntil(ReadyForInput, 300));
        for (const engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>()) EXPECT_TRUE(testsupport::InsideScreen(r));
        testsupport::ExpectButtonsInsideScreen();
    }
}

// The hub's pause button at the right edge, above the rightmost column, covers neither the grid
// nor the row the hovering piece moves along, on the window's shape and on narrower phones.
TEST_F(ConnectFourScene, ThePauseButtonCoversNeitherTheGridNorTheHoveringRow) {
    for (auto [w, h] : testsupport::kPauseScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER, true);
        ASSERT_TRUE(driver->WaitUntil(ReadyForInput, 300));
        const BoardController* b = Board();
        const float m = SceneValues::kBoardMargin;
        const engine::Vector2 corners[2] = {
            engine::Camera::MainWorldToScreen({-m, -(b->numRows - 1) - m, 0}),
            engine::Camera::MainWorldToScreen({(b->numColumns - 1) + m, 1 + SceneValues::kPieceSize / 2 + 0.05f, 0})};
        EXPECT_TRUE(testsupport::ClearOfPauseButton("the grid and the hovering row", testsupport::BoxOfPoints(corners, 2)));
    }
}

}  // namespace
