// The checkers scene played headless through taps and the hub contract.
#include "tests/games/board/checkers/CheckersFixture.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace checkers_test {
namespace {

// Squares are given as column, then row, as everywhere in this file. Row 0 must come out lower on
// the screen than row 7, and column 0 left of column 7.
TEST_F(CheckersTest, TheBoardStandsUpWithWhiteAtTheBottom) {
    Start(LevelMode::TWO_PLAYER);
    engine::GameObject* root = VisibleRoot();
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        engine::Vector3 r0 = Tile(root, c, 0)->transform()->position();
        engine::Vector3 r7 = Tile(root, c, 7)->transform()->position();
        // Equal depth in rows 0 and 7 is what makes the board upright: on a board lying flat the
        // rows would differ in z.
        EXPECT_NEAR(r0.z, r7.z, 1e-3);
        EXPECT_LT(cam->WorldToScreenPoint(r0).y, cam->WorldToScreenPoint(r7).y);
    }
    EXPECT_LT(cam->WorldToScreenPoint(Tile(root, 0, 0)->transform()->position()).x,
              cam->WorldToScreenPoint(Tile(root, 7, 0)->transform()->position()).x);
}

}  // namespace
}  // namespace checkers_test

namespace checkers_test {
namespace {

using W = PawnColor;


// The scene is loaded by hand so that the first press lands before IsPlaying turns true. The same
// press on the same square then selects, which shows that the timing and not the square made the
// first one fail.
TEST_F(CheckersTest, PressesCountOnlyOnceTheCountDownHasEnded) {
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->LoadScene("Checkers"));
    driver->Step(5);
    Press(2, 2);
    EXPECT_FALSE(Mover().lastClickedPawn);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 400));
    Press(2, 2);
    EXPECT_TRUE(Selected(2, 2));
}

// On the usual layout white's front row is row 2 and black's is row 5, and playable squares have
// an even sum of column and row. The pawn on (0, 0) is shut in by its own side, so it cannot be
// selected even on white's turn.
TEST_F(CheckersTest, SelectingDeselectingAndSwitchingPawns) {
    Start(LevelMode::TWO_PLAYER);
    Press(1, 5);  // black's, not its turn
    EXPECT_FALSE(Mover().lastClickedPawn);
    Press(0, 0);  // white's, without a move
    EXPECT_FALSE(Mover().lastClickedPawn);
    Press(2, 2);
    EXPECT_TRUE(Selected(2, 2));
    EXPECT_TRUE(Marked(2, 2));
    Press(2, 2);
    EXPECT_FALSE(Mover().lastClickedPawn);
    // The selection is read right after the press, but the marker only has to follow one frame
    // later, hence the extra step before each marker check.
    driver->Step(1);
    EXPECT_FALSE(Marked(2, 2));
    Press(2, 2);
    Press(4, 2);
    EXPECT_TRUE(Selected(4, 2));
    driver->Step(1);
    EXPECT_FALSE(Marked(2, 2));
    EXPECT_TRUE(Marked(4, 2));
    Press(6, 4);  // empty, not a target: the selection stays
    EXPECT_TRUE(Selected(4, 2));
    EXPECT_TRUE(Turns().isAllowClick);
}

TEST_F(CheckersTest, WhileOnePawnCanCaptureOthersCannotBeSelectedNorStepAside) {
    Start(LevelMode::TWO_PLAYER);
    // White's (2, 2) can jump (3, 3) and land on the empty (4, 4). The pawn on (6, 0) has free
    // squares beside it, so only the duty to capture can keep it from being selected. Black's (7,
    // 7) leaves that side a pawn after the capture.
    Arrange({{2, 2, W::White}, {6, 0, W::White}, {3, 3, W::Black}, {7, 7, W::Black}});
    Press(6, 0);
    EXPECT_FALSE(Mover().lastClickedPawn);
    Press(2, 2);
    ASSERT_TRUE(Selected(2, 2));
    Press(1, 3);  // a plain step while a capture exists
    EXPECT_FALSE(Mover().isPawnMoving);
    EXPECT_TRUE(Selected(2, 2));
    Press(4, 4);
    EXPECT_TRUE(Mover().isPawnMoving);
}

