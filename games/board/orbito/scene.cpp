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
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Orbito {

namespace {

using engine::Color;
using engine::Vector2;
namespace V = SceneValues;

engine::RectTransform* UiChild(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 pos,
                               Vector2 anchor = {0.5f, 0.5f}) {
    return UiBuild::Child(name, parent, anchor, size, pos);
}

engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    return UiBuild::Stretch(name, parent);
}

engine::Image* AddImage(engine::RectTransform* rt, engine::SpritePtr sprite, Color color = Color::white(), bool raycast = false) {
    engine::Image* image = UiBuild::AddImage(rt, std::move(sprite), color);
    image->raycastTarget = raycast;
    return image;
}

engine::SpritePtr Shape(engine::ShapeKind kind, Color color, Color outline, Vector2 size, const std::string& name) {
    engine::ShapeSpec s;
    s.kind = kind;
    s.color = color;
    s.outline = outline;
    s.aspect = size.x / size.y;
    s.pixels = static_cast<int>(size.y);
    return engine::Sprites::Shape(s, name);
}

engine::SpritePtr BallSprite(bool blue) {
    return Shape(engine::ShapeKind::Circle, blue ? V::kBlueBall : V::kRedBall, V::kBallEdge, {V::kCellSize, V::kCellSize},
                 blue ? OrbitoController::kBlueBallName : OrbitoController::kRedBallName);
}

engine::GameObject* BuildBall(bool blue) {
    engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>(blue ? "BlueBall" : "RedBall");
    auto* rt = static_cast<engine::RectTransform*>(g->transform());
    rt->SetSizeDelta({V::kCellSize, V::kCellSize});
    AddImage(rt, BallSprite(blue));
    return g;
}

engine::AudioSource* Sound(engine::Transform* parent, const std::string& name, const std::string& clip) {
    return engine::CreateAudioSource(name, parent, clip);
}

void BuildScene(engine::Scene&) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->fitWidthAspect = WidgetScene::kReferenceAspect;
    cam->orthographic = true;
    cam->backgroundColor = OrbitoController::HexToColor(OrbitoController::kPlayerOneColorHex);

    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();

    WidgetScene::KeepReferenceWidth(canvas);
    engine::Transform* root = canvas->transform();

    engine::GameObject* controllerGo = engine::GameObject::Create("OrbitoController", root);
    auto* controller = controllerGo->AddComponent<OrbitoController>();

    // the board first, so the turn banners draw above it
    engine::RectTransform* boardRt = UiChild("Board", root, {V::kPlateSize, V::kPlateSize}, V::kBoardPosition);
    engine::RectTransform* plate = UiChild("Plate", boardRt, {V::kPlateSize, V::kPlateSize}, V::kPlateCentre);
    const Vector2 plateSize{V::kPlateSize, V::kPlateSize};
    controller->boardDefault = Shape(engine::ShapeKind::RoundedRectangle, V::kPlateColor, V::kPlateRim, plateSize, "Orbito/boardDefault");
    controller->boardRoll = Shape(engine::ShapeKind::RoundedRectangle, V::kPlateColor, V::kPlateRollRim, plateSize, "Orbito/boardRoll");
    controller->board = AddImage(plate, controller->boardDefault);

    const engine::SpritePtr hole = Shape(engine::ShapeKind::Circle, V::kHoleColor, Color::clear(), {V::kCellSize, V::kCellSize}, "Orbito/Hole");
    const engine::SpritePtr outline = Shape(engine::ShapeKind::Ring, V::kOutlineColor, Color::clear(), {V::kCellSize, V::kCellSize}, "Orbito/Outline");
    for (int i = 0; i < kCells; ++i) {
        engine::RectTransform* cellRt = UiChild("Cell " + std::to_string(i), boardRt, {V::kCellSize, V::kCellSize},
                                                {V::kCellX[i % 4], V::kCellY[i / 4]});
        auto* holeImage = AddImage(cellRt, hole, Color::white(), true);
        auto* button = cellRt->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = holeImage;
        button->transition = engine::Selectable::Transition::None;
        auto* cell = cellRt->gameObject()->AddComponent<CellOrbito>();
        // the ball image is the cell's first child
        cell->imgCell = AddImage(Stretch("Ball", cellRt), nullptr, Color(1, 1, 1, 0));
        engine::RectTransform* ring = Stretch("Outline", cellRt);
        AddImage(ring, outline);
        ring->gameObject()->SetActive(false);
        cell->highlight = ring->gameObject();
        controller->cells.emplace_back(cell);
    }
    for (int i = 0; i < kCells; ++i)
        controller->cells[static_cast<size_t>(i)]->cellWillMove = controller->cells[static_cast<size_t>(V::kCellWillMove[static_cast<size_t>(i)])];

    engine::RectTransform* lineRt = UiChild("Line", boardRt, V::kLineSize, {0, 40});
    controller->line = AddImage(lineRt, Shape(engine::ShapeKind::Capsule, V::kLineColor, Color::clear(), {100, 400}, "Orbito/Line"));

    WidgetScene::AddPlayersTurn(root);

    // one orbit button per seat at its own edge, the top one turned to face its seat
    for (int seat = 0; seat < 2; ++seat) {
        const bool top = seat == 1;
        engine::RectTransform* holder = UiChild(top ? "OrbitButtonRed" : "OrbitButtonBlue", root, V::kGlowSize,
                                                {0, top ? -V::kOrbitButtonInset : V::kBottomOrbitButtonInset}, {0.5f, top ? 1.f : 0.f});
        if (top) holder->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
        engine::RectTransform* glow = Stretch("Glow", holder);
        AddImage(glow, Shape(engine::ShapeKind::RoundedRectangle, V::kGlowColor, Color::clear(), V::kGlowSize, "Orbito/Glow"));
        controller->effectBtn[static_cast<size_t>(seat)] = glow->gameObject();
        engine::RectTransform* buttonRt = UiChild("Button", holder, V::kOrbitButtonSize, {0, 0});
        engine::ShapeSpec s;
        s.kind = engine::ShapeKind::RoundedRectangle;
        s.color = V::kButtonColor;
        s.outline = seat == 0 ? V::kBlueBall : V::kRedBall;
        s.aspect = V::kOrbitButtonSize.x / V::kOrbitButtonSize.y;
        s.pixels = static_cast<int>(V::kOrbitButtonSize.y);
        auto* image = AddImage(buttonRt, engine::Sprites::Shape(s, "Orbito/OrbitButton" + std::to_string(seat)), Color::white(), true);
        auto* label = Stretch("Label", buttonRt)->gameObject()->AddComponent<engine::Text>();
        label->text = "ORBIT";
        label->fontSize = V::kOrbitButtonFont;
        label->color = Color::white();
        label->alignment = engine::TextAnchor::MiddleCenter;
        label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        label->verticalOverflow = engine::VerticalWrapMode::Overflow;
        label->raycastTarget = false;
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
    controller->blueSprite = {BallSprite(true)};
    controller->redSprite = {BallSprite(false)};
    controller->pop = Sound(controllerGo->transform(), "pop", V::kPopSoundPath);
    controller->tapMoveEnemy = Sound(controllerGo->transform(), "tapMoveEnemy", V::kTapMoveEnemySoundPath);
    controller->tap = Sound(controllerGo->transform(), "tap", V::kTapSoundPath);
    controller->win = Sound(controllerGo->transform(), "win", V::kWinSoundPath);
}

}  // namespace

void RegisterOrbito() {
    engine::Templates::Register(SceneValues::kBlueBallTemplate, [] { return BuildBall(true); });
    engine::Templates::Register(SceneValues::kRedBallTemplate, [] { return BuildBall(false); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildScene);
}

}  // namespace MultiplayerGames::Orbito
