/*
 * Builds the whole beach volleyball scene in code and registers it by name. The builder makes the
 * manager and labels first, then the court, ball, joysticks and figures, and hands the manager
 * references to what it must show later. Index 0 is blue and 1 is red in each of the manager's
 * arrays. Figures and joysticks are made inactive, and the manager activates those that the mode
 * needs. Both seats' red figures are built whatever the mode.
 */
#include "games/sports/beach_volleyball/scene.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/sports/beach_volleyball/BallVolleyballSand.h"
#include "games/sports/beach_volleyball/Figures.h"
#include "games/sports/beach_volleyball/SceneValues.h"
#include "games/sports/beach_volleyball/VolleyballSandManager.h"
#include "games/sports/common/CourtBall.h"
#include "games/sports/common/SportsScene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::BeachVolleyball {

namespace {

namespace SV = SceneValues;

const Sports::Pictures kArt{"BeachVolleyball/"};
constexpr const char* kIdle = "Idle";
constexpr const char* kRunning = "Running";

// Returns the strip's component because the ball needs a reference to it.
AreaMoveVolleyballSand* Court() {
    engine::GameObject* court = engine::GameObject::Create("Court");
    const engine::Vector2 c = SV::kCourtHalfSize;
    const float l = SV::kLineWidth;
    // At 80 x 80 the sand reaches well past the view, which is 48 units high and 27 wide on a 1080
    // x 1920 screen.
    kArt.Block("Sand", court->transform(), {}, {80, 80}, SV::kSandColor, SV::kSandOrder);
    engine::GameObject* board = kArt.Block("Board", court->transform(), {}, {2 * c.x, 2 * c.y}, SV::kCourtColor, SV::kCourtOrder);
    // LandingIn counts a collider with this tag as the court, so the tag and the box size together
    // decide what is in. No other collider made here may carry it, or a good landing would have
    // three hits.
    board->SetTag(kBoardTag);
    auto* box = board->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2 * c.x, 2 * c.y});
    box->SetIsTrigger(true);
    for (const float s : {-1.f, 1.f}) {
        // Each line is moved in by half its width, so its outer edge meets the court's edge: 20 -
        // 0.15 = 19.85 for the top one. A ball landing on a line is therefore in.
        kArt.Block(s < 0 ? "LineBottom" : "LineTop", court->transform(), {0, s * (c.y - l / 2), 0}, {2 * c.x, l}, SV::kLineColor,
                   SV::kLineOrder);
        kArt.Block(s < 0 ? "LineLeft" : "LineRight", court->transform(), {s * (c.x - l / 2), 0, 0}, {l, 2 * c.y}, SV::kLineColor,
                   SV::kLineOrder);
    }
    // The net is 2 * (9 + 0.5) = 19 units wide, half a unit past the court on each side.
    kArt.Block("Net", court->transform(), {}, {2 * (c.x + SV::kNetOverhang), SV::kNetWidth}, SV::kNetColor, SV::kNetOrder);
    engine::GameObject* strip = engine::GameObject::Create("AreaMoveVolleyballSand", court->transform());
    auto* sbox = strip->AddComponent<engine::BoxCollider2D>();
    // The strip is 60 units wide against a view of about 27, so a ball crossing the middle can't
    // go round it and upset the count.
    sbox->SetSize(SV::kStripSize);
    sbox->SetIsTrigger(true);
    return strip->AddComponent<AreaMoveVolleyballSand>();
}

