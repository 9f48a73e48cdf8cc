/*
 * Builds the ping pong scene from plain shapes and wires its parts together; RegisterPingPong
 * hands the builder to the scene registry. The order of the build matters. The level manager comes
 * before the ball and the bats because they are its children, the ball comes before the bats
 * because each bat keeps the ball's transform, and the key grips come last because they read where
 * the bats stand.
 */
#include "games/sports/ping_pong/scene.h"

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
#include "games/sports/ping_pong/BallController.h"
#include "games/sports/ping_pong/BatController.h"
#include "games/sports/ping_pong/PingPongLevelManager.h"
#include "games/sports/ping_pong/SceneValues.h"
#include "games/sports/common/SportsScene.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::PingPong {

namespace {

namespace SV = SceneValues;

// The name is used twice, as the object's name and behind "PingPong/" in the last argument, so
// renaming a block changes both.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::Color color, int order) {
    return Sports::Block(name, parent, at, size, color, order, "PingPong/" + name);
}

// The root carries the tag, body, collider and controller, while the pictures hang under "Look",
// which the controller gets separately. Moving or turning the look therefore leaves the collider
// where it is.
BatController* Bat(const std::string& name, engine::Transform* parent, bool top, engine::Transform* ball) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetTag(top ? "Player2" : "Player1");
    go->transform()->SetPosition(top ? SV::kRedBatStart : SV::kBlueBatStart);
    // One sign mirrors the whole bat: blade, handle and collider take their x from it, so the two
    // seats' bats point to opposite sides.
    const float side = top ? -SV::kBladeOffset : SV::kBladeOffset;
    engine::GameObject* look = engine::GameObject::Create("Look", go->transform());
    engine::GameObject* blade = Block("Blade", look->transform(), {}, SV::kBladeSize, top ? SV::kRedColor : SV::kBlueColor, SV::kBatOrder + 1);
    blade->transform()->SetLocalPosition({side, 0, 0});
    engine::GameObject* handle = Block("Handle", look->transform(), {}, {0.3f, 0.12f}, SV::kHandleColor, SV::kBatOrder);
    handle->transform()->SetLocalPosition({side * 0.1f, 0, 0});
    // moved by its transform: a kinematic body, so the ball's trigger meets it
    engine::Physics2D::AddKinematicBody(go);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    // The box uses the blade's size and offset, so the handle meets nothing; keep blade and box on
    // the same constants.
    box->SetSize(SV::kBladeSize);
    box->SetOffset({side, 0});
    auto* bat = go->AddComponent<BatController>();
    bat->ball = ball;
    bat->look = look->transform();
    return bat;
}

void BuildPingPongScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackgroundColor, .orthographicSize = SV::kCameraOrthographicSize,
                            .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -740, .nextGameScale = 0.6f});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();

    const float w = SV::kTableHalfWidth, h = SV::kTableHalfHeight, l = SV::kLineWidth;
    engine::GameObject* table = engine::GameObject::Create("Table");
    Block("Top", table->transform(), {}, {2 * w, 2 * h}, SV::kTableColor, SV::kTableOrder);
    Block("MiddleLine", table->transform(), {}, {l, 2 * h}, SV::kLineColor, SV::kLineOrder);
    // Edge lines are centred half their width inside the table, so their outer side ends flush
    // with it: the left one spans -w to -w + l.
    Block("EdgeLeft", table->transform(), {-w + l / 2, 0, 0}, {l, 2 * h}, SV::kLineColor, SV::kLineOrder);
    Block("EdgeRight", table->transform(), {w - l / 2, 0, 0}, {l, 2 * h}, SV::kLineColor, SV::kLineOrder);
    Block("EdgeTop", table->transform(), {0, h - l / 2, 0}, {2 * w, l}, SV::kLineColor, SV::kLineOrder);
    Block("EdgeBottom", table->transform(), {0, -h + l / 2, 0}, {2 * w, l}, SV::kLineColor, SV::kLineOrder);
    Block("Net", table->transform(), {}, {2 * (w + SV::kNetOverhang), 0.08f}, SV::kNetColor, SV::kNetOrder);

    engine::GameObject* lmGo = engine::GameObject::Create("PingPongLevelManager");
    lmGo->AddComponent<PingPongLevelManager>();
    engine::GameObject* topleft = engine::GameObject::Create("TopLeft", lmGo->transform());
    topleft->transform()->SetPosition({-w, h, 0});

    engine::GameObject* ballGo = engine::GameObject::Create("Ball", lmGo->transform());
    SceneKit::AddSprite(ballGo, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kBallColor, SV::kBallRadius * 2, "PingPong/Ball",
                                                     SV::kOutline),
                        SV::kBallOrder);
    auto* rb = ballGo->AddComponent<engine::Rigidbody2D>();
    // The table's length runs along y, so gravity would pull the ball toward one seat.
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    auto* c = ballGo->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kBallRadius);
    // A trigger only reports a meeting and gets no physical bounce, so the ball's course after a
    // stroke has to be set by code.
    c->SetIsTrigger(true);
    auto* trail = ballGo->AddComponent<engine::TrailRenderer>();
    trail->time = SV::kTrailTime;
    trail->startWidth = SV::kBallRadius * 1.5f;
    trail->startColor = SV::kTrailColor;
    // The tail keeps the start colour and loses only its alpha, so the trail fades without
    // changing hue.
    trail->endColor = {SV::kTrailColor.r, SV::kTrailColor.g, SV::kTrailColor.b, 0};
    trail->sortingOrder = SV::kTrailOrder;
    auto* ball = ballGo->AddComponent<BallController>();
    ball->topleft = topleft->transform();
    ball->audioSource = engine::CreateAudioSource("HitSound", ballGo->transform(), SV::kHitSoundPath);

    BatController* blue = Bat("Player1Bat", lmGo->transform(), false, ballGo->transform());
    BatController* red = Bat("Player2Bat", lmGo->transform(), true, ballGo->transform());

    // each seat's action key holds its bat's handle and the direction keys move it; the point
    // stays at the handle's start, where the bats stand for a serve
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // The mode is read once, while the scene is built, so it must be set before. Against the
    // computer only seat 0, the blue bat, gets a grip.
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat) {
        BatController* bat = seat == 0 ? blue : red;
        // The grip is no child of the bat, so it stays put while the bat moves. Its offset cancels
        // the shift of BatTarget: for a blue bat at (0, -3) the grip lies at (0.5, -3.5), and half
        // a unit left and up from there is (0, -3) again.
        engine::GameObject* grip = engine::GameObject::Create(seat == 0 ? "BlueGrip" : "RedGrip");
        // the finger that puts the bat on its start: the bat sits half a unit up-left of a
        // blue finger and down-right of a red one
        grip->transform()->SetPosition(bat->transform()->position() + (seat == 0 ? engine::Vector3{0.5f, -0.5f, 0}
                                                                               : engine::Vector3{-0.5f, 0.5f, 0}));
        pad->AddZone(seat, grip->transform()).SetDragSpeed(seat, SV::kKeyDragSpeed);
    }
}

}  // namespace

void RegisterPingPong() { engine::SceneRegistry::Register(SV::kSceneName, BuildPingPongScene); }

}  // namespace MultiplayerGames::PingPong
