/*
 * Moves both kinds of runner and paints the floor under them. Trigger events keep a list of nearby
 * tiles in TileTracker, and each physics step hands the nearest one to the grid together with the
 * runner's object name, from which the grid works out the seat. A person's runner follows the
 * joystick. A bot looks for pick-ups in Update and acts on the target in FixedUpdate, otherwise
 * following the heading kept in its body's velocity. Stuns share one template, and StopEndGame
 * halts either runner.
 */
#include "games/reflex/color_change/Runners.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "games/reflex/color_change/GridColorChange.h"

namespace MultiplayerGames::ColorChange {

namespace {

// Compared with squared lengths, so it stands for a distance or stick deflection of 0.00001.
constexpr float kStill = 0.0000000001f;
constexpr float kRadToDeg = 57.29578f;

void SetRun(const engine::Ref<engine::Animator>& anim, bool run) {
    if (anim) anim->SetBool("Run", run);
}

void StopAnimations(const engine::Ref<engine::Animator>& anim) {
    if (!anim) return;
    anim->SetBool("Run", false);
    anim->SetBool("RunBall", false);
}

// Child 1 of a runner is its stun effect.
void ShowStunEffect(engine::Component* runner, bool shown) {
    engine::Transform* t = runner->transform();
    if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(shown);
}

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Stunned at once and free 3 s (real time) later: a second hit starts its own timer, so the
// runner is free 3 s after the first.
template <typename R, typename MayEnd>
void Stun(R* runner, MayEnd mayEnd) {
    runner->isStun = true;
    ShowStunEffect(runner, true);
    engine::Ref<R> self(runner);
    // mayEnd is asked when the timer fires, not when the stun starts, so it sees anything that
    // changed in between, such as the end of the game.
    Orvex::Commons::SetTimeout(runner, [self, mayEnd] {
        if (!self || !mayEnd(self.get())) return;
        self->isStun = false;
        ShowStunEffect(self.get(), false);
    }, R::kStunTime);
}

}  // namespace

void TileTracker::Enter(engine::Collider2D* other, bool isMoving) {
    // Entries and exits count only while the runner is moving; an exit during a stun leaves the
    // tile on the list.
    if (!isMoving || !other->gameObject()->CompareTag("Tile")) return;
    engine::GameObject* go = other->gameObject();
    // Keeps each tile listed once, so that a repeated entry adds nothing.
    for (const auto& t : listTile)
        if (t.get() == go) return;
    listTile.emplace_back(go);
}

void TileTracker::Exit(engine::Collider2D* other, bool isMoving) {
    if (!isMoving || !other->gameObject()->CompareTag("Tile")) return;
    std::erase_if(listTile, [go = other->gameObject()](const engine::Ref<engine::GameObject>& t) { return t.get() == go; });
}

void TileTracker::HandleChangeColor(engine::Vector2 at, const std::string& runnerName) {
    // Drops references to tiles that no longer exist, because the loop below dereferences each
    // entry.
    std::erase_if(listTile, [](const engine::Ref<engine::GameObject>& t) { return !t; });
    if (listTile.empty()) return;
    engine::GameObject* nearest = nullptr;
    float best = 0;
    for (const auto& t : listTile) {
        const float d = (Flat(t->transform()->position()) - at).sqrMagnitude();
        // The first tile seeds the search, and the strict comparison keeps the earlier of two
        // equals: squared distances 0.09, 0.04, 0.04 pick the second.
        if (!nearest || d < best) {
            nearest = t.get();
            best = d;
        }
    }
    GridColorChange* grid = GridColorChange::Instances.get();
    Tile* tile = nearest->GetComponent<Tile>();
    if (grid && tile) grid->ChangeColor(tile->idTile, runnerName);
}

// ---- the person's runner ----

void PlayerColorChange::Awake() { rb2 = GetComponent<engine::Rigidbody2D>(); }

void PlayerColorChange::FixedUpdate() {
    // isStop blocks steering only; the painting below is not tied to it.
    if (!isStop) MoveByJoystick();
    HandleChangeColor();
}

void PlayerColorChange::OnTriggerEnter2D(engine::Collider2D* other) { tiles.Enter(other, isMoving); }
void PlayerColorChange::OnTriggerExit2D(engine::Collider2D* other) { tiles.Exit(other, isMoving); }

void PlayerColorChange::MoveByJoystick() {
    if (isStun) {
        m_Input = {};
        SetRun(anim, false);
        isMoving = false;
        return;
    }
    const float h = joystick ? joystick->Horizontal() : 0, v = joystick ? joystick->Vertical() : 0;
    m_Input = {h, v, 0};
    const bool moving = m_Input.sqrMagnitude() >= kStill;
    SetRun(anim, moving);
    // a released stick, or one along +x exactly, keeps the runner's facing
    const float a = std::atan2(v, h) * kRadToDeg;
    if (a > 0.1f || a < -0.1f) {
        const engine::Quaternion aim = engine::Quaternion::Euler(0, 0, a);
        // The aim comes first and the present rotation second, so rotationTime is the share of the
        // old facing that is kept. At 0.5 each step covers half of the turn; at 0.8 it would cover
        // only a fifth.
        transform()->SetRotation(engine::Quaternion::Lerp(aim, transform()->rotation(), rotationTime));
    }
    if (rb2) rb2->MovePosition(rb2->position() + engine::Vector2{h, v} * (engine::Time::fixedDeltaTime * speed));
    isMove = isMoving = moving;
}

void PlayerColorChange::HandleChangeColor() {
    tiles.HandleChangeColor(rb2 ? rb2->position() : Flat(transform()->position()), gameObject()->name());
}

// Nothing vetoes the end of a person's stun: the halt at the game's end rests on isStop, which the
// timer does not touch.
void PlayerColorChange::SetStun() { Stun(this, [](PlayerColorChange*) { return true; }); }

void PlayerColorChange::StopEndGame() {
    StopAnimations(anim);
    if (rb2) rb2->SetVelocity({0, 0});
    isStop = true;
}

// ---- the bot ----

void AIColorChange::Awake() {
    // Must come before SetRandomDirection, which stores the heading in this body and does nothing
    // without it.
    rb = GetComponent<engine::Rigidbody2D>();
    SetRandomDirection();
    engine::Ref<AIColorChange> self(this);
    Orvex::Commons::SetInterval(this, [self] {
        if (self) self->SetRandomDirection();
    }, kReaimPeriod);
    // Until this fires, isMoving is false and the tracker ignores tiles, so a bot starts to track
    // 0.2 s after waking.
    Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->isMoving = true;
    }, kTrackingDelay);
}

void AIColorChange::Update() { FindCheckPoint(); }

// MoveToCheckPoint follows Move and Rotate so that, while there is a target, its position and
// facing are the last ones set in the step.
void AIColorChange::FixedUpdate() {
    Move();
    Rotate();
    MoveToCheckPoint();
    HandleChangeColor();
}

void AIColorChange::OnTriggerEnter2D(engine::Collider2D* other) { tiles.Enter(other, isMoving); }
void AIColorChange::OnTriggerExit2D(engine::Collider2D* other) { tiles.Exit(other, isMoving); }

void AIColorChange::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (c.gameObject && (c.gameObject->CompareTag("Player") || c.gameObject->CompareTag("Enviroment"))) SetRandomDirection();
}

void AIColorChange::Move() {
    if (isStun) {
        SetRun(anim, false);
        // This also erases the heading. After the stun the bot gets a new one from the 3 s
        // interval, a collision or another runner's pick-up, unless a target draws it first.
        if (rb) rb->SetVelocity({0, 0});
    } else {
        if (rb) rb->MovePosition(rb->position() + rb->velocity() * engine::Time::fixedDeltaTime);
        SetRun(anim, true);
    }
    previousIsStun = isStun;
}

void AIColorChange::Rotate() {
    const engine::Vector2 v = rb ? rb->velocity() : engine::Vector2{};
    // Taking off 90 makes the picture's up side lead: a velocity of (0, 1) gives 0 degrees and (1,
    // 0) gives -90.
    transform()->SetEulerAngles({0, 0, std::atan2(v.y, v.x) * kRadToDeg - 90});
}

void AIColorChange::MoveToCheckPoint() {
    if (!target || isStun || !rb) return;
    const engine::Vector2 at = rb->position();
    const engine::Vector2 to = *target - at;
    // Skipped when the bot is exactly on the target, as a zero vector has no direction to face.
    if (to.sqrMagnitude() > 0) transform()->SetUp({to.x, to.y, 0});
    const engine::Vector2 next = engine::Vector2::MoveTowards(at, *target, kSeekSpeed * engine::Time::deltaTime);
    rb->MovePosition(next);
    // Tests the position just requested. MoveTowards does not overshoot, so the last step lands on
    // the target, and the bot then roams again.
    if ((*target - next).sqrMagnitude() < kStill) {
        target.reset();
        SetRandomDirection();
    }
}

void AIColorChange::HandleChangeColor() {
    tiles.HandleChangeColor(rb ? rb->position() : Flat(transform()->position()), gameObject()->name());
}

// Takes the first matching collider in the order the query returns them, not the nearest. When
// nothing is in range the old target stays, so a bot keeps going until it arrives or is re-aimed.
void AIColorChange::FindCheckPoint() {
    const engine::Vector2 at = Flat(transform()->position());
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(at, kSearchRadius)) {
        engine::GameObject* go = c->gameObject();
        if (go->CompareTag("Trap") || go->CompareTag("Scoring")) {
            target = Flat(go->transform()->position());
            return;
        }
    }
}

void AIColorChange::SetRandomDirection() {
    const engine::Vector3 p = transform()->position();
    // The angle from the bot to the world origin. At (0, -4) it is 90 degrees, and an r of 30 then
    // gives a heading of 60 or 120: roughly inwards, but at least 10 degrees off the centre.
    const float a = std::atan2(-p.y, -p.x) * kRadToDeg;
    const float r = engine::Random::Range(10.f, 40.f);
    const float heading = (engine::Random::HalfOpen() < 0.5f ? a - r : a + r) / kRadToDeg;
    if (rb) rb->SetVelocity(engine::Vector2{std::cos(heading), std::sin(heading)} * speed);
}

// a bot stopped by the game's end stays stopped when an earlier stun runs out
void AIColorChange::SetStun() { Stun(this, [](AIColorChange* bot) { return !bot->stopped_; }); }

void AIColorChange::StopEndGame() {
    StopAnimations(anim);
    if (rb) rb->SetVelocity({0, 0});
    // Move and MoveToCheckPoint both stand still on isStun, so the bot needs no separate stop
    // test; stopped_ then keeps a pending stun timer from clearing it.
    isStun = true;
    stopped_ = true;
}

}  // namespace MultiplayerGames::ColorChange
