// The reversi scene, driven headless through taps and clicks and observed through the hub's
// game contract, the scoreboard labels, the discs and the camera.
#include "games/board/reversi/BoardScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/board/reversi/Disc.h"
#include "games/board/reversi/SceneValues.h"
#include "games/board/reversi/scene.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/board/reversi/rules/BoardPicture.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"
#include "tests/support/ScreenPicture.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Reversi;

namespace {

// Compares channel by channel, alpha included, with a strict limit. At the default eps of 0.01 two
// steps of 255 (0.0078) still match and three (0.0118) do not.
bool SameColor(engine::Color a, engine::Color b, float eps = 0.01f) {
    return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps &&
           std::fabs(a.a - b.a) < eps;
}

// Prints squares as (row,column), the order in which Move is written, so a failing trace can be
// pasted back into a move list after swapping the brackets.
std::string Show(const std::vector<Move>& moves) {
    std::string s;
    for (const Move& m : moves) s += "(" + std::to_string(m.row) + "," + std::to_string(m.column) + ")";
    return s;
}

// Holds one driver and the board of the scene loaded last. A test calls Load to look at the scene
// during the count-down, or LoadAndStart to begin with play open, then acts through taps and reads
// the board's fields directly. The hub's state is static, so a test that loads more than one scene
// calls GameManager::Reset before each further load.
class ReversiSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This hook is static and turns world points into screen points through the main camera;
        // the tests aim at squares in world units, so it has to be set before the first tap.
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        GameManager::Reset();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        RegisterReversi();
    }
    void TearDown() override {
        GameManager::Reset();
        // A test may have installed a play hook that captures its own local variables by
        // reference. Emptying the hooks here keeps a later sound from calling into variables that
        // no longer exist.
        Orvex::AudioAgent::Ops() = {};
    }

    // The mode and the level name are set before the scene loads, since the scene is expected to
    // follow the mode. A failed ASSERT only leaves this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null or outdated board.
    void Load(LevelMode mode) {
        GameManager::levelMode = mode;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        board = engine::FindObjectOfType<BoardScript>();
        ASSERT_NE(board, nullptr);
    }
    void LoadAndStart(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(Load(mode));
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 200));
        driver.Step(1);
    }

    // Move names the row first, but the row gives y and the column gives x: square (2,4) lies at x
    // 0.5, y -1.5 from the board's centre. The board's own position is added, so taps still hit if
    // the board is moved in the scene.
    engine::Vector3 SquareWorld(Move m) const {
        return board->transform()->position() + BoardScript::SquarePosition(m.row, m.column);
    }
    void TapSquare(Move m) { driver.TapWorld(SquareWorld(m)); }
    void ClickSquare(Move m) { driver.Click(driver.WorldToScreen(SquareWorld(m))); }

    // Waits for a person's turn with its markers, checks that `m` is legal there and taps it.
    // A pass may move the turn on by two when `mayPass` is set.
    void PlayPersonMove(Move m, bool mayPass = false) {
        // The wait also stops at the end of the game, so a script that runs too long fails at once
        // on the next line and does not use up the whole wait first.
        ASSERT_TRUE(driver.WaitUntil([&] { return board->gameEnded || (!board->IsComputerTurn() && board->posMovesShown); }, 200));
        ASSERT_FALSE(board->gameEnded);
        // This is a reference to the board's live list, which changes with the placement. It may
        // only be read before the tap.
        const auto& legal = board->currentValidMoves;
        ASSERT_NE(std::find(legal.begin(), legal.end(), m), legal.end()) << Show({m}) << " not in " << Show(legal);
        // The number has to be read before the tap, which places within the call. A plain
        // placement raises it by one; if the opponent then has to pass it rises by two, for
        // example from 11 to 13, which leaves the same side to move.
        const int before = board->turnNumber;
        TapSquare(m);
        const bool placed = board->turnNumber == before + 1 || (mayPass && board->turnNumber == before + 2);
        ASSERT_TRUE(placed) << "the tap on " << Show({m}) << " placed nothing";
    }

    // Finds the seat's label by name and reads the first Text on or under it. A missing object
    // gives a bracketed message and not a null, so the failed comparison itself says which part
    // was not found.
    std::string ScoreText(const std::string& seatLabel) {
        engine::GameObject* hud = engine::GameObject::Find("Scoreboard");
        if (!hud) return "<no scoreboard>";
        engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(hud->transform(), seatLabel);
        if (!t) return "<no " + seatLabel + ">";
        auto* text = t->gameObject()->GetComponentInChildren<engine::Text>();
        return text ? text->text : "<no label>";
    }

    // Null stands both for an empty square and for an object without a Disc. Callers that expect a
    // picture compare it with an entry of listColor, so either case fails there.
    engine::SpritePtr PictureAt(int row, int column) {
        auto& go = board->boardGameObjects[row][column];
        if (!go) return nullptr;
        auto* d = go->GetComponent<Disc>();
        return d ? d->picture() : nullptr;
    }

    testsupport::Driver driver;
    // Belongs to the loaded scene and is looked up again by each Load. Any copy of this pointer,
    // or of a pointer reached through it, is out of date once another scene loads.
    BoardScript* board = nullptr;
};

// ---- the set-up ----

