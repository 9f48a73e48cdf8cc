// The tic-tac-stack scene played headless through taps and the hub contract: two people to
// each side's win and to a draw, and a person against the computer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/tic_tac_stack/SceneValues.h"
#include "games/board/tic_tac_stack/TicTacStackManager.h"
#include "games/board/tic_tac_stack/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

using Moves = std::vector<std::pair<int, int>>;  // signed size, cell

// The negative side (blue) first in each.
const Moves kBlueRow = {{-1, 0}, {1, 3}, {-1, 1}, {1, 4}, {-2, 2}};
// Red covers blue on 0 and 4 and closes the diagonal.
const Moves kRedCovers = {{-1, 0}, {2, 0}, {-1, 4}, {3, 4}, {-2, 3}, {2, 8}};
// Every cell filled, red to move with only its small pieces (found offline by a random search).
const Moves kDraw = {{-2, 1}, {3, 3}, {-3, 5}, {2, 8}, {-2, 6}, {3, 4}, {-3, 0}, {2, 2}, {-1, 7}};

// Gives the centre of a UI rectangle as the point to tap. Corners 0 and 2 lie opposite each other,
// so their midpoint is the centre wherever the pivot sits: corners at (100, 200) and (160, 260)
// give (130, 230). The cast is unchecked, so the transform passed in must be a RectTransform.
engine::Vector2 ScreenOf(const engine::Transform* t) {
    auto* rt = static_cast<const engine::RectTransform*>(t);
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Runs the scene through taps alone. Boot builds a fresh engine state from a seed, Start loads the
// scene and waits out the count-down, and a move is then TapPiece followed by TapCell. Sizes are
// signed throughout: negative is blue (PLAYER_1), positive is red (PLAYER_2).
class TicTacStackScene : public ::testing::Test {
protected:
    void SetUp() override { Boot(1); }

    void Boot(unsigned seed) {
        driver.reset();
        driver.emplace(seed);
        engine::tween::Install();
        engine::tween::Reset();
        engine::EventSystem::Install();
        RegisterWidgetTemplates();
        TicTacStack::RegisterTicTacStack();
        GameManager::Reset();
        // 540 by 960 is 9:16. Each Boot sets this shape again, so a test for another one calls
        // SetScreen after Boot and before Start.
        driver->SetScreen(540, 960);
    }

    // Looked up on each call and not kept, because Boot and Start replace the scene in the middle
    // of a test and a stored pointer would go stale.
    static TicTacStackManager* M() { return engine::FindObjectOfType<TicTacStackManager>(); }

    // The mode is set before the scene loads, so that the manager starts in it. On return the
    // count-down is over and one more step has run.
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(TicTacStack::SceneValues::kSceneName));
        ASSERT_NE(M(), nullptr);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
        driver->Step(1);
    }

    // The first seed on whose draw the negative side starts (or the positive side).
    void StartWith(LevelMode mode, bool negativeFirst) {
        // Each try boots and starts a whole new game, so the one that matches is left running for
        // the caller, with an empty board.
        for (unsigned seed = 1; seed < 50; ++seed) {
            Boot(seed);
            Start(mode);
            // turnCount begins at 1 when the negative side starts and at 0 when the positive side
            // does; an odd count is blue's turn. It is read one step into play, before a computer
            // that starts has made its first placement 0.5 s later.
            if ((M()->turnCount == 1) == negativeFirst) return;
        }
        FAIL() << "no seed found";
    }

    // The sign picks the row and stays in the piece's name: -3 taps "Piece -3" under PiecesBlue, 2
    // taps "Piece 2" under PiecesRed.
    void TapPiece(int signedSize) {
        engine::GameObject* row = engine::GameObject::Find(signedSize > 0 ? "PiecesRed" : "PiecesBlue");
        driver->Tap(ScreenOf(row->transform()->Find("Piece " + std::to_string(signedSize))));
    }
    void TapCell(int cell) { driver->Tap(ScreenOf(M()->cells[static_cast<size_t>(cell)]->transform())); }

    // A person's placement, which must be played.
    void Place(int size, int cell) {
        // Read before the taps, so that a rise of exactly 1 shows that this placement and no other
        // was played. Against the computer the check still holds, as its reply comes about a
        // second later.
        const int before = M()->turnCount;
        TapPiece(size);
        // Checked before the cell is tapped, so a refused choice fails here and is not mistaken
        // for a refused cell.
        ASSERT_EQ(M()->currentType, size);
        TapCell(cell);
        ASSERT_EQ(M()->turnCount, before + 1) << size << " on " << cell;
        EXPECT_EQ(M()->gridCell[static_cast<size_t>(cell)], size);
        // A placement uses up the choice: the next one needs a new tap on a piece.
        EXPECT_EQ(M()->currentType, 0);
    }

    void Play(const Moves& moves) {
        for (const auto& [size, cell] : moves) {
            // Tested before each move and not after the last, so only the final move of a list may
            // end the game.
            ASSERT_FALSE(M()->isGameOver) << "ended early";
            Place(size, cell);
        }
    }

    // Reads the number shown on screen, not the manager's typeLeft. Size is 1 to 3 without a sign
    // and the lists start at 0, so Count(false, 1) reads negativeTypeCount[0].
    static std::string Count(bool positive, int size) {
        const auto& list = positive ? M()->posTypeCount : M()->negativeTypeCount;
        return list[static_cast<size_t>(size - 1)]->text;
    }

    // Expects that the game has reported to the hub exactly once. The reference leads to
    // GameManager's own record, so read it before the next Boot resets the hub.
    static const DeclarationAttempt& OnlyDeclaration() {
        EXPECT_EQ(GameManager::declarations().size(), 1u);
        return GameManager::declarations().front();
    }

    // Optional so that Boot can destroy the driver and build another with a new seed within one
    // test.
    std::optional<testsupport::Driver> driver;
};

TEST_F(TicTacStackScene, TwoPeoplePlayToEachSidesWinAndToADraw) {
    struct Case {
        const char* name;
        const Moves* moves;
        std::optional<Player> winner;
        std::array<int, 4> scores;
    };
    // Red's covers leave 2, 3 and 2 on cells 0, 4 and 8, all positive, which makes the diagonal.
    // The draw ends as -3 -2 2 / 3 3 -3 / -2 -1 2 with no line: red has only its 1s left, and a 1
    // covers nothing there, not even the -1 on cell 7.
    const Case cases[] = {
        {"blue's row", &kBlueRow, Player::PLAYER_1, {1, 0, 0, 0}},
        {"red covers to a diagonal", &kRedCovers, Player::PLAYER_2, {0, 1, 0, 0}},
        {"red cannot place", &kDraw, std::nullopt, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Blue must start, since the move lists alternate from a negative size. The new boot also
        // clears the previous case's declaration.
        StartWith(LevelMode::TWO_PLAYER, true);
        Play(*c.moves);
        ASSERT_TRUE(M()->isGameOver);
        const DeclarationAttempt& d = OnlyDeclaration();
        EXPECT_TRUE(d.accepted);
        // The test is whether an expected winner is present, not which one it is: an empty
        // optional means a draw.
        EXPECT_EQ(d.isDraw, !c.winner);
        if (c.winner) {
            EXPECT_EQ(d.winner, *c.winner);
        }
        EXPECT_EQ(d.scores, c.scores);
        EXPECT_FLOAT_EQ(d.delay, 1);
        EXPECT_EQ(M()->line->gameObject()->activeSelf(), c.winner.has_value());
        EXPECT_FLOAT_EQ(M()->audioSource->volume(), 0);
        // nothing is placed after the result
        const TicTacStack::Board board = M()->gridCell;
        // Taps a piece of the side whose turn it would be, so the turn is not what refuses it. In
        // both won games the move would otherwise fit: red's 3 over the -1 on cell 0, or blue's -3
        // over the 2 there.
        TapPiece(M()->TurnSide() * 3);
        TapCell(0);
        // Longer than the declared delay of 1, so a late second declaration would be caught as
        // well.
        driver->StepSeconds(2);
        EXPECT_EQ(M()->gridCell, board);
        EXPECT_EQ(GameManager::declarations().size(), 1u);
    }
}

TEST_F(TicTacStackScene, NothingAnswersDuringTheCountDownAndTheMousePlays) {
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->LoadScene(TicTacStack::SceneValues::kSceneName));
    driver->Step(5);
    // Pieces of both sides are tapped, because the seed decides who starts and one of the two
    // would otherwise be refused for its turn alone.
    TapPiece(-3);
    TapPiece(3);
    TapCell(4);
    EXPECT_EQ(M()->currentType, 0);
    EXPECT_EQ(M()->gridCell, TicTacStack::Board{});
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    driver->Step(1);
    // Either side may have started here, so the piece and the expected cell value both take their
    // sign from the turn: side -1 clicks "Piece -2" and expects -2.
    const int side = M()->TurnSide();
    engine::GameObject* row = engine::GameObject::Find(side > 0 ? "PiecesRed" : "PiecesBlue");
    driver->Click(ScreenOf(row->transform()->Find("Piece " + std::to_string(2 * side))));
    driver->Click(ScreenOf(M()->cells[4]->transform()));
    EXPECT_EQ(M()->gridCell[4], 2 * side);
}

