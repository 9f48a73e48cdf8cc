// The strength test: the strike's points as a table, then played headless through the hub
// contract by two people (their action keys and the mouse on the one button) and by a person
// against the computer; the dead button during the count-down, the best that stands, the draw,
// the computer's timing, a label that is no number and the pause.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/strength_test/CloudStrengTest.h"
#include "games/reflex/strength_test/SceneValues.h"
#include "games/reflex/strength_test/StrengTestManager.h"
#include "games/reflex/strength_test/rules/StrengthRules.h"
#include "games/reflex/strength_test/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/PlayersTurn.h"
#include "hub/widgets/SelectRandomGame.h"
#include "hub/widgets/UiBuild.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::StrengthTest;

namespace {

TEST(StrengthRules, PointsFromWhereTheNeedleStops) {
    struct Case {
        float angle;
        int points;
    } cases[] = {{0, 100},  {45, 50},  {-45, 50}, {10, 88},  {-0.5f, 99}, {71, 21},  {72, 20},
                 {90, 20},  {-90, 20}, {135, 20}, {180, 20}, {360, 100},  {-350, 88}, {270, 20}};
    for (const Case& c : cases) EXPECT_EQ(StrengthRules::StrikeScore(c.angle), c.points) << c.angle;
}

TEST(StrengthRules, RedStrikesOnEvenCountsAndLabelsReadAsWholeNumbers) {
    const bool red[] = {true, false, true, false, true, false};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(StrengthRules::RedStrikes(t), red[t]) << t;
    EXPECT_EQ(StrengthRules::ReadScore("42"), 42);
    EXPECT_EQ(StrengthRules::ReadScore("0"), 0);
    EXPECT_FALSE(StrengthRules::ReadScore("").has_value());
    EXPECT_FALSE(StrengthRules::ReadScore("x7").has_value());
    EXPECT_FALSE(StrengthRules::ReadScore("7 points").has_value());
}

class StrengthScene : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        RegisterStrengthTest();
    }
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        driver->Step(1);
        ASSERT_NE(M(), nullptr);
    }
    static StrengTestManager* M() {
        engine::GameObject* g = engine::GameObject::Find("StrengTestManager");
        return g ? g->GetComponent<StrengTestManager>() : nullptr;
    }
    static bool Live() { return M()->btndapBua->interactable(); }
    static bool Swinging() { return M()->kimTween && M()->kimTween->IsPlaying(); }
    static int Label(bool red) {
        auto* b = UIScoreboard::instance.get();
        return std::stoi((red ? b->player2Score : b->player1Score)->text);
    }
    static engine::Vector2 ButtonPoint() { return UiBuild::ScreenCenter(static_cast<engine::RectTransform*>(M()->btndapBua->transform())); }
    // Holds the needle at `angle`, as a seat that stops it there.
    static void HoldNeedle(float angle) {
        M()->kimTween->Kill();
        M()->kim->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
    }
    void Press(engine::KeyCode k) {
        driver->KeyDown(k);
        driver->Step(1);
        driver->KeyUp(k);
        driver->Step(1);
    }
    static bool Over() { return GameManager::lastResult().has_value(); }
    std::optional<testsupport::Driver> driver;
};

