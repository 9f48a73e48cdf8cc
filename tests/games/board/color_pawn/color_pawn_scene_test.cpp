// The colour pawn scene played headless through taps and the hub contract: two people to a win
// and to a draw on equal scores, and a person against the computer.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/color_pawn/ColorPawnManager.h"
#include "games/board/color_pawn/DiceColorPawn.h"
#include "games/board/color_pawn/SceneValues.h"
#include "games/board/color_pawn/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

engine::Vector2 ScreenOf(const engine::Transform* t) {
    auto* rt = static_cast<const engine::RectTransform*>(t);
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// How a side picks once it knows the rolled colour: the pawn to take, given the table.
using Strategy = std::function<int(bool blue)>;

class ColorPawnSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(1); }

    void Boot(unsigned seed) {
        driver.reset();
        driver.emplace(seed);
        engine::tween::Install();
        engine::tween::Reset();
        engine::EventSystem::Install();
        RegisterWidgetTemplates();
        ColorPawnScene::RegisterColorPawn();
        GameManager::Reset();
        driver->SetScreen(screen.first, screen.second);
    }
    // the screen every boot starts with (StartWith boots again for each seed it tries)
    std::pair<int, int> screen{540, 960};

    static ColorPawnManager* M() { return ColorPawnManager::Instances.get(); }

    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(ColorPawnScene::kSceneName));
        ASSERT_NE(M(), nullptr);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
        driver->Step(2);
    }

    void StartWith(LevelMode mode, bool blueFirst, unsigned from = 1) {
        for (unsigned seed = from; seed < from + 50; ++seed) {
            Boot(seed);
            Start(mode);
            if (M()->isS1Turn == blueFirst) return;
        }
        FAIL() << "no seed found";
    }

    static std::string ColourOf(size_t i) { return ColorPawn::SubString(M()->listImgChess[i]->sprite->name); }
    static bool Left(size_t i) { return M()->listImgChess[i]->gameObject()->GetComponent<engine::Button>()->interactable(); }

    void TapDie(bool blue) {
        engine::GameObject* holder = (blue ? M()->diceBlue : M()->diceRed).get();
        driver->Tap(ScreenOf(holder->transform()->Find("Die")));
    }
    void TapPawn(size_t i) { driver->Tap(ScreenOf(M()->listImgChess[i]->transform())); }

    // The first pawn left whose colour is (or is not) the rolled one; -1 when none.
    static int Find(bool matching) {
        for (size_t i = 0; i < M()->listImgChess.size(); ++i)
            if (Left(i) && (ColourOf(i) == M()->colorDice) == matching) return static_cast<int>(i);
        return -1;
    }
    static int PawnsLeft() {
        int n = 0;
        for (size_t i = 0; i < M()->listImgChess.size(); ++i) n += Left(i);
        return n;
    }

    // One roll and pick by the person on the side to move; waits for the judgement.
    void PersonTurn(const Strategy& pick) {
        const bool blue = M()->isS1Turn;
        TapDie(blue);
        ASSERT_TRUE(M()->DieOf(blue)->isRolled);
        ASSERT_TRUE(driver->WaitUntil([] { return M()->isCanClickPawn; }, 90));
        int pawn = pick(blue);
        if (pawn < 0) pawn = Find(true) >= 0 ? Find(true) : Find(false);
        ASSERT_GE(pawn, 0);
        const int before = M()->p1Score + M()->p2Score;
        TapPawn(static_cast<size_t>(pawn));
        ASSERT_FALSE(M()->isCanClickPawn);
        ASSERT_TRUE(driver->WaitUntil([blue, before] { return M()->isShowedResult || M()->isS1Turn != blue || M()->p1Score + M()->p2Score != before; }, 90));
        driver->Step(2);
    }

    void PlayToResult(const Strategy& pick) {
        for (int guard = 0; guard < 200 && !M()->isShowedResult; ++guard) {
            if (M()->IsComputerTurn()) {
                ASSERT_TRUE(driver->WaitUntil([] { return M()->isShowedResult || !M()->IsComputerTurn(); }, 600));
                continue;
            }
            PersonTurn(pick);
        }
        ASSERT_TRUE(M()->isShowedResult);
    }

    static void ExpectResultFromScores() {
        ASSERT_EQ(GameManager::declarations().size(), 1u);
        const DeclarationAttempt& d = GameManager::declarations()[0];
        EXPECT_TRUE(d.accepted);
        EXPECT_EQ(d.scores, (std::array<int, 4>{M()->p1Score, M()->p2Score, 0, 0}));
        EXPECT_FLOAT_EQ(d.delay, 1);
        EXPECT_EQ(M()->p1Score + M()->p2Score, 8);
        if (M()->p1Score == M()->p2Score) {
            EXPECT_TRUE(d.isDraw);
        } else {
            EXPECT_FALSE(d.isDraw);
            EXPECT_EQ(d.winner, M()->p1Score > M()->p2Score ? Player::PLAYER_1 : Player::PLAYER_2);
        }
        EXPECT_EQ(UIScoreboard::instance->player1Score->text, std::to_string(M()->p1Score));
        EXPECT_EQ(UIScoreboard::instance->player2Score->text, std::to_string(M()->p2Score));
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(ColorPawnSceneTest, TwoPeoplePlayToAWin) {
    StartWith(LevelMode::TWO_PLAYER, true);
    // blue remembers every colour, red never finds its own
    PlayToResult([](bool blue) { return blue ? Find(true) : Find(false); });
    ExpectResultFromScores();
    EXPECT_GT(M()->p1Score, M()->p2Score);
    // later picks are ignored
    TapDie(M()->isS1Turn);
    driver->StepSeconds(3);
    EXPECT_EQ(GameManager::declarations().size(), 1u);
    // the result ends in the game-over dialog
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(ColorPawnSceneTest, TwoPeopleDrawOnEqualScores) {
    // each side takes a match only while short of half the points; the first seed whose rolls
    // allow that ends 4 to 4
    bool drawn = false;
    for (unsigned seed = 1; seed <= 40 && !drawn; ++seed) {
        Boot(seed);
        Start(LevelMode::TWO_PLAYER);
        PlayToResult([](bool blue) {
            const int score = blue ? M()->p1Score : M()->p2Score;
            return score < 4 ? Find(true) : (Find(false) >= 0 ? Find(false) : Find(true));
        });
        if (M()->p1Score != M()->p2Score) continue;
        drawn = true;
        ExpectResultFromScores();
        EXPECT_TRUE(GameManager::declarations()[0].isDraw);
        EXPECT_EQ(GameManager::declarations()[0].scores, (std::array<int, 4>{4, 4, 0, 0}));
    }
    EXPECT_TRUE(drawn);
}

TEST_F(ColorPawnSceneTest, NothingAnswersDuringTheCountDownAndTheMousePlays) {
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->LoadScene(ColorPawnScene::kSceneName));
    driver->Step(5);
    EXPECT_FALSE(M()->diceBlue->activeSelf());
    EXPECT_FALSE(M()->diceRed->activeSelf());
    M()->isCanClickPawn = true;  // even then, a pick before the start is refused
    TapPawn(0);
    EXPECT_TRUE(M()->isCanClickPawn);
    M()->isCanClickPawn = false;
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    driver->Step(2);
    const bool blue = M()->isS1Turn;
    driver->Click(ScreenOf((blue ? M()->diceBlue : M()->diceRed)->transform()->Find("Die")));
    EXPECT_TRUE(M()->DieOf(blue)->isRolled);
    ASSERT_TRUE(driver->WaitUntil([] { return M()->isCanClickPawn; }, 90));
    driver->Click(ScreenOf(M()->listImgChess[0]->transform()));
    EXPECT_FALSE(M()->isCanClickPawn);
}

TEST_F(ColorPawnSceneTest, AMatchKeepsTheTurnAndTheDieRollsOncePerPick) {
    StartWith(LevelMode::TWO_PLAYER, true);
    // no banner on the first turn
    EXPECT_FALSE(UIPlayersTurn::instance->player1Turn->gameObject()->activeSelf());
    EXPECT_TRUE(M()->diceBlue->activeSelf());
    EXPECT_FALSE(M()->diceRed->activeSelf());
    // the two pawns of a colour stand side by side
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(ColourOf(2 * k), ColourOf(2 * k + 1));
    // picks are ignored before a roll and while the die rolls
    TapPawn(0);
    EXPECT_TRUE(Left(0));
    TapDie(true);
    driver->StepSeconds(1);
    TapPawn(0);
    TapDie(true);  // no second roll for one pick
    EXPECT_FALSE(M()->isCanClickPawn);
    ASSERT_TRUE(driver->WaitUntil([] { return M()->isCanClickPawn; }, 60));
    const int match = Find(true);
    ASSERT_GE(match, 0);
    TapPawn(static_cast<size_t>(match));
    // lifted by a fifth, showing its colour
    driver->StepSeconds(0.3);
    auto* rt = static_cast<engine::RectTransform*>(M()->listImgChess[static_cast<size_t>(match)]->transform());
    EXPECT_NEAR(rt->anchorMin().y, 0.2f, 1e-3);
    EXPECT_NEAR(rt->anchorMax().y, 1.2f, 1e-3);
    ASSERT_TRUE(driver->WaitUntil([] { return M()->p1Score == 1; }, 60));
    EXPECT_FALSE(Left(static_cast<size_t>(match)));
    EXPECT_TRUE(M()->isS1Turn);  // the turn stays
    EXPECT_FALSE(M()->isCanClickPawn);
    EXPECT_FALSE(M()->DieOf(true)->isRolled);
    // a miss sinks the pawn back and passes the turn, with its banner
    TapDie(true);
    ASSERT_TRUE(driver->WaitUntil([] { return M()->isCanClickPawn; }, 60));
    const int miss = Find(false);
    ASSERT_GE(miss, 0);
    TapPawn(static_cast<size_t>(miss));
    ASSERT_TRUE(driver->WaitUntil([] { return !M()->isS1Turn; }, 60));
    driver->StepSeconds(0.3);
    auto* back = static_cast<engine::RectTransform*>(M()->listImgChess[static_cast<size_t>(miss)]->transform());
    EXPECT_NEAR(back->anchorMin().y, 0, 1e-3);
    EXPECT_TRUE(UIPlayersTurn::instance->player2Turn->gameObject()->activeSelf());
    EXPECT_TRUE(M()->diceRed->activeSelf());
    EXPECT_FALSE(M()->diceBlue->activeSelf());
}

TEST_F(ColorPawnSceneTest, AgainstTheComputerTheOverlayAndTheGameRefuseThePersonOnRedsTurns) {
    for (bool personFirst : {true, false}) {
        SCOPED_TRACE(personFirst ? "person first" : "computer first");
        StartWith(LevelMode::VS_COMPUTER, personFirst);
        EXPECT_EQ(M()->mask->activeSelf(), !personFirst);
        if (!personFirst) {
            // the computer rolls 0.5 s after the count-down; the person cannot roll or pick for it
            TapDie(false);
            EXPECT_FALSE(M()->DieOf(false)->isRolled);
            ASSERT_TRUE(driver->WaitUntil([] { return M()->DieOf(false)->isRolled; }, 30));
            driver->StepSeconds(2.1);
            ASSERT_TRUE(M()->isCanClickPawn);
            M()->mask->SetActive(false);  // the game itself refuses, not only the overlay
            TapPawn(0);
            EXPECT_TRUE(M()->isCanClickPawn);
            M()->mask->SetActive(true);
        }
        PlayToResult([](bool) { return Find(true); });
        ExpectResultFromScores();
    }
}

TEST_F(ColorPawnSceneTest, APausedGameHoldsTheJudgementAndPlaysOnToItsResult) {
    StartWith(LevelMode::TWO_PLAYER, true);
    TapDie(true);
    ASSERT_TRUE(driver->WaitUntil([] { return M()->isCanClickPawn; }, 90));
    GameManager::PauseGame();
    TapPawn(static_cast<size_t>(Find(true)));
    EXPECT_TRUE(M()->isCanClickPawn);  // refused while paused
    GameManager::ResumeGame();
    TapPawn(static_cast<size_t>(Find(true)));
    GameManager::PauseGame();
    driver->StepSeconds(3);
    EXPECT_EQ(M()->p1Score, 0);
    GameManager::ResumeGame();
    ASSERT_TRUE(driver->WaitUntil([] { return M()->p1Score == 1; }, 30));
    PlayToResult([](bool) { return Find(true); });
    ExpectResultFromScores();
}

TEST_F(ColorPawnSceneTest, PicturesNotHalfTheImagesLogTheErrorAndRedStarts) {
    engine::LogCapture log;
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->LoadScene(ColorPawnScene::kSceneName));
    M()->listSprChess.pop_back();
    std::vector<std::string> before;
    for (const auto& image : M()->listImgChess) before.push_back(image->sprite->name);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    driver->Step(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ColorPawn::kPictureCountError));
    EXPECT_EQ(M()->turnCount, 0);
    EXPECT_FALSE(M()->isS1Turn);
    EXPECT_TRUE(M()->diceRed->activeSelf());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(M()->listImgChess[i]->sprite->name, before[i]);
}

// The banner ad strip along the bottom edge covers neither blue's die, blue's score chip nor the
// table of pawns, on the window's shape and on a tall phone.
TEST_F(ColorPawnSceneTest, TheBottomDieScoreAndTableClearTheBannerStrip) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        screen = {w, h};
        StartWith(LevelMode::TWO_PLAYER, true);
        ASSERT_TRUE(M()->diceBlue->activeSelf());
        for (const char* name : {"diceBlue", "player1Score", "Table"}) EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
    }
}

// On phones narrower than 9:16 the table, both dice and the buttons stay inside the screen.
TEST_F(ColorPawnSceneTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        screen = {w, h};
        StartWith(LevelMode::TWO_PLAYER, true);
        for (const char* name : {"Table", "diceBlue", "player1Score", "player2Score"}) EXPECT_TRUE(testsupport::UiInsideScreen(name));
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace
