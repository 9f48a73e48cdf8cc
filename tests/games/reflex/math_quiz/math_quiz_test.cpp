// Math quiz played headless through the hub contract: two people on their keys and a person
// against the computer, each to 7; the generator, the answers, the lock, the cover over the
// computer's row, the pause and the developer's key.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/math_quiz/MathQuizManager.h"
#include "games/reflex/math_quiz/SceneValues.h"
#include "games/reflex/math_quiz/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/UiBuild.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

struct Question {
    int a, b;
    char op;
};
Question Parse(const std::string& s) {
    Question q{};
    std::sscanf(s.c_str(), "%d %c %d", &q.a, &q.op, &q.b);
    return q;
}

class MathQuizScene : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        MathQuiz::RegisterMathQuiz();
    }
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(MathQuiz::SceneValues::kSceneName));
        driver->Step(2);
        ASSERT_NE(M(), nullptr);
        ASSERT_TRUE(GameManager::IsPlaying()) << "no count-down";
    }
    static MathQuizManager* M() { return MathQuizManager::Instances.get(); }
    static int Answer() { return std::stoi(M()->listAnswerBlue[0]->text); }
    // The place, from the screen's left, of a row's button that shows the right (or a wrong) answer.
    static int ScreenPlace(bool red, bool right) {
        auto& list = red ? M()->listAnswerRed : M()->listAnswerBlue;
        engine::Transform* button = list[right ? 0 : 1]->transform()->parent();
        const int i = button->GetSiblingIndex();
        return red ? MathQuiz::SceneValues::kAnswers - 1 - i : i;
    }
    static engine::KeyCode Key(bool red, int place) {
        static const engine::KeyCode blue[] = {engine::KeyCode::A, engine::KeyCode::W, engine::KeyCode::S, engine::KeyCode::D};
        static const engine::KeyCode arrows[] = {engine::KeyCode::LeftArrow, engine::KeyCode::UpArrow, engine::KeyCode::DownArrow,
                                                 engine::KeyCode::RightArrow};
        return red ? arrows[place] : blue[place];
    }
    void Press(std::initializer_list<engine::KeyCode> keys) {
        for (auto k : keys) driver->KeyDown(k);
        driver->Step(2);
        for (auto k : keys) driver->KeyUp(k);
        driver->Step(2);
    }
    static bool Over() { return GameManager::lastResult().has_value(); }
    // Both rows open again.
    void NextQuestion() {
        ASSERT_TRUE(driver->WaitUntil(
            [] {
                auto* b = M()->answerBlue->GetChild(0)->gameObject()->GetComponent<engine::Button>();
                return b->enabled() && b->interactable();
            },
            90));
    }
    std::optional<testsupport::Driver> driver;
};

TEST(MathQuizRules, TheGeneratorIsInclusiveAndAnUpsideDownRangeGivesItsLowerEnd) {
    MathQuizManager::random().Seed(7);
    EXPECT_EQ(MathQuizManager::GenerateRandomNumber(100, 99), 100);
    EXPECT_EQ(MathQuizManager::GenerateRandomDivisibleNumber(100), 100) << "the one question 100 / 100";
    bool low = false, high = false;
    for (int i = 0; i < 400; ++i) {
        const int v = MathQuizManager::GenerateRandomNumber(1, 10);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        low = low || v == 1;
        high = high || v == 10;
        const int d = MathQuizManager::GenerateRandomDivisibleNumber(v);
        EXPECT_EQ(d % v, 0);
        EXPECT_LE(d, 99);
        EXPECT_GE(d, v);
    }
    EXPECT_TRUE(low && high) << "both ends are drawn";
}

