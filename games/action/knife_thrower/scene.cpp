/*
 * Builds the knife duel's scene from code and registers it along with one template per fruit. The
 * scene builder looks the fruits up by the same paths they were registered under, so registration
 * must come before the scene is built. The two knives are made differently: they are inactive
 * objects inside the scene, grouped under one parent and handed to the level controller as
 * prefabs. The builder also lays down the points that the seats' keys press.
 */
#include "games/action/knife_thrower/scene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "games/action/knife_thrower/FruitController.h"
#include "games/action/knife_thrower/Knife.h"
#include "games/action/knife_thrower/KnifeThrowerLevelController.h"
#include "games/action/knife_thrower/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::KnifeThrower {

namespace {

struct FruitLook {
    const char* path;
    const char* fill;
    const char* rim;
};
// three fruits, told apart by colour
constexpr FruitLook kFruits[] = {
    {"KnifeThrower/Fruit/Apple", "D94040", "7A1E1E"},
    {"KnifeThrower/Fruit/Orange", "F29A2E", "8A5210"},
    {"KnifeThrower/Fruit/Melon", "6BBF59", "2F6B24"},
};

engine::Color Hex(const char* hex) { return SceneKit::HexColor(hex, engine::Color::white(), kSceneName); }

engine::GameObject* BuildFruit(const FruitLook& look) {
    // The object is named after the last part of its path: "KnifeThrower/Fruit/Apple" gives
    // "Apple". Without a slash, rfind's npos plus one wraps to 0 and the whole path is kept.
    engine::GameObject* go = engine::GameObject::Create(std::string(look.path).substr(std::string(look.path).rfind('/') + 1));
    go->SetTag(kFruitTag);
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, Hex(look.fill), kFruitSize, look.path, Hex(look.rim)),
                        kFruitOrder);
    // turned by its body, never falling
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // kFruitSize is a diameter, so 2.6 gives a radius of 1.3.
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(kFruitSize / 2);
    go->AddComponent<FruitController>();
    return go;
}

// A knife template, pointing up (a red copy is turned half round): blade and handle in the
// seat's colour, a trigger the length of the knife, a body without gravity until a bounce.
engine::GameObject* BuildKnife(const char* name, const char* colourHex, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetTag(kKnifeTag);
    // The length sets the shape's size, and the last argument is the width as a share of it: 0.2 /
    // 1.3, about 0.15.
    engine::ShapeSpec look = SceneKit::WorldSpec(engine::ShapeKind::Capsule, Hex(colourHex), kKnifeLength, Hex(kBladeHex),
                                                 kKnifeWidth / kKnifeLength);
    SceneKit::AddSprite(go, engine::Sprites::Shape(look, std::string("KnifeThrower/") + name), kKnifeOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kKnifeWidth, kKnifeLength});
    // A trigger reports what it touches without being pushed by it, so sticking and bouncing are
    // left to code.
    box->SetIsTrigger(true);
    auto* knife = go->AddComponent<Knife>();
    knife->templateBodyType = engine::RigidbodyType2D::Dynamic;
    // Repeats the gravity scale given to the body above; change the two together.
    knife->templateGravityScale = 0;
    go->SetActive(false);
    return go;
}

// An empty object on the centre line, there only for its position.
engine::Transform* Zone(const std::string& name, float y) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, y, 0});
    return go->transform();
}

void BuildKnifeThrowerScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = Hex(kBackgroundHex), .orthographicSize = kCameraOrthographicSize});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 400});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    WidgetScene::AddPlayersTurn(canvas->transform());

    engine::GameObject* managerGo = engine::GameObject::Create(kManagerName);
    auto* manager = managerGo->AddComponent<KnifeThrowerLevelController>();
    manager->audioSource = engine::CreateAudioSource("ThrowSound", managerGo->transform(), kThrowSoundPath);
    engine::GameObject* templates = engine::GameObject::Create("KnifeTemplates");
    manager->blueKnifePrefab = BuildKnife(kBlueKnifeName, kBlueHex, templates->transform());
    manager->redKnifePrefab = BuildKnife(kRedKnifeName, kRedHex, templates->transform());
    // Same table and same paths as in RegisterKnifeThrower, so a fruit added to kFruits is both
    // registered and put in play here.
    for (const FruitLook& f : kFruits) manager->fruits.push_back(engine::Templates::Get(f.path));

    // each seat's action key holds a finger on its own half; the computer's seat has none
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // At y -3.5 this lies on blue's throwing side, the lower half that ThrowerAt gives to blue.
    pad->AddZone(0, Zone("BlueHalf", -kKnifeStartY));
    // The mode is read while the scene is being built, so it must be set before loading. ThrowerAt
    // likewise refuses the upper half unless two people play.
    if (GameManager::levelMode == LevelMode::TWO_PLAYER) pad->AddZone(1, Zone("RedHalf", kKnifeStartY));
}

}  // namespace

void RegisterKnifeThrower() {
    // The capture copies the entry's three pointers, which point at string literals, so the
    // builder stays valid after the loop has ended.
    for (const FruitLook& f : kFruits) engine::Templates::Register(f.path, [f] { return BuildFruit(f); });
    engine::SceneRegistry::Register(kSceneName, BuildKnifeThrowerScene);
}

}  // namespace MultiplayerGames::KnifeThrower
