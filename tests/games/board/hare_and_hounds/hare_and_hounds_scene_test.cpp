// The hare and hounds scene played headless through taps and the hub contract: two people to
// each side's win from both side choices, and a person against the computer on either side.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/board/hare_and_hounds/HareHoundsController.h"
#include "games/board/hare_and_hounds/SceneValues.h"
#include "games/board/hare_and_hounds/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::HareAndHounds;

namespace {

using Moves = std::vector<std::pair<int, int>>;

// Found offline by a breadth-first search from the start, the hounds' move first.
const Moves kHoundsWin = {{0, 2}, {10, 7}, {1, 4}, {7, 5}, {3, 6}, {5, 7}, {2, 5},
                          {7, 8}, {4, 7}, {8, 9}, {5, 8}, {9, 10}, {6, 9}};
const Moves kHareWin = {{0, 2}, {10, 7}, {1, 4}, {7, 5}, {2, 1}, {5, 2}};

engine::Vector2 ScreenOf(engine::Transform* t) {
    auto* rt = static_cast<engine::RectTransform*>(t);
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

class HareAndHoundsScene : public ::testing::Test {
protected:
    void SetUp() override { Boot(1); }

    void Boot(unsigned seed) {
        driver.reset();
        driver.emplace(seed);
        engine::tween::Install();
        engine::tween::Reset();
        engine::EventSystem::Install();
        RegisterWidgetTemplates();
        RegisterHareAndHounds();
        GameManager::Reset();
        driver->SetScreen(540, 960);
    }

    HareHoundsController* C() const { return engine::FindObjectOfType<HareHoundsController>(); }

    // Loads the scene and waits for the side-choice panel.
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        ASSERT_NE(C(), nullptr);
        ASSERT_TRUE(driver->WaitUntil([this] { return GameManager::IsPlaying() && C()->tabSelect->gameObject()->activeSelf(); }, 300));
        driver->Step(2);  // the panel is laid out on its first frame
    }

    void Choose(int id) {
        engine::Transform* tab = C()->tabSelect->transform()->Find(id == 0 ? "HOUNDS" : "HARE");
        ASSERT_NE(tab, nullptr);
        driver->Tap(ScreenOf(tab));
        ASSERT_TRUE(C()->sideChosen);
        EXPECT_EQ(C()->isClickWolf, id == 0);
        EXPECT_EQ(C()->boardType, id == 0 ? 0 : 1);
    }

    void TapPoint(int point) { driver->Tap(ScreenOf(C()->posVisualizer[static_cast<size_t>(point)]->transform())); }

    // A person's move by two taps; it must be played.
    void Move(int from, int to) {
        const int before = C()->turnCount;
        TapPoint(from);
        TapPoint(to);
        ASSERT_EQ(C()->turnCount, before + 1) << from << " -> " << to;
        EXPECT_EQ(C()->boardData[static_cast<size_t>(to)] != 0, true);
        driver->StepSeconds(0.6);  // the slide
    }

    void Play(const Moves& moves) {
        for (const auto& [from, to] : moves) {
            ASSERT_FALSE(C()->isGameOver) << "ended early";
            Move(from, to);
        }
    }

    // The first legal move of `side` on the live board.
    std::pair<int, int> FirstLegal(int side) const {
        for (int from = 0; from < kPoints; ++from)
            for (int to : C()->movableList[static_cast<size_t>(from)])
                if (C()->ValidateMove(from, to, side, C()->boardData)) return {from, to};
        return {-1, -1};
    }

    static void ExpectOneWin(Player winner) {
        ASSERT_EQ(GameManager::declarations().size(), 1u);
        const DeclarationAttempt& d = GameManager::declarations()[0];
        EXPECT_TRUE(d.accepted);
        EXPECT_FALSE(d.isDraw);
        EXPECT_EQ(d.winner, winner);
        const std::array<int, 4> scores =
            winner == Player::PLAYER_1 ? std::array<int, 4>{1, 0, 0, 0} : std::array<int, 4>{0, 1, 0, 0};
        EXPECT_EQ(d.scores, scores);
        EXPECT_FLOAT_EQ(d.delay, 1);
        EXPECT_FALSE(d.force4Player);
    }

    std::string TurnLabel() const { return C()->turnCountTxt->text; }

    std::optional<testsupport::Driver> driver;
};

struct WinCase {
    const char* name;
    int tab;
    const Moves* moves;
    int winningSide;
};

TEST_F(HareAndHoundsScene, TwoPeoplePlayEachSidesWinFromBothSideChoices) {
    const WinCase cases[] = {
        {"blue hounds trap the hare", 0, &kHoundsWin, kHounds},
        {"red hare slips past blue hounds", 0, &kHareWin, kHare},
        {"red hounds trap the blue hare", 1, &kHoundsWin, kHounds},
        {"blue hare slips past red hounds", 1, &kHareWin, kHare},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(3);
        Start(LevelMode::TWO_PLAYER);
        // nothing moves before a side is chosen
        TapPoint(1);
        TapPoint(4);
        EXPECT_EQ(C()->turnCount, 0);
        Choose(c.tab);
        driver->StepSeconds(0.3);
        EXPECT_FALSE(C()->tabSelect->gameObject()->activeSelf());
        Play(*c.moves);
        ASSERT_TRUE(C()->isGameOver);
        const Player winner = C()->SeatOf(c.winningSide);
        EXPECT_EQ(winner, (c.tab == 0) == (c.winningSide == kHounds) ? Player::PLAYER_1 : Player::PLAYER_2);
        ExpectOneWin(winner);
        EXPECT_EQ(TurnLabel(), "Turn: " + std::to_string(c.moves->size()));
        EXPECT_EQ(C()->turnCountTxt1->text, TurnLabel());

        // nothing moves after the result, and the end animation runs
        const Board after = C()->boardData;
        const auto [from, to] = FirstLegal(C()->turn);
        if (from >= 0) {
            TapPoint(from);
            TapPoint(to);
        }
        EXPECT_EQ(C()->boardData, after);
        driver->StepSeconds(1.6);
        if (c.winningSide == kHare) {
            int hare = -1;
            for (int i = 0; i < kPoints; ++i)
                if (after[static_cast<size_t>(i)] == kHare) hare = i;
            auto* rt = C()->posVisualizer[static_cast<size_t>(hare)]->img->rectTransform();
            EXPECT_NEAR(rt->anchoredPosition().y, -1000, 1);
        } else {
            for (int i : {7, 8, 9})
                EXPECT_NEAR(C()->posVisualizer[static_cast<size_t>(i)]->img->transform()->localScale().x, 1, 1e-3);
        }
        EXPECT_EQ(GameManager::declarations().size(), 1u);
    }
}

TEST_F(HareAndHoundsScene, SelectionMovesOnlyTheSideToMoveAndTheCameraShowsTheSeat) {
    Start(LevelMode::TWO_PLAYER);
    Choose(1);  // blue takes the hare: red's hounds move first
    driver->StepSeconds(0.3);
    // the hare can be selected on the hounds' turn but not moved
    TapPoint(10);
    EXPECT_EQ(C()->selectingIndex, 10);
    EXPECT_EQ(C()->posVisualizer[10]->img->sprite->name, "Rabbit Blue Selected");
    TapPoint(7);
    EXPECT_EQ(C()->turnCount, 0);
    EXPECT_EQ(C()->selectingIndex, 10);
    // a tap on another piece moves the selection to it
    TapPoint(1);
    EXPECT_EQ(C()->selectingIndex, 1);
    EXPECT_EQ(C()->posVisualizer[10]->img->sprite->name, "Rabbit Blue");
    EXPECT_EQ(C()->posVisualizer[1]->img->sprite->name, "Hound Red Selected");
    // a hound never steps back, and only along a line
    TapPoint(6);
    EXPECT_EQ(C()->turnCount, 0);
    TapPoint(4);
    EXPECT_EQ(C()->turnCount, 1);
    EXPECT_EQ(C()->selectingIndex, -1);
    EXPECT_EQ(TurnLabel(), "Turn: 1");
    driver->StepSeconds(0.6);
    // blue's turn now: the camera turns blue
    const engine::Color blue(0x6D / 255.f, 0xB6 / 255.f, 0xF0 / 255.f, 1);
    EXPECT_NEAR(C()->camera->backgroundColor.b, blue.b, 0.02);
    EXPECT_NEAR(C()->camera->backgroundColor.r, blue.r, 0.02);
    EXPECT_EQ(C()->posVisualizer[4]->img->sprite->name, "Hound Red");
    EXPECT_TRUE(C()->posVisualizer[4]->img->enabled());
    EXPECT_FALSE(C()->posVisualizer[1]->img->enabled());
}

TEST_F(HareAndHoundsScene, TheMousePlaysAsTouchesDoAndNothingAnswersDuringTheCountDown) {
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
    driver->Step(5);
    ASSERT_FALSE(GameManager::IsPlaying());
    EXPECT_FALSE(C()->tabSelect->gameObject()->activeSelf());
    TapPoint(1);
    EXPECT_EQ(C()->selectingIndex, -1);
    ASSERT_TRUE(driver->WaitUntil([this] { return GameManager::IsPlaying() && C()->tabSelect->gameObject()->activeSelf(); }, 300));
    driver->Step(2);
    driver->Click(ScreenOf(C()->tabSelect->transform()->Find("HOUNDS")));
    ASSERT_TRUE(C()->sideChosen);
    driver->Click(ScreenOf(C()->posVisualizer[1]->transform()));
    driver->Click(ScreenOf(C()->posVisualizer[4]->transform()));
    EXPECT_EQ(C()->turnCount, 1);
    EXPECT_EQ(C()->boardData[4], kHounds);
}

TEST_F(HareAndHoundsScene, AgainstTheComputerAsTheHareTheHoundsOpenAndThePersonPlaysToAResult) {
    Start(LevelMode::VS_COMPUTER);
    Choose(1);
    const double chosen = engine::Time::realtimeSinceStartup;
    // the person's taps cannot move the computer's hounds while it thinks
    TapPoint(1);
    TapPoint(4);
    EXPECT_EQ(C()->turnCount, 0);
    ASSERT_TRUE(driver->WaitUntil([this] { return C()->turnCount == 1; }, 120));
    const double waited = engine::Time::realtimeSinceStartup - chosen;
    EXPECT_GE(waited, 1.0 - 0.05);
    EXPECT_LE(waited, 1.5 + 0.1);
    EXPECT_EQ(C()->turn, kHare);

    // the person plays its first legal move each turn until the game ends
    for (int guard = 0; guard < 60 && !C()->isGameOver; ++guard) {
        ASSERT_TRUE(driver->WaitUntil([this] { return C()->isGameOver || C()->turn == kHare; }, 120));
        if (C()->isGameOver) break;
        const auto [from, to] = FirstLegal(kHare);
        ASSERT_GE(from, 0);
        Move(from, to);
        driver->StepSeconds(0.1);
    }
    ASSERT_TRUE(C()->isGameOver);
    ASSERT_TRUE(driver->WaitUntil([] { return !GameManager::declarations().empty(); }, 10));
    const int result = Outcome(C()->boardData, C()->turn, C()->turnCount, C()->movableList);
    ASSERT_NE(result, 0);
    ExpectOneWin(C()->SeatOf(result));
    const int moves = C()->turnCount;
    driver->StepSeconds(3);
    EXPECT_EQ(C()->turnCount, moves);
    // the result ends in the game-over dialog
    gameovertest::ExpectGameOverDialog(*driver);
}

// A person's hare that always steps towards the hounds' end (the left), against the computer's
// hounds at every difficulty the hub offers: each hound move is the averaging search's own
// (depth 5, the first best of 0 or more), and the hare has not escaped after five of its moves.
TEST_F(HareAndHoundsScene, AtEveryLevelTheHoundsPlayTheirSearchAndHoldAHareThatStepsLeft) {
    for (AIDifficulty level : {AIDifficulty::EASY, AIDifficulty::MEDIUM, AIDifficulty::HARD}) {
        SCOPED_TRACE("level " + std::to_string(static_cast<int>(level)));
        Boot(1);
        GameManager::ChangeAIDifficulty(level);
        Start(LevelMode::VS_COMPUTER);
        Choose(1);
        int hareMoves = 0;
        while (hareMoves < 5 && !C()->isGameOver) {
            // the hounds' move: the one the search picks on the board they see
            const Board seen = C()->boardData;
            const std::vector<Int3> scored = PerformBestMove(HareHoundsController::kBotDepth, kHounds, seen, C()->movableList);
            const int pick = ChooseMove(scored, kHounds);
            ASSERT_GE(pick, 0);
            ASSERT_TRUE(driver->WaitUntil([this] { return C()->isGameOver || C()->turn == kHare; }, 120));
            if (C()->isGameOver) break;
            Board expected = seen;
            PerformMove(scored[static_cast<size_t>(pick)].x, scored[static_cast<size_t>(pick)].y, expected);
            EXPECT_EQ(C()->boardData, expected) << "after " << hareMoves << " hare moves";
            // the hare steps to its neighbour of the lowest column, the first such
            int from = -1;
            for (int i = 0; i < kPoints; ++i)
                if (C()->boardData[static_cast<size_t>(i)] == kHare) from = i;
            int to = -1;
            for (int n : C()->movableList[static_cast<size_t>(from)])
                if (C()->ValidateMove(from, n, kHare, C()->boardData) && (to < 0 || GetLayerFromIndex(n) < GetLayerFromIndex(to))) to = n;
            ASSERT_GE(to, 0);
            Move(from, to);
            ++hareMoves;
        }
        EXPECT_FALSE(C()->isGameOver && Outcome(C()->boardData, C()->turn, C()->turnCount, C()->movableList) == kHare)
            << "the hare escaped after " << hareMoves << " moves";
        GameManager::ChangeAIDifficulty(AIDifficulty::HARD);
    }
}

// Against the computer nobody sits at the top: its copy of the turn count reads upright; with two
// people it faces the second.
TEST_F(HareAndHoundsScene, TheTopTurnCopyFacesOnlyAPersonSittingThere) {
    for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER}) {
        Boot(1);
        Start(mode);
        engine::Transform* top = C()->turnCountTxt1->transform();
        if (mode == LevelMode::VS_COMPUTER)
            EXPECT_GT(top->up().y, 0.99f) << "upside-down against the computer";
        else
            EXPECT_LT(top->up().y, -0.99f) << "not turned to the second person";
    }
}

