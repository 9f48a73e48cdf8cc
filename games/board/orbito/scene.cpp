/*
 * Builds the Orbito scene in code and registers it with its two ball templates. BuildScene creates
 * the camera, canvas, board, cells, winning bar and orbit buttons, and stores in the controller's
 * fields whatever play will need. From then on control comes from the buttons: a cell reports its
 * tap through CellOrbito, an orbit button calls the controller directly. The builder fetches the
 * ball templates by name, so they have to be registered before the scene is built.
 */
#include "games/board/orbito/scene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/orbito/CellOrbito.h"
#include "games/board/orbito/OrbitoController.h"
#include "games/board/orbito/SceneValues.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Orbito {

namespace {

using engine::Color;
using engine::Vector2;
namespace V = SceneValues;

// The sprite's name is game data, not a label: the controller compares it with these two constants
// to find lines, read the board and choose the computer's target. A differently named picture
// would count as no ball.
engine::SpritePtr BallSprite(bool blue) {
    return SceneKit::Shape(engine::ShapeKind::Circle, blue ? V::kBlueBall : V::kRedBall, V::kBallEdge, {V::kCellSize, V::kCellSize},
                 blue ? OrbitoController::kBlueBallName : OrbitoController::kRedBallName);
}

engine::GameObject* BuildBall(bool blue) {
    engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>(blue ? "BlueBall" : "RedBall");
    // The root must be a RectTransform, because OnClickMove casts the copy's transform to one. Its
    // size equals the cell's, so the sliding copy matches the resting ball.
    auto* rt = static_cast<engine::RectTransform*>(g->transform());
    rt->SetSizeDelta({V::kCellSize, V::kCellSize});
    SceneKit::AddImage(rt, BallSprite(blue));
    return g;
}

void BuildScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera2D({.background = OrbitoController::HexToColor(OrbitoController::kPlayerOneColorHex)});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 420});
    engine::Transform* root = canvas->transform();

    engine::GameObject* controllerGo = engine::GameObject::Create("OrbitoController", root);
    auto* controller = controllerGo->AddComponent<OrbitoController>();

    // the board first, so the turn banners draw above it
    engine::RectTransform* boardRt = SceneKit::Rect("Board", root, {V::kPlateSize, V::kPlateSize}, V::kBoardPosition);
    // The plate's centre is the middle of the cell block: (-230 + 234) / 2 = 2 and (275 - 175) / 2
    // = 50. The block is 464 + 138 = 602 wide, which leaves 29 of the 660 on either side.
    engine::RectTransform* plate = SceneKit::Rect("Plate", boardRt, {V::kPlateSize, V::kPlateSize}, V::kPlateCentre);
    const Vector2 plateSize{V::kPlateSize, V::kPlateSize};
    controller->boardDefault = SceneKit::Shape(engine::ShapeKind::RoundedRectangle, V::kPlateColor, V::kPlateRim, plateSize, "Orbito/boardDefault");
    controller->boardRoll = SceneKit::Shape(engine::ShapeKind::RoundedRectangle, V::kPlateColor, V::kPlateRollRim, plateSize, "Orbito/boardRoll");
    controller->board = SceneKit::AddImage(plate, controller->boardDefault);

    const engine::SpritePtr hole = SceneKit::Shape(engine::ShapeKind::Circle, V::kHoleColor, Color::clear(), {V::kCellSize, V::kCellSize}, "Orbito/Hole");
    const engine::SpritePtr outline = SceneKit::Shape(engine::ShapeKind::Ring, V::kOutlineColor, Color::clear(), {V::kCellSize, V::kCellSize}, "Orbito/Outline");
    for (int i = 0; i < kCells; ++i) {
        // The remainder by 4 is the column and the quotient the row: cell 6 gets column 2 and row
        // 1, so it stands at (79, 125).
        engine::RectTransform* cellRt = SceneKit::Rect("Cell " + std::to_string(i), boardRt, {V::kCellSize, V::kCellSize},
                                                {V::kCellX[i % 4], V::kCellY[i / 4]});
        auto* holeImage = SceneKit::AddImage(cellRt, hole, Color::white(), true);
        auto* button = cellRt->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = holeImage;
        button->transition = engine::Selectable::Transition::None;
        // The ball image starts without a sprite and with alpha 0, the same look ClearBall leaves,
        // so a new cell is an empty one.
        auto* cell = cellRt->gameObject()->AddComponent<CellOrbito>();
        // the ball image is the cell's first child
        cell->imgCell = SceneKit::AddImage(SceneKit::Stretch("Ball", cellRt), nullptr, Color(1, 1, 1, 0));
        engine::RectTransform* ring = SceneKit::Stretch("Outline", cellRt);
        SceneKit::AddImage(ring, outline);
        ring->gameObject()->SetActive(false);
        cell->highlight = ring->gameObject();
        controller->cells.emplace_back(cell);
    }
    // Destinations need a second pass, because a cell can point to one built after it, as cell 0
    // does to cell 4.
    for (int i = 0; i < kCells; ++i)
        controller->cells[static_cast<size_t>(i)]->cellWillMove = controller->cells[static_cast<size_t>(V::kCellWillMove[static_cast<size_t>(i)])];

    // Made after the cells so that it draws over the balls. The controller's Start notes this size
    // for rows and columns and hides the bar; DrawLine sets the position again, so the one given
    // here is only a start.
    engine::RectTransform* lineRt = SceneKit::Rect("Line", boardRt, V::kLineSize, {0, 40});
    controller->line = SceneKit::AddImage(lineRt, SceneKit::Shape(engine::ShapeKind::Capsule, V::kLineColor, Color::clear(), {100, 400}, "Orbito/Line"));

    WidgetScene::AddPlayersTurn(root);

    // one orbit button per seat at its own edge, the top one turned to face its seat
    for (int seat = 0; seat < 2; ++seat) {
        const bool top = seat == 1;
        // The holder hangs from its seat's edge, so the offset is negative at the top and positive
        // at the bottom. At the bottom the 200-high glow centred at 235 begins at 135, just above
        // the 131 of the ad strip.
        engine::RectTransform* holder = SceneKit::Rect(top ? "OrbitButtonRed" : "OrbitButtonBlue", root, V::kGlowSize,
                                                {0, top ? -V::kOrbitButtonInset : V::kBottomOrbitButtonInset}, {0.5f, top ? 1.f : 0.f});
        if (top) SceneKit::FaceTop(holder);
        engine::RectTransform* glow = SceneKit::Stretch("Glow", holder);
        SceneKit::AddImage(glow, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, V::kGlowColor, Color::clear(), V::kGlowSize, "Orbito/Glow"));
        // The seat number is the index ShowOrbitGlow uses, 0 for blue and 1 for red, and must
        // agree with the seat == 0 passed on a press.
        controller->effectBtn[static_cast<size_t>(seat)] = glow->gameObject();
        engine::RectTransform* buttonRt = SceneKit::Rect("Button", holder, V::kOrbitButtonSize, {0, 0});
        auto* image = SceneKit::AddImage(buttonRt,
                                         SceneKit::Shape(engine::ShapeKind::RoundedRectangle, V::kButtonColor, seat == 0 ? V::kBlueBall : V::kRedBall,
                                                         V::kOrbitButtonSize, "Orbito/OrbitButton" + std::to_string(seat)),
                                         Color::white(), true);
        SceneKit::AddText(SceneKit::Stretch("Label", buttonRt), "ORBIT", V::kOrbitButtonFont, Color::white());
        auto* button = buttonRt->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = image;
        engine::Ref<OrbitoController> c(controller);
        button->onClick.AddListener([c, seat] {
            if (c) c->OnPersonPressOrbit(seat == 0);
        });
    }

    controller->camera = cam;
    controller->blueBall = engine::Templates::Get(V::kBlueBallTemplate);
    controller->redBall = engine::Templates::Get(V::kRedBallTemplate);
    // A placement uses the first sprite of its side's list.
    controller->blueSprite = {BallSprite(true)};
    controller->redSprite = {BallSprite(false)};
    controller->pop = engine::CreateAudioSource("pop", controllerGo->transform(), V::kPopSoundPath);
    controller->tapMoveEnemy = engine::CreateAudioSource("tapMoveEnemy", controllerGo->transform(), V::kTapMoveEnemySoundPath);
    controller->tap = engine::CreateAudioSource("tap", controllerGo->transform(), V::kTapSoundPath);
    controller->win = engine::CreateAudioSource("win", controllerGo->transform(), V::kWinSoundPath);
}

}  // namespace

void RegisterOrbito() {
    engine::Templates::Register(SceneValues::kBlueBallTemplate, [] { return BuildBall(true); });
    engine::Templates::Register(SceneValues::kRedBallTemplate, [] { return BuildBall(false); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildScene);
}

}  // namespace MultiplayerGames::Orbito
