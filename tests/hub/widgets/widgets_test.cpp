// The count-down, the score labels, the round timer and the shoot-out counters.
#include <vector>

#include "engine/core/Transform.h"
#include "framework/scheduling/Watchers.h"
#include "tests/hub/widgets/WidgetTestSupport.h"

using namespace MultiplayerGames;

namespace {

class WidgetsTest : public widgettest::WidgetTest {
protected:
    struct Step {
        float time;
        // The default lets a test write {1} for a step of one second with the usual picture time.
        float visibleTime = 0.7f;
    };
    // A count-down template of the given steps, each with its own picture.
    void RegisterCountDown(std::vector<Step> steps) {
        // A test may register more than once; clearing keeps pictures[i] matched to step i of the
        // latest template.
        pictures.clear();
        for (size_t i = 0; i < steps.size(); ++i) pictures.push_back(engine::Sprites::Shape(engine::ShapeKind::Circle, engine::Color::white(), std::to_string(i)));
        // The builder runs later, when the template is asked for, and by then the parameter is
        // gone. It therefore captures copies of the steps and pictures, not references or the
        // fixture.
        auto pics = pictures;
        engine::Templates::Register(UICountDown::kTemplatePath, [steps, pics] {
            auto* go = engine::GameObject::Create("CountDown");
            // UICountDown works on a child with exactly this name, and Counter() below looks it up
            // by the same name.
            Ui("counter", go->transform())->gameObject()->AddComponent<engine::Image>();
            auto* cd = go->AddComponent<UICountDown>();
            for (size_t i = 0; i < steps.size(); ++i) cd->counterDefinitions.push_back({pics[i], steps[i].time, steps[i].visibleTime});
            return go;
        });
    }
    // Null when no count-down is alive, so callers assert on the result before they use it.
    static engine::Transform* Counter() {
        auto* cd = engine::FindObjectOfType<UICountDown>();
        return cd ? cd->transform()->Find("counter") : nullptr;
    }
    std::vector<engine::SpritePtr> pictures;
};

// Puts the Text on the named child itself. The scoreboard also accepts a Text further down, which
// ScoreboardTakesTheLabelUnderEachSeatChild covers.
engine::GameObject* LabelChild(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent->transform());
    go->AddComponent<engine::Text>();
    return go;
}

