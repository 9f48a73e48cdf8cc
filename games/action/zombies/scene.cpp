/*
 * Registers the duel's scene with its zombie and bullet templates, and builds all of them in code.
 * RegisterZombies hands over the builders; BuildZombiesScene later fetches the templates by the
 * same paths, so they have to be registered before the scene is built. Red is player 2 at the top
 * and blue is player 1 at the bottom in every builder, and red's parts are turned by 180 degrees
 * where they have a front. Some objects are tied together by name, so the names in SceneValues.h
 * matter as much as the positions.
 */
#include "games/action/zombies/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/pooling/PoolerClient.h"
#include "games/action/zombies/Guns.h"
#include "games/action/zombies/Horde.h"
#include "games/action/zombies/SceneValues.h"
#include "games/action/zombies/ZombiesLM.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::Zombies {

namespace {

using engine::Color;
using engine::ShapeKind;

// two kinds of zombie a side: a round one and a square one
constexpr const char* kRedZombiePaths[] = {"Zombies/Zombie/RedRound", "Zombies/Zombie/RedSquare"};
constexpr const char* kBlueZombiePaths[] = {"Zombies/Zombie/BlueRound", "Zombies/Zombie/BlueSquare"};

Color Hex(const char* hex) { return SceneKit::HexColor(hex, Color::white(), kSceneName); }

// Two walking frames: the body in the zombie's skin, outlined in its side's colour, leaning one
// way and the other.
std::vector<engine::SpritePtr> WalkingFrames(bool red, bool square) {
    std::vector<engine::SpritePtr> frames;
    for (int f = 0; f < 2; ++f) {
        engine::ShapeSpec look = SceneKit::WorldSpec(square ? ShapeKind::RoundedRectangle : ShapeKind::Circle, Hex(kSkinHex), kZombieSize,
                                                     Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1), f == 0 ? 0.9f : 1.1f);
        look.label = f == 0 ? "x x" : "o o";
        // Side, shape and frame all go into the name, such as "Zombies/RedSquare0", so the eight
        // different looks never share one.
        frames.push_back(engine::Sprites::Shape(look, std::string("Zombies/") + (red ? "Red" : "Blue") + (square ? "Square" : "Round") +
                                                          std::to_string(f)));
    }
    return frames;
}

// The root carries the tag, the body, the collider and the controller, while the picture sits on a
// child. Only that child is turned for red, so the root's own axes stay the same for both sides.
engine::GameObject* BuildZombie(bool red, bool square) {
    engine::GameObject* go = engine::GameObject::Create(red ? "RedZombie" : "BlueZombie");
    go->SetTag(red ? kRedTag : kBlueTag);
    engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
    // red zombies walk down: their faces look down the field
    if (red) body->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
    auto frames = WalkingFrames(red, square);
    SceneKit::AddSprite(body, frames[0], kZombieOrder);
    // moved by its transform; found by the bursts
    engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    // Round and square zombies get the same circle, 0.55 / 2 = 0.275 in radius, so bursts reach
    // both kinds alike.
    c->SetRadius(kZombieSize / 2);
    c->SetIsTrigger(true);
    auto* z = go->AddComponent<ZombieController>();
    z->isPlayer2 = red;
    // The move empties the local vector, so it has to come after frames[0] has been given to the
    // body.
    z->walkingSprites = std::move(frames);
    return go;
}

engine::GameObject* BuildBullet() {
    engine::GameObject* go = engine::GameObject::Create("Bullet");
    // The shape is sized by its diameter and the collider below by its radius, hence the factor of
    // 2 here only.
    SceneKit::AddShape(go, ShapeKind::Circle, Hex(kBulletHex), 2 * kBulletRadius, kBulletOrder, "Zombies/Bullet");
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    // The field is seen from above: with gravity on, shots would drift down toward blue's side.
    rb->SetGravityScale(0);
    // Drag takes off speed in proportion to the speed, so a shot's reach is about speed / drag: 28
    // / 3.2 gives 8.75 units for a full charge, and half the charge gives half of that.
    rb->SetDrag(kBulletDrag);
    rb->SetFreezeRotation(true);
    // a grenade flies over the zombies; its burst finds them
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(kBulletRadius);
    c->SetIsTrigger(true);
    auto* b = go->AddComponent<BulletController>();
    b->explosionSound = engine::CreateAudioSource("BurstSound", go->transform(), kBurstSoundPath);
    return go;
}

// ZombiesLM::Start finds the walls by these names. A wall has no collider: ReachedWall uses its
// own line at 2.8, just inside the fence's inner edge at 3.05 - 0.175 = 2.875, so moving the fence
// means moving kWallLine too.
void Wall(bool top) {
    engine::GameObject* wall = engine::GameObject::Create(top ? kTopWall : kBottomWall);
    wall->transform()->SetPosition({0, top ? kWallY : -kWallY, 0});
    // The shape takes a height and a width-to-height ratio: 7 / 0.35 = 20 stretches a height of
    // 0.35 to the full 7 units.
    SceneKit::AddSprite(wall,
                        SceneKit::WorldShape(ShapeKind::RoundedRectangle, Hex(kFenceHex), kWallSize.y, top ? "Zombies/TopWall" : "Zombies/BottomWall",
                                             Theme::GetColor(top ? Player::PLAYER_2 : Player::PLAYER_1), kWallSize.x / kWallSize.y),
                        kWallOrder);
}

