/*
 * Builds the whole game scene in code: camera, light, sounds, board, tray, pawns, die and screens,
 * in that order. One set of board data, kBoards, feeds both the drawn ladders and snakes and the
 * lookup tables the pawns obey, so the two cannot drift apart. The builders also wire the
 * components together by filling in their references and tuning values. Several of those
 * components find their parts by child index, so the order in which children are created is part
 * of the contract. RegisterSnakeAndLadderWorld hands the builder to the scene registry.
 */
#include "games/board/snake_and_ladder_3d/scene.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/TextMesh.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/snake_and_ladder_3d/SceneValues.h"
#include "games/board/snake_and_ladder_3d/SnakeAndLadders3D.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace SnakeAndLadders {

namespace {

namespace SV = SceneValues;
using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
namespace SceneKit = MultiplayerGames::SceneKit;
namespace UiBuild = MultiplayerGames::UiBuild;

// Ladders go up, snakes down; no entry leads to the last square, so only a walk ends the game.
const std::map<int, int> kBoards[5] = {
    {{4, 25}, {13, 46}, {33, 49}, {42, 63}, {50, 69}, {62, 81}, {74, 92},
     {27, 5}, {40, 3}, {43, 18}, {54, 31}, {66, 45}, {76, 58}, {89, 53}, {99, 41}},
    {{2, 23}, {8, 34}, {20, 77}, {32, 68}, {41, 79}, {71, 91},
     {29, 9}, {38, 15}, {47, 5}, {53, 33}, {62, 37}, {86, 54}, {92, 70}, {97, 25}},
    {{6, 27}, {11, 40}, {28, 55}, {36, 57}, {51, 72}, {65, 86}, {78, 98},
     {19, 2}, {34, 12}, {48, 26}, {60, 39}, {73, 53}, {88, 67}, {95, 75}, {98, 79}},
    {{3, 39}, {10, 12}, {27, 53}, {56, 84}, {61, 99}, {72, 90},
     {16, 13}, {31, 4}, {47, 25}, {63, 60}, {66, 52}, {97, 87}},
    {{1, 38}, {9, 31}, {21, 42}, {28, 84}, {51, 67}, {71, 91}, {80, 96},
     {17, 7}, {54, 34}, {62, 19}, {64, 60}, {87, 24}, {93, 73}, {95, 75}, {98, 78}},
};

// Lays the squares out as a winding path centred on the origin, for squares 1 to 100. Even rows
// run left to right and odd rows back: 10 is row 0 at x index 9, 11 is row 1 also at 9, right
// behind it, and 20 is row 1 at 0. Subtracting 4.5 puts the middle of the ten by ten grid at zero.
Vector3 NodePosition(int square) {
    const int i = square - 1, row = i / 10, column = i % 10;
    const int x = row % 2 == 0 ? column : 9 - column;
    return {(static_cast<float>(x) - 4.5f) * SV::kSquare, 0, (static_cast<float>(row) - 4.5f) * SV::kSquare};
}

// Creates a coloured primitive with a material of its own; position, rotation and scale are
// relative to the parent. The sorting order layers the scene: tiles 1, numbers 2, ladders and
// snakes 3, snake heads 4, the die 5 and the pawns 7 to 9.
engine::GameObject* Mesh(const std::string& name, engine::Transform* parent, engine::PrimitiveType type, Color color,
                         Vector3 position, Vector3 scale, Quaternion rotation = Quaternion::identity(), int order = 0,
                         bool lit = true) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalRotation(rotation);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMesh(type);
    auto* mr = go->AddComponent<engine::MeshRenderer>();
    mr->sharedMaterial = engine::Material::Create(color, lit);
    mr->sortingOrder = order;
    return go;
}

// A bar from a to b (a ladder's rail or rung), `width` thick.
void Bar(engine::Transform* parent, Vector3 a, Vector3 b, float width, Color color, int order) {
    // The cube is centred between the ends, stretched along its z axis to their distance and
    // turned so that z points from a to b. The ends must differ, or there is no direction to turn
    // to.
    const Vector3 d = b - a;
    Mesh("Bar", parent, engine::PrimitiveType::Cube, color, (a + b) * 0.5f, {width, width, d.magnitude()},
         Quaternion::LookRotation(d), order);
}

void BuildBoardArt(engine::Transform* map, int board) {
    for (auto [from, to] : kBoards[board]) {
        // The 0.6 lifts the art above the tiles, whose tops lie at the height of the nodes.
        const Vector3 a = NodePosition(from) + Vector3{0, 0.6f, 0}, b = NodePosition(to) + Vector3{0, 0.6f, 0};
        if (to > from) {
            const Vector3 d = b - a;
            // The cross product with up is level and at right angles to the ladder, so the rails
            // run 1.1 to each side, 2.2 apart.
            const Vector3 side = Vector3::Cross(d, Vector3::up()).normalized() * 1.1f;
            Bar(map, a - side, b - side, 0.35f, SV::kLadderColor, 3);
            Bar(map, a + side, b + side, 0.35f, SV::kLadderColor, 3);
            const float length = d.magnitude();
            // Rungs begin 1.5 from the foot, repeat every 2.2 and stop half a unit short of the
            // top. A ladder of length 10 gets four, at 1.5, 3.7, 5.9 and 8.1.
            for (float s = 1.5f; s < length - 0.5f; s += 2.2f) {
                const Vector3 at = a + d.normalized() * s;
                Bar(map, at - side, at + side, 0.25f, SV::kLadderColor, 3);
            }
        } else {
            // a snake: beads along a wave from its head down to its tail, thinning as it goes
            const Vector3 d = b - a;
            const Vector3 normal = Vector3::Cross(d, Vector3::up()).normalized();
            const float length = d.magnitude();
            // About one bead per 0.9 units but at least 8 steps, so a short snake still curves.
            // The loop includes both ends: length 20 gives 22 steps and 23 beads.
            const int beads = std::max(8, static_cast<int>(length / 0.9f));
            // The start square picks the colour, so a snake looks the same in each game; a head on
            // 27 takes colour 2. The palette needs at least five entries.
            const Color c = SV::kSnakeColors[from % 5];
            for (int i = 0; i <= beads; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(beads);
                // The sideways swing makes one full wave per 14 units and never less than one, so
                // a snake of length 28 bends through two. The swing is zero at the head, and there
                // the beads meet the head piece.
                const Vector3 at = a + d * t + normal * (std::sin(t * 6.2831853f * std::max(1.0f, length / 14)) * 1.4f);
                // The width falls from 1.3 at the head to 0.52 at the tail, and the beads are
                // flattened to 60 percent of it in height.
                const float r = 1.3f * (1 - 0.6f * t);
                Mesh("Bead", map, engine::PrimitiveType::Sphere, c, at, {r, r * 0.6f, r}, Quaternion::identity(), 3);
            }
            Mesh("Head", map, engine::PrimitiveType::Sphere, c, a + Vector3{0, 0.3f, 0}, {2.1f, 1.1f, 2.1f},
                 Quaternion::identity(), 4);
        }
    }
}