TEST_F(ReversiSceneTest, SetUpShowsTheStartAndBlacksMarkers) {
    // Only Load is used, so the checks down to the count-down see the board before play opens: the
    // discs and black's markers must already be there.
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    // The count starts at 4, the number of discs set up. Its parity names the side to move: even
    // is black, odd is white. So the first placement, at 4, is black's and leaves 5 for white.
    EXPECT_EQ(board->turnNumber, 4);
    EXPECT_TRUE(board->gameStarted);
    EXPECT_FALSE(board->gameEnded);
    // picture is an index into listColor: 0 is black's disc, 1 is white's, and the markers further
    // down use 2.
    struct Square { int row, column; BoardSpace space; size_t picture; };
    const Square start[] = {{3, 3, BoardSpace::BLACK, 0}, {4, 4, BoardSpace::BLACK, 0},
                            {4, 3, BoardSpace::WHITE, 1}, {3, 4, BoardSpace::WHITE, 1}};
    for (const auto& s : start) {
        SCOPED_TRACE(Show({{s.row, s.column}}));
        EXPECT_EQ(board->board[s.row][s.column], s.space);
        ASSERT_TRUE(board->boardGameObjects[s.row][s.column]);
        EXPECT_EQ(PictureAt(s.row, s.column), board->listColor[s.picture]);
        const engine::Vector3 p = board->boardGameObjects[s.row][s.column]->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.x, s.column - 3.5f);
        EXPECT_FLOAT_EQ(p.y, s.row - 3.5f);
    }
    EXPECT_EQ(BoardRules::CountDiscs(board->board, BoardSpace::EMPTY), 60);

    // the markers: black's legal moves in row order, tinted and shrunk
    const std::vector<Move> first = {{2, 4}, {3, 5}, {4, 2}, {5, 3}};
    // The comparison includes the order. Each square closes a line over one white disc: from (2,4)
    // black captures (3,4) against its own disc on (4,4), and from (5,3) it captures (4,3) against
    // (3,3).
    EXPECT_EQ(board->currentValidMoves, first);
    ASSERT_TRUE(board->posMovesShown);
    // The markers are matched to the moves by index in the loop below, so their number is asserted
    // first to keep the index in range.
    ASSERT_EQ(board->possibleMovesArray.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* marker = board->possibleMovesArray[i].get();
        ASSERT_NE(marker, nullptr);
        const engine::Vector3 p = marker->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.x, first[i].column - 3.5f);
        EXPECT_FLOAT_EQ(p.y, first[i].row - 3.5f);
        const engine::Vector3 s = marker->transform()->localScale();
        EXPECT_FLOAT_EQ(s.x, 0.4f);
        EXPECT_FLOAT_EQ(s.y, 0.4f);
        EXPECT_FLOAT_EQ(s.z, 0);
        auto* sr = marker->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sr, nullptr);
        EXPECT_EQ(sr->sprite, board->listColor[2]);
        EXPECT_TRUE(SameColor(sr->color, engine::Color(1, 235 / 255.f, 4 / 255.f, 1)));
    }

    // the count-down opens the game; then both seats show 2 and nobody is a computer
    EXPECT_FALSE(GameManager::IsPlaying());
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 200));
    EXPECT_GT(engine::Time::time, 1.0);  // the hub's count-down takes its seconds
    driver.Step(2);
    EXPECT_EQ(ScoreText("player1Score"), "2");
    EXPECT_EQ(ScoreText("player2Score"), "2");
    EXPECT_FALSE(board->isPlayerTwoAI);
    EXPECT_FALSE(board->playWithBot);
    // No player object exists for either seat when both are people; the computer's game is the one
    // that fills playerTwoScript.
    EXPECT_EQ(board->playerOneScript, nullptr);
    EXPECT_EQ(board->playerTwoScript, nullptr);
}

TEST_F(ReversiSceneTest, ModeDecidesTheComputerSide) {
    struct Case { LevelMode mode; bool computerWhite; };
    const Case cases[] = {{LevelMode::VS_COMPUTER, true}, {LevelMode::TWO_PLAYER, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // SetUp runs once per test and not once per case, so each case clears the hub itself
        // before it loads the scene again with another mode.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(c.mode));
        EXPECT_EQ(board->isPlayerTwoAI, c.computerWhite);
        EXPECT_EQ(board->playWithBot, c.computerWhite);
        // The person holds black in both modes, so the first seat never gets a computer player
        // here.
        EXPECT_FALSE(board->isPlayerOneAI);
        EXPECT_EQ(board->playerOneScript, nullptr);
        ASSERT_EQ(board->playerTwoScript != nullptr, c.computerWhite);
        if (c.computerWhite) {
            EXPECT_EQ(board->playerTwoScript->color, 2);
            // Checks the concrete class behind the base pointer, so putting another kind of player
            // in the seat fails here even if it plays legal moves.
            EXPECT_NE(dynamic_cast<NegamaxABAI*>(board->playerTwoScript.get()), nullptr);
        }
    }
}

// ---- taps ----

TEST_F(ReversiSceneTest, TapsOffTheBoardOrOnIllegalSquaresDoNothing) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    // These copies are Refs, which test false once their object is destroyed. Together with the
    // comparison in the loop they tell markers that were left alone from markers that were removed
    // and built again on the same squares.
    const std::vector<engine::Ref<engine::GameObject>> markers = board->possibleMovesArray;
    const Board before = board->board;
    // The first four points are plain world positions, while the others go through SquareWorld.
    // Squares are one unit wide with centres from -3.5 to 3.5, so a board centred on the origin
    // ends at 4 and the point at 4.3 is just outside it.
    struct Case { const char* what; engine::Vector3 world; };
    const Case cases[] = {
        {"right of the board", {4.3f, 0.2f, 0}},
        {"above the board", {0.2f, 4.4f, 0}},
        {"below the left corner", {-4.2f, -4.2f, 0}},
        {"far away", {0, 7.5f, 0}},
        {"an empty corner", SquareWorld({0, 0})},
        {"a black disc", SquareWorld({3, 3})},
        {"a white disc", SquareWorld({3, 4})},
        {"an empty square next to the discs", SquareWorld({2, 3})},
    };
    // All cases run in one scene without a reload, which works because none of them may change
    // anything. The last one, (2,3), is empty but captures nothing: diagonally it meets white on
    // (3,4) and then the empty (4,5), with no black disc to close the line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver.TapWorld(c.world);
        driver.Step(2);
        EXPECT_EQ(board->turnNumber, 4);
        EXPECT_EQ(board->board, before);
        ASSERT_EQ(board->possibleMovesArray.size(), markers.size());
        for (size_t i = 0; i < markers.size(); ++i) {
            EXPECT_TRUE(markers[i]);
            EXPECT_EQ(board->possibleMovesArray[i], markers[i]);
        }
    }
}

