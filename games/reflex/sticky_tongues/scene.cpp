#include "games/reflex/sticky_tongues/scene.h"

#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/sticky_tongues/DragonflyController.h"
#include "games/reflex/sticky_tongues/FrogStickyTongues.h"
#include "games/reflex/sticky_tongues/SceneValues.h"
#include "games/reflex/sticky_tongues/StickyTonguesController.h"
#include "games/reflex/sticky_tongues/TimeStickyTongues.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::StickyTongues {

namespace {

namespace SV = SceneValues;

engine::ShapeSpec Spec(engine::ShapeKind kind, engine::Color fill, float units, float aspect = 1,
                       engine::Color outline = {0, 0, 0, 0}) {
    engine::ShapeSpec s;
    s.kind = kind;
    s.color = fill;
    s.unitsHigh = units;
    s.aspect = aspect;
    s.outline = outline;
    return s;
}

engine::SpriteRenderer* Draw(engine::GameObject* go, engine::SpritePtr sprite, int order) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

engine::GameObject* Part(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                         const engine::ShapeSpec& spec, const std::string& picture, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    Draw(go, engine::Sprites::Shape(spec, picture), order);
    return go;
}

// A dragonfly facing up: a body and two pairs of wings, each a child with its own picture.
engine::GameObject* BuildDragonfly(bool red) {
    const std::string name = red ? "RedDragonfly" : "BlueDragonfly";
    engine::GameObject* go = engine::GameObject::Create(name);
    const engine::Color body = red ? SV::kRedFlyColor : SV::kBlueFlyColor;
    const float l = SV::kDragonflyLength;
    Part("Wings", go->transform(), {0, 0.12f, 0},
         Spec(engine::ShapeKind::Capsule, SV::kWingColor, 0.28f, 3.2f, {0.4f, 0.5f, 0.6f, 1}), "StickyTongues/Wings",
         SV::kFlyOrder);
    Part("HindWings", go->transform(), {0, -0.08f, 0},
         Spec(engine::ShapeKind::Capsule, SV::kWingColor, 0.24f, 2.8f, {0.4f, 0.5f, 0.6f, 1}), "StickyTongues/HindWings",
         SV::kFlyOrder);
    Part("Body", go->transform(), {0, 0, 0}, Spec(engine::ShapeKind::Capsule, body, l, 0.22f, {0.1f, 0.1f, 0.15f, 1}),
         "StickyTongues/" + name + "Body", SV::kFlyOrder + 1);
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    go->AddComponent<engine::PolygonCollider2D>()->SetPoints({{-0.45f, 0.3f}, {0.45f, 0.3f}, {0.12f, -0.45f}, {-0.12f, -0.45f}});
    go->AddComponent<DragonflyController>()->isPlayer2 = red;
    return go;
}

engine::GameObject* BuildCollide() {
    engine::GameObject* go = engine::GameObject::Create("Collide");
    Draw(go, engine::Sprites::Shape(Spec(engine::ShapeKind::Star, {1, 0.85f, 0.9f, 0.9f}, SV::kCollideSize), "StickyTongues/Collide"),
         SV::kMarkerOrder);
    return go;
}

// The tongue's picture grows up from its root at the mouth.
engine::SpritePtr TonguePicture() {
    engine::ShapeSpec s = Spec(engine::ShapeKind::RoundedRectangle, SV::kTongueColor, 1, 0.2f);
    engine::TexturePtr tex = engine::Sprites::Rasterize(s);
    const float h = static_cast<float>(s.pixels);
    auto sprite = engine::Sprite::Create(tex, {0, 0, h * s.aspect, h}, {0.5f, 0}, h);
    sprite->name = "StickyTongues/Tongue";
    return sprite;
}

FrogStickyTongues* Frog(const std::string& name, engine::Transform* turn, bool red, engine::Transform* parentDragonfly,
                        engine::GameObject* firstDragonfly) {
    const float y = red ? SV::kFrogY : -SV::kFrogY;
    Part(name + "Pad", turn, {0, y, 0}, Spec(engine::ShapeKind::Circle, SV::kPadColor, SV::kFrogSize * 1.6f),
         "StickyTongues/Pad", SV::kPadOrder);
    engine::GameObject* go = engine::GameObject::Create(name, turn);
    go->transform()->SetLocalPosition({0, y, 0});
    // first child: the head, which turns to each lick; the top frog faces down the pond
    const engine::Color rim = red ? SV::kRedFlyColor : SV::kBlueFlyColor;
    engine::GameObject* head = Part("Head", go->transform(), {0, 0, 0},
                                    Spec(engine::ShapeKind::Circle, SV::kFrogColor, SV::kFrogSize, 1, rim),
                                    "StickyTongues/" + name, SV::kFrogOrder);
    head->transform()->SetLocalEulerAngles({0, 0, red ? 180.f : 0.f});
    Part("LeftEye", head->transform(), {-0.38f, 0.5f, 0}, Spec(engine::ShapeKind::Circle, {1, 1, 1, 1}, 0.42f, 1, {0, 0, 0, 1}),
         "StickyTongues/Eye", SV::kFrogOrder + 1);
    Part("RightEye", head->transform(), {0.38f, 0.5f, 0}, Spec(engine::ShapeKind::Circle, {1, 1, 1, 1}, 0.42f, 1, {0, 0, 0, 1}),
         "StickyTongues/Eye", SV::kFrogOrder + 1);

    engine::GameObject* tongueGo = engine::GameObject::Create("Tongue", go->transform());
    // drawn 5 times the distance high, so scaled by a fifth it ends at the tap
    tongueGo->transform()->SetLocalScale({1, 1 / FrogStickyTongues::kTongueStretch, 1});
    auto* tongue = Draw(tongueGo, TonguePicture(), SV::kTongueOrder);
    tongue->drawMode = engine::SpriteDrawMode::Sliced;
    tongue->SetSize({SV::kTongueWidth, 0});

    auto* frog = go->AddComponent<FrogStickyTongues>();
    frog->isPlayer2 = red;
    frog->tongue = tongue;
    frog->dragonfly = engine::Templates::Get(red ? SV::kBlueDragonflyPath : SV::kRedDragonflyPath);
    frog->posSpawn = SV::kSpawn;
    frog->parentDragonfly = parentDragonfly;
    frog->curruntPosDragonfly = firstDragonfly;
    frog->collide = engine::Templates::Get(SV::kCollidePath);
    return frog;
}

engine::Joystick* Joystick(const std::string& name, engine::Transform* canvas, bool top, engine::Color tint) {
    const engine::Vector2 anchor{top ? 0.f : 1.f, top ? 1.f : 0.f};
    const engine::Vector2 pos{top ? SV::kJoystickInset.x : -SV::kJoystickInset.x, top ? -SV::kJoystickInset.y : SV::kJoystickInset.y};
    engine::RectTransform* base = UiBuild::Child(name, canvas, anchor, {SV::kJoystickSize, SV::kJoystickSize}, pos);
    auto* image = UiBuild::AddImage(base, engine::Sprites::Shape(engine::ShapeKind::Ring, {1, 1, 1, 0.7f}), tint);
    image->raycastTarget = true;
    engine::RectTransform* knob = UiBuild::Child("Knob", base, {0.5f, 0.5f}, {SV::kJoystickSize * 0.42f, SV::kJoystickSize * 0.42f});
    UiBuild::AddImage(knob, engine::Sprites::Shape(engine::ShapeKind::Circle, {1, 1, 1, 0.9f}), tint);
    auto* joy = base->gameObject()->AddComponent<engine::Joystick>();
    joy->handle = knob;
    return joy;
}

void BuildStickyTonguesScene(engine::Scene&) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(SV::kCameraPosition);
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->fitWidthAspect = WidgetScene::kReferenceAspect;
    cam->orthographic = true;
    cam->orthographicSize = SV::kCameraOrthographicSize;
    cam->backgroundColor = SV::kPondColor;

    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
    WidgetScene::KeepReferenceWidth(canvas);
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::Joystick* blueStick = Joystick("BlueJoystick", canvas->transform(), false, SV::kBlueFlyColor);
    engine::Joystick* redStick = Joystick("RedJoystick", canvas->transform(), true, SV::kRedFlyColor);

