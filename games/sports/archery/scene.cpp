/*
 * Builds the archery scene in code: templates for a target and the two arrows, then the camera,
 * canvas, arrow sets, bows and key zones. RegisterArchery files the templates and the scene
 * builder by name, and the builder later fetches the templates by the same paths, so they have to
 * be registered before the scene is built. Red's half is blue's turned half round about the
 * centre, which is why positions change sign and rotations gain 180 degrees. Each bow is handed
 * the arrow set it draws from.
 */
#include "games/sports/archery/scene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "games/sports/archery/AimArranger.h"
#include "games/sports/archery/ArcheryLevelManager.h"
#include "games/sports/archery/BowController.h"
#include "games/sports/archery/SceneValues.h"
#include "games/sports/archery/StationaryController.h"
#include "games/sports/common/SportsScene.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Archery {

namespace {

namespace SV = SceneValues;

engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::Color color, int order) {
    // The picture's name is the object's name under "Archery/", so callers give parts of different
    // colours different names, as with RedGrip and BlueGrip.
    return Sports::Block(name, parent, at, size, color, order, "Archery/" + name);
}

// A round target: rings on a trigger that the arranger's turn moves.
engine::GameObject* BuildAim() {
    engine::GameObject* go = engine::GameObject::Create("Aim");
    const float s = SV::kTargetSize;
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kTargetOuter, s, "Archery/AimOuter", SV::kOutline),
                        SV::kTargetOrder);
    const struct {
        const char* name;
        engine::Color color;
        float size;
    } rings[] = {{"AimMiddle", SV::kTargetMiddle, 0.72f}, {"AimInner", SV::kTargetInner, 0.45f}, {"AimBull", SV::kTargetBull, 0.2f}};
    // Each ring draws one step above the disc it lies on: the outer disc at 2, then 3, 4 and 5 for
    // the bull. Ring sizes are shares of the target's width, so the bull is 0.8 * 0.2 = 0.16 wide.
    int order = SV::kTargetOrder;
    for (const auto& r : rings) {
        engine::GameObject* ring = engine::GameObject::Create(r.name, go->transform());
        SceneKit::AddShape(ring, engine::ShapeKind::Circle, r.color, s * r.size, ++order, std::string("Archery/") + r.name);
    }
    engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    // Half the width, so the trigger reaches the outer disc's edge and not just the inner rings.
    c->SetRadius(s / 2);
    c->SetIsTrigger(true);
    go->AddComponent<AimController>();
    return go;
}

// An arrow pointing up, its origin mid-shaft and its nock (the first child) at the tail. It lies
// still until loosed, and then passes through targets, arrows and bows alike.
engine::GameObject* BuildArrow(bool red) {
    engine::GameObject* go = engine::GameObject::Create(red ? "RedArrow" : "BlueArrow");
    go->SetTag(red ? "Player2" : "Player1");
    const float l = SV::kArrowLength;
    // Created before the other parts because it has to be the first child; a part added above it
    // would take its place. It sits at y -0.45 for a 0.9 arrow.
    engine::GameObject* nock = engine::GameObject::Create("Nock", go->transform());
    nock->transform()->SetLocalPosition({0, -l / 2, 0});
    Block("Shaft", go->transform(), {0, 0, 0}, {0.04f, l}, SV::kShaftColor, SV::kArrowOrder);
    engine::GameObject* head = engine::GameObject::Create("Head", go->transform());
    head->transform()->SetLocalPosition({0, l / 2, 0});
    SceneKit::AddShape(head, engine::ShapeKind::Triangle, {0.75f, 0.75f, 0.78f, 1}, 0.16f, SV::kArrowOrder + 1, "Archery/Head");
    // The fletching is 0.2 long and centred at -0.35, so it ends level with the nock at -0.45.
    engine::GameObject* fletch = Block(red ? "RedFletching" : "BlueFletching", go->transform(), {0, -l / 2 + 0.1f, 0},
                                       {SV::kArrowWidth, 0.2f}, red ? SV::kRedColor : SV::kBlueColor, SV::kArrowOrder + 1);
    (void)fletch;
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    // With no gravity and a frozen rotation, a loosed arrow flies straight and keeps the heading
    // it left with.
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    rb->SetSimulated(false);
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    // As long as the arrow but only 0.06 wide, so the head and the fletching reach out past the
    // trigger at the sides.
    box->SetSize({0.06f, l});
    box->SetIsTrigger(true);
    return go;
}

// One string half from a tip toward the middle: its picture grows from its own origin along its
// up axis, twice as long as wide, so a y scale of half the distance over the width reaches a point.
engine::Transform* StringHalf(const std::string& name, engine::Transform* bow, float side) {
    engine::GameObject* go = engine::GameObject::Create(name, bow);
    go->transform()->SetLocalPosition({side * SV::kBowWidth / 2, SV::kStringY, 0});
    // Turns the half's up axis toward the middle: 90 degrees points the right tip's half left, -90
    // points the left tip's half right.
    go->transform()->SetLocalRotation(engine::Quaternion::Euler({0, 0, side > 0 ? 90.f : -90.f}));
    const float w = SV::kStringPicture;
    // The picture is 0.5 by 1 and is lifted by half its length, so it starts at the tip and
    // scaling y stretches it from there instead of both ways.
    Block("StringPicture", go->transform(), {}, {w, 2 * w}, SV::kStringColor, SV::kStringOrder)
        ->transform()
        ->SetLocalPosition({0, w, 0});
    // half the string's span is the distance to the middle
    go->transform()->SetLocalScale({SV::kStringThickness, SV::kBowWidth / 2 / w * 0.5f, 1});
    return go->transform();
}

BowController* Bow(const std::string& name, engine::Transform* parent, bool red, StationaryController* source) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetTag(red ? "Player2" : "Player1");
    go->transform()->SetPosition({0, red ? SV::kBowY : -SV::kBowY, 0});
    // The half turn points red's up axis down the screen, so both bows bulge toward the targets
    // and the parts below need no case for red.
    go->transform()->SetRotation(engine::Quaternion::Euler({0, 0, red ? 180.f : 0.f}));
    StringHalf("String1", go->transform(), -1);
    StringHalf("String2", go->transform(), 1);
    engine::GameObject* end = engine::GameObject::Create("EndPoint", go->transform());
    end->transform()->SetLocalPosition({0, SV::kStringY, 0});
    // the limbs: two slanted staves and the grip between them
    const float half = SV::kBowWidth / 2, h = SV::kBowHeight;
    // Each stave runs from the tip at x 0.65 to the grip's end at 0.2, rising 0.5: about 0.67 long
    // and slanted about 48 degrees.
    const float limb = std::sqrt((half - 0.2f) * (half - 0.2f) + h * h);
    const float slant = std::atan2(h, half - 0.2f) * engine::Mathf::Rad2Deg;
    for (float side : {-1.f, 1.f}) {
        engine::GameObject* l = Block(side < 0 ? "LimbLeft" : "LimbRight", go->transform(), {}, {limb, 0.09f}, SV::kBowColor, SV::kBowOrder);
        // The stave's centre is halfway between its two ends, at x 0.425 and y 0.3 in bow space.
        l->transform()->SetLocalPosition({side * (half + 0.2f) / 2, SV::kStringY + h / 2, 0});
        l->transform()->SetLocalRotation(engine::Quaternion::Euler({0, 0, side < 0 ? slant : -slant}));
    }
    // At 0.42 wide the grip reaches 0.21 either side, just over the staves' inner ends at 0.2, and
    // it draws above them to cover the joints.
    Block(red ? "RedGrip" : "BlueGrip", go->transform(), {}, {0.42f, 0.14f}, red ? SV::kRedColor : SV::kBlueColor, SV::kBowOrder + 1)
        ->transform()
        ->SetLocalPosition({0, SV::kStringY + h, 0});
    auto* bow = go->AddComponent<BowController>();
    bow->source = source;
    bow->audioSource = engine::CreateAudioSource("ShotSound", go->transform(), SV::kShotSoundPath);
    return bow;
}

