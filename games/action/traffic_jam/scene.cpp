/*
 * Builds the traffic jam scene in code. RegisterTrafficJam hands over the commuter and stripe
 * templates and the scene's builder; the builder then makes the camera, canvas, scoreboard,
 * manager, road, generators and cars. It looks the templates up by path, so they have to be
 * registered before it runs. The tags given here decide what a crash does in CrashWith: cars and
 * barriers carry kColliderTag and commuters kNeitherTag, while kBoundaryTag gets no crash from it.
 */
#include "games/action/traffic_jam/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/utils/Supporter.h"
#include "games/action/common/SeatStick.h"
#include "games/action/traffic_jam/CarController.h"
#include "games/action/traffic_jam/Road.h"
#include "games/action/traffic_jam/SceneValues.h"
#include "games/action/traffic_jam/TrafficJamLM.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::TrafficJam {

namespace {

using engine::Color;
using engine::ShapeKind;

// Entry i goes with kCommuterHexes[i], since BuildCommuter gets the same number. A new kind needs
// an entry in both lists and a higher limit in the loop of RegisterTrafficJam.
constexpr const char* kCommuterPaths[] = {"TrafficJam/Commuter/Grey", "TrafficJam/Commuter/Teal", "TrafficJam/Commuter/Violet"};

Color Hex(const char* hex) { return SceneKit::HexColor(hex, Color::white(), kSceneName); }

// A car drawn along its up axis (its nose), so that at rest, turned 90 degrees, it faces left.
engine::SpritePtr CarPicture(Color body, const std::string& name) {
    // WorldShape takes a height and a ratio of width to height: 1.0 high at 0.55 gives a car 0.55
    // wide before it is turned.
    return SceneKit::WorldShape(ShapeKind::RoundedRectangle, body, kCarSize.y, name, Color(0.1f, 0.1f, 0.12f, 1), kCarSize.x / kCarSize.y);
}

engine::GameObject* BuildCommuter(int kind) {
    engine::GameObject* go = engine::GameObject::Create("Commuter");
    go->SetTag(kNeitherTag);
    // The collider turns with the root, so its 0.55 by 1.0 box covers 1.0 along the road and 0.55
    // across it.
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    engine::GameObject* sprite = engine::GameObject::Create(kSpriteName, go->transform());
    SceneKit::AddSprite(sprite, CarPicture(Hex(kCommuterHexes[kind]), std::string("TrafficJam/Commuter") + std::to_string(kind)), kCommuterOrder);
    // carried by its moving parent; the cars bounce off it
    auto* rb = engine::Physics2D::AddKinematicBody(go);
    rb->useFullKinematicContacts = true;
    go->AddComponent<engine::BoxCollider2D>()->SetSize(kCommuterSize);
    return go;
}

engine::GameObject* BuildStripe() {
    engine::GameObject* go = engine::GameObject::Create("Stripe");
    // 0.12 high at a ratio of 5 gives the stripe its width of 0.6.
    SceneKit::AddSprite(go, SceneKit::WorldShape(ShapeKind::Rectangle, Hex(kStripeHex), kStripeSize.y, "TrafficJam/Stripe", Color::clear(),
                                                 kStripeSize.x / kStripeSize.y),
                        kStripeOrder);
    return go;
}

// Builds one side's car. The root holds the body, the collider and the controller, while the
// picture, exhaust and sounds are its children and move with it. The enemy link is left open,
// because the other car may not exist yet; the scene builder sets it once both are made.
CarController* Car(bool red, engine::Transform* canvas) {
    const Color seat = Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1);
    engine::GameObject* go = engine::GameObject::Create(red ? "RedCar" : "BlueCar");
    go->SetTag(kColliderTag);
    const engine::Vector2 at = red ? kRedStart : kBlueStart;
    go->transform()->SetPosition({at.x, at.y, 0});
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    engine::GameObject* sprite = engine::GameObject::Create(kSpriteName, go->transform());
    SceneKit::AddSprite(sprite, CarPicture(seat, red ? "TrafficJam/RedCar" : "TrafficJam/BlueCar"), kCarOrder);

    engine::GameObject* exhaust = engine::GameObject::Create("Exhaust", go->transform());
    // Half a car's length behind the centre in the car's own space, which is to the right on
    // screen while the car rests at 90 degrees.
    exhaust->transform()->SetLocalPosition({0, -kCarSize.y / 2, 0});
    exhaust->transform()->SetLocalEulerAngles({90, 0, 0});  // the cone's axis along the car's back
    auto* ps = exhaust->AddComponent<engine::ParticleSystem>();
    ps->main.startLifetime = 0.35f;
    ps->main.startSpeed = 2;
    ps->main.startSize = 0.14f;
    ps->main.startColor = Hex(kExhaustHex);
    // Puffs already out stay where they were released instead of being dragged along and turned
    // with the car.
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // The same rate as kIdleExhaust: 30 a second, each living 0.35 s, keeps about ten puffs in the
    // air.
    ps->emission.rateOverTime = 30;
    ps->shape.angle = 15;
    ps->shape.radius = 0.05f;
    ps->sortingOrder = kExhaustOrder;

    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    // The road is seen from above, so gravity would drag the cars down into the bottom boundary.
    rb->SetGravityScale(0);
    // Mass and drag together set the top speed: a steady push settles near push / (mass * drag),
    // so kPushY gives 56 / 9, about 6.2 units a second, and kPushX 32 / 9, about 3.6. Changing
    // either one changes how fast the cars drive as well as how they take a knock.
    rb->SetMass(kCarMass);
    rb->SetDrag(kCarDrag);
    rb->SetFreezeRotation(true);  // the car turns by its steering, not by its knocks
    // round, so that a knock meets it at one point and pushes it straight back from there
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(kCarRadius);

    auto* car = go->AddComponent<CarController>();
    car->isPlayer2 = red;
    car->emmision = ps;
    car->carCrashSound = engine::CreateAudioSource("CrashSound", go->transform(), kCrashSoundPath);
    engine::AudioSource* motor = engine::CreateAudioSource("EngineSound", go->transform(), kEngineSoundPath);
    motor->loop = true;
    motor->playOnAwake = true;
    car->carEngineSound = motor;
    // Seat 0 is blue and seat 1 is red, the same numbering as in the seat pad's loop.
    car->joystick = RunnerControls::SeatStick(red ? 1 : 0, canvas, kSceneName, red ? kRedStickAt : kBlueStickAt);
    return car;
}

void Road(float viewWidth) {
    engine::GameObject* road = engine::GameObject::Create("Road");
    // The ratio is worked back from the wanted width, viewWidth + 2, so the road runs one unit
    // past the view on both sides.
    SceneKit::AddSprite(road, SceneKit::WorldShape(ShapeKind::Rectangle, Hex(kRoadHex), 2 * kRoadHalf, "TrafficJam/Road", Color::clear(),
                                                   (viewWidth + 2) / (2 * kRoadHalf)),
                        kRoadOrder);
    // just off the road's edges: a car that leaves it loses everything
    for (int side : {-1, 1}) {
        engine::GameObject* b = engine::GameObject::Create(side < 0 ? "BottomBoundary" : "TopBoundary");
        b->SetTag(kBoundaryTag);
        // The centre lies at 3 + 0.5 + 0.275 = 3.775, which puts the inner edge at 3.275. A car's
        // circle of radius 0.42 therefore touches it once the car's centre is about 2.86 from the
        // middle of the road.
        b->transform()->SetPosition({0, side * (kRoadHalf + kBoundaryThickness / 2 + kCarSize.x / 2), 0});
        auto* box = b->AddComponent<engine::BoxCollider2D>();
        box->SetSize({viewWidth + 4, kBoundaryThickness});
        // As a trigger it reports the car without stopping it; a solid box would hold the car on
        // the road like a wall.
        box->SetIsTrigger(true);
    }
    // barriers at both ends of the view keep the cars in sight; a knock on one costs a point
    for (int side : {-1, 1}) {
        engine::GameObject* b = engine::GameObject::Create(side < 0 ? "LeftBarrier" : "RightBarrier");
        b->SetTag(kColliderTag);
        // Moved in by half its thickness, so the outer face lines up with the edge of the view.
        b->transform()->SetPosition({side * (viewWidth / 2 - kBarrierThickness / 2), 0, 0});
        SceneKit::AddSprite(b, SceneKit::WorldShape(ShapeKind::Rectangle, Hex(kBarrierHex), 2 * kRoadHalf, "TrafficJam/Barrier", Color::clear(),
                                                    kBarrierThickness / (2 * kRoadHalf)),
                            kCarOrder - 1);
        // 8 tall where the picture is 6, so a car hanging over the road's edge still meets the
        // barrier.
        b->AddComponent<engine::BoxCollider2D>()->SetSize({kBarrierThickness, 2 * kRoadHalf + 2});
    }
}

void BuildTrafficJamScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = Hex(kGrassHex), .orthographicSize = 5});
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = kPauseY, .nextGameY = kNextGameY, .nextGameScale = kNextGameScale});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();
    engine::GameObject::Create(kManagerName)->AddComponent<TrafficJamLM>();
    // Read after the camera is made, because the width comes from the camera. The road and
    // barriers are sized from it once and do not follow a later change.
    const float viewWidth = Orvex::Supporter::GetCameraOrthographicSize().first;
    Road(viewWidth);

    engine::GameObject* stripes = engine::GameObject::Create("StripeGenerator");
    auto* generator = stripes->AddComponent<StripeGenerator>();
    generator->stripe = engine::Templates::Get(kStripePath);
    generator->distance = kStripeDistance;
    generator->initialSpeed = kStripeInitialSpeed;

    engine::GameObject* commutersGo = engine::GameObject::Create("CommuterManager");
    auto* commuters = commutersGo->AddComponent<CommuterManager>();
    for (const char* p : kCommuterPaths) commuters->commuters.push_back(engine::Templates::Get(p));
    commuters->speed = kCommuterSpeed;

    CarController* blue = Car(false, canvas->transform());
    CarController* red = Car(true, canvas->transform());
    blue->enemy = red->transform();
    red->enemy = blue->transform();

    // each seat's direction keys push its joystick; the computer's seat has none
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat) {
        CarController* car = seat == 0 ? blue : red;
        // Uses the joystick that Car stored, so both cars have to be built before this loop. The
        // computer's car has a joystick too, but no keys are tied to it.
        pad->SetJoystick(seat, dynamic_cast<engine::RectTransform*>(car->joystick->transform()), 60, "steer the car");
    }
}

}  // namespace

void RegisterTrafficJam() {
    // The index is captured by value, because the builder may run after the loop has ended.
    for (int i = 0; i < 3; ++i) engine::Templates::Register(kCommuterPaths[i], [i] { return BuildCommuter(i); });
    engine::Templates::Register(kStripePath, BuildStripe);
    engine::SceneRegistry::Register(kSceneName, BuildTrafficJamScene);
}

}  // namespace MultiplayerGames::TrafficJam
