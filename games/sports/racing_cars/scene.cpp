/*
 * Builds the race track scene from code and registers it together with its environments.
 * RegisterRacingCars stores one builder for each look under a numbered template key, and the scene
 * builder later fetches those same keys into the level manager's list, so the templates have to be
 * registered before the scene is built. The canvas and the path are made ahead of the sticks and
 * cars that need them. Both cars get the same path and circling time; the level mode decides here
 * only whether the second stick is wired to the key pad.
 */
#include "games/sports/racing_cars/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/SeatStick.h"
#include "games/sports/common/SportsScene.h"
#include "games/sports/racing_cars/BoundsController.h"
#include "games/sports/racing_cars/CarController.h"
#include "games/sports/racing_cars/RacingCarsLM.h"
#include "games/sports/racing_cars/SceneValues.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::RacingCars {

namespace {

namespace SV = SceneValues;

// A block whose collider has the size it is drawn at, so cars hit what is seen. The look's name
// goes only into the last string passed to Block, which keeps the environments apart there while
// the object itself keeps the plain name.
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size, engine::Color color,
                          int order, const std::string& look) {
    engine::GameObject* go = Sports::Block(name, parent, at, size, color, order, "RacingCars/" + look + name);
    go->SetTag("Collider");
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return go;
}

// Spans the lane between the infield's side and the track's edge at height 0. The box is a
// trigger, so a car drives through it and the overlap can still be noticed.
void Gate(const char* name, engine::Transform* parent, float x, bool up, engine::Color color, const std::string& look) {
    const float lane = SV::kTrackHalfWidth - SV::kInfieldHalf.x;
    engine::GameObject* go = Sports::Block(name, parent, {x, 0, 0}, {lane, SV::kGateThickness}, color, SV::kLineOrder,
                                           "RacingCars/" + look + name);
    go->SetTag("Goal");
    // its up axis is the way a lap crosses it
    go->transform()->SetRotation(engine::Quaternion::Euler({0, 0, up ? 0.f : 180.f}));
    auto* trigger = go->AddComponent<engine::BoxCollider2D>();
    trigger->SetSize({lane, SV::kGateThickness});
    trigger->SetIsTrigger(true);
}

// One environment: the same loop, gates and verges in its own colours, with its own obstacles.
engine::GameObject* BuildEnvironment(size_t which) {
    const SV::Look& look = SV::kLooks[which];
    engine::GameObject* env = engine::GameObject::Create(std::string("Environment") + look.name);
    engine::Transform* t = env->transform();
    const float w = SV::kTrackHalfWidth, top = SV::kTopVerge, bottom = SV::kBottomVerge;
    Sports::Block("Ground", t, {}, {2 * w + 2, 12}, look.ground, SV::kGroundOrder, std::string("RacingCars/") + look.name + "Ground");
    Sports::Block("Track", t, {0, (top + bottom) / 2, 0}, {2 * w, top - bottom}, look.track, SV::kTrackOrder,
                  std::string("RacingCars/") + look.name + "Track");
    Solid("Infield", t, {}, SV::kInfieldHalf * 2, look.infield, SV::kLineOrder, look.name);
    // The verges fill from the track's edges out to 6 above and below the middle, where the
    // 12-unit ground ends. With top at 4 the upper one is centred at 5 and 2 high; with bottom at
    // -4 the lower one is centred at -5 and again 2 high, since 6 + bottom counts on a negative
    // bottom.
    Solid("TopVerge", t, {0, (top + 6) / 2, 0}, {2 * w + 2, 6 - top}, look.ground, SV::kLineOrder, look.name);
    Solid("BottomVerge", t, {0, (bottom - 6) / 2, 0}, {2 * w + 2, 6 + bottom}, look.ground, SV::kLineOrder, look.name);
    Solid("Stand", t, {SV::kStandCentre.x, SV::kStandCentre.y, 0}, SV::kStandSize, look.obstacle, SV::kObstacleOrder, look.name);
    // Halfway between the infield's side and the track's edge, so a gate as wide as the lane fits
    // it: with halves of 3 and 8 the middle is 5.5 and the width 5, reaching from 3 to 8.
    const float laneMiddle = (SV::kInfieldHalf.x + w) / 2;
    // Up on the right and down on the left make one counter-clockwise loop. The half turn leaves a
    // gate's rectangle where it was and reverses only its axes.
    Gate("FinishLine", t, laneMiddle, true, SV::kLineColor, look.name);
    Gate("MiddleLine", t, -laneMiddle, false, SV::kMiddleColor, look.name);
    int n = 0;
    for (engine::Vector3 o : SV::kObstacles[which]) {
        // A radius of zero or less marks a slot this look leaves empty. The counter moves on only
        // for obstacles that are built, so their names have no gaps.
        if (o.z <= 0) continue;
        engine::GameObject* rock = engine::GameObject::Create("Obstacle" + std::to_string(n++), t);
        rock->SetTag("Collider");
        rock->transform()->SetPosition({o.x, o.y, 0});
        SceneKit::AddShape(rock, engine::ShapeKind::Circle, look.obstacle, o.z * 2, SV::kObstacleOrder,
                           std::string("RacingCars/") + look.name + "Obstacle");
        rock->AddComponent<engine::CircleCollider2D>()->SetRadius(o.z);
    }
    return env;
}

