/*
 * Builds the whole goal defence scene in code: camera, sounds, arena, cannon, manager and four
 * seats. Each seat is laid out once as if at the bottom and then turned by its angle, both in the
 * world and on the canvas. The manager has to exist before the seats, because each one writes its
 * texts and bars into it. Bars, turn buttons and the skip button all start hidden and are shown
 * later during play. The ball is a registered template that the cannon fetches while the scene is
 * built, so registration has to come first.
 */
#include "games/arcade/varur_erar/scene.h"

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
#include "games/arcade/common/Seats.h"
#include "games/arcade/varur_erar/SceneValues.h"
#include "games/arcade/varur_erar/VarurErarManager.h"
#include "games/arcade/varur_erar/VarurErarPieces.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace BriskoGames::VarurErar {

namespace {

namespace Kit = MultiplayerGames::SceneKit;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// Seat 0 guards the bottom, 1 the top, 2 the left and 3 the right; each seat's pieces are laid
// out as the bottom seat's and turned so that they face the seat.
constexpr float kSeatAngle[kSeats] = {0, 180, -90, 90};

Color SeatColor(int seat) { return MultiplayerGames::Theme::GetColor(static_cast<MultiplayerGames::Player>(seat)); }

// Turns the point straight below the centre by the seat's angle. Seat 2, at -90 degrees, turns (0,
// -d) into (-d, 0), which is the left side.
Vector3 OnSide(int seat, float distance) {
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 0, kSeatAngle[seat]);
    return turn * Vector3{0, -distance, 0};
}

// Position and angle are in world space even when a parent is given. The size goes into the scale,
// so a collider added later is given size 1 x 1 and still covers the whole block; a collider of
// the full size would be scaled twice.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, Vector3 at, float angle, Vector2 size,
                          Color color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
    auto* sr = Kit::AddShape(go, ShapeKind::Rectangle, Color::white(), 1, order, "VarurErar/Block");
    sr->color = color;
    go->transform()->SetLocalScale({size.x, size.y, 1});
    return go;
}

engine::GameObject* BuildBall() {
    engine::GameObject* go = engine::GameObject::Create("Ball");
    // Goals and bars recognise a ball by this tag; without it a ball would cost no lives and cause
    // no flash.
    go->SetTag("ball");
    Kit::AddShape(go, ShapeKind::Circle, SceneValues::kBall, SceneValues::kBallRadius * 2, SceneValues::kBarOrder, "VarurErar/Ball");
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // With no gravity and no spin, the velocity set at launch or by Bounce is what carries the
    // ball in a straight line.
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    // Continuous detection keeps a fast ball from passing through a thin bar between two physics
    // steps.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(SceneValues::kBallRadius);
    collider->SetSharedMaterial({0, 0});
    // Added after the body, which its Awake looks up.
    auto* ball = go->AddComponent<BallVarurErar>();
    // The same speed the cannon launches with, so the first bounce doesn't change the ball's pace.
    ball->force = SceneValues::kBallSpeed;
    return go;
}

// The sliding bar under a bar component: a kinematic body the component moves in the physics
// step, so balls meet it where it is.
engine::Transform* Bar(engine::Transform* owner, int seat) {
    // The angle is the seat's own, not zero, because Block sets the world rotation; the bar then
    // lies level in its already turned parent and slides along local x.
    engine::GameObject* bar = Block("Bar", owner, owner->position(), kSeatAngle[seat], SceneValues::kBarSize,
                                    SeatColor(seat), SceneValues::kBarOrder);
    // The ball plays its contact sound only for objects with this tag, so the corner walls stay
    // silent.
    bar->SetTag("Player");
    auto* collider = bar->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({1, 1});
    collider->SetSharedMaterial({0, 0});
    engine::Physics2D::AddKinematicBody(bar);
    return bar->transform();
}

void Arena() {
    engine::GameObject* arena = engine::GameObject::Create("Arena");
    // Reaches to the outer edges of the corner blocks: a centre at 8 with a size of 4 would give 2
    // * (8 + 2) = 20.
    const float across = 2 * (SceneValues::kCornerCentre + SceneValues::kCornerSize / 2);
    Block("Floor", arena->transform(), {0, 0, 0}, 0, {across, across}, SceneValues::kFloor, SceneValues::kFloorOrder);
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the index picks the side in x and bit 1 the side in y, so corner 2 is at the
        // upper left.
        const float x = (corner & 1) ? SceneValues::kCornerCentre : -SceneValues::kCornerCentre;
        const float y = (corner & 2) ? SceneValues::kCornerCentre : -SceneValues::kCornerCentre;
        engine::GameObject* wall = Block("Corner" + std::to_string(corner), arena->transform(), {x, y, 0}, 0,
                                         {SceneValues::kCornerSize, SceneValues::kCornerSize}, SceneValues::kWall,
                                         SceneValues::kWallOrder);
        auto* c = wall->AddComponent<engine::BoxCollider2D>();
        c->SetSize({1, 1});
        c->SetSharedMaterial({0, 0});
    }
}

