#include "games/board/reversi/scene.h"

#include <cmath>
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
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Reversi {

namespace {

engine::SpritePtr DiscPicture(const std::string& path, engine::Color color, bool outline) {
    return engine::Sprites::Load(path, SceneKit::WorldSpec(engine::ShapeKind::Circle, color, SceneValues::kDiscDiameter,
                                                          outline ? SceneValues::kDiscOutlineColor : engine::Color::clear()));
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

// The seat's disc beside its score, so each side knows its colour: on the chip's side towards the
// middle of the screen, whichever corner the chip is in and whether it is turned to face its seat
// (against the computer the top chip is not, and a disc on its outer side lay off the screen).
void SeatDisc(UIScoreboard* scoreboard, const std::string& label, engine::SpritePtr disc) {
    auto* chip = scoreboard ? dynamic_cast<engine::RectTransform*>(scoreboard->transform()->Find(label)) : nullptr;
    if (!chip) return;
    const bool inRightCorner = chip->anchorMin().x > 0.5f;
    const bool turned = std::fabs(std::fabs(chip->localEulerAngles().z) - 180) < 1;
    // the chip's own +x points left on the screen when it is turned
    const float side = (inRightCorner ? -1.f : 1.f) * (turned ? -1.f : 1.f);
    SceneKit::AddImage(SceneKit::Rect("Disc", chip, {SceneValues::kSeatDiscSize, SceneValues::kSeatDiscSize},
                                      {side * (SceneValues::kSeatDiscGap + SceneValues::kSeatDiscSize / 2), 0},
                                      {side > 0 ? 1.f : 0.f, 0.5f}),
                       std::move(disc));
}

void BuildReversiScene(engine::Scene&) {
    // black moves first
    engine::Camera* cam = SceneKit::MainCamera2D({.background = BoardScript::HexToColor(BoardScript::kPlayerOneColorHex),
                                                  .orthographicSize = SceneValues::kCameraOrthographicSize,
                                                  .position = SceneValues::kCameraPosition});

    // the hub's widgets: black's score and banner at the bottom, white's at the top
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -660});
    UIScoreboard* scoreboard = WidgetScene::AddScoreboard(canvas->transform(), 2);
    SeatDisc(scoreboard, "player1Score", BlackDisc());
    SeatDisc(scoreboard, "player2Score", WhiteDisc());
    WidgetScene::AddPlayersTurn(canvas->transform());

    engine::GameObject* boardGo = engine::GameObject::Create("Board");
    boardGo->transform()->SetPosition(SceneValues::kBoardPosition);
    engine::GameObject* frame = engine::GameObject::Create("Frame", boardGo->transform());
    SceneKit::AddShape(frame, engine::ShapeKind::Rectangle, SceneValues::kFrameColor, SceneValues::kFrameSize,
                       SceneValues::kFrameSortingOrder, "Reversi/Frame");
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            engine::GameObject* square = engine::GameObject::Create(
                "Square " + std::to_string(row) + "," + std::to_string(column), boardGo->transform());
            square->transform()->SetLocalPosition(BoardScript::SquarePosition(row, column));
            SceneKit::AddShape(square, engine::ShapeKind::Rectangle, SceneValues::kSquareColor, SceneValues::kSquareSize,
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
    // the clips of these paths under resources/, else generated stand-ins
    board->tap = engine::CreateAudioSource("TapSound", boardGo->transform(), SceneValues::kTapSoundPath);
    board->eat = engine::CreateAudioSource("EatSound", boardGo->transform(), SceneValues::kEatSoundPath);
}

}  // namespace

void RegisterReversi() {
    engine::Templates::Register(SceneValues::kDiscTemplatePath, BuildDisc);
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildReversiScene);
}

}  // namespace MultiplayerGames::Reversi
