// The orbito scene played headless through taps and the hub contract: two people to each
// colour's win and to a full board, and a person against the computer with either side first.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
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
#include "games/board/orbito/OrbitoController.h"
#include "games/board/orbito/SceneValues.h"
#include "games/board/orbito/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Orbito;

namespace {

// Placements only, blue first (found offline by a random search over placements).
const std::vector<int> kBlueWins = {8, 9, 12, 3, 12, 0, 15};        // column 3 after blue's fourth orbit
const std::vector<int> kRedWins = {5, 5, 8, 14, 12, 6, 1, 13};      // column 2 after red's fourth orbit
const std::vector<int> kFullBoard = {14, 14, 4, 13, 10, 12, 0, 11, 5, 13, 11, 5, 12, 3, 13, 10};

engine::Vector2 ScreenOf(const engine::Transform* t) {
    auto* rt = static_cast<const engine::RectTransform*>(t);
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

class OrbitoScene : public ::testing::Test {
protected:
    void SetUp() override { Boot(1); }

    void Boot(unsigned seed) {
        driver.reset();
        driver.emplace(seed);
        engine::tween::Install();
        engine::tween::Reset();
        engine::EventSystem::Install();
        RegisterWidgetTemplates();
        RegisterOrbito();
        GameManager::Reset();
        driver->SetScreen(540, 960);
    }

    static OrbitoController* C() { return OrbitoController::Instances.get(); }

    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        ASSERT_NE(C(), nullptr);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    }

    // Boots with the first seed from `seed` on whose draw the computer starts (or not).
    void StartAgainstComputer(bool computerFirst) {
        for (unsigned seed = 1; seed < 50; ++seed) {
            Boot(seed);
            Start(LevelMode::VS_COMPUTER);
            if ((C()->turnCount == 0) == computerFirst) return;
        }
        FAIL() << "no seed found";
    }

    void TapCell(int i) { driver->Tap(ScreenOf(C()->cells[static_cast<size_t>(i)]->transform())); }
    void PressOrbit(bool blue) {
        engine::Transform* holder = engine::GameObject::Find(blue ? "OrbitButtonBlue" : "OrbitButtonRed")->transform();
        driver->Tap(ScreenOf(holder->Find("Button")));
    }

    static bool Ready() { return C() && !C()->isOrbiting && !C()->isGameOver; }

    // A person's turn: an optional move of an opponent ball, the placement and the orbit; waits
    // for the end of the orbit.
    void Turn(int place, std::optional<std::pair<int, int>> moveEnemy = std::nullopt) {
        ASSERT_TRUE(driver->WaitUntil(Ready, 200));
        const bool blue = C()->isBlueTurn;
        if (moveEnemy) {
            TapCell(moveEnemy->first);
            ASSERT_TRUE(C()->cells[static_cast<size_t>(moveEnemy->first)]->isHighlighted);
            TapCell(moveEnemy->second);
            ASSERT_TRUE(C()->cells[static_cast<size_t>(moveEnemy->second)]->isTicked);
        }
        TapCell(place);
        ASSERT_TRUE(C()->isTickDone) << "cell " << place;
        PressOrbit(blue);
        ASSERT_TRUE(C()->isOrbiting);
        ASSERT_TRUE(driver->WaitUntil([] { return !C()->isOrbiting; }, 60));
    }

    void Play(const std::vector<int>& placements) {
        for (int cell : placements) {
            ASSERT_FALSE(C()->isGameOver) << "ended early";
            Turn(cell);
        }
    }

    static int Balls() {
        int n = 0;
        for (Ball b : C()->ReadBoard()) n += b != Ball::None;
        return n;
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(OrbitoScene, TwoPeoplePlayToEachColoursWin) {
    struct Case {
        const char* name;
        const std::vector<int>* moves;
        Player winner;
        int line;
    };
    const Case cases[] = {{"blue", &kBlueWins, Player::PLAYER_1, 7}, {"red", &kRedWins, Player::PLAYER_2, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(2);
        Start(LevelMode::TWO_PLAYER);
        EXPECT_TRUE(C()->isBlueTurn);  // blue always starts between two people
        Play(*c.moves);
        ASSERT_TRUE(C()->isGameOver);
        ASSERT_EQ(GameManager::declarations().size(), 1u);
        const DeclarationAttempt& d = GameManager::declarations()[0];
        EXPECT_TRUE(d.accepted);
        EXPECT_FALSE(d.isDraw);
        EXPECT_EQ(d.winner, c.winner);
        const std::array<int, 4> scores = c.winner == Player::PLAYER_1 ? std::array<int, 4>{1, 0, 0, 0} : std::array<int, 4>{0, 1, 0, 0};
        EXPECT_EQ(d.scores, scores);
        EXPECT_FLOAT_EQ(d.delay, 2);
        EXPECT_EQ(C()->drawnLine, c.line);
        EXPECT_TRUE(C()->line->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(C()->pop->volume(), 0);
        EXPECT_FLOAT_EQ(C()->tap->volume(), 0);
        EXPECT_FLOAT_EQ(C()->tapMoveEnemy->volume(), 0);
        // the turn does not pass and nothing can be placed after the result
        const bool blue = C()->isBlueTurn;
        const Board board = C()->ReadBoard();
        for (int i = 0; i < kCells; ++i)
            if (board[static_cast<size_t>(i)] == Ball::None) TapCell(i);
        PressOrbit(true);
        PressOrbit(false);
        driver->StepSeconds(3);
        EXPECT_EQ(C()->isBlueTurn, blue);
        EXPECT_EQ(C()->ReadBoard(), board);
        EXPECT_EQ(GameManager::declarations().size(), 1u);
    }
}

TEST_F(OrbitoScene, AFullBoardWithoutALineIsDrawnOneSecondLater) {
    Start(LevelMode::TWO_PLAYER);
    Play(kFullBoard);
    ASSERT_TRUE(C()->isGameOver);
    EXPECT_EQ(Balls(), kCells);
    EXPECT_TRUE(GameManager::declarations().empty());
    const double ended = engine::Time::realtimeSinceStartup;
    ASSERT_TRUE(driver->WaitUntil([] { return !GameManager::declarations().empty(); }, 60));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - ended, 1.0, 0.1);
    const DeclarationAttempt& d = GameManager::declarations()[0];
    EXPECT_TRUE(d.accepted);
    EXPECT_TRUE(d.isDraw);
    EXPECT_EQ(d.scores, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_LE(d.delay, 0);
    EXPECT_FALSE(C()->line->gameObject()->activeSelf());
    // the result ends in the game-over dialog
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(OrbitoScene, ATurnPlacesOnceMovesOneOpponentBallAndOrbitsOnlyAfterThePlacement) {
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
    driver->Step(5);
    // nothing answers during the count-down
    TapCell(0);
    EXPECT_EQ(Balls(), 0);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    // the orbit button is locked before a placement
    PressOrbit(true);
    EXPECT_FALSE(C()->isOrbiting);
    // the first turn cannot move an opponent ball; a second placement is refused
    TapCell(0);
    EXPECT_EQ(Balls(), 1);
    TapCell(1);
    EXPECT_EQ(Balls(), 1);
    // red's button does nothing on blue's turn
    PressOrbit(false);
    EXPECT_FALSE(C()->isOrbiting);
    PressOrbit(true);
    EXPECT_TRUE(C()->isOrbiting);
    // taps during the orbit are refused
    TapCell(9);
    driver->Step(1);
    EXPECT_FALSE(C()->cells[9]->isTicked);
    ASSERT_TRUE(driver->WaitUntil([] { return !C()->isOrbiting; }, 60));
    EXPECT_EQ(C()->ReadBoard()[4], Ball::Blue);  // 0 went down to 4
    EXPECT_FALSE(C()->isBlueTurn);

    // red: its own ball cannot be selected; blue's can, and moves once to any empty cell; the
    // mouse does what a touch does
    driver->Click(ScreenOf(C()->cells[13]->transform()));  // red places first
    EXPECT_EQ(C()->ReadBoard()[13], Ball::Red);
    TapCell(13);
    EXPECT_FALSE(C()->cells[13]->isHighlighted);
    TapCell(4);
    EXPECT_TRUE(C()->cells[4]->isHighlighted);
    TapCell(4);  // a second tap deselects
    EXPECT_FALSE(C()->cells[4]->isHighlighted);
    TapCell(4);
    TapCell(10);
    EXPECT_EQ(C()->ReadBoard()[10], Ball::Blue);
    EXPECT_EQ(C()->ReadBoard()[4], Ball::None);
    TapCell(10);  // no second opponent move this turn
    EXPECT_FALSE(C()->cells[10]->isHighlighted);
    PressOrbit(false);
    ASSERT_TRUE(driver->WaitUntil([] { return !C()->isOrbiting; }, 60));
    EXPECT_EQ(C()->ReadBoard()[6], Ball::Blue);   // 10 went up to 6
    EXPECT_EQ(C()->ReadBoard()[14], Ball::Red);   // 13 went right to 14
    EXPECT_EQ(Balls(), 2);
    // blue's turn: opponent moves are open again
    TapCell(14);
    EXPECT_TRUE(C()->cells[14]->isHighlighted);
}

TEST_F(OrbitoScene, AgainstTheComputerEitherSideStartsAndThePersonCannotActForIt) {
    for (bool computerFirst : {true, false}) {
        SCOPED_TRACE(computerFirst ? "computer first" : "person first");
        StartAgainstComputer(computerFirst);
        EXPECT_EQ(C()->isBlueTurn, !computerFirst);
        for (int guard = 0; guard < 20 && !C()->isGameOver; ++guard) {
            ASSERT_TRUE(driver->WaitUntil([] { return C()->isGameOver || (C()->isBlueTurn && !C()->isOrbiting); }, 300));
            if (C()->isGameOver) break;
            // the person's turn: the first empty cell
            const Board board = C()->ReadBoard();
            int place = -1;
            for (int i = 0; i < kCells && place < 0; ++i)
                if (board[static_cast<size_t>(i)] == Ball::None) place = i;
            Turn(place);
            if (C()->isGameOver) break;
            // the computer's turn: the person's taps and red's button are refused
            ASSERT_FALSE(C()->isBlueTurn);
            const Board before = C()->ReadBoard();
            for (int i = 0; i < kCells; ++i)
                if (before[static_cast<size_t>(i)] == Ball::None) {
                    TapCell(i);
                    break;
                }
            PressOrbit(false);
            EXPECT_EQ(C()->ReadBoard(), before);
            EXPECT_FALSE(C()->isTickDone);
        }
        ASSERT_TRUE(C()->isGameOver);
        ASSERT_TRUE(driver->WaitUntil([] { return !GameManager::declarations().empty(); }, 60));
        ASSERT_EQ(GameManager::declarations().size(), 1u);
        const DeclarationAttempt& d = GameManager::declarations()[0];
        const std::optional<Line> line = CheckConditions(C()->ReadBoard());
        if (line) {
            EXPECT_EQ(d.winner, line->ball == Ball::Blue ? Player::PLAYER_1 : Player::PLAYER_2);
        } else {
            EXPECT_TRUE(d.isDraw);
        }
        const Board end = C()->ReadBoard();
        driver->StepSeconds(4);
        EXPECT_EQ(C()->ReadBoard(), end);
    }
    // the result ends in the game-over dialog
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(OrbitoScene, TheComputersTurnMovesABlueBallPlacesAtOneAndAQuarterAndOrbitsAtTwoAndAQuarter) {
    StartAgainstComputer(false);
    Turn(0);
    ASSERT_FALSE(C()->isBlueTurn);
    const double turnStart = engine::Time::realtimeSinceStartup + OrbitoController::kComputerTurnDelay;
    ASSERT_TRUE(driver->WaitUntil([] { return C()->CellHightLight() != nullptr; }, 60));
    EXPECT_EQ(C()->CellHightLight()->indexCell, 4);  // the only blue ball
    ASSERT_TRUE(driver->WaitUntil([] { return C()->isTickDone; }, 120));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - turnStart, 1.25, 0.1);
    // the blue ball has moved away from 4, and a red ball has been placed
    const Board placed = C()->ReadBoard();
    EXPECT_NE(placed[4], Ball::Blue);
    EXPECT_EQ(std::count(placed.begin(), placed.end(), Ball::Blue), 1);
    EXPECT_EQ(std::count(placed.begin(), placed.end(), Ball::Red), 1);
    ASSERT_TRUE(driver->WaitUntil([] { return C()->isOrbiting; }, 120));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - turnStart, 2.25, 0.1);
    ASSERT_TRUE(driver->WaitUntil([] { return C()->isBlueTurn && !C()->isOrbiting; }, 120));
    EXPECT_EQ(Balls(), 2);
}

TEST_F(OrbitoScene, APauseHoldsTheTurnAndThePersonUntilPlayResumes) {
    Start(LevelMode::TWO_PLAYER);
    TapCell(5);
    PressOrbit(true);
    GameManager::PauseGame();
    driver->StepSeconds(2);
    EXPECT_TRUE(C()->isBlueTurn);  // the end of the orbit waits for play
    GameManager::ResumeGame();
    driver->Step(2);
    EXPECT_FALSE(C()->isBlueTurn);
    GameManager::PauseGame();
    TapCell(0);
    EXPECT_FALSE(C()->isTickDone);
    GameManager::ResumeGame();
    // blue's ball went from 5 down to 9; play on to a full board or a line
    for (int guard = 0; guard < 20 && !C()->isGameOver; ++guard) {
        const Board board = C()->ReadBoard();
        int place = -1;
        for (int i = kCells - 1; i >= 0 && place < 0; --i)
            if (board[static_cast<size_t>(i)] == Ball::None) place = i;
        Turn(place);
    }
    ASSERT_TRUE(C()->isGameOver);
    ASSERT_TRUE(driver->WaitUntil([] { return !GameManager::declarations().empty(); }, 60));
    EXPECT_TRUE(GameManager::declarations()[0].accepted);
}

// The banner ad strip along the bottom edge covers neither blue's orbit button (nor its glow)
// nor the board, on the window's shape and on a tall phone.
TEST_F(OrbitoScene, TheBottomOrbitButtonAndTheBoardClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        for (const char* name : {"OrbitButtonBlue", "Plate"}) EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
    }
}

// On phones narrower than 9:16 the board and the buttons stay inside the screen.
TEST_F(OrbitoScene, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        EXPECT_TRUE(testsupport::UiInsideScreen("Plate"));
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace
