/*
 * Builds the whole scene in code, along with the templates its spawners copy. RegisterJetpack
 * stores the builders by path; when the scene is built, the spawn lines fetch templates by those
 * same paths, so registration has to come first. Spawners and their markers stand still, while
 * separate containers with a Slider carry the pieces along. The two lanes and the two characters
 * are made by the same functions, mirrored across y = 0. The game mode is read during the build to
 * decide which seats get a key zone.
 */
#include "games/action/jetpack/scene.h"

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
#include "games/action/common/Block.h"
#include "games/action/jetpack/CharacterController.h"
#include "games/action/jetpack/JetpackLM.h"
#include "games/action/jetpack/SceneValues.h"
#include "games/action/jetpack/Sliders.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::Jetpack {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// These paths are used twice, to register a template and to fetch it, so both uses go through one
// constant and can't drift apart.
constexpr const char* kCoinPath = "Jetpack/Coin";
constexpr const char* kLaserPath = "Jetpack/Obstacle/Laser";
constexpr const char* kBlockPath = "Jetpack/Obstacle/Block";
constexpr const char* kRocketPath = "Jetpack/Rocket";
constexpr const char* kStarPath = "Jetpack/Star";
constexpr const char* kAlertPath = "Jetpack/Alert";

Color Hex(const char* hex) { return SceneKit::HexColor(hex, Color::white(), kSceneName); }

// The picture is described by its height and its width-to-height ratio, the collider by its full
// size. A size of 2 by 0.5 is passed as height 0.5 and ratio 4, with a 2 by 0.5 box, so what is
// seen and what is hit agree. The piece gets no body of its own, because the container it is
// placed in supplies one.
engine::GameObject* Piece(const char* name, const char* tag, ShapeKind kind, Vector2 size, const char* hex, int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    SceneKit::AddSprite(go, SceneKit::WorldShape(kind, Hex(hex), size.y, std::string("Jetpack/") + name, Color::clear(), size.x / size.y),
                        order);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return go;
}

engine::GameObject* BuildCoin() {
    engine::GameObject* go = engine::GameObject::Create("Coin");
    go->SetTag(kCoinTag);
    SceneKit::AddSprite(go, SceneKit::WorldShape(ShapeKind::Circle, Hex(kCoinHex), kCoinSize, "Jetpack/Coin", Hex(kCoinRimHex)), kCoinOrder);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    // kCoinSize is the diameter the picture is drawn with, so the collider takes half of it.
    c->SetRadius(kCoinSize / 2);
    // As a trigger the coin reports the touch without knocking the character off its path.
    c->SetIsTrigger(true);
    return go;
}

// No tag and no collider: stars are a backdrop that nothing can run into.
engine::GameObject* BuildStar() {
    engine::GameObject* go = engine::GameObject::Create("Star");
    SceneKit::AddShape(go, ShapeKind::Circle, Hex(kStarHex), kStarSize, kStarOrder, "Jetpack/Star");
    return go;
}

// A warning sign: a point at the canvas centre, turned half round for the top lane, and the
// sign itself below it at the obstacle's height.
engine::GameObject* BuildAlert() {
    engine::RectTransform* root = SceneKit::Rect("Alert", nullptr, {0, 0});
    engine::RectTransform* sign = SceneKit::Rect("Sign", root, kAlertSize);
    SceneKit::AddImage(sign, SceneKit::Shape(ShapeKind::Triangle, Hex(kAlertHex), Color::black(), kAlertSize, "Jetpack/AlertSign", "!"));
    // the picture's triangle points down: stand it on its base
    sign->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
    // The root is handed out, not the sign, because turning the root carries the sign's offset
    // round with it: a sign 480 below the point ends up 480 above it after a half turn.
    return root->gameObject();
}

void Wall(const std::string& name, float y) {
    engine::GameObject* go = Arena::Block(name, nullptr, {0, y}, {kLaneWidth, kWallThickness}, Hex(kWallHex), kWallOrder, "Jetpack/Wall");
    // The collider's size stays 1 by 1 whatever the wall measures; the lane width and thickness go
    // to Arena::Block instead.
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
}