// Running swings the arms; standing holds them still.
engine::AnimatorControllerPtr FigureAnimations() {
    auto controller = std::make_shared<engine::AnimatorController>("BeachVolleyballFigure");
    controller->AddParameter(kRunFlag, engine::AnimatorControllerParameterType::Bool);
    // The figures set this flag along with the other, so it is declared here, but no transition
    // below reads it.
    controller->AddParameter(kRunBallFlag, engine::AnimatorControllerParameterType::Bool);
    auto idle = engine::AnimationClip::Create(kIdle);
    idle->wrapMode = engine::WrapMode::ClampForever;
    auto run = engine::AnimationClip::Create(kRunning);
    run->wrapMode = engine::WrapMode::Loop;
    // Half a swing cycle, 0.175 s. The keys fall at 0, 0.0875, 0.2625 and 0.35 s, and the first
    // and last are both 0 degrees so that the loop has no jump.
    const float q = SV::kArmSwingTime / 2;
    for (const float side : {-1.f, 1.f}) {
        // These names must match the arm objects made in Figure, as the clips find the arms by
        // them.
        const std::string arm = side < 0 ? "ArmLeft" : "ArmRight";
        idle->SetLocalEulerAngles(arm, {{0, {0, 0, 0}}, {0.1f, {0, 0, 0}}});
        // The sign of side mirrors the two arms: they spread to 35 degrees outwards together, then
        // close to 35 inwards.
        run->SetLocalEulerAngles(arm, {{0, {0, 0, 0}}, {q / 2, {0, 0, side * SV::kArmSwing}}, {q * 1.5f, {0, 0, -side * SV::kArmSwing}},
                                       {q * 2, {0, 0, 0}}});
    }
    controller->AddState(kIdle, idle);
    controller->AddState(kRunning, run);
    // Both transitions hang on the one flag, so setting it true or false is enough to start or
    // stop the arms.
    controller->AddTransition(kIdle, kRunning).AddCondition(engine::AnimatorConditionMode::If, 0, kRunFlag);
    controller->AddTransition(kRunning, kIdle).AddCondition(engine::AnimatorConditionMode::IfNot, 0, kRunFlag);
    return controller;
}

// A figure seen from above, facing +x at rest: shoulders across, head in the middle, arms ahead.
engine::GameObject* Figure(const std::string& name, bool red, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag("Player");
    go->transform()->SetPosition(at);
    // A turn of 90 degrees points the figure's +x up the screen.
    go->transform()->SetEulerAngles({0, 0, SV::kFigureTurn});
    for (const float side : {-1.f, 1.f}) {
        engine::GameObject* arm = engine::GameObject::Create(side < 0 ? "ArmLeft" : "ArmRight", go->transform());
        // kShoulders.x / 2.6 comes to 1 at the present width, and it keeps the arms in proportion
        // if the shoulders are made wider.
        arm->transform()->SetLocalPosition({0, side * SV::kShoulders.x / 2.6f, 0});
        engine::GameObject* hand = kArt.Block("Arm", arm->transform(), {}, {SV::kArmLength, 0.4f}, SV::kSkinColor, SV::kFigureOrder);
        // The block is centred on its own position, so moving it half its length ahead puts its
        // end at the arm's origin. The arm then swings from the shoulder and not about its middle.
        hand->transform()->SetLocalPosition({SV::kArmLength / 2, 0, 0});
    }
    engine::GameObject* body = engine::GameObject::Create("Shoulders", go->transform());
    // The capsule is longer along x, so it is turned to lie across the way the figure faces.
    body->transform()->SetLocalEulerAngles({0, 0, 90});
    SceneKit::AddSprite(body, SceneKit::WorldShape(engine::ShapeKind::Capsule, red ? SV::kRedColor : SV::kBlueColor, SV::kShoulders.y,
                                                   "BeachVolleyball/" + name, SV::kOutline, SV::kShoulders.x / SV::kShoulders.y),
                        SV::kFigureOrder + 1);
    engine::GameObject* head = engine::GameObject::Create("Head", go->transform());
    SceneKit::AddShape(head, engine::ShapeKind::Circle, SV::kHairColor, SV::kHeadSize, SV::kFigureOrder + 2, "BeachVolleyball/Head");
    // moved by its transform or MovePosition: a kinematic body, so the ball meets it
    engine::Physics2D::AddKinematicBody(go);
    // The radius of 1.3 is half the shoulder width of 2.6, so the ball is struck at the body's
    // drawn width all round.
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kFigureRadius);
    go->AddComponent<engine::Animator>()->SetController(FigureAnimations());
    // Stays hidden until InstantiatePlayers picks it. The red person's figure and the computer's
    // start on the same spot, and only one of them is ever activated.
    go->SetActive(false);
    return go;
}

