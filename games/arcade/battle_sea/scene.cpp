/*
 * Registers the templates and the scene under their names, and builds the scene's objects when it
 * is asked for. The builder looks its templates up by name, so they have to be registered before
 * it runs. Lanes are made before the towers, because each computer tower keeps references to the
 * lanes it can reach. Every seat gets a person's tower and a computer's tower on the same spot,
 * both inactive and wired to the one bullet. The score manager holds these objects in arrays
 * indexed by seat.
 */
#include "games/arcade/battle_sea/scene.h"

#include <string>
#include <vector>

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
#include "games/arcade/battle_sea/BattleSeaPieces.h"
#include "games/arcade/battle_sea/SceneValues.h"
#include "games/arcade/common/AudioManagerBattleSea.h"
#include "games/arcade/common/ScenePieces.h"
#include "games/arcade/common/SeatJoystick.h"
#include "games/arcade/common/Seats.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"

namespace BriskoGames::BattleSea {

namespace {

namespace Kit = MultiplayerGames::SceneKit;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// Has to agree with kTowerPos, where seats 1 and 3 stand at y = 6.2 and seats 0 and 2 at -6.2. The
// firing direction and the reachable lanes both follow from it.
bool IsTop(int seat) { return seat == 1 || seat == 3; }

// The colour is also a seat number: ScoreChange compares the two, so the seat of the same colour
// loses a point by sinking this ship.
engine::GameObject* BuildShip(int colour) {
    engine::GameObject* go = engine::GameObject::Create("Ship" + std::to_string(colour));
    const Vector2 size = SceneValues::kShipSize;
    // The capsule is given its height, 0.55, and its length as a ratio, 1.65 / 0.55 = 3, so the
    // picture keeps to kShipSize when that changes.
    auto* hull = Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Capsule, SeatColor(colour), size.y,
                                                     "BattleSea/Hull" + std::to_string(colour), SceneValues::kDark,
                                                     size.x / size.y),
                                SceneValues::kShipOrder);
    // A kinematic body is moved by its own script and is not pushed about by forces or gravity.
    engine::Physics2D::AddKinematicBody(go);
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(size);
    // As a child of the ship the cabin moves and turns with the hull, and it is listed in
    // diagonalRoofs below so that the ship can reach it.
    engine::GameObject* cabin = AddBlock("Cabin", {SceneValues::kCabinX, 0}, SceneValues::kCabinSize, SceneValues::kCabin,
                                      SceneValues::kCabinOrder, go->transform());
    auto* ship = go->AddComponent<ShipBattleSea>();
    ship->myIndex = colour;
    ship->speed = SceneValues::kShipSpeed;
    ship->rotationSpeed = SceneValues::kShipTurn;
    ship->spriteRenderer = hull;
    ship->mainCollider = collider;
    ship->diagonalRoofs.push_back(cabin);
    ship->destroyEffect = engine::Templates::Get(SceneValues::kWreckTemplate);
    return go;
}

void Sea() {
    // The lanes lie 2.2 or 2.3 units apart and a band is 2 high, so a strip of 0.2 or 0.3 of open
    // sea shows between neighbours. Each band is 2 * 7 = 14 wide.
    for (const Vector2 lane : SceneValues::kLanePos)
        AddBlock("LaneBand", {0, lane.y}, {2 * std::abs(lane.x), SceneValues::kLaneBandHeight}, SceneValues::kLaneBand,
              SceneValues::kBandOrder);
    // Blocks are placed by their centre: 5.2 + 10 / 2 = 10.2, so a shore runs from 5.2 to 15.2 and
    // covers the view's edge at 10.
    const float y = SceneValues::kShoreEdge + SceneValues::kShoreDepth / 2;
    for (float side : {-1.f, 1.f})
        AddBlock("Shore", {0, side * y}, {2 * std::abs(SceneValues::kLanePos[0].x), SceneValues::kShoreDepth},
              SceneValues::kShore, SceneValues::kBandOrder);
}

