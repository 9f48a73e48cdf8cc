// Yacht dice: the scoring table and the computer's plans as plain rules, then the scene played
// headless through taps, observed through the labels, the dice and the hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/yacht_dice/ColumnYachtDice.h"
#include "games/board/yacht_dice/DiceYachtDiceController.h"
#include "games/board/yacht_dice/SceneValues.h"
#include "games/board/yacht_dice/YachtDiceController.h"
#include "games/board/yacht_dice/rules/YachtRules.h"
#include "games/board/yacht_dice/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::YachtDice;

namespace {

struct ScoreCase {
    Dice dice;
    Condition category;
    int score;
};

TEST(YachtRulesTest, ScoresEveryCategory) {
    const ScoreCase cases[] = {
        {{2, 2, 2, 2, 2}, Condition::isTwo, 10},         {{2, 2, 2, 2, 2}, Condition::threeOfKind, 10},
        {{2, 2, 2, 2, 2}, Condition::fourOfKind, 10},    {{2, 2, 2, 2, 2}, Condition::fullHouse, 0},
        {{2, 2, 2, 2, 2}, Condition::Yacht, 50},         {{2, 2, 2, 2, 2}, Condition::Choice, 10},
        {{3, 3, 3, 5, 5}, Condition::fullHouse, 25},     {{3, 3, 3, 5, 5}, Condition::threeOfKind, 19},
        {{3, 3, 3, 5, 5}, Condition::fourOfKind, 0},     {{1, 2, 3, 4, 6}, Condition::smallStraight, 30},
        {{1, 2, 3, 4, 6}, Condition::largeStraight, 0},  {{1, 3, 4, 5, 6}, Condition::smallStraight, 30},
        {{1, 2, 3, 5, 6}, Condition::smallStraight, 0},  {{6, 5, 4, 3, 2}, Condition::largeStraight, 40},
        {{6, 5, 4, 3, 2}, Condition::smallStraight, 30}, {{1, 1, 2, 3, 4}, Condition::smallStraight, 30},
        {{1, 1, 2, 3, 4}, Condition::isOne, 2},          {{6, 6, 1, 6, 3}, Condition::isSix, 18},
        {{5, 5, 5, 5, 1}, Condition::fourOfKind, 21},    {{5, 5, 5, 5, 1}, Condition::Yacht, 0},
        {{4, 4, 4, 4, 4}, Condition::isFour, 20},        {{1, 2, 3, 4, 5}, Condition::Choice, 15},
    };
    for (const ScoreCase& c : cases)
        EXPECT_EQ(Score(c.category, c.dice), c.score) << CategoryName(c.category) << " " << c.dice[0] << c.dice[1]
                                                      << c.dice[2] << c.dice[3] << c.dice[4];
    EXPECT_EQ(Score("Nonsense", {1, 1, 1, 1, 1}), 0);
}

TEST(YachtRulesTest, FacePicturesNameTheirFaces) {
    const std::pair<const char*, int> table[] = {{"Dice_3", 1}, {"Dice_4", 2}, {"Dice_5", 3}, {"Dice_9", 4},
                                                 {"Dice_10", 5}, {"Dice_11", 6}, {"Dice_1", 0}, {"", 0}};
    for (auto [name, face] : table) EXPECT_EQ(FaceOfSprite(name), face) << name;
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(FaceOfSprite(SpriteOfFace(f)), f);
}

// Every plan forces only what its category's row allows and scores what it forced.
TEST(YachtRulesTest, PlansForceTheirRowsFaces) {
    engine::Rng random(7);
    for (int round = 0; round < 300; ++round) {
        for (int i = 0; i < kConditionCount; ++i) {
            const auto c = static_cast<Condition>(i);
            const auto plan = PlanRolls(c, random);
            ASSERT_GE(plan.size(), 1u);
            ASSERT_LE(plan.size(), 2u);
            const bool oneRollOnly = c == Condition::isFive || c == Condition::fourOfKind ||
                                     c == Condition::smallStraight || c == Condition::Yacht || c == Condition::Choice;
            if (oneRollOnly) {
                EXPECT_EQ(plan.size(), 1u) << CategoryName(c);
            }
            for (const ForcedRoll& roll : plan) {
                if (i <= static_cast<int>(Condition::isSix)) {
                    // the first k dice forced to the face, k at most 4
                    int k = 0;
                    while (k < 5 && roll[k] == i + 1) ++k;
                    EXPECT_LE(k, 4);
                    for (int j = k; j < 5; ++j) EXPECT_EQ(roll[j], 0);
                } else if (c == Condition::Yacht && roll[0] != 0) {
                    EXPECT_EQ(Score(c, {roll[0], roll[1], roll[2], roll[3], roll[4]}), 50);
                } else if (c == Condition::largeStraight && roll[0] != 0) {
                    EXPECT_EQ(Score(c, {roll[0], roll[1], roll[2], roll[3], roll[4]}), 40);
                } else if (c == Condition::smallStraight && roll[0] != 0) {
                    EXPECT_EQ(roll[4], 0);
                    EXPECT_EQ(Score(c, {roll[0], roll[1], roll[2], roll[3], 6}), 30);
                } else if (c == Condition::fullHouse && roll[0] != 0) {
                    EXPECT_TRUE(roll[0] == roll[1] && roll[1] == roll[2] && roll[3] == roll[4]);
                } else if (c == Condition::Choice) {
                    EXPECT_EQ(roll, ForcedRoll{});
                }
            }
        }
    }
}

class YachtDiceSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::EventSystem::Install();
        GameManager::Reset();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        RegisterYachtDice();
    }
    void TearDown() override {
        GameManager::Reset();
        Orvex::AudioAgent::Ops() = {};
    }

    void Load(LevelMode mode) {
        GameManager::levelMode = mode;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        game = YachtDiceController::Instances.get();
        ASSERT_NE(game, nullptr);
    }
    void LoadAndStart(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(Load(mode));
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 200));
        driver.Step(1);
    }

    void TapRect(engine::Component* c) {
        driver.Tap(UiBuild::ScreenCenter(static_cast<engine::RectTransform*>(c->transform())));
    }
    bool Interactable(const engine::Ref<engine::Button>& b) { return b && b->interactable(); }
    engine::Button* TurnRoll() { return (game->isBlueTurn ? game->btnRollBlue : game->btnRollRed).get(); }
    bool AnyRolling() {
        // a die's roll is over when the turn's roll button is back
        return !TurnRoll()->interactable();
    }
    void RollAndWait() {
        ASSERT_TRUE(driver.WaitUntil([&] { return TurnRoll()->interactable(); }, 200));
        TapRect(TurnRoll());
        ASSERT_TRUE(driver.WaitUntil([&] { return TurnRoll()->interactable(); }, 200));
    }
    std::vector<ColumnYachtDice*> Open(bool blue) {
        std::vector<ColumnYachtDice*> open;
        for (auto& c : blue ? game->ListBlueColumn : game->ListRedColumn)
            if (!c->isShowedScore) open.push_back(c.get());
        return open;
    }
    std::string Label(ColumnYachtDice* c) { return c->txtScore->text; }
    std::array<int, 5> Faces() {
        std::array<int, 5> f{};
        for (int i = 0; i < 5; ++i) f[i] = game->listDice[i]->score;
        return f;
    }
    // One person's turn: one roll, then the open column that scores most.
    void PersonTurn() {
        const bool blue = game->isBlueTurn;
        ASSERT_NO_FATAL_FAILURE(RollAndWait());
        auto open = Open(blue);
        ASSERT_FALSE(open.empty());
        auto best = *std::max_element(open.begin(), open.end(), [&](ColumnYachtDice* a, ColumnYachtDice* b) {
            return a->ShownScore() < b->ShownScore();
        });
        EXPECT_EQ(best->ShownScore(), Score(static_cast<Condition>(best->CategoryIndex()), Faces()));
        TapRect(best);
        ASSERT_TRUE(best->isShowedScore);
        // the board turns, then the other side's turn begins
        ASSERT_TRUE(driver.WaitUntil([&] { return game->isBlueTurn != blue || GameManager::lastResult(); }, 60));
    }

    testsupport::Driver driver;
    YachtDiceController* game = nullptr;
};

TEST_F(YachtDiceSceneTest, TwoPeoplePlayAllTwentySixChoicesToTheTotals) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    for (int turn = 0; turn < 26; ++turn) {
        ASSERT_FALSE(GameManager::lastResult()) << "ended early at turn " << turn;
        ASSERT_NO_FATAL_FAILURE(PersonTurn()) << "turn " << turn;
    }
    ASSERT_TRUE(GameManager::lastResult());
    const GameResult& r = *GameManager::lastResult();
    EXPECT_EQ(r.scores[0], game->totalBlueScore);
    EXPECT_EQ(r.scores[1], game->totalRedScore);
    EXPECT_EQ(r.delay, YachtDiceController::kResultDelay);
    int blueSum = 0, redSum = 0;
    for (auto& c : game->ListBlueColumn) blueSum += c->ShownScore();
    for (auto& c : game->ListRedColumn) redSum += c->ShownScore();
    EXPECT_EQ(blueSum, game->totalBlueScore);
    EXPECT_EQ(redSum, game->totalRedScore);
    EXPECT_EQ(game->txtTotalBlueScore->text, std::to_string(blueSum));
    if (blueSum == redSum) {
        EXPECT_TRUE(r.isDraw);
    } else {
        EXPECT_FALSE(r.isDraw);
        EXPECT_EQ(r.winner, blueSum > redSum ? Player::PLAYER_1 : Player::PLAYER_2);
    }
    EXPECT_EQ(GameManager::declarations().size(), 1u);
    // the result ends in the game-over dialog
    gameovertest::ExpectGameOverDialog(driver);
}

