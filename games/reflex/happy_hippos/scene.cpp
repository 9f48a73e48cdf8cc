/*
 * Builds the pond scene and the templates its pools are filled from. RegisterHappyHippos ties
 * template paths and the scene name to builder functions; BuildHappyHipposScene then looks the
 * templates up by the same paths and hands them to the level manager and the food generator. The
 * helpers above it make balls, pop-ups, walls and hippos from generated shapes. Tags and child
 * order set here are read by the components, so they must stay in step with HippoController.
 */
#include "games/reflex/happy_hippos/scene.h"

#include <string>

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
#include "games/reflex/happy_hippos/FoodGenerator.h"
#include "games/reflex/happy_hippos/HappyHipposLM.h"
#include "games/reflex/happy_hippos/HippoController.h"
#include "games/reflex/happy_hippos/SceneValues.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::HappyHippos {

namespace {

namespace SV = SceneValues;

// The tag decides whose ball this is: HippoController compares it with "Red" and "Blue" and
// ignores other objects.
engine::GameObject* BuildBall(const std::string& name, const std::string& tag, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, color, SV::kBallRadius * 2, "HappyHippos/" + name,
                                                 {0.05f, 0.1f, 0.15f, 1}),
                        SV::kBallOrder);
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    // Without gravity a ball keeps the velocity ShowFood gave it until it hits something.
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kBallRadius);
    // Zero friction and full bounce, the same material the walls use, so that a ball does not slow
    // down at a wall.
    c->SetSharedMaterial({0, 1});
    return go;
}

// The label is drawn into the sprite, so a pop-up shows a fixed text and each score change needs
// its own template.
engine::GameObject* BuildNotifier(const std::string& name, engine::Color color, const std::string& text) {
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::ShapeSpec spec = SceneKit::WorldSpec(engine::ShapeKind::Circle, color, SV::kNotifierSize, {1, 1, 1, 1});
    spec.label = text;
    SceneKit::AddSprite(go, engine::Sprites::Shape(spec, "HappyHippos/" + name), SV::kNotifierOrder);
    return go;
}

engine::GameObject* Block(const std::string& name, engine::Vector3 at, engine::Vector2 size, engine::Color color,
                          int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* sr = SceneKit::AddShape(go, engine::ShapeKind::Rectangle, color, 1, order, "HappyHippos/" + name);
    // The sprite's real size is measured and divided out, so the block ends up exactly as large as
    // asked: a sprite 2 units wide would get a scale of 0.6 for a width of 1.2.
    engine::Vector3 s = sr->sprite->bounds().size();
    go->transform()->SetLocalScale({size.x / s.x, size.y / s.y, 1});
    return go;
}

void Wall(const std::string& name, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject* go = Block(name, at, size, SV::kWallColor, SV::kWallOrder);
    go->AddComponent<engine::BoxCollider2D>()->SetSharedMaterial({0, 1});
}

engine::Transform* Point(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
}

HippoController* Hippo(const std::string& name, bool top, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // HippoController::Start derives isPlayer2 from this tag; the bottom hippo needs none.
    if (top) go->SetTag("Player2");
    go->transform()->SetPosition({0, top ? SV::kHippoY : -SV::kHippoY, 0});
    // the top hippo faces down the pond: it lunges along its own up axis
    go->transform()->SetEulerAngles({0, 0, top ? 180.f : 0.f});
    const float d = SV::kHippoRadius * 2;
    engine::Color outline{0.08f, 0.08f, 0.12f, 1};
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, color, d, name + "/Normal", outline), SV::kHippoOrder);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kHippoRadius);
    // The flash has to be the first child: HippoController::Start takes child 0 as the renderer it
    // fades in and out. Creating a face part or a sound before it would make that object flash
    // instead.
    engine::GameObject* flash = engine::GameObject::Create("Flash", go->transform());
    SceneKit::AddShape(flash, engine::ShapeKind::Ring, {1, 1, 1, 1}, d * 1.15f, SV::kFlashOrder, "HappyHippos/Flash");
    // a hippo's face: ears and eyes at the back, nostrils at the front of the snout
    struct Feature {
        const char* name;
        engine::Vector3 at;
        float size;
        engine::Color color;
    } features[] = {{"LeftEar", {-0.55f, -0.55f, 0}, 0.4f, color},
                    {"RightEar", {0.55f, -0.55f, 0}, 0.4f, color},
                    {"LeftEye", {-0.35f, -0.15f, 0}, 0.32f, {1, 1, 1, 1}},
                    {"RightEye", {0.35f, -0.15f, 0}, 0.32f, {1, 1, 1, 1}},
                    {"LeftNostril", {-0.22f, 0.5f, 0}, 0.18f, outline},
                    {"RightNostril", {0.22f, 0.5f, 0}, 0.18f, outline}};
    for (const Feature& f : features) {
        engine::GameObject* part = engine::GameObject::Create(f.name, go->transform());
        // Positions are local, so the face turns with the hippo: the nostrils at y 0.5 point up
        // the pond for the bottom hippo and down it for the top one.
        part->transform()->SetLocalPosition(f.at);
        SceneKit::AddSprite(part, SceneKit::WorldShape(engine::ShapeKind::Circle, f.color, f.size, name + "/" + f.name, outline),
                            SV::kHippoOrder + 1);
    }
    // The normal sprite is picked up from the renderer in Start, but the open mouth has to be
    // given here. Its colour is 0.6 of the hide plus 0.4 in each channel, so the blue hippo's red
    // channel goes from 0.25 to 0.55 and alpha stays at 1.
    auto* hippo = go->AddComponent<HippoController>();
    // the open mouth: a paler hide ringed in pink
    hippo->aggressiveSprite = SceneKit::WorldShape(engine::ShapeKind::Circle, color * 0.6f + engine::Color(0.4f, 0.4f, 0.4f, 0.4f),
                                                   d, name + "/Aggressive", {1, 0.45f, 0.6f, 1});
    hippo->popSound = engine::CreateAudioSource("PopSound", go->transform(), SV::kPopSoundPath);
    hippo->waterSound = engine::CreateAudioSource("WaterSound", go->transform(), SV::kWaterSoundPath);
    return hippo;
}

void BuildHappyHipposScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kWaterColor, .orthographicSize = SV::kCameraOrthographicSize,
                            .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 300, .nextGameScale = 0.45f, .pauseX = 62, .nextGameX = 62});
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    // With w = 3.4 and t = 1.2 the left wall is centred at x = -4.0 and covers -4.6 to -3.4, so
    // its inner face lies exactly on the pond's edge. Adding 2 * t to the lengths makes the walls
    // overlap at the corners and leaves no gap for a ball.
    const float w = SV::kPondHalfWidth, h = SV::kPondHalfHeight, t = SV::kWallThickness;
    Wall("LeftWall", {-w - t / 2, 0, 0}, {t, 2 * h + 2 * t});
    Wall("RightWall", {w + t / 2, 0, 0}, {t, 2 * h + 2 * t});
    Wall("BottomWall", {0, -h - t / 2, 0}, {2 * w + 2 * t, t});
    Wall("TopWall", {0, h + t / 2, 0}, {2 * w + 2 * t, t});

    auto* lm = engine::GameObject::Create("HappyHipposLM")->AddComponent<HappyHipposLM>();
    // The manager fills its pools from these four templates in Start, so they are assigned while
    // the scene is being built.
    lm->blueNotifier = engine::Templates::Get(SV::kBlueNotifierPath);
    lm->redNotifier = engine::Templates::Get(SV::kRedNotifierPath);
    lm->p1GreyNotifier = engine::Templates::Get(SV::kP1GreyNotifierPath);
    lm->p2GreyNotifier = engine::Templates::Get(SV::kP2GreyNotifierPath);

    Hippo("BlueHippo", false, SV::kBlueHippoColor);
    Hippo("RedHippo", true, SV::kRedHippoColor);

    // The guns are children of the generator's object, which is also the parent
    // FoodGenerator::Start gives to the pooled balls.
    engine::GameObject* genGo = engine::GameObject::Create("FoodGenerator");
    auto* gen = genGo->AddComponent<FoodGenerator>();
    gen->blueFood = engine::Templates::Get(SV::kBlueFoodPath);
    gen->redFood = engine::Templates::Get(SV::kRedFoodPath);
    engine::GameObject* left = engine::GameObject::Create("LeftGun", genGo->transform());
    left->transform()->SetPosition({-SV::kGunX, 0, 0});
    SceneKit::AddSprite(left, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kGunColor, 0.6f, "HappyHippos/Gun", SV::kGunOutline),
                        SV::kWallOrder);
    engine::GameObject* right = engine::GameObject::Create("RightGun", genGo->transform());
    right->transform()->SetPosition({SV::kGunX, 0, 0});
    SceneKit::AddSprite(right, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kGunColor, 0.6f, "HappyHippos/Gun", SV::kGunOutline),
                        SV::kWallOrder);
    // ShowFood reads these two transforms for a ball's starting point; with one unset, the ball
    // would start from wherever it last was.
    gen->leftGun = left->transform();
    gen->rightGun = right->transform();

    // each seat's action key taps the middle of its own half: blue the bottom, red the top
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    pad->AddZone(0, Point("BlueHalf", {0, -SV::kHalfMiddleY, 0})).AddZone(1, Point("RedHalf", {0, SV::kHalfMiddleY, 0}));
}

}  // namespace

void RegisterHappyHippos() {
    engine::Templates::Register(SV::kBlueFoodPath, [] { return BuildBall("BlueFood", "Blue", SV::kBlueBallColor); });
    engine::Templates::Register(SV::kRedFoodPath, [] { return BuildBall("RedFood", "Red", SV::kRedBallColor); });
    // The texts repeat the amounts HippoController passes to IncreaseTheScore, 2 for an own ball
    // and -1 for a wrong one. Changing a rule there means changing the label here.
    engine::Templates::Register(SV::kBlueNotifierPath, [] { return BuildNotifier("BlueNotifier", SV::kBlueBallColor, "+2"); });
    engine::Templates::Register(SV::kRedNotifierPath, [] { return BuildNotifier("RedNotifier", SV::kRedBallColor, "+2"); });
    engine::Templates::Register(SV::kP1GreyNotifierPath, [] { return BuildNotifier("P1GreyNotifier", SV::kGreyColor, "-1"); });
    engine::Templates::Register(SV::kP2GreyNotifierPath, [] { return BuildNotifier("P2GreyNotifier", SV::kGreyColor, "-1"); });
    engine::SceneRegistry::Register(SV::kSceneName, BuildHappyHipposScene);
}

}  // namespace MultiplayerGames::HappyHippos
