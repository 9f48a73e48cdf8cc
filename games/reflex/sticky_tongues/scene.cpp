/*
 * Builds the pond scene and the templates it copies from. RegisterStickyTongues has to run first,
 * since the scene builder and Frog fetch dragonflies and the lick marker by template path. The
 * builder then creates the interface, one object tree per wave, and the controller with its clock,
 * and wires them together by direct references. Only wave 1's tree is left active.
 */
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
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::StickyTongues {

namespace {

namespace SV = SceneValues;

// `at` is local to `parent`, so a part moves and turns with the object it belongs to.
engine::GameObject* Part(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                         const engine::ShapeSpec& spec, const std::string& picture, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    SceneKit::AddSprite(go, engine::Sprites::Shape(spec, picture), order);
    return go;
}

// A dragonfly facing up: a body and two pairs of wings, each a child with its own picture.
engine::GameObject* BuildDragonfly(bool red) {
    // The name also goes into the body's picture, for example "StickyTongues/RedDragonflyBody".
    // The parts have to be direct children, because the fade of a new dragonfly goes through the
    // root's children and no deeper.
    const std::string name = red ? "RedDragonfly" : "BlueDragonfly";
    engine::GameObject* go = engine::GameObject::Create(name);
    const engine::Color body = red ? SV::kRedFlyColor : SV::kBlueFlyColor;
    const float l = SV::kDragonflyLength;
    Part("Wings", go->transform(), {0, 0.12f, 0},
         SceneKit::WorldSpec(engine::ShapeKind::Capsule, SV::kWingColor, 0.28f, SV::kWingEdge, 3.2f), "StickyTongues/Wings",
         SV::kFlyOrder);
    Part("HindWings", go->transform(), {0, -0.08f, 0},
         SceneKit::WorldSpec(engine::ShapeKind::Capsule, SV::kWingColor, 0.24f, SV::kWingEdge, 2.8f), "StickyTongues/HindWings",
         SV::kFlyOrder);
    // One order above the wings, 4 against 3, so the body covers the place where they cross it.
    Part("Body", go->transform(), {0, 0, 0}, SceneKit::WorldSpec(engine::ShapeKind::Capsule, body, l, SV::kFlyEdge, 0.22f),
         "StickyTongues/" + name + "Body", SV::kFlyOrder + 1);
    // Without gravity and with rotation frozen, the dragonfly neither sinks down the pond nor is
    // spun by physics.
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    // A shape tapering to the tail: 0.9 wide at the front, 0.24 at the back, 0.75 long. It sits on
    // the root together with the controller and the body, because a lick looks for both on the
    // object whose collider it hit.
    go->AddComponent<engine::PolygonCollider2D>()->SetPoints({{-0.45f, 0.3f}, {0.45f, 0.3f}, {0.12f, -0.45f}, {-0.12f, -0.45f}});
    go->AddComponent<DragonflyController>()->isPlayer2 = red;
    return go;
}

engine::GameObject* BuildCollide() {
    engine::GameObject* go = engine::GameObject::Create("Collide");
    SceneKit::AddShape(go, engine::ShapeKind::Star, SV::kCollideColor, SV::kCollideSize, SV::kMarkerOrder, "StickyTongues/Collide");
    return go;
}

// The tongue's picture grows up from its root at the mouth.
engine::SpritePtr TonguePicture() {
    // The pivot {0.5, 0} is the middle of the bottom edge, so a growing height moves only the tip
    // and the root stays at the mouth. With `h` pixels to the unit, the picture is one unit high
    // before it is resized.
    engine::ShapeSpec s = SceneKit::WorldSpec(engine::ShapeKind::RoundedRectangle, SV::kTongueColor, 1, engine::Color::clear(), 0.2f);
    engine::TexturePtr tex = engine::Sprites::Rasterize(s);
    const float h = static_cast<float>(s.pixels);
    auto sprite = engine::Sprite::Create(tex, {0, 0, h * s.aspect, h}, {0.5f, 0}, h);
    sprite->name = "StickyTongues/Tongue";
    return sprite;
}

// Builds one side's frog under its wave's `turn` object. At y 6.2 or -6.2 the frog sits outside
// the lick band of -4 to 4. `firstDragonfly` is the one already in the scene; later ones are
// copied from the template under `parentDragonfly`.
FrogStickyTongues* Frog(const std::string& name, engine::Transform* turn, bool red, engine::Transform* parentDragonfly,
                        engine::GameObject* firstDragonfly) {
    const float y = red ? SV::kFrogY : -SV::kFrogY;
    // The pad hangs on `turn` and not on the frog, whose first child has to be the head. It is 2.4
    // units across, 1.5 times 1.6, so it shows around the frog.
    Part(name + "Pad", turn, {0, y, 0}, SceneKit::WorldSpec(engine::ShapeKind::Circle, SV::kPadColor, SV::kFrogSize * 1.6f, SV::kPadEdge),
         "StickyTongues/Pad", SV::kPadOrder);
    engine::GameObject* go = engine::GameObject::Create(name, turn);
    go->transform()->SetLocalPosition({0, y, 0});
    // first child: the head, which turns to each lick; the top frog faces down the pond
    const engine::Color rim = red ? SV::kRedFlyColor : SV::kBlueFlyColor;
    engine::GameObject* head = Part("Head", go->transform(), {0, 0, 0},
                                    SceneKit::WorldSpec(engine::ShapeKind::Circle, SV::kFrogColor, SV::kFrogSize, rim),
                                    "StickyTongues/" + name, SV::kFrogOrder);
    // The eyes sit at positive y in the head's own space, so this half turn also brings the red
    // frog's eyes to its lower side, towards the pond.
    head->transform()->SetLocalEulerAngles({0, 0, red ? 180.f : 0.f});
    Part("LeftEye", head->transform(), {-0.38f, 0.5f, 0}, SceneKit::WorldSpec(engine::ShapeKind::Circle, {1, 1, 1, 1}, 0.42f, {0, 0, 0, 1}),
         "StickyTongues/Eye", SV::kFrogOrder + 1);
    Part("RightEye", head->transform(), {0.38f, 0.5f, 0}, SceneKit::WorldSpec(engine::ShapeKind::Circle, {1, 1, 1, 1}, 0.42f, {0, 0, 0, 1}),
         "StickyTongues/Eye", SV::kFrogOrder + 1);

    engine::GameObject* tongueGo = engine::GameObject::Create("Tongue", go->transform());
    // drawn 5 times the distance high, so scaled by a fifth it ends at the tap
    tongueGo->transform()->SetLocalScale({1, 1 / FrogStickyTongues::kTongueStretch, 1});
    auto* tongue = SceneKit::AddSprite(tongueGo, TonguePicture(), SV::kTongueOrder);
    // Sliced drawing lets the renderer's size set the tongue's height. It starts at 0, so no
    // tongue shows before the first lick, and a lick changes the height but keeps this width.
    tongue->drawMode = engine::SpriteDrawMode::Sliced;
    tongue->SetSize({SV::kTongueWidth, 0});

    auto* frog = go->AddComponent<FrogStickyTongues>();
    frog->isPlayer2 = red;
    frog->tongue = tongue;
    // Each frog hunts the other side's colour, so red's frog gets the blue template.
    frog->dragonfly = engine::Templates::Get(red ? SV::kBlueDragonflyPath : SV::kRedDragonflyPath);
    frog->posSpawn = SV::kSpawn;
    frog->parentDragonfly = parentDragonfly;
    frog->curruntPosDragonfly = firstDragonfly;
    frog->collide = engine::Templates::Get(SV::kCollidePath);
    return frog;
}

// The inset is measured from the anchored corner and its signs point into the screen: the top left
// stick has anchor (0, 1) and offset (220, -340), the bottom right one anchor (1, 0) and offset
// (-220, 340).
engine::Joystick* Joystick(const std::string& name, engine::Transform* canvas, bool top, engine::Color tint) {
    const engine::Vector2 anchor{top ? 0.f : 1.f, top ? 1.f : 0.f};
    const engine::Vector2 pos{top ? SV::kJoystickInset.x : -SV::kJoystickInset.x, top ? -SV::kJoystickInset.y : SV::kJoystickInset.y};
    const engine::Vector2 size{SV::kJoystickSize, SV::kJoystickSize};
    engine::RectTransform* base = SceneKit::Rect(name, canvas, size, pos, anchor);
    SceneKit::AddImage(base, SceneKit::Shape(engine::ShapeKind::Ring, {1, 1, 1, 0.7f}, engine::Color::clear(), size, "StickyTongues/Stick"),
                       tint, true);
    // The knob is 0.42 of the base: 260 gives about 109 pixels.
    const engine::Vector2 knobSize = size * 0.42f;
    engine::RectTransform* knob = SceneKit::Rect("Knob", base, knobSize);
    SceneKit::AddImage(knob, SceneKit::Shape(engine::ShapeKind::Circle, {1, 1, 1, 0.9f}, engine::Color::clear(), knobSize, "StickyTongues/Knob"),
                       tint);
    auto* joy = base->gameObject()->AddComponent<engine::Joystick>();
    joy->handle = knob;
    return joy;
}

void BuildStickyTonguesScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kPondColor, .orthographicSize = SV::kCameraOrthographicSize, .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas();
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::Joystick* blueStick = Joystick("BlueJoystick", canvas->transform(), false, SV::kBlueFlyColor);
    engine::Joystick* redStick = Joystick("RedJoystick", canvas->transform(), true, SV::kRedFlyColor);

    engine::RectTransform* clockRt = SceneKit::Rect("WaveClock", canvas->transform(), SV::kClockSize, {90, 0}, {0, 0.5f});
    engine::Text* clockText = SceneKit::AddText(clockRt, "30", 64, {1, 1, 1, 1});
    engine::RectTransform* barRt = SceneKit::Rect("WaveBar", canvas->transform(), SV::kClockBarSize, {30, 0}, {0, 0.5f});
    SceneKit::AddImage(barRt, engine::Sprites::White(), {0, 0, 0, 0.35f});
    engine::Image* fill = SceneKit::AddImage(SceneKit::Stretch("Fill", barRt), engine::Sprites::White(), {1, 0.9f, 0.4f, 1});
    // A filled image can be cut off by its fill amount, which the clock's tween lowers from 1 to
    // 0; the vertical method makes the bar shrink along its height.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Vertical;

    // wave 1: blue's frog hunts red's dragonfly; wave 2: red's frog hunts blue's. Each wave's
    // dragonflies live under a parent at the world origin, so a local position is a world one.
    engine::GameObject* turn1 = engine::GameObject::Create("Turn1");
    engine::GameObject* turn2 = engine::GameObject::Create("Turn2");
    engine::GameObject* flies1 = engine::GameObject::Create("Dragonflies", turn1->transform());
    engine::GameObject* flies2 = engine::GameObject::Create("Dragonflies", turn2->transform());
    // These are the first dragonflies of each wave. Their parents are also given to the frogs, so
    // replacements land in the same tree and go inactive with their wave.
    engine::GameObject* redFly = engine::Instantiate(engine::Templates::Get(SV::kRedDragonflyPath), flies1->transform());
    engine::GameObject* blueFly = engine::Instantiate(engine::Templates::Get(SV::kBlueDragonflyPath), flies2->transform());
    FrogStickyTongues* blueFrog = Frog("BlueFrog", turn1->transform(), false, flies1->transform(), redFly);
    FrogStickyTongues* redFrog = Frog("RedFrog", turn2->transform(), true, flies2->transform(), blueFly);
    // Each frog knows both joysticks, so a finger steering either one is not taken for a tap.
    blueFrog->joysticks = {blueStick, redStick};
    redFrog->joysticks = {blueStick, redStick};
    // Wave 2's frog and dragonfly stay out of play until SetNewWave turns this on.
    turn2->SetActive(false);

    engine::GameObject* controllerGo = engine::GameObject::Create("StickyTonguesController");
    auto* controller = controllerGo->AddComponent<StickyTonguesController>();
    // The order matters: the controller hides entry 0 in wave 1 and entry 1 in wave 2, each time
    // the frog's own stick.
    controller->listFixedJoystick = {blueStick, redStick};
    controller->turn1 = turn1;
    controller->turn2 = turn2;
    // Only red's frog is needed here, since the computer always plays red and the controller
    // starts its licking.
    controller->frogRed = redFrog;
    controller->passSound = engine::CreateAudioSource("CatchSound", controllerGo->transform(), SV::kCatchSoundPath);
    // `failSound` is the sound of the lick itself: it is requested for a lick in the band whether
    // or not it caught anything, so a catch there asks for both sounds.
    controller->failSound = engine::CreateAudioSource("LickSound", controllerGo->transform(), SV::kLickSoundPath);

    // the flying seat's direction keys push its joystick (a hidden one takes no keys); the frog
    // plays with the mouse
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // Seat 0 is blue and seat 1 is red, the same order as the controller's list. Half the
    // joystick's size is 130 pixels.
    pad->SetJoystick(0, dynamic_cast<engine::RectTransform*>(blueStick->transform()), SV::kJoystickSize / 2)
        .SetJoystick(1, dynamic_cast<engine::RectTransform*>(redStick->transform()), SV::kJoystickSize / 2);

    auto* clock = controllerGo->AddComponent<TimeStickyTongues>();
    // This length holds for wave 1; the clock switches to its own constant when wave 2 begins.
    clock->timeInAWave = SV::kFirstWaveLength;
    clock->timeText = clockText;
    clock->fillTimeImage = fill;
}

}  // namespace

// The paths come from the same constants that the builders look up, so a template and its users
// stay matched when a path changes.
void RegisterStickyTongues() {
    engine::Templates::Register(SV::kRedDragonflyPath, [] { return BuildDragonfly(true); });
    engine::Templates::Register(SV::kBlueDragonflyPath, [] { return BuildDragonfly(false); });
    engine::Templates::Register(SV::kCollidePath, BuildCollide);
    engine::SceneRegistry::Register(SV::kSceneName, BuildStickyTonguesScene);
}

}  // namespace MultiplayerGames::StickyTongues