TEST_F(ReversiSceneTest, TapAndClickBothPlace) {
    struct Case { const char* input; bool click; };
    const Case cases[] = {{"tap", false}, {"click", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
        // Black's markers are copied before the move, because the board's own array holds white's
        // markers afterwards.
        const std::vector<engine::Ref<engine::GameObject>> markers = board->possibleMovesArray;
        if (c.click)
            ClickSquare({2, 4});
        else
            TapSquare({2, 4});
        // Read with no further step: the placement and its captures must be complete when the tap
        // or click returns.
        EXPECT_EQ(board->turnNumber, 5);
        EXPECT_EQ(board->board[2][4], BoardSpace::BLACK);
        EXPECT_EQ(board->board[3][4], BoardSpace::BLACK);
        // The old markers get one more step before their Refs are expected to be empty.
        driver.Step(1);
        for (const auto& m : markers) EXPECT_FALSE(m) << "a marker of black's turn survived";
        // white's markers are up for white's turn
        EXPECT_TRUE(board->posMovesShown);
        EXPECT_EQ(board->possibleMovesArray.size(), board->currentValidMoves.size());
    }
}

// ---- placing and flipping ----

TEST_F(ReversiSceneTest, CapturedDiscsCountAtOnceAndTurnLater) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    const engine::SpritePtr black = board->listColor[0];
    const engine::SpritePtr white = board->listColor[1];
    TapSquare({2, 4});
    // Taken right after the tap, as the zero point for timing the turn of the captured disc.
    const double placedAt = engine::Time::time;
    // the board, the scores and the next legal moves already use the new colour
    EXPECT_EQ(board->board[3][4], BoardSpace::BLACK);
    // blueScore counts black's discs and redScore white's. Black goes from 2 to 4, with one disc
    // placed and one captured, and white from 2 to 1.
    EXPECT_EQ(board->blueScore, 4);
    EXPECT_EQ(board->redScore, 1);
    // The second argument is a turn number, and 5 is odd, so this asks for white's moves on the
    // changed board.
    EXPECT_EQ(board->currentValidMoves, BoardRules::GetValidMoves(board->board, 5));
    EXPECT_EQ(ScoreText("player1Score"), "4");
    EXPECT_EQ(ScoreText("player2Score"), "1");
    EXPECT_EQ(PictureAt(2, 4), black);
    // the picture turns later: edge-on after 0.25 + 0.1 s, flat again 0.1 s after that
    EXPECT_EQ(PictureAt(3, 4), white);
    // Kept so that the rotation of this same object can be read after its picture has changed.
    engine::Transform* flipped = board->boardGameObjects[3][4]->transform();
    ASSERT_TRUE(driver.WaitUntil([&] { return PictureAt(3, 4) == black; }, 60));
    const double turnedAfter = engine::Time::time - placedAt;
    EXPECT_GT(turnedAfter, 0.3);
    // The picture is due at 0.35 s, and three frames are allowed for the delay and the turn
    // landing on frame boundaries. The lower limit of 0.3 rules out a picture that changes when
    // the delay ends, before the disc is edge-on.
    EXPECT_LT(turnedAfter, 0.35 + 3 * driver.frameSeconds);
    // The second half of the turn takes 0.1 s, so after 0.2 s more the disc must be flat, with its
    // angle back near zero and not left at the edge.
    driver.StepSeconds(0.2);
    EXPECT_EQ(PictureAt(3, 4), black);
    EXPECT_NEAR(std::fabs(flipped->localEulerAngles().y), 0, 0.5f);
    // an unflipped white disc keeps its picture
    EXPECT_EQ(PictureAt(4, 3), white);
}