TEST_F(CheckersTest, PressesDuringTheMotionAndTheWaitAreIgnored) {
    Start(LevelMode::TWO_PLAYER);
    Press(2, 2);
    Press(3, 3);
    ASSERT_TRUE(Mover().isPawnMoving);
    EXPECT_FALSE(Turns().isAllowClick);
    for (int i = 0; i < 10; ++i) {  // four frames each: the 0.45 s motion and most of the 1 s wait
        // (4, 2) is white's own pawn and it is still white's turn, so what refuses it is the
        // closed click gate and not the turn rule. The press on black's (1, 5) would take hold if
        // the turn passed too early.
        Press(4, 2);
        Press(1, 5);
        EXPECT_TRUE(Turns().turn == W::White);
        EXPECT_FALSE(Selected(4, 2));
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Turns().turn, W::Black);
    EXPECT_EQ(Turns().camera->backgroundColor, TurnHandler::kBlackBackground);
    EXPECT_NE(PawnAt(VisibleRoot(), 3, 3), nullptr);
    EXPECT_EQ(PawnAt(VisibleRoot(), 2, 2), nullptr);
}

TEST_F(CheckersTest, AContinuedCaptureCannotBeAbandoned) {
    Start(LevelMode::TWO_PLAYER);
    // The chain is (1, 1) over (2, 2) to (3, 3), then over (4, 4) to (5, 5). It ends there because
    // (6, 6) is empty, and of black's three pawns only (7, 7) is left, which gives the count of 1
    // below.
    Arrange({{1, 1, W::White}, {6, 0, W::White}, {2, 2, W::Black}, {4, 4, W::Black}, {7, 7, W::Black}});
    Play(1, 1, 3, 3);
    ASSERT_TRUE(Mover().isMoveMulticapturing);
    EXPECT_EQ(Turns().turn, W::White);
    EXPECT_TRUE(Marked(3, 3));  // two people see the pawn that must go on
    // Three ways out of the chain are tried in turn: choosing another pawn, deselecting this one,
    // and stepping aside without a capture. None may change the selection or start a motion.
    Press(6, 0);
    Press(3, 3);
    Press(2, 4);  // a plain step
    EXPECT_TRUE(Selected(3, 3));
    EXPECT_FALSE(Mover().isPawnMoving);
    Press(5, 5);
    EXPECT_TRUE(Mover().isPawnMoving);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Mover().isMoveMulticapturing);
    EXPECT_EQ(Turns().turn, W::Black);
    EXPECT_EQ(Turns().blackPawnCount, 1);
}

TEST_F(CheckersTest, AManReachingTheFarRowShowsItsCrownAndTheTurnPassesASecondLater) {
    Start(LevelMode::TWO_PLAYER);
    Arrange({{1, 6, W::White}, {0, 0, W::White}, {6, 2, W::Black}, {5, 5, W::Black}});
    Press(1, 6);
    Press(2, 7);
    // Waits for the end of the motion only. Settle would also wait for the turn to pass, and the
    // crown has to be seen while it is still white's turn.
    ASSERT_TRUE(driver->WaitUntil([] { return !Mover().isPawnMoving; }, 60));
    auto* king = PawnAt(VisibleRoot(), 2, 7)->GetComponent<PawnProperties>();
    EXPECT_TRUE(king->IsKing);
    ASSERT_TRUE(king->crown);
    EXPECT_NEAR(king->crown->transform()->eulerAngles().z, 0, 0.5f);
    EXPECT_EQ(Turns().turn, W::White);
    // 0.9 s stops just short of the one-second wait, so a turn that passes noticeably early fails
    // here.
    driver->StepSeconds(0.9);
    EXPECT_EQ(Turns().turn, W::White);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Turns().turn, W::Black);
    // black's crown is turned to face the top player
    Play(6, 2, 5, 1);
    Play(2, 7, 3, 6);
    Play(5, 1, 4, 0);
    auto* blackKing = PawnAt(VisibleRoot(), 4, 0)->GetComponent<PawnProperties>();
    ASSERT_TRUE(blackKing->crown);
    // A half turn may be reported as 180 or -180 degrees, so the sign is dropped before comparing.
    EXPECT_NEAR(std::abs(blackKing->crown->transform()->eulerAngles().z), 180, 0.5f);
}

