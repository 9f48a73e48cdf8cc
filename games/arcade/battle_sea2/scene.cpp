/*
 * Builds the cannon sea battle in code and registers it under its scene name. The builder makes
 * the camera, canvas, sounds and manager first, because the shores, cannons and seats that follow
 * are written into the manager's fields. Each seat gets both a person's boat and a computer's boat
 * on the same spot, and all boats, bombs and joysticks are left inactive. Boats and cannons fetch
 * their effect templates by name while being built, so the registration of those templates has to
 * come before the scene is built.
 */
#include "games/arcade/battle_sea2/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/battle_sea2/BattleSea2Pieces.h"
#include "games/arcade/battle_sea2/SceneValues.h"
#include "games/arcade/common/AudioManagerBattleSea.h"
#include "games/arcade/common/ScenePieces.h"
#include "games/arcade/common/SeatJoystick.h"
#include "games/arcade/common/Seats.h"
#include "games/arcade/common/SmallComponents.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"

namespace BriskoGames::BattleSea2 {

namespace {

namespace Kit = MultiplayerGames::SceneKit;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// Relies on the order of kBoatPos, where seats 2 and 3 have the positive y.
bool IsTop(int seat) { return seat >= 2; }

// Only a collider, with no picture: the visible shore is drawn separately by the Sand and Beach
// blocks, so moving one does not move the other.
engine::GameObject* Wall(const std::string& name, Vector2 at, Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return go;
}

// A boat of either kind: a person's sails bow first towards -x, a computer's towards +x.
template <class Boat>
Boat* BuildBoat(const std::string& name, int seat, bool person) {
    const Vector2 at = SceneValues::kBoatPos[static_cast<size_t>(seat)];
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    // Seat 0's person boat is turned by -90 degrees, which brings its -x bow to +y, towards the
    // middle. The computer's +x bow needs +90 for the same heading, and the top seats flip the
    // sign to face down.
    const float bowUp = person ? -90.f : 90.f;
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, IsTop(seat) ? -bowUp : bowUp));
    const Vector2 size = SceneValues::kBoatSize;
    // The short side is the base size and the last argument stretches it: 0.6 high with a ratio of
    // 1.4 / 0.6 gives a hull 1.4 long, the same as the box collider below. The picture name
    // includes the seat because the colour depends on it.
    auto* hull = Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Capsule, SeatColor(seat), size.y,
                                                     "BattleSea2/Hull" + std::to_string(seat), SceneValues::kDark,
                                                     size.x / size.y),
                                SceneValues::kBoatOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // The sea is seen from above, so gravity must not pull boats down the screen, and the frozen
    // rotation keeps collisions from spinning a hull off its heading.
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    body->SetDrag(SceneValues::kBoatDrag);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    // The stern lies opposite the bow, so the cabin sits at x = 0.3 on a person's boat and at x =
    // -0.3 on a computer's.
    const float astern = person ? SceneValues::kCabinAstern : -SceneValues::kCabinAstern;
    engine::GameObject* cabin = AddBlock("Cabin", {astern, 0}, SceneValues::kCabinSize, SceneValues::kCabin,
                                      SceneValues::kCabinOrder, go->transform());
    auto* boat = go->AddComponent<Boat>();
    boat->myIndex = seat;
    boat->roof = cabin;
    boat->spriteRenderer = hull;
    boat->deadEffect = engine::Templates::Get(SceneValues::kBlastTemplate);
    // Two boats are built for each seat at one position; if both were active, their colliders
    // would overlap. The manager holds both objects so that one can be chosen.
    go->SetActive(false);
    return boat;
}