// A set of arrows lying side by side beside its bow; the scene's own arrows mark the places.
StationaryController* ArrowSet(const std::string& name, engine::Transform* parent, bool red) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    const engine::Prefab arrow = engine::Templates::Get(red ? SV::kRedArrowTemplatePath : SV::kBlueArrowTemplatePath);
    const float s = red ? -1.f : 1.f;
    for (int i = 0; i < SV::kArrowsPerSet; ++i) {
        // Blue's arrows lie at x 1.5, 1.72, 1.94, 2.16 and 2.38 with y -3.75; red's have both
        // signs turned, so each set is on its own player's right.
        const engine::Vector3 at{s * (SV::kBlueSetStart.x + static_cast<float>(i) * SV::kSetSpacing), s * SV::kBlueSetStart.y, 0};
        engine::Instantiate(arrow, at, engine::Quaternion::Euler({0, 0, red ? 180.f : 0.f}), go->transform());
    }
    // The arrows have to be children of the set before its Start runs, since Start counts them and
    // records their places before destroying them.
    auto* set = go->AddComponent<StationaryController>();
    set->arrow = arrow;
    return set;
}

// Sets come before bows because each bow is given its set, and the level manager component goes on
// last, when both bows and both sets already stand below its object.
void BuildArcheryScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackgroundColor, .orthographicSize = SV::kCameraOrthographicSize,
                            .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 450, .nextGameScale = 0.6f});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();

    auto* arranger = engine::GameObject::Create("AimArranger")->AddComponent<AimArranger>();
    arranger->aim = engine::Templates::Get(SV::kAimTemplatePath);

    engine::GameObject* lmGo = engine::GameObject::Create("ArcheryLevelManager");
    StationaryController* blueSet = ArrowSet("BlueStationary", lmGo->transform(), false);
    StationaryController* redSet = ArrowSet("RedStationary", lmGo->transform(), true);
    BowController* blue = Bow("BluesBow", lmGo->transform(), false, blueSet);
    BowController* red = Bow("RedsBow", lmGo->transform(), true, redSet);
    lmGo->AddComponent<ArcheryLevelManager>();

    // each seat's action key holds a finger on its bow, in its fifth of the screen, and the
    // direction keys move it across to aim; the computer's seat has no keys
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Seat 0 is blue and seat 1 red. Against the computer only seat 0 gets a zone.
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat) {
        BowController* bow = seat == 0 ? blue : red;
        engine::GameObject* zone = engine::GameObject::Create(seat == 0 ? "BlueAimZone" : "RedAimZone");
        // The key finger goes down where the bow stands. In a view 10 high, y 3.65 is 0.865 of the
        // way up, inside red's top fifth, and -3.65 is 0.135, inside blue's bottom fifth.
        zone->transform()->SetPosition(bow->transform()->position());
        pad->AddZone(seat, zone->transform()).SetDragSpeed(seat, SV::kKeyDragSpeed);
    }
}

}  // namespace

void RegisterArchery() {
    engine::Templates::Register(SV::kAimTemplatePath, BuildAim);
    // The arrow builder needs to know its side, so a lambda for each path fixes the colour and
    // tag.
    engine::Templates::Register(SV::kBlueArrowTemplatePath, [] { return BuildArrow(false); });
    engine::Templates::Register(SV::kRedArrowTemplatePath, [] { return BuildArrow(true); });
    engine::SceneRegistry::Register(SV::kSceneName, BuildArcheryScene);
}

}  // namespace MultiplayerGames::Archery