// Builds one seat's character with its body, smoke and sounds. Everything under it is placed in
// local coordinates, so red's half turn mirrors the smoke without a second set of numbers.
CharacterController* Character(bool red) {
    const Color seat = Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1);
    engine::GameObject* go = engine::GameObject::Create(red ? "RedCharacter" : "BlueCharacter");
    go->SetTag(red ? "Player2" : "Player1");
    // red is blue mirrored: turned half round with its gravity reversed, resting at the top
    go->transform()->SetPosition({kCharacterX, red ? kFloorY - 1 : -kFloorY + 1, 0});
    if (red) go->transform()->SetEulerAngles({0, 0, 180});
    SceneKit::AddSprite(go, SceneKit::WorldShape(ShapeKind::RoundedRectangle, seat, kCharacterSize.y, red ? "Jetpack/Red" : "Jetpack/Blue",
                                                 Color::white(), kCharacterSize.x / kCharacterSize.y),
                        kCharacterOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(red ? -1.f : 1.f);
    // The character moves up and down only. Without the frozen x a hit could push it along the
    // lane, and without the frozen rotation it could tip over or lose red's half turn.
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX | engine::RigidbodyConstraints2D::FreezeRotation);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(kCharacterSize);

    engine::GameObject* smoke = engine::GameObject::Create(kSmokeName, go->transform());
    // The local underside: below the body for blue, and above it on screen for red, which is
    // turned round.
    smoke->transform()->SetLocalPosition({0, -kCharacterSize.y / 2, 0});
    smoke->transform()->SetLocalEulerAngles({90, 0, 0});  // the cone's axis along the character's down
    auto* ps = smoke->AddComponent<engine::ParticleSystem>();
    ps->main.startLifetime = 0.4f;
    ps->main.startSpeed = 4;
    ps->main.startSize = 0.22f;
    ps->main.startColor = Hex(kSmokeHex);
    // In world space the puffs stay where they were released; in local space the trail would move
    // up and down with the character.
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // With a life of 0.4 seconds, 40 a second keeps about 16 puffs alive, each travelling about
    // 1.6 units at speed 4.
    ps->emission.rateOverTime = 40;
    // Built switched off, so a resting character gives no smoke until the emission is enabled.
    ps->emission.enabled = false;
    ps->shape.angle = 12;
    ps->shape.radius = 0.1f;
    ps->sortingOrder = kSmokeOrder;

    auto* c = go->AddComponent<CharacterController>();
    c->isPlayer2 = red;
    // One source per sound lets a coin or a hit be heard over the running jetpack instead of
    // replacing its clip.
    c->jetpackSound = engine::CreateAudioSource("JetpackSound", go->transform(), kJetpackSoundPath);
    c->pickupCoinSound = engine::CreateAudioSource("CoinSound", go->transform(), kCoinSoundPath);
    c->obstacleCollidingSound = engine::CreateAudioSource("ObstacleSound", go->transform(), kObstacleSoundPath);
    c->rocketExplosionSound = engine::CreateAudioSource("RocketSound", go->transform(), kRocketSoundPath);
    return c;
}

// A container that scrolls what is placed in it; its body carries the pieces' colliders, so the
// characters meet them.
engine::Transform* Container(const std::string& name, float speed) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<Slider>()->speed = speed;
    // Kinematic, so neither gravity nor a collision with a character changes the container's
    // steady scroll.
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    return go->transform();
}

// A spawn line with its two markers: the band of heights at x beyond the right edge.
engine::GameObject* Line(const std::string& name, float y0, float y1) {
    // The line isn't a child of the container it feeds; otherwise its markers would scroll away
    // with the pieces. The two heights may come in either order, as the mirrored lanes pass them.
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::GameObject::Create("From", go->transform())->transform()->SetPosition({kSpawnX, y0, 0});
    engine::GameObject::Create("To", go->transform())->transform()->SetPosition({kSpawnX, y1, 0});
    return go;
}

