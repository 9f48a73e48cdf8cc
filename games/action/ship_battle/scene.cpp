/*
 * Builds the duel's scene in code and registers it together with the bullet templates its guns
 * use. RegisterShipBattle stores the builders; when the scene is built, BuildShipBattleScene lays
 * out camera, canvas, scenery, manager, ships, shields and bounds, then ties a key grip to each
 * human seat's shield. Blue sits at the bottom and red is the same layout turned by 180 degrees at
 * the top. Objects are tied together by names, tags and template paths as well as by pointers, so
 * a name changed in one place must be changed where it is looked up.
 */
#include "games/action/ship_battle/scene.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "games/action/ship_battle/Guns.h"
#include "games/action/ship_battle/SceneValues.h"
#include "games/action/ship_battle/Scenery.h"
#include "games/action/ship_battle/ShieldController.h"
#include "games/action/ship_battle/ShipBattleLevelManager.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::ShipBattle {

namespace {

using engine::Color;
using engine::ShapeKind;

Color Hex(const char* hex) { return SceneKit::HexColor(hex, Color::white(), kSceneName); }

// Makes one bullet, and serves as the builder for each of the bullet paths, so all the guns'
// bullets start out alike.
engine::GameObject* BuildBullet() {
    engine::GameObject* go = engine::GameObject::Create("Bullet");
    // The shape is sized by diameter and the collider below by radius; both come from
    // kBulletRadius, so the picture and what it hits stay the same size.
    SceneKit::AddShape(go, ShapeKind::Circle, Hex(kBulletHex), 2 * kBulletRadius, kBulletOrder, "ShipBattle/Bullet");
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    // Without gravity and drag a bullet keeps its speed and flies straight between bounces.
    rb->SetGravityScale(0);
    rb->SetDrag(0);
    rb->SetFreezeRotation(true);
    // Discrete checks could let a fast bullet pass through a thin shield between two physics
    // steps.
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(kBulletRadius);
    go->AddComponent<BulletController>();
    return go;
}

// "Idle", "Fire" (a recoil of the barrel) and "Hit" (the hull flashes white).
engine::AnimatorControllerPtr ShipStates(bool gun, Color look) {
    // Each call makes a fresh controller with the idle state and a single one-shot clip. The
    // colour matters for a ship only, since the gun's clip changes scale and not colour.
    auto controller = std::make_shared<engine::AnimatorController>(gun ? "Gun" : "Ship");
    controller->AddState(kIdleState);
    if (gun) {
        auto clip = engine::AnimationClip::Create(kFireState);
        clip->wrapMode = engine::WrapMode::Once;
        // Halfway through, the barrel is 1.15 times as wide and 0.75 times as long; the last key
        // brings back full size, so shots in a row do not add up.
        clip->SetLocalScale("", {{0, {1, 1, 1}}, {kFireRecoil / 2, {1.15f, 0.75f, 1}}, {kFireRecoil, {1, 1, 1}}});
        controller->AddState(kFireState, clip);
    } else {
        auto clip = engine::AnimationClip::Create(kHitState);
        clip->wrapMode = engine::WrapMode::Once;
        // The path must match the name of the child that Ship creates. The last key is the seat's
        // colour, as the hull would otherwise keep the flash's tint once the clip ends.
        clip->SetColor("Hull", {{0, Color::white()}, {kHitFlash / 2, Color(1, 0.55f, 0.45f, 1)}, {kHitFlash, look}});
        controller->AddState(kHitState, clip);
    }
    return controller;
}

// Builds one ship as a root with the hull and two guns beneath it. The children are placed in
// local coordinates, so the same numbers serve both ships and the root's half turn carries
// everything round for red.
void Ship(bool red) {
    const Color seat = Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1);
    engine::GameObject* ship = engine::GameObject::Create(red ? kRedShipName : kBlueShipName);
    ship->transform()->SetPosition({0, red ? kShipY : -kShipY, 0});
    // the red ship is turned round: its guns and its shield face down
    if (red) ship->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
    engine::GameObject* hull = engine::GameObject::Create("Hull", ship->transform());
    // The tag goes on the hull and not on the root, because the hull is the object with the
    // collider.
    hull->SetTag(red ? kRedTag : kBlueTag);
    // The shape is drawn white and tinted through the renderer, which lets the hit clip change the
    // hull's colour without a second picture.
    SceneKit::AddSprite(hull,
                        SceneKit::WorldShape(ShapeKind::Capsule, Color::white(), kHullSize.y, red ? "ShipBattle/RedHull" : "ShipBattle/BlueHull",
                                             Hex(kHullOutlineHex), kHullSize.x / kHullSize.y),
                        kShipOrder)
        ->color = seat;
    hull->AddComponent<engine::BoxCollider2D>()->SetSize(kHullSize);
    ship->AddComponent<engine::Animator>()->SetController(ShipStates(false, seat));