// Each side's turn banner lies clear of the strike button, the dial, the pad, the scores, the
// pause button and the next-game panel at its place in play, and that panel clear of all but the
// banners, all on the screen, on the default window and on phones of the reference's shape and
// taller.
TEST_F(StrengthScene, TheTurnBannersLieClearOfTheGameAndItsControls) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        for (LevelMode mode : {LevelMode::TWO_PLAYER, LevelMode::VS_COMPUTER}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (mode == LevelMode::VS_COMPUTER ? " computer" : " two"));
            driver->SetScreen(w, h);
            Start(mode);
            const auto box = [](const char* name) {
                engine::GameObject* g = engine::GameObject::Find(name);
                EXPECT_NE(g, nullptr) << name;
                return g ? UiBuild::ScreenRect(static_cast<engine::RectTransform*>(g->transform())) : engine::Rect();
            };
            // the in-play next-game panel where it rests when shown
            auto* next = static_cast<engine::RectTransform*>(engine::GameObject::Find("SelectRandomGame")->transform());
            next->SetAnchoredPosition({SelectRandomGame::kPlayInX, SceneValues::kNextGameY});
            ASSERT_NE(UIPlayersTurn::instance.get(), nullptr);
            const UIPlayersTurn& turns = *UIPlayersTurn::instance;
            // the panel itself keeps off the strike button, the pad, the dial and the scores
            const engine::Rect panel = box("SelectRandomGame");
            EXPECT_TRUE(panel.xMin() >= 0 && panel.yMin() >= 0 && panel.xMax() <= static_cast<float>(w) && panel.yMax() <= static_cast<float>(h))
                << "the next-game panel leaves the screen";
            for (const char* other : {"BtnDapBua", "Pad", "Dial", "player1Score", "player2Score", "PauseButton"})
                EXPECT_FALSE(panel.Overlaps(box(other))) << "the next-game panel lies over " << other;
            for (const auto& [banner, image] : {std::pair{"blue's banner", turns.player1Turn.get()}, std::pair{"red's banner", turns.player2Turn.get()}}) {
                ASSERT_NE(image, nullptr) << banner;
                const engine::Rect b = UiBuild::ScreenRect(static_cast<engine::RectTransform*>(image->transform()));
                EXPECT_TRUE(b.xMin() >= 0 && b.yMin() >= 0 && b.xMax() <= static_cast<float>(w) && b.yMax() <= static_cast<float>(h))
                    << banner << " leaves the screen";
                for (const char* other : {"BtnDapBua", "Dial", "Pad", "player1Score", "player2Score", "PauseButton", "SelectRandomGame"})
                    EXPECT_FALSE(b.Overlaps(box(other))) << banner << " lies over " << other;
            }
        }
    }
    driver->SetScreen(540, 960);
}

// Two people: presses during the count-down do nothing; six strikes alternate from red, the
// strike counting for whoever's turn it is whoever presses; a weaker strike leaves the best;
// equal bests draw 1 s after the sixth strike; a pause mid-strike holds it.
TEST_F(StrengthScene, TwoPeopleShareTheButtonAndEqualBestsDraw) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_FALSE(Live()) << "dead until the count-down ends";
    for (engine::KeyCode k : {engine::KeyCode::Space, engine::KeyCode::Return}) Press(k);
    driver->Click(ButtonPoint());
    driver->Step(2);
    EXPECT_EQ(M()->turnCount, 0);
    EXPECT_FALSE(GameManager::IsPlaying());
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    EXPECT_TRUE(Live());
    EXPECT_TRUE(Swinging());
    struct Strike {
        float angle;
        int points;
        engine::KeyCode key;  // None: the mouse
        int red, blue;        // the labels after it
    } strikes[] = {{45, 50, engine::KeyCode::Return, 50, 0},  {72, 20, engine::KeyCode::Space, 50, 20},
                   {0, 100, engine::KeyCode::None, 100, 20},  {45, 50, engine::KeyCode::Return, 100, 50},
                   {72, 20, engine::KeyCode::Space, 100, 50}, {0, 100, engine::KeyCode::None, 100, 100}};
    double sixthTurn = 0;
    for (int i = 0; i < 6; ++i) {
        const Strike& s = strikes[i];
        ASSERT_TRUE(driver->WaitUntil(Live, 300)) << "strike " << i;
        EXPECT_EQ(M()->turnCount, i);
        HoldNeedle(s.angle);
        if (s.key == engine::KeyCode::None) driver->Click(ButtonPoint());
        else Press(s.key);
        driver->Step(1);
        EXPECT_EQ(M()->score, s.points) << "strike " << i;
        EXPECT_FALSE(Live()) << "dead while the strike plays";
        if (i == 2) {
            // a pause in the middle of the blow holds it
            driver->StepSeconds(0.6);
            reflextest::OpenPause(*driver);
            const std::string shown = M()->txtScore->text;
            const float fill = M()->scoreBar->fillAmount();
            driver->StepSeconds(3);
            EXPECT_EQ(M()->txtScore->text, shown);
            EXPECT_EQ(M()->scoreBar->fillAmount(), fill);
            reflextest::ClosePause(*driver);
        }
        ASSERT_TRUE(driver->WaitUntil([i] { return M()->turnCount == i + 1; }, 300));
        if (i == 5) sixthTurn = engine::Time::time;
        EXPECT_EQ(Label(true), s.red) << "strike " << i;
        EXPECT_EQ(Label(false), s.blue) << "strike " << i;
    }
    EXPECT_FALSE(Live());
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 2));
    EXPECT_NEAR(engine::Time::time - sixthTurn, 1, 0.05);
    const GameResult r = *GameManager::lastResult();
    EXPECT_TRUE(r.isDraw);
    EXPECT_EQ(r.scores, (std::array<int, 4>{100, 100, 0, 0}));
    EXPECT_EQ(r.delay, -1);
    gameovertest::ExpectGameOverDialog(*driver);
}