TEST_F(TicTacStackScene, PiecesShowTheirSideCoverSmallerOnesAndTheStocksFall) {
    StartWith(LevelMode::TWO_PLAYER, true);
    EXPECT_EQ(Count(false, 1), "2");
    Place(-1, 4);
    // Finds the cell's piece anew at each call, so the checks after a cover read what the cell
    // shows at that moment.
    auto piece = [](int cell) {
        return M()->cells[static_cast<size_t>(cell)]->transform()->Find("Piece")->gameObject()->GetComponent<engine::Image>();
    };
    EXPECT_EQ(piece(4)->sprite->name, "Blue piece 1");
    EXPECT_NEAR(piece(4)->transform()->localScale().x, 0.5f, 1e-4);
    // red's middle piece covers it
    Place(2, 4);
    EXPECT_EQ(piece(4)->sprite->name, "Red piece 2");
    EXPECT_NEAR(piece(4)->transform()->localScale().x, 0.7f, 1e-4);
    // blue's second small piece; red's middle piece cannot cover its own size
    Place(-1, 0);
    EXPECT_EQ(Count(false, 1), "0");
    TapPiece(-1);
    EXPECT_EQ(M()->currentType, 0);  // an empty stock refuses the choice
    TapPiece(2);
    TapCell(4);
    EXPECT_EQ(M()->gridCell[4], 2);
    // The count began at 1 and three placements made it 4. The refused 2 over 2 adds nothing, so
    // red may try again.
    EXPECT_EQ(M()->turnCount % 2, 0);  // still red to move
    // the other side's button clears the highlight but keeps the choice
    TapPiece(3);
    // Despite its name, typeBtnNegative[2] lights up for red's piece 3: the index is the size less
    // one, and alpha 1 means highlighted.
    EXPECT_FLOAT_EQ(M()->typeBtnNegative[2]->color.a, 1);
    TapPiece(-3);
    EXPECT_FLOAT_EQ(M()->typeBtnNegative[2]->color.a, 0);
    EXPECT_EQ(M()->currentType, 3);
    TapCell(4);
    EXPECT_EQ(M()->gridCell[4], 3);
    EXPECT_EQ(Count(true, 3), "1");
    // One 2 was placed out of two; the refused attempt on cell 4 cost no stock.
    EXPECT_EQ(Count(true, 2), "1");
    EXPECT_EQ(piece(4)->sprite->name, "Red piece 3");
}

TEST_F(TicTacStackScene, AgainstTheComputerThePersonPlaysBlueToAResult) {
    for (bool personFirst : {true, false}) {
        SCOPED_TRACE(personFirst ? "person first" : "computer first");
        StartWith(LevelMode::VS_COMPUTER, personFirst);
        if (!personFirst) {
            // the computer places 0.5 s after the count-down
            ASSERT_TRUE(driver->WaitUntil([] { return M()->turnCount == 1; }, 30));
        }
        // The guard bounds the loop should the game never end. Each pass is one placement by the
        // person and the computer's reply, so it is blue's turn at the top of every pass.
        for (int guard = 0; guard < 12 && !M()->isGameOver; ++guard) {
            ASSERT_EQ(M()->TurnSide(), -1);
            // red's buttons and its turn refuse the person
            TapPiece(3);
            EXPECT_EQ(M()->currentType, 0);
            EXPECT_FLOAT_EQ(M()->typeBtnNegative[2]->color.a, 0);
            // blue's first placement that fits, largest piece first
            std::pair<int, int> move{0, -1};
            // Both loops stop once move.second is set, so the first fit is kept. Counting up from
            // -3 tries the largest piece first.
            for (int size = -3; size <= -1 && move.second < 0; ++size)
                for (int cell = 0; cell < 9 && move.second < 0; ++cell)
                    if (M()->ValidateOnTick(size, cell, M()->gridCell)) move = {size, cell};
            // A cell of -1 means that nothing fitted. The game should then have ended in a draw
            // already, so it is a failure here.
            ASSERT_GE(move.second, 0);
            Place(move.first, move.second);
            if (M()->isGameOver) break;
            const int after = M()->turnCount;
            const double placed = engine::Time::realtimeSinceStartup;
            TapPiece(-1);
            // Taps the cell after the one just played, wrapping from 8 to 0, while it is the
            // computer's turn. The unchanged count shows that the person cannot move twice.
            TapCell((move.second + 1) % 9);
            EXPECT_EQ(M()->turnCount, after);
            ASSERT_TRUE(driver->WaitUntil([after] { return M()->turnCount != after || M()->isGameOver; }, 60));
            // The wait also ends if the game finishes without another placement, and then there is
            // no reply to time.
            if (M()->turnCount != after) {
                EXPECT_NEAR(engine::Time::realtimeSinceStartup - placed, 1.0, 0.1);
            }
        }
        ASSERT_TRUE(M()->isGameOver);
        const DeclarationAttempt& d = OnlyDeclaration();
        EXPECT_TRUE(d.accepted);
        // The result depends on the computer's choices, so the expected winner is worked out from
        // the final board: 1 is PLAYER_2, -1 is PLAYER_1 and 0 must have been declared a draw.
        const int line = TicTacStack::CheckWinCondition(M()->gridCell);
        if (line != 0) {
            EXPECT_EQ(d.winner, line > 0 ? Player::PLAYER_2 : Player::PLAYER_1);
        } else {
            EXPECT_TRUE(d.isDraw);
        }
    }
}

TEST_F(TicTacStackScene, AfterThePersonWinsTheComputerPlacesNothing) {
    StartWith(LevelMode::VS_COMPUTER, true);
    // a middle game: blue holds 0 and 1, red 3 and 4
    M()->gridCell = {-1, -2, 0, 1, 2, 0, 0, 0, 0};
    // The stocks are set to match the board written in by hand: one piece of each of these four
    // sizes is already on it, which leaves one of the two.
    M()->typeLeft[-1] = 1;
    M()->typeLeft[-2] = 1;
    M()->typeLeft[1] = 1;
    M()->typeLeft[2] = 1;
    // Completes row 0, 1, 2 for blue. Red could have closed 3, 4, 5 on its next move, so a
    // computer that still played would have had a win to take.
    Place(-3, 2);
    ASSERT_TRUE(M()->isGameOver);
    EXPECT_EQ(OnlyDeclaration().winner, Player::PLAYER_1);
    const TicTacStack::Board board = M()->gridCell;
    // Well past the second the computer takes to reply, so a placement still pending would show
    // up.
    driver->StepSeconds(3);
    EXPECT_EQ(M()->gridCell, board);
    EXPECT_EQ(GameManager::declarations().size(), 1u);
    // the result ends in the game-over dialog
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(TicTacStackScene, APausedGameRefusesTapsAndTheComputerWaits) {
    StartWith(LevelMode::VS_COMPUTER, true);
    Place(-1, 4);
    GameManager::PauseGame();
    // Twice the computer's usual wait, so a computer that ignored the pause would have moved by
    // now.
    driver->StepSeconds(2);
    EXPECT_EQ(M()->turnCount, 2);  // turnCount started at 1; the computer waits
    GameManager::ResumeGame();
    // The limit is 5, against 60 for the other replies: the computer is expected to move soon
    // after the game resumes, not after another full wait.
    ASSERT_TRUE(driver->WaitUntil([] { return M()->turnCount == 3; }, 5));
    GameManager::PauseGame();
    // At a count of 3 it is blue's turn and no -3 has been used, so only the pause can refuse this
    // tap.
    TapPiece(-3);
    EXPECT_EQ(M()->currentType, 0);
    GameManager::ResumeGame();
    // Plays on to a result, which shows that two pauses leave the turns and the single declaration
    // intact.
    for (int guard = 0; guard < 12 && !M()->isGameOver; ++guard) {
        std::pair<int, int> move{0, -1};
        for (int size = -3; size <= -1 && move.second < 0; ++size)
            for (int cell = 0; cell < 9 && move.second < 0; ++cell)
                if (M()->ValidateOnTick(size, cell, M()->gridCell)) move = {size, cell};
        Place(move.first, move.second);
        const int after = M()->turnCount;
        ASSERT_TRUE(driver->WaitUntil([after] { return M()->turnCount != after || M()->isGameOver; }, 60));
    }
    ASSERT_TRUE(M()->isGameOver);
    EXPECT_TRUE(OnlyDeclaration().accepted);
}

// The banner ad strip along the bottom edge covers neither blue's tray of pieces nor the board,
// on the window's shape and on a tall phone.
TEST_F(TicTacStackScene, TheBottomTrayAndTheBoardClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        engine::GameObject* row = engine::GameObject::Find("PiecesBlue");
        ASSERT_NE(row, nullptr);
        engine::Transform* tray = row->transform()->Find("Tray");
        ASSERT_NE(tray, nullptr);
        EXPECT_TRUE(testsupport::ClearOfBannerStrip(static_cast<engine::RectTransform*>(tray)));
        for (int size = 1; size <= 3; ++size) {
            engine::Transform* piece = row->transform()->Find("Piece -" + std::to_string(size));
            ASSERT_NE(piece, nullptr);
            EXPECT_TRUE(testsupport::ClearOfBannerStrip(static_cast<engine::RectTransform*>(piece)));
        }
        EXPECT_TRUE(testsupport::UiClearOfBannerStrip("Plate"));
    }
}

// On phones narrower than 9:16 the board, both trays and the buttons stay inside the screen.
TEST_F(TicTacStackScene, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        EXPECT_TRUE(testsupport::UiInsideScreen("Board"));
        for (const char* row : {"PiecesBlue", "PiecesRed"}) {
            engine::GameObject* go = engine::GameObject::Find(row);
            ASSERT_NE(go, nullptr) << row;
            EXPECT_TRUE(testsupport::InsideScreen(static_cast<engine::RectTransform*>(go->transform()->Find("Tray"))));
        }
        testsupport::ExpectButtonsInsideScreen();
    }
}

// The hub's pause button at the right edge, beside the top tray, covers neither the tray, its
// pieces nor the board, on the window's shape and on narrower phones.
TEST_F(TicTacStackScene, ThePauseButtonCoversNeitherTheTraysNorTheBoard) {
    for (auto [w, h] : testsupport::kPauseScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        for (const char* name : {"Board", "PiecesBlue", "PiecesRed"}) {
            engine::GameObject* go = engine::GameObject::Find(name);
            ASSERT_NE(go, nullptr) << name;
            // Each graphic is measured by itself, so a failure names the element under the button
            // and not just its row or the board.
            for (const engine::Graphic* g : go->GetComponentsInChildren<engine::Graphic>(true))
                EXPECT_TRUE(testsupport::ClearOfPauseButton(
                    std::string(name) + "/" + g->gameObject()->name(),
                    testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(g->transform()))));
        }
    }
}

}  // namespace
