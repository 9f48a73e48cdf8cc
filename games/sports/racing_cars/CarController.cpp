/*
 * Drives one car, from a joystick or along a looping path tween, and turns what it touches into
 * crashes and laps. Start settles which seat the car has and whether the computer drives it. Each
 * Update then runs one of the two drivers, which set `direction` and the target angle zR, and
 * Update itself eases the body toward zR. The physics callbacks feed `crash`, whose stun both
 * drivers check, and `gate`, which decides when a lap is passed on to RacingCarsLM.
 */
#include "games/sports/racing_cars/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BodyTweens2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/settings/AudioAgent.h"
#include "games/sports/racing_cars/RacingCarsLM.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::RacingCars {

namespace {
// A step shorter than this has no usable direction and counts as standing still.
constexpr float kShortest = 1e-5f;
constexpr int kPathResolution = 10;
}  // namespace

void CarController::Start() {
    maxVelocity = engine::Random::Range(kTopSpeedMin, kTopSpeedMax);
    Orvex::Contemplator::Log(static_cast<int>(GameManager::levelState()));
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // Must be set before the skin is chosen and before IsMachineControlled is asked, as both read
    // it.
    isPlayer2 = gameObject()->CompareTag("Player2");
    HandleSkinGame();
    // The children's positions replace `path` in child order; with no parent or no children, a
    // path set from outside stays.
    if (engine::Transform* p = pathParent.get(); p && p->childCount() > 0) {
        path.clear();
        for (engine::Transform* c : p->children()) path.push_back(c->position());
    }
    if (IsMachineControlled()) {
        if (engine::Joystick* j = joystick.get()) j->gameObject()->SetActive(false);
        // on its path it is moved, not pushed, and still meets the walls and the gates
        if (engine::Rigidbody2D* rb = rigidbody2D.get()) {
            rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
            rb->useFullKinematicContacts = true;
        }
    }
}

bool CarController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

// A later entry for the same slot overrides an earlier one. The result is null when nothing fits,
// and HandleSkinGame then leaves the car's own picture in place.
engine::SpritePtr CarController::WornSkinFor(const std::vector<ItemShop::EquippedEntry>& worn, bool isPlayer2) {
    engine::SpritePtr out;
    for (const auto& e : worn)
        if (e.slot == (isPlayer2 ? 1 : 0) && e.sprite) out = e.sprite;
    return out;
}

void CarController::HandleSkinGame() {
    if (engine::SpritePtr skin = WornSkinFor(WornSkinsOfActiveScene(), isPlayer2))
        if (auto* r = gameObject()->GetComponentInChildren<engine::SpriteRenderer>()) r->sprite = skin;
}

void CarController::Update() {
    engine::Rigidbody2D* rb = rigidbody2D.get();
    if (!rb) return;
    // Before the start and after the end the computer's tween is held, and a body still moving
    // loses a share of its speed on each update until it is slower than kStillSpeed.
    if (!GameManager::IsPlaying()) {
        if (machineTween) machineTween->Pause();
        if (rb->velocity().magnitude() > kStillSpeed) rb->SetVelocity(rb->velocity() * kCoastDamping);
        return;
    }
    if (IsMachineControlled())
        MachineDrives();
    else
        PersonDrives();
    crash.Step(engine::Time::deltaTime);
    const float turn = (IsMachineControlled() ? kMachineTurn : kPersonTurn) * engine::Time::deltaTime;
    // The share of the remaining angle covered this frame, capped at 1 so that a long frame lands
    // on zR instead of swinging past it.
    rb->SetRotation(engine::Mathf::LerpAngle(rb->rotation(), zR, std::min(turn, 1.f)));
    if (IsMachineControlled()) rb->SetAngularVelocity(0);
}

void CarController::PersonDrives() {
    engine::Rigidbody2D* rb = rigidbody2D.get();
    const engine::Vector2 d = joystick ? joystick->Direction() : engine::Vector2{};
    const bool pushed = d.magnitude() > kMinPush && !crash.Stunned();
    velocity = SpeedStep(velocity, maxVelocity, pushed, zeroToSixty);
    // Without a push, `direction` and zR keep their last values, so the car coasts on along its
    // last heading while SpeedStep works on its speed.
    if (pushed) {
        direction = {d.x, d.y, 0};
        zR = GameSupporter::ZRotate(direction, zR);
    }
    rb->SetVelocity(BlendVelocity(rb->velocity(), engine::Vector2{direction.x, direction.y} * velocity, engine::Time::deltaTime));
    rb->SetAngularVelocity(0);
}

void CarController::MachineDrives() {
    // The tween is made once, on the first update free to drive; after that this branch just
    // resumes it when Update has paused it, and not during a stun.
    if (machineTween) {
        if (!machineTween->IsPlaying() && !crash.Stunned()) machineTween->Play();
        return;
    }
    engine::Rigidbody2D* rb = rigidbody2D.get();
    if (path.empty() || crash.Stunned() || !rb) return;
    // Seeds the first step, so that the first callback measures from where the car stands and not
    // from an old point.
    lastPathPoint = {rb->position().x, rb->position().y, 0};
    // The tween loops without end and may outlive the car, so the callback holds a Ref and checks
    // it instead of using a bare `this`.
    engine::Ref<CarController> self(this);
    machineTween = engine::DOPath(rb, path, machineCirclingTime, engine::PathType::CatmullRom, engine::PathMode::TopDown2D, kPathResolution)
                       ->SetEase(engine::Ease::Linear)
                       ->SetLoops(-1, engine::LoopType::Restart)
                       ->OnUpdate([self] {
                           CarController* car = self.get();
                           engine::Rigidbody2D* body = car ? car->rigidbody2D.get() : nullptr;
                           if (!body) return;
                           // the body reaches the tween's point in the next step: read the step as the tween asked for it
                           const engine::Vector3 at{body->position().x, body->position().y, 0};
                           const engine::Vector3 step = at - car->lastPathPoint;
                           car->lastPathPoint = at;
                           car->direction = step.magnitude() < kShortest ? engine::Vector3{} : step.normalized();
                           // A zero step keeps the old angle, so the car does not snap round when
                           // the body has not moved between two callbacks.
                           if (car->direction.magnitude() > 0) car->zR = GameSupporter::ZRotate(car->direction, car->zR);
                       });
}

void CarController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Collider")) return;
    // Crash is given the time and may refuse the hit; a refused one gives neither effect nor
    // sound.
    if (!crash.Crash(engine::Time::timeF())) return;
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get(); fx && collision.contactCount() > 0) {
        const engine::Vector2 p = collision.GetContact(0).point;
        fx->ShowEffectAt({p.x, p.y, 0}, -1);
    }
    if (RacingCarsLM* lm = RacingCarsLM::instance.get()) lm->PlayHitSound();
}

void CarController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Goal")) return;
    const std::string& name = other->gameObject()->name();
    if (name == "MiddleLine") {
        gate.MiddleLine();
        return;
    }
    if (name != "FinishLine") return;
    engine::Transform* line = other->transform();
    const engine::Vector3 up = line->up();
    const engine::Vector3 at = transform()->position();
    // The line's up vector is the way round, so turning the line object changes which crossing
    // counts as forward. The gate hears of both directions and of the middle line, and the lap is
    // scored when it answers true.
    if (!gate.FinishLine(CrossesForward({at.x, at.y}, {line->position().x, line->position().y}, {up.x, up.y}))) return;
    if (RacingCarsLM* lm = RacingCarsLM::instance.get()) lm->Cross(isPlayer2);
    Orvex::AudioAgent::VibrateIfAllowed();
}

}  // namespace MultiplayerGames::RacingCars
