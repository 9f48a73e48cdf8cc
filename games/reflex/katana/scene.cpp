/*
 * Builds the katana duel from shapes drawn in code and wires them to the components that run it.
 * Small helpers make the pictures, the item, the katanas with their swing clips and the two tap
 * zones, and the scene builder joins them by handing references to the manager, the item holder
 * and the holder of cut items. The order of creation follows those references: the flashes must
 * exist before the katanas that point at them. The item is registered as a template under a path,
 * so the first item and the later ones share one recipe. Picture lists depend on a common index
 * order, fruits 0 to 2 and then bombs 3 to 5.
 */
#include "games/reflex/katana/scene.h"

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/common/ScoreChips.h"
#include "games/reflex/katana/FruitMasterManager.h"
#include "games/reflex/katana/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::KatanaScene {

namespace {

// Places the new object in world space and returns its transform, so the caller can hang children
// and components on it.
engine::Transform* Point(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
}

// Indexed together with kFruitColors, so a name and its colour must keep the same position in both
// arrays.
const char* kFruitNames[3] = {"Apple", "Orange", "Melon"};

// The six pictures on the table: three fruits, then three bombs.
std::vector<engine::SpritePtr> ItemPictures() {
    // The order is a contract with ListObject::IsBomb, which takes index 3 and above for a bomb. A
    // fourth fruit added here would be treated as one unless that limit moved too.
    std::vector<engine::SpritePtr> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(SceneKit::WorldShape(engine::ShapeKind::Circle, kFruitColors[i], kItemSize, std::string("RuvidAzavaz/") + kFruitNames[i],
                                           {0.1f, 0.1f, 0.1f, 1}));
    // The bombs differ from each other only in outline; the dark body, bright rim and label are
    // shared, so they read as one kind.
    const engine::ShapeKind bombs[3] = {engine::ShapeKind::Circle, engine::ShapeKind::Star, engine::ShapeKind::Polygon};
    for (int i = 0; i < 3; ++i) {
        engine::ShapeSpec look = SceneKit::WorldSpec(bombs[i], kBombColor, kItemSize, kBombFuse);
        look.label = "BOMB";
        look.sides = 8;
        out.push_back(engine::Sprites::Shape(look, "RuvidAzavaz/Bomb" + std::to_string(i)));
    }
    return out;
}

// A fruit cut through: its flesh showing.
std::vector<engine::SpritePtr> CutPictures() {
    // Only indices 0 to 2 have a cut picture, in the same order as the fruits of ItemPictures. The
    // rim keeps the fruit's own colour, so a cut melon still differs from a cut apple.
    std::vector<engine::SpritePtr> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(SceneKit::WorldShape(engine::ShapeKind::Circle, kFlesh, kItemSize, std::string("RuvidAzavaz/Cut") + kFruitNames[i], kFruitColors[i]));
    return out;
}

engine::GameObject* BuildItem() {
    engine::GameObject* go = engine::GameObject::Create("Item");
    // The tag is the same for bombs, since one object can show either; what it currently is
    // follows from the picture's index, not from the tag.
    go->SetTag("Fruit");
    engine::GameObject* picture = engine::GameObject::Create("Picture", go->transform());
    const std::vector<engine::SpritePtr> pictures = ItemPictures();
    // This is just the picture the item is built with; ListObject replaces it when it rolls.
    SceneKit::AddSprite(picture, pictures[0], kItemOrder);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    // The collider sits on the root and measures 1.0 against a picture of 1.3, so a blade has to
    // reach 0.15 inside the picture's edge on a side before it counts.
    box->SetSize({kItemHit, kItemHit});
    engine::GameObject* half = engine::GameObject::Create("FlyHalf", go->transform());
    SceneKit::AddSprite(half, SceneKit::WorldShape(engine::ShapeKind::Circle, kFlesh, kItemSize * 0.7f, "RuvidAzavaz/Half", kFruitColors[0], 0.5f),
                        kFlyOrder);
    // The half stays hidden while the item is whole; Fruit holds the reference needed to show it.
    half->SetActive(false);
    auto* fruit = go->AddComponent<Fruit>();
    fruit->flyFruit = half;
    fruit->sprites = CutPictures();
    return go;
}

// A swing about the hilt from `rest` through `through` and back over `seconds`.
engine::AnimationClipPtr Swing(const std::string& name, float rest, float through, float seconds) {
    auto clip = engine::AnimationClip::Create(name);
    // The empty path aims the curve at the object that carries the Animation, which is the hilt's
    // pivot. The far point comes at 45% of the time, so a 0.3 s swing gets there after 0.135 s and
    // returns in 0.165 s. The angles are plain numbers on a line: from 30 to -80 the blade sweeps
    // 110 degrees downwards, crossing the item at about -43 as seen from blue's pivot.
    clip->SetCurve("", engine::AnimatedProperty::LocalEulerZ, engine::AnimationCurve::Linear({{0, rest}, {seconds * 0.45f, through}, {seconds, rest}}));
    clip->SetLength(seconds);
    return clip;
}

// A katana: its object is the hilt's pivot, the blade and its trigger run along its x axis.
engine::Transform* Katana(const std::string& name, engine::Vector3 pivot, float rest, engine::Color hilt, bool player1,
                          engine::GameObject* flashBlue, engine::GameObject* flashRed) {
    engine::Transform* t = Point(name, pivot);
    // The resting angle must equal the first and last key of this katana's clips, or the blade
    // would jump when a swing starts.
    t->SetLocalEulerAngles({0, 0, rest});
    engine::GameObject* grip = engine::GameObject::Create("Hilt", t);
    grip->transform()->SetLocalPosition({kHiltLength / 2, 0, 0});
    SceneKit::AddSprite(grip, SceneKit::WorldShape(engine::ShapeKind::Capsule, hilt, kBladeWidth * 1.3f, name + "/Hilt", {0.1f, 0.1f, 0.1f, 1},
                                                   kHiltLength / (kBladeWidth * 1.3f)),
                        kKatanaOrder);
    engine::GameObject* guard = engine::GameObject::Create("Guard", t);
    guard->transform()->SetLocalPosition({kHiltLength, 0, 0});
    SceneKit::AddSprite(guard, SceneKit::WorldShape(engine::ShapeKind::Circle, {0.2f, 0.2f, 0.22f, 1}, kGuardSize, "RuvidAzavaz/Guard"), kKatanaOrder + 1);
    engine::GameObject* blade = engine::GameObject::Create("Blade", t);
    // Shapes are centred on their object, so the blade is moved by half its length: it runs from
    // 0.9 to 5.1 along the x axis. The item's centre is about 3.5 from either pivot, well within
    // that span.
    blade->transform()->SetLocalPosition({kHiltLength + kBladeLength / 2, 0, 0});
    SceneKit::AddSprite(blade, SceneKit::WorldShape(engine::ShapeKind::Capsule, kBlade, kBladeWidth, "RuvidAzavaz/Blade", {0.4f, 0.42f, 0.5f, 1},
                                                    kBladeLength / kBladeWidth),
                        kKatanaOrder);
    auto* edge = blade->AddComponent<engine::BoxCollider2D>();
    edge->SetSize({kBladeLength, kBladeWidth});
    edge->SetIsTrigger(true);
    // The blade is moved by animation rather than by forces, hence a kinematic body to carry its
    // trigger.
    engine::Physics2D::AddKinematicBody(blade);
    // The component shares the blade's object with the trigger, because OnTriggerEnter2D has to
    // arrive there and not at the pivot.
    auto* k = blade->AddComponent<KatanaFruitMaster>();
    k->isPlayer1 = player1;
    k->efPlayer1 = flashBlue;
    k->efPlayer2 = flashRed;
    // The Animation belongs on the pivot, so that turning it carries hilt, guard and blade
    // together.
    t->gameObject()->AddComponent<engine::Animation>();
    return t;
}

engine::GameObject* Flash(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Star, kFlashColor, kFlashSize, "RuvidAzavaz/Flash"), kFlashOrder);
    go->SetActive(false);
    return go;
}

