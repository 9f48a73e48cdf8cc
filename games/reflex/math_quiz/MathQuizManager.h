#pragma once
// Math quiz: one question for both seats, a row of answers each. The first press locks both
// rows; a right answer scores for the seat that pressed, a wrong one for the other. The next
// question follows 2 s later; more than 6 points win. Against the computer red's row is the
// computer's, which presses a random answer 3 to 6 s after each question unless blue was first.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class MathQuizManager : public engine::Component {
public:
    static inline engine::Ref<MathQuizManager> Instances;
    // The game's own generator, seeded once from the runtime's.
    static engine::Rng& random();

    static constexpr float kBurstScale = 15;
    static constexpr float kBurstSeconds = 0.5f;
    static constexpr float kBurstHiddenAfter = 1.5f;
    static constexpr float kNextQuestionAfter = 2;

    engine::Ref<engine::Text> txtQuestionBlue, txtQuestionRed;
    std::vector<engine::Ref<engine::Text>> listAnswerBlue, listAnswerRed;
    engine::Ref<engine::Transform> answerBlue, answerRed;
    engine::SpritePtr wrong, correct, correctAnswer, wrongAnswer;
    engine::Ref<engine::AudioSource> correctAudio, wrongAudio;
    int p1Score = 0, p2Score = 0;
    int winScore = 6;
    engine::Color defaultBlue, defaultRed;
    engine::SpritePtr defaultBorderBlue, defaultBorderred;
    bool playWithBot = false;
    engine::Ref<engine::GameObject> overlay;
    int countingQuestion = 0;
    bool isSelectedAnswer = false;

    void Start() override;
    void Update() override;

    void GenerateFirstQuestion();
    void GenerateQuestion();
    static int GenerateRandomNumber(int minValue, int maxValue);
    static int GenerateRandomDivisibleNumber(int divisor);
    void GenerateAnswer(const std::string& answer);
    void OnClickAnswerPlayer1(bool isCorrect, engine::Image* face, engine::Text* label, engine::Image* check);
    void OnClickAnswerPlayer2(bool isCorrect, engine::Image* face, engine::Text* label, engine::Image* check);
    // The computer's answer for the current question: wires red's row and waits its delay.
    void AIChooseAnswer();

    bool aiRunning() const { return aiRunning_; }

private:
    bool aiRunning_ = false;
    float aiDelay_ = 0, aiElapsed_ = 0;
    void MakeQuestion(int maxOperand);
    void Answered(bool blue, bool isCorrect, engine::Image* face, engine::Text* label, engine::Image* check);
    void NextLater();
};

}  // namespace MultiplayerGames
