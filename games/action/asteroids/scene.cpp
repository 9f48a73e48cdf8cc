/*
 * Registers builders for the asteroids, the star and the scene, and puts the scene together from
 * code when it is loaded. The templates are looked up by path while the scene is being built, so
 * their registration has to come first. The build runs from shared to dependent things: the canvas
 * comes before the ships, which place a tint on it, and each ship before the health bar that
 * follows it. Blue is at the bottom and red at the top, and one flag mirrors positions, colours
 * and names between them. After the build the components carry the game on.
 */
#include "games/action/asteroids/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/action/asteroids/AsteroidsGenerator.h"
#include "games/action/asteroids/AsteroidsLM.h"
#include "games/action/asteroids/ObstacleController.h"
#include "games/action/asteroids/SceneValues.h"
#include "games/action/asteroids/SpaceShipController.h"
#include "games/action/common/Scrolling.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::Asteroids {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

// two kinds of asteroid, each with a copy for either side: blue's first, then red's
constexpr const char* kAsteroidPaths[] = {"Asteroids/Asteroid/Round", "Asteroids/Asteroid/Jagged", "Asteroids/Asteroid/RoundRed",
                                          "Asteroids/Asteroid/JaggedRed"};
constexpr const char* kStarPath = "Asteroids/Star";

Color Hex(const char* hex) { return SceneKit::HexColor(hex, Color::white(), kSceneName); }

// The root holds the body, the trigger circle and the controller, while the rock and its glow are
// children that only carry sprites. The controller can thus move the whole asteroid through one
// transform, and the rock can be turned or hidden without touching the collider.
engine::GameObject* BuildAsteroid(bool jagged) {
    engine::GameObject* go = engine::GameObject::Create("Asteroid");
    // moved by its transform: a kinematic trigger meets the ships and the shields
    engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(kRockSize / 2);
    c->SetIsTrigger(true);
    engine::GameObject* rock = engine::GameObject::Create(kRockName, go->transform());
    engine::ShapeSpec look = SceneKit::WorldSpec(jagged ? ShapeKind::Polygon : ShapeKind::Circle, Hex(kRockHex), kRockSize, Hex(kRockRimHex));
    // Has to be set before the sprite is made from the spec below.
    look.sides = 7;
    SceneKit::AddSprite(rock, engine::Sprites::Shape(look, jagged ? "Asteroids/Jagged" : "Asteroids/Round"), kRockOrder);
    // the glow it leaves behind, along its up axis, which points back where it came from
    engine::GameObject* ash = engine::GameObject::Create(kAshName, go->transform());
    // Half the rock plus half the glow would make the two just touch; taking off 0.05 lets the
    // glow start a little inside the rock's edge, so no gap shows. It is drawn one order lower,
    // behind the rock.
    ash->transform()->SetLocalPosition({0, kRockSize / 2 + kAshLength / 2 - 0.05f, 0});
    SceneKit::AddSprite(ash, SceneKit::WorldShape(ShapeKind::Capsule, Hex(kAshHex), kAshLength, "Asteroids/Ash", Color::clear(), 0.5f),
                        kRockOrder - 1)
        ->color.a = 0.55f;
    go->AddComponent<ObstacleController>();
    return go;
}

engine::GameObject* BuildStar() {
    engine::GameObject* go = engine::GameObject::Create("Star");
    SceneKit::AddShape(go, ShapeKind::Circle, Hex(kStarHex), kStarSize, kStarOrder, "Asteroids/Star");
    return go;
}

