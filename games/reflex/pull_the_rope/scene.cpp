/*
 * Builds the scene from primitive shapes and wires them to one PullTheRope component. Stick gives
 * each seat a still holder with a moving cube, a tap area and a pull clip. The two lines stand at
 * the same constants UpdateRope compares, so the flag's centre passing a line matches the point
 * being scored. GameManager::levelMode is read while building, so it must be set before the scene
 * is built.
 */
#include "games/reflex/pull_the_rope/scene.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/pull_the_rope/PullTheRope.h"
#include "games/reflex/pull_the_rope/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::PullTheRopeScene {

namespace {

namespace SV = SceneValues;

// Adds only a mesh and a renderer, no collider: these shapes are there to be seen, and taps meet
// the separate tap areas.
engine::GameObject* Mesh(const std::string& name, engine::Transform* parent, engine::PrimitiveType type, engine::Vector3 at,
                         engine::Vector3 size, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMesh(type);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial = engine::Material::Create(color, true, "PullTheRope/" + name);
    return go;
}

// A seat's stick with its pull clip: a jerk towards the seat's edge and back.
engine::Animation* Stick(const std::string& name, bool top) {
    const float y = top ? SV::kStickY : -SV::kStickY;
    engine::GameObject* holder = engine::GameObject::Create(name);
    holder->transform()->SetPosition({0, y, 0});
    // The clip below finds the moving part by the child name "Stick", so the two must match.
    // Moving the child rather than the holder keeps the tap area still during a pull.
    engine::GameObject* stick = Mesh("Stick", holder->transform(), engine::PrimitiveType::Cube, {}, SV::kStickSize,
                                     top ? SV::kRedColor : SV::kBlueColor);
    // the whole half is the stick's to tap
    engine::GameObject* area = engine::GameObject::Create("TapArea", holder->transform());
    // The offset is from the holder. For red, 8 / 2 - 3.6 = 0.4 puts the centre at 3.6 + 0.4 = 4,
    // covering y 0 to 8; blue mirrors this with -8 to 0. The areas meet at y 0, where
    // RaycastChopsticks tells the seats apart.
    area->transform()->SetLocalPosition({0, top ? SV::kTapAreaSize.y / 2 - SV::kStickY : SV::kStickY - SV::kTapAreaSize.y / 2, 0});
    area->SetLayer(SV::kStickLayer);
    area->AddComponent<engine::BoxCollider>()->SetSize(SV::kTapAreaSize);
    auto clip = engine::AnimationClip::Create(PullTheRope::kPullClip);
    const engine::Vector3 back{0, top ? SV::kPullReach : -SV::kPullReach, 0};
    // Keys at 0, 0.1 and 0.2 s: rest, 0.35 outwards, rest. Red's stick goes from y 3.6 to 3.95 and
    // back.
    clip->SetLocalPosition("Stick", {{0, {}}, {SV::kPullSeconds / 2, back}, {SV::kPullSeconds, {}}});
    auto* anim = holder->AddComponent<engine::Animation>();
    anim->AddClip(clip, PullTheRope::kPullClip);
    (void)stick;
    return anim;
}

void BuildPullTheRopeScene(engine::Scene&) {
    SceneKit::MainCamera3D({.background = SV::kSkyColor, .position = SV::kCameraPosition, .fieldOfView = SV::kFieldOfView});
    engine::GameObject* light = engine::GameObject::Create("Light");
    light->transform()->SetRotation(engine::Quaternion::Euler(40, -20, 0));
    light->AddComponent<engine::Light>();
    engine::GameObject* canvas = SceneKit::GameCanvas();
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    Mesh("BlueLine", nullptr, engine::PrimitiveType::Cube, {0, PullTheRope::kBlueLine, 0}, SV::kLineSize, SV::kBlueColor);
    Mesh("RedLine", nullptr, engine::PrimitiveType::Cube, {0, PullTheRope::kRedLine, 0}, SV::kLineSize, SV::kRedColor);
    // An unscaled parent moves cord and flag together without passing the cord's stretch on to the
    // flag. The parent's y follows pos: at -1.6 the 11-unit cord spans -7.1 to 3.9, still beyond
    // red's stick at 3.6.
    engine::GameObject* rope = engine::GameObject::Create("Rope");
    // a cylinder is 2 units tall at scale 1
    Mesh("Cord", rope->transform(), engine::PrimitiveType::Cylinder, {0, 0, 0.1f},
         {SV::kRopeThickness, SV::kRopeLength / 2, SV::kRopeThickness}, SV::kRopeColor);
    // Sits in front of the cord, which lies 0.1 farther from the camera at z -10.
    Mesh("Flag", rope->transform(), engine::PrimitiveType::Cube, {}, SV::kFlagSize, SV::kFlagColor);

    engine::GameObject* go = engine::GameObject::Create("PullTheRope");
    auto* game = go->AddComponent<PullTheRope>();
    // player1 holds the rope, not a seat: it is the transform UpdateRope moves to pos.
    game->player1 = rope->transform();
    // A mask with bit 9 set (512), not the layer number itself.
    game->stickLayer = 1 << SV::kStickLayer;
    game->animation1 = Stick("BlueStick", false);
    game->animation2 = Stick("RedStick", true);
    game->pullAudio = engine::CreateAudioSource("PullSound", go->transform(), SV::kPullSoundPath);
    game->pull2Audio = engine::CreateAudioSource("Pull2Sound", go->transform(), SV::kPull2SoundPath);

    // each seat's action key taps its own stick; against the computer red's is the computer's
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    pad->AddZone(0, game->animation1->transform(), engine::SeatKey::Action, "pull");
    if (GameManager::levelMode != LevelMode::VS_COMPUTER) pad->AddZone(1, game->animation2->transform(), engine::SeatKey::Action, "pull");
}

}  // namespace

void RegisterPullTheRope() { engine::SceneRegistry::Register(SV::kSceneName, BuildPullTheRopeScene); }

}  // namespace MultiplayerGames::PullTheRopeScene