TEST_F(YachtDiceSceneTest, AgainstTheComputerRedForcesItsPlansAndTheGameEnds) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    EXPECT_TRUE(game->playWithBot);
    engine::LogCapture log;
    int guard = 0;
    while (!GameManager::lastResult() && guard++ < 40) {
        if (game->isBlueTurn) {
            ASSERT_NO_FATAL_FAILURE(PersonTurn());
        } else {
            // the computer's sheet and roll button are not the person's to use
            EXPECT_FALSE(game->btnRollRed->interactable());
            auto open = Open(false);
            const size_t before = open.size();
            // once the computer's first roll has ended its columns would take a tap
            ASSERT_TRUE(driver.WaitUntil([&] { return game->listDice[0]->isDoneFirstRoll; }, 200));
            TapRect(open.front());
            TapRect(game->btnRollRed.get());
            EXPECT_EQ(Open(false).size(), before) << "a person's tap chose for the computer";
            ASSERT_TRUE(driver.WaitUntil([&] { return game->isBlueTurn || GameManager::lastResult(); }, 400));
        }
    }
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_TRUE(game->availableConditions.empty());
    EXPECT_EQ(log.Count("Random condition: "), 13u);
    EXPECT_EQ(GameManager::lastResult()->scores[1], game->totalRedScore);
    // the result ends in the game-over dialog
    gameovertest::ExpectGameOverDialog(driver);
}

TEST_F(YachtDiceSceneTest, RollsHoldsAndRefusals) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    // nothing can be held before the first roll, and the columns are not tappable
    DiceYachtDiceController* die0 = game->listDice[0].get();
    TapRect(die0);
    EXPECT_FALSE(die0->isStopRoll);
    ASSERT_NO_FATAL_FAILURE(RollAndWait());
    const bool blue = game->isBlueTurn;
    // only the side on turn's open columns show candidates
    for (auto& c : blue ? game->ListRedColumn : game->ListBlueColumn) EXPECT_EQ(Label(c.get()), "0");
    // hold four dice; the fifth refuses, its next tap "releases" and the one after holds
    for (int i = 0; i < 4; ++i) TapRect(game->listDice[i].get());
    DiceYachtDiceController* fifth = game->listDice[4].get();
    TapRect(fifth);
    EXPECT_FALSE(fifth->isStopRoll);
    TapRect(game->listDice[3].get());  // release one so a hold is possible again
    TapRect(fifth);
    EXPECT_FALSE(fifth->isStopRoll) << "the count moved on with the refused hold";
    TapRect(fifth);
    EXPECT_TRUE(fifth->isStopRoll);
    // held dice keep their faces through the next roll
    const auto held = Faces();
    ASSERT_NO_FATAL_FAILURE(RollAndWait());
    for (int i : {0, 1, 2, 4}) EXPECT_EQ(game->listDice[i]->score, held[i]) << i;
    ASSERT_NO_FATAL_FAILURE(RollAndWait());
    // a fourth press does nothing
    engine::Text* rolls = (blue ? game->txtRollBlue : game->txtRollRed).get();
    EXPECT_EQ(rolls->text, "0");
    const auto faces = Faces();
    TapRect(TurnRoll());
    driver.StepSeconds(2.5);
    EXPECT_EQ(Faces(), faces);
    EXPECT_EQ(rolls->text, "0");
    // the other side's column only logs
    engine::LogCapture log;
    ColumnYachtDice* other = (blue ? game->ListRedColumn : game->ListBlueColumn)[0].get();
    TapRect(other);
    EXPECT_FALSE(other->isShowedScore);
    EXPECT_EQ(game->isBlueTurn, blue);
    EXPECT_EQ(log.Count("Không thể chọn cột này vì không phải màu xanh."), blue ? 1u : 0u);
}

