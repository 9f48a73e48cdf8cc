/*
 * Builds the mini soccer scene out of engine objects, through a builder function kept in the scene
 * registry under kSceneName. The builder sets up the camera and canvas, then the pitch and ball,
 * then the two joysticks, which must exist before the figures that keep pointers to them. The
 * level manager, the goal banner and the seat pad follow. Sizes, colours and draw orders come
 * mainly from SceneValues, and the helpers turn them into positions measured from the pitch's
 * centre.
 */
#include "games/sports/mini_soccer/scene.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/sports/common/SportsScene.h"
#include "games/sports/mini_soccer/BallController.h"
#include "games/sports/mini_soccer/MiniSoccerLevelManager.h"
#include "games/sports/mini_soccer/PlayerController.h"
#include "games/sports/mini_soccer/SceneValues.h"
#include "games/sports/mini_soccer/UIGoalText.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::MiniSoccer {

namespace {

namespace SV = SceneValues;

// The same prefix is written out again in GoalEnd and in the SceneKit calls below, so renaming the
// picture folder has to reach all of them.
const Sports::Pictures kArt{"MiniSoccer/"};

// An end of the pitch: the walled goal, its trigger named with the seat whose goal it is, and the
// box in front of it.
void GoalEnd(engine::Transform* pitch, bool top) {
    // s mirrors the end: the y of each box line is s times a distance from the centre, so one set
    // of sums serves both goals.
    const float s = top ? 1.f : -1.f, h = SV::kPitchHalfHeight;
    Sports::GoalEnd(pitch, top, top ? "Goal2" : "Goal1",
                    {.halfWidth = SV::kPitchHalfWidth, .halfHeight = h, .wallThickness = SV::kWallThickness,
                     .goalHalfWidth = SV::kGoalHalfWidth, .slotDepth = SV::kSlotDepth, .wallBounce = SV::kWallBounce,
                     .wallColor = SV::kWallColor, .slotColor = SV::kNetColor, .wallOrder = SV::kWallOrder,
                     .slotOrder = SV::kLineOrder, .picturePrefix = "MiniSoccer/"});
    const std::string end = top ? "Top" : "Bottom";
    const engine::Vector2 b = SV::kBoxHalfSize;
    const float l = SV::kLineWidth;
    // The box reaches 2 * b.y in from the goal line at h, so its side lines are centred at h -
    // b.y. With h = 4 and b.y = 0.5, for example, they run from y = 3 to y = 4 and the front line
    // lies at y = 3.
    kArt.Block(end + "BoxLeft", pitch, {-b.x, s * (h - b.y), 0}, {l, 2 * b.y}, SV::kLineColor, SV::kLineOrder);
    kArt.Block(end + "BoxRight", pitch, {b.x, s * (h - b.y), 0}, {l, 2 * b.y}, SV::kLineColor, SV::kLineOrder);
    // The side lines are centred on -b.x and b.x, so each sticks out by half a line width. The
    // extra l makes the front line reach their outer edges and close the corners.
    kArt.Block(end + "BoxFront", pitch, {0, s * (h - 2 * b.y), 0}, {2 * b.x + l, l}, SV::kLineColor, SV::kLineOrder);
}

// Hangs the grass, markings, side walls and both goal ends under one parent that is not moved
// here, so the child positions can be worked out from the centre of the pitch, with y running from
// goal to goal.
void Pitch() {
    const float w = SV::kPitchHalfWidth, h = SV::kPitchHalfHeight, t = SV::kWallThickness;
    engine::GameObject* pitch = engine::GameObject::Create("Pitch");
    kArt.Block("Grass", pitch->transform(), {}, {2 * w, 2 * h}, SV::kGrassColor, SV::kGrassOrder);
    int stripe = 0;
    // The first stripe sits flush with the bottom edge and the step of two heights leaves plain
    // grass between stripes. With h = 4 and a stripe height of 1, the centres are -3.5, -1.5, 0.5
    // and 2.5. The loop tests a stripe's centre, not its top edge, so the fit at the top depends
    // on the height chosen.
    for (float y = -h + SV::kStripeHeight / 2; y < h; y += 2 * SV::kStripeHeight)
        kArt.Block("Stripe" + std::to_string(stripe++), pitch->transform(), {0, y, 0}, {2 * w, SV::kStripeHeight}, SV::kStripeColor,
              SV::kGrassOrder);
    kArt.Block("HalfwayLine", pitch->transform(), {}, {2 * w, SV::kLineWidth}, SV::kLineColor, SV::kLineOrder);
    engine::GameObject* circle = engine::GameObject::Create("CentreCircle", pitch->transform());
    // a thin chalk circle: the outline of a clear disc
    SceneKit::AddSprite(circle, SceneKit::WorldShape(engine::ShapeKind::Circle, engine::Color::clear(), SV::kCentreCircle,
                                                     "MiniSoccer/CentreCircle", SV::kLineColor),
                        SV::kLineOrder);
    // Each wall's centre lies half a thickness outside the pitch, which puts its inner face
    // exactly on the edge. The height of 2 * (h + t) carries it one thickness past both goal
    // lines.
    for (const float side : {-1.f, 1.f})
        kArt.Wall(side < 0 ? "LeftWall" : "RightWall", pitch->transform(), {side * (w + t / 2), 0, 0}, {t, 2 * (h + t)},
                  SV::kWallBounce, SV::kWallColor, SV::kWallOrder);
    GoalEnd(pitch->transform(), false);
    GoalEnd(pitch->transform(), true);
}

// Running swings the feet ahead and behind in turn; standing puts them side by side.
engine::AnimatorControllerPtr FigureAnimations() {
    auto controller = std::make_shared<engine::AnimatorController>("MiniSoccerFigure");
    auto stand = engine::AnimationClip::Create(PlayerController::kStand);
    stand->wrapMode = engine::WrapMode::ClampForever;
    auto run = engine::AnimationClip::Create(PlayerController::kRun);
    run->wrapMode = engine::WrapMode::Loop;
    // The feet stand a quarter of the shoulder width to either side. q is half a stride, so with
    // kStrideTime = 0.4 it is 0.2, and the run keys fall at 0, 0.1, 0.3 and 0.4 s.
    const float x = SV::kShoulders.x / 4, s = SV::kStride, q = SV::kStrideTime / 2;
    for (const float side : {-1.f, 1.f}) {
        // The clips find their targets by child name, so these must match the feet that Figure
        // creates below the object holding the Animator.
        const std::string foot = side < 0 ? "FootLeft" : "FootRight";
        // Two equal keys hold the foot still. Keying it here as well brings the foot back beside
        // the body when a run stops in mid-stride.
        stand->SetLocalPosition(foot, {{0, {side * x, 0, 0}}, {0.1f, {side * x, 0, 0}}});
        // side flips the swing too: at q / 2 the right foot is at +s and the left at -s, and at q
        // * 1.5 they have changed places. The last key equals the first, so the loop joins without
        // a jump.
        run->SetLocalPosition(foot, {{0, {side * x, 0, 0}}, {q / 2, {side * x, side * s, 0}}, {q * 1.5f, {side * x, -side * s, 0}},
                                     {q * 2, {side * x, 0, 0}}});
    }
    controller->AddState(PlayerController::kStand, stand);
    controller->AddState(PlayerController::kRun, run);
    return controller;
}

// Builds a disc tinted at kJoystickAlpha, with a knob child that keeps the colour's own alpha. The
// Joystick component sits on the disc and gets the knob as its handle.
engine::Joystick* Joystick(const std::string& name, engine::Transform* canvas, engine::Vector2 anchor, engine::Vector2 at,
                           engine::Color color) {
    const engine::Vector2 size{SV::kJoystickSize, SV::kJoystickSize};
    engine::RectTransform* stick = SceneKit::Rect(name, canvas, size, at, anchor);
    SceneKit::AddImage(stick, SceneKit::Shape(engine::ShapeKind::Circle, engine::Color(1, 1, 1, 0.25f), engine::Color(1, 1, 1, 0.8f), size,
                                              "MiniSoccer/Stick"),
                       {color.r, color.g, color.b, SV::kJoystickAlpha}, true);
    engine::RectTransform* knob = SceneKit::Rect("Knob", stick, size * 0.45f);
    SceneKit::AddImage(knob, SceneKit::Shape(engine::ShapeKind::Circle, engine::Color::white(), engine::Color(0, 0, 0, 0.5f), size * 0.45f,
                                             "MiniSoccer/Knob"),
                       color);
    auto* joystick = stick->gameObject()->AddComponent<engine::Joystick>();
    joystick->handle = knob;
    return joystick;
}

// Assembles one footballer. The root carries the tag, body, collider, animator and controller,
// while feet, shoulders and head are child sprites, so the clips can swing the feet without
// shifting the collider.
PlayerController* Figure(const std::string& name, bool red, engine::Joystick* joystick) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(red ? "Player2" : "Player1");
    go->transform()->SetPosition(red ? SV::kRedSpot : SV::kBlueSpot);
    go->transform()->SetEulerAngles({0, 0, red ? SV::kRedTurn : SV::kBlueTurn});
    const engine::Color kit = red ? SV::kRedColor : SV::kBlueColor;
    for (const char* foot : {"FootLeft", "FootRight"}) {
        engine::GameObject* f = engine::GameObject::Create(foot, go->transform());
        SceneKit::AddShape(f, engine::ShapeKind::Circle, SV::kBootColor, SV::kFootSize, SV::kFeetOrder, "MiniSoccer/Boot");
    }
    engine::GameObject* body = engine::GameObject::Create("Shoulders", go->transform());
    SceneKit::AddSprite(body, SceneKit::WorldShape(engine::ShapeKind::Capsule, kit, SV::kShoulders.y, "MiniSoccer/" + name, SV::kOutline,
                                                   SV::kShoulders.x / SV::kShoulders.y),
                        SV::kFigureOrder);
    engine::GameObject* head = engine::GameObject::Create("Head", go->transform());
    // One order above the shoulders, so the head is drawn over them.
    SceneKit::AddShape(head, engine::ShapeKind::Circle, SV::kHairColor, SV::kHeadSize, SV::kFigureOrder + 1, "MiniSoccer/Head");
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    // The pitch is seen from above, so gravity would pull the figure towards the bottom goal.
    rb->SetGravityScale(0);
    rb->SetMass(SV::kFigureMass);
    // Without this, a knock off centre would spin the body and the whole figure with it.
    rb->SetFreezeRotation(true);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kFigureRadius);
    auto* animator = go->AddComponent<engine::Animator>();
    // FigureAnimations makes new clips on each call, so the two figures share no animation
    // objects.
    animator->SetController(FigureAnimations());
    auto* player = go->AddComponent<PlayerController>();
    player->joystick = joystick;
    return player;
}

engine::GameObject* Ball() {
    engine::GameObject* go = engine::GameObject::Create("ball");
    go->transform()->SetPosition({0, 0, SV::kBallZ});
    // The picture is sized by diameter while BallBody below takes the radius, so a change to
    // kBallRadius keeps the two in step.
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kBallColor, SV::kBallRadius * 2, "MiniSoccer/Ball",
                                                 SV::kOutline),
                        SV::kBallOrder);
    engine::GameObject* patch = engine::GameObject::Create("Patch", go->transform());
    SceneKit::AddShape(patch, engine::ShapeKind::Polygon, SV::kOutline, SV::kBallRadius * 0.8f, SV::kBallOrder + 1, "MiniSoccer/Patch");
    Sports::BallBody(go, SV::kBallRadius, SV::kBallDrag, {0, SV::kWallBounce});
    auto* ball = go->AddComponent<BallController>();
    ball->kickAudio = engine::CreateAudioSource("KickSound", go->transform(), SV::kKickSoundPath);
    ball->cheeringAudio = engine::CreateAudioSource("CheeringSound", go->transform(), SV::kCheeringSoundPath);
    return go;
}

void BuildMiniSoccerScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackgroundColor, .orthographicSize = SV::kCameraOrthographicSize,
                            .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = SV::kNextGameY, .nextGameScale = SV::kNextGameScale});
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    Pitch();
    Ball();
    // An anchor y of 0 is the canvas's bottom edge and 1 its top, which seats blue and red at
    // opposite ends.
    engine::Joystick* blueStick = Joystick("BlueJoystick", canvas->transform(), {0.5f, 0}, SV::kBlueJoystickPos, SV::kBlueColor);
    engine::Joystick* redStick = Joystick("RedJoystick", canvas->transform(), {0.5f, 1}, SV::kRedJoystickPos, SV::kRedColor);
    Figure("BluePlayer", false, blueStick);
    Figure("RedPlayer", true, redStick);

    auto* lm = engine::GameObject::Create("MiniSoccerLevelManager")->AddComponent<MiniSoccerLevelManager>();
    lm->whistleAudio = engine::CreateAudioSource("WhistleSound", lm->transform(), SV::kWhistleSoundPath);

    // the goal banner over the pitch, drawn after the joysticks
    engine::RectTransform* banner = SceneKit::Rect("GoalText", canvas->transform(), {2, 1});
    // Tinted clear, the banner stays invisible until its colour is changed.
    SceneKit::AddImage(banner, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, SV::kBannerFill, SV::kOutline, SV::kBannerPicture,
                                               "MiniSoccer/GoalText", SV::kBannerText),
                       engine::Color::clear());
    banner->gameObject()->AddComponent<UIGoalText>();

    // each seat's direction keys push its joystick; the computer's seat has no keys
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // The cast fits because Joystick puts its component on an object made by SceneKit::Rect. Half
    // the stick's size is its radius.
    pad->SetJoystick(0, dynamic_cast<engine::RectTransform*>(blueStick->transform()), SV::kJoystickSize / 2);
    // The mode is read while the scene is being built, so it has to be set before the scene loads.
    if (GameManager::levelMode != LevelMode::VS_COMPUTER)
        pad->SetJoystick(1, dynamic_cast<engine::RectTransform*>(redStick->transform()), SV::kJoystickSize / 2);
}

}  // namespace

void RegisterMiniSoccer() { engine::SceneRegistry::Register(SV::kSceneName, BuildMiniSoccerScene); }

}  // namespace MultiplayerGames::MiniSoccer