// Builds the die as a unit cube scaled to size, with face markers, pips and physics. Everything
// attached to it is therefore measured in fractions of the die's edge.
engine::GameObject* BuildDie(std::shared_ptr<engine::Material> look) {
    engine::GameObject* die = Mesh("Dice", nullptr, engine::PrimitiveType::Cube, Color::white(), SV::kDieRest,
                                   Vector3::one() * SV::kDieSize, Quaternion::identity(), 5);
    // Replaces the plain white material made by Mesh with the shared one, which Dice later swaps
    // to show whose turn it is.
    die->GetComponent<engine::MeshRenderer>()->sharedMaterial = std::move(look);
    // marker i (face i + 1): opposite faces add up to seven
    const Vector3 normals[6] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}};
    // The markers must be created before the pips, because Dice::ReadTopFace looks only at the
    // first six children. Half a normal is the centre of a face: marker 1 sits on +z and marker 4
    // on -z, so 2 lies opposite 5.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* marker = engine::GameObject::Create("Face" + std::to_string(i + 1), die->transform());
        marker->transform()->SetLocalPosition(normals[i] * 0.5f);
    }
    for (int i = 0; i < 6; ++i) {
        const Vector3 n = normals[i];
        // u must not be parallel to the normal, or the cross product below would be zero and the
        // pips would collapse onto a line. The top and bottom faces use x and the four sides use
        // y.
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        const Vector3 v = Vector3::Cross(n, u);
        for (Vector2 p : SceneKit::DiePips(i + 1)) {
            const Vector3 at = n * 0.5f + u * (p.x * 0.55f) + v * (p.y * 0.55f);
            // Takes 0.15 off the axis along the normal, leaving a plate 0.17 wide and 0.02 thick.
            // It is centred on the face, so half of that thickness stands out and can be seen.
            const Vector3 size = Vector3{0.17f, 0.17f, 0.17f} - Vector3{std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)} * 0.15f;
            // the die's own order: depth then hides the pips of the far faces behind it
            Mesh("Pip", die->transform(), engine::PrimitiveType::Cube, Color(0.08f, 0.08f, 0.1f, 1), at, size,
                 Quaternion::identity(), 5, false);
        }
    }
    auto* body = die->AddComponent<engine::Rigidbody>();
    body->SetMass(1);
    // settles and sleeps soon after it lands: the reading waits for a sleeping body
    body->SetAngularDrag(0.8f);
    body->SetDrag(0.1f);
    body->SetSleepThreshold(0.05f);
    // The die must not fall before the first throw; Dice::Throw switches gravity on and OnNextTurn
    // switches it off again.
    body->SetUseGravity(false);
    auto* box = die->AddComponent<engine::BoxCollider>();
    // Size one is in local units, which the die's scale enlarges to the visible cube.
    box->SetSize(Vector3::one());
    engine::PhysicMaterial m;
    m.bounciness = 0.3f;
    m.dynamicFriction = 0.6f;
    box->SetSharedMaterial(m);
    return die;
}

// A box in the world; `collide` gives it a collider of its own size.
void Solid(const std::string& name, Vector3 centre, Vector3 size, Color color, bool visible, bool collide = true) {
    engine::GameObject* go = visible ? Mesh(name, nullptr, engine::PrimitiveType::Cube, color, centre, size)
                                     : engine::GameObject::Create(name);
    // An invisible box has no mesh and did not go through Mesh, so its position and scale are set
    // here.
    if (!visible) {
        go->transform()->SetPosition(centre);
        go->transform()->SetLocalScale(size);
    }
    // The box's scale already holds its full size, so a unit collider fills it exactly; passing
    // the size again would multiply the two.
    if (collide) go->AddComponent<engine::BoxCollider>()->SetSize(Vector3::one());
}