GunController* Gun(bool red) {
    // the red gun stands turned round on its mount, so that its swing is its own local angle
    engine::GameObject* mount = engine::GameObject::Create(red ? "RedMount" : "BlueMount");
    mount->transform()->SetPosition({0, red ? kGunY : -kGunY, 0});
    if (red) mount->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
    engine::GameObject* gun = engine::GameObject::Create(red ? "RedGun" : "BlueGun", mount->transform());
    // The barrel hangs under a node of its own while the muzzle hangs under the gun. Shifting the
    // sprite node therefore moves the barrel and leaves the muzzle, but turning the gun carries
    // both.
    engine::GameObject* sprite = engine::GameObject::Create(kGunSprite, gun->transform());
    engine::GameObject* barrel = engine::GameObject::Create("Barrel", sprite->transform());
    // Raised by half its length, the barrel starts at the gun's pivot and ends at 0.9, where the
    // muzzle is.
    barrel->transform()->SetLocalPosition({0, kGunLength / 2, 0});
    SceneKit::AddSprite(barrel, SceneKit::WorldShape(ShapeKind::RoundedRectangle, Hex(kGunHex), kGunLength, "Zombies/Barrel",
                                                     Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1), kGunWidth / kGunLength),
                        kGunOrder);
    // the turret the barrel swings on
    SceneKit::AddShape(gun, ShapeKind::Circle, Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1), kGunBase, kGunOrder + 1,
                       red ? "Zombies/RedTurret" : "Zombies/BlueTurret");
    engine::GameObject* muzzle = engine::GameObject::Create(kMuzzle, gun->transform());
    muzzle->transform()->SetLocalPosition({0, kMuzzleY, 0});
    auto* controller = gun->AddComponent<GunController>();
    controller->isPlayer2 = red;
    controller->popSound = engine::CreateAudioSource("PopSound", gun->transform(), kPopSoundPath);
    return controller;
}

void BuildZombiesScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = Hex(kGrassHex), .orthographicSize = kOrthographicSize});
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = kPauseY, .nextGameY = kNextGameY, .nextGameScale = kNextGameScale, .nextGameX = kNextGameX});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();
    engine::GameObject::Create(kManagerName)->AddComponent<ZombiesLM>();
    Wall(true);
    Wall(false);
    Gun(false);
    Gun(true);

    engine::GameObject* bullets = engine::GameObject::Create("Bullets");
    auto* pooler = bullets->AddComponent<Orvex::PoolerClient>();
    pooler->templ = Orvex::PoolTemplate(engine::Templates::Get(kBulletPath));
    pooler->poolingKey = kBulletPool;
    pooler->itemCount = kBullets;
    pooler->order = -1;

    engine::GameObject* generatorGo = engine::GameObject::Create("ZombieGenerator");
    engine::GameObject::Create(kRedSide, generatorGo->transform());
    engine::GameObject::Create(kBlueSide, generatorGo->transform());
    auto* generator = generatorGo->AddComponent<ZombieGenerator>();
    // Each list is filled in path order, the round kind first and the square one second.
    for (const char* p : kRedZombiePaths) generator->redZombies.push_back(engine::Templates::Get(p));
    for (const char* p : kBlueZombiePaths) generator->blueZombies.push_back(engine::Templates::Get(p));

    // each seat's action key holds a finger on its own half; the computer's seat has none
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Seat 0 is blue's at the bottom and seat 1 is red's at the top. Against the computer the loop
    // stops after seat 0, so no key can hold red's gun.
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat) {
        engine::GameObject* zone = engine::GameObject::Create(seat == 0 ? "BlueHalf" : "RedHalf");
        zone->transform()->SetPosition({0, seat == 0 ? -kGunY : kGunY, 0});
        pad->AddZone(seat, zone->transform(), engine::SeatKey::Action, "hold to draw, let go to fire");
    }
}

}  // namespace

void RegisterZombies() {
    // The index also picks the shape: i == 1 builds the square kind, so the square path has to
    // stay second in both path arrays.
    for (int i = 0; i < 2; ++i) {
        engine::Templates::Register(kRedZombiePaths[i], [i] { return BuildZombie(true, i == 1); });
        engine::Templates::Register(kBlueZombiePaths[i], [i] { return BuildZombie(false, i == 1); });
    }
    engine::Templates::Register(kBulletPath, BuildBullet);
    engine::SceneRegistry::Register(kSceneName, BuildZombiesScene);
}

}  // namespace MultiplayerGames::Zombies