// On the result screen of a hare's win the hare has run off the board: nothing of it is left
// drawn below the board.
TEST_F(HareAndHoundsScene, AfterTheHaresWinNoHareIsLeftBelowTheBoard) {
    Start(LevelMode::TWO_PLAYER);
    Choose(0);
    driver->StepSeconds(0.3);
    C()->boardData = Board{0, 1, 0, 0, 0, 0, 0, 1, -1, 1, 0};
    C()->SyncView();
    Move(1, 4);  // the hounds open a way
    Move(8, 5);  // the hare level with the hindmost hound
    ASSERT_TRUE(C()->isGameOver);
    driver->StepSeconds(HareHoundsController::kEndAnimationDelay + HareHoundsController::kHareRunTime + 0.5);
    engine::Vector3 b[4];
    static_cast<engine::RectTransform*>(engine::GameObject::Find("Board")->transform())->GetWorldCorners(b);
    for (const auto& point : C()->posVisualizer) {
        engine::Image* img = point->img.get();
        if (!img->enabled() || !img->gameObject()->activeInHierarchy() || img->color.a < 0.01f) continue;
        engine::Vector3 c[4];
        img->rectTransform()->GetWorldCorners(c);
        EXPECT_GE((c[0].y + c[2].y) / 2, b[0].y) << point->gameObject()->name() << " drawn below the board";
    }
}

