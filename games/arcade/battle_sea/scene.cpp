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

Color SeatColor(int seat) { return MultiplayerGames::Theme::GetColor(static_cast<MultiplayerGames::Player>(seat)); }
bool IsTop(int seat) { return seat == 1 || seat == 3; }

engine::GameObject* Block(const std::string& name, Vector2 at, Vector2 size, Color color, int order,
                          engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    go->transform()->SetLocalScale({size.x, size.y, 1});
    Kit::AddShape(go, ShapeKind::Rectangle, Color::white(), 1, order, "BattleSea/Block")->color = color;
    return go;
}

engine::GameObject* BuildShip(int colour) {
    engine::GameObject* go = engine::GameObject::Create("Ship" + std::to_string(colour));
    const Vector2 size = SceneValues::kShipSize;
    auto* hull = Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Capsule, SeatColor(colour), size.y,
                                                     "BattleSea/Hull" + std::to_string(colour), SceneValues::kDark,
                                                     size.x / size.y),
                                SceneValues::kShipOrder);
    engine::Physics2D::AddKinematicBody(go);
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(size);
    engine::GameObject* cabin = Block("Cabin", {SceneValues::kCabinX, 0}, SceneValues::kCabinSize, SceneValues::kCabin,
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

engine::GameObject* BuildEffect(const char* name, ShapeKind kind, Color color, float size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    Kit::AddSprite(go, Kit::WorldShape(kind, color, size, std::string("BattleSea/") + name), SceneValues::kEffectOrder);
    return go;
}

void Sea() {
    for (const Vector2 lane : SceneValues::kLanePos)
        Block("LaneBand", {0, lane.y}, {2 * std::abs(lane.x), SceneValues::kLaneBandHeight}, SceneValues::kLaneBand,
              SceneValues::kBandOrder);
    const float y = SceneValues::kShoreEdge + SceneValues::kShoreDepth / 2;
    for (float side : {-1.f, 1.f})
        Block("Shore", {0, side * y}, {2 * std::abs(SceneValues::kLanePos[0].x), SceneValues::kShoreDepth},
              SceneValues::kShore, SceneValues::kBandOrder);
}

// One tower's look, with the parts the tower component moves.
struct TowerParts {
    engine::GameObject* root = nullptr;
    engine::Transform* axis = nullptr;
    engine::Transform* string = nullptr;
    engine::Transform* spawn = nullptr;
};
TowerParts BuildTowerLook(const std::string& name, int seat) {
    TowerParts t;
    const Vector2 at = SceneValues::kTowerPos[static_cast<size_t>(seat)];
    t.root = engine::GameObject::Create(name);
    t.root->transform()->SetPosition({at.x, at.y, 0});
    Kit::AddSprite(t.root, Kit::WorldShape(ShapeKind::Circle, SeatColor(seat), SceneValues::kTowerSize,
                                           "BattleSea/Tower" + std::to_string(seat), SceneValues::kDark),
                   SceneValues::kTowerOrder);
    engine::GameObject* axis = engine::GameObject::Create("TowerAxis", t.root->transform());
    // the bullet leaves along the axis's -x: towards the sea
    axis->transform()->SetRotation(engine::Quaternion::Euler(0, 0, IsTop(seat) ? 90.f : -90.f));
    for (float side : {-1.f, 1.f}) {
        engine::GameObject* post = engine::GameObject::Create("Post", axis->transform());
        post->transform()->SetLocalPosition({SceneValues::kForkX, side * SceneValues::kForkHalfWidth, 0});
        Kit::AddShape(post, ShapeKind::Circle, SceneValues::kDark, 0.28f, SceneValues::kPartOrder, "BattleSea/Post");
    }
    t.string = Block("String", {SceneValues::kForkX, 0}, {0.08f, 2 * SceneValues::kForkHalfWidth}, SceneValues::kDark,
                     SceneValues::kPartOrder, axis->transform())->transform();
    engine::GameObject* spawn = engine::GameObject::Create("BulletSpawn", axis->transform());
    spawn->transform()->SetLocalPosition({SceneValues::kBulletSpawnX, 0, 0});
    t.axis = axis->transform();
    t.spawn = spawn->transform();
    t.root->SetActive(false);
    return t;
}

void Wire(TowerBase* tower, const TowerParts& parts, engine::Rigidbody2D* bullet) {
    tower->bullet = bullet;
    tower->bulletSpawn = parts.spawn;
    tower->towerAxis = parts.axis;
    tower->bulletSpeed = SceneValues::kBulletSpeed;
    tower->bulletDestroyEffect = engine::Templates::Get(SceneValues::kSplashTemplate);
    tower->stringPicture = parts.string;
    tower->stringRest = SceneValues::kForkX;
    tower->stringDrawn = SceneValues::kStringDrawn;
}

engine::Rigidbody2D* BuildBullet(int seat) {
    engine::GameObject* go = engine::GameObject::Create("Bullet" + std::to_string(seat));
    Kit::AddShape(go, ShapeKind::Circle, SceneValues::kDark, SceneValues::kBulletSize, SceneValues::kBulletOrder,
                  "BattleSea/Bullet");
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SceneValues::kBulletSize / 2);
    c->SetIsTrigger(true);
    go->AddComponent<BulletBattleShip>();
    go->SetActive(false);
    return body;
}