TEST_F(CheckersTest, TheCountersShowThePawnsEachSideHasTaken) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_EQ(Turns().startingPawnCount, 12);
    // White steps to (3, 3), black steps to (4, 4), white jumps it and lands on (5, 5), and
    // black's (6, 6) jumps back over (5, 5) to (4, 4). Each side loses one pawn of twelve. The
    // text in bluetxt counts black pawns taken, the one in redtxt white pawns taken.
    Play(2, 2, 3, 3);
    Play(5, 5, 4, 4);
    Play(3, 3, 5, 5);
    EXPECT_EQ(Turns().bluetxt->text, "1");
    EXPECT_EQ(Turns().redtxt->text, "0");
    Play(6, 6, 4, 4);
    EXPECT_EQ(Turns().redtxt->text, "1");
    EXPECT_EQ(Turns().blackPawnCount, 11);
    EXPECT_EQ(Turns().whitePawnCount, 11);
}

// Each counter carries a caption saying what it counts, read the way its seat sits (against the
// computer nobody sits at the top), and counts just that: the other side's pawns gone from the
// board.
TEST_F(CheckersTest, TheCountersSayWhatTheyCount) {
    // The two-player round must come first, because the loop is left early in the round against
    // the computer.
    for (LevelMode mode : {LevelMode::TWO_PLAYER, LevelMode::VS_COMPUTER}) {
        SCOPED_TRACE(mode == LevelMode::VS_COMPUTER ? "against the computer" : "two people");
        Start(mode);
        const struct {
            const char* chip;
            const char* caption;
            const char* text;
        } rows[] = {{"player1Score", "player1ScoreCaption", "BLACK PAWNS\nTAKEN"},
                    {"player2Score", "player2ScoreCaption", "WHITE PAWNS\nTAKEN"}};
        for (const auto& row : rows) {
            engine::GameObject* caption = engine::GameObject::Find(row.caption);
            ASSERT_NE(caption, nullptr) << row.caption;
            EXPECT_EQ(caption->GetComponentInChildren<engine::Text>()->text, row.text);
            EXPECT_TRUE(testsupport::UiInsideScreen(row.caption));
            const bool chipUpsideDown = engine::GameObject::Find(row.chip)->transform()->up().y < 0;
            EXPECT_EQ(caption->transform()->up().y < 0, chipUpsideDown);
            // Character 6 of the chip's name is the player's digit, so this expects only player
            // 2's chip to be upside down, and only when a second person plays.
            EXPECT_EQ(chipUpsideDown, mode == LevelMode::TWO_PLAYER && row.chip[6] == '2');
        }
        // The moves below include black's, which the computer would choose for itself, so only the
        // captions are checked in this mode.
        if (mode == LevelMode::VS_COMPUTER) break;
        Play(2, 2, 3, 3);
        Play(5, 5, 4, 4);
        Play(3, 3, 5, 5);
        Play(6, 6, 4, 4);
        const int start = Turns().startingPawnCount;
        const auto onBoard = [](const auto& pawns) {
            // A pawn counts as taken whether its entry is null or its object is merely inactive.
            // The expected text comes from the board itself, not from the turn handler's own
            // counts: 12 at the start less 11 on the board gives "1".
            return static_cast<int>(std::count_if(pawns.begin(), pawns.end(), [](const auto& p) { return p && p->activeInHierarchy(); }));
        };
        EXPECT_EQ(Turns().bluetxt->text, std::to_string(start - onBoard(Checker(VisibleRoot()).blackPawns)));
        EXPECT_EQ(Turns().redtxt->text, std::to_string(start - onBoard(Checker(VisibleRoot()).whitePawns)));
        GameManager::Reset();
    }
}