// Every question's right answer and the wrong ones around it; the first two questions have
// operands up to 10, the later ones up to 100; all four formats come up.
TEST_F(MathQuizScene, QuestionsAndAnswersKeepTheirFormsAndRanges) {
    Start(LevelMode::TWO_PLAYER);
    std::set<char> ops;
    for (int q = 0; q < 24; ++q) {
        const Question Q = Parse(M()->txtQuestionBlue->text);
        EXPECT_EQ(M()->txtQuestionRed->text, M()->txtQuestionBlue->text);
        ops.insert(Q.op);
        const int limit = q < 2 ? 10 : 100;
        if (Q.op != '/') {
            EXPECT_LE(Q.a, limit) << M()->txtQuestionBlue->text;
        }
        if (Q.op == 'x') {
            EXPECT_LE(Q.b, 10);
        } else {
            EXPECT_LE(Q.b, limit);
        }
        const int want = Q.op == '+' ? Q.a + Q.b : Q.op == '-' ? Q.a - Q.b : Q.op == 'x' ? Q.a * Q.b : Q.a / Q.b;
        if (Q.op == '/') {
            EXPECT_EQ(Q.a % Q.b, 0);
        }
        const int a = Answer();
        EXPECT_EQ(a, want) << M()->txtQuestionBlue->text;
        for (size_t i = 0; i < M()->listAnswerBlue.size(); ++i) {
            const int v = std::stoi(M()->listAnswerBlue[i]->text);
            EXPECT_EQ(std::stoi(M()->listAnswerRed[i]->text), v) << "both rows show the same answers";
            if (i == 1) {
                EXPECT_TRUE(v >= a - 19 && v <= a - 1) << v << " for " << a;
            } else if (i >= 2) {
                EXPECT_TRUE(v >= a + 2 && v <= a + 20) << v << " for " << a;
            }
        }
        // blue's right answer, then the next question
        Press({Key(false, ScreenPlace(false, true))});
        NextQuestion();
        if (Over()) break;
    }
    EXPECT_EQ(ops.size(), 4u);
}

// Both at once on their keys: the first press locks both rows; a wrong answer scores for the
// other seat; 7 points win, with the dialog 1 s later, and questions go on after the result.
TEST_F(MathQuizScene, TwoPeopleOnTheirKeysToSeven) {
    Start(LevelMode::TWO_PLAYER);
    // red presses a wrong answer first: blue's point, and blue's press that follows is locked out
    Press({Key(true, ScreenPlace(true, false))});
    EXPECT_EQ(M()->p1Score, 1);
    EXPECT_EQ(M()->p2Score, 0);
    Press({Key(false, ScreenPlace(false, true))});
    EXPECT_EQ(M()->p1Score, 1) << "the rows are locked";
    NextQuestion();
    // then both press together, each the right answer, until one has 7
    for (int i = 0; i < 20 && !Over(); ++i) {
        Press({Key(false, ScreenPlace(false, true)), Key(true, ScreenPlace(true, true))});
        EXPECT_EQ(M()->p1Score + M()->p2Score, i + 2) << "one point a question";
        NextQuestion();
    }
    ASSERT_TRUE(Over());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.scores[0], M()->p1Score);
    EXPECT_EQ(r.scores[1], M()->p2Score);
    EXPECT_EQ(std::max(r.scores[0], r.scores[1]), 7);
    EXPECT_EQ(r.delay, 1);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(MathQuizScene, AgainstTheComputerTheCoverTakesTouchesAndNoAnswerFollowsThePersons) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_TRUE(M()->overlay->activeSelf());
    // a tap on the computer's row meets the cover
    auto* redButton = static_cast<engine::RectTransform*>(M()->listAnswerRed[0]->transform()->parent());
    driver->Tap(UiBuild::ScreenCenter(redButton));
    driver->Step(2);
    EXPECT_FALSE(M()->isSelectedAnswer);
    EXPECT_EQ(M()->p1Score + M()->p2Score, 0);
    // the computer answers 3 to 6 s after the question; a pause holds its wait
    driver->StepSeconds(2);
    reflextest::OpenPause(*driver);
    driver->StepSeconds(8);
    EXPECT_EQ(M()->p1Score + M()->p2Score, 0);
    reflextest::ClosePause(*driver);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return M()->p1Score + M()->p2Score == 1; }, 4.5));
    NextQuestion();
    // the person answers right within a second every time: the computer never gets in
    const int red = M()->p2Score;
    for (int i = 0; i < 12 && !Over(); ++i) {
        driver->StepSeconds(0.5);
        const int before = M()->p1Score;
        // the person on the mouse
        auto* right = static_cast<engine::RectTransform*>(M()->listAnswerBlue[0]->transform()->parent());
        driver->Click(UiBuild::ScreenCenter(right));
        driver->Step(2);
        EXPECT_EQ(M()->p1Score, before + 1);
        driver->StepSeconds(1.9);
        NextQuestion();
    }
    ASSERT_TRUE(Over());
    EXPECT_EQ(M()->p2Score, red) << "no computer answer after the person's";
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
    gameovertest::ExpectGameOverDialog(*driver);
}

