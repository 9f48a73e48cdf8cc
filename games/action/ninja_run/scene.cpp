/*
 * Builds the race from code: camera, canvas, a straight track with its obstacles and goal, and
 * four runners with a tap button each. The runners become children of the manager object, and the
 * level manager component is added only after them because it collects its children when it wakes.
 * The same parent is then given to the camera, which follows whoever leads. Seat numbers tie
 * everything together: one number picks a runner's name, colour, start place, button and key.
 */
#include "games/action/ninja_run/scene.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/Block.h"
#include "games/action/ninja_run/NinjaRunLM.h"
#include "games/action/ninja_run/PlayerController.h"
#include "games/action/ninja_run/SceneValues.h"
#include "games/action/ninja_run/Track.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::NinjaRun {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// Indexed by seat, in the same order as kButtonPos and the seats of MachineSeats.
constexpr const char* kSeatNames[] = {"Blue", "Red", "Yellow", "Green"};

Color Hex(const char* hex) { return SceneKit::HexColor(hex, Color::white(), kSceneName); }

// A solid block of the track in one of its colours.
engine::GameObject* Box(const std::string& name, engine::Transform* parent, Vector3 at, Vector2 size, const char* hex, int order) {
    engine::GameObject* go = Arena::Block(name, parent, {at.x, at.y}, size, Hex(hex), order, "NinjaRun/Block");
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    return go;
}

// Walls on the floor and the ceiling in turn, each with a shuriken on the other side a little
// further on: a runner must flip past the wall, then flip back before the shuriken.
void Track() {
    // The length is 150 + 6 + 10 = 166 around a middle of 72, so floor and ceiling run from -11 to
    // 155, 5 past the start and 5 past the goal.
    const float length = kGoalX - kTrackStart + 10, mid = (kGoalX + kTrackStart) / 2;
    engine::Transform* track = engine::GameObject::Create("Track")->transform();
    // Moved out by half its thickness, so the surface lies exactly at -2.2; the ceiling mirrors
    // it.
    Box("Floor", track, {mid, -kTrackHalf - kWallThickness / 2, 0}, {length, kWallThickness}, kTrackHex, kTrackOrder);
    Box("Ceiling", track, {mid, kTrackHalf + kWallThickness / 2, 0}, {length, kWallThickness}, kTrackHex, kTrackOrder);
    int i = 0;
    // Obstacles stand at 34, 42 and so on up to 138, fourteen in all, which leaves a clear 12
    // before the goal.
    for (float x = kFirstObstacle; x < kGoalX - kObstacleGap; x += kObstacleGap, ++i) {
        const float side = i % 2 == 0 ? -1.f : 1.f;  // -1: standing on the floor
        // Every third obstacle is a shuriken while the side changes at each step, so the pattern
        // repeats after six: floor wall, ceiling wall, floor shuriken, ceiling wall, floor wall,
        // ceiling shuriken.
        if (i % 3 == 2) {
            engine::GameObject* s = engine::GameObject::Create("Shuriken", track);
            s->SetTag(kHazardTag);
            // 2.2 - 0.4 - 0.05 puts the centre 1.75 from the middle, with the star just clear of
            // the surface.
            s->transform()->SetPosition({x, side * (kTrackHalf - kShurikenSize / 2 - 0.05f), 0});
            SceneKit::AddShape(s, ShapeKind::Star, Hex(kShurikenHex), kShurikenSize, kObstacleOrder, "NinjaRun/Shuriken");
            s->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
            auto* c = s->AddComponent<engine::CircleCollider2D>();
            // A radius of 0.32 against the star's half size of 0.4: its tips can brush a runner
            // without counting as a hit.
            c->SetRadius(kShurikenSize * 0.4f);
            c->SetIsTrigger(true);
            s->AddComponent<ShurikenController>();
        } else {
            // A wall is centred 1.35 from the middle and fills 1.7 of the 4.4 between floor and
            // ceiling. It carries no hazard tag, so it holds a runner up without destroying it.
            Box("Wall", track, {x, side * (kTrackHalf - kBlockHeight / 2), 0}, {kBlockWidth, kBlockHeight}, kBlockHex, kObstacleOrder);
        }
    }
    engine::GameObject* goal = engine::GameObject::Create("Goal", track);
    goal->SetTag(kGoalTag);
    goal->transform()->SetPosition({kGoalX, 0, 0});
    SceneKit::AddSprite(goal, SceneKit::WorldShape(ShapeKind::Rectangle, Hex(kGoalHex), 2 * kTrackHalf, "NinjaRun/Goal", Color::black(),
                                                   kGoalWidth / (2 * kTrackHalf)),
                        kObstacleOrder);
    auto* c = goal->AddComponent<engine::BoxCollider2D>();
    // As tall as the gap between floor and ceiling, so a runner on either surface meets it.
    c->SetSize({kGoalWidth, 2 * kTrackHalf});
    c->SetIsTrigger(true);
}