// The root carries the floating mine and the collider, while the flying ball and its shadow are
// children with pictures of their own. The body is returned rather than the object because a
// cannon's bombStore holds bodies.
engine::Rigidbody2D* BuildBomb(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, SceneValues::kMine, 2 * SceneValues::kBombRadius,
                                       "BattleSea2/Mine", SceneValues::kMineEdge),
                   SceneValues::kMineOrder);
    engine::GameObject* ball = engine::GameObject::Create("Ball", go->transform());
    Kit::AddShape(ball, ShapeKind::Circle, SceneValues::kDark, SceneValues::kBallSize, SceneValues::kBallOrder,
                  "BattleSea2/Ball");
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", go->transform());
    Kit::AddShape(shadow, ShapeKind::Circle, SceneValues::kShadow, SceneValues::kBallSize, SceneValues::kShadowOrder,
                  "BattleSea2/Shadow");
    auto* follower = go->AddComponent<BombBattleSea>();
    follower->shadow = shadow->transform();
    follower->shadowAddPos = SceneValues::kShadowOffset;
    // A kinematic body is not pulled by gravity or pushed by boats, and the trigger collider
    // reports a touch without blocking the boat.
    engine::Rigidbody2D* body = engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    // Half the mine's drawn width of 0.64, so the touch area matches the picture.
    c->SetRadius(SceneValues::kBombRadius);
    c->SetIsTrigger(true);
    go->SetActive(false);
    return body;
}

CannonBattleSea* BuildCannon(int index) {
    const Vector2 at = SceneValues::kCannonPos[static_cast<size_t>(index)];
    engine::GameObject* go = engine::GameObject::Create("Cannon" + std::to_string(index));
    go->transform()->SetPosition({at.x, at.y, 0});
    Kit::AddShape(go, ShapeKind::Circle, SceneValues::kCannon, 0.9f, SceneValues::kCannonOrder, "BattleSea2/CannonBase");
    engine::GameObject* axis = engine::GameObject::Create("CannonAxis", go->transform());
    // Cannons on the top shore start pointing down and those on the bottom shore pointing up, so
    // both face the sea.
    axis->transform()->SetRotation(engine::Quaternion::Euler(0, 0, at.y > 0 ? -90.f : 90.f));
    // The barrel is centred half its length from the axis, which puts its rear end on the pivot.
    // The spawn point below sits at the full length, the muzzle: cannon 0 at y = 7.2 pointing down
    // releases at 7.2 - 0.8 = 6.4, just inside the shore line at 6.6.
    AddBlock("Barrel", {SceneValues::kBarrelLength / 2, 0}, {SceneValues::kBarrelLength, 0.32f}, SceneValues::kDark,
          SceneValues::kCannonOrder, axis->transform());
    engine::GameObject* spawn = engine::GameObject::Create("BombSpawn", axis->transform());
    spawn->transform()->SetLocalPosition({SceneValues::kBarrelLength, 0, 0});
    auto* cannon = go->AddComponent<CannonBattleSea>();
    cannon->cannonAxis = axis->transform();
    cannon->bombSpawnPos = spawn->transform();
    cannon->bombSpeed = SceneValues::kBombSpeed;
    cannon->rotationSpeed = SceneValues::kCannonTurn;
    cannon->timeAim = SceneValues::kTimeAim;
    cannon->explodeEffect = engine::Templates::Get(SceneValues::kSplashTemplate);
    // The cannon's whole stock is made here, three bombs each and twelve in the scene. They are
    // created without a parent, so turning the barrel does not swing a bomb that is already out.
    for (int k = 0; k < SceneValues::kBombsPerCannon; ++k)
        cannon->bombStore.push_back(BuildBomb("Bomb" + std::to_string(index) + "_" + std::to_string(k)));
    return cannon;
}

