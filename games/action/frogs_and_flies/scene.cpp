/*
 * Builds the pond in code. RegisterFrogsAndFlies hands the engine a builder for each dragonfly
 * kind and one for the scene. The scene builder sets up the camera, canvas, scoreboard and waves,
 * then the manager, the two pads with their frogs, the dragonfly generator and the touch zones.
 * The generator gets its dragonflies by the paths they were registered under, so registration has
 * to come before the scene is built.
 */
#include "games/action/frogs_and_flies/scene.h"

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
#include "games/action/common/FrogsPond.h"
#include "games/action/common/Wave.h"
#include "games/action/frogs_and_flies/Dragonfly.h"
#include "games/action/frogs_and_flies/FrogsAndFliesLM.h"
#include "games/action/frogs_and_flies/Hunter.h"
#include "games/action/frogs_and_flies/Lentil.h"
#include "games/action/frogs_and_flies/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::FrogsAndFlies {

namespace {

using engine::Color;
using engine::ShapeKind;

using FrogsCommon::Child;

// A dragonfly facing up: wings across a body, a trigger the tongues catch it by.
engine::GameObject* BuildDragonfly(int kind) {
    // The kind indexes the tables of lengths, colours and rewards, so a further kind needs an
    // entry in each of them, as well as a path and another pass of the loop in
    // RegisterFrogsAndFlies.
    const size_t k = static_cast<size_t>(kind);
    engine::GameObject* go = engine::GameObject::Create(kind == 0 ? "BigDragonfly" : "Dragonfly");
    go->SetTag(kBaitTag);
    const float l = kDragonflyLengths[k];
    // The wings sit 12% of the body's length above the centre, toward the head, and one order
    // below the body so that it covers their middle.
    SceneKit::AddSprite(Child("Wings", go->transform(), {0, l * 0.12f, 0}),
                        SceneKit::WorldShape(ShapeKind::Capsule, kWingColor, l * 0.3f, "FrogsAndFlies/Wings", Color::black(), 3.4f),
                        kDragonflyOrder);
    SceneKit::AddSprite(Child("Body", go->transform()),
                        SceneKit::WorldShape(ShapeKind::Capsule, kDragonflyColors[k], l, "FrogsAndFlies/Dragonfly" + std::to_string(kind),
                                             Color::black(), 0.3f),
                        kDragonflyOrder + 1);
    engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    // The catch radius is one value for both kinds and doesn't follow the drawn length.
    c->SetRadius(kDragonflyRadius);
    c->SetIsTrigger(true);
    go->AddComponent<Dragonfly>()->reward = kRewards[k];
    return go;
}

// The tongue's picture grows up from its root at the mouth, kTongueLength long at full scale.
engine::SpritePtr TonguePicture() {
    engine::ShapeSpec s = SceneKit::WorldSpec(ShapeKind::RoundedRectangle, kTongueColor, 1, Color::clear(), kTongueWidth / kTongueLength);
    engine::TexturePtr tex = engine::Sprites::Rasterize(s);
    const float h = static_cast<float>(s.pixels);
    // The aspect is width over height, so the bitmap is h pixels high and h * aspect wide.
    // Dividing h by kTongueLength gives the pixels per unit: with 128 pixels and a length of 4,
    // say, 32 pixels make a unit. The pivot in the middle of the bottom edge keeps the root in
    // place while the y scale changes.
    auto sprite = engine::Sprite::Create(tex, {0, 0, h * s.aspect, h}, {0.5f, 0}, h / kTongueLength);
    sprite->name = "FrogsAndFlies/Tongue";
    return sprite;
}

// A pad with its frog: the frog's body, and its tongue (drawn in, at no length) that catches
// through a trigger as long as the tongue is.
Hunter* PadAndFrog(bool red, const engine::SpritePtr& tonguePicture) {
    engine::GameObject* pad = Child(red ? "RedLentil" : "BlueLentil", nullptr, red ? kRedPad : kBluePad);
    SceneKit::AddShape(pad, ShapeKind::Circle, kLentilColor, kLentilSize, kLentilOrder, "FrogsAndFlies/Lentil");
    SceneKit::AddSprite(Child("Notch", pad->transform(), {0, -kLentilSize * 0.38f, 0}),
                        SceneKit::WorldShape(ShapeKind::Triangle, kLentilEdge, 0.3f, "FrogsAndFlies/Notch"), kLentilOrder);
    pad->AddComponent<Lentil>();

    // The frog hangs under the pad so that the pad's turning carries it. Tongue and body are
    // siblings under the frog, so stretching the tongue leaves the body's shape alone.
    engine::GameObject* frog = Child(red ? "RedFrog" : "BlueFrog", pad->transform());
    engine::GameObject* tongue = Child(kTongueName, frog->transform());
    // A y scale of 0 draws the tongue in. Picture, trigger and tip all hang on this transform, so
    // one number moves all three: at 0.5 they reach half of kTongueLength.
    tongue->transform()->SetLocalScale({1, 0, 1});
    SceneKit::AddSprite(tongue, tonguePicture, kTongueOrder);
    auto* box = tongue->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kTongueWidth, kTongueLength});
    // Half the length up puts the box's lower edge at the root, so it covers the same span as the
    // picture, from 0 to kTongueLength.
    box->SetOffset({0, kTongueLength / 2});
    box->SetIsTrigger(true);
    Child(kTipName, tongue->transform(), {0, kTongueLength, 0});

    const Color rim = Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1);
    engine::GameObject* body = Child(kBodyName, frog->transform());
    SceneKit::AddSprite(body, SceneKit::WorldShape(ShapeKind::Circle, kFrogColor, kFrogSize, red ? "FrogsAndFlies/RedFrog" : "FrogsAndFlies/BlueFrog", rim),
                        kFrogOrder);
    for (float x : {-0.22f, 0.22f})
        SceneKit::AddSprite(Child("Eye", body->transform(), {x, 0.32f, 0}),
                            SceneKit::WorldShape(ShapeKind::Circle, Color::white(), 0.28f, "FrogsAndFlies/Eye", Color::black()), kFrogOrder + 1);
    engine::Physics2D::AddKinematicBody(frog);
    auto* hunter = frog->AddComponent<Hunter>();
    hunter->isPlayer2 = red;
    hunter->cloakingSound = engine::CreateAudioSource("CloakingSound", frog->transform(), kCloakingSoundPath);
    return hunter;
}

void BuildFrogsAndFliesScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = kWaterColor, .orthographicSize = kCameraOrthographicSize});
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = kPauseY, .nextGameY = kNextGameY});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    for (size_t i = 0; i < kWavePositions.size(); ++i) {
        engine::GameObject* go = Child("Wave" + std::to_string(i), nullptr, kWavePositions[i]);
        SceneKit::AddShape(go, ShapeKind::Ring, kWaveColor, kWaveSize, kWaveOrder, "FrogsAndFlies/Wave");
        go->AddComponent<FrogsCommon::Wave>();
    }

    engine::GameObject* managerGo = engine::GameObject::Create(kManagerName);
    auto* manager = managerGo->AddComponent<FrogsAndFliesLM>();
    manager->mosquitoSound = engine::CreateAudioSource("MosquitoSound", managerGo->transform(), kMosquitoSoundPath);
    // Both frogs share one picture, so it is rasterized once for the scene.
    const engine::SpritePtr tongue = TonguePicture();
    PadAndFrog(false, tongue);
    PadAndFrog(true, tongue);

    auto* generator = engine::GameObject::Create("DragonflyGenerator")->AddComponent<DragonflyGenerator>();
    for (const char* path : kDragonflyPaths) generator->flies.push_back(engine::Templates::Get(path));
    generator->minRate = kMinRate;
    generator->maxRate = kMaxRate;

    // each seat's action key holds a finger low in its own half; the computer's seat has none
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    pad->AddZone(0, Child("BlueHalf", nullptr, kBlueHold)->transform(), engine::SeatKey::Action, "shoot");
    if (GameManager::levelMode == LevelMode::TWO_PLAYER)
        pad->AddZone(1, Child("RedHalf", nullptr, kRedHold)->transform(), engine::SeatKey::Action, "shoot");
}

}  // namespace

void RegisterFrogsAndFlies() {
    // The builder may run after this loop has ended, so i is captured by value; a reference would
    // point at a variable that is gone.
    for (int i = 0; i < 2; ++i) engine::Templates::Register(kDragonflyPaths[i], [i] { return BuildDragonfly(i); });
    engine::SceneRegistry::Register(kSceneName, BuildFrogsAndFliesScene);
}

}  // namespace MultiplayerGames::FrogsAndFlies