engine::Joystick* Joystick(const std::string& name, engine::Transform* canvas, engine::Vector2 at, engine::Color color) {
    const engine::Vector2 size{SV::kJoystickSize, SV::kJoystickSize};
    engine::RectTransform* stick = SceneKit::Rect(name, canvas, size, at);
    SceneKit::AddImage(stick, SceneKit::Shape(engine::ShapeKind::Circle, engine::Color(1, 1, 1, 0.25f), engine::Color(1, 1, 1, 0.8f), size,
                                              "BeachVolleyball/Stick"),
                       {color.r, color.g, color.b, SV::kJoystickAlpha}, true);
    engine::RectTransform* knob = SceneKit::Rect("Knob", stick, size * 0.45f);
    SceneKit::AddImage(knob, SceneKit::Shape(engine::ShapeKind::Circle, engine::Color::white(), engine::Color(0, 0, 0, 0.5f), size * 0.45f,
                                             "BeachVolleyball/Knob"),
                       color);
    auto* joystick = stick->gameObject()->AddComponent<engine::Joystick>();
    // The handle is the knob, a child of the stick at 0.45 of its size: 81 of 180.
    joystick->handle = knob;
    // Hidden until the manager's startIn delay has passed; until then MoveByJoystick reads no
    // push.
    stick->gameObject()->SetActive(false);
    return joystick;
}

BallVolleyballSand* Ball(AreaMoveVolleyballSand* area) {
    engine::GameObject* go = engine::GameObject::Create("Ball");
    // The strip tests this tag, and without it no passage would be counted.
    go->SetTag(kBallTag);
    go->transform()->SetPosition(SV::kBallStart);
    // At rest the ball shows 2 * 0.6 = 1.2 units across. The look and its patch are children, so
    // they grow and shrink with this scale.
    go->transform()->SetLocalScale({SV::kBallRestScale, SV::kBallRestScale, SV::kBallRestScale});
    engine::GameObject* look = engine::GameObject::Create("Look", go->transform());
    SceneKit::AddSprite(look, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kBallColor, SV::kBallDiameter, "BeachVolleyball/Ball",
                                                   SV::kOutline),
                        SV::kBallOrder);
    engine::GameObject* patch = engine::GameObject::Create("Patch", look->transform());
    SceneKit::AddShape(patch, engine::ShapeKind::Star, SV::kBallPatch, SV::kBallDiameter * 0.5f, SV::kBallOrder + 1, "BeachVolleyball/Patch");
    Sports::CourtBallBody(go, SV::kBallDiameter / 2, {SV::kTrailTime, SV::kTrailWidth, SV::kTrailColor, SV::kTrailOrder});
    auto* ball = go->AddComponent<BallVolleyballSand>();
    // The template must already be registered under this path, which RegisterBeachVolleyball does
    // before it registers the scene.
    ball->collide = engine::Templates::Get(SV::kMarkTemplatePath);
    ball->areaMoveVolleyballSand = area;
    return ball;
}

// The mark is 1.2 units wide, the same as the ball at its rest scale, and is drawn under the
// trail, the figures and the ball.
engine::GameObject* BuildMark() {
    engine::GameObject* go = engine::GameObject::Create("Collide");
    SceneKit::AddShape(go, engine::ShapeKind::Circle, SV::kMarkColor, SV::kMarkSize, SV::kMarkOrder, "BeachVolleyball/Mark");
    return go;
}

engine::Text* ScoreLabel(const std::string& name, engine::Transform* canvas, engine::Vector2 at, engine::Color color, bool top) {
    engine::RectTransform* rt = SceneKit::Rect(name, canvas, SV::kLabelSize, at);
    // The label starts with the score RallyScore starts with, because UpdateScore first runs only
    // when a rally is won.
    engine::Text* t = SceneKit::AddText(rt, "0", SV::kLabelFont, color);
    if (top) WidgetScene::FaceTopSeat(rt);
    return t;
}

void BuildBeachVolleyballScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kSandColor, .orthographicSize = SV::kCameraOrthographicSize, .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = SV::kNextGameY, .nextGameScale = SV::kNextGameScale});

    auto* lm = engine::GameObject::Create("VolleyballSandManager")->AddComponent<VolleyballSandManager>();
    lm->hitBall = engine::CreateAudioSource("HitSound", lm->transform(), SV::kHitSoundPath);
    lm->whistle = engine::CreateAudioSource("WhistleSound", lm->transform(), SV::kWhistleSoundPath);
    lm->scoreText[0] = ScoreLabel("BlueScore", canvas->transform(), SV::kBlueLabelPos, SV::kBlueColor, false);
    lm->scoreText[1] = ScoreLabel("RedScore", canvas->transform(), SV::kRedLabelPos, SV::kRedColor, true);

    // The court comes before the ball, which is given the strip's component.
    AreaMoveVolleyballSand* area = Court();
    Ball(area);
    engine::Joystick* blueStick = Joystick("BlueJoystick", canvas->transform(), SV::kBlueJoystickPos, SV::kBlueColor);
    engine::Joystick* redStick = Joystick("RedJoystick", canvas->transform(), SV::kRedJoystickPos, SV::kRedColor);
    engine::GameObject* figures[2] = {Figure("BluePlayer", false, SV::kBlueStart), Figure("RedPlayer", true, SV::kRedStart)};
    // Both figures get the person's component, even against the computer; in that mode the red one
    // is simply never activated.
    for (int i = 0; i < 2; ++i) {
        auto* p = figures[i]->AddComponent<PlayerVolleyballSand>();
        p->speed = SV::kFigureSpeed;
        p->rotationTime = SV::kRotationTime;
        // Figure has already added the Animator, so it can be looked up here.
        p->anim = figures[i]->GetComponent<engine::Animator>();
        p->joystick = i == 0 ? blueStick : redStick;
        p->isBluePlayer = i == 0;
        lm->players[static_cast<size_t>(i)] = figures[i];
    }
    engine::GameObject* bot = Figure("ComputerPlayer", true, SV::kRedStart);
    bot->AddComponent<AiVolleyballSand>()->anim = bot->GetComponent<engine::Animator>();
    // bots[0] is left empty, as no computer figure is made for blue.
    lm->bots[1] = bot;
    lm->joysticks[0] = blueStick->gameObject();
    lm->joysticks[1] = redStick->gameObject();

    // each seat's direction keys push its joystick; the computer's seat has no keys
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // The reach handed over is half the joystick's size, 90, which is the radius of its circle.
    // The cast holds because SceneKit::Rect made the joystick's transform.
    pad->SetJoystick(0, dynamic_cast<engine::RectTransform*>(blueStick->transform()), SV::kJoystickSize / 2, "run");
    if (GameManager::levelMode != LevelMode::VS_COMPUTER)
        pad->SetJoystick(1, dynamic_cast<engine::RectTransform*>(redStick->transform()), SV::kJoystickSize / 2, "run");
}

}  // namespace

// Must run before the scene is opened by name. Nothing is built here: both builders are only
// stored.
void RegisterBeachVolleyball() {
    engine::Templates::Register(SV::kMarkTemplatePath, BuildMark);
    engine::SceneRegistry::Register(SV::kSceneName, BuildBeachVolleyballScene);
}

}  // namespace MultiplayerGames::BeachVolleyball