TEST_F(CheckersTest, CountersStartFromTheSidesOwnNumberOnLargerBoards) {
    // Both settings are stored before Start so that they are in place when the scene loads. A
    // ten-wide board has five playable squares in a row, and four rows of them make the 20 pawns
    // expected below.
    Store("BoardSize", 10);
    Store("PawnRows", 4);
    Start(LevelMode::TWO_PLAYER);
    EXPECT_EQ(Turns().startingPawnCount, 20);
    EXPECT_EQ(Checker(VisibleRoot()).whitePawns.size(), 20u);
    Play(1, 3, 2, 4);  // white: rows 0-3; black: rows 6-9
    ASSERT_EQ(Turns().turn, W::Black);
    Play(6, 6, 7, 5);  // not yet in reach
    EXPECT_EQ(Turns().bluetxt->text, "0");
}

TEST_F(CheckersTest, ShortGamesEndThroughTheHubContract) {
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<std::array<int, 4>> moves;
        Player winner;
        std::array<int, 4> scores;
    };
    // In the second case black's (2, 4) jumps (1, 3) into (0, 2), the square white has just left.
    // In the third black sits in the corner (7, 7): its only neighbour (6, 6) is white and (5, 5)
    // behind it is taken, so it can neither step nor jump. White's move to (1, 1) merely hands
    // over the turn.
    const Case cases[] = {
        {"white takes black's last pawn", {{2, 2, W::White}, {3, 3, W::Black}}, {{2, 2, 4, 4}}, Player::PLAYER_1, {1, 0, 0, 0}},
        {"black takes white's last pawn", {{0, 2, W::White}, {2, 4, W::Black}}, {{0, 2, 1, 3}, {2, 4, 0, 2}}, Player::PLAYER_2,
         {0, 1, 0, 0}},
        {"black is left without a move", {{0, 0, W::White}, {6, 6, W::White}, {5, 5, W::White}, {7, 7, W::Black}},
         {{0, 0, 1, 1}}, Player::PLAYER_1, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh boot for each case keeps an earlier result from satisfying the wait, and lets
        // the count of declarations be exactly one.
        Boot(1);
        // One row of pawns on the usual eight-wide board gives four a side.
        Store("PawnRows", 1);
        Start(LevelMode::TWO_PLAYER);
        EXPECT_EQ(Turns().startingPawnCount, 4);
        Arrange(c.pieces);
        for (const auto& m : c.moves) Play(m[0], m[1], m[2], m[3]);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 120));
        EXPECT_TRUE(Result(c.winner, c.scores, 1.0f));
        EXPECT_EQ(GameManager::declarations().size(), 1u);
    }
}

// Forty moves a side in which only kings move and nothing is taken draw the game; a man's step
// or a capture starts the count again.
TEST_F(CheckersTest, FortyMovesEachWithoutProgressEndInADraw) {
    Start(LevelMode::TWO_PLAYER);
    // Each side has a king to shuttle with and a man. White's man on (6, 0) supplies the step that
    // must set the count back to 0.
    Arrange({{0, 0, W::White, true}, {6, 0, W::White}, {7, 7, W::Black, true}, {1, 7, W::Black}});
    Play(0, 0, 1, 1);
    Play(7, 7, 6, 6);
    EXPECT_EQ(Turns().movesWithoutProgress, 2);
    Play(6, 0, 7, 1);  // a man steps
    EXPECT_EQ(Turns().movesWithoutProgress, 0);
    Play(6, 6, 7, 7);
    EXPECT_EQ(Turns().movesWithoutProgress, 1);
    // the kings shuttle; the result comes with the eightieth turn without progress
    const std::array<int, 4> shuttle[4] = {{1, 1, 0, 0}, {7, 7, 6, 6}, {0, 0, 1, 1}, {6, 6, 7, 7}};
    // The count stands at 1, with white to move and the kings on (1, 1) and (7, 7), which is where
    // the shuttle begins. Even entries are white's moves and odd ones black's, and after four the
    // position repeats.
    for (int i = 0; Turns().movesWithoutProgress < TurnHandler::kDrawMoves; ++i) {
        // Checked before each move, so a draw declared ahead of the limit fails and the message
        // tells at which count.
        ASSERT_FALSE(GameManager::lastResult().has_value()) << "a result after " << Turns().movesWithoutProgress;
        const auto& m = shuttle[i % 4];
        Play(m[0], m[1], m[2], m[3]);
        // Keeps the loop finite should the count stop rising, for instance because a move was
        // refused.
        ASSERT_LT(i, TurnHandler::kDrawMoves);
    }
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 60));
    const auto& r = *GameManager::lastResult();
    EXPECT_TRUE(r.isDraw);
    EXPECT_EQ(r.scores, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(r.delay, 1.0f);
    EXPECT_EQ(GameManager::declarations().size(), 1u);
}

