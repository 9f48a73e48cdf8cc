/*
 * Builds the shooting race's scene in code when the registry runs the registered builder. One
 * function makes both courts, 5000 units apart under one root; they differ mainly in camera roll,
 * screen half, sky colour and the isPlayer2 flag. Balls, walls and basket are children of their
 * court, so their positions are local and the same numbers serve both seats. The root also carries
 * the gravity setter and the level manager, whose labels sit on a separate canvas.
 */
#include "games/sports/basketball_3d/scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/sports/basketball_3d/BasketBall3DLM.h"
#include "games/sports/basketball_3d/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/theme/SceneSetters.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::_3dBasketball {

namespace {

namespace SV = SceneValues;
using engine::Color;
using engine::Quaternion;
using engine::Vector3;

engine::GameObject* Mesh(const std::string& name, engine::Transform* parent, engine::MeshPtr mesh, Color color, Vector3 at,
                         Vector3 scale, Quaternion rotation = Quaternion::identity()) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalRotation(rotation);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial = engine::Material::Create(color);
    return go;
}

engine::GameObject* Box(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size, Color color,
                        Quaternion rotation = Quaternion::identity(), bool drawn = true) {
    engine::GameObject* go = drawn ? Mesh(name, parent, engine::PrimitiveMesh(engine::PrimitiveType::Cube), color, at, size, rotation)
                                   : engine::GameObject::Create(name, parent);
    // The collider keeps its default size and takes its extent from the transform's scale, so an
    // undrawn box needs the same placing and scaling as a drawn one.
    if (!drawn) {
        go->transform()->SetLocalPosition(at);
        go->transform()->SetLocalRotation(rotation);
        go->transform()->SetLocalScale(size);
    }
    go->AddComponent<engine::BoxCollider>();
    return go;
}