void Starfield() {
    engine::GameObject* field = engine::GameObject::Create("Starfield");
    // Created first, so it starts as child 0 with From and To after it. Moving it last further
    // down gives the order From, To, Stars.
    engine::GameObject* stars = engine::GameObject::Create("Stars", field->transform());
    stars->AddComponent<Scrolling::Slider>()->speed = kStarfieldSpeed;
    engine::GameObject::Create("From", field->transform())->transform()->SetPosition({kStarMarkerMin.x, kStarMarkerMin.y, 0});
    engine::GameObject::Create("To", field->transform())->transform()->SetPosition({kStarMarkerMax.x, kStarMarkerMax.y, 0});
    // the markers must be the field's first two children
    stars->transform()->SetAsLastSibling();
    auto* slider = field->AddComponent<Scrolling::StarSlider>();
    slider->star = engine::Templates::Get(kStarPath);
    slider->slider = stars->transform();
}

// Builds one ship with its shield, sound and screen tint. Both sides share the same x, and red's
// height is blue's with the sign turned. The canvas is needed only for the tint; everything else
// hangs under the ship's own object and bobs with it.
SpaceShipController* Ship(bool red, engine::Transform* canvas) {
    const Color seat = Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1);
    engine::GameObject* go = engine::GameObject::Create(red ? "RedShip" : "BlueShip");
    go->SetTag(red ? kRedTag : kBlueTag);
    go->transform()->SetPosition({kTarget.x, red ? kTarget.y : -kTarget.y, 0});
    // the triangle's nose points right, toward the oncoming asteroids
    engine::GameObject* hull = engine::GameObject::Create("Hull", go->transform());
    // A turn of -90 degrees about z takes up (0, 1) to right (1, 0). Only the hull child is
    // turned, so the ship's root and its shield keep their upright axes.
    hull->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, -90));
    SceneKit::AddShape(hull, ShapeKind::Triangle, seat, kShipSize, kShipOrder, red ? "Asteroids/RedShip" : "Asteroids/BlueShip");
    engine::Physics2D::AddKinematicBody(go);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(kShipSize / 2);

    engine::GameObject* shield = engine::GameObject::Create(kShieldName, go->transform());
    // The shield has a tag and a circle of its own, apart from the ship's, so a collision can tell
    // a blocked rock from one that reached the hull.
    shield->SetTag(kShieldTag);
    auto* ring = SceneKit::AddShape(shield, ShapeKind::Ring, Hex(kShieldHex), kShieldSize, kShieldOrder, "Asteroids/Shield");
    shield->AddComponent<engine::CircleCollider2D>()->SetRadius(kShieldSize / 2);

    auto* ship = go->AddComponent<SpaceShipController>();
    ship->isPlayer2 = red;
    ship->shieldRenderer = ring;
    ship->shieldSound = engine::CreateAudioSource("ShieldSound", go->transform(), kShieldSoundPath);
    // a raised shield tints its own half of the screen
    engine::RectTransform* half = SceneKit::Span(red ? "RedBlur" : "BlueBlur", canvas, {0, red ? 0.5f : 0}, {1, red ? 1 : 0.5f});
    // First among its siblings, the tint is drawn beneath the other widgets on the canvas and does
    // not cover the health bars.
    half->SetAsFirstSibling();
    // The strength of the tint is in the shape's own colour, while the image starts with alpha 0,
    // so nothing is seen until that alpha is raised.
    ship->blur = SceneKit::AddImage(half, SceneKit::Shape(ShapeKind::Rectangle, Color(seat.r, seat.g, seat.b, kBlurAlpha), Color::clear(),
                                                          {64, 64}, red ? "Asteroids/RedBlur" : "Asteroids/BlueBlur"),
                                    Color(1, 1, 1, 0));
    return ship;
}

