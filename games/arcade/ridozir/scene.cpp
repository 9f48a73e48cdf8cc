/*
 * Builds the magnet carry scene in code and registers it together with the templates for its field
 * items. The builder lays out camera, field, sounds and game control first, then creates the four
 * carriers and holes, and only then links them to each other and to their joysticks and scores.
 * Carriers, holes and joysticks are indexed by carrier, but the score texts by score slot, with
 * HoleOfCarrier converting between the two. Each carrier holds both a person's and a computer's
 * driver, and both are left disabled here.
 */
#include "games/arcade/ridozir/scene.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/common/AudioManager.h"
#include "games/arcade/common/Seats.h"
#include "games/arcade/ridozir/RidozirPieces.h"
#include "games/arcade/ridozir/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace BriskoGames::Ridozir {

namespace {

namespace Kit = MultiplayerGames::SceneKit;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// A carrier is coloured as the hub's seat its hole reports to.
Color CarrierColor(int carrier) { return MultiplayerGames::Theme::GetColor(SeatOfSlot(HoleOfCarrier(carrier))); }
// Carriers 2 and 3 have their holes at y = 3.7, and their controls lie in the upper band.
bool IsTop(int carrier) { return carrier >= 2; }

// One look serves the field item, the carried display item and the fly-in effect of a kind, so an
// item keeps its appearance from pick-up to hole.
struct ItemLook {
    ShapeKind kind;
    Color fill, edge;
    const char* name;
};
ItemLook LookOf(CoinType kind) {
    switch (kind) {
        case CoinType::siver: return {ShapeKind::Circle, SceneValues::kSilver, Color(0.3f, 0.3f, 0.35f, 1), "Ridozir/Silver"};
        case CoinType::gold: return {ShapeKind::Star, SceneValues::kGold, Color(0.45f, 0.3f, 0.05f, 1), "Ridozir/Gold"};
        case CoinType::bomb: return {ShapeKind::Circle, SceneValues::kBomb, SceneValues::kBombEdge, "Ridozir/Bomb"};
    }
    return {ShapeKind::Circle, Color::white(), Color::clear(), "Ridozir/Item"};
}

// Makes the body shared by field and carried items. The tag is the kind in text form, which
// KindOfTag turns back into a CoinType. The collider is a trigger, so items are detected without
// pushing carriers about. No layer is set here, because that is what tells the two uses apart.
engine::GameObject* Item(const std::string& name, CoinType kind, engine::Transform* parent, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetTag(TagOf(kind));
    const ItemLook look = LookOf(kind);
    Kit::AddSprite(go, Kit::WorldShape(look.kind, look.fill, SceneValues::kItemSize, look.name, look.edge), order);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SceneValues::kItemSize / 2);
    c->SetIsTrigger(true);
    return go;
}

// Only items made here go on the coin layer, the one layer in the carriers' search mask. The item
// is created without a parent, so whoever instantiates the template decides where it belongs.
engine::GameObject* FieldItem(CoinType kind) {
    engine::GameObject* go = Item(TagOf(kind), kind, nullptr, SceneValues::kItemOrder);
    go->SetLayer(SceneValues::kCoinLayer);
    return go;
}

void Field() {
    engine::GameObject* field = engine::GameObject::Create("Field");
    const Vector2 half = SceneValues::kFieldHalf;
    // The sprite is a white square of size 1, tinted by colour and stretched by the object's scale
    // to 10.2 x 9.6 units.
    auto* floor = Kit::AddShape(field, ShapeKind::Rectangle, Color::white(), 1, SceneValues::kFieldOrder, "Ridozir/Floor");
    floor->color = SceneValues::kField;
    field->transform()->SetLocalScale({2 * half.x, 2 * half.y, 1});
    const float t = SceneValues::kWallThickness;
    // Each wall's centre lies half a thickness outside the field, so its inner face is exactly on
    // the edge: 4.8 + 0.2 = 5.0 for the top one. The horizontal walls are two thicknesses longer
    // (10.2 + 0.8 = 11.0) to close the corners.
    const struct { Vector3 at; Vector2 size; } walls[] = {
        {{0, -half.y - t / 2, 0}, {2 * half.x + 2 * t, t}}, {{0, half.y + t / 2, 0}, {2 * half.x + 2 * t, t}},
        {{-half.x - t / 2, 0, 0}, {t, 2 * half.y}},         {{half.x + t / 2, 0, 0}, {t, 2 * half.y}}};
    for (const auto& w : walls) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->transform()->SetPosition(w.at);
        wall->transform()->SetLocalScale({w.size.x, w.size.y, 1});
        Kit::AddShape(wall, ShapeKind::Rectangle, Color::white(), 1, SceneValues::kFieldOrder, "Ridozir/Wall")->color = SceneValues::kWall;
        // The collider's size is in local units, so 1 x 1 grows with the wall's scale to match the
        // drawn shape.
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    }
}