TEST_F(CheckersTest, WhiteWithoutAMoveAtTheStartLoses) {
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->LoadScene("Checkers"));
    driver->Step(3);
    // Set up during the count-down, so the position is in place when play begins. White's corner
    // pawn has one neighbour, (1, 1), which is black, and the landing square (2, 2) is occupied
    // too. The result has to come without a press.
    Arrange({{0, 0, W::White}, {1, 1, W::Black}, {2, 2, W::Black}});
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 400));
    EXPECT_TRUE(Result(Player::PLAYER_2, {0, 1, 0, 0}, 1.0f));
}

TEST_F(CheckersTest, TheDeveloperKeyWorksOnlyInDevelopmentBuilds) {
    Start(LevelMode::TWO_PLAYER);
    driver->PressKey(engine::KeyCode::A);
    // The flag is read while the test runs, so one test serves both kinds of build: the key gives
    // player 1 the win in one and must leave no result in the other.
    if (engine::Application::isDevelopmentBuild)
        EXPECT_TRUE(GameManager::lastResult() && GameManager::lastResult()->winner == Player::PLAYER_1);
    else
        EXPECT_FALSE(GameManager::lastResult().has_value());
}

TEST_F(CheckersTest, TheMousePlaysAndItsRightButtonAndWheelMoveTheCamera) {
    Start(LevelMode::TWO_PLAYER);
    engine::Camera* cam = engine::Camera::main();
    // The tile is projected anew at each call, so clicks still find their square after the camera
    // has been turned and moved.
    auto screenOf = [cam](int c, int r) {
        return engine::Vector2(cam->WorldToScreenPoint(Tile(VisibleRoot(), c, r)->transform()->position()));
    };
    driver->Click(screenOf(2, 2));
    EXPECT_TRUE(Selected(2, 2));
    driver->Click(screenOf(3, 3));
    EXPECT_TRUE(Mover().isPawnMoving);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Turns().turn, W::Black);

    auto* mover = cam->GetComponent<CameraMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->pitch, 180);
    // The greatest distance is the diagonal of the eight-wide board, 8 times the square root of 2,
    // about 11.31.
    EXPECT_NEAR(mover->maxDistance, 8 * 1.4142135f, 1e-4);
    // The pointer is brought to the drag's starting point before the button goes down, so the jump
    // from the last click is not part of the drag.
    driver->MouseMove({270, 480});
    driver->Step(1);
    driver->MouseButton(1, true);
    for (int i = 1; i <= 20; ++i) {
        driver->MouseMove({270.0f + 10.0f * i, 480.0f + 20.0f * i});
        driver->Step(1);
    }
    driver->MouseButton(1, false);
    driver->Step(30);
    EXPECT_GT(mover->yaw, 0);
    EXPECT_FLOAT_EQ(mover->pitch, mover->MinViewingAngle);  // a long drag stops at the limit
    auto scroll = [this](float notches) {
        for (int i = 0; i < 100; ++i) {
            // Scroll is fed anew before each frame. A hundred notches run far past either limit,
            // and the 60 frames afterwards let the camera catch up: distance must equal the limit
            // exactly, while the camera's position is only compared within 0.05.
            engine::Input::FeedScroll({0, notches});
            driver->Step(1);
        }
        driver->Step(60);
    };
    scroll(1);
    EXPECT_FLOAT_EQ(mover->distance, mover->minDistance);
    EXPECT_NEAR(cam->transform()->localPosition().z, -mover->minDistance, 0.05f);
    scroll(-1);
    EXPECT_FLOAT_EQ(mover->distance, mover->maxDistance);
    // the board still takes presses from the turned view
    driver->Click(screenOf(5, 5));
    // White has moved once, so it is black's turn and black's front pawn on (5, 5) can be
    // selected.
    EXPECT_TRUE(Selected(5, 5));
}