// Two people: a red start turns the board to red before the count-down ends. Against the
// computer nobody sits on red's side: the sheet keeps facing the person and the computer's first
// roll starts with play.
TEST_F(YachtDiceSceneTest, ARedStartTurnsTheBoardBeforeTheCountDownEnds) {
    for (LevelMode mode : {LevelMode::TWO_PLAYER, LevelMode::VS_COMPUTER}) {
        SCOPED_TRACE(mode == LevelMode::VS_COMPUTER ? "against the computer" : "two people");
        bool drawn = false;
        // seeds until red is drawn to begin
        for (unsigned seed = 1; seed < 40 && !drawn; ++seed) {
            engine::Random::InitState(seed);
            GameManager::Reset();
            ASSERT_NO_FATAL_FAILURE(Load(mode));
            EXPECT_FALSE(GameManager::IsPlaying());
            const engine::Vector3 before = game->Board()->localScale();
            engine::LogCapture log;
            ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 200));
            driver.Step(1);
            if (game->isBlueTurn) continue;
            drawn = true;
            EXPECT_EQ(before, mode == LevelMode::TWO_PLAYER ? engine::Vector3(-1, -1, 1) : engine::Vector3(1, 1, 1));
            if (mode == LevelMode::VS_COMPUTER) {
                EXPECT_TRUE(log.Contains("Random condition: "));
                EXPECT_EQ(game->txtRollRed->text, "2");
            }
        }
        EXPECT_TRUE(drawn) << "no seed drew red";
    }
}

// Against the computer the sheet faces the person for the whole game, whoever begins; the turn
// between two sides still takes its time.
TEST_F(YachtDiceSceneTest, AgainstTheComputerTheSheetNeverTurns) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
        int turned = 0, turns = 0;
        bool wasBlue = game->isBlueTurn;
        for (int frame = 0; frame < 30 * 60 && turns < 4; ++frame) {
            if (game->isBlueTurn && GameManager::IsPlaying() && TurnRoll()->interactable()) {
                ASSERT_NO_FATAL_FAILURE(PersonTurn());
            } else {
                driver.Step(1);
            }
            if (game->Board()->localScale() != engine::Vector3(1, 1, 1)) ++turned;
            if (game->isBlueTurn != wasBlue) {
                ++turns;
                wasBlue = game->isBlueTurn;
            }
        }
        EXPECT_EQ(turns, 4);
        EXPECT_EQ(turned, 0) << "frames with the sheet turned away";
    }
}

// A tap that lands while the board turns between two turns does nothing: no second column is
// chosen, no die is held, no roll starts.
TEST_F(YachtDiceSceneTest, TapsWhileTheBoardTurnsDoNothing) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    const bool blue = game->isBlueTurn;
    ASSERT_NO_FATAL_FAILURE(RollAndWait());
    auto open = Open(blue);
    ASSERT_GE(open.size(), 2u);
    TapRect(open[0]);
    ASSERT_TRUE(open[0]->isShowedScore);
    ASSERT_EQ(game->isBlueTurn, blue) << "the turn is over before the board has turned";
    const auto faces = Faces();
    const auto rollsLeft = (blue ? game->txtRollBlue : game->txtRollRed)->text;
    // taps that land on a column, a die and the roll button while the sheet moves under the finger
    open[1]->OnPersonTap();
    game->listDice[0]->OnClickDice();
    game->OnClickRollDice();
    EXPECT_FALSE(open[1]->isShowedScore) << "a second column was chosen in one turn";
    EXPECT_FALSE(game->listDice[0]->isStopRoll);
    EXPECT_EQ((blue ? game->txtRollBlue : game->txtRollRed)->text, rollsLeft);
    ASSERT_TRUE(driver.WaitUntil([&] { return game->isBlueTurn != blue; }, 60));
    driver.StepSeconds(2.5);
    EXPECT_EQ(Faces(), faces) << "a roll started during the turn";
    EXPECT_EQ(Open(blue).size(), open.size() - 1);
}