TEST_F(ReversiSceneTest, PlacementAndFlipSounds) {
    std::vector<engine::Component*> played;
    // Installed before the scene loads, so any sound made while the first four discs are set up
    // would be recorded too. The check for an empty list below depends on that order.
    Orvex::AudioAgent::Ops().play = [&](engine::Component* c) { played.push_back(c); };
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    // Both sounds must exist before they are counted: the count compares pointers, so a missing
    // sound would be looked for as null.
    ASSERT_TRUE(board->tap);
    ASSERT_TRUE(board->eat);
    EXPECT_TRUE(played.empty()) << "the set-up discs are placed silently";
    auto count = [&](const engine::Ref<engine::Component>& sound) {
        return static_cast<int>(std::count(played.begin(), played.end(), sound.get()));
    };
    // the placement sound at once, one flip sound per captured disc when the discs turn
    const Move moves[] = {{2, 4}, {2, 3}, {2, 2}, {1, 3}, {4, 2}};  // the last two capture two discs each
    // The moves run in one game, so each depends on those before it. The fourth, white on (1,3),
    // turns (2,3) and (3,3) against white's disc on (4,3) and must therefore give two flip sounds.
    for (const Move& m : moves) {
        SCOPED_TRACE(Show({m}));
        played.clear();
        // The mover and the old board are saved before the tap, which passes the turn on and
        // changes the squares.
        const BoardSpace mover = MoverOf(board->turnNumber);
        const Board before = board->board;
        ASSERT_NO_FATAL_FAILURE(PlayPersonMove(m));
        // Counts the squares that held the other colour before and hold the mover's now. The newly
        // placed disc is left out because its square was empty, so the result is the number of
        // flips alone.
        int captured = 0;
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                captured += before[row][column] != BoardSpace::EMPTY && board->board[row][column] == mover &&
                            before[row][column] != mover;
        ASSERT_GT(captured, 0);
        EXPECT_EQ(count(board->tap), 1);
        EXPECT_EQ(count(board->eat), 0);
        // Goes just past the delay, when the discs begin to turn. It also makes sure that no flip
        // sound of this move is still to come when the next pass clears the list.
        driver.StepSeconds(BoardScript::kFlipDelay + 0.05);
        EXPECT_EQ(count(board->eat), captured);
        EXPECT_EQ(count(board->tap), 1);
    }
}

TEST_F(ReversiSceneTest, TheCameraTakesTheColourOfTheSideToMove) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // Black, the first seat, is to move when play opens, so the background must show its colour
    // before any move is made.
    EXPECT_TRUE(SameColor(cam->backgroundColor, Theme::GetColor(Player::PLAYER_1)));
    struct Case { Move move; Player next; };
    const Case cases[] = {{{2, 4}, Player::PLAYER_2}, {{2, 3}, Player::PLAYER_1}, {{2, 2}, Player::PLAYER_2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Show({c.move}));
        ASSERT_NO_FATAL_FAILURE(PlayPersonMove(c.move));
        // the banner of the side to move shows; the board's tint and the banner's both end on
        // the side's colour
        ASSERT_TRUE(UIPlayersTurn::instance);
        // Exactly one of the two banners may show after an ordinary move; the one for the side
        // that has just moved must be off.
        engine::Image* shown = c.next == Player::PLAYER_1 ? UIPlayersTurn::instance->player1Turn.get()
                                                          : UIPlayersTurn::instance->player2Turn.get();
        engine::Image* hidden = c.next == Player::PLAYER_1 ? UIPlayersTurn::instance->player2Turn.get()
                                                           : UIPlayersTurn::instance->player1Turn.get();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(hidden, nullptr);
        EXPECT_TRUE(shown->gameObject()->activeInHierarchy());
        EXPECT_FALSE(hidden->gameObject()->activeInHierarchy());
        // Waits for the longer of the two tints and a little more. Reading earlier could catch a
        // blend of both seats' colours.
        driver.StepSeconds(std::max(BoardScript::kCameraTintTime, UIPlayersTurn::kCameraTintTime) + 0.1);
        EXPECT_TRUE(SameColor(cam->backgroundColor, Theme::GetColor(c.next)));
    }
    // Ties these two hex strings to the theme: F07F6D reads as 240, 127, 109, and a seat colour
    // changed in the theme alone fails here.
    EXPECT_TRUE(SameColor(BoardScript::HexToColor("6DB6F0"), Theme::GetColor(Player::PLAYER_1)));
    EXPECT_TRUE(SameColor(BoardScript::HexToColor("F07F6D"), Theme::GetColor(Player::PLAYER_2)));
}

TEST_F(ReversiSceneTest, HexToColor) {
    struct Case { const char* hex; engine::Color color; };
    const Case cases[] = {
        {"000000", {0, 0, 0, 1}},
        {"FFFFFF", {1, 1, 1, 1}},
        {"F07F6D", {240 / 255.f, 127 / 255.f, 109 / 255.f, 1}},
        {"6db6f0", {109 / 255.f, 182 / 255.f, 240 / 255.f, 1}},
        {"12345", {1, 1, 1, 1}},      // too short: white
        {"00000000", {1, 1, 1, 1}},   // eight digits are no six-digit colour
        {"GG0000", {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        // One step of 255 is about 0.0039, so with a limit of 0.002 a channel that is off by a
        // single step already fails.
        EXPECT_TRUE(SameColor(BoardScript::HexToColor(c.hex), c.color, 0.002f));
    }
}

// ---- whole games between two persons ----

struct ScriptedGame {
    const char* name;
    // Both sides' placements in playing order, with no entry for a pass. After a pass two
    // neighbouring entries belong to the same side.
    std::vector<Move> moves;
    // When this is set the winner is not compared, only the draw flag and the scores.
    bool draw;
    Player winner;
    // Discs left at the end, black first, which are also the declared scores of seats one and two.
    // Each placement adds one disc to the first four, so 10 moves must end with 14 in all and 58
    // moves with 62. None of these games fills the board.
    int black, white;
    int passes;
};

TEST_F(ReversiSceneTest, ScriptedGamesEndWithTheirKnownResult) {
    const ScriptedGame games[] = {
        {"black passes at 8-4 and white wins 20-1 at the real end", kGameWithAPass, false, Player::PLAYER_2, 1, 20, 1},
        {"white wipes black out 14-0",
         {{2, 4}, {2, 3}, {1, 2}, {2, 5}, {2, 2}, {2, 1}, {3, 5}, {4, 5}, {1, 3}, {0, 3}}, false, Player::PLAYER_2, 0,
         14, 0},
        {"white passes at 7-7 and the board ends in a draw at 31-31",
         {{2, 4}, {4, 5}, {5, 6}, {4, 6}, {3, 6}, {2, 7}, {5, 2}, {4, 7}, {5, 4}, {6, 7}, {4, 2}, {5, 1}, {2, 2}, {3, 2}, {1, 4},
          {1, 2}, {6, 0}, {2, 5}, {3, 5}, {0, 3}, {6, 4}, {4, 1}, {0, 4}, {5, 0}, {4, 0}, {0, 5}, {1, 1}, {1, 5}, {0, 6}, {2, 3},
          {0, 1}, {1, 6}, {5, 3}, {6, 1}, {7, 1}, {3, 0}, {2, 6}, {1, 7}, {2, 1}, {7, 0}, {3, 1}, {5, 5}, {6, 6}, {1, 0}, {0, 2},
          {7, 6}, {6, 5}, {7, 5}, {6, 2}, {2, 0}, {5, 7}, {7, 2}, {7, 3}, {3, 7}, {0, 7}, {6, 3}, {1, 3}, {7, 4}},
         true, Player::PLAYER_5, 31, 31, 1},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.name);
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
        for (const Move& m : g.moves) {
            // A pass is allowed on any move here, because the table gives only how many passes a
            // game has, and that number is checked at the end.
            ASSERT_NO_FATAL_FAILURE(PlayPersonMove(m, true));
            // This holds after the last move as well, since the result is declared one step later
            // and not within the tap.
            ASSERT_TRUE(GameManager::declarations().empty()) << "a result while the game is still open";
        }
        // neither side can move: the game ends in the next frame
        EXPECT_TRUE(board->currentValidMoves.empty());
        // Adding one to the turn number flips its parity and so asks for the other side's moves.
        // With both lists empty the game is over, even with squares still free.
        EXPECT_TRUE(BoardRules::GetValidMoves(board->board, board->turnNumber + 1).empty());
        // Having no move on both sides ends the game and adds nothing to passes: the 14-0 game
        // finishes with 0.
        EXPECT_EQ(board->passes, g.passes);
        driver.Step(1);
        EXPECT_TRUE(board->gameEnded);
        ASSERT_EQ(GameManager::declarations().size(), 1u);
        ASSERT_TRUE(GameManager::lastResult().has_value());
        const GameResult& r = *GameManager::lastResult();
        EXPECT_EQ(r.isDraw, g.draw);
        if (!g.draw) {
            EXPECT_EQ(r.winner, g.winner);
        }
        EXPECT_EQ(r.scores, (std::array<int, 4>{g.black, g.white, 0, 0}));
        EXPECT_FLOAT_EQ(r.delay, 1.5f);
        EXPECT_FALSE(r.force4Player);
        EXPECT_EQ(board->blueScore, g.black);
        EXPECT_EQ(board->redScore, g.white);
        EXPECT_EQ(ScoreText("player1Score"), std::to_string(g.black));
        EXPECT_EQ(ScoreText("player2Score"), std::to_string(g.white));
        // the dialog step comes 1.5 s later
        EXPECT_EQ(GameManager::presentedCount(), 0);
        // The two waits close in on the delay: nothing is presented after 1.4 s, and exactly one
        // result after 1.6 s.
        driver.StepSeconds(1.4);
        EXPECT_EQ(GameManager::presentedCount(), 0);
        driver.StepSeconds(0.2);
        EXPECT_EQ(GameManager::presentedCount(), 1);
        // nothing moves any more; every disc shows its square's colour
        const int turn = board->turnNumber;
        // In the second and third games this corner was never played and is still empty, so the
        // tap there reaches a free square and must still place nothing.
        TapSquare({0, 0});
        driver.StepSeconds(1);
        EXPECT_EQ(board->turnNumber, turn);
        EXPECT_EQ(GameManager::declarations().size(), 1u);
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column) {
                const BoardSpace s = board->board[row][column];
                if (s == BoardSpace::EMPTY) {
                    EXPECT_FALSE(board->boardGameObjects[row][column]);
                } else {
                    EXPECT_EQ(PictureAt(row, column), board->listColor[s == BoardSpace::BLACK ? 0 : 1])
                        << Show({{row, column}});
                }
            }
        gameovertest::ExpectGameOverDialog(driver);  // a black win, a white win or a draw
    }
}

