/*
 * Builds the dice sea battle scene in code and registers it under its name. The builder makes the
 * 3D world first, then the canvas and the managers, and joins them by Refs at the end, because the
 * managers, the die and the interface refer to one another. Helpers return the transform or
 * component that this last step needs. Handlers of buttons that call a manager hold a Ref to it
 * and test it at each click. The map and InitShip receive the same ships, and effects are fetched
 * by key from templates registered beforehand.
 */
#include "games/board/dice_sea_battle/scene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/dice_sea_battle/GameManager.h"
#include "games/board/dice_sea_battle/InitShip.h"
#include "games/board/dice_sea_battle/Map.h"
#include "games/board/dice_sea_battle/SceneValues.h"
#include "games/board/dice_sea_battle/Screens.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace battleship {

namespace {

namespace SV = SceneValues;
namespace SceneKit = MultiplayerGames::SceneKit;
namespace UiBuild = MultiplayerGames::UiBuild;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// A key is used twice, in RegisterTemplates and where the template is fetched: the ships take
// kPartExplode, the GameManager the other four.
constexpr const char* kWaterExplode = "DiceSeaBattle/WaterExplode";
constexpr const char* kWaterMark = "DiceSeaBattle/WaterMark";
constexpr const char* kShipExplode = "DiceSeaBattle/ShipExplode";
constexpr const char* kFireSmoke = "DiceSeaBattle/FireSmoke";
constexpr const char* kPartExplode = "DiceSeaBattle/PartExplode";

// ---- 3D pieces ----

engine::MeshRenderer* Box(const std::string& name, Transform* parent, Vector3 localPos, Vector3 scale,
                          const engine::MaterialPtr& material, int order) {
    GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, parent);
    go->SetName(name);
    go->transform()->SetLocalPosition(localPos);
    go->transform()->SetLocalScale(scale);
    auto* r = go->GetComponent<engine::MeshRenderer>();
    // The material is shared, not made per cube: all 100 nodes of a grid get one pointer, so a
    // change to that material shows on the whole grid.
    r->sharedMaterial = material;
    r->sortingOrder = order;
    return r;
}

engine::ParticleSystem* Burst(GameObject* go, Color color, int count, float speed, float size, float life, float gravity) {
    return engine::AddOneShotBurst(go, {.color = color, .count = count, .speed = speed, .size = size, .life = life,
                                        .shape = engine::ParticleSystemShapeType::Sphere, .radius = 0.15f, .gravity = gravity,
                                        .order = SV::kEffectOrder});
}

GameObject* BurstTemplate(const std::string& name, Color color, int count, float speed, float size, float life, float gravity) {
    GameObject* go = GameObject::Create(name);
    Burst(go, color, count, speed, size, life, gravity);
    // The object outlives its particles by half a second: the water splash has a life of 0.8 s and
    // goes after 1.3 s. Bursts therefore need no owner to remove them.
    engine::Destroy(go, life + 0.5f);
    return go;
}

// Called at registration and again by each scene build, so anything added here has to bear being
// registered more than once.
void RegisterTemplates() {
    engine::Templates::Register(kWaterExplode, [] {
        return BurstTemplate("WaterExplode", SV::kSplash, 26, 2.5f, 0.22f, 0.8f, 0.6f);
    });
    engine::Templates::Register(kShipExplode, [] {
        return BurstTemplate("ShipExplode", Color(1, 0.55f, 0.1f, 1), 34, 3.5f, 0.35f, 0.7f, 0.2f);
    });
    engine::Templates::Register(kPartExplode, [] {
        return BurstTemplate("Explode", Color(1, 0.35f, 0.05f, 1), 24, 3, 0.3f, 0.6f, 0.2f);
    });
    // A miss stays marked on the node: a white ring of foam.
    engine::Templates::Register(kWaterMark, [] {
        // No timed Destroy here, unlike the bursts. With the root at the node's centre the foam
        // spans 0.05 to 0.09 in height, so it lies right on the tile, whose top is at 0.05.
        GameObject* go = GameObject::Create("WaterExplodeModel");
        Box("Foam", go->transform(), {0, 0.07f, 0}, {0.5f, 0.04f, 0.5f}, engine::Material::Create(SV::kSplash, false),
            SV::kMarkOrder);
        return go;
    });
    // A hit keeps burning: a red mark and rising smoke.
    engine::Templates::Register(kFireSmoke, [] {
        // The mark's centre comes to 0.455 - 0.38 = 0.075 above the node; being 0.05 thick, it
        // starts level with the tile's top at 0.05 and ends at 0.1.
        GameObject* go = GameObject::Create("FireSmokeEffect");
        // spawned 0.455 above the node: the mark lies just over the tile
        Box("Fire", go->transform(), {0, -0.38f, 0}, {0.6f, 0.05f, 0.6f}, engine::Material::Create(Color(0.95f, 0.2f, 0.1f, 1), false),
            SV::kEffectOrder);
        // the smoke rises along the cone's axis, turned upwards under the unturned root
        GameObject* smoke = GameObject::Create("Smoke", go->transform());
        smoke->transform()->SetLocalEulerAngles({-90, 0, 0});
        auto* ps = smoke->AddComponent<engine::ParticleSystem>();
        ps->main.loop = true;
        ps->main.duration = 1;
        ps->main.startLifetime = 1.2f;
        ps->main.startSpeed = 0.8f;
        ps->main.startSize = 0.25f;
        ps->main.startColor = Color(0.25f, 0.25f, 0.27f, 0.7f);
        // Puffs already released keep their place in the world and do not follow the emitter.
        ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        // Six puffs a second with a life of 1.2 s keep about seven in the air at a time.
        ps->emission.rateOverTime = 6;
        ps->shape.shapeType = engine::ParticleSystemShapeType::Cone;
        ps->shape.angle = 15;
        ps->shape.radius = 0.1f;
        ps->sortingOrder = SV::kEffectOrder;
        return go;
    });
}

// A grid of nodes under its holder, and its four walls.
Transform* BuildGrid(const std::string& name, Vector3 origin, Color color) {
    // Builds 100 nodes and four walls and returns the holder, which the map later takes as its
    // source of nodes.
    GameObject* holder = GameObject::Create(name);
    auto material = engine::Material::Create(color);
    for (int row = 0; row < SV::kGridSize; ++row) {
        for (int col = 0; col < SV::kGridSize; ++col) {
            // Rows are the outer loop, so a node's number is also its place among the holder's
            // children: row 3, column 4 is Node34 at origin + (4, 0, 3). Swapping the loops would
            // change which cell an index means.
            engine::MeshRenderer* r = Box("Node" + std::to_string(row * SV::kGridSize + col), holder->transform(),
                                          origin + Vector3{static_cast<float>(col), 0, static_cast<float>(row)},
                                          SV::kNodeSize, material, SV::kNodeOrder);
            // The nodes' own layer lets a ray or overlap query pick out nodes and pass over ships
            // and walls.
            r->gameObject()->SetLayer(SV::kNodeLayer);
            r->gameObject()->AddComponent<engine::BoxCollider>();
        }
    }
    // The walls hang from an object of their own, so the holder's children are the 100 nodes and
    // nothing else.
    GameObject* walls = GameObject::Create(name + "Walls");
    auto wallMaterial = engine::Material::Create(SV::kWall);
    const float n = static_cast<float>(SV::kGridSize);
    // With ten nodes at 0 to 9 the middle is 4.5, and a span of 12 lets the walls overlap at the
    // corners and leave no gap.
    const float mid = (n - 1) / 2;
    const float span = n + 2 * SV::kWallThickness;
    // Wall centres lie at -1 and 10, so with half a unit of thickness the inner faces are at -0.5
    // and 9.5, right on the outer cells' edges. The first two walls run along z and the last two
    // along x; the rim below relies on this order.
    const Vector3 centres[4] = {origin + Vector3{-1, 0, mid}, origin + Vector3{n, 0, mid}, origin + Vector3{mid, 0, -1},
                                origin + Vector3{mid, 0, n}};
    const Vector3 sizes[4] = {{SV::kWallThickness, 1, span}, {SV::kWallThickness, 1, span}, {span, 1, SV::kWallThickness},
                              {span, 1, SV::kWallThickness}};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = GameObject::Create("Wall" + std::to_string(i), walls->transform());
        w->SetLayer(SV::kWallLayer);
        w->transform()->SetPosition(centres[i]);
        // The size goes on the collider and not on the transform's scale, so the rim added as a
        // child keeps its own measures.
        w->AddComponent<engine::BoxCollider>()->SetSize({sizes[i].x, SV::kWallHeight, sizes[i].z});
        // the visible rim is low, so it does not hide the cells behind it
        const Vector3 rim = i < 2 ? Vector3{0.25f, 0.12f, sizes[i].z - 1.5f} : Vector3{sizes[i].x - 1.5f, 0.12f, 0.25f};
        Box("Rim", w->transform(), {0, 0.02f, 0}, rim, wallMaterial, SV::kNodeOrder);
    }
    return holder->transform();
}

