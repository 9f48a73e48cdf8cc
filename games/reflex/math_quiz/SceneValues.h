#pragma once
// The math quiz scene's own values, in pixels of the 1080 x 1920 reference screen: each seat's
// half with its question and its row of answers. Rule values live in the manager.
#include "engine/core/Math.h"

namespace MultiplayerGames::MathQuiz::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "MathQuiz";

inline constexpr engine::Color kBackground{0.95f, 0.95f, 0.9f, 1};
inline constexpr engine::Color kBlueHalf{0.86f, 0.91f, 1, 1};
inline constexpr engine::Color kRedHalf{1, 0.88f, 0.87f, 1};

// The question near the middle line and the row beyond it, as distances from the middle line
// (the halves' inner edges), so that on screens taller than 9:16 the rows stay clear of the
// scores and of the pause button, which stand at heights from the middle too.
inline constexpr float kQuestionFromMiddle = 210;
inline constexpr engine::Vector2 kQuestionSize{900, 140};
inline constexpr int kQuestionFont = 96;
inline constexpr engine::Color kQuestionColor{0.15f, 0.15f, 0.2f, 1};

inline constexpr int kAnswers = 4;
inline constexpr float kRowFromMiddle = 440;
inline constexpr float kAnswerSpacing = 250;
inline constexpr float kAnswerSize = 210;
inline constexpr int kAnswerFont = 72;
inline constexpr engine::Color kBlue{0.2f, 0.4f, 0.85f, 1};
inline constexpr engine::Color kRed{0.85f, 0.25f, 0.22f, 1};
inline constexpr engine::Color kRestFace{1, 1, 1, 1};
inline constexpr engine::Color kRightColor{0.25f, 0.7f, 0.3f, 1};
inline constexpr engine::Color kWrongColor{0.85f, 0.25f, 0.25f, 1};
inline constexpr engine::Color kOutline{0.2f, 0.2f, 0.25f, 1};

// The computer's row is covered and takes the touches meant for it.
inline constexpr engine::Color kOverlayColor{0.2f, 0.2f, 0.25f, 0.55f};
inline constexpr int kOverlayFont = 64;
// The cover's label fills the gap between the middle line and red's question.
inline constexpr engine::Vector2 kOverlayLabelSize{900, 120};
inline constexpr float kOverlayLabelFromMiddle = (kQuestionFromMiddle - kQuestionSize.y / 2) / 2;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kCorrectSoundPath = "Sounds/MathQuiz/correct";
inline constexpr const char* kWrongSoundPath = "Sounds/MathQuiz/wrong";

}  // namespace MultiplayerGames::MathQuiz::SceneValues
