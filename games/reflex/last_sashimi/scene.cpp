/*
 * Builds the last sashimi scene: the camera and canvas, the tap collider, the table with its four
 * pieces, both pairs of chopsticks and the points the game steers by. The pieces hang below the
 * table and turn with it, while the sticks, pick points and trigger point are objects outside it
 * and keep their places. The builder fills in the LastSashimi component with object references,
 * layer masks and timings. RegisterLastSashimi ties the builder to the scene name.
 */
#include "games/reflex/last_sashimi/scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/common/SashimiStore.h"
#include "games/reflex/common/SushiTable.h"
#include "games/reflex/last_sashimi/LastSashimi.h"
#include "games/reflex/last_sashimi/SceneValues.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::LastSashimiScene {

namespace {

engine::Transform* Point(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
}

// One chopstick: its object is the tip; the stick runs away from the table.
engine::Transform* Chopstick(const std::string& name, engine::Transform* holder, float restX, bool upper) {
    engine::GameObject* go = engine::GameObject::Create(name, holder);
    // With the holders at y 3 and -3 the tips rest at y 4 and -4, which is 2.2 units outside the
    // pick points at y 1.8 and -1.8.
    go->transform()->SetLocalPosition({restX, upper ? kStickRestY : -kStickRestY, 0});
    engine::GameObject* stick = engine::GameObject::Create("Stick", go->transform());
    // Shifted by half its length, 1.3 units, so that the near end of the picture, not its middle,
    // lies on the tip object the game moves.
    stick->transform()->SetLocalPosition({0, (upper ? 1.f : -1.f) * kStickLength / 2, 0});
    SceneKit::AddSprite(stick, SceneKit::WorldShape(engine::ShapeKind::Capsule, kStickColor, kStickLength, "LastSashimi/Chopstick",
                                                    kStickOutline, kStickWidth / kStickLength),
                        kStickOrder);
    return go->transform();
}

void BuildLastSashimiScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = kBackgroundColor, .orthographicSize = kCameraOrthographicSize, .position = kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 300});
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    // taps on either half meet this collider; its hit point's y picks the side
    engine::GameObject* tapArea = engine::GameObject::Create("StickArea");
    tapArea->SetLayer(kStickLayer);
    // The view is 16 units high, so a width of 40 still fills windows up to 2.5 times as wide as
    // high.
    tapArea->AddComponent<engine::BoxCollider>()->SetSize({40, 40, 0.1f});

    engine::GameObject* table = engine::GameObject::Create("SpinTable");
    SceneKit::AddSprite(table, SceneKit::WorldShape(engine::ShapeKind::Circle, kTableColor, kTableRadius * 2, "LastSashimi/Table", kTableRim),
                        kTableOrder);
    // The store sits at the table's centre, so the pieces' local positions below are measured from
    // that centre.
    engine::GameObject* storeGo = engine::GameObject::Create("SashimiStore", table->transform());
    auto* store = storeGo->AddComponent<SashimiStore>();
    // Set before the loop, which reads entries 0 to 3 for the pieces' pictures.
    store->sprites = SushiTable::Pictures(kPieceSize);

    auto* game = engine::GameObject::Create("LastSashimi")->AddComponent<LastSashimi>();
    game->gameObject()->AddComponent<engine::AudioSource>()->SetClip(engine::AudioClip::Load(kGrabSoundPath));
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* piece = engine::GameObject::Create("Sushi " + std::to_string(i), storeGo->transform());
        // Steps of 90 degrees: i from 0 to 3 puts the pieces at (1.8, 0), (0, 1.8), (-1.8, 0) and
        // (0, -1.8).
        const float a = static_cast<float>(i) * 3.14159265f / 2;
        piece->transform()->SetLocalPosition({kPieceRing * std::cos(a), kPieceRing * std::sin(a), 0});
        piece->SetLayer(kFoodLayer);
        SceneKit::AddSprite(piece, store->sprites[static_cast<size_t>(i)], kPieceOrder);
        piece->AddComponent<engine::SphereCollider>()->SetRadius(kPieceSize / 2);
        game->sushis[static_cast<size_t>(i)] = piece->transform();
    }

    engine::Transform* upperHolder = Point("P1Sticks", {0, kHolderY, 0});
    engine::Transform* lowerHolder = Point("P2Sticks", {0, -kHolderY, 0});
    game->p1Stick = {Chopstick("P1Stick 0", upperHolder, -kStickRestX, true), Chopstick("P1Stick 1", upperHolder, kStickRestX, true)};
    game->p2Stick = {Chopstick("P2Stick 0", lowerHolder, -kStickRestX, false), Chopstick("P2Stick 1", lowerHolder, kStickRestX, false)};

    // These are bit masks, not layer numbers: layer 8 becomes 256 and layer 9 becomes 512. A plain
    // 8 here would select layer 3.
    game->stickLayer = 1 << kStickLayer;
    game->foodLayer = 1 << kFoodLayer;
    game->pickTime = kPickTime;
    game->pickArea = kPickArea;
    game->player1PickPosition = Point("Player1PickPosition", {0, kPieceRing, 0});
    game->player2PickPosition = Point("Player2PickPosition", {0, -kPieceRing, 0});
    // The lead is 90 degrees a second times 0.125 s, or 11.25 degrees, so the point lies at 78.75
    // degrees, just right of the upper pick point.
    game->trigerToGetFood = Point("TrigerToGetFood", TriggerPoint());
    game->spinTable = table->transform();
    game->spinTableSpeed = kSpinTableSpeed;
    game->getFoodTime = kGetFoodTime;
    game->sushiFlyPos = kSushiFlyPos;
    game->sushiStore = storeGo->transform();
    game->delayNewWaveTime = kDelayNewWaveTime;
    game->minSpeed = kMinSpeed;

    // each seat's action key taps its own half: blue the lower, red the upper
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // The pad's seat 0 is the lower half, while the game's player 1 fields above belong to the
    // upper one; keep the two numberings apart.
    pad->AddZone(0, Point("BlueHalf", {0, -kHalfMiddleY, 0})).AddZone(1, Point("RedHalf", {0, kHalfMiddleY, 0}));
}

}  // namespace

void RegisterLastSashimi() { engine::SceneRegistry::Register(kSceneName, BuildLastSashimiScene); }

}  // namespace MultiplayerGames::LastSashimiScene
