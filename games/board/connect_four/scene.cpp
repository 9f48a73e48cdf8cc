/*
 * Assembles the scene in code and registers it together with the templates it places.
 * RegisterConnectFour stores the makers under their paths; BuildScene later looks them up and
 * hands them, with the rules, camera and winning line, to the BoardController. The layers given to
 * the pieces are what the win test's rays tell the sides apart by. Sizes, colours and sorting
 * orders come from SceneValues, and positions assume cells one unit apart.
 */
#include "games/board/connect_four/scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "games/board/connect_four/BoardController.h"
#include "games/board/connect_four/CameraSize.h"
#include "games/board/connect_four/ColumnHighlight.h"
#include "games/board/connect_four/SceneValues.h"
#include "games/board/connect_four/WinningLine.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::ConnectFour {
namespace {

namespace V = SceneValues;

// The seat gives the colour and the layer gives the side, so the two must be passed as a matching
// pair.
engine::GameObject* MakePiece(const std::string& name, Player seat, int layer) {
    engine::GameObject* go = engine::GameObject::Create(name);
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, Theme::GetColor(seat), V::kPieceSize, name,
                                                 V::kPieceOutline),
                        V::kPieceOrder);
    // With cells one unit apart, a radius of 0.45 leaves a gap of 0.1 between neighbouring
    // colliders. The drawn size is set separately and does not affect them.
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(V::kPieceColliderRadius);
    go->SetLayer(layer);
    return go;
}

engine::GameObject* MakeCell() {
    // one square of the board with its empty slot; the squares join into the grid
    engine::GameObject* go = engine::GameObject::Create("PieceField");
    SceneKit::AddShape(go, engine::ShapeKind::Rectangle, V::kBoardColor, V::kCellSize, V::kBoardOrder, "ConnectFourCell");
    // The slot is a child of the square, so placing the square places both; its higher sorting
    // order draws it on top.
    engine::GameObject* slot = engine::GameObject::Create("Slot", go->transform());
    SceneKit::AddShape(slot, engine::ShapeKind::Circle, V::kSlotColor, V::kSlotSize, V::kSlotOrder, "ConnectFourSlot");
    return go;
}

engine::GameObject* MakeCollide() {
    engine::GameObject* go = engine::GameObject::Create("Collide");
    SceneKit::AddSprite(go,
                        SceneKit::WorldShape(engine::ShapeKind::Capsule, V::kCollideColor, V::kCollideHeight, "ConnectFourCollide",
                                             engine::Color::clear(), V::kCollideWidth / V::kCollideHeight),
                        V::kCollideOrder);
    return go;
}

// Builds the parts the controller refers to first and the controller after them, so its fields can
// be filled from finished objects.
void BuildScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera2D({.background = BoardController::kBlueBackground,
                                                  .position = {(V::kColumns - 1) * 0.5f, -(V::kRows - 1) * 0.5f, V::kCameraZ},
                                                  .fitReferenceWidth = false});
    cam->gameObject()->AddComponent<CameraSize>()->cam = cam;

    engine::GameObject* lineGo = engine::GameObject::Create("WinningLine");
    // The shape has size 1 because WinningLine writes the bar's length and thickness straight into
    // the scale. Another size here would stretch the line by that factor.
    auto* lineSr = SceneKit::AddShape(lineGo, engine::ShapeKind::Rectangle, engine::Color::white(), 1, V::kLineOrder,
                                      "ConnectFourLine");
    lineSr->color = V::kLineColor;
    // Added after the sprite, because Awake looks the renderer up and hides it while there are no
    // points. The width may follow later, since it is read just when a line is placed.
    auto* line = lineGo->AddComponent<WinningLine>();
    line->width = V::kLineWidth;

    engine::GameObject* highlightGo = engine::GameObject::Create("ColumnHighlight");
    auto* highlightSr = SceneKit::AddShape(highlightGo, engine::ShapeKind::Rectangle, engine::Color::white(), 1, V::kHighlightOrder,
                                           "ConnectFourHighlight");
    highlightSr->SetEnabled(false);
    highlightGo->AddComponent<ColumnHighlight>()->alpha = V::kHighlightAlpha;

    engine::GameObject* controllerGo = engine::GameObject::Create("GameController");
    auto* board = controllerGo->AddComponent<BoardController>();
    board->lineRenderer = line;
    board->numRows = V::kRows;
    board->numColumns = V::kColumns;
    board->parallelProcesses = V::kParallelProcesses;
    board->MCTS_Iterations = V::kMctsIterations;
    board->numPiecesToWin = V::kPiecesToWin;
    board->allowDiagonally = V::kAllowDiagonally;
    board->dropTime = V::kDropTime;
    // These lookups need the templates to be registered already, which RegisterConnectFour does
    // before it registers the scene.
    board->pieceBlue = engine::Templates::Get(kPieceBluePath);
    board->pieceRed = engine::Templates::Get(kPieceRedPath);
    board->pieceField = engine::Templates::Get(kPieceFieldPath);
    board->collide = engine::Templates::Get(kCollidePath);
    board->camera = cam;

    // the shared widgets: seat scores in opposite corners, the turn banners
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -700, .nextGameScale = 0.75f});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    WidgetScene::AddPlayersTurn(canvas->transform());
}

}  // namespace

void RegisterConnectFour() {
    // The makers for the two pieces are wrapped in lambdas because a template maker takes no
    // arguments, while MakePiece needs name, seat and layer.
    engine::Templates::Register(kPieceBluePath, [] { return MakePiece("PieceBlue", Player::PLAYER_1, V::kBlueLayer); });
    engine::Templates::Register(kPieceRedPath, [] { return MakePiece("PieceRed", Player::PLAYER_2, V::kRedLayer); });
    engine::Templates::Register(kPieceFieldPath, MakeCell);
    engine::Templates::Register(kCollidePath, MakeCollide);
    // The check keeps an existing registration of the scene on repeated calls, while the templates
    // above are registered again each time.
    if (!engine::SceneRegistry::Has(kSceneName)) engine::SceneRegistry::Register(kSceneName, BuildScene);
}

}  // namespace MultiplayerGames::ConnectFour
