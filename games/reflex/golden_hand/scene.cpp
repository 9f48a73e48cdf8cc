/*
 * Builds the whole scene in code and wires it to GoldenHandManager, which holds the rules. The
 * builder makes camera, scoreboard, tap collider, table, piece, lid and light first, then fills
 * the manager's fields with references to them and with the scene's values. The registry gets the
 * builder under kSceneName. Positions fit together around the world origin, where the piece lies,
 * so a change to one distance usually needs another to follow.
 */
#include "games/reflex/golden_hand/scene.h"

#include <string>
#include <utility>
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
#include "games/reflex/common/ScoreChips.h"
#include "games/reflex/common/SushiTable.h"
#include "games/reflex/golden_hand/GoldenHandManager.h"
#include "games/reflex/golden_hand/LightGoldenHand.h"
#include "games/reflex/golden_hand/SceneValues.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::GoldenHandScene {

namespace {

// Makes an object without a parent, so the given position is a world position. It serves for the
// hands' parents, the pick points and the seat pad's zones.
engine::Transform* Point(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
}

// One hand: its object is the fingertip; the arm runs away from the table.
engine::Transform* Hand(const std::string& name, bool upper, engine::Color color) {
    // For the upper hand the parent is at y 2.5 and the hand 2 above it, so it rests at world y
    // 4.5. The manager's stroke goes to local y -2.5, which is world y 0, the middle of the piece.
    // Moving the parent without changing that stroke would make the hand stop beside the piece.
    engine::Transform* parent = Point(name + "Parent", {0, upper ? kHandParentY : -kHandParentY, 0});
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({0, upper ? kHandRestY : -kHandRestY, 0});
    engine::GameObject* arm = engine::GameObject::Create("Arm", go->transform());
    // Shifted outwards by half its length, 1.2, so the arm ends at the fingertip instead of being
    // centred on it.
    arm->transform()->SetLocalPosition({0, (upper ? 1.f : -1.f) * kHandLength / 2, 0});
    SceneKit::AddSprite(arm, SceneKit::WorldShape(engine::ShapeKind::Capsule, color, kHandLength, name + "/Arm", kHandOutline,
                                                  kHandWidth / kHandLength),
                        kHandOrder);
    // the golden palm at the fingertip, which takes the piece
    engine::GameObject* palm = engine::GameObject::Create("Palm", go->transform());
    // Drawn one step above the arm, which it overlaps at the fingertip.
    SceneKit::AddSprite(palm, SceneKit::WorldShape(engine::ShapeKind::Circle, kHandOutline, kPalmSize, "GoldenHand/Palm", color),
                        kHandOrder + 1);
    return go->transform();
}

void BuildGoldenHandScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera2D({.orthographicSize = kCameraOrthographicSize, .position = kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 260});
    UIScoreboard* scoreboard = WidgetScene::AddScoreboard(canvas->transform(), 2);
    // blue plays the upper half here: its score chip and the red one change places
    ScoreChips::PutBlueOnTop(scoreboard->transform());

    // taps on either half meet this collider; its hit point's y picks the side
    engine::GameObject* tapArea = engine::GameObject::Create("StickArea");
    tapArea->SetLayer(kStickLayer);
    // Centred on the origin and 40 units each way, so it covers far more than the 9 by 16 view and
    // a tap anywhere on screen meets it.
    tapArea->AddComponent<engine::BoxCollider>()->SetSize({40, 40, 0.1f});

    engine::GameObject* table = engine::GameObject::Create("Table");
    SceneKit::AddSprite(table, SceneKit::WorldShape(engine::ShapeKind::Circle, kTableColor, kTableRadius * 2, "GoldenHand/Table", kTableRim),
                        kTableOrder);
    engine::GameObject* storeGo = engine::GameObject::Create("SashimiStore", table->transform());
    auto* store = storeGo->AddComponent<SashimiStore>();
    store->sprites = SushiTable::Pictures(kPieceSize);
    // Has to be a direct child of the store: the manager takes a store without children as eaten
    // up and starts a new wave.
    engine::GameObject* piece = engine::GameObject::Create("Sushi", storeGo->transform());
    piece->SetLayer(kFoodLayer);
    // Takes the first picture, so the list from SushiTable::Pictures must not be empty.
    SceneKit::AddSprite(piece, store->sprites[0], kPieceOrder);
    piece->AddComponent<engine::SphereCollider>()->SetRadius(kPieceSize / 2);