    engine::RectTransform* clockRt = UiBuild::Child("WaveClock", canvas->transform(), {0, 0.5f}, SV::kClockSize, {90, 0});
    engine::Text* clockText = UiBuild::AddText(clockRt, "30", 64, {1, 1, 1, 1});
    engine::RectTransform* barRt = UiBuild::Child("WaveBar", canvas->transform(), {0, 0.5f}, SV::kClockBarSize, {30, 0});
    UiBuild::AddImage(barRt, engine::Sprites::White(), {0, 0, 0, 0.35f});
    engine::RectTransform* fillRt = UiBuild::Stretch("Fill", barRt);
    engine::Image* fill = UiBuild::AddImage(fillRt, engine::Sprites::White(), {1, 0.9f, 0.4f, 1});
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Vertical;

    // wave 1: blue's frog hunts red's dragonfly; wave 2: red's frog hunts blue's. Each wave's
    // dragonflies live under a parent at the world origin, so a local position is a world one.
    engine::GameObject* turn1 = engine::GameObject::Create("Turn1");
    engine::GameObject* turn2 = engine::GameObject::Create("Turn2");
    engine::GameObject* flies1 = engine::GameObject::Create("Dragonflies", turn1->transform());
    engine::GameObject* flies2 = engine::GameObject::Create("Dragonflies", turn2->transform());
    engine::GameObject* redFly = engine::Instantiate(engine::Templates::Get(SV::kRedDragonflyPath), flies1->transform());
    engine::GameObject* blueFly = engine::Instantiate(engine::Templates::Get(SV::kBlueDragonflyPath), flies2->transform());
    FrogStickyTongues* blueFrog = Frog("BlueFrog", turn1->transform(), false, flies1->transform(), redFly);
    FrogStickyTongues* redFrog = Frog("RedFrog", turn2->transform(), true, flies2->transform(), blueFly);
    blueFrog->joysticks = {blueStick, redStick};
    redFrog->joysticks = {blueStick, redStick};
    turn2->SetActive(false);