engine::Joystick* BuildJoystick(int seat, engine::Transform* canvas) {
    const Vector2 size{SceneValues::kJoystickSize, SceneValues::kJoystickSize};
    engine::RectTransform* stick = Kit::Rect("Joystick" + std::to_string(seat), canvas, size);
    Kit::AddImage(stick, Kit::Shape(ShapeKind::Ring, Color(1, 1, 1, 0.6f), Color::clear(), size, "BattleSea/Stick"),
                  SeatColor(seat), true);
    engine::RectTransform* knob = Kit::Rect("Knob", stick, size * 0.45f);
    Kit::AddImage(knob, Kit::Shape(ShapeKind::Circle, Color::white(), Color(0, 0, 0, 0.5f), size * 0.45f, "BattleSea/Knob"),
                  SeatColor(seat));
    auto* joystick = stick->gameObject()->AddComponent<engine::Joystick>();
    joystick->handle = knob;
    stick->gameObject()->SetActive(false);
    return joystick;
}

void BuildBattleSeaScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SceneValues::kSea, .orthographicSize = SceneValues::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas();
    Sea();

    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<AudioManagerBattleSea>();
    sounds->Source = engine::CreateAudioSource("Source", sounds->transform(), SceneValues::kShootSound);
    sounds->shootBullet = sounds->Source->clip();
    sounds->hitWater = engine::AudioClip::Load(SceneValues::kWaterSound);
    sounds->hitShip = engine::AudioClip::Load(SceneValues::kHitSound);
    sounds->pullString = engine::AudioClip::Load(SceneValues::kPullSound);

    std::vector<SpawnLaneBattleSea*> lanes;
    for (size_t i = 0; i < SceneValues::kLanePos.size(); ++i) {
        engine::GameObject* go = engine::GameObject::Create("Lane" + std::to_string(i));
        go->transform()->SetPosition({SceneValues::kLanePos[i].x, SceneValues::kLanePos[i].y, 0});
        auto* lane = go->AddComponent<SpawnLaneBattleSea>();
        lane->spawnDelay = SceneValues::kSpawnDelay;
        lane->spawnAfter = SceneValues::kSpawnAfter;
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
    const TowerLayout layout = TowersFor(HumanSeats(MultiplayerGames::GameManager::levelMode, 1));
    int person = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string n = std::to_string(seat);
        engine::Rigidbody2D* bullet = BuildBullet(seat);
        manager->bullets[seat] = bullet->gameObject();

        const TowerParts mine = BuildTowerLook("Tower" + n, seat);
        auto* tower = mine.root->AddComponent<TowerControl>();
        Wire(tower, mine, bullet);
        tower->rotationTime = SceneValues::kPersonTurn;
        tower->joystick = BuildJoystick(seat, canvas->transform());
        manager->players[seat] = mine.root;
        if (layout.person[seat]) pad->SetJoystick(person++, dynamic_cast<engine::RectTransform*>(tower->joystick->transform()));

        const TowerParts theirs = BuildTowerLook("BotTower" + n, seat);
        auto* bot = theirs.root->AddComponent<BotBattleShip>();
        Wire(bot, theirs, bullet);
        bot->myIndex = seat;
        bot->rotationSpeed = SceneValues::kComputerTurn;
        bot->timeAim = SceneValues::kTimeAim;
        for (int lane : IsTop(seat) ? SceneValues::kTopReach : SceneValues::kBottomReach)
            bot->spawnLaneCanReach.push_back(lanes[static_cast<size_t>(lane)]);
        manager->bots[seat] = theirs.root;

        engine::RectTransform* label = Kit::Rect("Score" + n, canvas->transform(), SceneValues::kScoreSize,
                                                 SceneValues::kScorePos[static_cast<size_t>(seat)]);
        if (IsTop(seat)) Kit::FaceTop(label);
        Kit::AddImage(label, Kit::Shape(ShapeKind::RoundedRectangle, Color(1, 1, 1, 0.85f), SceneValues::kDark,
                                        SceneValues::kScoreSize, "BattleSea/ScorePlate"),
                      SeatColor(seat));
        manager->scoreText[seat] = Kit::AddText(label, "0", SceneValues::kScoreFontSize, SceneValues::kText);
        engine::RectTransform* popUp = Kit::Rect("PopUp", label, SceneValues::kScoreSize, {0, SceneValues::kEffectRise});
        manager->effectScoreText[seat] = Kit::AddText(popUp, "", SceneValues::kScoreFontSize - 8, Color::white());
        manager->effectScoreText[seat]->color.a = 0;
    }
}

}  // namespace

void RegisterBattleSea() {
    for (int c = 0; c < kSeats; ++c)
        engine::Templates::Register(SceneValues::kShipTemplate + std::to_string(c), [c] { return BuildShip(c); });
    engine::Templates::Register(SceneValues::kSplashTemplate,
                                [] { return BuildEffect("Splash", ShapeKind::Ring, SceneValues::kSplash, 0.8f); });
    engine::Templates::Register(SceneValues::kWreckTemplate,
                                [] { return BuildEffect("Wreck", ShapeKind::Star, SceneValues::kWreck, 1.1f); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildBattleSeaScene);
}

}  // namespace BriskoGames::BattleSea
