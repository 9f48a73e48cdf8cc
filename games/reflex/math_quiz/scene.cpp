#include "games/reflex/math_quiz/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/math_quiz/MathQuizManager.h"
#include "games/reflex/math_quiz/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::MathQuiz {

namespace {

namespace SV = SceneValues;

engine::SpritePtr Disc(engine::Color fill, const std::string& name) {
    return SceneKit::Shape(engine::ShapeKind::Circle, fill, SV::kOutline, {SV::kAnswerSize, SV::kAnswerSize}, "MathQuiz/" + name);
}

struct Half {
    engine::Text* question;
    engine::RectTransform* row;
    std::vector<engine::Ref<engine::Text>> labels;
    std::vector<engine::RectTransform*> buttons;
};

Half BuildHalf(engine::Transform* canvas, bool red) {
    engine::RectTransform* half = SceneKit::Span(red ? "RedHalf" : "BlueHalf", canvas, {0, red ? 0.5f : 0}, {1, red ? 1.f : 0.5f});
    // red reads its question and its row from the top
    if (red) SceneKit::FaceTop(half);
    // each half keeps its answer bursts to itself
    half->gameObject()->AddComponent<engine::RectMask2D>();
    SceneKit::AddImage(SceneKit::Stretch("Ground", half), engine::Sprites::White(), red ? SV::kRedHalf : SV::kBlueHalf);
    Half h;
    // a half's own top edge is the middle line (red's half is turned)
    h.question = SceneKit::AddText(SceneKit::Rect("Question", half, SV::kQuestionSize, {0, -SV::kQuestionFromMiddle}, {0.5f, 1}), "",
                                   SV::kQuestionFont, SV::kQuestionColor);
    h.row = SceneKit::Rect(red ? "AnswerRed" : "AnswerBlue", half, {SV::kAnswerSpacing * SV::kAnswers, SV::kAnswerSize},
                           {0, -SV::kRowFromMiddle}, {0.5f, 1});
    const engine::Color side = red ? SV::kRed : SV::kBlue;
    for (int i = 0; i < SV::kAnswers; ++i) {
        const float x = (static_cast<float>(i) - (SV::kAnswers - 1) / 2.f) * SV::kAnswerSpacing;
        engine::RectTransform* b = SceneKit::Rect("Answer" + std::to_string(i), h.row, {SV::kAnswerSize, SV::kAnswerSize}, {x, 0});
        // the button itself shows nothing: its check background and face do
        UiBuild::AddButton(b, nullptr);
        b->gameObject()->GetComponent<engine::Image>()->color = engine::Color::clear();
        SceneKit::AddImage(SceneKit::Stretch("Check", b), Disc(side, red ? "CheckRed" : "CheckBlue"));
        SceneKit::AddImage(SceneKit::Stretch("Face", b), Disc(SV::kRestFace, red ? "FaceRed" : "FaceBlue"));
        h.labels.emplace_back(SceneKit::AddText(SceneKit::Stretch("Label", b), "", SV::kAnswerFont, side));
        h.buttons.push_back(b);
    }
    return h;
}

void BuildMathQuizScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackground});
    engine::GameObject* canvas = SceneKit::GameCanvas();
    engine::RectTransform* board = SceneKit::Stretch("Board", canvas->transform());
    board->SetAsFirstSibling();
    Half blue = BuildHalf(board, false);
    Half red = BuildHalf(board, true);
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    // against the computer red's half is covered, and the cover takes the touches on it; its label
    // sits between the middle line and red's question, turned back to face the one person playing
    engine::RectTransform* cover = SceneKit::Stretch("Overlay", red.row->parent());
    SceneKit::AddImage(cover, engine::Sprites::White(), SV::kOverlayColor, true);
    engine::RectTransform* coverLabel =
        SceneKit::Rect("OverlayLabel", cover, SV::kOverlayLabelSize, {0, -SV::kOverlayLabelFromMiddle}, {0.5f, 1});
    SceneKit::FaceTop(coverLabel);
    SceneKit::AddText(coverLabel, "COMPUTER", SV::kOverlayFont, engine::Color::white());

    engine::GameObject* go = engine::GameObject::Create("MathQuizManager");
    auto* m = go->AddComponent<MathQuizManager>();
    m->txtQuestionBlue = blue.question;
    m->txtQuestionRed = red.question;
    m->listAnswerBlue = blue.labels;
    m->listAnswerRed = red.labels;
    m->answerBlue = blue.row;
    m->answerRed = red.row;
    m->defaultBlue = SV::kBlue;
    m->defaultRed = SV::kRed;
    m->defaultBorderBlue = Disc(SV::kRestFace, "FaceBlue");
    m->defaultBorderred = Disc(SV::kRestFace, "FaceRed");
    m->correctAnswer = Disc(SV::kRightColor, "RightFace");
    m->wrongAnswer = Disc(SV::kWrongColor, "WrongFace");
    m->correct = Disc(SV::kRightColor * 0.5f + engine::Color(0.5f, 0.5f, 0.5f, 0.5f), "RightBurst");
    m->wrong = Disc(SV::kWrongColor * 0.5f + engine::Color(0.5f, 0.5f, 0.5f, 0.5f), "WrongBurst");
    m->correctAudio = engine::CreateAudioSource("CorrectSound", go->transform(), SV::kCorrectSoundPath);
    m->wrongAudio = engine::CreateAudioSource("WrongSound", go->transform(), SV::kWrongSoundPath);
    m->overlay = cover->gameObject();

    // the seats' direction keys press their answers from the screen's left: A W S D, and the
    // arrows in the same order; red's row is turned, so its last button is on the screen's left
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    const engine::SeatKey keys[SV::kAnswers] = {engine::SeatKey::Left, engine::SeatKey::Up, engine::SeatKey::Down, engine::SeatKey::Right};
    for (int i = 0; i < SV::kAnswers; ++i) {
        const std::string label = "answer " + std::to_string(i + 1);
        pad->AddButton(0, blue.buttons[static_cast<size_t>(i)], keys[i], label);
        if (GameManager::levelMode != LevelMode::VS_COMPUTER)
            pad->AddButton(1, red.buttons[static_cast<size_t>(SV::kAnswers - 1 - i)], keys[i], label);
    }
}

}  // namespace

void RegisterMathQuiz() { engine::SceneRegistry::Register(SV::kSceneName, BuildMathQuizScene); }

}  // namespace MultiplayerGames::MathQuiz