    engine::GameObject* controllerGo = engine::GameObject::Create("StickyTonguesController");
    auto* controller = controllerGo->AddComponent<StickyTonguesController>();
    controller->listFixedJoystick = {blueStick, redStick};
    controller->turn1 = turn1;
    controller->turn2 = turn2;
    controller->frogRed = redFrog;
    controller->passSound = engine::CreateAudioSource("CatchSound", controllerGo->transform(), SV::kCatchSoundPath);
    controller->failSound = engine::CreateAudioSource("LickSound", controllerGo->transform(), SV::kLickSoundPath);

    auto* clock = controllerGo->AddComponent<TimeStickyTongues>();
    clock->timeInAWave = SV::kFirstWaveLength;
    clock->timeText = clockText;
    clock->fillTimeImage = fill;
}

}  // namespace

void RegisterStickyTongues() {
    engine::Templates::Register(SV::kRedDragonflyPath, [] { return BuildDragonfly(true); });
    engine::Templates::Register(SV::kBlueDragonflyPath, [] { return BuildDragonfly(false); });
    engine::Templates::Register(SV::kCollidePath, BuildCollide);
    engine::SceneRegistry::Register(SV::kSceneName, BuildStickyTonguesScene);
}

}  // namespace MultiplayerGames::StickyTongues