TEST_F(ReversiSceneTest, APassIsShownAndTheSameSidePlaysAgain) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    // The last of these moves leaves black without an answer, which raises the turn number by two;
    // without the true flag PlayPersonMove would report that as a failed tap.
    for (size_t i = 0; i < kMovesBeforeThePass; ++i) ASSERT_NO_FATAL_FAILURE(PlayPersonMove(kGameWithAPass[i], true));
    // black had no move: white is to move again, and black's banner says it passed
    EXPECT_TRUE(board->lastTurnPassed);
    EXPECT_EQ(MoverOf(board->turnNumber), BoardSpace::WHITE);
    engine::Transform* hud = engine::GameObject::Find("PlayersTurn")->transform();
    auto bannerText = [&](const char* name) -> std::string {
        engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(hud, name);
        // A banner that is switched off keeps its text, so its state is checked first and reported
        // as hidden.
        if (!t || !t->gameObject()->activeSelf()) return "<hidden>";
        auto* text = t->gameObject()->GetComponentInChildren<engine::Text>();
        return text ? text->text : "<no label>";
    };
    // A pass shows both banners at once, one telling black that it was skipped and one telling
    // white to go on.
    EXPECT_EQ(bannerText("player1Turn"), "BLUE PASSES");
    EXPECT_EQ(bannerText("player2Turn"), "RED'S TURN");
    // An ended game is declared in the step after the last placement, so one step is needed to
    // show that a single pass does not end it.
    driver.Step(1);
    EXPECT_FALSE(board->gameEnded);
    EXPECT_TRUE(GameManager::declarations().empty());
    // white's markers are up, and white's next move is taken
    EXPECT_EQ(board->possibleMovesArray.size(), board->currentValidMoves.size());
    // The first entry after the pass is white's again. No pass is allowed for this one, so the
    // turn has to go to black in the normal way.
    ASSERT_NO_FATAL_FAILURE(PlayPersonMove(kGameWithAPass[kMovesBeforeThePass]));
    EXPECT_FALSE(board->lastTurnPassed);
    // the next turn banner shows its own text again
    EXPECT_EQ(bannerText("player1Turn"), "BLUE'S TURN");
}

TEST_F(ReversiSceneTest, NothingIsPlacedBeforeTheGameIsPlaying) {
    for (LevelMode mode : {LevelMode::TWO_PLAYER, LevelMode::VS_COMPUTER}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameManager::Reset();
        // Load returns while the count-down is still running, which is the time this test is
        // about.
        ASSERT_NO_FATAL_FAILURE(Load(mode));
        ASSERT_FALSE(GameManager::IsPlaying());
        // two people tapping legal squares all through the count-down
        while (!GameManager::IsPlaying()) {
            // Ends the loop with a failure if play never opens, which would otherwise keep it
            // going for good.
            ASSERT_LT(engine::Time::time, 10.0);
            // The tapped square is a legal one, so the only ground for refusing it is that play
            // has not begun.
            if (!board->currentValidMoves.empty()) TapSquare(board->currentValidMoves.front());
            else driver.Step(1);
            ASSERT_EQ(board->turnNumber, 4) << "a disc placed before the game started";
        }
        EXPECT_TRUE(GameManager::declarations().empty());
        // (2,4) is the first legal move, the same square the loop kept tapping. Once play is open
        // it must be accepted.
        ASSERT_NO_FATAL_FAILURE(PlayPersonMove({2, 4}));
    }
}

// ---- against the computer ----

TEST_F(ReversiSceneTest, PersonAgainstTheComputerToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    // the computer's player is made when the count-down ends
    ASSERT_FALSE(GameManager::IsPlaying());
    EXPECT_EQ(board->playerTwoScript, nullptr);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 200));
    ASSERT_NE(board->playerTwoScript, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayPersonMove({2, 4}));
    double lastPlacement = engine::Time::time;
    EXPECT_EQ(ScoreText("player1Score"), "4");
    EXPECT_EQ(ScoreText("player2Score"), "1");

    // the person always takes the first legal move; every placement is timed
    int lastTurn = board->turnNumber;
    int computerMoves = 0;
    // The limit counts passes of this loop, not frames, because a pass may be a whole tap. It
    // stops the test if the game never finishes.
    for (int frame = 0; frame < 6000 && !board->gameEnded; ++frame) {
        if (board->turnNumber != lastTurn) {
            // When nobody has had to pass, an even number after a placement means black is next,
            // so white, the computer, placed last.
            const bool computerPlaced = board->turnNumber % 2 == 0;
            if (computerPlaced) {
                ++computerMoves;
                // The time is measured from the placement seen before this one, and the small
                // allowance covers rounding in the subtraction.
                EXPECT_GE(engine::Time::time - lastPlacement, BoardScript::kComputerWait - 1e-6) << "turn " << lastTurn;
            }
            lastPlacement = engine::Time::time;
            lastTurn = board->turnNumber;
        }
        if (!board->IsComputerTurn() && board->posMovesShown) {
            // Taking the first move of the list keeps the person's play free of chance. The
            // continue returns to the top, where the new turn number is noted before any further
            // step.
            TapSquare(board->currentValidMoves.front());
            continue;
        }
        // Holds for one pass only, early in the computer's first turn, while it is still waiting
        // to move. The tap goes to a square that is legal for white, so it can only be refused
        // because the turn is not the person's.
        if (board->IsComputerTurn() && computerMoves == 0 && frame == 2) {
            // a tap in the computer's turn is ignored
            const std::vector<Move> whites = board->currentValidMoves;
            ASSERT_FALSE(whites.empty());
            const int turn = board->turnNumber;
            TapSquare(whites.front());
            EXPECT_EQ(board->turnNumber, turn);
            continue;
        }
        driver.Step(1);
    }
    ASSERT_TRUE(board->gameEnded);
    // Makes sure the timing check above has run on a real game and not on one that ended after a
    // few moves.
    EXPECT_GT(computerMoves, 5);
    ASSERT_EQ(GameManager::declarations().size(), 1u);
    ASSERT_TRUE(GameManager::lastResult().has_value());
    const GameResult& r = *GameManager::lastResult();
    // The discs are counted afresh from the squares, so the declared scores are compared with the
    // board and not with the running totals.
    const int black = BoardRules::CountDiscs(board->board, BoardSpace::BLACK);
    const int white = BoardRules::CountDiscs(board->board, BoardSpace::WHITE);
    EXPECT_EQ(r.scores, (std::array<int, 4>{black, white, 0, 0}));
    EXPECT_EQ(r.isDraw, black == white);
    if (black != white) {
        EXPECT_EQ(r.winner, black > white ? Player::PLAYER_1 : Player::PLAYER_2);
    }
    EXPECT_EQ(r.levelMode, LevelMode::VS_COMPUTER);
    EXPECT_TRUE(board->currentValidMoves.empty());
    gameovertest::ExpectGameOverDialog(driver);
}