// What the linking pass needs from a built carrier: its two drivers and its display items, the
// latter indexed by the CoinType value. The pointers refer to scene objects and own nothing.
struct Carrier {
    RidozirPlayerMove* person = nullptr;
    AIRidozir* computer = nullptr;
    std::array<engine::Transform*, 3> fakes{};
};

// Builds one carrier with its magnet, hand, hidden display items and both drivers. The display
// items must exist before the drivers are wired, since wiring copies their pointers.
Carrier BuildCarrier(int c) {
    const Vector2 hole = SceneValues::kHolePos[static_cast<size_t>(c)];
    engine::GameObject* go = engine::GameObject::Create("Carrier" + std::to_string(c));
    go->transform()->SetPosition({hole.x * SceneValues::kStartShare, hole.y * SceneValues::kStartShare, 0});
    // The field's centre is the origin, so the negated hole position points at it. Carrier 0
    // starts at (-2.4, -2.22) and faces along (4, 3.7).
    go->transform()->SetRotation(AimRotation(Vector2{-hole.x, -hole.y}));
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Arrow, CarrierColor(c), SceneValues::kCarrierRadius * 2.2f,
                                       "Ridozir/Carrier" + std::to_string(c), Color(0.05f, 0.05f, 0.08f, 1)),
                   SceneValues::kCarrierOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // The view is from above, so nothing may fall; frozen rotation keeps collisions from spinning
    // the carrier, and drag brakes it after a push.
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    body->SetDrag(4);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SceneValues::kCarrierRadius);

    // Magnet and hand are children placed along local x, so they turn with the carrier. A collect
    // radius of 0.8 around a point 0.45 ahead reaches 1.25 in front of the carrier's centre and
    // 0.35 behind it.
    engine::GameObject* magnet = engine::GameObject::Create("Magnet", go->transform());
    magnet->transform()->SetLocalPosition({SceneValues::kCollectAhead, 0, 0});
    engine::GameObject* hand = engine::GameObject::Create("Hand", go->transform());
    hand->transform()->SetLocalPosition({SceneValues::kCarrierRadius + 0.2f, 0, 0});

    Carrier carrier;
    for (CoinType kind : {CoinType::siver, CoinType::gold, CoinType::bomb}) {
        engine::GameObject* fake = Item(std::string("Carried") + TagOf(kind), kind, hand->transform(), SceneValues::kCarriedOrder);
        fake->AddComponent<RidozirFakeCoin>();
        // All three display items stay in the hand for good and start hidden, so carrying
        // something needs no new object.
        fake->SetActive(false);
        carrier.fakes[static_cast<size_t>(kind)] = fake->transform();
    }
    // Gives both drivers the same magnet, hand and display items. It captures the local carrier by
    // reference, so it may only be called inside this function.
    auto wire = [&carrier, magnet, hand](CarrierBase* d) {
        d->collectPos = magnet->transform();
        d->collectRadius = SceneValues::kCollectRadius;
        d->coinPosHolder = hand->transform();
        // A bit mask, not a layer number: layer 8 becomes 1 << 8 = 256.
        d->coinLayer = 1 << SceneValues::kCoinLayer;
        d->fakeSiverCoin = carrier.fakes[0];
        d->fakeGoldCoin = carrier.fakes[1];
        d->fakeBombCoin = carrier.fakes[2];
        d->coinToHandSpeed = SceneValues::kCoinToHandSpeed;
        // Both drivers sit on the same object, so they start disabled to keep them from steering
        // it together.
        d->SetEnabled(false);
    };
    carrier.person = go->AddComponent<RidozirPlayerMove>();
    carrier.person->speed = SceneValues::kPersonSpeed;
    carrier.person->rotationTime = SceneValues::kRotationTime;
    wire(carrier.person);
    carrier.computer = go->AddComponent<AIRidozir>();
    carrier.computer->moveSpeed = SceneValues::kComputerSpeed;
    carrier.computer->rotateSpeed = SceneValues::kComputerTurn;
    wire(carrier.computer);
    return carrier;
}

