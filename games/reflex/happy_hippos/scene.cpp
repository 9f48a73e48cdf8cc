#include "games/reflex/happy_hippos/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "games/reflex/happy_hippos/FoodGenerator.h"
#include "games/reflex/happy_hippos/HappyHipposLM.h"
#include "games/reflex/happy_hippos/HippoController.h"
#include "games/reflex/happy_hippos/SceneValues.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::HappyHippos {

namespace {

namespace SV = SceneValues;

engine::SpritePtr Picture(engine::ShapeKind kind, engine::Color fill, float units, const std::string& name,
                          const std::string& label = "", engine::Color outline = {0, 0, 0, 0}) {
    engine::ShapeSpec s;
    s.kind = kind;
    s.color = fill;
    s.unitsHigh = units;
    s.label = label;
    s.outline = outline;
    return engine::Sprites::Shape(s, name);
}

engine::SpriteRenderer* Draw(engine::GameObject* go, engine::SpritePtr sprite, int order) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

engine::GameObject* BuildBall(const std::string& name, const std::string& tag, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    Draw(go, Picture(engine::ShapeKind::Circle, color, SV::kBallRadius * 2, "HappyHippos/" + name, "",
                     {0.05f, 0.1f, 0.15f, 1}),
         SV::kBallOrder);
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kBallRadius);
    c->SetSharedMaterial({0, 1});
    return go;
}

engine::GameObject* BuildNotifier(const std::string& name, engine::Color color, const std::string& text) {
    engine::GameObject* go = engine::GameObject::Create(name);
    Draw(go, Picture(engine::ShapeKind::Circle, color, SV::kNotifierSize, "HappyHippos/" + name, text,
                     {1, 1, 1, 1}),
         SV::kNotifierOrder);
    return go;
}

engine::GameObject* Block(const std::string& name, engine::Vector3 at, engine::Vector2 size, engine::Color color,
                          int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* sr = Draw(go, Picture(engine::ShapeKind::Rectangle, color, 1, "HappyHippos/" + name), order);
    engine::Vector3 s = sr->sprite->bounds().size();
    go->transform()->SetLocalScale({size.x / s.x, size.y / s.y, 1});
    return go;
}

void Wall(const std::string& name, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject* go = Block(name, at, size, SV::kWallColor, SV::kWallOrder);
    go->AddComponent<engine::BoxCollider2D>()->SetSharedMaterial({0, 1});
}

HippoController* Hippo(const std::string& name, bool top, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (top) go->SetTag("Player2");
    go->transform()->SetPosition({0, top ? SV::kHippoY : -SV::kHippoY, 0});
    // the top hippo faces down the pond: it lunges along its own up axis
    go->transform()->SetEulerAngles({0, 0, top ? 180.f : 0.f});
    const float d = SV::kHippoRadius * 2;
    engine::Color outline{0.08f, 0.08f, 0.12f, 1};
    Draw(go, Picture(engine::ShapeKind::Circle, color, d, name + "/Normal", "", outline), SV::kHippoOrder);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kHippoRadius);
    engine::GameObject* flash = engine::GameObject::Create("Flash", go->transform());
    Draw(flash, Picture(engine::ShapeKind::Ring, {1, 1, 1, 1}, d * 1.15f, "HappyHippos/Flash"), SV::kFlashOrder);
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
        part->transform()->SetLocalPosition(f.at);
        Draw(part, Picture(engine::ShapeKind::Circle, f.color, f.size, name + "/" + f.name, "", outline), SV::kHippoOrder + 1);
    }
    auto* hippo = go->AddComponent<HippoController>();
    // the open mouth: a paler hide ringed in pink
    hippo->aggressiveSprite = Picture(engine::ShapeKind::Circle, color * 0.6f + engine::Color(0.4f, 0.4f, 0.4f, 0.4f), d,
                                      name + "/Aggressive", "", {1, 0.45f, 0.6f, 1});
    hippo->popSound = engine::CreateAudioSource("PopSound", go->transform(), SV::kPopSoundPath);
    hippo->waterSound = engine::CreateAudioSource("WaterSound", go->transform(), SV::kWaterSoundPath);
    return hippo;
}