    engine::GameObject* lid = engine::GameObject::Create("Lid");
    engine::ShapeSpec lidLook = SceneKit::WorldSpec(engine::ShapeKind::Circle, kLidColor, kLidSize, kLidRim);
    lidLook.label = "LID";
    SceneKit::AddSprite(lid, engine::Sprites::Shape(lidLook, "GoldenHand/Lid"), kLidOrder);

    engine::GameObject* light = engine::GameObject::Create("SwingingLight");
    light->transform()->SetPosition(kLightPosition);
    light->AddComponent<LightGoldenHand>();
    engine::GameObject* beam = engine::GameObject::Create("Beam", light->transform());
    // Half the beam's length from the light, so the beam turns about its end and not its middle.
    // With the light's angles of -310 to -210 degrees it points between 50 and 150 degrees
    // counter-clockwise from straight up, which is to the left, over the table.
    beam->transform()->SetLocalPosition({0, kBeamLength / 2, 0});
    beam->transform()->SetLocalEulerAngles({0, 0, 180});
    // The shape itself is white, and the tint and transparency come from the renderer's colour set
    // at the end of this statement.
    SceneKit::AddSprite(beam, SceneKit::WorldShape(engine::ShapeKind::Triangle, {1, 1, 1, 1}, kBeamLength, "GoldenHand/Beam",
                                                   engine::Color::clear(), 0.45f),
                        kBeamOrder)
        ->color = kBeamColor;

    // The fields below are filled after the component is added, but before its Start, which reads
    // the sticks, the piece and the camera. Those not set here keep the class defaults, such as
    // winScore 5 and delayNewWaveTime 2 s.
    auto* game = engine::GameObject::Create("GoldenHandManager")->AddComponent<GoldenHandManager>();
    // Must be on the manager's own object, because Start looks it up there with GetComponent. It
    // plays the catch; the foul sound has its own source.
    game->gameObject()->AddComponent<engine::AudioSource>()->SetClip(engine::AudioClip::Load(kGrabSoundPath));
    game->failAudio = engine::CreateAudioSource("FoulSound", game->transform(), kFoulSoundPath);
    game->camera = cam;
    // The objects take a layer index while the manager takes a bit mask: 8 becomes 256 and 9
    // becomes 512. Separate layers keep the search for a piece from finding the large tap
    // collider.
    game->stickLayer = 1 << kStickLayer;
    game->foodLayer = 1 << kFoodLayer;
    game->pickTime = kPickTime;
    game->pickArea = kPickArea;
    game->player1PickPosition = Point("Player1PickPosition", {0, kPickOffset, 0});
    game->player2PickPosition = Point("Player2PickPosition", {0, -kPickOffset, 0});
    game->spinTable = table->transform();
    game->p1Stick = {Hand("P1Hand", true, kBlueHandColor)};
    game->p2Stick = {Hand("P2Hand", false, kRedHandColor)};
    game->getFoodTime = kGetFoodTime;
    game->sushiFlyPos = kSushiFlyPos;
    game->sushiStore = storeGo->transform();
    game->sushis = {piece->transform()};
    game->minSpeed = kMinSpeed;
    game->lid = lid;

    // each seat's action key taps its own half: blue's the upper one here, red's the lower
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // The zones lie at y 4 and -4, well inside each half, and the manager looks only at the sign
    // of y to choose the hand.
    pad->AddZone(0, Point("BlueHalf", {0, kHalfMiddleY, 0})).AddZone(1, Point("RedHalf", {0, -kHalfMiddleY, 0}));
}

}  // namespace

void RegisterGoldenHand() { engine::SceneRegistry::Register(kSceneName, BuildGoldenHandScene); }

}  // namespace MultiplayerGames::GoldenHandScene