// "Idle" until the runner's start step plays "Walk": the body rocks from foot to foot.
std::shared_ptr<engine::AnimatorController> RunnerController() {
    auto clip = engine::AnimationClip::Create("NinjaRun/Walk");
    clip->wrapMode = engine::WrapMode::Loop;
    // The path must match the names of the runner's child objects. The walk rocks "Body" while a
    // flip turns its parent "Look", so neither overwrites the other's rotation. The first and last
    // keys are equal, which lets the loop close without a jump.
    clip->SetCurve("Look/Body", engine::AnimatedProperty::LocalEulerZ,
                   engine::AnimationCurve::Linear({{0, -kStrideTilt}, {kStrideTime / 2, kStrideTilt}, {kStrideTime, -kStrideTilt}}));
    auto c = std::make_shared<engine::AnimatorController>("NinjaRun/Runner");
    c->AddState("Idle");
    c->AddState(kWalkState, clip);
    c->SetDefaultState("Idle");
    return c;
}

// The seat's tap button at its edge of the screen, in its colour; the top seats' face them.
TapButton* SeatButton(int seat, engine::Transform* canvas) {
    const Color color = Theme::GetColor(static_cast<Player>(seat));
    engine::RectTransform* hit = SceneKit::Rect(std::string(kSeatNames[seat]) + "Button", canvas, {kButtonSize, kButtonSize},
                                                kButtonPos[static_cast<size_t>(seat)]);
    // The clear square of 200 takes the press, leaving a margin around the visible face of 120.
    SceneKit::AddImage(hit, nullptr, Color::clear(), true);
    UiBuild::AddButton(hit, nullptr);
    engine::RectTransform* face = SceneKit::Rect("Handle", hit, {kButtonFace, kButtonFace});
    SceneKit::AddImage(face, SceneKit::Shape(ShapeKind::Circle, color, Color::white(), {kButtonFace, kButtonFace},
                                             "NinjaRun/Flip" + std::to_string(seat), "FLIP"));
    // Red and green, the two seats whose buttons stand at y 640.
    if (seat == 1 || seat == 3) WidgetScene::FaceTopSeat(hit);
    return hit->gameObject()->AddComponent<TapButton>();
}

void BuildNinjaRunScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera2D({.background = Hex(kSkyHex), .orthographicSize = kCameraOrthographicSize});
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = kPauseY, .nextGameY = kNextGameY, .nextGameX = kNextGameX});
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();
    Track();
    // Otherwise a runner held up by a wall would block the ones behind it.
    engine::Physics2D::IgnoreLayerCollision(kRunnerLayer, kRunnerLayer);

    // the runners are created under the level manager, in seat order, before it seats them
    engine::GameObject* managerGo = engine::GameObject::Create(kManagerName);
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // One controller serves all four animators.
    const auto walk = RunnerController();
    for (int seat = 0; seat < 4; ++seat) {
        engine::GameObject* go = engine::GameObject::Create(std::string(kSeatNames[seat]) + "Runner", managerGo->transform());
        go->SetLayer(kRunnerLayer);
        // Half the runner's height above the floor, -2.2 + 0.4 = -1.8, so it starts standing; seat
        // 3 begins at x -2.1.
        go->transform()->SetPosition({-kRunnerGap * static_cast<float>(seat), -kTrackHalf + kRunnerSize.y / 2, 0});
        engine::GameObject* look = engine::GameObject::Create("Look", go->transform());
        engine::GameObject* figure = engine::GameObject::Create("Body", look->transform());
        SceneKit::AddSprite(figure, SceneKit::WorldShape(ShapeKind::RoundedRectangle, Theme::GetColor(static_cast<Player>(seat)), kRunnerSize.y,
                                                         "NinjaRun/" + std::string(kSeatNames[seat]), Color::black(), kRunnerSize.x / kRunnerSize.y),
                            kRunnerOrder);
        // a headband marks which way is up
        engine::GameObject* band = engine::GameObject::Create("Band", figure->transform());
        band->transform()->SetLocalPosition({0, kRunnerSize.y * 0.25f, 0});
        SceneKit::AddShape(band, ShapeKind::Rectangle, Color::black(), kRunnerSize.y * 0.12f, kRunnerOrder + 1, "NinjaRun/Band");
        // The band is drawn 0.096 high and then stretched sideways by 0.55 / 0.096, about 5.7, to
        // span the body's width.
        band->transform()->SetLocalScale({kRunnerSize.x / (kRunnerSize.y * 0.12f), 1, 1});
        go->AddComponent<engine::Animator>()->SetController(walk);
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(kRunnerGravity);
        // Physics must not tip the runner over when it hits a wall; only the picture is turned, by
        // code.
        body->SetFreezeRotation(true);
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(kRunnerSize);
        // The run presses the body against a wall frame after frame. With friction it could cling
        // there instead of sliding to the other side after a flip.
        box->SetSharedMaterial({.friction = 0, .bounciness = 0});
        auto* runner = go->AddComponent<PlayerController>();
        runner->look = look->transform();
        runner->tapButton = SeatButton(seat, canvas->transform());
        // The seat's key works the same button as a finger, so both reach FlipGravity by one path.
        pad->AddButton(seat, dynamic_cast<engine::RectTransform*>(runner->tapButton->transform()));
    }
    managerGo->AddComponent<NinjaRunLM>();

    auto* follow = cam->gameObject()->AddComponent<CameraController>();
    follow->character = managerGo->transform();
    // CameraX never moves back, so the view has to begin at the front runner's x of 0 and not
    // ahead of it; the depth is kept as it was.
    cam->transform()->SetPosition({0, 0, cam->transform()->position().z});
}

}  // namespace

void RegisterNinjaRun() { engine::SceneRegistry::Register(kSceneName, BuildNinjaRunScene); }

}  // namespace MultiplayerGames::NinjaRun