// Each seat's action key taps the middle of its own half.
void SeatTaps() {
    float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    engine::SeatKeys::SetLayout(0, {{{{w * 0.5f, h * 0.25f}, engine::SeatKey::Action}}});
    engine::SeatKeys::SetLayout(1, {{{{w * 0.5f, h * 0.75f}, engine::SeatKey::Action}}});
}

void BuildHappyHipposScene(engine::Scene&) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(SV::kCameraPosition);
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->fitWidthAspect = WidgetScene::kReferenceAspect;
    cam->orthographic = true;
    cam->orthographicSize = SV::kCameraOrthographicSize;
    cam->backgroundColor = SV::kWaterColor;

    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
    WidgetScene::KeepReferenceWidth(canvas);
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    const float w = SV::kPondHalfWidth, h = SV::kPondHalfHeight, t = SV::kWallThickness;
    Wall("LeftWall", {-w - t / 2, 0, 0}, {t, 2 * h + 2 * t});
    Wall("RightWall", {w + t / 2, 0, 0}, {t, 2 * h + 2 * t});
    Wall("BottomWall", {0, -h - t / 2, 0}, {2 * w + 2 * t, t});
    Wall("TopWall", {0, h + t / 2, 0}, {2 * w + 2 * t, t});

    auto* lm = engine::GameObject::Create("HappyHipposLM")->AddComponent<HappyHipposLM>();
    lm->blueNotifier = engine::Templates::Get(SV::kBlueNotifierPath);
    lm->redNotifier = engine::Templates::Get(SV::kRedNotifierPath);
    lm->p1GreyNotifier = engine::Templates::Get(SV::kP1GreyNotifierPath);
    lm->p2GreyNotifier = engine::Templates::Get(SV::kP2GreyNotifierPath);

    Hippo("BlueHippo", false, SV::kBlueHippoColor);
    Hippo("RedHippo", true, SV::kRedHippoColor);

    engine::GameObject* genGo = engine::GameObject::Create("FoodGenerator");
    auto* gen = genGo->AddComponent<FoodGenerator>();
    gen->blueFood = engine::Templates::Get(SV::kBlueFoodPath);
    gen->redFood = engine::Templates::Get(SV::kRedFoodPath);
    engine::GameObject* left = engine::GameObject::Create("LeftGun", genGo->transform());
    left->transform()->SetPosition({-SV::kGunX, 0, 0});
    Draw(left, Picture(engine::ShapeKind::Circle, {0.95f, 0.8f, 0.3f, 1}, 0.6f, "HappyHippos/Gun", "", {0.4f, 0.3f, 0.1f, 1}),
         SV::kWallOrder);
    engine::GameObject* right = engine::GameObject::Create("RightGun", genGo->transform());
    right->transform()->SetPosition({SV::kGunX, 0, 0});
    Draw(right, Picture(engine::ShapeKind::Circle, {0.95f, 0.8f, 0.3f, 1}, 0.6f, "HappyHippos/Gun", "", {0.4f, 0.3f, 0.1f, 1}),
         SV::kWallOrder);
    gen->leftGun = left->transform();
    gen->rightGun = right->transform();

    SeatTaps();
}

}  // namespace

void RegisterHappyHippos() {
    engine::Templates::Register(SV::kBlueFoodPath, [] { return BuildBall("BlueFood", "Blue", SV::kBlueBallColor); });
    engine::Templates::Register(SV::kRedFoodPath, [] { return BuildBall("RedFood", "Red", SV::kRedBallColor); });
    engine::Templates::Register(SV::kBlueNotifierPath, [] { return BuildNotifier("BlueNotifier", SV::kBlueBallColor, "+2"); });
    engine::Templates::Register(SV::kRedNotifierPath, [] { return BuildNotifier("RedNotifier", SV::kRedBallColor, "+2"); });
    engine::Templates::Register(SV::kP1GreyNotifierPath, [] { return BuildNotifier("P1GreyNotifier", SV::kGreyColor, "-1"); });
    engine::Templates::Register(SV::kP2GreyNotifierPath, [] { return BuildNotifier("P2GreyNotifier", SV::kGreyColor, "-1"); });
    engine::SceneRegistry::Register(SV::kSceneName, BuildHappyHipposScene);
}

}  // namespace MultiplayerGames::HappyHippos
