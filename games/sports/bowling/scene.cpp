/*
 * Builds the bowling scene from primitive meshes: camera, canvas with scoreboard, turn banner and
 * hints, then floor, lane, pins and ball under one root. Mesh makes each drawn part and Slab adds
 * a box collider to it, while pins and ball get their own bodies and colliders. The lane's top
 * lies at y = 0 and the ball's spot at x = z = 0, and the other heights and distances are taken
 * from there. The camera is made first because the ball is handed it. Play itself is left to the
 * components attached here.
 */
#include "games/sports/bowling/scene.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "games/sports/bowling/BallController.h"
#include "games/sports/bowling/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Instructions.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::Bowling {

namespace {

namespace SV = SceneValues;
using engine::Color;
using engine::Quaternion;
using engine::Vector3;

// `at` and `scale` are local to the parent, so a part put under a scaled parent is stretched along
// with it. No collider is added; callers that need one do so themselves.
engine::GameObject* Mesh(const std::string& name, engine::Transform* parent, engine::PrimitiveType type, engine::MaterialPtr look,
                         Vector3 at, Vector3 scale) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMesh(type);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial = std::move(look);
    return go;
}

// A solid block whose top is at `top`, from z0 to z1 and x0 to x1.
engine::GameObject* Slab(const std::string& name, engine::Transform* parent, float x0, float x1, float z0, float z1, float top,
                         float thickness, Color color, float friction) {
    // The cube is placed by its centre, so the lane, with its top at 0 and a thickness of 1, sits
    // at y = -0.5. Callers must pass x0 below x1 and z0 below z1, or the scale turns negative.
    engine::GameObject* go = Mesh(name, parent, engine::PrimitiveType::Cube, engine::Material::Create(color),
                                  {(x0 + x1) / 2, top - thickness / 2, (z0 + z1) / 2}, {x1 - x0, thickness, z1 - z0});
    go->AddComponent<engine::BoxCollider>()->SetSharedMaterial({friction, friction, 0});
    return go;
}

void Lane(engine::Transform* root) {
    const float w = SV::kLaneHalfWidth, g = SV::kGutterWidth, z0 = SV::kLaneStartZ, z1 = SV::kLaneEndZ;
    Slab("Lane", root, -w, w, z0, z1, 0, SV::kThickness, SV::kLaneColor, SV::kLaneFriction);
    // gutters either side, lower than the lane, and a low edge beyond them
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        // `a` is the edge nearer the lane: 2.595 and 3.75 on the right, -2.595 and -3.75 on the
        // left. On the left the outer one is smaller, hence the min and max below.
        const float a = s * w, b = s * (w + g);
        Slab(side < 0 ? "GutterLeft" : "GutterRight", root, std::min(a, b), std::max(a, b), z0, z1, -SV::kGutterDepth,
             SV::kThickness, SV::kGutterColor, SV::kLaneFriction);
        const float c = s * (w + g + 0.3f);
        // Runs on past the lane's end to wall in the pit's sides, and at 4 units thick it reaches
        // down to -3.7, below the pit's floor at -3.
        Slab(side < 0 ? "EdgeLeft" : "EdgeRight", root, std::min(b, c), std::max(b, c), z0, z1 + SV::kPitLength, 0.3f,
             SV::kThickness + SV::kPitDepth, SV::kEdgeColor, SV::kLaneFriction);
    }
    // the pit behind the pins, and its back wall
    Slab("Pit", root, -(w + g), w + g, z1, z1 + SV::kPitLength, -SV::kPitDepth, SV::kThickness, SV::kGutterColor, 0.8f);
    // 3.5 units down from 0.5 ends at -3, right on the pit's floor, so no gap is left under the
    // wall.
    Slab("PitBack", root, -(w + g), w + g, z1 + SV::kPitLength, z1 + SV::kPitLength + 0.5f, 0.5f, SV::kPitDepth + 0.5f,
         SV::kGutterColor, 0.8f);
}

void Pins(engine::Transform* root) {
    engine::GameObject* go = engine::GameObject::Create("Pins", root);
    // PinsManager takes every direct child of this object for a pin, so nothing else may be
    // parented here. The bands hang under their pins and are not counted.
    go->AddComponent<PinsManager>();
    const engine::MaterialPtr white = engine::Material::Create(SV::kPinColor), stripe = engine::Material::Create(SV::kPinStripe);
    int n = 0;
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= row; ++i) {
            // Row `row` holds row + 1 pins centred on x = 0, ten in all. The last row stands at x
            // = -2.25, -0.75, 0.75 and 2.25 with z near 30.9, and its outer pins, 0.3 in radius,
            // just fit on the lane's half width of 2.595.
            const Vector3 at{(static_cast<float>(i) - static_cast<float>(row) / 2) * SV::kPinSpacing, SV::kPinHeight / 2,
                             SV::kHeadPinZ + static_cast<float>(row) * SV::kRowStep};
            // The cylinder mesh is 2 units tall at scale 1, so half the pin's height is the right
            // y scale, and a centre at half the height stands it on the lane.
            engine::GameObject* pin = Mesh("Pin" + std::to_string(++n), go->transform(), engine::PrimitiveType::Cylinder, white, at,
                                           {2 * SV::kPinRadius, SV::kPinHeight / 2, 2 * SV::kPinRadius});
            // the neck's band, drawn only
            Mesh("Band", pin->transform(), engine::PrimitiveType::Cylinder, stripe, {0, 0.55f, 0}, {1.04f, 0.08f, 1.04f});
            auto* rb = pin->AddComponent<engine::Rigidbody>();
            rb->SetMass(SV::kPinMass);
            rb->SetSleepThreshold(SV::kPinSleep);
            auto* c = pin->AddComponent<engine::CylinderCollider>();
            c->SetSharedMaterial({SV::kPinFriction, SV::kPinFriction, SV::kPinBounce});
        }
}

void Ball(engine::Transform* root, engine::Camera* cam) {
    // With its centre one radius up, at 0.525, the ball rests on the lane. BallController takes
    // this as the spot it drops to and swings about.
    engine::GameObject* go = Mesh("Ball", root, engine::PrimitiveType::Sphere, engine::Material::Create(SV::kBlueBall),
                                  {0, SV::kBallRadius, 0}, Vector3::one() * (2 * SV::kBallRadius));
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(SV::kBallMass);
    // Keeps the ball from falling or being pushed until Throw releases it.
    rb->SetIsKinematic(true);
    // its throw covers 0.2 units a step, less than a pin's radius; swept all the same
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    go->AddComponent<engine::SphereCollider>()->SetSharedMaterial({SV::kBallFriction, SV::kBallFriction, 0});
    auto* ball = go->AddComponent<BallController>();
    ball->blueMat = engine::Material::Create(SV::kBlueBall);
    ball->redMat = engine::Material::Create(SV::kRedBall);
    ball->camera = cam;
    ball->keyDragSpeed = SV::kKeyDragSpeed;
    ball->swingWidth = SV::kSwingWidth;
}

engine::Camera* Camera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    const Quaternion pitch = Quaternion::Euler(SV::kCameraPitch, 0, 0);
    go->transform()->SetRotation(pitch);
    // Backs away from the looked-at point along the view direction, to about (0, 23.4, -40.7). The
    // view is orthographic, so the distance does not change the size of things; it only has to
    // keep the alley in front of the camera.
    go->transform()->SetPosition(SV::kCameraLooksAt - pitch * Vector3::forward() * SV::kCameraDistance);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = SV::kCameraOrthographicSize;
    // a screen taller than the reference shows more floor beyond the lane's ends rather than a
    // larger lane, whose far pins then reached up under the top score
    cam->fitWidthAspect = WidgetScene::kReferenceAspect;
    // Puts the looked-at point halfway to the far plane, with as much depth behind it as before
    // it.
    cam->farClipPlane = 2 * SV::kCameraDistance;
    cam->backgroundColor = SV::kBlueBackground;
    return cam;
}

void Hints(engine::Transform* canvas) {
    engine::GameObject* pages = engine::GameObject::Create("Instructions", canvas);
    // The order matters: BallController asks for page 0 when blue throws and page 1 when the view
    // is turned for red.
    for (int page = 0; page < 2; ++page) {
        engine::RectTransform* whole = SceneKit::Stretch(page == 0 ? "Normal" : "Turned", pages->transform());
        SceneKit::AddText(SceneKit::Rect("Label", whole, SV::kHintSize, {SV::kHintAt.x, -SV::kHintAt.y}, {0.5f, 0.5f}),
                          SV::kHintText, SV::kHintFont, SV::kHintColor);
        if (page == 1) SceneKit::FaceTop(whole);
    }
    // Added once both pages are in place as its children.
    pages->AddComponent<Instructions>();
}

void BuildBowlingScene(engine::Scene&) {
    engine::Camera* cam = Camera();
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = 520, .nextGameY = 40});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    WidgetScene::AddPlayersTurn(canvas->transform());
    Hints(canvas->transform());

    engine::GameObject* root = engine::GameObject::Create("Alley");
    // Lies 0.05 under the pit's top so that the two surfaces do not coincide and flicker. The x
    // scale of 1 is only a start: PlaneController sets it from the camera's width.
    engine::GameObject* floor = Mesh("Floor", root->transform(), engine::PrimitiveType::Plane, engine::Material::Create(SV::kFloorColor),
                                     {0, -SV::kPitDepth - 0.05f, SV::kCameraLooksAt.z}, {1, 1, SV::kFloorLength});
    floor->AddComponent<PlaneController>();
    Lane(root->transform());
    Pins(root->transform());
    Ball(root->transform(), cam);
}

}  // namespace

void RegisterBowling() { engine::SceneRegistry::Register(SV::kSceneName, BuildBowlingScene); }

}  // namespace MultiplayerGames::Bowling
