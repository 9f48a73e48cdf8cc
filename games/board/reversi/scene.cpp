#include "games/board/reversi/scene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/board/reversi/BoardScript.h"
#include "games/board/reversi/Disc.h"
#include "games/board/reversi/SceneValues.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Reversi {

namespace {

engine::SpritePtr DiscPicture(const std::string& path, engine::Color color, bool outline) {
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::Circle;
    s.color = color;
    s.unitsHigh = SceneValues::kDiscDiameter;
    if (outline) s.outline = SceneValues::kDiscOutlineColor;
    return engine::Sprites::Load(path, s);
}

engine::SpritePtr BlackDisc() { return DiscPicture("Reversi/BlackDisc", SceneValues::kBlackDiscColor, true); }
engine::SpritePtr WhiteDisc() { return DiscPicture("Reversi/WhiteDisc", SceneValues::kWhiteDiscColor, true); }
engine::SpritePtr Marker() { return DiscPicture("Reversi/Marker", SceneValues::kMarkerColor, false); }

engine::GameObject* BuildDisc() {
    engine::GameObject* go = engine::GameObject::Create("Disc");
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sortingOrder = SceneValues::kDiscSortingOrder;
    auto* disc = go->AddComponent<Disc>();
    disc->spriteRenderer = sr;
    return go;
}

engine::SpriteRenderer* Sprite(engine::GameObject* go, engine::ShapeKind kind, engine::Color color, float units,
                               int order, const std::string& name) {
    engine::ShapeSpec s;
    s.kind = kind;
    s.color = color;
    s.unitsHigh = units;
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprites::Shape(s, name);
    sr->sortingOrder = order;
    return sr;
}

// The seat's disc beside its score, so each side knows its colour.
void SeatDisc(UIScoreboard* scoreboard, const std::string& label, engine::SpritePtr disc) {
    engine::Transform* chip = scoreboard ? scoreboard->transform()->Find(label) : nullptr;
    if (!chip) return;
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Disc", chip);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchors({1, 0.5f}, {1, 0.5f});
    rt->SetSizeDelta({SceneValues::kSeatDiscSize, SceneValues::kSeatDiscSize});
    rt->SetAnchoredPosition({SceneValues::kSeatDiscGap + SceneValues::kSeatDiscSize / 2, 0});
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = std::move(disc);
    image->raycastTarget = false;
}

// A sound of the board: the clip of that path under resources/, else a generated stand-in.
engine::AudioSource* Sound(engine::Transform* board, const std::string& name, const std::string& clip) {
    return engine::CreateAudioSource(name, board, clip);
}

void BuildReversiScene(engine::Scene&) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(SceneValues::kCameraPosition);
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->fitWidthAspect = WidgetScene::kReferenceAspect;
    cam->orthographic = true;
    cam->orthographicSize = SceneValues::kCameraOrthographicSize;
    // black moves first
    cam->backgroundColor = BoardScript::HexToColor(BoardScript::kPlayerOneColorHex);

    // the hub's widgets: black's score and banner at the bottom, white's at the top
    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
    WidgetScene::KeepReferenceWidth(canvas);
    UIScoreboard* scoreboard = WidgetScene::AddScoreboard(canvas->transform(), 2);
    SeatDisc(scoreboard, "player1Score", BlackDisc());
    SeatDisc(scoreboard, "player2Score", WhiteDisc());
    WidgetScene::AddPlayersTurn(canvas->transform());

    engine::GameObject* boardGo = engine::GameObject::Create("Board");
    boardGo->transform()->SetPosition(SceneValues::kBoardPosition);
    engine::GameObject* frame = engine::GameObject::Create("Frame", boardGo->transform());
    Sprite(frame, engine::ShapeKind::Rectangle, SceneValues::kFrameColor, SceneValues::kFrameSize,
           SceneValues::kFrameSortingOrder, "Reversi/Frame");
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            engine::GameObject* square = engine::GameObject::Create(
                "Square " + std::to_string(row) + "," + std::to_string(column), boardGo->transform());
            square->transform()->SetLocalPosition(BoardScript::SquarePosition(row, column));
            Sprite(square, engine::ShapeKind::Rectangle, SceneValues::kSquareColor, SceneValues::kSquareSize,
                   SceneValues::kSquareSortingOrder, "Reversi/Square");
        }
    }

    auto* board = boardGo->AddComponent<BoardScript>();
    board->piecePrefab = engine::Templates::Get(SceneValues::kDiscTemplatePath);
    board->listColor = {BlackDisc(), WhiteDisc(), Marker()};
    board->isPlayerOneAI = SceneValues::kIsPlayerOneAI;
    board->playerOneScriptClassName = SceneValues::kPlayerOneScriptClassName;
    board->playerTwoScriptClassName = SceneValues::kPlayerTwoScriptClassName;
    board->camera = cam;
    board->tap = Sound(boardGo->transform(), "TapSound", SceneValues::kTapSoundPath);
    board->eat = Sound(boardGo->transform(), "EatSound", SceneValues::kEatSoundPath);
}

}  // namespace

void RegisterReversi() {
    engine::Templates::Register(SceneValues::kDiscTemplatePath, BuildDisc);
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildReversiScene);
}

}  // namespace MultiplayerGames::Reversi