// One tower's look, with the parts the tower component moves.
struct TowerParts {
    engine::GameObject* root = nullptr;
    engine::Transform* axis = nullptr;
    engine::Transform* string = nullptr;
    engine::Transform* spawn = nullptr;
};
// The root comes back inactive, since two towers are built for each seat at the same position and
// at most one of them should show.
TowerParts BuildTowerLook(const std::string& name, int seat) {
    TowerParts t;
    const Vector2 at = SceneValues::kTowerPos[static_cast<size_t>(seat)];
    t.root = engine::GameObject::Create(name);
    t.root->transform()->SetPosition({at.x, at.y, 0});
    Kit::AddSprite(t.root, Kit::WorldShape(ShapeKind::Circle, SeatColor(seat), SceneValues::kTowerSize,
                                           "BattleSea/Tower" + std::to_string(seat), SceneValues::kDark),
                   SceneValues::kTowerOrder);
    // Turning by -90 degrees takes the local -x to +y, up from the bottom shore; 90 degrees takes
    // it to -y, down from the top. The posts, string and bullet spawn are children of the axis, so
    // aiming turns them together.
    engine::GameObject* axis = engine::GameObject::Create("TowerAxis", t.root->transform());
    // the bullet leaves along the axis's -x: towards the sea
    axis->transform()->SetRotation(engine::Quaternion::Euler(0, 0, IsTop(seat) ? 90.f : -90.f));
    for (float side : {-1.f, 1.f}) {
        engine::GameObject* post = engine::GameObject::Create("Post", axis->transform());
        post->transform()->SetLocalPosition({SceneValues::kForkX, side * SceneValues::kForkHalfWidth, 0});
        Kit::AddShape(post, ShapeKind::Circle, SceneValues::kDark, 0.28f, SceneValues::kPartOrder, "BattleSea/Post");
    }
    // The string is 2 * 0.55 = 1.1 long and so spans the two posts. It starts at their x, which
    // Wire also gives as its rest position.
    t.string = AddBlock("String", {SceneValues::kForkX, 0}, {0.08f, 2 * SceneValues::kForkHalfWidth}, SceneValues::kDark,
                     SceneValues::kPartOrder, axis->transform())->transform();
    // The spawn lies at -0.75, beyond the posts at -0.45, so a bullet starts in front of the fork.
    engine::GameObject* spawn = engine::GameObject::Create("BulletSpawn", axis->transform());
    spawn->transform()->SetLocalPosition({SceneValues::kBulletSpawnX, 0, 0});
    t.axis = axis->transform();
    t.spawn = spawn->transform();
    t.root->SetActive(false);
    return t;
}

// Called for both towers of a seat with the same bullet, which is what keeps a seat to one shot at
// a time whoever plays it.
void Wire(TowerBase* tower, const TowerParts& parts, engine::Rigidbody2D* bullet) {
    tower->bullet = bullet;
    tower->bulletSpawn = parts.spawn;
    tower->towerAxis = parts.axis;
    tower->bulletSpeed = SceneValues::kBulletSpeed;
    tower->bulletDestroyEffect = engine::Templates::Get(SceneValues::kSplashTemplate);
    tower->stringPicture = parts.string;
    // Must equal the x at which BuildTowerLook puts the string, or the string would jump when
    // first moved. Drawing takes it from -0.45 back to 0.35, away from the sea.
    tower->stringRest = SceneValues::kForkX;
    tower->stringDrawn = SceneValues::kStringDrawn;
}

engine::Rigidbody2D* BuildBullet(int seat) {
    engine::GameObject* go = engine::GameObject::Create("Bullet" + std::to_string(seat));
    Kit::AddShape(go, ShapeKind::Circle, SceneValues::kDark, SceneValues::kBulletSize, SceneValues::kBulletOrder,
                  "BattleSea/Bullet");
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Without gravity the bullet keeps a straight line across the sea seen from above.
    body->SetGravityScale(0);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SceneValues::kBulletSize / 2);
    // As a trigger the bullet reports its hit to the ship's OnTriggerEnter2D without knocking
    // against it.
    c->SetIsTrigger(true);
    go->AddComponent<BulletBattleShip>();
    go->SetActive(false);
    return body;
}

void BuildBattleSeaScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SceneValues::kSea, .orthographicSize = SceneValues::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas({.nextGameY = SceneValues::kNextGameY});
    Sea();

    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<AudioManagerBattleSea>();
    sounds->Source = engine::CreateAudioSource("Source", sounds->transform(), SceneValues::kShootSound);
    // Reuses the clip the source was created with, so the shot's sound is named in one place.
    sounds->shootBullet = sounds->Source->clip();
    sounds->hitWater = engine::AudioClip::Load(SceneValues::kWaterSound);
    sounds->hitShip = engine::AudioClip::Load(SceneValues::kHitSound);
    sounds->pullString = engine::AudioClip::Load(SceneValues::kPullSound);

    // The position in this list is the lane number that kBottomReach and kTopReach refer to, so
    // the order of kLanePos matters.
    std::vector<SpawnLaneBattleSea*> lanes;
    for (size_t i = 0; i < SceneValues::kLanePos.size(); ++i) {
        engine::GameObject* go = engine::GameObject::Create("Lane" + std::to_string(i));
        go->transform()->SetPosition({SceneValues::kLanePos[i].x, SceneValues::kLanePos[i].y, 0});
        auto* lane = go->AddComponent<SpawnLaneBattleSea>();
        lane->spawnDelay = SceneValues::kSpawnDelay;
        lane->spawnAfter = SceneValues::kSpawnAfter;
        // Templates go in by colour, so a template's place in totalShip equals the myIndex of its
        // ships.
        for (int c = 0; c < kSeats; ++c)
            lane->totalShip.push_back(engine::Templates::Get(SceneValues::kShipTemplate + std::to_string(c)));
        lanes.push_back(lane);
    }

    auto* manager = engine::GameObject::Create("ScoreManagerBattleSea")->AddComponent<ScoreManagerBattleSea>();
    manager->timeInAWave = SceneValues::kTimeInAWave;
    engine::RectTransform* time = Kit::Rect("Time", canvas->transform(), SceneValues::kTimeSize, SceneValues::kTimePos);
    manager->timeText = Kit::AddText(time, std::to_string(SceneValues::kTimeInAWave), SceneValues::kTimeFontSize,
                                     Color::white());

    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    const SeatLayout layout = PeopleAndComputers(HumanSeats(MultiplayerGames::GameManager::levelMode, 1));
    // Counts people, not seats, so the pad's places fill without gaps: with people at seats 0 and
    // 2, seat 2 would take place 1.
    int person = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string n = std::to_string(seat);
        engine::Rigidbody2D* bullet = BuildBullet(seat);
        manager->bullets[seat] = bullet->gameObject();

        // Both towers are built whatever the layout says; which one plays is decided later by
        // activating it.
        const TowerParts mine = BuildTowerLook("Tower" + n, seat);
        auto* tower = mine.root->AddComponent<TowerControl>();
        Wire(tower, mine, bullet);
        tower->rotationTime = SceneValues::kPersonTurn;
        tower->joystick = AddSeatJoystick(canvas->transform(), "Joystick" + n, engine::Vector2{}, {0.5f, 0.5f},
                                            {.size = SceneValues::kJoystickSize, .tint = SeatColor(seat), .ringAlpha = 0.6f,
                                             .picture = "BattleSea/Stick"});
        // Joysticks start hidden for every seat, and only those of people's seats are handed to
        // the pad.
        tower->joystick->gameObject()->SetActive(false);
        manager->players[seat] = mine.root;
        if (layout.person[seat]) pad->SetJoystick(person++, dynamic_cast<engine::RectTransform*>(tower->joystick->transform()));

        const TowerParts theirs = BuildTowerLook("BotTower" + n, seat);
        auto* bot = theirs.root->AddComponent<BotBattleShip>();
        Wire(bot, theirs, bullet);
        bot->myIndex = seat;
        bot->rotationSpeed = SceneValues::kComputerTurn;
        bot->timeAim = SceneValues::kTimeAim;
        // The reach lists run from the nearest lane outwards: seat 0 gets lanes 0, 1, 2 and seat 1
        // gets lanes 3, 2, 1.
        for (int lane : IsTop(seat) ? SceneValues::kTopReach : SceneValues::kBottomReach)
            bot->spawnLaneCanReach.push_back(lanes[static_cast<size_t>(lane)]);
        manager->bots[seat] = theirs.root;

        manager->scoreText[seat] = AddSeatScore("Score" + n, canvas->transform(), SceneValues::kScoreSize,
                                                SceneValues::kScorePos[static_cast<size_t>(seat)], seat, IsTop(seat),
                                                SceneValues::kScoreFontSize, SceneValues::kText);
        // A child of the score text, so the pop-up follows its seat's score wherever that is
        // placed.
        engine::RectTransform* popUp = Kit::Rect("PopUp", manager->scoreText[seat]->transform(), SceneValues::kScoreSize,
                                                 {0, SceneValues::kEffectRise});
        manager->effectScoreText[seat] = Kit::AddText(popUp, "", SceneValues::kScoreFontSize - 8, Color::white());
        // Fully transparent until a score change shows it.
        manager->effectScoreText[seat]->color.a = 0;
    }
}

}  // namespace

void RegisterBattleSea() {
    // The builder captures the colour by value, because it may run long after this loop has ended.
    for (int c = 0; c < kSeats; ++c)
        engine::Templates::Register(SceneValues::kShipTemplate + std::to_string(c), [c] { return BuildShip(c); });
    engine::Templates::Register(SceneValues::kSplashTemplate,
                                [] { return EffectPicture("Splash", ShapeKind::Ring, SceneValues::kSplash, 0.8f, SceneValues::kEffectOrder); });
    engine::Templates::Register(SceneValues::kWreckTemplate,
                                [] { return EffectPicture("Wreck", ShapeKind::Star, SceneValues::kWreck, 1.1f, SceneValues::kEffectOrder); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildBattleSeaScene);
}

}  // namespace BriskoGames::BattleSea