TEST_F(WidgetsTest, CountDownRunsAfterItsStepsOnce) {
    struct Case { std::vector<Step> steps; double total; };
    // The total is the sum of the step times alone: 1 + 1 + 1 + 0.5 = 3.5. Picture times do not
    // count, so the single 0.5 s step ends at 0.5 although its picture is set to 0.7 s.
    const Case cases[] = {{{{1}, {1}, {1}}, 3}, {{{0.5f}}, 0.5}, {{{1}, {1}, {1}, {0.5f, 0.5f}}, 3.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // The count-down may still hold the template from the previous case, so that is dropped
        // before the new steps are registered.
        UICountDown::ResetCache();
        engine::Templates::Clear();
        RegisterCountDown(c.steps);
        int runs = 0;
        double start = Now();
        double at = -1;
        UICountDown::StartCountdown([&] { ++runs; at = Now() - start; });
        ASSERT_TRUE(driver.WaitUntil([&] { return runs > 0; }, 300));
        // The action can only run on a frame, so it may come slightly off the exact sum; two
        // frames are allowed.
        EXPECT_NEAR(at, c.total, 2 * driver.frameSeconds);
        // Gives a second run the chance to happen before the count is checked.
        driver.Step(30);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(engine::FindObjectOfType<UICountDown>(), nullptr);  // the copy is gone
    }
}

TEST_F(WidgetsTest, CountDownWithNoStepsRunsAtOnce) {
    RegisterCountDown({});
    int runs = 0;
    UICountDown::StartCountdown([&] { ++runs; });
    // No frame has been stepped, so the action ran inside StartCountdown. Callers must have
    // everything it needs ready before the call.
    EXPECT_EQ(runs, 1);
}

TEST_F(WidgetsTest, CountDownWithoutTemplateNeverRuns) {
    int runs = 0;
    UICountDown::StartCountdown([&] { ++runs; });
    // Without a template the action is dropped, not run at once as with an empty list of steps.
    // The wait is longer than any count-down used in these tests.
    driver.StepSeconds(5);
    EXPECT_EQ(runs, 0);
}

TEST_F(WidgetsTest, SceneChangeDropsTheCountDown) {
    RegisterCountDown({{1}, {1}});
    int runs = 0;
    UICountDown::StartCountdown([&] { ++runs; });
    // Halfway through a count of 2 s. The 3 s after the load pass the point where the action would
    // have run.
    driver.StepSeconds(1);
    ASSERT_TRUE(driver.LoadScene("WidgetScene"));
    driver.StepSeconds(3);
    EXPECT_EQ(runs, 0);
}

TEST_F(WidgetsTest, CountDownCreationStampsTheGameTimer) {
    RegisterCountDown({{1}});
    // Moves the clock away from zero, so a stamp that was never set cannot match by chance.
    driver.StepSeconds(2);
    // An empty action is allowed. The stamp is made when the count-down is created, not when it
    // ends.
    UICountDown::StartCountdown({});
    EXPECT_FLOAT_EQ(Orvex::OrvexWatcher::GameTimer, engine::Time::realtimeF());
}

TEST_F(WidgetsTest, CountDownTurnsTheCounterOnlyInDontLook) {
    struct Case { const char* scene; float z; };
    const Case cases[] = {{"DontLook", 90}, {"WidgetScene", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The turn depends on the active scene, so the scene comes first. Loading it also removes
        // the previous case's count-down, which Counter() might otherwise find.
        ASSERT_TRUE(driver.LoadScene(c.scene));
        UICountDown::ResetCache();
        RegisterCountDown({{1}});
        UICountDown::StartCountdown({});
        ASSERT_NE(Counter(), nullptr);
        EXPECT_NEAR(Counter()->localEulerAngles().z, c.z, 1e-3);
    }
}

// visibleTime 0.7 and time 1: the picture grows for 0.175 s, stays opaque until 0.35 s, is faded
// out by 0.7 s; the next step starts at 1 s with its own picture.
TEST_F(WidgetsTest, CountDownStepGrowsHoldsAndFades) {
    // The phases are fractions of visibleTime, not of time: a quarter of 0.7 is 0.175 for the
    // growth, half is 0.35 for the start of the fade.
    RegisterCountDown({{1, 0.7f}, {1, 0.7f}});
    const double start = Now();
    UICountDown::StartCountdown({});
    engine::Transform* counter = Counter();
    ASSERT_NE(counter, nullptr);
    auto* image = counter->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, pictures[0]);
    // Checked before any frame: the first step is set up inside StartCountdown, at scale 0.6 and
    // full alpha.
    EXPECT_NEAR(counter->localScale().x, 0.6f, 1e-4);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    // A frame can fall on either side of a phase boundary, so nothing is checked within one and a
    // half frames of each.
    const double tol = 1.5 * driver.frameSeconds;
    float lastScale = 0.6f, lastAlpha = 1;
    while (Now() - start < 1.3) {
        driver.Step();
        const double t = Now() - start;
        const float scale = counter->localScale().x, alpha = image->color.a;
        SCOPED_TRACE(t);
        EXPECT_NEAR(counter->localScale().y, scale, 1e-5);  // uniform
        // The "only grows" and "only fades" checks must stop before the second step, where the
        // scale drops from 1.2 back to 0.6 and alpha jumps from 0 to 1.
        if (t < 1 - tol) {
            EXPECT_EQ(image->sprite, pictures[0]);
            EXPECT_GE(scale, lastScale - 1e-5f);  // only grows
            EXPECT_LE(alpha, lastAlpha + 1e-5f);  // only fades
            if (t < 0.175 - tol) {
                EXPECT_LT(scale, 1.2f - 1e-3f);
            }
            if (t > 0.175 + tol) {
                EXPECT_NEAR(scale, 1.2f, 1e-4);
            }
            if (t < 0.35 - tol) {
                EXPECT_FLOAT_EQ(alpha, 1);
            }
            if (t > 0.35 + tol && t < 0.7 - tol) {
                EXPECT_GT(alpha, 0);
                EXPECT_LT(alpha, 1);
            }
            if (t > 0.7 + tol) {
                EXPECT_FLOAT_EQ(alpha, 0);
            }
            // the colour stays white while it fades
            EXPECT_FLOAT_EQ(image->color.r, 1);
            EXPECT_FLOAT_EQ(image->color.b, 1);
        }
        if (t > 1 + tol) {
            EXPECT_EQ(image->sprite, pictures[1]);
            EXPECT_GT(alpha, 0.99f);
            // At 1.1 s the second picture is only 0.1 s into its 0.175 s of growth, so it cannot
            // have reached full size.
            if (t < 1.1) {
                EXPECT_LT(scale, 1.1f);  // growing again from 0.6
            }
        }
        lastScale = scale;
        lastAlpha = alpha;
    }
}

// The fade eases in along a sine: slow at first, so at the middle of the fade more than half
// the alpha is left.
TEST_F(WidgetsTest, CountDownFadeEasesInAlongASine) {
    // With a visibleTime of 1 the fade runs from 0.5 s to 1 s, so its middle is at 0.75 s. The
    // step itself lasts 2 s, which keeps the next one out of the way.
    RegisterCountDown({{2, 1}});
    const double start = Now();
    UICountDown::StartCountdown({});
    auto* image = Counter()->gameObject()->GetComponent<engine::Image>();
    // The small margin keeps rounding in the summed frame times from costing one more frame.
    ASSERT_TRUE(driver.WaitUntil([&] { return Now() - start >= 0.75 - 1e-6; }, 100));
    // InSine at half the fade time: 1 - cos(pi / 4) of the way, so about 0.707 left
    EXPECT_NEAR(image->color.a, 0.707f, 0.06f);
}

TEST_F(WidgetsTest, CountDownStepShorterThanItsPictureRestartsThePicture) {
    RegisterCountDown({{0.2f, 0.7f}, {1, 0.7f}});
    UICountDown::StartCountdown({});
    auto* image = Counter()->gameObject()->GetComponent<engine::Image>();
    // The second step began at 0.2 s, so it is 0.3 s old: its growth ended at 0.175 s and its fade
    // starts at 0.35 s, hence full alpha. The first step's fade would have begun at 0.35 s.
    driver.StepSeconds(0.5);  // the first step's fade would be running by now
    EXPECT_EQ(image->sprite, pictures[1]);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    // The new step has to end the old step's tweens, or two fades would write to the same image.
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 1);  // only the second step's fade
}

TEST_F(WidgetsTest, ScoreboardResetsOneFrameAfterStartThenShowsUpdates) {
    auto* board = engine::GameObject::CreateWith<engine::RectTransform>("Scoreboard");
    for (const char* n : {"player1Score", "player2Score", "player3Score"}) LabelChild(board, n);
    auto* sb = board->AddComponent<UIScoreboard>();
    driver.Step(1);  // Start has run
    // The scoreboard finds its labels and sets them to 0 a frame after Start, so a score sent this
    // early is lost. Send scores only after that frame.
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
    // No label exists for this seat, so the call must leave the others alone, as the check on
    // player 1 confirms.
    sb->UpdateScore(Player::PLAYER_5, 99);
    sb->UpdateScore(Player::PLAYER_4, 99);  // missing label: nothing
    EXPECT_EQ(sb->player1Score->text, "3");
    sb->ResetScore();
    EXPECT_EQ(sb->player2Score->text, "0");
    EXPECT_EQ(UIScoreboard::instance.get(), sb);
}

TEST_F(WidgetsTest, ScoreboardTakesTheLabelUnderEachSeatChild) {
    auto* board = engine::GameObject::CreateWith<engine::RectTransform>("Scoreboard");
    auto* chip = Ui("player2Score", board->transform());
    auto* label = TextChild(chip, "Text");
    label->text = "x";
    auto* sb = board->AddComponent<UIScoreboard>();
    // Enough frames for Start and for the delayed search and reset that follow it.
    driver.Step(3);
    ASSERT_EQ(sb->player2Score.get(), label);
    EXPECT_EQ(label->text, "0");
    sb->UpdateScore(Player::PLAYER_2, 40);
    EXPECT_EQ(label->text, "40");
}

TEST_F(WidgetsTest, TimeRoundsToWholeSeconds) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Timer");
    auto* t = go->AddComponent<UITime>();
    t->UpdateTime(5);  // no label yet: nothing
    t->time = LabelChild(go, "time")->GetComponent<engine::Text>();
    struct Case { float in; const char* out; };
    // Halves round away from zero: 0.5 gives 1 and -1.5 gives -2, where rounding to even would
    // turn 0.5 into 0. -0.4 must show "0" and not "-0", and 125.2 stays in seconds with no
    // minutes.
    const Case cases[] = {{9.5f, "10"}, {9.4f, "9"}, {0, "0"}, {0.5f, "1"}, {-0.4f, "0"}, {59.99f, "60"}, {-1.5f, "-2"}, {125.2f, "125"}};
    for (const auto& c : cases) {
        t->UpdateTime(c.in);
        EXPECT_EQ(t->time->text, c.out) << c.in;
    }
}

TEST_F(WidgetsTest, ShootoutCountsDownAndWrapsToFour) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Shootout");
    auto* s = go->AddComponent<UIShootout>();
    s->shootoutTxtBlue = TextChild(go->transform(), "shootoutTxtBlue");
    s->shootoutTxtRed = TextChild(go->transform(), "shootoutTxtRed");
    s->shootoutTxtRed->text = "untouched";
    // Each side starts at 5 and is lowered before it is shown, so the first text is 4. After 0 the
    // count begins again from 5, which is why 4 follows and 5 never appears.
    const char* expected[] = {"Shootout: 4", "Shootout: 3", "Shootout: 2", "Shootout: 1", "Shootout: 0", "Shootout: 4", "Shootout: 3"};
    for (const char* e : expected) {
        s->UpdateShootoutBlue();
        EXPECT_EQ(s->shootoutTxtBlue->text, e);
    }
    EXPECT_EQ(s->shootoutTxtRed->text, "untouched");  // each side counts alone
    EXPECT_EQ(s->shootoutRed, 5);
    s->UpdateShootoutRed();
    EXPECT_EQ(s->shootoutTxtRed->text, "Shootout: 4");
    // enabling again starts both sides at 5; the labels wait for the next update
    go->SetActive(false);
    // The reset happens on enabling, so the object has to be switched off first. Both counts are
    // back at 5 before any frame is stepped.
    go->SetActive(true);
    EXPECT_EQ(s->shootoutBlue, 5);
    EXPECT_EQ(s->shootoutRed, 5);
    // Still the text of the seventh update above: enabling resets the numbers only.
    EXPECT_EQ(s->shootoutTxtBlue->text, "Shootout: 3");
    s->UpdateShootoutBlue();
    EXPECT_EQ(s->shootoutTxtBlue->text, "Shootout: 4");
    // without labels the counts still move
    s->shootoutTxtBlue.reset();
    s->UpdateShootoutBlue();
    // The count went from 5 to 4 with the label and to 3 without it, so a missing label skips the
    // text and not the counting.
    EXPECT_EQ(s->shootoutBlue, 3);
}

}  // namespace