// The tray's walls shown low, as a rim; what holds the die is a closed box of thick invisible
// slabs from the floor to the lid, thicker than a spinning die's corner moves in a physics step.
void BuildTray() {
    const float w = SV::kTrayHalfWidth, nearZ = SV::kTrayNear, farZ = SV::kTrayFar, h = SV::kWallHeight;
    const float t = SV::kTrayWallThickness, g = SV::kTrayGuardThickness, lid = SV::kTrayLid;
    const float midZ = (nearZ + farZ) / 2, depth = farZ - nearZ;
    // These four pieces are for the eye only: the last argument leaves out their colliders, and
    // the die is held by the guards below.
    Solid("TrayFloor", {0, -0.5f, midZ}, {2 * w, 1, depth}, SV::kTrayColor, true, false);
    Solid("TrayFar", {0, h / 2, farZ}, {2 * w, h, t}, SV::kTrayColor, true, false);
    Solid("TrayLeft", {-w, h / 2, midZ}, {t, h, depth}, SV::kTrayColor, true, false);
    Solid("TrayRight", {w, h / 2, midZ}, {t, h, depth}, SV::kTrayColor, true, false);
    // inner faces where the rim's inner faces are; each slab reaches past the corners
    const float inX = w - t / 2, inNear = nearZ + t / 2, inFar = farZ - t / 2;
    // Each span adds the guard thickness at both ends, so neighbouring slabs overlap at the
    // corners and leave no gap for the die. With a half width of 10, a wall of 1 and a guard of 5,
    // inX is 9.5 and spanX is 29.
    const float spanX = 2 * (inX + g), spanZ = inFar - inNear + 2 * g, high = lid + g;
    // Centred half its thickness below zero, so its top is at height 0, level with the visible
    // floor.
    Solid("TrayGuardFloor", {0, -g / 2, midZ}, {spanX, g, spanZ}, SV::kTrayColor, false);
    Solid("TrayLid", {0, lid + g / 2, midZ}, {spanX, g, spanZ}, SV::kTrayColor, false);
    // The walls are lid plus g high and centred at half the lid height, so they reach half a
    // thickness into both the floor slab and the lid. Their centres lie half a thickness outward,
    // which puts the inner face exactly on the rim's.
    Solid("TrayGuardNear", {0, lid / 2, inNear - g / 2}, {spanX, high, g}, SV::kTrayColor, false);
    Solid("TrayGuardFar", {0, lid / 2, inFar + g / 2}, {spanX, high, g}, SV::kTrayColor, false);
    Solid("TrayGuardLeft", {-inX - g / 2, lid / 2, midZ}, {g, high, spanZ}, SV::kTrayColor, false);
    Solid("TrayGuardRight", {inX + g / 2, lid / 2, midZ}, {g, high, spanZ}, SV::kTrayColor, false);
}

// The index is 1 or 2; it selects the colour here and the result event the pawn listens to later.
playerMove* BuildPawn(int index, MapManager* map) {
    const Color c = SV::kPawnColors[index - 1];
    engine::GameObject* pawn = engine::GameObject::Create("Player" + std::to_string(index));
    // Both pawns wait beside square 1, moved 1.5 to either side along z so that they do not stand
    // in each other. Neither is on a square yet: their position counts as 0.
    pawn->transform()->SetPosition(NodePosition(1) + SV::kStartOffset + Vector3{0, 0, (index == 1 ? -1.5f : 1.5f)});
    // Has to be the first child, since playerMove::Model takes child 0. The flag is a sibling, not
    // part of the model, so it keeps its size when pawns sharing a square are shrunk.
    engine::GameObject* model = engine::GameObject::Create("Model", pawn->transform());
    Mesh("Body", model->transform(), engine::PrimitiveType::Cylinder, c, {0, 2.2f, 0}, {2.6f, 2.2f, 2.6f},
         Quaternion::identity(), 7);
    Mesh("Head", model->transform(), engine::PrimitiveType::Sphere, c, {0, 5.3f, 0}, {2.5f, 2.5f, 2.5f},
         Quaternion::identity(), 8);
    engine::GameObject* flag = engine::GameObject::Create("Flag", pawn->transform());
    Mesh("Pole", flag->transform(), engine::PrimitiveType::Cylinder, Color(0.9f, 0.9f, 0.9f, 1), {0, 7.4f, 0},
         {0.15f, 1, 0.15f}, Quaternion::identity(), 9);
    Mesh("Cloth", flag->transform(), engine::PrimitiveType::Cube, c, {0.8f, 8.0f, 0}, {1.5f, 0.9f, 0.08f},
         Quaternion::identity(), 9);
    auto* move = pawn->AddComponent<playerMove>();
    // playerMove::Awake reads the map and the index, so both have to be filled in before it runs.
    move->mapManager = map;
    move->playerIndex = index;
    move->moveTime = SV::kPawnMoveTime;
    move->teleportTime = SV::kPawnTeleportTime;
    move->flag = flag;
    return move;
}

engine::SpritePtr FaceSprite(int face) {
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::RoundedRectangle;
    s.color = Color::white();
    s.outline = Color(0.1f, 0.1f, 0.12f, 1);
    s.label = std::to_string(face);
    return engine::Sprites::Shape(s, "SnakeAndLadderWorld/Face" + std::to_string(face));
}