// The person (black) has to pass: the computer (white) moves again, for white, although the disc
// count would name black; the game goes on.
TEST_F(ReversiSceneTest, TheComputerPlaysOnAfterThePersonPasses) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    // PlacePiece takes the column first, the reverse of Move. The calls play both sides directly
    // and with no step between them, so the computer gets no frame in which to make a move of its
    // own.
    for (size_t i = 0; i < kMovesBeforeThePass; ++i) board->PlacePiece(kGameWithAPass[i].column, kGameWithAPass[i].row);
    ASSERT_TRUE(board->lastTurnPassed);
    ASSERT_TRUE(board->IsComputerTurn());
    // A copy, because the board's list is replaced as soon as the computer has played.
    const std::vector<Move> whites = board->currentValidMoves;
    const int turn = board->turnNumber;
    ASSERT_TRUE(driver.WaitUntil([&] { return board->turnNumber != turn || board->gameEnded; }, 200));
    EXPECT_FALSE(board->gameEnded);
    EXPECT_TRUE(GameManager::declarations().empty());
    int placedWhite = 0;
    // White's legal squares were all empty, and captures change occupied squares only. One
    // placement can therefore turn exactly one of them white; none would mean that the move was
    // made elsewhere or for black.
    for (const Move& m : whites) placedWhite += board->board[m.row][m.column] == BoardSpace::WHITE ? 1 : 0;
    EXPECT_EQ(placedWhite, 1) << "the computer did not play one of white's moves";
    EXPECT_EQ(board->turnNumber, turn + 1);
}

// ---- what the players see ----

// The turn banners never cover the board; each seat's score chip shows on the background of its
// own colour; each banner's rim is its seat's colour.
TEST_F(ReversiSceneTest, BannersKeepClearOfTheBoardAndChipsShowOnTheirOwnColour) {
    // The size is fixed because the whole-screen rectangle further down is given in pixels, 0 to
    // 539 by 0 to 959.
    driver.SetScreen(540, 960);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    const engine::Vector3 centre = board->transform()->position();
    const float half = SceneValues::kFrameSize / 2;
    const testsupport::ScreenRect boardRect =
        testsupport::ScreenPicture::RectOfWorld(centre - engine::Vector3{half, half, 0}, centre + engine::Vector3{half, half, 0});
    engine::Transform* hud = engine::GameObject::Find("Scoreboard")->transform();
    struct Turn {
        Move move;
        Player next;
        const char* chip;
    };
    // black's move hands the turn to white (red) and white's back to black (blue)
    for (const Turn& t : {Turn{{2, 4}, Player::PLAYER_2, "player2Score"}, Turn{{2, 5}, Player::PLAYER_1, "player1Score"}}) {
        SCOPED_TRACE(t.chip);
        ASSERT_NO_FATAL_FAILURE(PlayPersonMove(t.move));
        driver.StepSeconds(UIPlayersTurn::flashingTime + 0.1);  // the banner fully in, the tint done
        const auto withBanner = testsupport::ScreenPicture::Take();
        // Nothing is stepped between the two pictures, so the banner is the only thing that can
        // differ between them.
        UIPlayersTurn::instance->HideAll();
        const auto withoutBanner = testsupport::ScreenPicture::Take();
        // Without this check the next one would also pass if no banner had been drawn at all.
        EXPECT_GT(withBanner.Differences(withoutBanner, {0, 0, 539, 959}), 1000) << "no banner was drawn";
        EXPECT_EQ(withBanner.Differences(withoutBanner, boardRect), 0) << "the banner covers the board";

        const engine::Color32 background(engine::Camera::main()->backgroundColor);
        const engine::Color32 seat(Theme::GetColor(t.next));
        // The three channel differences are added up, and a total of 6 leaves room for rounding
        // only, so the tint must have finished.
        EXPECT_LE(std::abs(background.r - seat.r) + std::abs(background.g - seat.g) + std::abs(background.b - seat.b), 6);
        auto* chip = static_cast<engine::RectTransform*>(Orvex::TransformUtility::FindFirstChildWithName(hud, t.chip));
        ASSERT_NE(chip, nullptr);
        engine::Vector3 corners[4];
        chip->GetWorldCorners(corners);
        // Measured on the picture without the banner, so that the banner cannot supply the
        // differing pixels. More than 0.6 of the chip's rectangle has to stand out from the
        // background.
        EXPECT_GT(withoutBanner.ShareUnlike(background, testsupport::ScreenPicture::RectOfCorners(corners, 4), 40), 0.6)
            << "the chip vanishes on its own colour";
    }
    // each banner's picture has its seat's rim
    engine::Transform* turns = engine::GameObject::Find("PlayersTurn")->transform();
    for (Player seat : {Player::PLAYER_1, Player::PLAYER_2}) {
        const std::string name = seat == Player::PLAYER_1 ? "player1Turn" : "player2Turn";
        auto* image = Orvex::TransformUtility::FindFirstChildWithName(turns, name, true)->gameObject()->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite && image->sprite->texture());
        const auto& tex = image->sprite->texture();
        // Samples the middle column at row 2, close to the picture's edge. The rim has to reach
        // that row, or the colour read here is not the rim's.
        const engine::Color32 rim = tex->GetPixel32(tex->width() / 2, 2);
        const engine::Color32 want(Theme::GetColor(seat));
        EXPECT_LE(std::abs(rim.r - want.r) + std::abs(rim.g - want.g) + std::abs(rim.b - want.b), 60) << name;
    }
}

