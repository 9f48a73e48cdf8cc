/*
 * Registers the builders of the fishing scene and its fish and bait templates, and builds the
 * scene when the registry calls for it. RegisterFishing has to run first, since BuildFishingScene
 * fetches the prefabs by the same paths. The scene builder makes the canvas before the bait
 * columns that hang on it, and both hooks before it hands each its column. A kind is one index
 * shared by the paths, the colours, the bait pools and the fish's myBaitIndex, so the tables have
 * to keep the same order.
 */
#include "games/action/fishing/scene.h"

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
#include "engine/ui/Widgets.h"
#include "framework/layout/Followers.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/action/fishing/BaitManager.h"
#include "games/action/fishing/Fish.h"
#include "games/action/fishing/FishingLM.h"
#include "games/action/fishing/HookController.h"
#include "games/action/fishing/SceneValues.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::Fishing {

namespace {

using engine::Color;
using engine::ShapeKind;

// `at` is local to the parent; with a null parent the object is a root and `at` is its world
// position.
engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vector3 at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// The body is kinematic and the collider a trigger, so overlaps are reported without the physics
// pushing either object; movement is left to scripts.
void Trigger(engine::GameObject* go, float radius) {
    engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(true);
}

// A fish facing up, in the colour of the bait it takes.
engine::GameObject* BuildFish(int kind) {
    const Color color = kKindColors[static_cast<size_t>(kind)];
    // The object's name is its path without the first eight characters. A path shorter than that
    // would make substr throw.
    engine::GameObject* go = engine::GameObject::Create(std::string(kFishPaths[kind]).substr(8));
    // The tail sits below the body's centre by 0.45 of the fish's length, which makes local +y the
    // way the fish faces.
    SceneKit::AddSprite(Child("Tail", go->transform(), {0, -kFishLength * 0.45f, 0}),
                        SceneKit::WorldShape(ShapeKind::Triangle, color, kFishLength * 0.35f, "Fishing/Tail" + std::to_string(kind), Color::black()),
                        kFishOrder);
    SceneKit::AddSprite(Child("Body", go->transform()),
                        SceneKit::WorldShape(ShapeKind::Capsule, color, kFishLength, "Fishing/Fish" + std::to_string(kind), Color::black(), 0.45f),
                        kFishOrder);
    Trigger(go, kFishRadius);
    // Ties the fish to its bait: the index is the same kind that chose its colour and path.
    go->AddComponent<FishController>()->myBaitIndex = kind;
    return go;
}

// Builds one bait of a kind as a tagged trigger. It carries no component with its kind; the kind
// shows in its name, its colour and the pool it is copied into.
engine::GameObject* BuildBait(int kind) {
    engine::GameObject* go = engine::GameObject::Create(std::string(kBaitPaths[kind]).substr(8));
    go->SetTag(kBaitTag);
    SceneKit::AddShape(go, ShapeKind::Star, kKindColors[static_cast<size_t>(kind)], kBaitSize, kBaitOrder, "Fishing/Bait" + std::to_string(kind));
    Trigger(go, kBaitRadius);
    return go;
}

// A hook on its bank: the rod, the holder the line runs out on, and the bait hook, a child of
// the hook itself that follows the holder.
HookController* Hook(bool red) {
    engine::GameObject* go = Child(red ? "RedHook" : "BlueHook", nullptr, red ? kRedHook : kBlueHook);
    // Red's hook is turned half round, so the children below can be laid out once: local down
    // points down the screen for blue and up for red.
    go->transform()->SetEulerAngles({0, 0, red ? 180.f : 0.f});
    SceneKit::AddShape(Child("Rod", go->transform()), ShapeKind::Circle, Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1), kRodSize,
                       kRodOrder, red ? "Fishing/RedRod" : "Fishing/BlueRod");
    engine::GameObject* holder = Child(kHolderName, go->transform());
    // Dropped by half its length, the line has its upper end at the holder and trails behind it,
    // so moving the holder moves the whole line.
    engine::GameObject* line = Child("Line", holder->transform(), {0, -kLineLength / 2, 0});
    SceneKit::AddShape(line, ShapeKind::Rectangle, kLineColor, kLineLength, kLineOrder, "Fishing/Line");
    // Narrows x alone. The y scale stays 1, or the length would no longer match the half-length
    // offset above.
    line->transform()->SetLocalScale({kLineWidth / kLineLength, 1, 1});
    engine::GameObject* baitHook = Child(kBaitHookName, go->transform());
    // The bait hook is the holder's sibling, so it does not inherit the holder's movement and has
    // to copy its position every frame.
    auto* follow = baitHook->AddComponent<Orvex::PositionHook>();
    follow->target = holder->transform();
    follow->updateEveryFrame = true;
    auto* hook = go->AddComponent<HookController>();
    hook->isPlayer2 = red;
    hook->popSound = engine::CreateAudioSource("PopSound", go->transform(), kPopSoundPath);
    hook->tickSound = engine::CreateAudioSource("TickSound", go->transform(), kTickSoundPath);
    hook->coinSound = engine::CreateAudioSource("CoinSound", go->transform(), kCoinSoundPath);
    hook->waterSound = engine::CreateAudioSource("WaterSound", go->transform(), kWaterSoundPath);
    return hook;
}