TEST_F(HareAndHoundsScene, TheComputersHareTakesAnEscape) {
    Start(LevelMode::VS_COMPUTER);
    Choose(0);
    driver->StepSeconds(0.3);
    // a middle game: blue's hounds on 1, 7 and 9, the computer's hare on 8
    C()->boardData = Board{0, 1, 0, 0, 0, 0, 0, 1, -1, 1, 0};
    C()->SyncView();
    Move(1, 4);  // leaves 5 level with the hindmost hound
    ASSERT_TRUE(driver->WaitUntil([this] { return C()->isGameOver; }, 120));
    EXPECT_EQ(C()->boardData[5], kHare);
    ExpectOneWin(Player::PLAYER_2);
}

TEST_F(HareAndHoundsScene, APausedGameRefusesTapsAndTheComputerWaitsThenPlaysOn) {
    Start(LevelMode::VS_COMPUTER);
    Choose(0);
    driver->StepSeconds(0.3);
    Move(0, 2);
    GameManager::PauseGame();
    driver->StepSeconds(2);
    EXPECT_EQ(C()->turnCount, 1);  // the computer's move waits for play
    GameManager::ResumeGame();
    ASSERT_TRUE(driver->WaitUntil([this] { return C()->turnCount == 2; }, 10));
    GameManager::PauseGame();
    const auto [from, to] = FirstLegal(kHounds);
    TapPoint(from);
    TapPoint(to);
    EXPECT_EQ(C()->turnCount, 2);
    GameManager::ResumeGame();
    for (int guard = 0; guard < 60 && !C()->isGameOver; ++guard) {
        ASSERT_TRUE(driver->WaitUntil([this] { return C()->isGameOver || C()->turn == kHounds; }, 120));
        if (C()->isGameOver) break;
        const auto [f, t] = FirstLegal(kHounds);
        ASSERT_GE(f, 0);
        Move(f, t);
    }
    ASSERT_TRUE(C()->isGameOver);
    const int result = Outcome(C()->boardData, C()->turn, C()->turnCount, C()->movableList);
    ExpectOneWin(C()->SeatOf(result));
}

// The banner ad strip along the bottom edge covers neither blue's move counter nor the board,
// before and after the side is chosen, on the window's shape and on a tall phone.
TEST_F(HareAndHoundsScene, TheBottomCounterAndTheBoardClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        for (bool chosen : {false, true}) {
            if (chosen) {
                Choose(0);
                driver->Step(2);
            }
            for (const char* name : {"turnCountTxt", "Board"}) EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
        }
    }
}

// On phones narrower than 9:16 the board and the buttons stay inside the screen.
TEST_F(HareAndHoundsScene, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot(1);
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        for (const char* name : {"turnCountTxt", "Board"}) EXPECT_TRUE(testsupport::UiInsideScreen(name));
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace
