/*
 * Runs the escape race from the scene's start to the finish line. A door sends a runner to its
 * linked door, switches it off for half a second, then has MoveToTarget slide it to the arrival
 * door's led-to point while isStun blocks its own steering. After that a person steers again, and
 * a computer runner heads for the target GetRandomTargetPortal gave it. EscapeManager::Awake
 * publishes Instances and links the doors, which the doors and computer runners rely on.
 */
#include "games/action/escape/EscapeManager.h"

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames {

namespace {
// a teleported runner reappears this long after it went in
constexpr float kReappear = 0.5f;
// Compared with a squared length, so it stands for an input of about 0.00001.
constexpr float kStill = 1e-10f;
constexpr float kTurnThreshold = 0.1f;

float Angle(engine::Vector2 v) { return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg; }
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

// ---- the door ----

void PortalEscape::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !destination) return;
    engine::GameObject* go = other->gameObject();
    auto* bot = go->GetComponent<AIEscape>();
    auto* person = go->GetComponent<PlayerEscape>();
    if (!bot && !person) return;
    // Comes after the runner test, so other colliders never get a cooldown entry. The key is the
    // collider, so each runner waits on its own, whichever door it touches.
    if (!readyTime.TryPass(other, engine::Time::unscaledTime)) return;
    if (engine::Vector2::Distance(Flat(transform()->position()), Flat(go->transform()->position())) <= distances) return;
    ++teleports;
    if (EscapeManager* m = EscapeManager::Instances.get()) Orvex::AudioAgent::PlaySoundIfAllowed(m->openDoor);
    const engine::Vector3 to = destination->position();
    // The offset is that of the door walked into, not of the one arrived at. From a true door, a
    // destination at y 2 puts the runner at 1.5.
    go->transform()->SetPosition({to.x, to.y + distanceMove, 0});
    go->SetActive(false);
    engine::Ref<engine::GameObject> runner(go);
    engine::Ref<PortalEscape> self(this);
    engine::Ref<PortalEscape> arrival(destination->gameObject()->GetComponent<PortalEscape>());
    // The timer is given to the door, since the runner has just been switched off. The references
    // are tested again when it fires because either object may be gone by then.
    Orvex::Commons::SetTimeout(
        this,
        [runner, self, arrival] {
            if (!runner || !self) return;
            runner->SetActive(true);
            if (auto* b = runner->GetComponent<AIEscape>()) {
                // Must be set before MoveToTarget, which clears it at once when there is no led-to
                // point; set afterwards, the runner would stay frozen.
                b->isStun = true;
                b->MoveToTarget(arrival.get(), self.get());
            } else if (auto* p = runner->GetComponent<PlayerEscape>()) {
                p->isStun = true;
                p->MoveToTarget(arrival.get());
            }
        },
        kReappear);
}

// ---- a person's runner ----

void PlayerEscape::Awake() {
    rb2 = gameObject()->GetComponent<engine::Rigidbody2D>();
    anim = gameObject()->GetComponent<engine::Animator>();
}

// Runs on the physics step and moves the body rather than the transform. Speed follows the stick:
// an input of length 0.5 at speed 1.5 gives 0.75 units a second.
void PlayerEscape::MoveByJoystick() {
    if (isStun || !rb2) return;
    const engine::Vector2 input = joystick ? joystick->Direction() : engine::Vector2{};
    if (anim) anim->SetBool("Run", input.sqrMagnitude() >= kStill);
    // A released stick gives atan2(0, 0) = 0, which is inside the threshold, so the runner keeps
    // its last facing.
    const float a = Angle(input);
    if (a > kTurnThreshold || a < -kTurnThreshold)
        transform()->SetRotation(engine::Quaternion::Lerp(engine::Quaternion::Euler(0, 0, a), transform()->rotation(), rotationTime));
    rb2->MovePosition(rb2->position() + input * (speed * engine::Time::fixedDeltaTime));
}

// Slides the runner from where it stands to the arrival door's led-to point in one second, and
// gives control back when the tween completes. Without a door or point control returns at once.
void PlayerEscape::MoveToTarget(PortalEscape* portal) {
    if (!portal || !portal->targetPortal) {
        isStun = false;
        return;
    }
    const engine::Vector2 way = Flat(portal->targetPortal->position() - portal->transform()->position());
    transform()->SetRotation(engine::Quaternion::Euler(0, 0, Angle(way)));
    engine::Ref<PlayerEscape> self(this);
    engine::DOMove(transform(), portal->targetPortal->position(), kLedMove)->OnComplete([self] {
        if (self) self->isStun = false;
    });
}

// ---- a computer's runner ----

void AIEscape::Update() {
    if (isStun || !targett) return;
    if (anim) anim->SetBool("Run", true);
    const engine::Vector2 at = Flat(transform()->position());
    const engine::Vector2 to = Flat(targett->position());
    const engine::Vector2 left = to - at;
    // Atan2 measures from the x axis, so a way straight up is 90 and becomes rotation 0. At no
    // distance there is no direction, and the old facing stays.
    if (left.magnitude() > 1e-6f) transform()->SetRotation(engine::Quaternion::Euler(0, 0, Angle(left) - 90));
    const float step = kSpeed * engine::Time::deltaTime;
    // Landing on the target when it is within one step keeps the runner from overshooting and
    // turning back and forth.
    const engine::Vector2 next = left.magnitude() <= step ? to : at + left.normalized() * step;
    transform()->SetPosition({next.x, next.y, 0});
    if ((to - next).magnitude() <= kReached) targett.reset();
}

// Picks the next place to walk to. The whole part of numberDoor is the stage; once it reaches
// kStages the target is the finish line. Otherwise it is one of the stage's first four doors,
// which must all be set.
void AIEscape::GetRandomTargetPortal() {
    EscapeManager* m = EscapeManager::Instances.get();
    if (!m) return;
    const int stage = static_cast<int>(numberDoor);
    if (stage >= EscapeRules::kStages) {
        targett = m->finishLine;
        return;
    }
    auto& doors = m->Stage(stage);
    if (doors.size() < 4) return;
    const auto tried = [this](engine::Transform* t) {
        for (const auto& d : movedTargets)
            if (d.get() == t) return true;
        return false;
    };
    // Draws again while the door was tried before. The size test ends this: with fewer than four
    // entries one of the four doors is still untried, but with four there may be none, so any draw
    // is then taken.
    engine::Transform* pick = doors[static_cast<size_t>(engine::Random::Range(0, 4))]->transform();
    while (tried(pick) && movedTargets.size() < 4) pick = doors[static_cast<size_t>(engine::Random::Range(0, 4))]->transform();
    movedTargets.emplace_back(pick);
    targett = pick;
}

// Here portal is the door arrived at and basePortal the one walked into. Only the latter tells
// whether the runner chose the true door and moves on a stage.
void AIEscape::MoveToTarget(PortalEscape* portal, PortalEscape* basePortal) {
    if (!portal || !portal->targetPortal) {
        isStun = false;
        GetRandomTargetPortal();
        return;
    }
    const engine::Vector2 way = Flat(portal->targetPortal->position() - portal->transform()->position());
    transform()->SetRotation(engine::Quaternion::Euler(0, 0, Angle(way) - 90));
    // An older slide still running would pull the runner to another point and could clear isStun
    // early.
    if (seflMoveTween && seflMoveTween->IsActive()) seflMoveTween->Kill();
    engine::Vector3 to = portal->targetPortal->position();
    // After a true door the slide ends on the point itself, after any other 0.7 units below it.
    if (basePortal && basePortal->isTruePort) numberDoor += 1;
    else to.y += kShortOfPoint;
    engine::Ref<AIEscape> self(this);
    seflMoveTween = engine::DOMove(transform(), to, kLedMove)->OnComplete([self] {
        if (self) self->isStun = false;
    });
    // Has to follow the change of numberDoor, so the draw is made for the new stage. Update does
    // not act on the target until the slide clears isStun.
    GetRandomTargetPortal();
}

// ---- the finish ----

void FinishLineEscape::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    int seat = -1;
    if (auto* b = other->gameObject()->GetComponent<AIEscape>()) {
        const int i = static_cast<int>(b->index);
        // The index is a float, so only whole seats 1 to 3 count: 2 is taken, 2.5 is ignored.
        if (i >= 1 && i <= 3 && static_cast<float>(i) == b->index) seat = i;
    } else if (auto* p = other->gameObject()->GetComponent<PlayerEscape>()) {
        if (p->playerIndex >= 0 && p->playerIndex <= 3) seat = p->playerIndex;
    }
    if (seat < 0) return;
    std::array<int, 4> scores{};
    // The winner's seat alone scores: seat 2 gives 0, 0, 1, 0.
    scores[static_cast<size_t>(seat)] = 1;
    GameManager::DeclareGamesWinner(static_cast<Player>(seat), scores[0], scores[1], scores[2], scores[3], 1, true);
}

// ---- the level manager ----

void EscapeManager::Awake() {
    Instances = this;
    // the cooldowns are shared by every door of every play: a new scene starts with none
    PortalEscape::readyTime.Clear();
    PortalEscape::teleports = 0;
    // A mode without seats leaves playerNumber as it was; at 0 InstantiatePlayers switches nobody
    // on.
    if (const auto seats = EscapeRules::SeatsFor(GameManager::levelMode)) playerNumber = seats->playerNumber;
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    StartCoroutine([this]() { return InstantiatePlayers(); });
    SetPortal();
}

// Returns the list itself, not a copy; any number outside 0 to 2 gives the fourth.
std::vector<engine::Ref<PortalEscape>>& EscapeManager::Stage(int s) {
    switch (s) {
        case 0: return ListPortal1;
        case 1: return ListPortal2;
        case 2: return ListPortal3;
        default: return ListPortal4;
    }
}

// Switches the runners on first and shows the people's joysticks startIn seconds later. With
// playerNumber 3, people get seats 0, 1 and 3 and the computer seat 2.
engine::Routine EscapeManager::InstantiatePlayers() {
    EscapeRules::Seats seats;
    switch (playerNumber) {
        case 1: seats = *EscapeRules::SeatsFor(LevelMode::VS_COMPUTER); break;
        case 2: seats = *EscapeRules::SeatsFor(LevelMode::TWO_PLAYER); break;
        case 3: seats = *EscapeRules::SeatsFor(LevelMode::THREE_PLAYER); break;
        case 4: seats = *EscapeRules::SeatsFor(LevelMode::FOUR_PLAYER); break;
        default: co_return;
    }
    for (int s : seats.people)
        if (players[static_cast<size_t>(s)]) players[static_cast<size_t>(s)]->gameObject()->SetActive(true);
    for (int s : seats.bots)
        if (bots[static_cast<size_t>(s)]) bots[static_cast<size_t>(s)]->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds{startIn};
    for (int s : seats.people)
        if (joysticks[static_cast<size_t>(s)]) joysticks[static_cast<size_t>(s)]->Show();
}

void EscapeManager::SetPortal() {
    // All stages are checked before any door is linked, because the loops below index up to kDoors
    // without looking at the list sizes.
    for (int s = 0; s < EscapeRules::kStages; ++s)
        if (static_cast<int>(Stage(s).size()) < EscapeRules::kDoors[static_cast<size_t>(s)]) {
            engine::Log::Error("Escape: stage " + std::to_string(s + 1) + " has too few doors");
            return;
        }
    const EscapeRules::Links links = EscapeRules::SetPortal([](int lo, int hi) { return engine::Random::Range(lo, hi); });
    for (int s = 0; s < EscapeRules::kStages; ++s)
        for (int d = 0; d < EscapeRules::kDoors[static_cast<size_t>(s)]; ++d) {
            PortalEscape* door = Stage(s)[static_cast<size_t>(d)].get();
            if (!door) continue;
            const EscapeRules::Door to = links.To({s, d});
            // An empty entry is skipped as a source but not as a destination, so each door that is
            // linked to must be set.
            door->destination = Stage(to.stage)[static_cast<size_t>(to.index)]->transform();
            // Other doors keep the distanceMove they were given when built.
            if (links.isTrue[static_cast<size_t>(s)][static_cast<size_t>(d)]) {
                door->isTruePort = true;
                door->distanceMove = PortalEscape::kTrueDistanceMove;
            }
        }
}

}  // namespace MultiplayerGames