// The banner ad strip along the bottom edge covers neither black's score chip with its disc nor
// the board, on the window's shape and on a tall phone.
TEST_F(ReversiSceneTest, TheBottomSeatsDiscAndTheBoardClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        // The size is set before the scene loads, so the layout that is checked is the one built
        // for this screen.
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
        auto* chip = static_cast<engine::RectTransform*>(
            Orvex::TransformUtility::FindFirstChildWithName(engine::GameObject::Find("Scoreboard")->transform(), "player1Score"));
        ASSERT_NE(chip, nullptr);
        auto* disc = chip->Find("Disc");
        ASSERT_NE(disc, nullptr);
        EXPECT_TRUE(testsupport::ClearOfBannerStrip(static_cast<engine::RectTransform*>(disc)));
        const auto drawn = board->GetComponentsInChildren<engine::Renderer>(true);
        // The 64 squares and the frame make at least 65 renderers. This also keeps the loop below
        // from passing on an empty list.
        EXPECT_GT(drawn.size(), 64u);  // the frame and every square
        for (const engine::Renderer* r : drawn)
            EXPECT_TRUE(testsupport::ClearOfBannerStrip(r));
    }
}

// Each seat's disc shows whole beside its score chip, on the screen and clear of the chip, the
// pause button and the board, against the computer (whose top chip is not turned) and with two
// people, on the window's shape, the reference screen and a tall phone.
TEST_F(ReversiSceneTest, EachSeatsDiscShowsWholeBesideItsScore) {
    for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER})
        for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (mode == LevelMode::VS_COMPUTER ? " computer" : " two"));
            GameManager::Reset();
            driver.SetScreen(w, h);
            // The discs are part of the scene from the start, so there is no need to wait for the
            // count-down in any of the six combinations.
            ASSERT_NO_FATAL_FAILURE(Load(mode));
            const engine::Vector3 centre = board->transform()->position();
            const float half = SceneValues::kFrameSize / 2;
            // The board's box is taken from the full frame, not just from the squares, so a disc
            // may not touch the border either.
            const engine::Rect boardBox = testsupport::ScreenBoxOfWorld(engine::Bounds(centre, {2 * half, 2 * half, 0}));
            for (const char* name : {"player1Score", "player2Score"}) {
                auto* chip = static_cast<engine::RectTransform*>(
                    Orvex::TransformUtility::FindFirstChildWithName(engine::GameObject::Find("Scoreboard")->transform(), name));
                ASSERT_NE(chip, nullptr) << name;
                auto* disc = static_cast<engine::RectTransform*>(chip->Find("Disc"));
                ASSERT_NE(disc, nullptr) << name;
                const engine::Rect box = testsupport::ScreenBoxOf(disc);
                const std::string what = std::string(name) + "'s disc";
                EXPECT_TRUE(testsupport::InsideScreen(what, box));
                EXPECT_TRUE(testsupport::ClearOfPauseButton(what, box));
                // Disc is a child of the chip, yet it has to lie wholly outside the chip's own
                // rectangle.
                EXPECT_FALSE(box.Overlaps(testsupport::ScreenBoxOf(chip))) << what << " lies on its chip";
                EXPECT_FALSE(box.Overlaps(boardBox)) << what << " lies on the board";
            }
        }
    driver.SetScreen(540, 960);
}

// On phones narrower than 9:16 the board and the buttons stay inside the screen.
TEST_F(ReversiSceneTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
        // Checks what is drawn for the board in the world; the score chips and the buttons belong
        // to the interface and are checked separately below.
        testsupport::ExpectDrawnInsideScreen(board->gameObject());
        for (const char* chip : {"player1Score", "player2Score"}) EXPECT_TRUE(testsupport::UiInsideScreen(chip));
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace
