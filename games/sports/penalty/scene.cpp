/*
 * Builds the penalty scene in code: camera and canvas first, then the pitch with its goal, then a
 * root object holding hooks, two keepers, two balls and the PenaltyLM component that gets the
 * hints and sounds. RegisterPenalty hands the builder to the scene registry. The pitch, goal,
 * keepers and balls take their measures from SceneValues, so the goal line, net, posts and goal
 * trigger shift together when one value changes. GameManager::levelMode is read while building, so
 * it has to be set before the scene is built.
 */
#include "games/sports/penalty/scene.h"

#include <memory>
#include <string>
#include <tuple>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "games/sports/common/SportsScene.h"
#include "games/sports/penalty/BallController.h"
#include "games/sports/penalty/GoalKeeperController.h"
#include "games/sports/penalty/PenaltyLM.h"
#include "games/sports/penalty/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Penalty {

namespace {

namespace SV = SceneValues;

const Sports::Pictures kArt{"Penalty/"};

// A rectangle's outline of lines, `top` its upper edge's centre.
void Outline(const std::string& name, engine::Transform* parent, engine::Vector2 top, engine::Vector2 half, bool withTop) {
    const float l = SV::kLineWidth;
    kArt.Block(name + "Left", parent, {top.x - half.x, top.y - half.y, 0}, {l, 2 * half.y}, SV::kLineColor, SV::kLineOrder);
    kArt.Block(name + "Right", parent, {top.x + half.x, top.y - half.y, 0}, {l, 2 * half.y}, SV::kLineColor, SV::kLineOrder);
    // The horizontal lines are one line width longer than the box. The side lines are centred on
    // its edges and stick out by half a width, so the extra length fills the corners.
    kArt.Block(name + "Bottom", parent, {top.x, top.y - 2 * half.y, 0}, {2 * half.x + l, l}, SV::kLineColor, SV::kLineOrder);
    if (withTop) kArt.Block(name + "Top", parent, {top.x, top.y, 0}, {2 * half.x + l, l}, SV::kLineColor, SV::kLineOrder);
}

void Pitch() {
    engine::GameObject* pitch = engine::GameObject::Create("Pitch");
    // Six stripes, i from -6 to 4 in steps of 2, are centred at -5.5, -3.5 and so on up to 4.5
    // stripe heights. Every other band is left unpainted, and the camera's grass background shows
    // there as the second shade.
    for (int i = -6; i < 6; i += 2)
        kArt.Block("Stripe" + std::to_string(i + 6), pitch->transform(), {0, (static_cast<float>(i) + 0.5f) * SV::kStripeHeight, 0},
              {12, SV::kStripeHeight}, SV::kStripeColor, SV::kGrassOrder);
    // One line across the full width of the box serves as the upper edge of both outlines below,
    // which is why they are drawn without a top.
    const float g = SV::kGoalLineY;
    kArt.Block("GoalLine", pitch->transform(), {0, g, 0}, {2 * SV::kBoxHalfSize.x, SV::kLineWidth}, SV::kLineColor, SV::kLineOrder);
    Outline("Box", pitch->transform(), {0, g}, SV::kBoxHalfSize, false);
    Outline("GoalArea", pitch->transform(), {0, g}, SV::kGoalAreaHalfSize, false);
    engine::GameObject* spot = engine::GameObject::Create("PenaltySpot", pitch->transform());
    spot->transform()->SetPosition(SV::kPenaltySpot);
    SceneKit::AddShape(spot, engine::ShapeKind::Circle, SV::kLineColor, SV::kSpotSize, SV::kLineOrder, "Penalty/Spot");

    // the goal: the net behind the line between the posts, its sides and back stop the ball
    const float w = SV::kGoalHalfWidth, d = SV::kGoalDepth, t = SV::kPostThickness;
    engine::GameObject* goal = engine::GameObject::Create("GoalFrame", pitch->transform());
    kArt.Block("Net", goal->transform(), {0, g + d / 2, 0}, {2 * w, d}, SV::kNetColor, SV::kNetOrder);
    // Cords start one mesh in from the edge and stop before the far one, so none lies on a post.
    // The mesh has to be above zero or these loops would not end.
    for (float x = -w + SV::kNetMesh; x < w; x += SV::kNetMesh)
        kArt.Block("NetCord", goal->transform(), {x, g + d / 2, 0}, {0.02f, d}, SV::kNetColor, SV::kNetOrder);
    for (float y = g + SV::kNetMesh; y < g + d; y += SV::kNetMesh)
        kArt.Block("NetCord", goal->transform(), {0, y, 0}, {2 * w, 0.02f}, SV::kNetColor, SV::kNetOrder);
    // The posts are centred half a thickness outside the goal's half width, so their inner faces
    // lie exactly at -w and w and the opening stays 2 * w wide. The crossbar sits beyond the net's
    // depth and spans both posts to their outer faces.
    for (const auto& [name, at, size] : {std::tuple{"LeftPost", engine::Vector3{-(w + t / 2), g + d / 2, 0}, engine::Vector2{t, d + t}},
                                         std::tuple{"RightPost", engine::Vector3{w + t / 2, g + d / 2, 0}, engine::Vector2{t, d + t}},
                                         std::tuple{"Crossbar", engine::Vector3{0, g + d + t / 2, 0}, engine::Vector2{2 * (w + t), t}}})
        kArt.Wall(name, goal->transform(), at, size, SV::kPostBounce, SV::kPostColor, SV::kPostOrder);
    engine::GameObject* trigger = engine::GameObject::Create("Goal", goal->transform());
    trigger->SetTag("Goal");
    // The trigger is shortened by two ball radii and moved back by one, so it runs from g + 2r to
    // g + d. A ball first touches it with its centre at g + r, which is when the whole ball is
    // over the line. With g 4, d 1 and r 0.2 the trigger covers 4.4 to 5, and a ball centred at
    // 4.2 has its rear edge on the line. The depth has to exceed a ball's diameter for any trigger
    // to remain.
    trigger->transform()->SetPosition({0, g + d / 2 + SV::kBallRadius, 0});
    auto* box = trigger->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2 * w, d - 2 * SV::kBallRadius});
    box->SetIsTrigger(true);
}

// The keeper's states: the dives slide the body (and its collider) to a side and stretch it,
// the middle crouches wide; each holds its last pose until the next kick's "Idle".
engine::AnimatorControllerPtr KeeperAnimations() {
    auto controller = std::make_shared<engine::AnimatorController>("PenaltyKeeper");
    auto idle = engine::AnimationClip::Create(GoalKeeperController::kIdle);
    idle->wrapMode = engine::WrapMode::ClampForever;
    // Idle sets position and scale, as the other clips do, so playing it undoes whatever a dive or
    // a crouch left behind. A new property animated in one clip needs its rest value here too.
    idle->SetLocalPosition("", {{0, {0, 0, 0}}, {0.1f, {0, 0, 0}}});
    idle->SetLocalScale("", {{0, {1, 1, 1}}, {0.1f, {1, 1, 1}}});
    controller->AddState(GoalKeeperController::kIdle, idle);
    for (const bool left : {true, false}) {
        const char* name = left ? GoalKeeperController::kLeft : GoalKeeperController::kRight;
        auto dive = engine::AnimationClip::Create(name);
        dive->wrapMode = engine::WrapMode::ClampForever;
        // The offset is local to the body, so the keeper's own object stays on the goal line hook
        // while the body slides. Left is negative x for both keepers, whichever side they belong
        // to.
        dive->SetLocalPosition("", {{0, {0, 0, 0}}, {SV::kDiveTime, {left ? -SV::kDiveX : SV::kDiveX, 0, 0}}});
        dive->SetLocalScale("", {{0, {1, 1, 1}}, {SV::kDiveTime, {SV::kDiveStretch, 1, 1}}});
        controller->AddState(name, dive);
    }
    auto middle = engine::AnimationClip::Create(GoalKeeperController::kMiddle);
    middle->wrapMode = engine::WrapMode::ClampForever;
    // The position is held at zero through the crouch so that a crouch played after a dive does
    // not keep the dive's sideways offset.
    middle->SetLocalPosition("", {{0, {0, 0, 0}}, {SV::kCrouchTime, {0, 0, 0}}});
    middle->SetLocalScale("", {{0, {1, 1, 1}}, {SV::kCrouchTime, SV::kCrouchScale}});
    controller->AddState(GoalKeeperController::kMiddle, middle);
    return controller;
}

// Two nested objects make a keeper: the outer one carries the tag, the controller and the place in
// the goal, the inner Body carries the drawing, the collider and the animator. Keeping them apart
// lets the clips use small local offsets. Head and gloves hang from Body, so they slide and
// stretch with it.
GoalKeeperController* Keeper(const std::string& name, engine::Transform* parent, bool red) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetTag(red ? "Player2" : "Player1");
    go->transform()->SetPosition(SV::kGoalHook);
    engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
    const engine::Color kit = red ? SV::kRedColor : SV::kBlueColor;
    SceneKit::AddSprite(body, SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, kit, SV::kKeeperSize.y, "Penalty/" + name,
                                                   SV::kOutline, SV::kKeeperSize.x / SV::kKeeperSize.y),
                        SV::kKeeperOrder);
    engine::GameObject* head = engine::GameObject::Create("Head", body->transform());
    SceneKit::AddShape(head, engine::ShapeKind::Circle, SV::kSkinColor, SV::kHeadSize, SV::kKeeperOrder + 1, "Penalty/Head");
    for (const float side : {-1.f, 1.f}) {
        engine::GameObject* glove = engine::GameObject::Create("Glove", body->transform());
        glove->transform()->SetLocalPosition({side * SV::kKeeperSize.x / 2, 0, 0});
        SceneKit::AddShape(glove, engine::ShapeKind::Circle, engine::Color::white(), SV::kKeeperSize.y * 0.9f, SV::kKeeperOrder + 1,
                           "Penalty/Glove");
    }
    // moved by its animations: a kinematic body, so its collider meets the ball where it is drawn
    engine::Physics2D::AddKinematicBody(body);
    auto* box = body->AddComponent<engine::BoxCollider2D>();
    // The box is one keeper height wider than the body, half of it on each side, to take in the
    // gloves centred on the body's ends. A keeper 1 wide and 0.4 high gets a collider 1.4 wide.
    // The dive's stretch widens it further, because the scale is on the same object.
    box->SetSize({SV::kKeeperSize.x + SV::kKeeperSize.y, SV::kKeeperSize.y});
    box->SetSharedMaterial({SV::kKeeperGrip, 0});
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetController(KeeperAnimations());
    auto* keeper = go->AddComponent<GoalKeeperController>();
    keeper->isPlayer2 = red;
    return keeper;
}

// Builds one side's ball on the penalty spot; apart from the names, the sides differ only in the
// patch colour and isPlayer2. The physics body, trail and kick sound are in place before
// BallController is added.
BallController* Ball(const std::string& name, engine::Transform* parent, bool red) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(SV::kPenaltySpot);
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kBallColor, SV::kBallRadius * 2, "Penalty/Ball",
                                                 SV::kOutline),
                        SV::kBallOrder);
    engine::GameObject* patch = engine::GameObject::Create("Patch", go->transform());
    SceneKit::AddShape(patch, engine::ShapeKind::Polygon, red ? SV::kRedColor : SV::kBlueColor, SV::kBallRadius * 0.9f,
                       SV::kBallOrder + 1, name + "Patch");
    // it slides rather than rolls, so a save's friction stops it instead of spinning it
    Sports::BallBody(go, SV::kBallRadius, SV::kBallDrag, {SV::kBallGrip, 0})->SetFreezeRotation(true);
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = SV::kTrailTime;
    trail->startWidth = SV::kBallRadius * 1.5f;
    trail->startColor = SV::kTrailColor;
    // The end colour repeats the start's red, green and blue with zero alpha, so the trail fades
    // out without changing hue.
    trail->endColor = {SV::kTrailColor.r, SV::kTrailColor.g, SV::kTrailColor.b, 0};
    trail->sortingOrder = SV::kTrailOrder;
    // The trail starts switched off; otherwise moving the ball into place could draw a streak
    // across the pitch.
    trail->emitting = false;
    auto* ball = go->AddComponent<BallController>();
    ball->isPlayer2 = red;
    ball->kickSound = engine::CreateAudioSource("KickSound", go->transform(), SV::kKickSoundPath);
    return ball;
}

// A hint over the whole screen, its label near one end: turning it half round puts the label at
// the other end, facing the person there.
engine::RectTransform* Hint(const std::string& name, engine::Transform* canvas, engine::Vector2 at, const char* text) {
    engine::RectTransform* whole = SceneKit::Stretch(name, canvas);
    SceneKit::AddText(SceneKit::Rect(name + "Label", whole, SV::kHintSize, at), text, SV::kHintFont, SV::kHintColor);
    return whole;
}

// Makes an empty marker at a world position. The builder ignores the returned transform and leaves
// the hooks as named children of the root, so their names are all that tells them apart.
engine::Transform* Hook(const char* name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    return go->transform();
}

void BuildPenaltyScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kGrassColor, .orthographicSize = SV::kCameraOrthographicSize,
                            .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = SV::kNextGameY});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    WidgetScene::AddShootout(canvas->transform());
    engine::RectTransform* kickerHint = Hint("KickerHint", canvas->transform(), SV::kHintPos, SV::kKickerHintText);
    engine::RectTransform* keeperHint = Hint("KeeperHint", canvas->transform(), SV::kHintPos, SV::kKeeperHintText);
    // blue kicks first: through the count-down the keeper's hint already faces red at the top
    // rather than lying over the kicker's, and it is not shown to the computer
    keeperHint->SetLocalEulerAngles({0, 0, 180});
    // Whether the keeper's hint shows is settled once, from the mode at build time. PenaltyLM
    // still receives the hint below when it is inactive.
    keeperHint->gameObject()->SetActive(GameManager::levelMode != LevelMode::VS_COMPUTER);

    Pitch();
    engine::GameObject* lmGo = engine::GameObject::Create("PenaltyLM");
    engine::Transform* root = lmGo->transform();
    Hook("GoalHook", root, SV::kGoalHook);
    Hook("MiddlePointHook", root, SV::kPenaltySpot);
    Hook("LeftCornerHook", root, SV::kLeftCornerHook);
    Hook("RightCornerHook", root, SV::kRightCornerHook);
    // Both keepers are built on the same hook, and both balls on the same spot. The builder
    // switches neither of a pair off.
    Keeper("BlueKeeper", root, false);
    Keeper("RedKeeper", root, true);
    Ball("BlueBall", root, false);
    Ball("RedBall", root, true);
    // The component is added once the hooks, keepers and balls exist under the same root. Its
    // fields are filled in after AddComponent returns, so code that runs during that call cannot
    // rely on the hints or the sounds.
    auto* lm = lmGo->AddComponent<PenaltyLM>();
    lm->instructorKicker = kickerHint;
    lm->instructorKeeper = keeperHint;
    lm->goalSound = engine::CreateAudioSource("GoalSound", root, SV::kGoalSoundPath);
    lm->whistleSound = engine::CreateAudioSource("WhistleSound", root, SV::kWhistleSoundPath);

    // each seat's action key puts a finger in its own end and the direction keys swipe it: blue's
    // kicks or keeps from the bottom, red's from the top; the computer's seat has no keys
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Against the computer the loop runs for seat 0 alone, so only blue gets a swipe point; with
    // two people seat 1 adds red's.
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat) {
        const engine::Vector2 share = seat == 0 ? SV::kBlueKeyPoint : SV::kRedKeyPoint;
        engine::RectTransform* point = SceneKit::Rect(seat == 0 ? "BlueSwipe" : "RedSwipe", canvas->transform(), {0, 0}, {}, share);
        pad->AddButton(seat, point).SetDragSpeed(seat, SV::kKeyDragSpeed);
    }
}

}  // namespace

// Only the builder function is handed over here, so the mode and the scene values are read when it
// runs, not at registration.
void RegisterPenalty() { engine::SceneRegistry::Register(SV::kSceneName, BuildPenaltyScene); }

}  // namespace MultiplayerGames::Penalty