// A half's tap zone on the katanas' layer.
engine::Transform* Half(const std::string& name, float y) {
    // With centres at 4 and -4 and a height of 8, the two zones meet exactly at y = 0 without
    // overlapping, and each reaches the edge of the view.
    engine::Transform* t = Point(name, {0, y, 0});
    t->gameObject()->SetLayer(kStickLayer);
    t->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(kHalfSize);
    engine::GameObject* tint = engine::GameObject::Create("Tint", t);
    auto* sr = SceneKit::AddSprite(tint, engine::Sprites::White(), kTintOrder);
    sr->color = y > 0 ? kBlueTint : kRedTint;
    const engine::Vector3 s = sr->sprite->bounds().size();
    // Dividing by the sprite's own size gives a tint of 12 by 10 units whatever size the white
    // sprite has.
    tint->transform()->SetLocalScale({kHalfTintSize.x / s.x, kHalfTintSize.y / s.y, 1});
    // The tint is taller than the zone, so its centre moves 5 - 4 = 1 unit outwards. It then
    // covers 0 to 10 in the upper half and never crosses the middle line.
    tint->transform()->SetLocalPosition({0, (y > 0 ? 1.f : -1.f) * (kHalfTintSize.y / 2 - kHalfMiddleY), 0});
    return t;
}

void BuildRuvidAzavazScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = kBackground, .orthographicSize = kCameraOrthographicSize, .position = kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = kNextGameY});
    UIScoreboard* scoreboard = WidgetScene::AddScoreboard(canvas->transform(), 2);
    ScoreChips::PutBlueOnTop(scoreboard->transform());

    engine::Transform* blueHalf = Half("BlueHalf", kHalfMiddleY);
    engine::Transform* redHalf = Half("RedHalf", -kHalfMiddleY);

    engine::GameObject* table = engine::GameObject::Create("Table");
    SceneKit::AddSprite(table, SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, kTableColor, kTableSize.y, "RuvidAzavaz/Table", kTableRim,
                                                    kTableSize.x / kTableSize.y),
                        kTableOrder);
    engine::GameObject* board = engine::GameObject::Create("TurningBoard", table->transform());
    SceneKit::AddSprite(board, SceneKit::WorldShape(engine::ShapeKind::Polygon, kBoardColor, kBoardSize, "RuvidAzavaz/Board", kTableRim), kBoardOrder);
    // FastBeyond360 is needed because a turn to 360 would otherwise count as no turn at all.
    // Linear easing and a restart at an equivalent angle hide the seam between loops; the board
    // turns 30 degrees a second.
    engine::DOLocalRotate(board->transform(), {0, 0, 360}, kBoardTurnSeconds, engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Restart);

    engine::GameObject* itemsGo = engine::GameObject::Create("ListObject");
    auto* items = itemsGo->AddComponent<ListObject>();
    items->sprites = ItemPictures();
    // The first item is made here, under the holder; ListOfCutFruit receives the same template and
    // the same parent for those that follow.
    engine::Instantiate(engine::Templates::Get(kItemPath), itemsGo->transform());
    engine::GameObject* cutGo = engine::GameObject::Create("ListOfCutFruit");
    auto* cut = cutGo->AddComponent<ListOfCutFruit>();
    cut->sprites = CutPictures();
    cut->fruitOrBomb = engine::Templates::Get(kItemPath);
    cut->itemHolder = itemsGo->transform();

    engine::GameObject* flashBlue = Flash("BlueBombFlash", {0, kHalfMiddleY / 2, 0});
    engine::GameObject* flashRed = Flash("RedBombFlash", {0, -kHalfMiddleY / 2, 0});

    auto* game = engine::GameObject::Create("FruitMasterManager")->AddComponent<FruitMasterManager>();
    game->gameObject()->AddComponent<engine::AudioSource>()->SetClip(engine::AudioClip::Load(kCutSoundPath));
    game->failAudio = engine::CreateAudioSource("BombSound", game->transform(), kBombSoundPath);
    // The objects take the layer's number, 8, while the ray test takes a mask, so the bit is
    // shifted into place here.
    game->stickLayer = 1 << kStickLayer;
    game->spinTable = board->transform();
    game->p1Stick = {Katana("P1Katana", kBluePivot, kBlueRest, kBlueHilt, true, flashBlue, flashRed)};
    game->p2Stick = {Katana("P2Katana", kRedPivot, kRedRest, kRedHilt, false, flashBlue, flashRed)};
    // Both clips of a side share their angles and differ only in duration, so a bomb is met later
    // in the swing than a fruit.
    game->katanaBlue = Swing("BlueFruit", kBlueRest, kBlueThrough, kFruitSwing);
    game->katanaBlueBomb = Swing("BlueBomb", kBlueRest, kBlueThrough, kBombSwing);
    game->katanaRed = Swing("RedFruit", kRedRest, kRedThrough, kFruitSwing);
    game->katanaRedBomb = Swing("RedBomb", kRedRest, kRedThrough, kBombSwing);
    game->listOfCutFruit = cutGo->transform();
    game->minSpeed = kMinSpeed;

    // each person's action key taps their own half: against the computer seat 1's keys play red
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // The mode is read once, while the scene is built, so it has to be set before the scene loads.
    if (GameManager::levelMode == LevelMode::VS_COMPUTER)
        pad->AddZone(0, redHalf, engine::SeatKey::Action, "cut");
    else
        pad->AddZone(0, blueHalf, engine::SeatKey::Action, "cut").AddZone(1, redHalf, engine::SeatKey::Action, "cut");
}

}  // namespace

void RegisterRuvidAzavaz() {
    // The scene builder fetches this template by path, so it must be registered before the scene
    // is first built.
    engine::Templates::Register(kItemPath, BuildItem);
    engine::SceneRegistry::Register(kSceneName, BuildRuvidAzavazScene);
}

}  // namespace MultiplayerGames::KatanaScene