// ---- against the computer ----

TEST_F(CheckersTest, InATwoPlayerGameTheShadowBoardIsInactive) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_NE(ShadowRoot(), nullptr);
    EXPECT_FALSE(ShadowRoot()->activeInHierarchy());
    EXPECT_FALSE(VisibleRoot()->GetComponent<CPUPlayer>()->enabled());
    Play(2, 2, 3, 3);
    // No move tree may exist even after a move, so a game between two people does no work for the
    // computer player.
    EXPECT_FALSE(ShadowRoot()->GetComponent<MoveTreeBuilder>()->moveTree);
}

TEST_F(CheckersTest, AWhiteCaptureSequenceIsMirroredStepByStep) {
    Start(LevelMode::VS_COMPUTER);
    // White's chain runs from (1, 1) over (2, 2) and (4, 4) to (5, 5). The black pawns on (7, 7)
    // and (5, 7) survive it, so the computer has something to answer with.
    Arrange({{1, 1, W::White}, {6, 0, W::White}, {2, 2, W::Black}, {4, 4, W::Black}, {7, 7, W::Black}, {5, 7, W::Black}});
    auto* builder = ShadowRoot()->GetComponent<MoveTreeBuilder>();
    Press(1, 1);
    Press(3, 3);
    // mirrored before the visible board shows it
    EXPECT_FALSE(PawnAt(ShadowRoot(), 2, 2));
    EXPECT_TRUE(PawnAt(ShadowRoot(), 3, 3));
    ASSERT_TRUE(builder->moveTree);
    // The tree's root stands for the position after the first jump, with the capture of (4, 4)
    // still owed. After the second jump the flag must be off and the root must have children.
    EXPECT_TRUE(builder->moveTree->Value().IsMulticapturing);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Snapshot(VisibleRoot()), Snapshot(ShadowRoot()));
    EXPECT_FALSE(Marked(3, 3));  // no marker for a continued capture against the computer
    Press(5, 5);
    EXPECT_FALSE(builder->moveTree->Value().IsMulticapturing);
    EXPECT_FALSE(builder->moveTree->Children().empty());
    // Black's turn is awaited first. The wait for white's turn below then means that the computer
    // has answered, and not that white's own turn is still running.
    ASSERT_TRUE(driver->WaitUntil([] { return Turns().turn == W::Black; }, 120));
    EXPECT_EQ(Turns().camera->backgroundColor, TurnHandler::kBlackBackground);
    ASSERT_TRUE(driver->WaitUntil([] { return Turns().turn == W::White && Turns().isAllowClick; }, 200));
    EXPECT_EQ(Snapshot(VisibleRoot()), Snapshot(ShadowRoot()));
}