// A health bar beside the ship, full at the start, following its bobbing.
engine::Image* HealthBar(bool red, SpaceShipController* ship, engine::Transform* canvas) {
    // World height to canvas height: the camera shows twice its orthographic size from bottom to
    // top, so a ship at half that size above the centre lies at 0.25 of the canvas height. The
    // offset then moves the bar further from the middle, up for red and down for blue.
    const float y = (red ? kTarget.y : -kTarget.y) / (2 * kCameraOrthographicSize) * kCanvasHeight + (red ? kBarOffset : -kBarOffset);
    // The height is the scale here too, because a world unit covers as many canvas units across as
    // up.
    const float x = kTarget.x / (2 * kCameraOrthographicSize) * kCanvasHeight;
    engine::RectTransform* back = SceneKit::Rect(red ? "HealthBar2" : "HealthBar1", canvas, kBarSize, {x, y});
    SceneKit::AddImage(back, SceneKit::Shape(ShapeKind::RoundedRectangle, Hex(kBarBackHex), Color::white(), kBarSize, "Asteroids/BarBack"));
    engine::RectTransform* fill = SceneKit::Stretch(red ? "health2" : "health1", back);
    engine::Image* image = SceneKit::AddImage(
        fill, SceneKit::Shape(ShapeKind::RoundedRectangle, Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1), Color::clear(), kBarSize,
                              red ? "Asteroids/RedHealth" : "Asteroids/BlueHealth"));
    // A filled image shows only a share of itself, so the bar can get shorter from one end while
    // its rect and rounded shape stay the same size.
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    if (red) WidgetScene::FaceTopSeat(back);
    // The same follower serves both bars, whatever the seat. It sits on the background, so the
    // fill, being its child, moves along.
    back->gameObject()->AddComponent<BlueHealthUI>()->spaceShip = ship->transform();
    return image;
}

void BuildAsteroidsScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = Hex(kSkyHex), .orthographicSize = kCameraOrthographicSize});
    engine::GameObject* canvas = SceneKit::GameCanvas();
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();
    Starfield();

    auto* manager = engine::GameObject::Create(kManagerName)->AddComponent<AsteroidsLM>();
    SpaceShipController* blue = Ship(false, canvas->transform());
    SpaceShipController* red = Ship(true, canvas->transform());
    manager->healthUI1 = HealthBar(false, blue, canvas->transform());
    manager->healthUI2 = HealthBar(true, red, canvas->transform());

    engine::GameObject* generatorGo = engine::GameObject::Create("AsteroidsGenerator");
    // One explosion source for each side, at the height of that side's ship. The names tell them
    // apart under the generator.
    for (bool top : {false, true}) {
        engine::AudioSource* side = engine::CreateAudioSource(top ? kRedSide : kBlueSide, generatorGo->transform(), kExplosionSoundPath);
        side->transform()->SetPosition({0, top ? kTarget.y : -kTarget.y, 0});
    }
    auto* generator = generatorGo->AddComponent<AsteroidsGenerator>();
    // Pushed in the order of the array, so indices 0 and 1 are blue's kinds and 2 and 3 red's.
    for (const char* path : kAsteroidPaths) generator->obstacles.push_back(engine::Templates::Get(path));

    // each seat's action key holds a finger on its own half; the computer's seat has none
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // Read once, while the scene is built, so the level mode must be set before the scene is
    // loaded.
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat) {
        engine::GameObject* zone = engine::GameObject::Create(seat == 0 ? "BlueHalf" : "RedHalf");
        // At the height of the seat's ship but mirrored in x, on the other side of the centre from
        // it.
        zone->transform()->SetPosition({-kTarget.x, seat == 0 ? -kTarget.y : kTarget.y, 0});
        pad->AddZone(seat, zone->transform());
    }
}

}  // namespace

void RegisterAsteroids() {
    // Odd indices are the jagged kinds: 1 and 3 give true, 0 and 2 false, so the order of the
    // paths must keep round and jagged in turn. The index is captured by value because the builder
    // runs long after the loop has ended.
    for (int i = 0; i < 4; ++i) engine::Templates::Register(kAsteroidPaths[i], [i] { return BuildAsteroid(i % 2 == 1); });
    engine::Templates::Register(kStarPath, BuildStar);
    engine::SceneRegistry::Register(kSceneName, BuildAsteroidsScene);
}

}  // namespace MultiplayerGames::Asteroids