void BuildBattleSea2Scene(engine::Scene&) {
    Kit::MainCamera2D({.background = SceneValues::kSea, .orthographicSize = SceneValues::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas(
        {.pauseY = SceneValues::kPauseY, .nextGameY = SceneValues::kNextGameY, .nextGameScale = SceneValues::kNextGameScale});

    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<BattleSea::AudioManagerBattleSea>();
    sounds->Source = engine::CreateAudioSource("Source", sounds->transform(), SceneValues::kShootSound);
    // The source was created with the shoot sound, so its clip is shared here instead of being
    // loaded a second time.
    sounds->shootBullet = sounds->Source->clip();
    sounds->hitWater = engine::AudioClip::Load(SceneValues::kWaterSound);
    sounds->hitShip = engine::AudioClip::Load(SceneValues::kHitSound);

    auto* manager = engine::GameObject::Create("GameManagerBattleSea2")->AddComponent<GameManagerBattleSea2>();
    // Half the thickness is added so that the collider's inner face, not its centre, lies on the
    // shore line: 6.6 + 0.5 = 7.1 for the centre.
    const float edge = SceneValues::kShoreLine + SceneValues::kWallThickness / 2;
    const float length = SceneValues::kWallLength;
    for (float side : {-1.f, 1.f}) {
        Wall("Shore", {0, side * edge}, {length, SceneValues::kWallThickness});
        // The sand is 20 high and centred at 6.6 + 10 = 16.6, so it runs from the shore line to
        // 26.6, well past the view's edge at 10.
        AddBlock("Sand", {0, side * (SceneValues::kShoreLine + length / 4)}, {length, length / 2}, SceneValues::kShore,
              SceneValues::kShoreOrder);
        AddBlock("Beach", {0, side * (SceneValues::kShoreLine + 0.1f)}, {length, 0.2f}, SceneValues::kWall,
              SceneValues::kShoreOrder);
    }
    // At x = -7 and 7 with a thickness of 1, the inner faces start at -6.5 and 6.5. The manager
    // keeps both transforms.
    manager->leftWall = Wall("LeftWall", {-7, 0}, {SceneValues::kWallThickness, length})->transform();
    manager->rightWall = Wall("RightWall", {7, 0}, {SceneValues::kWallThickness, length})->transform();

    for (int i = 0; i < static_cast<int>(SceneValues::kCannonPos.size()); ++i) manager->cannonBattleSeas.push_back(BuildCannon(i));

    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    const SeatLayout layout = PeopleAndComputers(HumanSeats(MultiplayerGames::GameManager::levelMode, 1));
    // Numbers the pad's slots by person, not by seat: if people sat in seats 0 and 2, they would
    // take slots 0 and 1.
    int person = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string n = std::to_string(seat);
        auto* mine = BuildBoat<BoatMoveBattleShip>("Boat" + n, seat, true);
        mine->speed = SceneValues::kPersonThrust;
        mine->maxSpeed = SceneValues::kPersonMaxSpeed;
        mine->rotationTime = SceneValues::kPersonTurn;
        mine->joystick = AddSeatJoystick(canvas->transform(), "Joystick" + n, SceneValues::kJoystickPos[static_cast<size_t>(seat)], {0.5f, 0.5f},
                                            {.size = SceneValues::kJoystickSize, .tint = SeatColor(seat), .ringAlpha = 0.6f,
                                             .picture = "BattleSea2/Stick"});
        // Each seat gets a joystick, including seats the computer will play, so it stays hidden
        // until a person's seat needs it.
        mine->joystick->gameObject()->SetActive(false);
        manager->players[seat] = mine->gameObject();
        if (seat == 1) manager->redJoystick = mine->joystick;
        // Replaces the component's default corner offset of (-192, -352); the value is the same on
        // each pass.
        manager->redJoystickCorner = SceneValues::kTopRightJoystick;
        if (layout.person[seat]) pad->SetJoystick(person++, dynamic_cast<engine::RectTransform*>(mine->joystick->transform()));

        // Stored under the same seat index as the person's boat, so players[seat] and bots[seat]
        // are the two choices for one starting corner.
        auto* theirs = BuildBoat<BotBattleSea2>("BotBoat" + n, seat, false);
        theirs->speed = SceneValues::kComputerThrust;
        theirs->maxSpeed = SceneValues::kComputerMaxSpeed;
        theirs->rotationSpeed = SceneValues::kComputerTurn;
        manager->bots[seat] = theirs->gameObject();
    }
}

}  // namespace

void RegisterBattleSea2() {
    engine::Templates::Register(SceneValues::kSplashTemplate,
                                [] { return EffectPicture("Splash", ShapeKind::Ring, SceneValues::kSplash, 0.9f, SceneValues::kEffectOrder); });
    engine::Templates::Register(SceneValues::kBlastTemplate,
                                [] { return EffectPicture("Blast", ShapeKind::Star, SceneValues::kBlast, 1.3f, SceneValues::kEffectOrder); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildBattleSea2Scene);
}

}  // namespace BriskoGames::BattleSea2