// A ring about the y axis: `major` to the tube's centre, the tube `minor` thick.
engine::MeshPtr Torus(float major, float minor, int around, int tube) {
    // `minor` is the tube's radius: 65 and 1.5 give a ring from 63.5 to 66.5. Vertices are stored
    // section by section, so vertex j of section i has index i * tube + j; 32 sections of 6 make
    // 192 vertices and 384 triangles.
    auto m = std::make_shared<engine::Mesh>();
    m->name = "Rim";
    for (int i = 0; i < around; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(around);
        for (int j = 0; j < tube; ++j) {
            const float b = 6.2831853f * static_cast<float>(j) / static_cast<float>(tube);
            const float r = major + minor * std::cos(b);
            m->vertices.push_back({r * std::cos(a), minor * std::sin(b), r * std::sin(a)});
        }
    }
    for (int i = 0; i < around; ++i) {
        for (int j = 0; j < tube; ++j) {
            // The remainders join the last section to the first and close the tube; without them
            // the last section's indices would run past the vertex list.
            const int i2 = (i + 1) % around, j2 = (j + 1) % tube;
            const int a = i * tube + j, b = i2 * tube + j, c = i2 * tube + j2, d = i * tube + j2;
            m->triangles.insert(m->triangles.end(), {a, b, c, a, c, d});
        }
    }
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

void Basket(engine::Transform* court) {
    engine::GameObject* basket = engine::GameObject::Create("Basket", court);
    // it slides from here to the same distance the other side of the middle and back
    basket->transform()->SetLocalPosition(SV::kHoopCentre - Vector3{SV::kBasketTravel / 2, 0, 0});
    auto* controller = basket->AddComponent<BasketController>();
    controller->travel = SV::kBasketTravel;
    controller->period = SV::kBasketPeriod;

    engine::MeshPtr ring = Torus(SV::kHoopRadius, SV::kRimTube, 32, 6);
    engine::GameObject* rim = Mesh("Rim", basket->transform(), ring, SV::kRimColor, {}, Vector3::one());
    rim->SetTag("Goal");
    auto* rimCollider = rim->AddComponent<engine::MeshCollider>();
    rimCollider->SetSharedMesh(ring);
    rimCollider->SetSharedMaterial({0.3f, 0.3f, 0.5f});

    engine::GameObject* hoop = engine::GameObject::Create("Hoop", basket->transform());
    hoop->SetTag("Goal");
    hoop->transform()->SetLocalPosition({0, -SV::kTriggerDrop, 0});
    auto* trigger = hoop->AddComponent<engine::CylinderCollider>();
    // The radius is 65 - 8 - 1.5 = 55.5, so a ball whose centre is that far from the axis just
    // clears the tube's inner side at 63.5.
    trigger->SetRadius(SV::kTriggerRadius);
    trigger->SetHeight(SV::kRimTube);
    trigger->SetIsTrigger(true);

    engine::GameObject* board = Box("Board", basket->transform(), SV::kBoardOffset, SV::kBoardSize, SV::kBoardColor);
    board->SetTag("Goal");
}

engine::GameObject* Ball(int i, engine::Transform* court) {
    // Centres the rack on x = 0: the five balls stand at -48, -24, 0, 24 and 48, with gaps of 8
    // between them.
    const float x = (static_cast<float>(i) - (SV::kBallsPerCourt - 1) / 2.f) * SV::kRackSpacing;
    // The SV:: on kRackZ matters: the rules header puts another kRackZ, -100, in the enclosing
    // namespace as the line a waiting ball must be below. SV::kRackZ is -192; a ball placed at
    // -100 would fail ChooseBall's strict test and could not be picked.
    engine::GameObject* go = Mesh("Ball" + std::to_string(i), court, engine::PrimitiveMesh(engine::PrimitiveType::Sphere),
                                  SV::kBallColor, {x, SV::kRackY, SV::kRackZ}, Vector3::one() * (2 * SV::kBallRadius));
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(SV::kBallMass);
    rb->SetSleepThreshold(SV::kBallSleep);
    // a throw covers two ball widths a step: swept, it never passes through the thin rim
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    auto* c = go->AddComponent<engine::SphereCollider>();
    // In local units: the object's scale of 16 turns this into kBallRadius, 8.
    c->SetRadius(0.5f);
    c->SetSharedMaterial({SV::kBallFriction, SV::kBallFriction, SV::kBallBounce});
    auto* ball = go->AddComponent<BallController>();
    ball->kickSound = engine::CreateAudioSource("KickSound", go->transform(), SV::kKickSoundPath);
    return go;
}

void Court(engine::Transform* lm, bool isPlayer2) {
    engine::GameObject* go = engine::GameObject::Create(isPlayer2 ? "TopCourt" : "BottomCourt", lm);
    engine::Transform* court = go->transform();
    court->SetLocalPosition(isPlayer2 ? SV::kRedCourtAt : Vector3{});

    engine::GameObject* camGo = engine::GameObject::Create("Camera", court);
    if (!isPlayer2) camGo->SetTag("MainCamera");
    camGo->transform()->SetLocalPosition(SV::kCameraAt);
    // red sees its court from the top of the device: its camera is rolled, not its court
    camGo->transform()->SetLocalEulerAngles({0, 0, isPlayer2 ? 180.f : 0.f});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographic = false;
    cam->fieldOfView = SV::kCameraFieldOfView;
    cam->farClipPlane = SV::kCameraFar;
    cam->nearClipPlane = 1;
    cam->backgroundColor = isPlayer2 ? SV::kRedSky : SV::kBlueSky;
    cam->rect = {0, isPlayer2 ? 0.5f : 0.f, 1, 0.5f};
    cam->depth = isPlayer2 ? 1.f : 0.f;

    // the floor rises from the back wall; walls keep the balls on it
    const Vector3 up = Vector3{0, 1, -SV::kFloorSlope}.normalized();
    const Vector3 along = Vector3{0, SV::kFloorSlope, 1}.normalized();
    const Quaternion tilt = Quaternion::LookRotation(along, up);
    const Vector3 back{0, 0, SV::kBackZ};
    // The centre is moved half the length along the slope and half the thickness down, which puts
    // the top face's near edge at y = 0, z = -200.
    Box("Floor", court, back + along * (SV::kFloorLength / 2) - up * (SV::kFloorThickness / 2),
        {2 * SV::kFloorHalfWidth, SV::kFloorThickness, SV::kFloorLength}, SV::kFloorColor, tilt);
    // The side walls run level from z = -200 to 1300, past the floor's far end at about 1289, so
    // no gap opens at the far wall. They start 20 below y = 0, under the floor's low end.
    const float wallZ = SV::kBackZ + SV::kFloorLength / 2;
    for (int side : {-1, 1})
        Box(side < 0 ? "WallLeft" : "WallRight", court, {static_cast<float>(side) * (SV::kFloorHalfWidth + 5), SV::kWallHeight / 2 - 20, wallZ},
            {10, SV::kWallHeight, SV::kFloorLength}, SV::kWallColor);
    // Left undrawn because it stands between the camera at z = -500 and the court; its collider
    // still stops balls that roll back.
    Box("BackWall", court, {0, SV::kWallHeight / 2 - 20, SV::kBackZ - 5}, {2 * SV::kFloorHalfWidth, SV::kWallHeight, 10},
        SV::kWallColor, Quaternion::identity(), false);
    const Vector3 end = back + along * SV::kFloorLength;
    Box("FarWall", court, {0, end.y, end.z + 5}, {2 * SV::kFloorHalfWidth, 2 * SV::kWallHeight, 10}, SV::kWallColor);

    engine::GameObject* hint = engine::GameObject::Create("Hint", court);
    hint->SetLayer(SV::kHintLayer);
    // The plane stands at the hoop's depth, z = 808, so a hit on it lies about 1000 ahead of a
    // waiting ball and HumanThrowVelocity gets nearly the same forward distance wherever the swipe
    // ends.
    hint->transform()->SetLocalPosition({0, 0, SV::kHoopCentre.z});
    auto* wall = hint->AddComponent<engine::BoxCollider>();
    wall->SetSize({2 * SV::kHintHalfSize, 2 * SV::kHintHalfSize, 1});
    // A trigger, so balls fly through it. Its width of 4000 keeps the two courts' planes apart:
    // blue's ends at x = 2000 and red's starts at 3000.
    wall->SetIsTrigger(true);

    Basket(court);
    auto* controller = go->AddComponent<CourtController>();
    controller->isPlayer2 = isPlayer2;
    controller->keyDragSpeed = SV::kKeyDragSpeed;
    controller->popSound = engine::CreateAudioSource("PopSound", court, SV::kPopSoundPath);
    for (int i = 0; i < SV::kBallsPerCourt; ++i) controller->balls.emplace_back(Ball(i, court));
}

engine::Text* Label(const std::string& name, engine::Transform* canvas, engine::Vector2 at, bool top, int font) {
    // For the top seat the offset is negated and measured from the top edge, a half turn about the
    // canvas's middle: (-330, 90) becomes (330, -90), so the clock is on the left for both
    // players.
    engine::RectTransform* rt = SceneKit::Rect(name, canvas, SV::kLabelSize, top ? engine::Vector2{-at.x, -at.y} : at,
                                               {0.5f, top ? 1.f : 0.f});
    engine::Text* text = SceneKit::AddText(rt, "", font, SV::kLabelColor);
    if (top) WidgetScene::FaceTopSeat(rt);
    return text;
}

void BuildBasketBall3DScene(engine::Scene&) {
    engine::LayerMask::SetLayerName(SV::kHintLayer, SV::kHintLayerName);
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = 400, .nextGameY = -400});

    engine::GameObject* lmGo = engine::GameObject::Create("BasketBall3DLM");
    auto* gravity = lmGo->AddComponent<GravitySetter>();
    // kGravity is about 774, worked out together with the hoop's height from the throw speed and
    // the hoop's distance; with another value here the straight throws would miss the hoop.
    gravity->gravityToSet = {0, -SV::kGravity, 0};
    Court(lmGo->transform(), true);
    Court(lmGo->transform(), false);

    auto* lm = lmGo->AddComponent<BasketBall3DLM>();
    lm->cheer = engine::CreateAudioSource("Cheer", lmGo->transform(), SV::kCheerSoundPath);
    lm->bottomtime = Label("BottomTime", canvas->transform(), SV::kTimeAt, false, SV::kTimeFont);
    lm->bottomscore = Label("BottomScore", canvas->transform(), SV::kScoreAt, false, SV::kScoreFont);
    lm->toptime = Label("TopTime", canvas->transform(), SV::kTimeAt, true, SV::kTimeFont);
    lm->topscore = Label("TopScore", canvas->transform(), SV::kScoreAt, true, SV::kScoreFont);
    lm->UpdateUI();
}

}  // namespace

void RegisterBasketBall3D() { engine::SceneRegistry::Register(SV::kSceneName, BuildBasketBall3DScene); }

}  // namespace MultiplayerGames::_3dBasketball