TEST_F(YachtDiceSceneTest, PausedMidGameAndResumedItPlaysToItsResult) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    for (int turn = 0; turn < 6; ++turn) ASSERT_NO_FATAL_FAILURE(PersonTurn());
    // a roll under way stands still while the pause dialog is open, and its faces with it
    TapRect(TurnRoll());
    driver.Step(3);
    const auto faces = Faces();
    engine::GameObject::Find("PauseButton")->GetComponent<engine::Button>()->Press();
    driver.Step(1);
    ASSERT_TRUE(PauseDialog::IsOpen());
    driver.StepSeconds(4);
    EXPECT_EQ(Faces(), faces);
    engine::GameObject::Find("ResumeButton")->GetComponent<engine::Button>()->Press();
    driver.Step(1);
    EXPECT_TRUE(GameManager::IsPlaying());
    ASSERT_TRUE(driver.WaitUntil([&] { return TurnRoll()->interactable(); }, 200));
    // the paused turn ends with a choice; the board turns and play goes on
    TapRect(Open(game->isBlueTurn).front());
    driver.StepSeconds(1);
    for (int turn = 7; turn < 26 && !GameManager::lastResult(); ++turn) ASSERT_NO_FATAL_FAILURE(PersonTurn()) << turn;
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::declarations().size(), 1u);
}

// The banner ad strip along the bottom edge covers neither the sheet, the dice nor the roll
// buttons, on blue's turn and once the board has turned for red's, on the window's shape and on
// a tall phone.
TEST_F(YachtDiceSceneTest, TheSheetDiceAndRollButtonsClearTheBannerStrip) {
    const auto expectClear = [] {
        for (const char* name : {"Board", "btnRollBlue", "btnRollRed", "Dice0", "Dice1", "Dice2", "Dice3", "Dice4"}) EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
    };
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
        ASSERT_NO_FATAL_FAILURE(RollAndWait());
        expectClear();
        const bool blue = game->isBlueTurn;
        ASSERT_NO_FATAL_FAILURE(PersonTurn());
        ASSERT_TRUE(driver.WaitUntil([&] { return game->isBlueTurn != blue && TurnRoll()->interactable(); }, 300));
        driver.StepSeconds(1);
        expectClear();
    }
}

// On phones narrower than 9:16 the score sheet, the dice and the buttons stay inside the screen.
TEST_F(YachtDiceSceneTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
        ASSERT_NO_FATAL_FAILURE(RollAndWait());
        for (const char* name : {"Board", "btnRollBlue", "btnRollRed", "Dice0", "Dice4"}) EXPECT_TRUE(testsupport::UiInsideScreen(name));
        testsupport::ExpectButtonsInsideScreen();
    }
}

// The hub's pause button at the right edge covers nothing drawn on the board but the board
// itself (no sheet cell, header, die or roll button), on blue's turn and once the board has
// turned for red's, on the window's shape and on narrower phones.
TEST_F(YachtDiceSceneTest, ThePauseButtonCoversNothingOnTheBoard) {
    const auto expectClear = [this] {
        const engine::Transform* board = game->Board();
        for (const engine::Graphic* g : board->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
            if (g->transform() == board) continue;
            const auto* rt = static_cast<const engine::RectTransform*>(g->transform());
            EXPECT_TRUE(testsupport::ClearOfPauseButton(rt->parent()->gameObject()->name() + "/" + g->gameObject()->name(),
                                                        testsupport::ScreenBoxOf(rt)));
        }
    };
    for (auto [w, h] : testsupport::kPauseScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
        ASSERT_NO_FATAL_FAILURE(RollAndWait());
        expectClear();
        const bool blue = game->isBlueTurn;
        ASSERT_NO_FATAL_FAILURE(PersonTurn());
        ASSERT_TRUE(driver.WaitUntil([&] { return game->isBlueTurn != blue && TurnRoll()->interactable(); }, 300));
        driver.StepSeconds(1);
        expectClear();
    }
}

}  // namespace
