/*
 * Runs the ball traffic of the arena: a cannon launches balls, contacts turn them round at a fixed
 * speed, goals take lives and bars slide to block them. The children of the cannon's bulletHolder
 * are the shared state: their count limits new launches, and the computer bars scan them for a
 * target. A ball that gets past a bar reaches a goal trigger, which has the manager take a life
 * and on the last one retires the bar. Movement happens in the physics step, while launches and
 * scans run as slower coroutines.
 */
#include "games/arcade/varur_erar/VarurErarPieces.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "framework/settings/AudioSetting.h"
#include "games/arcade/common/SceneSingleton.h"
#include "hub/effects/TweenStore.h"
#include "games/arcade/varur_erar/VarurErarManager.h"
#include "hub/widgets/Buttons.h"

namespace BriskoGames::VarurErar {

namespace {
constexpr const char* kBallTag = "ball";
constexpr const char* kPlayerTag = "Player";

void ShakeMainCamera() {
    if (engine::Camera* cam = engine::Camera::main())
        TweenStore::ShakeCamera(cam->transform(), 1, 0.13f, 47, 83, engine::Ease::OutQuad);
}
}  // namespace

// ---- sound ----

void AudioManagerVarurErar::Awake() { RegisterSceneSingleton(instance, this); }

void AudioManagerVarurErar::Play(const engine::AudioClipPtr& clip) {
    if (!Orvex::AudioSetting::IsSoundOn() || !audioSource || !clip) return;
    audioSource->SetClip(clip);
    audioSource->Play();
}

// The clip is named by member pointer and read only once instance is known to be set, so callers
// need no check of their own and a scene without the manager stays silent.
void AudioManagerVarurErar::PlayShared(engine::AudioClipPtr AudioManagerVarurErar::*clip) {
    if (instance) instance->Play(instance.get()->*clip);
}

// ---- cannon and balls ----

void CannonVarurErar::Awake() { RegisterSceneSingleton(instance, this); }

void CannonVarurErar::Start() { StartCoroutine(Loop()); }

// A destroyed ball leaves the holder's children, which frees its place with no counter to keep in
// step.
int CannonVarurErar::GetBulletNumber() const { return bulletHolder ? bulletHolder->childCount() : 0; }

// A full arena skips the launch but still draws a new wait, so a freed place can stay empty for up
// to 5 seconds.
engine::Routine CannonVarurErar::Loop() {
    co_await engine::WaitForSeconds{3.5f};
    while (true) {
        if (GetBulletNumber() < maxBallNumber) Launch();
        co_await engine::WaitForSeconds{engine::Random::Range(1.f, 5.f)};
    }
}

void CannonVarurErar::Launch() {
    if (spawnBulletPos.empty() || !bullet) return;
    AudioManagerVarurErar::PlayShared(&AudioManagerVarurErar::ballSpawn);
    // The draw relies on the int form of Range leaving out its upper bound; otherwise the index
    // could run one past the end.
    engine::Transform* at = spawnBulletPos[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawnBulletPos.size())))];
    if (!at) return;
    engine::GameObject* ball = engine::Instantiate(bullet, at->position(), engine::Quaternion::identity(), bulletHolder.get());
    if (!ball) return;
    if (auto* rb = ball->GetComponent<engine::Rigidbody2D>()) {
        // The spawn point's up axis gives the direction of the shot; the ball itself is made
        // unturned.
        const engine::Vector3 upAxis = at->up();
        rb->SetVelocity(engine::Vector2{upAxis.x, upAxis.y} * force);
    }
}

void BallVarurErar::Awake() { rb2 = GetComponent<engine::Rigidbody2D>(); }

// Keeps the velocity from before the contact, because the solver may already have changed the
// body's own by the time OnCollisionEnter2D runs.
void BallVarurErar::FixedUpdate() {
    if (!rb2) return;
    lastForce = rb2->velocity();
    const engine::Vector3 p = transform()->position();
    if (engine::Vector2{p.x, p.y}.magnitude() > kOutOfArena) engine::Destroy(gameObject());
}

void BallVarurErar::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag(kPlayerTag))
        AudioManagerVarurErar::PlayShared(&AudioManagerVarurErar::contact);
    if (!rb2 || collision.contacts.empty()) return;
    rb2->SetVelocity(Bounce(lastForce, collision.contacts.front().normal, force));
}

// ---- goals ----

void HouseVarurErar::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(kBallTag) || !VarurErarManager::instance) return;
    // While lives remain, the ball flies on through the trigger and is removed by its own distance
    // check.
    if (VarurErarManager::instance->DamagePlayer(myIndex) > 0) return;
    if (cl2) cl2->SetIsTrigger(false);
    if (botVarurErar && botVarurErar->gameObject()->activeInHierarchy()) botVarurErar->Dead();
    else if (playerStickBar) playerStickBar->Dead();
    VarurErarManager::instance->PlayerDead();
    // The goal has just turned solid around this ball, so the ball must go or it would be left
    // overlapping a wall.
    engine::Destroy(other->gameObject());
}

