/*
 * Builds the snake arena in code and registers it together with the two body-node templates.
 * BuildSnakeScene makes the camera and canvas, the background generator and the nests, then the
 * level manager with both heads as its children. Each head gets a controller, the template its
 * body grows from and a joystick. Names and tags tie the parts together: the manager finds the
 * heads by name, and the crash rules tell the snakes apart by tag.
 */
#include "games/action/snake/scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/snake/Arena.h"
#include "games/action/snake/SceneValues.h"
#include "games/action/snake/SnakeController.h"
#include "games/action/snake/SnakeLevelManager.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::Snake {

namespace {

engine::Color Hex(const char* hex) { return SceneKit::HexColor(hex, engine::Color::white(), kSceneName); }

// a round trigger on a kinematic body, so it meets the other snake's triggers as it is moved
void AddTrigger(engine::GameObject* go, float size) {
    engine::Physics2D::AddKinematicBody(go);
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    // Sizes here are diameters, so the collider takes half.
    circle->SetRadius(size / 2);
    circle->SetIsTrigger(true);
}

engine::GameObject* BuildNode(const char* name, const char* hex) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // One order below the head, so the head is drawn over its own body where they overlap.
    SceneKit::AddShape(go, engine::ShapeKind::Circle, Hex(hex), kNodeSize, kHeadOrder - 1, std::string("Snake/") + name);
    AddTrigger(go, kNodeSize);
    return go;
}

engine::GameObject* BuildHead(const char* name, const char* tag, const char* hex, engine::Vector3 at, float turned,
                              engine::Transform* parent) {
    // The head must sit under the manager, whose Start searches its own children for it.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // The controller compares this tag to ignore its own snake, to report who crashed and to tell
    // whether the computer steers.
    go->SetTag(tag);
    go->transform()->SetPosition(at);
    // The controller's SetUp reads this angle as orgRot and returns to it at each Reset, so it
    // also sets the direction a round starts in.
    go->transform()->SetEulerAngles({0, 0, turned});
    engine::ShapeSpec look = SceneKit::WorldSpec(engine::ShapeKind::Triangle, Hex(hex), kHeadSize, engine::Color::white());
    SceneKit::AddSprite(go, engine::Sprites::Shape(look, std::string("Snake/") + name), kHeadOrder);
    AddTrigger(go, kHeadSize);
    return go;
}

// Builds a ring with a knob at 0.45 of its size inside it. Both shapes are made without the seat's
// colour, which is passed to the image instead, so the two seats can use the same shape names.
engine::Joystick* BuildJoystick(const std::string& name, engine::Transform* canvas, engine::Vector2 at, const char* hex) {
    const engine::Vector2 size{kJoystickSize, kJoystickSize};
    engine::RectTransform* stick = SceneKit::Rect(name, canvas, size, at);
    SceneKit::AddImage(stick, SceneKit::Shape(engine::ShapeKind::Ring, engine::Color(1, 1, 1, 0.6f), engine::Color::clear(), size, "Snake/Stick"),
                       Hex(hex), true);
    engine::RectTransform* knob = SceneKit::Rect("Knob", stick, size * 0.45f);
    SceneKit::AddImage(knob, SceneKit::Shape(engine::ShapeKind::Circle, engine::Color::white(), engine::Color(0, 0, 0, 0.5f), size * 0.45f,
                                             "Snake/Knob"),
                       Hex(hex));
    auto* joystick = stick->gameObject()->AddComponent<engine::Joystick>();
    joystick->handle = knob;
    return joystick;
}

void BuildSnakeScene(engine::Scene&) {
    // The background takes the first tile's colour, so a spot without a tile still matches the
    // hexagons.
    SceneKit::MainCamera2D({.background = Hex(kTileHexes[0]), .orthographicSize = kCameraOrthographicSize});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -260});
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    engine::GameObject* world = engine::GameObject::Create("WorldGenerator");
    auto* generator = world->AddComponent<WorldGenerator>();
    // The sprites are pushed in the order of kTileHexes, so a colour's place in that array is its
    // index in the generator's tiles. The hex is part of the sprite's name to keep the colours
    // apart.
    for (const char* hex : kTileHexes) {
        engine::ShapeSpec tile = SceneKit::WorldSpec(engine::ShapeKind::Polygon, Hex(hex), kTileSize);
        tile.sides = 6;
        generator->tiles.push_back(engine::Sprites::Shape(tile, std::string("Snake/Tile") + hex));
    }
    generator->width = kTilesWide;
    generator->height = kTilesHigh;

    engine::GameObject* nests = engine::GameObject::Create("NestManager");
    nests->AddComponent<NestManager>();
    // The nests lie exactly on the start places, so the snakes slide into them before a round.
    for (engine::Vector3 at : {kBlueStart, kRedStart}) {
        engine::GameObject* nest = engine::GameObject::Create("Nest", nests->transform());
        nest->transform()->SetPosition(at);
        SceneKit::AddShape(nest, engine::ShapeKind::Ring, Hex(kNestHex), kNestSize, kNestOrder, "Snake/Nest");
    }

    engine::GameObject* managerGo = engine::GameObject::Create(kManagerName);
    // The heads are created further down, so the manager may look for them only in its Start, not
    // when it is added.
    managerGo->AddComponent<SnakeLevelManager>();
    // Every mode except VS_COMPUTER seats two people.
    const bool twoPeople = GameManager::levelMode != LevelMode::VS_COMPUTER;
    struct Seat {
        const char* name;
        const char* tag;
        const char* hex;
        const char* bodyPath;
        engine::Vector3 at;
        float turned;
        engine::Vector2 stickAt;
    };
    // The order matters: the index of a seat is also its index on the pad. Blue at 0 degrees sets
    // off upward and red at 180 downward.
    const Seat seats[] = {
        {kBlueName, kPlayer1Tag, kBlueHex, kBlueNodePath, kBlueStart, 0, kBlueJoystickPos},
        {kRedName, kPlayer2Tag, kRedHex, kRedNodePath, kRedStart, 180, kRedJoystickPos},
    };
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    int seatIndex = 0;
    for (const Seat& s : seats) {
        engine::GameObject* head = BuildHead(s.name, s.tag, s.hex, s.at, s.turned, managerGo->transform());
        auto* controller = head->AddComponent<SnakeController>();
        // The template is looked up by path, so it must be registered before the scene is built.
        controller->tailPrefab = engine::Templates::Get(s.bodyPath);
        controller->joystick = BuildJoystick(std::string("Joystick") + s.name, canvas->transform(), s.stickAt, s.hex);
        // Against the computer the second joystick is still built, but the pad does not get it and
        // the controller hides it in Reset.
        if (seatIndex == 0 || twoPeople) pad->SetJoystick(seatIndex, controller->joystick->transform()->GetComponent<engine::RectTransform>());
        ++seatIndex;
    }
}

}  // namespace

// The paths used here are the ones the seats name as bodyPath; a changed path must change in both
// places.
void RegisterSnake() {
    engine::Templates::Register(kBlueNodePath, [] { return BuildNode("BlueNode", kBlueBodyHex); });
    engine::Templates::Register(kRedNodePath, [] { return BuildNode("RedNode", kRedBodyHex); });
    engine::SceneRegistry::Register(kSceneName, BuildSnakeScene);
}

}  // namespace MultiplayerGames::Snake