// Builds one ship lying along z, with its pivot on a node. The collider and the part markers sit
// on or under the ship's root, the visible boxes under a separate model.
ShipInfo* BuildShip(const std::string& name, int length, Vector3 pivot, bool player, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(SV::kShipLayer);
    go->transform()->SetPosition(pivot);
    // The integer division keeps the offset whole, so the markers fall on cell centres: length 5
    // gives -2 to 2, length 4 gives -1 to 2 and length 2 gives 0 and 1. A quarter turn about the
    // pivot then lands on cells again.
    const float first = -static_cast<float>((length - 1) / 2);
    // Middle of the markers, which for even lengths is not the pivot: length 4 gives -1 + 1.5 =
    // 0.5. The collider and the hull are centred here.
    const float centre = first + static_cast<float>(length - 1) / 2;
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({SV::kHullWidth, SV::kHullHeight, static_cast<float>(length) - SV::kHullInset});
    // With a height of 0.4 the collider spans 0.05 to 0.45, so it starts at the top of the node
    // tiles.
    box->SetCenter({0, SV::kHullHeight / 2 + 0.05f, centre});
    auto* ship = go->AddComponent<ShipInfo>();
    for (int k = 0; k < length; ++k) {
        GameObject* part = GameObject::Create("Part" + std::to_string(k), go->transform());
        // Markers are bare transforms, one for each cell, in order of rising z. They move and turn
        // with the ship, so their world positions tell which cells it covers.
        part->transform()->SetLocalPosition({0, SV::kPartHeight, first + static_cast<float>(k)});
        ship->partsPos.emplace_back(part->transform());
    }
    // Hiding this object takes away only the look; the collider and the markers belong to the
    // ship's root and go on working for a hidden fleet.
    GameObject* model = GameObject::Create("Model", go->transform());
    const Color hull = player ? SV::kPlayerHull : SV::kEnemyHull;
    auto hullMaterial = engine::Material::Create(hull);
    auto deckMaterial = engine::Material::Create(SV::kDeck);
    const float len = static_cast<float>(length) - 0.15f;
    ship->shipMeshRender.emplace_back(
        Box("Hull", model->transform(), {0, 0.2f, centre}, {SV::kHullWidth * 0.9f, 0.28f, len}, hullMaterial, SV::kShipOrder));
    // The bow sits on the hull's +z end and shows which way the ship points: for length 4 its
    // centre is at 0.5 + 3.85 / 2 = 2.425.
    ship->shipMeshRender.emplace_back(
        Box("Bow", model->transform(), {0, 0.2f, centre + len / 2}, {SV::kHullWidth * 0.55f, 0.26f, 0.3f}, hullMaterial,
            SV::kShipOrder));
    // The lower limit of 0.5 matters for the ship of length 2 alone, where a quarter of 1.85 would
    // be 0.46; length 5 gives about 1.21.
    ship->shipMeshRender.emplace_back(Box("Bridge", model->transform(), {0, 0.45f, centre - len * 0.15f},
                                          {SV::kHullWidth * 0.5f, 0.25f, std::max(0.5f, len * 0.25f)}, deckMaterial,
                                          SV::kShipOrder));
    ship->shipModel = engine::Ref<GameObject>(model);
    ship->checkContactRadius = SV::kContactRadius;
    ship->nodeLayer = SV::kNodeLayer;
    ship->shipLayer = SV::kShipLayer;
    ship->wallLayer = SV::kWallLayer;
    // The key has to be registered by now, which is why the scene builder calls RegisterTemplates
    // before anything else.
    ship->explode = engine::Templates::Get(kPartExplode);
    ship->fadeMaterial = engine::Material::Create(hull, true, name + "Fade");
    // the computer's fleet is hidden until a ship sinks
    if (!player) model->SetActive(false);
    return ship;
}

std::vector<engine::Ref<ShipInfo>> BuildFleet(const std::string& side, Vector3 origin, bool player) {
    GameObject* holder = GameObject::Create(side + "Fleet");
    std::vector<engine::Ref<ShipInfo>> fleet;
    for (size_t i = 0; i < SV::kFleet.size(); ++i) {
        // The pivot's y is a row and goes to z: ship 1 with pivot (7, 2) stands at (2.5, 0, 11)
        // for the player and (2.5, 0, -5) for the computer. kFleet and kStartPivots are read with
        // one index, so they must stay equally long.
        const Vector2 p = SV::kStartPivots[i];
        fleet.emplace_back(BuildShip(side + "Ship" + std::to_string(i), SV::kFleet[i], origin + Vector3{p.x, 0, p.y}, player,
                                     holder->transform()));
    }
    return fleet;
}