CarController* Car(const std::string& name, bool red, engine::Joystick* stick, engine::Transform* pathParent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(red ? "Player2" : "Player1");
    go->transform()->SetPosition(red ? SV::kRedStart : SV::kBlueStart);
    engine::ShapeSpec body = SceneKit::WorldSpec(engine::ShapeKind::RoundedRectangle, red ? SV::kRedColor : SV::kBlueColor, SV::kCarSize.y);
    body.aspect = SV::kCarSize.x / SV::kCarSize.y;
    body.outline = SV::kOutline;
    SceneKit::AddSprite(go, engine::Sprites::Shape(body, "RacingCars/" + name), SV::kCarOrder);
    engine::GameObject* screen = engine::GameObject::Create("Windscreen", go->transform());
    screen->transform()->SetLocalPosition({0, SV::kCarSize.y * 0.18f, 0});
    SceneKit::AddShape(screen, engine::ShapeKind::RoundedRectangle, {0.75f, 0.88f, 0.97f, 1}, SV::kCarSize.y * 0.18f, SV::kCarOrder + 1,
                       "RacingCars/Windscreen");
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetDrag(SV::kCarDrag);
    // Continuous detection sweeps the body between steps, so a fast car does not pass through a
    // thin collider.
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(SV::kCarSize);
    box->SetSharedMaterial({0, SV::kWallBounce});
    auto* car = go->AddComponent<CarController>();
    car->joystick = stick;
    car->pathParent = pathParent;
    car->machineCirclingTime = SV::kMachineCirclingTime;
    return car;
}

void BuildRacingCarsScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kLooks[0].ground, .orthographicSize = SV::kCameraOrthographicSize,
                            .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 857, .nextGameScale = 0.6f, .nextGameX = 700});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();

    auto* bounds = engine::GameObject::Create("Bounds")->AddComponent<BoundsController>();
    // The same pair as the cars' own box material, so one constant sets the bounce for both.
    bounds->material2D = {0, SV::kWallBounce};

    engine::GameObject* pathGo = engine::GameObject::Create("MachinePath");
    for (size_t i = 0; i < SV::kPath.size(); ++i)
        engine::GameObject::Create("Point" + std::to_string(i), pathGo->transform())->transform()->SetPosition(SV::kPath[i]);

    engine::Joystick* blueStick = RunnerControls::SeatStick(0, canvas->transform(), "RacingCars", SV::kBlueStickAt);
    engine::Joystick* redStick = RunnerControls::SeatStick(1, canvas->transform(), "RacingCars", SV::kRedStickAt);
    Car("BlueCar", false, blueStick, pathGo->transform());
    Car("RedCar", true, redStick, pathGo->transform());

    auto* lm = engine::GameObject::Create("RacingCarsLM")->AddComponent<RacingCarsLM>();
    for (size_t i = 0; i < SV::kLooks.size(); ++i) lm->envs.push_back(engine::Templates::Get(SV::kEnvTemplatePrefix + std::to_string(i)));
    lm->engineSound = engine::CreateAudioSource("EngineSound", lm->transform(), SV::kEngineSoundPath);
    lm->crashSound = engine::CreateAudioSource("CrashSound", lm->transform(), SV::kCrashSoundPath);

    // each seat's direction keys push its joystick; the computer's seat has none
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    pad->SetJoystick(0, dynamic_cast<engine::RectTransform*>(blueStick->transform()));
    if (GameManager::levelMode != LevelMode::VS_COMPUTER) pad->SetJoystick(1, dynamic_cast<engine::RectTransform*>(redStick->transform()));
}

}  // namespace

void RegisterRacingCars() {
    // The builder may run after this loop has ended, so it captures i by value; a captured
    // reference would dangle by then.
    for (size_t i = 0; i < SV::kLooks.size(); ++i)
        engine::Templates::Register(SV::kEnvTemplatePrefix + std::to_string(i), [i] { return BuildEnvironment(i); });
    engine::SceneRegistry::Register(SV::kSceneName, BuildRacingCarsScene);
}

}  // namespace MultiplayerGames::RacingCars
