/*
 * Builds the rink from the numbers in SceneValues and wires its parts together. The puck comes
 * first because both mallets aim at its transform, then the level manager is given the mallets and
 * the puck, and last the seat pad gets a grip for each mallet a person plays. Tags and goal names
 * set here are what the puck's collision and trigger handlers test, so they must change together.
 * Blue has the bottom half and seat 0, red the top half and seat 1.
 */
#include "games/sports/air_hockey/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "games/sports/air_hockey/AirHockeyLevelManager.h"
#include "games/sports/air_hockey/MalletController.h"
#include "games/sports/air_hockey/PuckController.h"
#include "games/sports/air_hockey/SceneValues.h"
#include "games/sports/common/SportsScene.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::AirHockey {

namespace {

namespace SV = SceneValues;

// The object's name also ends its picture name, so renaming a block changes both.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::Color color, int order) {
    return Sports::Block(name, parent, at, size, color, order, "AirHockey/" + name);
}

void Wall(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size, float bounce,
          engine::Color color) {
    Sports::Wall(name, parent, at, size, bounce, color, SV::kWallOrder, "AirHockey/" + name);
}

// An end of the rink: the wall either side of the goal's mouth, the slot behind it and its trigger.
void GoalEnd(engine::Transform* rink, bool top) {
    // These names are the ones BlueScoresIn compares: the top goal is red's, where blue scores.
    // The slots share the lines' draw order and so lie under the walls.
    Sports::GoalEnd(rink, top, top ? "Player2Goal" : "Player1Goal",
                    {.halfWidth = SV::kRinkHalfWidth, .halfHeight = SV::kRinkHalfHeight, .wallThickness = SV::kWallThickness,
                     .goalHalfWidth = SV::kGoalHalfWidth, .slotDepth = SV::kSlotDepth, .wallBounce = SV::kWallBounce,
                     .wallColor = SV::kWallColor, .slotColor = SV::kSlotColor, .wallOrder = SV::kWallOrder,
                     .slotOrder = SV::kLineOrder, .picturePrefix = "AirHockey/"});
}

// Makes a mallet on its spot, with its collider, its controller and the box it may move in. The
// caller gets the controller and reaches the object through its transform.
MalletController* Mallet(const std::string& name, bool top, engine::Color color, engine::Transform* puck) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // The puck plays its hit sound and effect for objects with these two tags and ignores other
    // collisions.
    go->SetTag(top ? "Player2" : "Player1");
    go->transform()->SetPosition({0, top ? SV::kMalletY : -SV::kMalletY, 0});
    const float d = SV::kMalletRadius * 2;
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, color, d, "AirHockey/" + name, SV::kOutline),
                        SV::kMalletOrder);
    engine::GameObject* knob = engine::GameObject::Create("Knob", go->transform());
    // Scaling the colour by 0.7 scales its alpha too, so 0.3 is added back: blue's {0.2, 0.45,
    // 0.95, 1} becomes {0.14, 0.315, 0.665, 1}, darker but still opaque.
    SceneKit::AddSprite(knob, SceneKit::WorldShape(engine::ShapeKind::Circle, color * 0.7f + engine::Color(0, 0, 0, 0.3f), d * 0.5f,
                                                   "AirHockey/" + name + "Knob", SV::kOutline),
                        SV::kMalletOrder + 1);
    // moved by the physics, so it strikes the puck with the speed it moves at
    engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kMalletRadius);
    c->SetSharedMaterial({0, SV::kWallBounce});
    auto* mallet = go->AddComponent<MalletController>();
    mallet->puck = puck;
    // its own half of the rink, its whole body inside the walls and short of the centre line
    const float x = SV::kRinkHalfWidth - SV::kMalletRadius, far = SV::kRinkHalfHeight - SV::kMalletRadius;
    // The box is for the mallet's centre: x runs from -1.5 to 1.5 (1.85 - 0.35), and y from 0.35
    // to 2.95 for red or from -2.95 to -0.35 for blue. The starting y of 2.8 lies inside it.
    mallet->minPos = top ? engine::Vector2{-x, SV::kMalletRadius} : engine::Vector2{-x, -far};
    mallet->maxPos = top ? engine::Vector2{x, far} : engine::Vector2{x, -SV::kMalletRadius};
    return mallet;
}

// Makes the puck as a free body: no gravity, since the rink is seen from above, and a little drag
// so that it slows down between hits.
engine::GameObject* Puck() {
    engine::GameObject* go = engine::GameObject::Create("Puck");
    go->transform()->SetPosition(SV::kPuckStart);
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kPuckColor, SV::kPuckRadius * 2, "AirHockey/Puck",
                                                 {0.5f, 0.5f, 0.55f, 1}),
                        SV::kPuckOrder);
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetDrag(SV::kPuckDrag);
    rb->SetFreezeRotation(true);
    // A struck puck can cover more than a wall's thickness in one step; continuous detection keeps
    // it from passing through.
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kPuckRadius);
    // The puck brings no bounce of its own; the walls and the mallets carry kWallBounce.
    c->SetSharedMaterial({0, 0});
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = SV::kTrailTime;
    // 0.22 * 1.6 is 0.352, narrower than the puck's 0.44, so the trail starts hidden behind it.
    trail->startWidth = SV::kPuckRadius * 1.6f;
    trail->startColor = SV::kTrailColor;
    // The same colour with alpha 0, so the tail fades out without changing its hue.
    trail->endColor = {SV::kTrailColor.r, SV::kTrailColor.g, SV::kTrailColor.b, 0};
    trail->sortingOrder = SV::kTrailOrder;
    auto* puck = go->AddComponent<PuckController>();
    puck->audioSource = engine::CreateAudioSource("HitSound", go->transform(), SV::kHitSoundPath);
    return go;
}

void BuildAirHockeyScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackgroundColor, .orthographicSize = SV::kCameraOrthographicSize,
                            .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -740, .nextGameScale = 0.6f});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();

    const float w = SV::kRinkHalfWidth, h = SV::kRinkHalfHeight, t = SV::kWallThickness;
    engine::GameObject* rink = engine::GameObject::Create("Rink");
    Block("Ice", rink->transform(), {0, 0, 0}, {2 * w, 2 * h}, SV::kIceColor, SV::kRinkOrder);
    Block("CentreLine", rink->transform(), {0, 0, 0}, {2 * w, 0.05f}, SV::kLineColor, SV::kLineOrder);
    engine::GameObject* circle = engine::GameObject::Create("CentreCircle", rink->transform());
    SceneKit::AddShape(circle, engine::ShapeKind::Ring, SV::kLineColor, SV::kCentreCircle, SV::kLineOrder, "AirHockey/CentreCircle");
    // Centred half a thickness outside the rink, at 1.85 + 0.075 = 1.925, so the inner face lies
    // on the ice's edge. The height of 2 * (3.3 + 0.15) = 6.9 reaches past both ends and closes
    // the corners.
    Wall("LeftWall", rink->transform(), {-(w + t / 2), 0, 0}, {t, 2 * (h + t)}, SV::kWallBounce, SV::kWallColor);
    Wall("RightWall", rink->transform(), {w + t / 2, 0, 0}, {t, 2 * (h + t)}, SV::kWallBounce, SV::kWallColor);
    GoalEnd(rink->transform(), false);
    GoalEnd(rink->transform(), true);
    engine::GameObject::Create("Hook 1")->transform()->SetPosition(SV::kHookPosition);

    engine::GameObject* puck = Puck();
    MalletController* blue = Mallet("BlueMallet", false, SV::kBlueColor, puck->transform());
    MalletController* red = Mallet("RedMallet", true, SV::kRedColor, puck->transform());

    auto* lm = engine::GameObject::Create("AirHockeyLevelManager")->AddComponent<AirHockeyLevelManager>();
    lm->blueShield = blue->transform();
    lm->redShield = red->transform();
    lm->ball = puck->transform();

    // each seat's action key takes hold of its mallet; the computer's seat has no keys
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Seat 0 is blue and seat 1 red, so against the computer the loop stops before red.
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat) {
        MalletController* m = seat == 0 ? blue : red;
        // The pad presses on this separate object and not on the mallet, so the pressed point can
        // stay put while the mallet moves.
        engine::GameObject* gripGo = engine::GameObject::Create(seat == 0 ? "BlueGrip" : "RedGrip");
        gripGo->transform()->SetPosition(m->transform()->position());
        auto* grip = gripGo->AddComponent<KeyGrip>();
        grip->mallet = m->transform();
        grip->seat = seat;
        pad->AddZone(seat, gripGo->transform()).SetDragSpeed(seat, SV::kKeyDragSpeed);
    }
}

}  // namespace

void RegisterAirHockey() { engine::SceneRegistry::Register(SV::kSceneName, BuildAirHockeyScene); }

}  // namespace MultiplayerGames::AirHockey