    // Left and right are the ship's own. On the red ship, turned by 180 degrees, LeftGun lies on
    // the opposite side of the screen from blue's.
    for (int side : {-1, 1}) {
        engine::GameObject* gun = engine::GameObject::Create(side < 0 ? "LeftGun" : "RightGun", ship->transform());
        gun->transform()->SetLocalPosition({side * kGunX, kGunY, 0});
        // aimed a little outward, so that the shots bounce off the side walls as well
        gun->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, -side * kGunTurn));
        // The muzzle lies at the barrel's tip: the barrel is kGunLength long and centred half that
        // length from the gun's origin. Both hang under the gun, so they share its outward turn.
        engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", gun->transform());
        muzzle->transform()->SetLocalPosition({0, kGunLength, 0});
        engine::GameObject* barrel = engine::GameObject::Create("Barrel", gun->transform());
        barrel->transform()->SetLocalPosition({0, kGunLength / 2, 0});
        SceneKit::AddSprite(barrel, SceneKit::WorldShape(ShapeKind::RoundedRectangle, Hex(kGunHex), kGunLength, "ShipBattle/Barrel", Color::clear(),
                                                         kGunWidth / kGunLength),
                            kGunOrder);
        auto* controller = gun->AddComponent<GunController>();
        // Blue's guns take paths 0 and 1, red's 2 and 3; the right gun of the red ship gets 2 + 1
        // = 3. The path picks the template and also names the pool, so each gun has a pool name of
        // its own.
        const char* path = kBulletPaths[(red ? 2 : 0) + (side < 0 ? 0 : 1)];
        controller->bullet = engine::Templates::Get(path);
        controller->poolName = path;
        auto* animator = gun->AddComponent<engine::Animator>();
        animator->SetController(ShipStates(true, seat));
        controller->animator = animator;
        controller->canonSound = engine::CreateAudioSource("CanonSound", gun->transform(), kCanonSoundPath);
    }
}

// Builds one shield and returns its controller, which the scene needs to tie the seat's grip to
// it. The shield is an object of its own and not a child of the ship, so its position is in world
// units.
ShieldController* Shield(bool red) {
    engine::GameObject* go = engine::GameObject::Create(red ? "RedShield" : "BlueShield");
    go->SetTag(kNeitherTag);
    go->transform()->SetPosition({0, red ? kShieldY : -kShieldY, 0});
    // The half turn gives the red shield a z angle of 180; ShieldAngle takes a resting angle above
    // 90 as turned round and reverses the tilt.
    if (red) go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
    SceneKit::AddSprite(go,
                        SceneKit::WorldShape(ShapeKind::Capsule, Hex(kShieldHex), kShieldSize.y, "ShipBattle/Shield",
                                             Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1), kShieldSize.x / kShieldSize.y),
                        kShieldOrder);
    // moved by its transform, met by the bullets
    engine::Physics2D::AddKinematicBody(go);
    // The box has the size of the drawn capsule, so its corners reach slightly beyond the rounded
    // ends.
    go->AddComponent<engine::BoxCollider2D>()->SetSize(kShieldSize);
    auto* shield = go->AddComponent<ShieldController>();
    shield->isPlayer2 = red;
    return shield;
}

void Islands() {
    engine::GameObject* env = engine::GameObject::Create("Scenery");
    // Heights are spread evenly from -1.6 to 1.6, and with five islands they would be 0.8 apart.
    // The step divides by kIslands - 1, so there must be at least two. Only the sideways place and
    // the size are random.
    for (int i = 0; i < kIslands; ++i) {
        engine::GameObject* island = engine::GameObject::Create("Island", env->transform());
        // between the shields, away from the ships
        const float y = -1.6f + 3.2f * static_cast<float>(i) / static_cast<float>(kIslands - 1);
        island->transform()->SetLocalPosition({engine::Random::Range(-2.f, 2.f), y, 0});
        const float size = engine::Random::Range(kIslandMinSize, kIslandMaxSize);
        SceneKit::AddSprite(island, SceneKit::WorldShape(ShapeKind::Circle, Hex(kIslandHex), size, "ShipBattle/Island", Hex(kFoamHex), 1.6f),
                            kIslandOrder)
            ->color.a = 0.55f;
    }
    env->AddComponent<EnvController>();
}

// The order matters in places: the scoreboard and the seat pad need the canvas, and the grips need
// the finished shields.
void BuildShipBattleScene(engine::Scene&) {
    // the bounds assume the view ends at size 5 whatever the screen
    SceneKit::MainCamera2D({.background = Hex(kSeaHex), .orthographicSize = kOrthographicSize, .fitReferenceWidth = false});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = kNextGameY});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    Islands();

    engine::GameObject* managerGo = engine::GameObject::Create(kManagerName);
    managerGo->AddComponent<ShipBattleLevelManager>()->explosionSound =
        engine::CreateAudioSource("ExplosionSound", managerGo->transform(), kExplosionSoundPath);
    Ship(false);
    Ship(true);
    // Indexed by seat: 0 is blue and 1 is red, the same numbers the grip loop and the pad use.
    ShieldController* shields[] = {Shield(false), Shield(true)};
    engine::GameObject::Create("Bounds")->AddComponent<BoundsController>();

    // each seat's action key takes hold of its shield and its direction keys drag it; the
    // computer's seat has no keys
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // Read once while the scene is built, so the mode must be set before the scene loads; a later
    // change adds or removes no grip.
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat) {
        engine::GameObject* gripGo = engine::GameObject::Create(seat == 0 ? "BlueGrip" : "RedGrip");
        // The grip starts on its shield, so a key pressed at once already lands on it. It is a
        // separate object because it must be able to stay put while the shield moves under a held
        // key.
        gripGo->transform()->SetPosition(shields[seat]->transform()->position());
        auto* grip = gripGo->AddComponent<ShieldGrip>();
        grip->shield = shields[seat]->transform();
        grip->seat = seat;
        pad->AddZone(seat, gripGo->transform(), engine::SeatKey::Action, "hold the shield").SetDragSpeed(seat, kKeyDragSpeed);
    }
}

}  // namespace

// Ship fetches its templates by these paths, so they have to be registered before the scene is
// built. One builder serves them all.
void RegisterShipBattle() {
    for (const char* path : kBulletPaths) engine::Templates::Register(path, BuildBullet);
    engine::SceneRegistry::Register(kSceneName, BuildShipBattleScene);
}

}  // namespace MultiplayerGames::ShipBattle