// ---- bars ----

void BarBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The flag drops further hits until the delayed call clears it, so a burst of contacts within
    // 0.1 seconds gives one flash and one shake.
    if (!collision.gameObject || !collision.gameObject->CompareTag(kBallTag) || isContactEffect) return;
    isContactEffect = true;
    if (contactEffect && !collision.contacts.empty()) {
        const engine::Vector2 p = collision.contacts.front().point;
        contactEffect->SetPosition({p.x, p.y, 0});
        contactEffect->gameObject()->SetActive(true);
    }
    ShakeMainCamera();
    engine::Ref<BarBase> self(this);
    engine::DOVirtual::DelayedCall(0.1f, [self] {
        if (!self) return;
        if (self->contactEffect) self->contactEffect->gameObject()->SetActive(false);
        self->isContactEffect = false;
    }, false)->SetTarget(this);
}

// Turns off the parent, not just this bar, so the whole seat leaves play. OnDead comes first, for
// whatever lies outside that parent.
void BarBase::Dead() {
    if (deadEffect && characterHolder) {
        deadEffect->transform()->SetPosition(characterHolder->position());
        deadEffect->SetActive(true);
    }
    ShakeMainCamera();
    OnDead();
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}

// Clamping is done in the holder's local space, where x runs along the goal line whichever way the
// seat is turned. The body wants a world position, hence the conversion. With the default limits,
// a target of 4.52 becomes 4.5.
void BarBase::MoveTo(float localX) {
    if (!characterHolder) return;
    const engine::Vector3 local = characterHolder->localPosition();
    const engine::Vector3 clamped{engine::Mathf::Clamp(localX, limitX.x, limitX.y), local.y, 0};
    const engine::Transform* parent = characterHolder->parent();
    const engine::Vector3 world = parent ? parent->TransformPoint(clamped) : clamped;
    if (auto* rb = characterHolder->gameObject()->GetComponent<engine::Rigidbody2D>()) rb->MovePosition({world.x, world.y});
    else characterHolder->SetLocalPosition(clamped);
}

// The button appears and the bar starts moving together after 3 seconds, half a second less than
// the cannon's first wait.
void PlayerStickBar::Start() {
    engine::Ref<PlayerStickBar> self(this);
    if (changerDirectionButton) {
        changerDirectionButton->onClick.AddListener([self] {
            if (self) self->direction = -self->direction;
        });
    }
    StartCoroutine([self]() -> engine::Routine {
        co_await engine::WaitForSeconds{3};
        if (!self) co_return;
        if (self->changerDirectionButton) self->changerDirectionButton->gameObject()->SetActive(true);
        self->isMove = true;
    });
}

// Only a tap changes direction here, so a bar that reaches its limit stays pressed against it
// until the person turns it.
void PlayerStickBar::FixedUpdate() {
    if (!isMove || !characterHolder) return;
    MoveTo(characterHolder->localPosition().x + engine::Time::fixedDeltaTime * speed * static_cast<float>(direction));
}

// The button sits under the canvas rather than the seat, so switching off the seat's root would
// leave it on screen.
void PlayerStickBar::OnDead() {
    if (changerDirectionButton) changerDirectionButton->gameObject()->SetActive(false);
}

void BotVarurErar::Start() { StartCoroutine(Scan()); }

engine::Routine BotVarurErar::Scan() {
    co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.3f)};
    while (true) {
        engine::Transform* holder = CannonVarurErar::instance ? CannonVarurErar::instance->bulletHolder.get() : nullptr;
        if (holder && holder->childCount() > 0 && characterHolder) {
            // Positions are copied out afresh for each scan, so no pointer to a ball is kept
            // across the wait, during which balls may be destroyed.
            std::vector<engine::Vector2> balls;
            // Walks depth first; an inactive child is skipped together with everything below it.
            std::function<void(engine::Transform*)> walk = [&balls, &walk](engine::Transform* t) {
                for (int i = 0; i < t->childCount(); ++i) {
                    engine::Transform* c = t->GetChild(i);
                    if (!c->gameObject()->activeInHierarchy()) continue;
                    const engine::Vector3 p = c->position();
                    balls.push_back({p.x, p.y});
                    walk(c);
                }
            };
            walk(holder);
            const engine::Vector3 bar = characterHolder->position();
            if (auto target = PickTarget(side(), {bar.x, bar.y}, balls)) ballPos = *target;
        }
        co_await engine::WaitForSeconds{0.25f};
    }
}

// Steers on every physics step towards a ballPos that is refreshed only about four times a second,
// so the bar heads for where the ball was last seen.
void BotVarurErar::FixedUpdate() {
    if (!characterHolder) return;
    const engine::Vector3 p = characterHolder->position();
    const int step = SteerDirection(side(), {p.x, p.y}, ballPos);
    MoveTo(characterHolder->localPosition().x + static_cast<float>(step) * speed * engine::Time::fixedDeltaTime);
}

}  // namespace BriskoGames::VarurErar
