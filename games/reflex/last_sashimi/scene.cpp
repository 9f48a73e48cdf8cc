#include "games/reflex/last_sashimi/scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "games/reflex/common/SashimiStore.h"
#include "games/reflex/last_sashimi/LastSashimi.h"
#include "games/reflex/last_sashimi/SceneValues.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::LastSashimiScene {

namespace {

engine::SpritePtr Picture(engine::ShapeKind kind, engine::Color fill, float units, const std::string& name,
                          float aspect = 1, const std::string& label = "", engine::Color outline = {0, 0, 0, 0}) {
    engine::ShapeSpec s;
    s.kind = kind;
    s.color = fill;
    s.unitsHigh = units;
    s.aspect = aspect;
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

// The store's pictures: nigiri and maki of a few kinds.
std::vector<engine::SpritePtr> SushiPictures() {
    struct Kind {
        const char* name;
        engine::Color fill;
    } kinds[] = {{"Salmon", {0.98f, 0.55f, 0.35f, 1}},
                 {"Tuna", {0.85f, 0.2f, 0.28f, 1}},
                 {"Egg", {0.98f, 0.85f, 0.3f, 1}},
                 {"Maki", {0.12f, 0.25f, 0.15f, 1}}};
    std::vector<engine::SpritePtr> out;
    for (const Kind& k : kinds)
        out.push_back(Picture(engine::ShapeKind::RoundedRectangle, k.fill, kPieceSize, std::string("Sushi/") + k.name,
                              1.3f, "", {1, 1, 1, 1}));
    return out;
}

engine::Transform* Point(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
}

// One chopstick: its object is the tip; the stick runs away from the table.
engine::Transform* Chopstick(const std::string& name, engine::Transform* holder, float restX, bool upper) {
    engine::GameObject* go = engine::GameObject::Create(name, holder);
    go->transform()->SetLocalPosition({restX, upper ? kStickRestY : -kStickRestY, 0});
    engine::GameObject* stick = engine::GameObject::Create("Stick", go->transform());
    stick->transform()->SetLocalPosition({0, (upper ? 1.f : -1.f) * kStickLength / 2, 0});
    Draw(stick, Picture(engine::ShapeKind::Capsule, kStickColor, kStickLength, "LastSashimi/Chopstick",
                        kStickWidth / kStickLength, "", kStickOutline),
         kStickOrder);
    return go->transform();
}

void BuildLastSashimiScene(engine::Scene&) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(kCameraPosition);
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->fitWidthAspect = WidgetScene::kReferenceAspect;
    cam->orthographic = true;
    cam->orthographicSize = kCameraOrthographicSize;
    cam->backgroundColor = kBackgroundColor;

    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
    WidgetScene::KeepReferenceWidth(canvas);
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    // taps on either half meet this collider; its hit point's y picks the side
    engine::GameObject* tapArea = engine::GameObject::Create("StickArea");
    tapArea->SetLayer(kStickLayer);
    tapArea->AddComponent<engine::BoxCollider>()->SetSize({40, 40, 0.1f});

    engine::GameObject* table = engine::GameObject::Create("SpinTable");
    Draw(table, Picture(engine::ShapeKind::Circle, kTableColor, kTableRadius * 2, "LastSashimi/Table", 1, "",
                        {0.45f, 0.3f, 0.18f, 1}),
         kTableOrder);
    engine::GameObject* storeGo = engine::GameObject::Create("SashimiStore", table->transform());
    auto* store = storeGo->AddComponent<SashimiStore>();
    store->sprites = SushiPictures();

    auto* game = engine::GameObject::Create("LastSashimi")->AddComponent<LastSashimi>();
    game->gameObject()->AddComponent<engine::AudioSource>()->SetClip(engine::AudioClip::Load(kGrabSoundPath));
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* piece = engine::GameObject::Create("Sushi " + std::to_string(i), storeGo->transform());
        const float a = static_cast<float>(i) * 3.14159265f / 2;
        piece->transform()->SetLocalPosition({kPieceRing * std::cos(a), kPieceRing * std::sin(a), 0});
        piece->SetLayer(kFoodLayer);
        Draw(piece, store->sprites[static_cast<size_t>(i)], kPieceOrder);
        piece->AddComponent<engine::SphereCollider>()->SetRadius(kPieceSize / 2);
        game->sushis[static_cast<size_t>(i)] = piece->transform();
    }

    engine::Transform* upperHolder = Point("P1Sticks", {0, kHolderY, 0});
    engine::Transform* lowerHolder = Point("P2Sticks", {0, -kHolderY, 0});
    game->p1Stick = {Chopstick("P1Stick 0", upperHolder, -kStickRestX, true), Chopstick("P1Stick 1", upperHolder, kStickRestX, true)};
    game->p2Stick = {Chopstick("P2Stick 0", lowerHolder, -kStickRestX, false), Chopstick("P2Stick 1", lowerHolder, kStickRestX, false)};

    game->stickLayer = 1 << kStickLayer;
    game->foodLayer = 1 << kFoodLayer;
    game->pickTime = kPickTime;
    game->pickArea = kPickArea;
    game->player1PickPosition = Point("Player1PickPosition", {0, kPieceRing, 0});
    game->player2PickPosition = Point("Player2PickPosition", {0, -kPieceRing, 0});
    game->trigerToGetFood = Point("TrigerToGetFood", TriggerPoint());
    game->spinTable = table->transform();
    game->spinTableSpeed = kSpinTableSpeed;
    game->getFoodTime = kGetFoodTime;
    game->sushiFlyPos = kSushiFlyPos;
    game->sushiStore = storeGo->transform();
    game->delayNewWaveTime = kDelayNewWaveTime;
    game->minSpeed = kMinSpeed;

    // each seat's action key taps its own half: blue the lower, red the upper
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    engine::SeatKeys::SetLayout(0, {{{{w * 0.5f, h * 0.25f}, engine::SeatKey::Action}}});
    engine::SeatKeys::SetLayout(1, {{{{w * 0.5f, h * 0.75f}, engine::SeatKey::Action}}});
}

}  // namespace

void RegisterLastSashimi() { engine::SceneRegistry::Register(kSceneName, BuildLastSashimiScene); }

}  // namespace MultiplayerGames::LastSashimiScene