// The seat's bait buttons, a column in its right strip (child 0 the highlights, child 1 the
// buttons); the top seat's faces it, the computer's is hidden.
BaitManager* Baits(bool red, engine::Transform* canvas) {
    // One gap per kind, so the column grows with kKinds.
    const float column = kBaitButtonGap * static_cast<float>(kKinds);
    // Blue's column hangs from the bottom right corner and red's from the top left, the same place
    // as each player sees it from their own end.
    const engine::Vector2 anchor{red ? 0.f : 1.f, red ? 1.f : 0.f};
    // Both offsets point inward from the corner. Half the column is added to the vertical inset
    // because the position is that of the column's middle; without it half the buttons would slide
    // towards the edge.
    const engine::Vector2 at{red ? kBaitColumnInset.x : -kBaitColumnInset.x, red ? -kBaitColumnInset.y - column / 2 : kBaitColumnInset.y + column / 2};
    engine::RectTransform* root = SceneKit::Rect(red ? "RedBaits" : "BlueBaits", canvas, {kBaitButtonSize, column}, at, anchor);
    // Highlights have to be created before buttons, as the two groups are told apart by child
    // index.
    engine::RectTransform* highlights = SceneKit::Stretch("Highlights", root);
    engine::RectTransform* buttons = SceneKit::Stretch("Buttons", root);
    for (int k = 0; k < kKinds; ++k) {
        // Kinds 0, 1 and 2 land at minus one gap, the middle and plus one gap. The 1 is the middle
        // index of three kinds and has to change with kKinds to keep the column centred.
        const engine::Vector2 pos{0, (static_cast<float>(k) - 1) * kBaitButtonGap};
        engine::RectTransform* glow = SceneKit::Rect("Highlight" + std::to_string(k), highlights, {kHighlightSize, kHighlightSize}, pos);
        SceneKit::AddImage(glow, SceneKit::Shape(ShapeKind::Ring, Color::white(), Color::clear(), {kHighlightSize, kHighlightSize}, "Fishing/Highlight"));
        engine::RectTransform* b = SceneKit::Rect((red ? "RedBait" : "BlueBait") + std::to_string(k), buttons, {kBaitButtonSize, kBaitButtonSize}, pos);
        SceneKit::AddImage(b, SceneKit::Shape(ShapeKind::Circle, kKindColors[static_cast<size_t>(k)], Color::white(), {kBaitButtonSize, kBaitButtonSize},
                                              "Fishing/BaitButton" + std::to_string(k)),
                           kBaitButtonIdle, true);
        // No click action is given here; the button is made with a null handler.
        UiBuild::AddButton(b, nullptr);
    }
    if (red) WidgetScene::FaceTopSeat(root);
    // Hides the two groups but leaves the root active, so red's hook still receives a live
    // BaitManager in a game against the computer.
    if (red && GameManager::levelMode == LevelMode::VS_COMPUTER) {
        highlights->gameObject()->SetActive(false);
        buttons->gameObject()->SetActive(false);
    }
    // Added last, when both child groups and their buttons are in place.
    return root->gameObject()->AddComponent<BaitManager>();
}

// Builds the whole scene in one pass. The level mode is read here, so it has to be set before the
// scene is built.
void BuildFishingScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = kWaterColor, .orthographicSize = kCameraOrthographicSize});
    engine::GameObject* canvas =
        SceneKit::GameCanvas({.pauseY = kPauseY, .nextGameY = kNextGameY, .nextGameScale = kNextGameScale});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();
    // Each bank's centre lies half its height inside the view's edge, so its outer side is flush
    // with the edge: a half-view of 8 and a bank of 2 would give centres at -7 and 7.
    for (float y : {-1.f, 1.f})
        SceneKit::AddSprite(Child(y < 0 ? "BlueBank" : "RedBank", nullptr, {0, y * (kCameraOrthographicSize - kBankHeight / 2), 0}),
                            SceneKit::WorldShape(ShapeKind::Rectangle, kBankColor, kBankHeight, "Fishing/Bank", Color::clear(), 6), kBankOrder);

    engine::GameObject::Create(kManagerName)->AddComponent<FishingLM>();
    // one pool of baits per kind, "Bait0" and on, shared by both hooks
    for (int k = 0; k < kKinds; ++k) {
        // The format has to contain "{0}"; if find fails, replace throws. Kind 2 gives "Bait2".
        std::string name = kBaitPoolFormat;
        Orvex::ObjectPooler::PoolWithinScene(engine::Templates::Get(kBaitPaths[k]), name.replace(name.find("{0}"), 3, std::to_string(k)),
                                             kBaitCopies);
    }
    HookController* blue = Hook(false);
    HookController* red = Hook(true);
    blue->baitManager = Baits(false, canvas->transform());
    red->baitManager = Baits(true, canvas->transform());

    auto* fish = engine::GameObject::Create("FishManager")->AddComponent<FishManager>();
    // The manager gets the templates in kind order and no copies are made here.
    for (const char* path : kFishPaths) fish->fish.push_back(engine::Templates::Get(path));

    // each seat's action key holds a finger on its own half; the bait buttons take the mouse
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    pad->AddZone(0, Child("BlueHalf", nullptr, kBlueHold)->transform(), engine::SeatKey::Action, "cast");
    // Red's key gets a zone in a two-player game alone, so it holds no finger on red's half when
    // the computer plays that side.
    if (GameManager::levelMode == LevelMode::TWO_PLAYER)
        pad->AddZone(1, Child("RedHalf", nullptr, kRedHold)->transform(), engine::SeatKey::Action, "cast");
}

}  // namespace

void RegisterFishing() {
    for (int k = 0; k < kKinds; ++k) {
        // k is captured by value because the builder is kept and run after the loop has ended; a
        // reference would dangle.
        engine::Templates::Register(kFishPaths[k], [k] { return BuildFish(k); });
        engine::Templates::Register(kBaitPaths[k], [k] { return BuildBait(k); });
    }
    engine::SceneRegistry::Register(kSceneName, BuildFishingScene);
}

}  // namespace MultiplayerGames::Fishing