// Heights are written for red, whose floor is the outer edge at the top; s = -1 mirrors them for
// blue. If kFloorY were 9, kCeilingY 1 and kBandInset 1, red's band would run from 2 to 8 and
// blue's from -2 to -8.
void Lane(bool red) {
    const float s = red ? 1.f : -1.f;
    const std::string side = red ? "Red" : "Blue";
    // Moved outward by half the thickness, so that the wall's face, not its middle, lies at
    // kFloorY. The ceiling below does the same in the other direction.
    Wall(side + "Floor", s * (kFloorY + kWallThickness / 2));
    Wall(side + "Ceiling", s * (kCeilingY - kWallThickness / 2));
    engine::Transform* lane = Container(side + "Lane", kLaneSpeed);
    // Coins and obstacles share the lane's container and so keep their distance from each other.
    // Rockets need a second one, since a container has a single speed.
    engine::Transform* rockets = Container(side + "Rockets", kRocketSpeed);
    const float low = s * (kCeilingY + kBandInset), high = s * (kFloorY - kBandInset);

    auto* coins = Line(side + "CoinLine", low, high)->AddComponent<CoinSlider>();
    coins->coin = engine::Templates::Get(kCoinPath);
    coins->slider = lane;
    // against the computer its own coins come a little more often; nobody is told
    coins->allowCheating = red;

    auto* obstacles = Line(side + "ObstacleLine", low, high)->AddComponent<ObstacleSlider>();
    obstacles->obstacles = {engine::Templates::Get(kLaserPath), engine::Templates::Get(kBlockPath)};
    obstacles->slider = lane;
    // Set for this line alone; the rocket line keeps the component's default.
    obstacles->alert = true;

    auto* rocketLine = Line(side + "RocketLine", low, high)->AddComponent<ObstacleSlider>();
    // The same component spawns rockets, here with just one template to choose from.
    rocketLine->obstacles = {engine::Templates::Get(kRocketPath)};
    rocketLine->slider = rockets;
}

// The spawner and its markers sit on a fixed object, while the stars go under a second one that
// moves at its own speed, apart from both lanes.
void Starfield() {
    engine::GameObject* field = engine::GameObject::Create("Starfield");
    engine::GameObject::Create("From", field->transform())->transform()->SetPosition({kStarFrom.x, kStarFrom.y, 0});
    engine::GameObject::Create("To", field->transform())->transform()->SetPosition({kStarTo.x, kStarTo.y, 0});
    engine::GameObject* stars = engine::GameObject::Create("Stars");
    stars->AddComponent<Slider>()->speed = kStarSpeed;
    auto* slider = field->AddComponent<StarSlider>();
    slider->star = engine::Templates::Get(kStarPath);
    slider->slider = stars->transform();
}

void BuildJetpackScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = Hex(kSkyHex), .orthographicSize = kCameraOrthographicSize});
    // The canvas comes early because the scoreboard, the warning signs and the seat pad are all
    // attached to it.
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = kPauseY, .nextGameY = kNextGameY});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();
    auto* alerts = SceneKit::Stretch("AlertSystem", canvas->transform())->gameObject()->AddComponent<AlertSystem>();
    alerts->alert = engine::Templates::Get(kAlertPath);
    alerts->transform()->SetAsFirstSibling();  // under the hub's buttons and dialogs

    engine::GameObject::Create(kManagerName)->AddComponent<JetpackLM>();
    Starfield();
    Lane(false);
    Lane(true);
    Character(false);
    Character(true);

    // each seat's action key holds a finger on its own half; the computer's seat has none
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // Read once during the build, so the mode has to be chosen before the scene is loaded.
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat) {
        engine::GameObject* zone = engine::GameObject::Create(seat == 0 ? "BlueHalf" : "RedHalf");
        // Half the floor's height is the middle of the seat's half: with kFloorY at 8, blue's zone
        // would be at -4 and red's at 4.
        zone->transform()->SetPosition({0, seat == 0 ? -kFloorY / 2 : kFloorY / 2, 0});
        pad->AddZone(seat, zone->transform());
    }
}

}  // namespace

void RegisterJetpack() {
    engine::Templates::Register(kCoinPath, BuildCoin);
    // The lambdas bind the measures and colours, since a builder is registered without arguments.
    // Laser and block share a tag, while the rocket has its own, so a collision can tell it from
    // the other two.
    engine::Templates::Register(kLaserPath, [] { return Piece("Laser", kObstacleTag, ShapeKind::Capsule, kLaserSize, kLaserHex, kObstacleOrder); });
    engine::Templates::Register(kBlockPath, [] { return Piece("Block", kObstacleTag, ShapeKind::Rectangle, kBlockSize, kBlockHex, kObstacleOrder); });
    engine::Templates::Register(kRocketPath, [] { return Piece("Rocket", kRocketTag, ShapeKind::Capsule, kRocketSize, kRocketHex, kObstacleOrder); });
    engine::Templates::Register(kStarPath, BuildStar);
    engine::Templates::Register(kAlertPath, BuildAlert);
    engine::SceneRegistry::Register(kSceneName, BuildJetpackScene);
}

}  // namespace MultiplayerGames::Jetpack
