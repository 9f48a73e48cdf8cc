/*
 * Builds the tank battle scene in code and registers it together with the two bullet templates.
 * The builder lays out the camera, canvas, scoreboard and arena first, then the joysticks, because
 * each tank is handed its stick while it is being made. The tanks are then linked to each other as
 * targets, and the level manager and key pad come last. Sides are told apart by tag: the blue
 * tank, its turret and its bullets share "Player1", the red ones "Player2", while walls and rocks
 * carry "Neither".
 */
#include "games/action/tank_battle/scene.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/SeatStick.h"
#include "games/action/tank_battle/SceneValues.h"
#include "games/action/tank_battle/TankBattleLM.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::TankBattle {

namespace {

namespace Kit = SceneKit;
namespace SV = SceneValues;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;

// The collider is a unit square and the transform's scale stretches it together with the drawn
// shape, so a size of {2, 3} gives a collider of 2 by 3. Setting the size on the collider as well
// would apply it twice.
engine::GameObject* BoxAt(const std::string& name, Vector2 at, Vector2 size, Color fill, int order, const std::string& look) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->transform()->SetLocalScale({size.x, size.y, 1});
    Kit::AddShape(go, ShapeKind::Rectangle, Color::white(), 1, order, look)->color = fill;
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    return go;
}

void Arena() {
    const Vector2 c = SV::kArenaCentre;
    const Vector2 h = SV::kArenaHalf;
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({c.x, c.y, 0});
    ground->transform()->SetLocalScale({2 * h.x, 2 * h.y, 1});
    Kit::AddShape(ground, ShapeKind::Rectangle, Color::white(), 1, SV::kGroundOrder, "TankBattle/Ground")->color = SV::kGround;
    const float t = SV::kWallThickness;
    // Each wall's centre lies half a thickness outside the field, so its inner face runs along the
    // edge: with a half width of 4 and a thickness of 0.4, the side walls sit 4.2 from the centre.
    // The top and bottom walls are longer by two thicknesses to close the corners.
    const SV::Box walls[] = {{{c.x, c.y - h.y - t / 2}, {2 * h.x + 2 * t, t}},
                             {{c.x, c.y + h.y + t / 2}, {2 * h.x + 2 * t, t}},
                             {{c.x - h.x - t / 2, c.y}, {t, 2 * h.y}},
                             {{c.x + h.x + t / 2, c.y}, {t, 2 * h.y}}};
    for (const auto& w : walls) BoxAt("Wall", w.at, w.size, SV::kWall, SV::kBlockOrder, "TankBattle/Wall")->SetTag("Neither");
    for (const auto& o : SV::kObstacles) BoxAt("Rock", o.at, o.size, SV::kObstacle, SV::kBlockOrder, "TankBattle/Rock")->SetTag("Neither");
    for (const auto& w : SV::kWaterPatches) {
        engine::GameObject* water = BoxAt("Water", w.at, w.size, SV::kWater, SV::kWaterOrder, "TankBattle/Water");
        water->SetTag("Water");
        // BoxAt makes a solid box; as a trigger the water lets tanks drive in and still reports
        // their entering and leaving.
        water->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    }
}

engine::GameObject* Bullet(bool red) {
    engine::GameObject* go = engine::GameObject::Create(red ? SV::kRedBullet : SV::kBlueBullet);
    go->SetTag(red ? "Player2" : "Player1");
    const Color fill = Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1);
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, fill, 2.4f * SV::kBulletRadius, red ? "TankBattle/RedShot" : "TankBattle/BlueShot",
                                       SV::kOutline),
                   SV::kBulletOrder);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kBulletRadius);
    c->SetIsTrigger(true);
    engine::Physics2D::AddKinematicBody(go);
    go->AddComponent<BulletController>();
    return go;
}

std::shared_ptr<engine::AnimatorController> HullController() {
    auto c = std::make_shared<engine::AnimatorController>("TankBattle/Hull");
    c->AddState("Idle");
    c->AddState("Moving");
    return c;
}
std::shared_ptr<engine::AnimatorController> TurretController() {
    auto c = std::make_shared<engine::AnimatorController>("TankBattle/Turret");
    c->AddState("Fire");
    return c;
}

struct Tank {
    TankController* hull = nullptr;
    GunController* gun = nullptr;
};

// Assembles hull, treads, turret and barrel, and returns the two components that the scene builder
// still has to link. `gun->enemy` stays unset here, because the other tank may not exist yet.
Tank MakeTank(bool red, engine::Joystick* stick) {
    const std::string side = red ? "Red" : "Blue";
    const std::string tag = red ? "Player2" : "Player1";
    const Color fill = Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1);
    const Vector2 at = red ? SV::kRedStart : SV::kBlueStart;
    engine::GameObject* go = engine::GameObject::Create(side + "Tank");
    go->SetTag(tag);
    go->transform()->SetPosition({at.x, at.y, 0});
    // the hull's downward axis points along the motion: red starts heading down, blue up
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, red ? 0 : 180));
    Kit::AddShape(go, ShapeKind::RoundedRectangle, fill, SV::kHullSize.y, SV::kHullOrder, "TankBattle/" + side + "Hull");
    for (float x : {-1.f, 1.f}) {
        engine::GameObject* tread = engine::GameObject::Create("Tread", go->transform());
        tread->transform()->SetLocalPosition({x * SV::kHullSize.x * 0.5f, 0, 0});
        Kit::AddSprite(tread, Kit::WorldShape(ShapeKind::Rectangle, SV::kTread, SV::kHullSize.y * 1.05f, "TankBattle/Tread", Color::clear(), 0.25f),
                       SV::kHullOrder);
    }
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Seen from above there is no downward pull, and with rotation frozen a collision cannot spin
    // the hull.
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    body->SetDrag(SV::kTankDrag);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(SV::kHullSize);
    go->AddComponent<engine::Animator>()->SetController(HullController());
    auto* hull = go->AddComponent<TankController>();
    hull->joystick = stick;
    hull->tankEngineAudio = engine::CreateAudioSource(side + "Engine", go->transform(), SV::kEngineSound);
    // The source may be null, so its settings are guarded. It loops and starts by itself but
    // muted, so clearing `mute` is enough to make the engine heard.
    if (hull->tankEngineAudio) {
        hull->tankEngineAudio->loop = true;
        hull->tankEngineAudio->mute = true;
        hull->tankEngineAudio->playOnAwake = true;
    }

    engine::GameObject* turret = engine::GameObject::Create("Turret", go->transform());
    turret->SetTag(tag);
    // This is the world rotation, so the hull's own turn is not added to it: blue's turret starts
    // at 0 and points up although its hull stands at 180, and red's starts at 180 and points down.
    turret->transform()->SetRotation(engine::Quaternion::Euler(0, 0, red ? 180 : 0));
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", turret->transform());
    muzzle->transform()->SetLocalPosition({0, SV::kMuzzleReach, 0});
    engine::GameObject* barrel = engine::GameObject::Create("Barrel", turret->transform());
    // Half the reach puts the barrel's middle between the turret's centre and the muzzle: with a
    // reach of 0.6 it is centred at 0.3 and spans 0 to 0.6.
    barrel->transform()->SetLocalPosition({0, SV::kMuzzleReach * 0.5f, 0});
    Kit::AddSprite(barrel, Kit::WorldShape(ShapeKind::Rectangle, SV::kOutline, SV::kMuzzleReach, "TankBattle/Barrel", Color::clear(), 0.2f),
                   SV::kTurretOrder);
    Kit::AddSprite(turret, Kit::WorldShape(ShapeKind::Circle, fill, 2.4f * SV::kTurretRadius, "TankBattle/" + side + "Turret", SV::kOutline),
                   SV::kTurretOrder);
    turret->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kTurretColliderRadius);
    turret->AddComponent<engine::Animator>()->SetController(TurretController());
    auto* gun = turret->AddComponent<GunController>();
    gun->bulletName = red ? SV::kRedBullet : SV::kBlueBullet;
    // The template is looked up by name, so RegisterTankBattle must have registered both bullets
    // before the scene is built.
    gun->bullet = engine::Templates::Get(gun->bulletName);
    gun->fireAudio = engine::CreateAudioSource(side + "Fire", turret->transform(), SV::kFireSound);
    return {hull, gun};
}

void BuildTankBattleScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SV::kBackground, .orthographicSize = SV::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas({.nextGameY = 760, .nextGameScale = 0.6f, .nextGameX = 450});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();
    Arena();

    engine::Joystick* blueStick = RunnerControls::SeatStick(0, canvas->transform(), "TankBattle", SV::kBlueStick);
    engine::Joystick* redStick = RunnerControls::SeatStick(1, canvas->transform(), "TankBattle", SV::kRedStick);
    const Tank blue = MakeTank(false, blueStick);
    const Tank red = MakeTank(true, redStick);
    // Done only after both tanks exist, since each gun is given the other tank's hull.
    blue.gun->enemy = red.hull->transform();
    red.gun->enemy = blue.hull->transform();

    engine::GameObject* lmGo = engine::GameObject::Create("TankBattleLM");
    auto* lm = lmGo->AddComponent<TankBattleLM>();
    lm->explosion1Audio = engine::CreateAudioSource("BlueExplosion", lmGo->transform(), SV::kExplosionSound);
    lm->explosion2Audio = engine::CreateAudioSource("RedExplosion", lmGo->transform(), SV::kExplosionSound);

    // each person's direction keys push their tank's joystick
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    pad->SetJoystick(0, dynamic_cast<engine::RectTransform*>(blueStick->transform()), RunnerControls::kJoystickSize / 2);
    // Against the computer no person drives red, so the second seat's keys are left unbound and
    // cannot move its stick.
    if (GameManager::levelMode != LevelMode::VS_COMPUTER)
        pad->SetJoystick(1, dynamic_cast<engine::RectTransform*>(redStick->transform()), RunnerControls::kJoystickSize / 2);
}

}  // namespace

void RegisterTankBattle() {
    engine::Templates::Register(SV::kBlueBullet, [] { return Bullet(false); });
    engine::Templates::Register(SV::kRedBullet, [] { return Bullet(true); });
    engine::SceneRegistry::Register(SV::kSceneName, BuildTankBattleScene);
}

}  // namespace MultiplayerGames::TankBattle