// The die with its six face markers (marker k on the face worth k + 1) and its pips.
DiceRoll* BuildDie() {
    // The root keeps a scale of 1 and the visible body is a child, so the markers and pips below
    // can be placed in plain world units.
    GameObject* go = GameObject::Create("Dice");
    go->transform()->SetPosition(SV::kDiceStart);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(1);
    rb->SetDrag(SV::kDieDrag);
    rb->SetAngularDrag(SV::kDieAngularDrag);
    rb->SetSleepThreshold(SV::kDieSleepThreshold);
    // Sweeps the die along its path, so that a fast throw is stopped by the thin tray walls
    // instead of skipping past them between two physics steps.
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    engine::PhysicMaterial m;
    m.dynamicFriction = 0.5f;
    m.bounciness = 0.3f;
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({SV::kDieSize, SV::kDieSize, SV::kDieSize});
    box->SetSharedMaterial(m);
    auto* dice = go->AddComponent<DiceRoll>();
    dice->playerMaterial = engine::Material::Create(SV::kPlayerDie);
    dice->enemyMaterial = engine::Material::Create(SV::kEnemyDie);
    // The body becomes entry 0 of the renderer list and the 21 pips follow, so the order of these
    // calls is what tells them apart.
    dice->meshRenderer.emplace_back(Box("Body", go->transform(), {}, {SV::kDieSize, SV::kDieSize, SV::kDieSize},
                                        dice->playerMaterial, SV::kDieOrder));
    const float h = SV::kDieSize / 2;
    // faces: 1 up, 2 forward, 3 right, 4 left, 5 back, 6 down
    const Vector3 normals[6] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}};
    auto pip = engine::Material::Create(SV::kPip, false);
    for (int k = 0; k < 6; ++k) {
        const Vector3 n = normals[k];
        GameObject* face = GameObject::Create("Face" + std::to_string(k + 1), go->transform());
        // Half a die's size from the centre, so once the die lies flat the marker highest in the
        // world belongs to the face on top.
        face->transform()->SetLocalPosition(n * h);
        dice->faces.emplace_back(face->transform());
        // two axes across the face
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        // u must not be parallel to the normal, or the cross product would be zero and the pips
        // would collapse onto a line. The faces 1 and 6 therefore take x: for face 1, v comes out
        // as (0, 0, -1).
        const Vector3 v = Vector3::Cross(n, u);
        static const std::vector<std::vector<Vector2>> kPips = {
            {{0, 0}},
            {{-1, -1}, {1, 1}},
            {{-1, -1}, {0, 0}, {1, 1}},
            {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
            {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
            {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
        const float step = SV::kDieSize * 0.25f;
        // Takes 0.16 off along the normal, leaving a plate 0.18 wide and 0.02 thick. Centred 0.505
        // from the die's middle, it stands out of the face by 0.015, enough to be seen over the
        // body.
        const Vector3 size = Vector3{0.18f, 0.18f, 0.18f} - Vector3{std::abs(n.x), std::abs(n.y), std::abs(n.z)} * 0.16f;
        for (const Vector2& p : kPips[k])
            dice->meshRenderer.emplace_back(
                Box("Pip", go->transform(), n * (h + 0.005f) + u * (p.x * step) + v * (p.y * step), size, pip, SV::kDieOrder));
    }
    // The die's references to the managers are not set here, as those objects do not exist yet;
    // the scene builder adds them at the end.
    dice->throwForce = SV::kThrowForce;
    dice->torqueForce = SV::kTorqueForce;
    dice->minDragDistance = SV::kMinDragDistance;
    dice->restLimit = SV::kRestLimit;
    return dice;
}

void BuildTray() {
    GameObject* tray = GameObject::Create("DiceTray");
    // Tray and walls together cover z 3.5 to 7.5, exactly the gap between the walls of the two
    // grids. A deeper tray would run into them.
    tray->transform()->SetPosition(SV::kTrayCenter);
    auto material = engine::Material::Create(SV::kTray);
    const Vector2 s = SV::kTraySize;
    GameObject* floor = GameObject::Create("Floor", tray->transform());
    // Collider and floor mesh both have their top at height 0, so the die is seen to rest on the
    // floor it collides with.
    floor->transform()->SetLocalPosition({0, -0.25f, 0});
    // One unit larger than the visible floor each way, so it reaches under the walls and leaves no
    // slit at the edge.
    floor->AddComponent<engine::BoxCollider>()->SetSize({s.x + 1, 0.5f, s.y + 1});
    Box("FloorMesh", tray->transform(), {0, -0.05f, 0}, {s.x, 0.1f, s.y}, material, SV::kNodeOrder);
    // The walls' inner faces are flush with the floor's edge: 3 + 0.25 is the centre, less half of
    // 0.5 gives 3. They rise from 0 to 2.
    const Vector3 centres[4] = {{-s.x / 2 - 0.25f, 1, 0}, {s.x / 2 + 0.25f, 1, 0}, {0, 1, -s.y / 2 - 0.25f}, {0, 1, s.y / 2 + 0.25f}};
    const Vector3 sizes[4] = {{0.5f, 2, s.y + 1}, {0.5f, 2, s.y + 1}, {s.x + 1, 2, 0.5f}, {s.x + 1, 2, 0.5f}};
    auto rim = engine::Material::Create(Color(0.3f, 0.2f, 0.12f, 1));
    for (int i = 0; i < 4; ++i) {
        GameObject* w = GameObject::Create("TrayWall" + std::to_string(i), tray->transform());
        w->transform()->SetLocalPosition(centres[i]);
        w->AddComponent<engine::BoxCollider>()->SetSize(sizes[i]);
        // the walls stand high for the die but show as a low rim
        Box("Rim", tray->transform(), {centres[i].x, 0.1f, centres[i].z}, {i < 2 ? 0.2f : sizes[i].x - 0.5f, 0.25f, i < 2 ? sizes[i].z - 0.5f : 0.2f}, rim,
            SV::kNodeOrder);
    }
}

// ---- screen ----

engine::Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 size,
                    Vector2 pos, int font, Color color) {
    engine::RectTransform* rt = UiBuild::Child(name, parent, anchor, size, pos);
    return UiBuild::AddText(rt, text, font, color);
}

// Makes the plate, the click handler and a text stretched over the plate, so the label follows the
// button's size.
engine::RectTransform* TextButton(Transform* parent, const std::string& name, const std::string& text, Vector2 anchor,
                                  Vector2 size, Vector2 pos, Color fill, std::function<void()> onClick) {
    engine::RectTransform* rt = UiBuild::Child(name, parent, anchor, size, pos);
    UiBuild::AddImage(rt, UiBuild::Plate(fill, size));
    UiBuild::AddButton(rt, std::move(onClick));
    // The height picks the font: the placement buttons, 110 high, get 40, while BOMB with 150 and
    // CONTINUE with 160 get 50.
    UiBuild::AddText(UiBuild::Stretch("Text", rt), text, size.y < 130 ? SV::kSmallButtonFont : SV::kButtonFont, SV::kInk);
    return rt;
}

std::vector<engine::Ref<engine::Image>> BombRow(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos) {
    std::vector<engine::Ref<engine::Image>> row;
    auto sprite = engine::Sprites::Shape(engine::ShapeKind::Circle, Color::white());
    for (int i = 0; i < SV::kBombIcons; ++i) {
        // Icons run left to right, 56 apart, and the list keeps that order. UIManager relies on it
        // when it fills from the front and puts out from the back.
        const float x = pos.x + static_cast<float>(i) * (SV::kIconSize + SV::kIconGap);
        engine::RectTransform* rt =
            UiBuild::Child(name + std::to_string(i), parent, anchor, {SV::kIconSize, SV::kIconSize}, {x, pos.y});
        // The dark colour is what UIManager reads as a spent bomb, so a new row counts as empty
        // until it is filled.
        row.emplace_back(UiBuild::AddImage(rt, sprite, SV::kBombOut));
    }
    return row;
}

engine::Image* Bar(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos, Color color) {
    engine::RectTransform* back = UiBuild::Child(name + "Back", parent, anchor, SV::kBarSize, pos);
    UiBuild::AddImage(back, nullptr, SV::kBarBack);
    engine::RectTransform* fill = UiBuild::Stretch(name, back);
    engine::Image* image = UiBuild::AddImage(fill, nullptr, color);
    // A Filled image is cut off according to its fill amount, so UIManager can shorten the bar
    // without resizing it, and the back shows in the part that is gone.
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillOrigin = 0;
    image->SetFillAmount(1);
    return image;
}

engine::GameObject* EndScreen(Transform* root, const std::string& name, const std::string& title, Color titleColor,
                              engine::Ref<engine::RectTransform>& button) {
    engine::RectTransform* panel = UiBuild::Stretch(name, root);
    // The backdrop takes the touches, so controls beneath it cannot be pressed while the end
    // screen is up.
    UiBuild::AddImage(panel, nullptr, Color(0.02f, 0.05f, 0.12f, 0.78f))->raycastTarget = true;
    Label(panel, "Title", title, {0.5f, 0.5f}, {1000, 200}, {0, 260}, SV::kEndFont, titleColor);
    // Handed back through the reference, because UIManager pops this button when the screen is
    // shown. The name test has to match the name the caller passes.
    button = engine::Ref<engine::RectTransform>(TextButton(panel, name == "PlayerWinUI" ? "WinButton" : "LoseButton",
                                                           "CONTINUE", {0.5f, 0.5f}, {460, 160}, {0, -120}, SV::kButton,
                                                           [] { UIManager::LoadScene(); }));
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

void BuildDiceSeaBattleScene(engine::Scene&) {
    RegisterTemplates();

    // camera rig: it turns and flies; the camera under it looks down and shakes
    GameObject* rig = GameObject::Create("CameraRig");
    // The half turn of the rig also swings the boom: its local z of -4.555 points to +z in the
    // world, so the camera starts at (0, 29, 18.055) and looks towards the computer's grid.
    rig->transform()->SetPosition(SV::kPlacementPosition);
    rig->transform()->SetEulerAngles(SV::kPlacementRotation);
    // The boom carries the offset and the camera sits at local zero under it. A shake can then
    // move the camera alone, without disturbing the boom or the rig's flight.
    GameObject* boom = GameObject::Create("CameraBoom", rig->transform());
    boom->transform()->SetLocalPosition(SV::kCameraBoom);
    // the open sea is the camera's background: no full-screen layer to fill every frame
    engine::Camera* cam = SceneKit::MainCamera3D({.background = SV::kSea, .position = {0, 0, 0}, .rotation = {SV::kCameraTilt, 0, 0},
                                                  .fieldOfView = SV::kFieldOfView, .parent = boom->transform()});
    GameObject* camGo = cam->gameObject();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({55, -35, 0});
    sun->AddComponent<engine::Light>();

    Transform* playerNodes = BuildGrid("PlayerNodes", SV::kPlayerGridOrigin, SV::kPlayerNode);
    Transform* enemyNodes = BuildGrid("EnemyNodes", SV::kEnemyGridOrigin, SV::kEnemyNode);
    auto playerFleet = BuildFleet("Player", SV::kPlayerGridOrigin, true);
    auto enemyFleet = BuildFleet("Enemy", SV::kEnemyGridOrigin, false);
    BuildTray();
    DiceRoll* dice = BuildDie();

    // The root has no scale of its own; the fin overlaps the body's top end, which reaches 0.275.
    // It stays hidden until a drop needs it.
    GameObject* bombGo = GameObject::Create("Bomb");
    Box("Body", bombGo->transform(), {}, {0.3f, 0.55f, 0.3f}, engine::Material::Create(SV::kBomb), SV::kBombOrder);
    Box("Fin", bombGo->transform(), {0, 0.32f, 0}, {0.4f, 0.1f, 0.4f}, engine::Material::Create(SV::kBomb), SV::kBombOrder);
    bombGo->SetActive(false);

    // Four bars frame one cell: their centres are 0.45 out and they are 0.1 wide, so the outer
    // edge is at 0.5. They lie above the tile and clear of a foam mark, whose top is at 0.09.
    GameObject* select = GameObject::Create("SelectBox");
    auto selectMaterial = engine::Material::Create(SV::kSelectBox, false);
    Box("N", select->transform(), {0, 0.1f, 0.45f}, {1, 0.05f, 0.1f}, selectMaterial, SV::kMarkOrder);
    Box("S", select->transform(), {0, 0.1f, -0.45f}, {1, 0.05f, 0.1f}, selectMaterial, SV::kMarkOrder);
    Box("E", select->transform(), {0.45f, 0.1f, 0}, {0.1f, 0.05f, 1}, selectMaterial, SV::kMarkOrder);
    Box("W", select->transform(), {-0.45f, 0.1f, 0}, {0.1f, 0.05f, 1}, selectMaterial, SV::kMarkOrder);
    // Column 4, row 4 of the computer's grid, which is node 44 at (-0.5, 0, -3).
    select->transform()->SetPosition(SV::kEnemyGridOrigin + Vector3{4, 0, 4});
    select->SetActive(false);

    // sounds
    GameObject* audioGo = GameObject::Create("AudioManager");
    auto* audio = audioGo->AddComponent<AudioManager>();
    // Two sources, one for Play and one for Play2, so sounds can be given separate channels.
    audio->Source = engine::Ref<engine::AudioSource>(GameObject::Create("Source", audioGo->transform())->AddComponent<engine::AudioSource>());
    audio->Source2 =
        engine::Ref<engine::AudioSource>(GameObject::Create("Source2", audioGo->transform())->AddComponent<engine::AudioSource>());
    audio->explode = engine::AudioClip::Load("DiceSeaBattle/explode");
    audio->water = engine::AudioClip::Load("DiceSeaBattle/water");
    audio->win = engine::AudioClip::Load("DiceSeaBattle/win");
    audio->DestroyShip = engine::AudioClip::Load("DiceSeaBattle/DestroyShip");
    audio->DropBomb = engine::AudioClip::Load("DiceSeaBattle/DropBomb");
    audio->DiceContact = engine::AudioClip::Load("DiceSeaBattle/DiceContact");

    // ---- the screen ----
    GameObject* canvas = SceneKit::GameCanvas({.pauseY = 780, .nextGameY = 620, .nextGameScale = 0.6f});
    engine::RectTransform* root = UiBuild::Stretch("DiceSeaBattle", canvas->transform());
    auto* ui = root->gameObject()->AddComponent<UIManager>();

    // a slim strip between the home and the pause button, clear of the grids below it
    engine::RectTransform* bombs = UiBuild::Child("BombsUI", root, {1, 1}, SV::kPanelSize,
                                                  {-SV::kPanelSize.x / 2 - SV::kPanelRight, -SV::kPanelSize.y / 2 - 20});
    UiBuild::AddImage(bombs, UiBuild::Plate(SV::kPanel, SV::kPanelSize, "", Color(0, 0, 0, 0)));
    // A quarter of the panel, 187.5, is the middle of either half measured from its own edge, so
    // the same figure places both sides, with the sign turned for the right one.
    const float column = SV::kPanelSize.x / 4;
    const Vector2 label{2 * column - 20, 40};
    Label(bombs, "PlayerLabel", "YOUR FLEET", {0, 1}, label, {column, -28}, SV::kLabelFont, SV::kPaper);
    Label(bombs, "EnemyLabel", "ENEMY FLEET", {1, 1}, label, {-column, -28}, SV::kLabelFont, SV::kPaper);
    ui->playerHealBar = engine::Ref<engine::Image>(Bar(bombs, "PlayerHealBar", {0, 1}, {column, -66}, SV::kPlayerBar));
    ui->enemyHealBar = engine::Ref<engine::Image>(Bar(bombs, "EnemyHealBar", {1, 1}, {-column, -66}, SV::kEnemyBar));
    // Six icons of 46 and five gaps of 10 make 326.
    const float rowWidth = SV::kBombIcons * SV::kIconSize + (SV::kBombIcons - 1) * SV::kIconGap;
    // BombRow wants the first icon's centre, hence half a row back and half an icon forward: 187.5
    // - 163 + 23 = 47.5. The row is then centred under its bar.
    ui->playerBombCount = BombRow(bombs, "PlayerBomb", {0, 1}, {column - rowWidth / 2 + SV::kIconSize / 2, -112});
    ui->enemyBombCount = BombRow(bombs, "EnemyBomb", {1, 1}, {-column - rowWidth / 2 + SV::kIconSize / 2, -112});
    ui->bombsUI = engine::Ref<GameObject>(bombs->gameObject());
    bombs->gameObject()->SetActive(false);

    engine::Ref<GameManager> gmRef;
    engine::Ref<InitShip> initRef;
    GameObject* managers = GameObject::Create("Managers");
    auto* gm = managers->AddComponent<GameManager>();
    auto* init = managers->AddComponent<InitShip>();
    auto* turns = managers->AddComponent<TurnManager>();
    auto* camManager = managers->AddComponent<CameraManager>();
    // Filled before any button is made, because the handlers capture these Refs by value: a Ref
    // still empty at that point would stay empty in the copy.
    gmRef = engine::Ref<GameManager>(gm);
    initRef = engine::Ref<InitShip>(init);

    // throw hint
    engine::RectTransform* arrow = UiBuild::Child("DiceArrow", root, {0.5f, 0}, {150, 150}, {0, 430});
    UiBuild::AddImage(arrow, engine::Sprites::Shape(engine::ShapeKind::Arrow, SV::kButton));
    engine::Text* turnText = Label(root, "YourTurnText", "YOUR TURN: SWIPE TO THROW THE DIE", {0.5f, 0}, {1000, 70}, {0, 320},
                                   SV::kHintFont, SV::kPaper);
    // ShowDiceArrow switches the arrow and the text together, so both start hidden.
    ui->diceArrow = engine::Ref<GameObject>(arrow->gameObject());
    ui->yourTurnText = engine::Ref<GameObject>(turnText->gameObject());
    arrow->gameObject()->SetActive(false);
    turnText->gameObject()->SetActive(false);

    engine::RectTransform* bombButton = TextButton(root, "BombingButton", "BOMB", {1, 0}, SV::kBigButton, {-230, 210},
                                                   SV::kButton, [gmRef] { if (gmRef) gmRef->TryDropBombToEnemy(); });
    ui->bombingButton = engine::Ref<GameObject>(bombButton->gameObject());
    bombButton->gameObject()->SetActive(false);

    // placement controls
    engine::RectTransform* prepare = UiBuild::Child("PreparePanel", root, {0.5f, 0}, {1080, 300}, {0, SV::kPreparePanelY});
    Label(prepare, "Hint", "DRAG YOUR SHIPS INTO PLACE", {0.5f, 1}, {1000, 60}, {0, -20}, SV::kHintFont, SV::kPaper);
    // four buttons in a row, each a quarter of the width
    const auto placeButton = [prepare](const std::string& name, const std::string& text, int slot, Color fill,
                                       std::function<void()> onClick) {
        // Centres at 135, 405, 675 and 945 split the 1080 wide panel evenly; buttons 250 wide
        // leave 20 between neighbours.
        TextButton(prepare, name, text, {0, 0}, SV::kSmallButton, {135 + 270 * static_cast<float>(slot), 90}, fill,
                   std::move(onClick));
    };
    placeButton("RandomButton", "RANDOM", 0, SV::kPaper, [initRef] { if (initRef) initRef->RandomPlayerShipAuto(); });
    placeButton("RotateButton", "ROTATE", 1, SV::kPaper, [initRef] { if (initRef) initRef->RotateOnShip(); });
    placeButton("TurnAllButton", "TURN ALL", 2, SV::kPaper, [initRef] { if (initRef) initRef->RandomRotationPlayerShips(); });
    placeButton("StartButton", "START", 3, SV::kButton, [gmRef] { if (gmRef) gmRef->OnStartBattle(); });

    // planes
    auto planeRect = [root](const std::string& name, Vector2 pos) {
        // These carry no image and only mark a place. They share the planes' anchor, because Fly
        // copies anchored positions, which mean the same spot only under the same anchor.
        return UiBuild::Child(name, root, {0.5f, 1}, {10, 10}, pos);
    };
    // The lanes are 120 apart and the planes 90 high, so the two can pass at once without
    // touching.
    const float planeY1 = -SV::kPlaneY - 200, planeY2 = -SV::kPlaneY - 320;
    // At 700 from the middle a plane 160 wide ends at 620, outside the canvas half width of 540,
    // so it starts and finishes out of sight.
    ui->start1 = engine::Ref<engine::RectTransform>(planeRect("Start1", {-700, planeY1}));
    ui->finish1 = engine::Ref<engine::RectTransform>(planeRect("Finish1", {700, planeY1}));
    ui->start2 = engine::Ref<engine::RectTransform>(planeRect("Start2", {700, planeY2}));
    ui->finish2 = engine::Ref<engine::RectTransform>(planeRect("Finish2", {-700, planeY2}));
    engine::RectTransform* plane1 = UiBuild::Child("Plane1", root, {0.5f, 1}, {160, 90}, {-700, planeY1});
    UiBuild::AddImage(plane1, engine::Sprites::Shape(engine::ShapeKind::Arrow, Color(0.3f, 0.55f, 0.95f, 1)));
    engine::RectTransform* plane2 = UiBuild::Child("Plane2", root, {0.5f, 1}, {160, 90}, {700, planeY2});
    // The same arrow shape serves both planes; the half turn points this one along its flight from
    // right to left.
    plane2->SetLocalEulerAngles({0, 0, 180});
    UiBuild::AddImage(plane2, engine::Sprites::Shape(engine::ShapeKind::Arrow, SV::kEnemyBar));
    ui->plane1 = engine::Ref<engine::RectTransform>(plane1);
    ui->plane2 = engine::Ref<engine::RectTransform>(plane2);

    // tutorial hand over the fleet
    engine::RectTransform* handRoot = UiBuild::Child("HandTutorial", root, {0.5f, 0.5f}, {10, 10}, SV::kHandCenter);
    // The axes stand one radius to either side of the centre, so both circles pass through it and
    // together draw the eight.
    engine::RectTransform* axis1 = UiBuild::Child("Axis1", handRoot, {0.5f, 0.5f}, {10, 10}, {-SV::kHandRadius, 0});
    engine::RectTransform* axis2 = UiBuild::Child("Axis2", handRoot, {0.5f, 0.5f}, {10, 10}, {SV::kHandRadius, 0});
    engine::RectTransform* bait = UiBuild::Child("Bait", axis1, {0.5f, 0.5f}, {10, 10}, {SV::kHandRadius, 0});
    // The hand hangs from the screen's root and not from the bait, because HandTutorial lets it
    // trail behind the bait instead of moving rigidly with it.
    engine::RectTransform* hand =
        UiBuild::Child("Hand", root, {0.5f, 0.5f}, {SV::kHandSize, SV::kHandSize}, SV::kHandCenter);
    engine::ShapeSpec handSpec;
    handSpec.kind = engine::ShapeKind::Circle;
    handSpec.color = Color(1, 1, 1, 0.85f);
    handSpec.outline = SV::kInk;
    UiBuild::AddImage(hand, engine::Sprites::Shape(handSpec));
    // The circles start from OnEnable, and FirstCircle returns when axis1 or the bait is empty.
    // Update does not start them later, so the references below have to be set by the time
    // OnEnable runs.
    auto* tutorial = handRoot->gameObject()->AddComponent<HandTutorial>();
    tutorial->handTransform = engine::Ref<Transform>(hand);
    tutorial->bait = engine::Ref<Transform>(bait);
    tutorial->axis1 = engine::Ref<Transform>(axis1);
    tutorial->axis2 = engine::Ref<Transform>(axis2);

    // end screens
    ui->playerWinUI = engine::Ref<GameObject>(EndScreen(root, "PlayerWinUI", "YOU WIN!", Color(1, 0.85f, 0.2f, 1), ui->winButton));
    ui->enemyWinUI = engine::Ref<GameObject>(EndScreen(root, "EnemyWinUI", "YOU LOSE", Color(1, 0.45f, 0.4f, 1), ui->loseButton));

    // leaving mid-game
    engine::RectTransform* home = UiBuild::Child("HomeButton", root, {0, 1}, {SV::kHomeSize, SV::kHomeSize},
                                                 {SV::kHomeSize * 0.75f, -SV::kHomeSize * 0.75f});
    // Added after the end screens, so it is drawn over their backdrop and can still be pressed
    // when the battle is over.
    UiBuild::AddImage(home, UiBuild::Plate(SV::kPaper, {SV::kHomeSize, SV::kHomeSize}, "HOME"));
    // No handler is given here; going home is left to the component added next.
    UiBuild::AddButton(home, nullptr);
    home->gameObject()->AddComponent<MultiplayerGames::GoHomeButton>();

    // ---- wiring ----
    auto* map = managers->AddComponent<MapManager>();
    map->playerNodeHolder = engine::Ref<Transform>(playerNodes);
    map->enemyNodeHolder = engine::Ref<Transform>(enemyNodes);
    // Copying the list copies the Refs, not the ships: the map and InitShip see the same ShipInfo
    // objects. A ship added to one list later would not show up in the other.
    map->playerShipInfor = playerFleet;
    map->enemyShipInfor = enemyFleet;
    map->nodeLayer = SV::kNodeLayer;
    map->shipLayer = SV::kShipLayer;
    // The ships were built before the map existed, so their way back to it can only be set now.
    for (auto& s : playerFleet) s->mapManager = engine::Ref<MapManager>(map);
    for (auto& s : enemyFleet) s->mapManager = engine::Ref<MapManager>(map);

    init->playerShipsInfo = playerFleet;
    init->enemyShipsInfo = enemyFleet;
    init->selectBox = engine::Ref<Transform>(select->transform());
    init->nodeLayer = SV::kNodeLayer;
    init->shipLayer = SV::kShipLayer;
    init->gameManager = gmRef;
    init->mapManager = engine::Ref<MapManager>(map);

    gm->bomb = engine::Ref<Transform>(bombGo->transform());
    gm->addPositionBomb = SV::kAddPositionBomb;
    gm->dropTime = SV::kDropTime;
    // Fetched with the same constants used for registering, so a key that is renamed changes in
    // both places.
    gm->WaterExplode = engine::Templates::Get(kWaterExplode);
    gm->waterExplodeModel = engine::Templates::Get(kWaterMark);
    gm->shipExplode = engine::Templates::Get(kShipExplode);
    gm->fireSmokeEffect = engine::Templates::Get(kFireSmoke);
    gm->camManager = engine::Ref<CameraManager>(camManager);
    gm->nodeLayer = SV::kNodeLayer;
    gm->shipLayer = SV::kShipLayer;
    gm->mapManager = engine::Ref<MapManager>(map);
    gm->initShip = initRef;
    gm->uiManager = engine::Ref<UIManager>(ui);
    gm->turnManager = engine::Ref<TurnManager>(turns);
    gm->diceRoll = engine::Ref<DiceRoll>(dice);
    gm->preparePanel = engine::Ref<GameObject>(prepare->gameObject());

    // The turns, the die and the GameManager point at one another, which is why all are created
    // first and joined afterwards.
    turns->gameManager = gmRef;
    turns->uiManager = engine::Ref<UIManager>(ui);
    turns->diceRoll = engine::Ref<DiceRoll>(dice);
    turns->dropGap = SV::kEnemyDropGap;

    dice->gameManager = gmRef;
    dice->turnManager = engine::Ref<TurnManager>(turns);
    dice->uiManager = engine::Ref<UIManager>(ui);

    // Flight and shake get different transforms: the flight kills the tweens on the rig, and the
    // shakes on the camera below are not touched by that.
    camManager->cam = engine::Ref<Transform>(rig->transform());
    camManager->shakeTarget = engine::Ref<Transform>(camGo->transform());
    camManager->pos1 = SV::kPos1;
    camManager->pos3 = SV::kPos3;
}

}  // namespace

// Stores only the name and the builder function; the objects are made when the scene is built. It
// has to run before the scene is asked for by name.
void RegisterDiceSeaBattle() {
    RegisterTemplates();
    engine::SceneRegistry::Register(SV::kSceneName, BuildDiceSeaBattleScene);
}

}  // namespace battleship