// Builds the hole of carrier c: a trigger rimmed in the carrier's colour, with one hidden fly-in
// effect for each kind.
RidozirHole* BuildHole(int c) {
    const Vector2 at = SceneValues::kHolePos[static_cast<size_t>(c)];
    engine::GameObject* go = engine::GameObject::Create("Hole" + std::to_string(c));
    go->transform()->SetPosition({at.x, at.y, 0});
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, Color(0.05f, 0.05f, 0.07f, 1), SceneValues::kHoleRadius * 2,
                                       "Ridozir/Hole" + std::to_string(c), CarrierColor(c)),
                   SceneValues::kHoleOrder);
    auto* trigger = go->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(SceneValues::kHoleRadius);
    trigger->SetIsTrigger(true);
    auto* hole = go->AddComponent<RidozirHole>();
    // This is the score slot, counted from 1, and not the carrier index: carrier 2 gets 4.
    hole->holeOf = HoleOfCarrier(c);
    hole->GetCoinPos = engine::GameObject::Create("CoinPos", go->transform())->transform();
    for (CoinType kind : {CoinType::siver, CoinType::gold, CoinType::bomb}) {
        // The fly-ins are plain sprites without collider or tag, so a magnet cannot pick them up.
        // They are drawn above the carriers and indexed by the CoinType value.
        engine::GameObject* fly = engine::GameObject::Create(std::string("FlyIn") + TagOf(kind));
        const ItemLook look = LookOf(kind);
        Kit::AddSprite(fly, Kit::WorldShape(look.kind, look.fill, SceneValues::kItemSize, look.name, look.edge),
                       SceneValues::kCarriedOrder);
        fly->SetActive(false);
        hole->coinMoveToHole[static_cast<size_t>(kind)] = fly->transform();
    }
    return hole;
}

void BuildRidozirScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SceneValues::kBackground, .orthographicSize = SceneValues::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas({.nextGameY = 820});
    Field();

    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<AudioManager>();
    sounds->Source = engine::CreateAudioSource("Source", sounds->transform(), SceneValues::kPickSound);
    sounds->pick = sounds->Source->clip();
    sounds->coin = engine::AudioClip::Load(SceneValues::kCoinSound);
    sounds->bomb = engine::AudioClip::Load(SceneValues::kBombSound);

    auto* control = engine::GameObject::Create("GameControlRidozir")->AddComponent<GameControlRidozir>();
    control->coinStore = engine::GameObject::Create("Items")->transform();
    // These lookups use the names registered in RegisterRidozir, which therefore has to run before
    // the scene is built.
    control->siverCoin = engine::Templates::Get(SceneValues::kSilverTemplate);
    control->goldCoin = engine::Templates::Get(SceneValues::kGoldTemplate);
    control->bombCoin = engine::Templates::Get(SceneValues::kBombTemplate);
    control->randomSiverCoinNumber = SceneValues::kSilverRange;
    control->randomGoldCoinNumber = SceneValues::kGoldRange;
    control->randomBombCoinNumber = SceneValues::kBombRange;
    control->randomSpawnPos = SceneValues::kSpawnHalf;
    control->spawnCountDown = SceneValues::kSpawnCountDown;

    auto* scores = engine::GameObject::Create("RidozirScoreManager")->AddComponent<RidozirScoreManager>();
    MultiplayerGames::UITime* time = MultiplayerGames::WidgetScene::AddTime(canvas->transform());
    if (auto* rt = dynamic_cast<engine::RectTransform*>(time->transform())) {
        // Centre anchors make kTimePos count from the middle of the screen, as the other interface
        // positions do.
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition(SceneValues::kTimePos);
    }

    std::array<Carrier, kCarriers> carriers;
    std::array<RidozirHole*, kCarriers> holes{};
    // All carriers and holes are made before any linking, because each hole refers to every
    // carrier and each computer driver to every hole.
    for (int c = 0; c < kCarriers; ++c) {
        carriers[c] = BuildCarrier(c);
        holes[c] = BuildHole(c);
    }
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    // Lists the carriers people drive, in order of person: two people get {0, 2}, which sit on
    // opposite sides.
    const std::vector<int> people = PersonCarriers(HumanSeats(MultiplayerGames::GameManager::levelMode, 1));
    for (int c = 0; c < kCarriers; ++c) {
        const std::string n = std::to_string(c);
        // Every hole knows the display items and drivers of all four carriers, its own included,
        // and the same index means the same carrier in each of these arrays.
        for (int other = 0; other < kCarriers; ++other) {
            RidozirHole* h = holes[c];
            h->siverBalls[other] = carriers[other].fakes[0];
            h->goldBalls[other] = carriers[other].fakes[1];
            h->bombBalls[other] = carriers[other].fakes[2];
            h->ridozirPlayerMove[other] = carriers[other].person;
            h->aIRidozir[other] = carriers[other].computer;
        }
        carriers[c].computer->myHole = holes[c];
        // o advances only when a hole is stored, so the three other holes fill places 0 to 2
        // without a gap: carrier 1 gets holes 0, 2 and 3.
        for (int k = 0, o = 0; k < kCarriers; ++k)
            if (k != c) carriers[c].computer->otherHolder[static_cast<size_t>(o++)] = holes[k];

        // the carrier's joystick and score in its band, turned to face a top seat
        const Vector2 stickSize{SceneValues::kJoystickSize, SceneValues::kJoystickSize};
        engine::RectTransform* stick = Kit::Rect("Joystick" + n, canvas->transform(), stickSize,
                                                 SceneValues::kJoystickPos[static_cast<size_t>(c)]);
        Kit::AddImage(stick, Kit::Shape(ShapeKind::Ring, Color(1, 1, 1, 0.55f), Color::clear(), stickSize, "Ridozir/Stick"),
                      CarrierColor(c), true);
        engine::RectTransform* knob = Kit::Rect("Knob", stick, stickSize * 0.45f);
        Kit::AddImage(knob, Kit::Shape(ShapeKind::Circle, Color::white(), Color(0, 0, 0, 0.5f), stickSize * 0.45f, "Ridozir/Knob"),
                      CarrierColor(c));
        auto* joystick = stick->gameObject()->AddComponent<engine::Joystick>();
        joystick->handle = knob;
        // Sticks start hidden, the computer's included; the control receives all four through
        // joystickActive.
        stick->gameObject()->SetActive(false);
        carriers[c].person->joystick = joystick;
        control->joystickActive[c] = stick;
        control->ridozirPlayerMoves[c] = carriers[c].person;
        control->aIRidozirs[c] = carriers[c].computer;
        const auto person = std::find(people.begin(), people.end(), c);
        // The pad counts people, not carriers: with {0, 2}, carrier 2 is the second person and its
        // stick goes in at 1. Computer carriers are not in the list, so their sticks never reach
        // the pad.
        if (person != people.end()) pad->SetJoystick(static_cast<int>(person - people.begin()), stick);

        // Score texts are stored by slot, counted from 0 here: carrier 2 has slot 4 and writes to
        // index 3. Using c instead would show the scores of carriers 2 and 3 in each other's
        // place.
        const size_t slot = static_cast<size_t>(HoleOfCarrier(c) - 1);
        engine::RectTransform* label = Kit::Rect("Score" + n, canvas->transform(), SceneValues::kScoreSize,
                                                 SceneValues::kScorePos[static_cast<size_t>(c)]);
        if (IsTop(c)) Kit::FaceTop(label);
        scores->scoreText[slot] = Kit::AddText(label, "0", SceneValues::kScoreFontSize, CarrierColor(c));
        // As a child of the label, the pop-up turns with it for a top seat, and its offset of 80
        // turns too.
        engine::RectTransform* popUp = Kit::Rect("PopUp", label, SceneValues::kScoreSize, {0, 80});
        scores->scoreEffectText[slot] = Kit::AddText(popUp, "", SceneValues::kScoreFontSize - 10, Color::white());
        // The pop-up is hidden by transparency while its object stays active, so showing it means
        // raising the alpha.
        scores->scoreEffectText[slot]->color.a = 0;
    }
}

}  // namespace

// Stores builders, not objects: each lambda makes its item when it is called, and the scene is put
// together by BuildRidozirScene.
void RegisterRidozir() {
    engine::Templates::Register(SceneValues::kSilverTemplate, [] { return FieldItem(CoinType::siver); });
    engine::Templates::Register(SceneValues::kGoldTemplate, [] { return FieldItem(CoinType::gold); });
    engine::Templates::Register(SceneValues::kBombTemplate, [] { return FieldItem(CoinType::bomb); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildRidozirScene);
}

}  // namespace BriskoGames::Ridozir
