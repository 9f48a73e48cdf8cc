/*
 * Runs a two-seat arithmetic quiz: it makes a question, fills and wires both rows of answers,
 * scores the first press and starts over after a pause. Control goes round in a loop: MakeQuestion
 * hands the result to GenerateAnswer, whose click listeners lead to Answered, which ends in
 * NextLater and so in the next question. After the shuffle, index 0 of each label list stands for
 * the right answer, and both the numbers and the listeners rely on that. Against the computer,
 * Update counts down a delay and presses one of red's buttons through the same listeners, unless
 * blue's press has set isSelectedAnswer.
 */
#include "games/reflex/math_quiz/MathQuizManager.h"

#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

namespace {

// The pattern must take exactly two ints. Anything past 63 characters would be cut, but a question
// with two 11-character ints stays well below that.
std::string Format(const char* pattern, int a, int b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

// The button of an answer label, and its check background (first child) and face (second).
engine::Button* ButtonOf(engine::Text* label) {
    engine::Transform* p = label ? label->transform()->parent() : nullptr;
    return p ? p->gameObject()->GetComponent<engine::Button>() : nullptr;
}
// The index depends on the order in which the scene adds the button's children. With too few
// children the result is null, which callers test.
engine::Image* PartOf(engine::Text* label, int index) {
    engine::Transform* p = label ? label->transform()->parent() : nullptr;
    if (!p || p->childCount() <= index) return nullptr;
    return p->GetChild(index)->gameObject()->GetComponent<engine::Image>();
}

std::vector<engine::Button*> Buttons(engine::Transform* row) {
    std::vector<engine::Button*> out;
    if (!row) return out;
    for (engine::Transform* t : row->children())
        if (auto* b = t->gameObject()->GetComponent<engine::Button>()) out.push_back(b);
    return out;
}

}  // namespace

engine::Rng& MathQuizManager::random() {
    static engine::Rng r(engine::Random::Shared().NextU32());
    return r;
}

int MathQuizManager::GenerateRandomNumber(int minValue, int maxValue) {
    // both ends included; a range given upside down gives its lower end
    if (maxValue < minValue) return minValue;
    return random().RangeInclusive(minValue, maxValue);
}

// Rounds a random number down to a multiple of the divisor: for 7 and a draw of 45, 7 * (45 / 7) =
// 42. The draw is never below the divisor, so the result is not 0; for 100 the range is upside
// down, the draw is 100 and so is the result.
int MathQuizManager::GenerateRandomDivisibleNumber(int divisor) {
    const int r = GenerateRandomNumber(divisor, 99);
    return divisor * (r / divisor);
}

void MathQuizManager::Start() {
    Instances = this;
    // Must be set before the first question, because GenerateAnswer reads it to decide who wires
    // red's row.
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    if (overlay) overlay->SetActive(playWithBot);
    GenerateFirstQuestion();
    GameManager::StartGame(true);
}

void MathQuizManager::Update() {
    // a developer's key: a new question at once
    if (engine::Application::isDevelopmentBuild && engine::Input::GetKeyDown(engine::KeyCode::P)) GenerateQuestion();
    if (!aiRunning_) return;
    if (isSelectedAnswer) {
        aiRunning_ = false;
        return;
    }
    aiElapsed_ += engine::Time::deltaTime;
    if (aiElapsed_ < aiDelay_) return;
    // Cleared before the press, so one countdown gives one press; the next question starts a new
    // one.
    aiRunning_ = false;
    std::vector<engine::Button*> red = Buttons(answerRed.get());
    if (red.empty()) return;
    engine::Button* pick = red[static_cast<size_t>(random().Range(0, static_cast<int>(red.size())))];
    // raised as a touch would raise it
    pick->onClick.Invoke();
}

// Makes the easy questions and counts them. Start brings the count to 1 and the first NextLater to
// 2; from then on NextLater calls GenerateQuestion, so the normal course has two questions with
// operands up to 10 before those up to 100.
void MathQuizManager::GenerateFirstQuestion() {
    ++countingQuestion;
    MakeQuestion(10);
}

void MathQuizManager::GenerateQuestion() { MakeQuestion(100); }

void MathQuizManager::MakeQuestion(int maxOperand) {
    const int x = GenerateRandomNumber(1, maxOperand);
    const int y = GenerateRandomNumber(1, maxOperand);
    const int m = GenerateRandomNumber(1, 10);
    const int op = GenerateRandomNumber(0, 3);
    std::string text;
    int answer = 0;
    switch (op) {
        case 0: text = Format("%d + %d = ?", x, y); answer = x + y; break;
        // The result may be negative: 3 - 10 gives -7.
        case 1: text = Format("%d - %d = ?", x, y); answer = x - y; break;
        case 2: text = Format("%d x %d = ?", x, m); answer = x * m; break;
        default: {
            // The dividend is built from y, which is at least 1, so the division is exact and its
            // divisor is never 0.
            const int dividend = GenerateRandomDivisibleNumber(y);
            text = Format("%d / %d = ?", dividend, y);
            answer = dividend / y;
        }
    }
    if (txtQuestionBlue) txtQuestionBlue->SetText(text);
    if (txtQuestionRed) txtQuestionRed->SetText(text);
    GenerateAnswer(std::to_string(answer));
}

// Expects a whole number in text, since std::stoi throws on anything else. Each row is shuffled by
// itself, so the right answer usually stands in different places for the two seats.
void MathQuizManager::GenerateAnswer(const std::string& answer) {
    Orvex::Commons::Shuffle(listAnswerBlue);
    Orvex::Commons::Shuffle(listAnswerRed);
    const int value = std::stoi(answer);
    engine::Ref<MathQuizManager> self(this);
    auto reset = [&](engine::Text* label, bool blue, const std::string& shown) {
        label->SetText(shown);
        label->color = blue ? defaultBlue : defaultRed;
        if (engine::Image* face = PartOf(label, 1)) face->sprite = blue ? defaultBorderBlue : defaultBorderred;
        if (engine::Image* check = PartOf(label, 0)) {
            // Answered may have left this image growing or grown. The tween is stopped first, or
            // it could go on changing the scale after the reset.
            engine::DOKill(check->transform());
            check->transform()->SetLocalScale({1, 1, 1});
            check->gameObject()->SetActive(true);
        }
    };
    auto wire = [&](engine::Text* label, bool blue, bool isCorrect) {
        engine::Button* b = ButtonOf(label);
        if (!b) return;
        // Without this the listeners of earlier questions would run too, each with its old
        // isCorrect, and one press would score several times.
        b->onClick.RemoveAllListeners();
        engine::Ref<engine::Image> face(PartOf(label, 1)), check(PartOf(label, 0));
        engine::Ref<engine::Text> text(label);
        b->onClick.AddListener([self, blue, isCorrect, face, text, check] {
            if (!self) return;
            if (blue) self->OnClickAnswerPlayer1(isCorrect, face.get(), text.get(), check.get());
            else self->OnClickAnswerPlayer2(isCorrect, face.get(), text.get(), check.get());
        });
    };
    // unlock both rows
    for (engine::Transform* row : {answerBlue.get(), answerRed.get()})
        for (engine::Button* b : Buttons(row)) {
            // Answered locks one row by SetEnabled and the other by SetInteractable, depending on
            // who pressed, so both are restored on both rows.
            b->SetEnabled(true);
            b->SetInteractable(true);
        }
    std::vector<int> shown(listAnswerBlue.size(), value);
    // Index 0 keeps the right value and no other entry can equal it: for 12, index 1 lies between
    // -7 and 11, and the later ones between 14 and 32.
    for (size_t i = 1; i < shown.size(); ++i)
        shown[i] = i == 1 ? value - GenerateRandomNumber(1, 19) : value + GenerateRandomNumber(2, 20);
    for (size_t i = 0; i < listAnswerBlue.size(); ++i) {
        if (engine::Text* label = listAnswerBlue[i].get()) {
            reset(label, true, std::to_string(shown[i]));
            wire(label, true, i == 0);
        }
    }
    for (size_t i = 0; i < listAnswerRed.size(); ++i) {
        if (engine::Text* label = listAnswerRed[i].get()) {
            reset(label, false, std::to_string(i < shown.size() ? shown[i] : value));
            if (!playWithBot) wire(label, false, i == 0);
        }
    }
    // Must come before AIChooseAnswer, which returns at once while the flag is set.
    isSelectedAnswer = false;
    if (playWithBot) AIChooseAnswer();
}

// Replaces the listeners on red's row, which GenerateAnswer leaves unwired in this mode, then
// restarts the countdown that Update advances. Labels without a button are skipped.
void MathQuizManager::AIChooseAnswer() {
    aiRunning_ = false;
    if (isSelectedAnswer) return;
    engine::Ref<MathQuizManager> self(this);
    for (size_t i = 0; i < listAnswerRed.size(); ++i) {
        engine::Text* label = listAnswerRed[i].get();
        engine::Button* b = ButtonOf(label);
        if (!b) continue;
        b->onClick.RemoveAllListeners();
        engine::Ref<engine::Image> face(PartOf(label, 1)), check(PartOf(label, 0));
        engine::Ref<engine::Text> text(label);
        const bool isCorrect = i == 0;
        b->onClick.AddListener([self, isCorrect, face, text, check] {
            if (self) self->OnClickAnswerPlayer2(isCorrect, face.get(), text.get(), check.get());
        });
    }
    aiDelay_ = random().Range(3.f, 6.f);
    aiElapsed_ = 0;
    aiRunning_ = true;
}

void MathQuizManager::OnClickAnswerPlayer1(bool isCorrect, engine::Image* face, engine::Text* label, engine::Image* check) {
    // Stops the computer's pending press at the next Update. Red's handler needs no such flag, as
    // the computer's countdown has already ended when its press arrives.
    isSelectedAnswer = true;
    Answered(true, isCorrect, face, label, check);
}

void MathQuizManager::OnClickAnswerPlayer2(bool isCorrect, engine::Image* face, engine::Text* label, engine::Image* check) {
    Answered(false, isCorrect, face, label, check);
}

void MathQuizManager::Answered(bool blue, bool isCorrect, engine::Image* face, engine::Text* label, engine::Image* check) {
    // the first press locks both rows: the presser's row keeps its look, the other's greys out
    for (engine::Button* b : Buttons(answerBlue.get())) blue ? b->SetEnabled(false) : b->SetInteractable(false);
    for (engine::Button* b : Buttons(answerRed.get())) blue ? b->SetInteractable(false) : b->SetEnabled(false);
    // The point goes to blue when both flags agree: blue right or red wrong. Blue wrong or red
    // right gives it to red.
    const bool bluePoint = blue == isCorrect;
    if (isCorrect) {
        Orvex::AudioAgent::PlaySoundIfAllowed(correctAudio);
        if (label) label->color = engine::Color(1, 1, 1, 1);
        if (face) face->sprite = correctAnswer;
        if (check) check->sprite = correct;
    } else {
        if (face) face->sprite = wrongAnswer;
        if (check) check->sprite = wrong;
        Orvex::AudioAgent::PlaySoundIfAllowed(wrongAudio);
    }
    int& score = bluePoint ? p1Score : p2Score;
    ++score;
    if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(bluePoint ? Player::PLAYER_1 : Player::PLAYER_2, score);
    if (check) {
        engine::Ref<engine::GameObject> burst(check->gameObject());
        // The burst grows for 0.5 s and is hidden 1.5 s later, about when the next question is
        // due. The image is held by a Ref and tested before it is hidden.
        engine::DOScale(check->transform(), kBurstScale, kBurstSeconds)->OnComplete([this, burst] {
            Orvex::Commons::SetTimeout(this, [burst] { if (burst) burst->SetActive(false); }, kBurstHiddenAfter);
        });
    }
    // The comparison is strict, so with winScore at 6 the seventh point wins.
    if (p1Score > winScore)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, p1Score, p2Score, 0, 0, 1, false);
    else if (p2Score > winScore)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, p1Score, p2Score, 0, 0, 1, false);
    NextLater();
}

void MathQuizManager::NextLater() {
    engine::Ref<MathQuizManager> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            if (self->countingQuestion >= 2) self->GenerateQuestion();
            else self->GenerateFirstQuestion();
        },
        kNextQuestionAfter);
}

}  // namespace MultiplayerGames