TEST_F(CheckersTest, ABlackThreeJumpSequenceIsThreeChoicesEachWithItsMotionAndPause) {
    Start(LevelMode::VS_COMPUTER);
    // Once white has stepped aside to (1, 3), black's (7, 7) jumps (6, 6), (4, 4) and (2, 2),
    // landing on (5, 5), (3, 3) and (1, 1). White keeps one pawn of four.
    Arrange({{6, 6, W::White}, {4, 4, W::White}, {2, 2, W::White}, {0, 2, W::White}, {7, 7, W::Black}});
    // the computer answers inside the end of white's turn: watch from the press on
    Press(0, 2);
    Press(1, 3);
    std::vector<double> jumps;
    int white = Turns().whitePawnCount;
    double t = 0;
    // The condition doubles as a probe: at each check it adds a frame's time and notes the moment
    // when white's count falls. It cannot hold at once, because the press that starts white's
    // motion also closes the click gate.
    ASSERT_TRUE(driver->WaitUntil(
        [&] {
            t += driver->frameSeconds;
            if (Turns().whitePawnCount != white) {
                white = Turns().whitePawnCount;
                jumps.push_back(t);
            }
            return Turns().turn == W::White && Turns().isAllowClick;
        },
        400));
    ASSERT_EQ(jumps.size(), 3u);
    // Successive captures must be at least a motion and a capture pause apart. The 0.05 s allows
    // for times being read in whole frames.
    EXPECT_GE(jumps[1] - jumps[0], PawnMover::kMoveTime + PawnMover::kCaptureWait - 0.05);
    EXPECT_GE(jumps[2] - jumps[1], PawnMover::kMoveTime + PawnMover::kCaptureWait - 0.05);
    EXPECT_NE(PawnAt(VisibleRoot(), 1, 1), nullptr);
    EXPECT_EQ(Snapshot(VisibleRoot()), Snapshot(ShadowRoot()));
}

TEST_F(CheckersTest, ABlackManCrownedByACaptureIsAKingOnBothBoards) {
    Start(LevelMode::VS_COMPUTER);
    // Black's (3, 3) stands behind (2, 2) and so keeps white's (1, 1) from capturing it. That
    // leaves white free to play (6, 0), after which (2, 2) jumps (1, 1) into (0, 0), black's far
    // row.
    Arrange({{1, 1, W::White}, {6, 0, W::White}, {2, 2, W::Black}, {3, 3, W::Black}});
    Play(6, 0, 7, 1);
    ASSERT_TRUE(driver->WaitUntil([] { return Turns().turn == W::White && Turns().isAllowClick; }, 200));
    ASSERT_NE(PawnAt(VisibleRoot(), 0, 0), nullptr);
    EXPECT_TRUE(PawnOf(PawnAt(VisibleRoot(), 0, 0))->GetIsKing());
    EXPECT_TRUE(PawnOf(PawnAt(ShadowRoot(), 0, 0))->GetIsKing());
}

