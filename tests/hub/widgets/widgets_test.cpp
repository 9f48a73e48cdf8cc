#include "hub/widgets/Widgets.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/scheduling/Watchers.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

engine::GameObject* LabelChild(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->AddComponent<WidgetLabel>();
    return go;
}

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UICountDown::ResetCache();
        engine::Templates::Clear();
        engine::SceneRegistry::Register("WidgetScene", [](engine::Scene&) {});
        engine::SceneRegistry::Register("DontLook", [](engine::Scene&) {});
        ASSERT_TRUE(driver.LoadScene("WidgetScene"));
    }
    void TearDown() override {
        UICountDown::ResetCache();
        engine::Templates::Clear();
    }
    static void RegisterCountDown(std::vector<float> times) {
        engine::Templates::Register(UICountDown::kTemplatePath, [times] {
            auto* go = engine::GameObject::Create("CountDown");
            engine::GameObject::Create("counter", go->transform());
            auto* cd = go->AddComponent<UICountDown>();
            for (float t : times) cd->counterDefinitions.push_back({nullptr, t, 0.7f});
            return go;
        });
    }
    testsupport::Driver driver;
};

TEST_F(WidgetsTest, CountDownRunsAfterItsStepsOnce) {
    struct Case { std::vector<float> times; double total; };
    const Case cases[] = {{{1, 1, 1}, 3}, {{0.5f}, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        UICountDown::ResetCache();
        engine::Templates::Clear();
        RegisterCountDown(c.times);
        int runs = 0;
        double start = engine::Time::time;
        double at = -1;
        UICountDown::StartCountdown([&] { ++runs; at = engine::Time::time - start; });
        ASSERT_TRUE(driver.WaitUntil([&] { return runs > 0; }, 300));
        EXPECT_NEAR(at, c.total, 2 * driver.frameSeconds);
        driver.Step(30);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(engine::FindObjectOfType<UICountDown>(), nullptr);  // the copy is gone
    }
}

TEST_F(WidgetsTest, CountDownWithNoStepsRunsAtOnce) {
    RegisterCountDown({});
    int runs = 0;
    UICountDown::StartCountdown([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST_F(WidgetsTest, CountDownWithoutTemplateNeverRuns) {
    int runs = 0;
    UICountDown::StartCountdown([&] { ++runs; });
    driver.StepSeconds(5);
    EXPECT_EQ(runs, 0);
}

TEST_F(WidgetsTest, SceneChangeDropsTheCountDown) {
    RegisterCountDown({1, 1});
    int runs = 0;
    UICountDown::StartCountdown([&] { ++runs; });
    driver.StepSeconds(1);
    ASSERT_TRUE(driver.LoadScene("WidgetScene"));
    driver.StepSeconds(3);
    EXPECT_EQ(runs, 0);
}

TEST_F(WidgetsTest, CountDownCreationStampsTheGameTimer) {
    RegisterCountDown({1});
    driver.StepSeconds(2);
    UICountDown::StartCountdown({});
    EXPECT_FLOAT_EQ(Orvex::OrvexWatcher::GameTimer, engine::Time::realtimeF());
}

TEST_F(WidgetsTest, CountDownTurnsTheCounterInDontLook) {
    ASSERT_TRUE(driver.LoadScene("DontLook"));
    RegisterCountDown({1});
    UICountDown::StartCountdown({});
    auto* cd = engine::FindObjectOfType<UICountDown>();
    ASSERT_NE(cd, nullptr);
    auto* counter = cd->transform()->Find("counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_NEAR(counter->localEulerAngles().z, 90, 1e-3);
}

TEST_F(WidgetsTest, ScoreboardResetsOneFrameAfterStartThenShowsUpdates) {
    auto* board = engine::GameObject::Create("Scoreboard");
    for (const char* n : {"player1Score", "player2Score", "player3Score"}) LabelChild(board, n);
    auto* sb = board->AddComponent<UIScoreboard>();
    driver.Step(1);  // Start has run
    sb->UpdateScore(Player::PLAYER_1, 7);  // before the labels are found: does not last
    driver.Step(2);
    ASSERT_TRUE(sb->player1Score);
    EXPECT_EQ(sb->player1Score->text, "0");
    EXPECT_FALSE(sb->player4Score);  // no such child
    struct Case { Player p; int score; };
    const Case cases[] = {{Player::PLAYER_1, 3}, {Player::PLAYER_2, 12}, {Player::PLAYER_3, -1}};
    for (const auto& c : cases) sb->UpdateScore(c.p, c.score);
    EXPECT_EQ(sb->player1Score->text, "3");
    EXPECT_EQ(sb->player2Score->text, "12");
    EXPECT_EQ(sb->player3Score->text, "-1");
    sb->UpdateScore(Player::PLAYER_5, 99);
    sb->UpdateScore(Player::PLAYER_4, 99);  // missing label: nothing
    EXPECT_EQ(sb->player1Score->text, "3");
    sb->ResetScore();
    EXPECT_EQ(sb->player2Score->text, "0");
    EXPECT_EQ(UIScoreboard::instance.get(), sb);
}

TEST_F(WidgetsTest, TimeRoundsToWholeSeconds) {
    auto* go = engine::GameObject::Create("Timer");
    auto* t = go->AddComponent<UITime>();
    t->UpdateTime(5);  // no label yet: nothing
    t->time = engine::Ref<WidgetLabel>(LabelChild(go, "time")->GetComponent<WidgetLabel>());
    struct Case { float in; const char* out; };
    const Case cases[] = {{9.5f, "10"}, {9.4f, "9"}, {0, "0"}, {0.5f, "1"}, {-0.4f, "0"}, {59.99f, "60"}};
    for (const auto& c : cases) {
        t->UpdateTime(c.in);
        EXPECT_EQ(t->time->text, c.out) << c.in;
    }
}

}  // namespace