void BuildScreens(engine::Transform* canvas, Dice* dice) {
    engine::GameObject* uiGo = engine::GameObject::Create("UIManager", canvas);
    auto* ui = uiGo->AddComponent<UIManager>();
    // Pushed in face order, because SetDiceFaceUI reads the sprite at result minus one.
    for (int f = 1; f <= 6; ++f) ui->diceFaces.push_back(FaceSprite(f));
    // The panels mirror each other, player 1 at the left edge and player 2 at the right. Texts and
    // boards are pushed in player order, since UIManager finds them at player minus one.
    for (int p = 1; p <= 2; ++p) {
        const float x = p == 1 ? 200 : -200;
        engine::RectTransform* panel =
            UiBuild::Child("Player" + std::to_string(p) + "Board", canvas, {p == 1 ? 0.0f : 1.0f, 1}, {340, 180}, {x, -140});
        UiBuild::AddImage(panel, UiBuild::Plate(SV::kPawnColors[p - 1], {340, 180}));
        engine::RectTransform* name = UiBuild::Child("Name", panel, {0, 0.5f}, {120, 120}, {80, 0});
        UiBuild::AddText(name, "P" + std::to_string(p), 64, Color(0.1f, 0.1f, 0.12f, 1));
        engine::RectTransform* pos = UiBuild::Child("Square", panel, {0.5f, 0.5f}, {120, 120}, {10, 0});
        ui->playerCurrentPosText.push_back(UiBuild::AddText(pos, "0", 64, Color(0.1f, 0.1f, 0.12f, 1)));
        engine::RectTransform* face = UiBuild::Child("Face", panel, {1, 0.5f}, {110, 110}, {-75, 0});
        auto* image = UiBuild::AddImage(face, UiBuild::Plate(Color(1, 1, 1, 0.5f), {110, 110}, "", Color(0, 0, 0, 0)));
        (p == 1 ? ui->player1DiceFace : ui->player2DiceFace) = image;
        ui->playerStateBoard.push_back(panel);
    }
    engine::RectTransform* big = UiBuild::Child("BigScore", canvas, {0.5f, 0.5f}, {800, 300}, {0, 120});
    ui->bigScore = UiBuild::AddText(big, "", 160, Color::white());
    // Starts at scale zero, so nothing shows until a result or the winner makes it grow.
    big->SetLocalScale(Vector3::zero());

    // the hint, the two-person switch and the way home, along the bottom above the banner ad strip
    engine::RectTransform* hint = UiBuild::Child("TutorialArrow", canvas, {0.5f, 0}, {600, 110}, {0, 380});
    UiBuild::AddImage(hint, UiBuild::Plate(Color(0.1f, 0.1f, 0.14f, 0.7f), {600, 110}, "", Color(0, 0, 0, 0)));
    UiBuild::AddText(UiBuild::Stretch("Text", hint), "SWIPE TO THROW", 52, Color::white());
    // Dice::Start already shows or hides this hint, so it has to be linked before then.
    dice->tutorialArrow = hint->gameObject();

    engine::RectTransform* pvp = UiBuild::Child("TwoPlayers", canvas, {1, 0}, {300, 110}, {-190, 230});
    UiBuild::AddImage(pvp, UiBuild::Plate(Color(0.95f, 0.95f, 0.97f, 1), {300, 110}));
    engine::Text* pvpText = UiBuild::AddText(UiBuild::Stretch("Text", pvp), "2 PLAYERS", 46, Color(0.1f, 0.1f, 0.12f, 1));
    engine::Ref<Dice> ref(dice);
    engine::Ref<engine::Text> label(pvpText);
    // Switches player 2 between the computer (0) and a person (1). The label names what the next
    // press brings: at 0 it reads 2 PLAYERS and at 1 VS COMPUTER. Going back to the computer while
    // player 2 has yet to throw takes effect at the die's next Update, which then throws by
    // itself.
    UiBuild::AddButton(pvp, [ref, label] {
        if (!ref) return;
        ref->Pvp(ref->vsPlayer == 0 ? 1 : 0);
        if (label) label->text = ref->vsPlayer ? "VS COMPUTER" : "2 PLAYERS";
        // The same rule as in Dice::OnNextTurn, plus a test that no roll is under way, so that the
        // hint does not come back over a moving die.
        if (ref->tutorialArrow) ref->tutorialArrow->SetActive(ref->vsPlayer == 0 && ref->currenPlayer == 1 && !ref->isRolling);
    });

    engine::RectTransform* home = UiBuild::Child("HomeButton", canvas, {0, 0}, {200, 110}, {140, 230});
    UiBuild::AddImage(home, UiBuild::Plate(Color(0.95f, 0.95f, 0.97f, 1), {200, 110}, "HOME"));
    UiBuild::AddButton(home, nullptr);
    home->gameObject()->AddComponent<MultiplayerGames::GoHomeButton>();
}

void BuildSnakeAndLadderWorldScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera3D({.background = Color(0.42f, 0.68f, 0.86f, 1),
                                                  .position = SV::kCameraPos,
                                                  .rotation = {SV::kCameraPitch, 0, 0},
                                                  .fieldOfView = 60,
                                                  .farClipPlane = 400});
    cam->gameObject()->AddComponent<CameraManager>()->zoomOffset = SV::kZoomOffset;
    engine::GameObject* light = engine::GameObject::Create("Light");
    light->transform()->SetRotation(Quaternion::Euler(55, -30, 0));
    light->AddComponent<engine::Light>();

    engine::GameObject* soundGo = engine::GameObject::Create("SoundManager");
    auto* sound = soundGo->AddComponent<SoundManager>();
    engine::GameObject* fx = engine::GameObject::Create("Effects", soundGo->transform());
    sound->EffectsSource = fx->AddComponent<engine::AudioSource>();
    // Pairs the address of each clip field with its file name, so the loop can fill the fields
    // through the pointers. A new sound needs a field in SoundManager and a pair here.
    for (auto [clip, name] : {std::pair{&sound->Jump, "jump"}, {&sound->Throw, "throw"}, {&sound->Dice, "dice"},
                              {&sound->KeepMove, "glide"}, {&sound->Win, "win"}, {&sound->PointShow, "point"}})
        *clip = engine::AudioClip::Load(std::string("Sounds/SnakeAndLadders/") + name);
    // music only when a music file is shipped: no generated loop
    engine::GameObject* music = engine::GameObject::Create("Music", soundGo->transform());
    // The source is created even without music; SoundManager::Start checks for a clip and stays
    // silent when there is none.
    sound->MusicSource = music->AddComponent<engine::AudioSource>();
    // The lookup needs the file extension, while the load below takes the bare path.
    if (engine::Resources::PathOf(std::string(SV::kMusicPath) + ".ogg") || engine::Resources::PathOf(std::string(SV::kMusicPath) + ".wav")) {
        sound->MusicSource->SetClip(engine::AudioClip::Load(SV::kMusicPath));
        sound->MusicSource->loop = true;
    }

    // board: a base, a hundred tiles with their numbers, the nodes the pawns walk
    engine::GameObject* boardGo = engine::GameObject::Create("Board");
    Mesh("Base", boardGo->transform(), engine::PrimitiveType::Cube, SV::kBoardBase, {0, -0.6f, 0},
         {SV::kSquare * 10 + 2, 1, SV::kSquare * 10 + 2});
    engine::GameObject* nodes = engine::GameObject::Create("Nodes", boardGo->transform());
    for (int sq = 1; sq <= 100; ++sq) {
        const Vector3 p = NodePosition(sq);
        const int i = sq - 1;
        const Color c = ((i / 10) + (i % 10)) % 2 == 0 ? SV::kTileLight : SV::kTileDark;
        // A tile is 0.2 thick and centred 0.1 below its node, so its top is level with the node.
        // The inset leaves a strip of the base visible between tiles.
        Mesh("Tile" + std::to_string(sq), boardGo->transform(), engine::PrimitiveType::Cube, c, p + Vector3{0, -0.1f, 0},
             {SV::kSquare - SV::kTileInset, 0.2f, SV::kSquare - SV::kTileInset}, Quaternion::identity(), 1);
        engine::GameObject* number = engine::GameObject::Create("Number" + std::to_string(sq), boardGo->transform());
        // The text is laid flat by the quarter turn about x, 0.05 above the tile so that the two
        // surfaces do not coincide. It is anchored by its upper left corner, near that corner of
        // the tile.
        number->transform()->SetPosition(p + Vector3{-1.9f, 0.05f, 1.9f});
        number->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
        auto* text = number->AddComponent<engine::TextMesh>();
        text->text = std::to_string(sq);
        text->characterSize = SV::kNumberSize;
        text->fontSize = 40;
        text->anchor = engine::TextAnchor::UpperLeft;
        text->color = SV::kNumberColor;
        text->sortingOrder = 2;
        // MapManager takes the nodes by child index, so they must be created in square order with
        // nothing else under this holder.
        engine::GameObject* node = engine::GameObject::Create("Node" + std::to_string(sq), nodes->transform());
        node->transform()->SetPosition(p);
    }
    auto* map = boardGo->AddComponent<MapManager>();
    map->nodesHolder = nodes->transform();
    // Art and table share the index b, which is how MapManager shows the drawing that belongs to
    // the chosen rules. The art for all five boards is built here, and MapManager::Awake leaves
    // just one active.
    for (int b = 0; b < MapManager::kMaps; ++b) {
        engine::GameObject* art = engine::GameObject::Create("Map" + std::to_string(b + 1), boardGo->transform());
        BuildBoardArt(art->transform(), b);
        map->maps.push_back(art);
        map->mapMileStones[static_cast<size_t>(b)] = MilestoneTable(b);
    }

    // the tray the die is thrown into, in front of the board
    BuildTray();

    // pawns before the die: the die counts the players listening when it starts
    BuildPawn(1, map);
    BuildPawn(2, map);
    auto blue = engine::Material::Create(Color(0.82f, 0.9f, 1, 1), true, "BlueDice");
    auto red = engine::Material::Create(Color(1, 0.85f, 0.82f, 1), true, "RedDice");
    // Player 1 begins, so the die starts in the blue that Dice::ApplyMaterial uses for that
    // player.
    engine::GameObject* dieGo = BuildDie(blue);
    auto* dice = dieGo->AddComponent<Dice>();
    dice->blueDiceMaterial = blue;
    dice->redDiceMaterial = red;
    dice->minDragToRoll = SV::kMinDragToRoll;
    // The floor's top is at 0, so half an edge is the height of a die lying flat; the extra 0.01
    // keeps it from being set down inside the floor. An edge of 4 gives 2.01.
    dice->restHeight = SV::kDieSize / 2 + 0.01f;

    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -440});
    // Comes after the die because the hint and the two-player button both need it.
    BuildScreens(canvas->transform(), dice);
}

}  // namespace

// Turns a board's list of pairs into a table indexed by square, with 101 entries so that square
// 100 is a valid index. On board 0 entry 4 holds 25 and entry 5 holds 0, meaning no milestone. The
// tables are built once, on the first call, and an index outside 0 to 4 is pulled to the nearest
// board. MapManager gets copies, so emptying its own leaves these whole for the next game.
const std::vector<int>& MilestoneTable(int board) {
    static const std::vector<std::vector<int>> tables = [] {
        std::vector<std::vector<int>> t;
        for (const auto& b : kBoards) {
            std::vector<int> table(101, 0);
            for (auto [from, to] : b) table[static_cast<size_t>(from)] = to;
            t.push_back(table);
        }
        return t;
    }();
    return tables[static_cast<size_t>(std::clamp(board, 0, 4))];
}

// Only records the builder under the scene's name; nothing is created until the registry runs it.
void RegisterSnakeAndLadderWorld() { engine::SceneRegistry::Register(SV::kSceneName, BuildSnakeAndLadderWorldScene); }

}  // namespace SnakeAndLadders