// Every answer button of both rows shows whole on the screen, clear of the pause button, the
// scores and the next-game panel where it rests in play, in either mode, on the window's shape,
// the reference screen and a tall phone (where the halves are taller than the reference's).
TEST_F(MathQuizScene, TheAnswersLieClearOfThePauseButtonTheScoresAndTheNextGamePanel) {
    for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER})
        for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (mode == LevelMode::VS_COMPUTER ? " computer" : " two"));
            driver->SetScreen(w, h);
            Start(mode);
            const auto shell = reflextest::ShellBoxesInPlay();
            for (engine::Transform* row : {M()->answerBlue.get(), M()->answerRed.get()})
                for (int i = 0; i < row->childCount(); ++i) {
                    const std::string what = row->gameObject()->name() + "/" + row->GetChild(i)->gameObject()->name();
                    const engine::Rect b = UiBuild::ScreenRect(static_cast<engine::RectTransform*>(row->GetChild(i)));
                    EXPECT_TRUE(b.xMin() >= 0 && b.yMin() >= 0 && b.xMax() <= static_cast<float>(w) && b.yMax() <= static_cast<float>(h))
                        << what << " leaves the screen";
                    for (const auto& [name, box] : shell) EXPECT_FALSE(b.Overlaps(box)) << what << " lies under " << name;
                }
        }
    driver->SetScreen(540, 960);
}

// Against the computer the cover's "COMPUTER" label leaves red's question readable and reads the
// right way up for the one person playing from the bottom, on the window's shape and on phones.
TEST_F(MathQuizScene, TheComputersCoverLabelIsUprightAndClearOfRedsQuestion) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 1600}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver->SetScreen(w, h);
        Start(LevelMode::VS_COMPUTER);
        ASSERT_TRUE(M()->overlay && M()->overlay->activeSelf());
        engine::GameObject* label = engine::GameObject::Find("OverlayLabel");
        ASSERT_NE(label, nullptr);
        auto* rt = static_cast<engine::RectTransform*>(label->transform());
        const engine::Rect box = UiBuild::ScreenRect(rt);
        const engine::Rect question = UiBuild::ScreenRect(static_cast<engine::RectTransform*>(M()->txtQuestionRed->transform()));
        EXPECT_FALSE(box.Overlaps(question)) << "the label lies over red's question";
        EXPECT_TRUE(box.xMin() >= 0 && box.xMax() <= static_cast<float>(w)) << "the label leaves the screen";
        EXPECT_GT(box.yMin(), static_cast<float>(h) / 2) << "the label leaves red's half";
        // corners go bottom left, top left, top right, bottom right: upright, the second is above the first
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        EXPECT_GT(c[1].y, c[0].y) << "the label reads upside down";
        EXPECT_GT(c[3].x, c[0].x) << "the label reads mirrored";
    }
    driver->SetScreen(540, 960);
}

TEST_F(MathQuizScene, ThePKeyAsksANewQuestionOnlyInDevelopmentBuilds) {
    Start(LevelMode::TWO_PLAYER);
    const bool dev = engine::Application::isDevelopmentBuild;
    std::string before = M()->txtQuestionBlue->text + M()->listAnswerBlue[1]->text + M()->listAnswerBlue[2]->text;
    engine::Application::isDevelopmentBuild = false;
    driver->PressKey(engine::KeyCode::P);
    EXPECT_EQ(M()->txtQuestionBlue->text + M()->listAnswerBlue[1]->text + M()->listAnswerBlue[2]->text, before);
    engine::Application::isDevelopmentBuild = true;
    driver->PressKey(engine::KeyCode::P);
    EXPECT_NE(M()->txtQuestionBlue->text + M()->listAnswerBlue[1]->text + M()->listAnswerBlue[2]->text, before);
    engine::Application::isDevelopmentBuild = dev;
}

}  // namespace
