/*
 * Builds the Escape scene in code: the closed rooms, the doors of the four stages, the finish line
 * and two runners per seat. BuildEscapeScene lays out the rooms first, then the doors, the finish
 * line and the runners, and hands all but the rooms to one EscapeManager. Each seat gets both a
 * person's and a computer's runner, left inactive here whatever the mode. Doors keep the numbering
 * of EscapeRules, so a door's place in its list is its index there.
 */
#include "games/action/escape/scene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/Block.h"
#include "games/action/common/SeatStick.h"
#include "games/action/escape/EscapeManager.h"
#include "games/action/escape/SceneValues.h"
#include "games/action/escape/rules/EscapeRules.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"

namespace MultiplayerGames::EscapeScene {

namespace {

namespace Kit = SceneKit;
namespace V = SceneValues;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;

// Cell {1, 1} of the grid lies on kGridCentre, so the 1 taken off each coordinate makes the offset
// signed: cell {0, 2} comes out one pitch left of the centre and one above it.
Vector2 RoomCentre(int room) {
    const auto& cell = V::kRooms[static_cast<size_t>(room)];
    return V::kGridCentre + Vector2{static_cast<float>(cell[0] - 1), static_cast<float>(cell[1] - 1)} * V::kCellPitch;
}

engine::GameObject* Tile(const std::string& name, Vector2 at, Vector2 size, Color color, int order) {
    return Arena::Block(name, nullptr, at, size, color, order, "Escape/Tile");
}

// a closed room: floor and four walls the persons' runners cannot cross
void Room(int room) {
    const Vector2 c = RoomCentre(room);
    const Vector2 h = V::kRoomHalf;
    const float t = V::kWallThickness;
    // Two rooms make a stage, so room / 2 picks the floor colour: rooms 4 and 5 both take entry 2.
    // Room 7 is the finish and has a colour of its own.
    Tile("Floor", c, h * 2, room == 7 ? V::kFinishFloor : V::kStageFloor[static_cast<size_t>(room / 2)], V::kFloorOrder);
    // The walls lie wholly outside the floor. The lower and upper ones are longer by a thickness
    // at each end to fill the corners: with h.x 3 and t 0.5 they are 7 long, and without that the
    // corners would stand open.
    const struct {
        Vector2 at, size;
    } walls[] = {{{c.x, c.y - h.y - t / 2}, {2 * h.x + 2 * t, t}},
                 {{c.x, c.y + h.y + t / 2}, {2 * h.x + 2 * t, t}},
                 {{c.x - h.x - t / 2, c.y}, {t, 2 * h.y}},
                 {{c.x + h.x + t / 2, c.y}, {t, 2 * h.y}}};
    for (const auto& w : walls) Tile("Wall", w.at, w.size, V::kWall, V::kFloorOrder)->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
}

PortalEscape* Door(int room, int slot, engine::Transform* parent) {
    const Vector2 at = RoomCentre(room) + Vector2{V::kDoorX[static_cast<size_t>(slot)], V::kDoorY};
    engine::GameObject* go = engine::GameObject::Create("Door", parent);
    go->transform()->SetPosition({at.x, at.y, 0});
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::RoundedRectangle, V::kDoor, V::kDoorSize.y, "Escape/Door", V::kDoorFrame,
                                       V::kDoorSize.x / V::kDoorSize.y),
                   V::kDoorOrder);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(V::kDoorSize);
    box->SetIsTrigger(true);
    engine::GameObject* point = engine::GameObject::Create("TargetPortal", go->transform());
    point->transform()->SetLocalPosition({0, -V::kTargetBelowDoor, 0});
    auto* door = go->AddComponent<PortalEscape>();
    door->targetPortal = point->transform();
    door->distanceMove = V::kDistanceMove;
    return door;
}

// a person turns its right side the way it runs, the computer its up side: the eye shows which
engine::GameObject* Runner(const std::string& name, int seat, bool eyeUp, const std::shared_ptr<engine::AnimatorController>& states) {
    const Color color = Theme::GetColor(static_cast<Player>(seat));
    // Both runners of a seat start on the same spot in room 0, so only one of them should be
    // active at a time.
    const Vector2 at = RoomCentre(0) + V::kStart[static_cast<size_t>(seat)];
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    const float d = 2 * V::kRunnerRadius;
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, color, d, "Escape/Runner" + std::to_string(seat), V::kOutline),
                   V::kRunnerOrder);
    engine::GameObject* nose = engine::GameObject::Create("Nose", go->transform());
    // The eye's centre sits at 90% of the radius: for d = 1 it is 0.45 out and 0.3 across, so it
    // reaches 0.6 and sticks out 0.1 past the body.
    nose->transform()->SetLocalPosition(eyeUp ? engine::Vector3{0, d * 0.45f, 0} : engine::Vector3{d * 0.45f, 0, 0});
    Kit::AddSprite(nose, Kit::WorldShape(ShapeKind::Circle, Color::white(), d * 0.3f, "Escape/Eye", V::kOutline), V::kRunnerOrder + 1);
    go->AddComponent<engine::Animator>()->SetController(states);
    return go;
}

void BuildEscapeScene(engine::Scene&) {
    Kit::MainCamera2D({.background = V::kBackground, .orthographicSize = V::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas({.pauseY = V::kPauseY, .nextGameY = V::kNextGameY});
    for (int room = 0; room < static_cast<int>(V::kRooms.size()); ++room) Room(room);

    // Made before the doors because they become its children; the EscapeManager component itself
    // is added further down.
    engine::GameObject* mGo = engine::GameObject::Create("EscapeManager");
    std::array<std::vector<engine::Ref<PortalEscape>>, EscapeRules::kStages> stages;
    for (int s = 0; s < EscapeRules::kStages; ++s)
        for (int d = 0; d < EscapeRules::kDoors[static_cast<size_t>(s)]; ++d) {
            // doors 0 to 3 in the stage's first room, the rest in its second (the finish room last)
            const int room = 2 * s + (d < 4 ? 0 : 1);
            // Stage index 1, door 5 gives room 3, slot 1. The last stage's door 4 is alone in the
            // finish room and takes slot 1, where d % 4 would give 0. Appending in order of d
            // keeps list position equal to door index.
            stages[static_cast<size_t>(s)].emplace_back(Door(room, s == EscapeRules::kStages - 1 && d == 4 ? 1 : d % 4, mGo->transform()));
        }
    const Vector2 finishAt = RoomCentre(7) + Vector2{0, V::kFinishLineY};
    engine::GameObject* finish = Tile("FinishLine", finishAt, V::kFinishLineSize, V::kFinishLine, V::kDoorOrder);
    auto* finishBox = finish->AddComponent<engine::BoxCollider2D>();
    finishBox->SetSize({1, 1});
    finishBox->SetIsTrigger(true);
    finish->AddComponent<FinishLineEscape>();

    auto states = std::make_shared<engine::AnimatorController>("Escape/Runner");
    states->AddState("Idle");
    states->AddParameter("Run", engine::AnimatorControllerParameterType::Bool);
    auto* m = mGo->AddComponent<EscapeManager>();
    for (int s = 0; s < EscapeRules::kSeats; ++s) {
        engine::GameObject* person = Runner("Player" + std::to_string(s + 1), s, false, states);
        auto* body = person->AddComponent<engine::Rigidbody2D>();
        // Gravity would drag the runner down the screen, and without frozen rotation a bump
        // against a wall could spin it.
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        person->AddComponent<engine::CircleCollider2D>()->SetRadius(V::kRunnerRadius);
        auto* p = person->AddComponent<PlayerEscape>();
        p->playerIndex = s;
        p->speed = V::kPersonSpeed;
        p->rotationTime = V::kRotationTime;
        engine::Joystick* stick = RunnerControls::SeatStick(s, canvas->transform(), "Escape");
        stick->gameObject()->SetActive(false);
        p->joystick = stick;
        m->joysticks[static_cast<size_t>(s)] = stick;
        person->SetActive(false);
        m->players[static_cast<size_t>(s)] = person->transform();

        engine::GameObject* bot = Runner("Bot" + std::to_string(s + 1), s, true, states);
        auto* c = bot->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(V::kRunnerRadius);
        // As a trigger on a kinematic body, the computer's runner is not stopped by walls or other
        // runners; a person's runner is solid.
        c->SetIsTrigger(true);
        engine::Physics2D::AddKinematicBody(bot);
        bot->AddComponent<AIEscape>()->index = static_cast<float>(s);
        bot->SetActive(false);
        m->bots[static_cast<size_t>(s)] = bot->transform();
    }
    m->openDoor = engine::CreateAudioSource("OpenDoor", mGo->transform(), V::kDoorSound);
    m->ListPortal1 = stages[0];
    m->ListPortal2 = stages[1];
    m->ListPortal3 = stages[2];
    m->ListPortal4 = stages[3];
    m->finishLine = finish->transform();

    // the people's direction keys push their runners' sticks
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    // i counts persons while people[i] is a seat: with people {0, 2} the second pad entry moves
    // the joystick of seat 2. The mode is read while the scene is built, so it must be chosen
    // before that; a mode without a table binds no sticks.
    if (const auto seats = EscapeRules::SeatsFor(GameManager::levelMode))
        for (size_t i = 0; i < seats->people.size(); ++i)
            pad->SetJoystick(static_cast<int>(i),
                             dynamic_cast<engine::RectTransform*>(m->joysticks[static_cast<size_t>(seats->people[i])]->transform()),
                             RunnerControls::kJoystickSize / 2);
}

}  // namespace

void RegisterEscape() { engine::SceneRegistry::Register(V::kSceneName, BuildEscapeScene); }

}  // namespace MultiplayerGames::EscapeScene