// Places the launcher at the centre with its spawn points in a ring around it. The holder for the
// balls is a separate object that must hold nothing else, since its children are counted as balls
// in play.
void Cannon() {
    engine::GameObject* go = engine::GameObject::Create("Cannon");
    Kit::AddShape(go, ShapeKind::Circle, SceneValues::kCannon, 1.6f, SceneValues::kGoalOrder, "VarurErar/Cannon");
    auto* cannon = go->AddComponent<CannonVarurErar>();
    cannon->maxBallNumber = SceneValues::kMaxBalls;
    cannon->force = SceneValues::kBallSpeed;
    cannon->bullet = engine::Templates::Get(SceneValues::kBallTemplate);
    cannon->bulletHolder = engine::GameObject::Create("Balls")->transform();
    for (float angle : SceneValues::kSpawnAngles) {
        engine::GameObject* point = engine::GameObject::Create("SpawnPoint", go->transform());
        point->transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
        // The rotation has to be set first, because up() depends on it. A point at 90 degrees lies
        // to the left of the centre and shoots further left, away from it.
        point->transform()->SetPosition(point->transform()->up() * SceneValues::kSpawnRadius);
        cannon->spawnBulletPos.emplace_back(point->transform());
    }
}

struct SeatParts {
    PlayerStickBar* person = nullptr;
    BotVarurErar* computer = nullptr;
    engine::RectTransform* button = nullptr;
};

// Creates everything one seat needs for either kind of player, so the choice between person and
// computer can be left to the manager. Goal, bars, texts and button are linked to each other here.
SeatParts Seat(VarurErarManager* manager, engine::Transform* canvas, int seat) {
    const std::string n = std::to_string(seat);
    const Color color = SeatColor(seat);
    SeatParts parts;

    // the goal behind the bar: a trigger while the seat is in
    engine::GameObject* goal = Block("Goal" + n, nullptr, OnSide(seat, SceneValues::kGoalLine), kSeatAngle[seat],
                                     SceneValues::kGoalSize, color * Color(0.55f, 0.55f, 0.55f, 1), SceneValues::kGoalOrder);
    auto* goalCollider = goal->AddComponent<engine::BoxCollider2D>();
    goalCollider->SetSize({1, 1});
    goalCollider->SetIsTrigger(true);
    goalCollider->SetSharedMaterial({0, 0});
    auto* house = goal->AddComponent<HouseVarurErar>();
    house->myIndex = seat;
    house->cl2 = goalCollider;

    engine::GameObject* root = engine::GameObject::Create("Seat" + n);
    root->transform()->SetPosition(OnSide(seat, SceneValues::kBarLine));
    root->transform()->SetRotation(engine::Quaternion::Euler(0, 0, kSeatAngle[seat]));
    // Created outside the seat's root and shared by both bars, so switching off the seat doesn't
    // hide it; the bar's delayed call does.
    engine::GameObject* flash = engine::GameObject::Create("Flash" + n);
    Kit::AddShape(flash, ShapeKind::Star, SceneValues::kFlash, 0.9f, SceneValues::kFlashOrder, "VarurErar/Flash");
    flash->SetActive(false);

    engine::RectTransform* ui = Kit::Rect("SeatUi" + n, canvas, {0, 0});
    // Turning this zero-sized rect about the canvas centre makes negative y point towards the
    // seat's own edge, so one set of offsets serves every seat and the text faces its player.
    ui->SetLocalRotation(engine::Quaternion::Euler(0, 0, kSeatAngle[seat]));
    // The top and bottom seats need another distance from the centre than the left and right ones.
    const float offset = seat < 2 ? SceneValues::kEndButtonOffset : SceneValues::kSideButtonOffset;
    engine::RectTransform* lives = Kit::Rect("Lives" + n, ui, SceneValues::kLivesSize, {-SceneValues::kLivesShift, -offset});
    manager->scoreText[seat] = Kit::AddText(lives, std::to_string(SceneValues::kLives), SceneValues::kLivesFontSize, color);

    const Vector2 hit{SceneValues::kButtonSize, SceneValues::kButtonSize};
    const Vector2 face{SceneValues::kButtonPicture, SceneValues::kButtonPicture};
    parts.button = Kit::Rect("TurnButton" + n, ui, hit, {0, -offset});
    // The clear image fills the hit area; the circle people see is a child with its own size.
    Kit::AddImage(parts.button, nullptr, Color::clear(), true);
    MultiplayerGames::UiBuild::AddButton(parts.button, nullptr);
    engine::RectTransform* picture = Kit::Rect("Handle", parts.button, face);
    Kit::AddImage(picture, Kit::Shape(ShapeKind::Circle, color, Color(1, 1, 1, 0.9f), face, "VarurErar/Turn" + n, "< >"));
    auto* tap = parts.button->gameObject()->AddComponent<MultiplayerGames::TapButton>();
    // The person's bar shows the button when it starts to move; a seat played by the computer
    // leaves it hidden.
    parts.button->gameObject()->SetActive(false);

    // both bars wait inactive; the manager shows the one the mode gives the seat
    auto bar = [&root, flash, seat]<class T>(const std::string& name, float speed) {
        engine::GameObject* go = engine::GameObject::Create(name, root->transform());
        T* b = go->AddComponent<T>();
        b->speed = speed;
        b->limitX = SceneValues::kLimitX;
        b->characterHolder = Bar(go->transform(), seat);
        b->contactEffect = flash->transform();
        go->SetActive(false);
        return b;
    };
    // The bar type can't be deduced from the arguments, so the lambda's call operator is named to
    // pass it.
    parts.person = bar.operator()<PlayerStickBar>("PlayerBar" + n, SceneValues::kPersonSpeed);
    parts.person->changerDirectionButton = tap;
    parts.computer = bar.operator()<BotVarurErar>("BotBar" + n, SceneValues::kComputerSpeed);
    // Seat 0 sets none of these flags, and side() would then answer Up. PersonSeats gives seat 0
    // to a person in every mode, so its computer bar isn't called for; a mode that changes this
    // needs a side for the bottom too.
    parts.computer->left = seat == 2;
    parts.computer->right = seat == 3;
    parts.computer->up = seat == 1;

    house->playerStickBar = parts.person;
    house->botVarurErar = parts.computer;
    manager->players[seat] = parts.person->transform();
    manager->bots[seat] = parts.computer->transform();
    return parts;
}

void BuildVarurErarScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SceneValues::kBackground,
                       .orthographicSize = SceneValues::kCameraOrthographicSize,
                       .fitReferenceWidth = false});
    engine::GameObject* canvas = Kit::GameCanvas({.nextGameY = -600});

    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<AudioManagerVarurErar>();
    sounds->audioSource = engine::CreateAudioSource("Source", sounds->transform(), SceneValues::kContactSound);
    // The source is created with the contact sound already in it, so that clip is taken from there
    // instead of being loaded again.
    sounds->contact = sounds->audioSource->clip();
    sounds->playerDead = engine::AudioClip::Load(SceneValues::kDeadSound);
    sounds->ballSpawn = engine::AudioClip::Load(SceneValues::kSpawnSound);

    Arena();
    Cannon();
    auto* manager = engine::GameObject::Create("VarurErarManager")->AddComponent<VarurErarManager>();
    // Has to match the number Seat writes into the lives text, so both use the same constant.
    manager->scoreNumber.fill(SceneValues::kLives);
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    const auto people = PersonSeats(HumanSeats(MultiplayerGames::GameManager::levelMode, 0));
    for (int seat = 0; seat < kSeats; ++seat) {
        const SeatParts parts = Seat(manager, canvas->transform(), seat);
        // Only buttons of seats held by people join the pad, although every seat has one.
        if (people[seat]) pad->AddButton(seat, parts.button);
    }
    manager->skipButton = MultiplayerGames::UiBuild::PlateButton("SkipButton", canvas->transform(), {0.5f, 0.5f},
                                                                 SceneValues::kSkipSize, SceneValues::kSkipPos, "SKIP",
                                                                 Color(0.85f, 0.55f, 0.2f, 1));
    manager->skipButton->gameObject()->SetActive(false);
}

}  // namespace

// Hands over the build functions under their keys. It must run before the scene is loaded, as
// Cannon looks up the ball template during the build.
void RegisterVarurErar() {
    engine::Templates::Register(SceneValues::kBallTemplate, BuildBall);
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildVarurErarScene);
}

}  // namespace BriskoGames::VarurErar