// Against the computer: red's strikes come 0.8 to 2 s (first) and then 0.6 to 2 s after the
// needle restarts; the button is dead in its turns and in every strike; the person on Space and
// the mouse; the higher best wins.
TEST_F(StrengthScene, AgainstTheComputerTheButtonIsDeadInItsTurns) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    for (int i = 0; i < 6; ++i) {
        const bool computer = i % 2 == 0;
        if (computer) {
            ASSERT_TRUE(driver->WaitUntil(Swinging, 300));
            const double restarted = engine::Time::time;
            if (i == 2) {
                // a pause holds the computer's wait (scaled time stands still with it)
                reflextest::OpenPause(*driver);
                driver->StepSeconds(3);
                EXPECT_TRUE(Swinging());
                EXPECT_EQ(M()->turnCount, 2);
                reflextest::ClosePause(*driver);
            }
            // the person's presses in the computer's turn do nothing
            int frames = 0;
            while (Swinging() && frames++ < 90) {
                EXPECT_FALSE(Live());
                if (frames % 10 == 0) Press(engine::KeyCode::Space);
                else driver->Step(1);
            }
            ASSERT_FALSE(Swinging()) << "strike " << i;
            const double waited = engine::Time::time - restarted;
            EXPECT_GE(waited, (i == 0 ? 0.8 : 0.6) - 0.07) << "strike " << i;
            EXPECT_LE(waited, 2.07) << "strike " << i;
            EXPECT_FALSE(Live());
        } else {
            ASSERT_TRUE(driver->WaitUntil(Live, 300)) << "strike " << i;
            HoldNeedle(i == 3 ? 10 : 0);
            if (i == 1) Press(engine::KeyCode::Space);
            else driver->Click(ButtonPoint());
            driver->Step(1);
            EXPECT_FALSE(Live());
        }
        ASSERT_TRUE(driver->WaitUntil([i] { return M()->turnCount == i + 1; }, 300));
    }
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 2));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.scores[0], 100);
    EXPECT_EQ(r.scores[1], Label(true));
    if (r.scores[1] < 100) {
        EXPECT_EQ(r.winner, Player::PLAYER_1);
    } else {
        EXPECT_TRUE(r.isDraw);
    }
    EXPECT_EQ(r.delay, -1);
    gameovertest::ExpectGameOverDialog(*driver);
}

// A score label that does not read as a number counts as 0, with a warning, instead of ending
// the game without a result.
TEST_F(StrengthScene, AScoreLabelThatIsNoNumberCountsAsZero) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntil(Live, 300));
    M()->turnCount = 5;  // blue's last strike
    HoldNeedle(45);
    driver->PressKey(engine::KeyCode::Space);
    UIScoreboard::instance->player2Score->SetText("--");
    engine::LogCapture log;
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 6));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'--' is no number"));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores, (std::array<int, 4>{50, 0, 0, 0}));
}

}  // namespace

namespace {

// A cloud drifts to its target anchors in 25 to 29 whole seconds, then starts again from its
// spawn anchors.
TEST_F(StrengthScene, CloudsDriftAcrossAndStartAgain) {
    Start(LevelMode::TWO_PLAYER);
    auto* rt = static_cast<engine::RectTransform*>(engine::GameObject::Find("Cloud1")->transform());
    auto* cloud = rt->gameObject()->GetComponent<CloudStrengTest>();
    float last = rt->anchorMin().x;
    double back = -1;
    for (int f = 0; f < 30 * 31 && back < 0; ++f) {
        driver->Step(1);
        const float x = rt->anchorMin().x;
        if (x < last) back = engine::Time::time;
        last = x;
    }
    ASSERT_GT(back, 0) << "the pass ended";
    EXPECT_GE(back, 25 - 0.1);
    EXPECT_LE(back, 29 + 0.1);
    EXPECT_LT(rt->anchorMin().x, cloud->posMinTarget.x) << "a new pass from the spawn";
    EXPECT_LE(rt->anchorMin().x, 0.05f);
}

}  // namespace