TEST_F(CheckersTest, WithoutAMoveTheComputerForfeitsAndWhiteWinsAfterASecond) {
    Start(LevelMode::VS_COMPUTER);
    Arrange({{0, 0, W::White}, {6, 6, W::White}, {5, 5, W::White}, {7, 7, W::Black}});
    Play(0, 0, 1, 1);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 120));
    EXPECT_TRUE(Result(Player::PLAYER_1, {1, 0, 0, 0}, 1.0f));
    // the computer's own test: an empty tree forfeits for the side to move
    Boot(1);
    Start(LevelMode::VS_COMPUTER);
    // With the tree emptied and the turn set by hand, DoCPUMove is called directly. The result is
    // checked without a step in between, so the forfeit must be declared within that call.
    ShadowRoot()->GetComponent<MoveTreeBuilder>()->moveTree.reset();
    Turns().turn = W::Black;
    VisibleRoot()->GetComponent<CPUPlayer>()->DoCPUMove();
    EXPECT_TRUE(Result(Player::PLAYER_1, {1, 0, 0, 0}, 1.0f));
    // the result ends in the game-over dialog
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(CheckersTest, AFullGameAgainstTheComputerKeepsBothBoardsEqual) {
    Store("PawnRows", 2);
    Start(LevelMode::VS_COMPUTER);
    int whiteMoves = 0;
    // The limit of 200 white moves keeps a game that never ends from hanging the test. Reaching it
    // fails the check for a result after the loop.
    while (GameManager::IsPlaying() && whiteMoves < 200) {
        // The end of the game is part of the condition, because white may never get another turn.
        // The boards are compared only at rest, with no pawn moving and clicks open.
        ASSERT_TRUE(driver->WaitUntil(
            [] { return !GameManager::IsPlaying() || (Turns().turn == W::White && Turns().isAllowClick && !Mover().isPawnMoving); },
            600));
        if (!GameManager::IsPlaying()) break;
        ASSERT_EQ(Snapshot(VisibleRoot()), Snapshot(ShadowRoot())) << "after white move " << whiteMoves;
        // a person who takes the first move the rules allow, the pawn that must go on first
        MoveChecker& rules = Checker(VisibleRoot());
        // Asked for the whole side: if one pawn can capture, no other may make a plain step. Pawns
        // without a capture then yield no targets and are passed over.
        const bool capture = rules.PawnsHaveCapturingMove(W::White);
        engine::GameObject* pawn = Mover().isMoveMulticapturing ? Mover().lastClickedPawn.get() : nullptr;
        std::vector<TileIndex> targets;
        // In a continued capture the targets are filled here, so the search below stops at its
        // first pass and the pawn stays the one that must go on.
        if (pawn) targets = rules.GetPawnCapturingMoves(pawn);
        for (const auto& p : rules.whitePawns) {
            if (!targets.empty()) break;
            if (!IsInPlay(p)) continue;
            targets = capture ? rules.GetPawnCapturingMoves(p.get()) : rules.GetPawnNoncapturingMoves(p.get());
            if (!targets.empty()) pawn = p.get();
        }
        ASSERT_NE(pawn, nullptr);
        const TileIndex from = PawnOf(pawn)->GetTileIndex();
        // The move number picks the target, which varies the game without chance: with two
        // targets, moves 0, 1 and 2 take the first, the second and the first again.
        const TileIndex to = targets[static_cast<size_t>(whiteMoves) % targets.size()];
        // A pawn in the middle of a capture is still selected, so only its target is pressed.
        if (!Mover().isMoveMulticapturing) Press(from.Column, from.Row);
        Press(to.Column, to.Row);
        ASSERT_TRUE(Mover().isPawnMoving) << from.Column << "," << from.Row << " -> " << to.Column << "," << to.Row;
        ++whiteMoves;
    }
    ASSERT_TRUE(GameManager::lastResult().has_value());
    EXPECT_FALSE(GameManager::lastResult()->isDraw);
    // the result ends in the game-over dialog
    gameovertest::ExpectGameOverDialog(*driver);
}

// The banner ad strip along the bottom edge covers no tile or pawn of the smallest, the usual and
// the largest board, on the window's shape and on a tall phone.
TEST_F(CheckersTest, EveryBoardSizeClearsTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens)
        for (int size : {6, 8, 10}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", board " + std::to_string(size));
            Boot(1);
            // The screen is set after Boot, which starts the driver afresh, and before Start, so
            // that the scene is laid out for this size.
            driver->SetScreen(w, h);
            Store("BoardSize", size);
            // A fatal assertion inside Start returns from Start alone. The macro ends this test as
            // well, so the checks below do not run on a scene that failed to start.
            ASSERT_NO_FATAL_FAILURE(Start(LevelMode::TWO_PLAYER));
            const auto drawn = VisibleRoot()->GetComponentsInChildren<engine::Renderer>();
            // More renderers than squares, above 36 on the smallest board and above 100 on the
            // largest, shows that pieces are drawn too and that the loop below does not pass on an
            // empty list.
            EXPECT_GT(drawn.size(), static_cast<size_t>(size * size));
            for (const engine::Renderer* r : drawn)
                EXPECT_TRUE(testsupport::ClearOfBannerStrip(r));
        }
}

}  // namespace
// On phones narrower than 9:16 the board of every size and the buttons stay inside the screen.
TEST_F(CheckersTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Each size is tried on each screen, since a view that holds six columns may still cut off
        // ten. The two traces name the pair that failed.
        for (int size : {6, 8, 10}) {
            SCOPED_TRACE("board " + std::to_string(size));
            Boot(1);
            driver->SetScreen(w, h);
            Store("BoardSize", size);
            ASSERT_NO_FATAL_FAILURE(Start(LevelMode::TWO_PLAYER));
            // The board is checked through its root object and the buttons separately, so either
            // can fail on its own.
            testsupport::ExpectDrawnInsideScreen(VisibleRoot());
            testsupport::ExpectButtonsInsideScreen();
        }
    }
}

}  // namespace checkers_test
