/*
 * Drives a survival round in which runners dodge rocks thrown by a launcher.
 * SpawnMachineZarozerUrad takes rocks from a pool and switches them on, which is what launches
 * them; a rock shrinks after a hit or at the end of its life and goes back to the pool. A runner
 * struck by a rock is pushed away, stunned and charged a heart through ScoreBoulder, which
 * declares the winner when the hearts say the round is over. The launcher and the score are scene
 * singletons, and a duplicate of either stays idle.
 */
#include "games/arcade/zarozer_urad/BoulderPieces.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/utils/Supporter.h"
#include "games/arcade/common/AudioManager.h"
#include "games/arcade/common/SceneSingleton.h"
#include "games/arcade/common/Seats.h"
#include "hub/effects/TweenStore.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace BriskoGames::ZarozerUrad {

using MultiplayerGames::GameManager;

namespace {
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
// Takes a member pointer so the clip is read only when a manager exists; without one the call is
// silent.
void Sound(engine::AudioClipPtr Ridozir::AudioManager::*clip) {
    if (auto* a = Ridozir::AudioManager::instance.get()) a->Play(a->*clip);
}
void ShakeCamera(float strength) {
    if (engine::Camera* cam = engine::Camera::main()) TweenStore::DShakePosition(cam->transform(), 0.2f, strength, 30, 40);
}
}  // namespace

// ---- seats and hearts ----

void ScoreBoulder::Awake() {
    if (!RegisterSceneSingleton(instance, this)) return;
    InstantiatePlayer();
}

// Only switches things on and begins at seat 1, leaving seat 0 as the scene has it. The joystick
// array is indexed by seat, while players and bots have no entry for seat 0: seat 2 uses
// joystick[2] but players[1].
void ScoreBoulder::InstantiatePlayer() {
    const SeatsShown shown = SeatsFor(GameManager::levelMode);
    for (int seat = 1; seat < kSeats; ++seat) {
        const size_t i = static_cast<size_t>(seat);
        if (shown.joystick[i] && joystick[i]) joystick[i]->SetActive(true);
        if (shown.person[i] && players[i - 1]) players[i - 1]->SetActive(true);
        if (shown.computer[i] && bots[i - 1]) bots[i - 1]->SetActive(true);
    }
    if (shown.secondJoystickTopRight && joystick[1])
        if (auto* stick = joystick[1]->GetComponent<engine::Joystick>()) stick->Reanchor({1, 1}, {-200, -200});
}

void ScoreBoulder::Start() {
    if (instance.get() != this) return;
    // the rocks do not wait for the count-down
    GameManager::StartGame(true);
    for (int seat = 0; seat < kSeats; ++seat)
        if (heartText[static_cast<size_t>(seat)])
            heartText[static_cast<size_t>(seat)]->text = std::to_string(hearts.playerHeart[static_cast<size_t>(seat)]);
}

// Takes a heart from the seat and returns true when that puts it out, which tells the runner to
// destroy itself. A seat number out of range changes nothing and returns false.
bool ScoreBoulder::Hit(int seat) {
    if (seat < 0 || seat >= kSeats) return false;
    const bool out = hearts.Hit(seat);
    const size_t i = static_cast<size_t>(seat);
    // The text never goes below 0, whatever the stored count does.
    if (heartText[i]) heartText[i]->text = std::to_string(std::max(hearts.playerHeart[i], 0));
    if (out) {
        if (joystick[i]) joystick[i]->SetActive(false);
        CheckWin();
    }
    return out;
}

void ScoreBoulder::CheckWin() {
    if (!hearts.CheckWin()) return;
    const auto& h = hearts.playerHeart;
    GameManager::DeclareGamesWinner(static_cast<MultiplayerGames::Player>(hearts.lastPeople), h[0], h[1], h[2], h[3], -1, true);
}

// ---- rocks ----

void ARockZarozerUrad::OnEnable() {
    returned_ = false;
    firstCollision = true;
    transform()->SetLocalScale({1, 1, 1});
    if (!rb2) rb2 = GetComponent<engine::Rigidbody2D>();
    if (rb2) {
        rb2->SetVelocity({engine::Random::Range(randomStartSpeedX.x, randomStartSpeedX.y),
                          engine::Random::Range(randomStartSpeedY.x, randomStartSpeedY.y)});
        rb2->SetAngularVelocity(LaunchSpin(engine::Random::Range(-randomTorque, randomTorque)));
    }
    StartCoroutine(Dead(timeLife));
}

void ARockZarozerUrad::OnCollisionEnter2D(const engine::Collision2D&) {
    const float now = engine::Time::timeF();
    if (!AcceptsCollision(now, lastTimeCollision, countDownShake)) return;
    if (firstCollision) {
        firstCollision = false;
        Sound(&Ridozir::AudioManager::collisionRock);
    }
    lastTimeCollision = now;
    // lastTimeShake is shared by all rocks, so several landing together don't each shake the
    // camera.
    if (ShakesCamera(now, lastTimeShake)) {
        lastTimeShake = now;
        ShakeCamera(ShakeStrength(bigRock, normalRock));
    }
    // Any accepted collision ends the rock at once, while the lifetime call from OnEnable may
    // still be waiting; returned_ settles which of the two finishes the job.
    StartCoroutine(Dead(0));
}

engine::Routine ARockZarozerUrad::Dead(float delay) {
    co_await engine::WaitForSeconds{delay};
    TweenStore::DScale(transform(), {0, 0, 0}, 0.15f, engine::Ease::InSine);
    co_await engine::WaitForSeconds{0.16f};
    // two deaths may end in one frame: the rock goes back once
    if (returned_) co_return;
    returned_ = true;
    SpawnMachineZarozerUrad* spawner = SpawnMachineZarozerUrad::instance.get();
    if (spawner) spawner->RockColapseEffect(Flat(transform()->position()));
    if (rb2) {
        rb2->SetVelocity({});
        rb2->SetAngularVelocity(0);
    }
    if (spawner) spawner->ReturnRock(gameObject());
    else gameObject()->SetActive(false);
}

// ---- the launcher ----

void SpawnMachineZarozerUrad::Awake() { RegisterSceneSingleton(instance, this); }

void SpawnMachineZarozerUrad::Start() {
    if (instance.get() != this) return;
    engine::Time::targetFrameRate = 40;
    // A static value outlives the scene, so a time left from an earlier round has to be cleared
    // here.
    ARockZarozerUrad::lastTimeShake = -1;
    // Holds the range of heights that SpawnRock draws from; the draw is added to the launcher's
    // own y.
    randomPos = {minYSpawn ? minYSpawn->position().y : 0.f, maxYSpawn ? maxYSpawn->position().y : 0.f};
    // The first rock comes 2 seconds later, so the pools below are filled before anything asks for
    // them.
    StartCoroutine(SpawnAuto());
    for (int i = 0; i < 10 && collapseEffect; ++i) {
        engine::InstantiateOptions o;
        o.parent = effectStore.get();
        o.active = false;
        if (engine::GameObject* e = engine::Instantiate(collapseEffect, o)) effectPool.emplace_back(e);
    }
    for (int i = 0; i < 20; ++i)
        if (engine::GameObject* rock = MakeRock()) rockPool.emplace_back(rock);
}

engine::GameObject* SpawnMachineZarozerUrad::MakeRock() {
    if (totalRock.empty()) return nullptr;
    engine::InstantiateOptions o;
    o.parent = rockStore.get();
    // Made inactive so that OnEnable doesn't launch the rock and start its lifetime while it waits
    // in the pool.
    o.active = false;
    engine::GameObject* rock = engine::Instantiate(totalRock[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(totalRock.size())))], o);
    if (rock) ++rocksMade_;
    return rock;
}

void SpawnMachineZarozerUrad::Update() {
    // a developer's extra rock
    if (engine::Application::isDevelopmentBuild && engine::Input::GetKeyDown(engine::KeyCode::R)) SpawnRock();
}

// Throws rocks at a changing pace. Each wait lies between the current base and 1.5 seconds more,
// so a base of 2 gives 2 to 3.5 seconds; the base is updated only after that wait.
engine::Routine SpawnMachineZarozerUrad::SpawnAuto() {
    MultiplayerGames::UICountDown::StartCountdown(nullptr);
    co_await engine::WaitForSeconds{2};
    while (true) {
        SpawnRock();
        const float c = spawnCountdown;
        co_await engine::WaitForSeconds{engine::Random::Range(c, c + 1.5f)};
        spawnCountdown = NextBaseWait(spawnCountdown, spawnDecreaseSpeed);
    }
}

void SpawnMachineZarozerUrad::SpawnRock() {
    const engine::Vector3 p = transform()->position();
    GetRock({p.x, p.y + engine::Random::Range(randomPos.x, randomPos.y)});
}

// Takes the rock that has waited longest, passing over entries whose object no longer exists.
// Returns null only when the pool has nothing usable and no new rock can be made.
engine::GameObject* SpawnMachineZarozerUrad::GetRock(engine::Vector2 at) {
    engine::GameObject* rock = nullptr;
    while (!rock && !rockPool.empty()) {
        rock = rockPool.front().get();
        rockPool.pop_front();
    }
    // an empty pool grows to what the pace needs
    if (!rock) rock = MakeRock();
    if (!rock) return nullptr;
    // Both transform and body are placed before the rock is switched on, because switching it on
    // launches it from where it stands.
    rock->transform()->SetPosition({at.x, at.y, 0});
    if (auto* body = rock->GetComponent<engine::Rigidbody2D>()) body->SetPosition(at);
    rock->SetActive(true);
    return rock;
}

// Must be called once per use: a rock queued twice would be handed out again while still in
// flight. Dead ensures this with returned_.
void SpawnMachineZarozerUrad::ReturnRock(engine::GameObject* rock) {
    if (!rock) return;
    rock->SetActive(false);
    rockPool.emplace_back(rock);
}

// Unlike the rock pool, this one doesn't grow. Each effect is away for 0.45 seconds, and a rock
// that breaks while the pool is empty simply shows none.
void SpawnMachineZarozerUrad::RockColapseEffect(engine::Vector2 at) {
    if (effectPool.empty()) return;
    engine::Ref<engine::GameObject> effect = effectPool.front();
    effectPool.pop_front();
    if (!effect) return;
    effect->transform()->SetPosition({at.x, at.y, 0});
    effect->SetActive(true);
    StartCoroutine(EnQueueEffect(effect));
}

engine::Routine SpawnMachineZarozerUrad::EnQueueEffect(engine::Ref<engine::GameObject> effect) {
    co_await engine::WaitForSeconds{0.45f};
    if (!effect) co_return;
    effect->SetActive(false);
    effectPool.push_back(effect);
}

// ---- runners ----

void RunnerZarozerUrad::Start() { rb2 = GetComponent<engine::Rigidbody2D>(); }

// Despite its name, limitPosY supplies a limit in x. The clamp covers steps a runner takes itself;
// LateUpdate covers the rest.
void RunnerZarozerUrad::MoveTo(engine::Vector2 to) {
    if (!rb2) return;
    if (limitPosY) to.x = ClampToLimit(to.x, limitPosY->position().x);
    rb2->MovePosition(to);
}

// Catches what MoveTo can't, such as the push from a rock carrying the runner past the limit. Only
// the outward part of the velocity is removed: (3, 2) becomes (0, 2), so the runner can still
// slide along the line.
void RunnerZarozerUrad::LateUpdate() {
    if (!rb2 || !limitPosY) return;
    const float limit = limitPosY->position().x;
    const engine::Vector3 p = transform()->position();
    if (p.x <= limit) return;
    rb2->SetPosition({limit, p.y});
    transform()->SetPosition({limit, p.y, p.z});
    const engine::Vector2 v = rb2->velocity();
    if (v.x > 0) rb2->SetVelocity({0, v.y});
}

void RunnerZarozerUrad::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* rock = collision.gameObject;
    if (!rock || !rock->CompareTag("block")) return;
    // the same rock twice in a row takes one heart
    if (lastCollisionObj.get() == rock) return;
    lastCollisionObj = rock;
    const engine::Vector3 d = transform()->position() - rock->transform()->position();
    // The push points from the rock to the runner: an offset of (3, 4) gives (0.6, 0.8), times
    // collisionForce. When both centres coincide there is no direction, and the runner is just
    // stopped.
    const engine::Vector3 away = d.magnitude() < 1e-5f ? engine::Vector3{} : d.normalized();
    if (rb2) rb2->SetVelocity(Flat(away) * collisionForce);
    StartCoroutine(Hit());
}

engine::Routine RunnerZarozerUrad::Hit() {
    Sound(&Ridozir::AudioManager::hitRock);
    if (hitEffect) hitEffect->SetActive(true);
    // While this is set, the Update methods return early, so their MovePosition calls don't
    // override the push.
    isStunning = true;
    ShakeCamera(1);
    if (ScoreBoulder::instance && ScoreBoulder::instance->Hit(myIndex)) {
        // Has to come before Destroy, as it needs the runner's position.
        if (deadEffect) engine::Instantiate(deadEffect, transform()->position(), engine::Quaternion::identity());
        engine::Destroy(gameObject());
        co_return;
    }
    co_await engine::WaitForSeconds{0.34f};
    if (hitEffect) hitEffect->SetActive(false);
    // Fills up the stun to stunTime: a value of 1 waits another 0.66 seconds, while 0.2 waits no
    // longer, so the stun lasts at least 0.34 seconds.
    co_await engine::WaitForSeconds{std::max(stunTime - 0.34f, 0.f)};
    isStunning = false;
}

void PlayerMoveZarozerUrad::Update() {
    if (isStunning || !joystick || !rb2) return;
    const float h = joystick->Horizontal(), v = joystick->Vertical();
    const float a = std::atan2(v, h) * engine::Mathf::Rad2Deg;
    // A stick at rest gives an angle of 0, which falls inside this gap, so the runner keeps its
    // heading when the thumb lifts.
    if (a > 0.1f || a < -0.1f)
        transform()->SetRotation(TurnTowards(transform()->rotation(), engine::Quaternion::Euler(0, 0, a), rotationTime));
    // The stick's values are used as they are, so a slight tilt walks slower than a full one.
    MoveTo(rb2->position() + engine::Vector2{h, v} * (speed * engine::Time::deltaTime));
}

void AIZarozerUrad::Start() {
    // This Start replaces the base one, so the base has to be called or rb2 would stay empty and
    // the runner would never move.
    RunnerZarozerUrad::Start();
    if (!characterHolder) characterHolder = transform();
    StartCoroutine(NewDirections());
}

engine::Routine AIZarozerUrad::NewDirections() {
    while (true) {
        co_await engine::WaitForSeconds{engine::Random::Range(0.2f, 1.f)};
        randomDirection = {engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)};
    }
}

// Walks along its own up axis without pause and turns bit by bit towards the latest random
// heading, so its path is a curve. rotationSpeed is the share of the remaining turn taken in each
// frame.
void AIZarozerUrad::Update() {
    if (isStunning || !rb2 || !characterHolder) return;
    const engine::Vector3 up = characterHolder->up();
    MoveTo(Flat(characterHolder->position()) + Flat(up) * (moveSpeed * engine::Time::deltaTime));
    // x first: the heading's angle as the walking direction (up) takes it
    const float a = std::atan2(randomDirection.x, randomDirection.y) * engine::Mathf::Rad2Deg;
    if (a > 0.1f || a < -0.1f)
        characterHolder->SetRotation(engine::Quaternion::Lerp(characterHolder->rotation(), engine::Quaternion::Euler(0, 0, a), rotationSpeed));
}

// ---- placement ----

void LimitXController::Start() {
    const float w = Orvex::Supporter::GetCameraOrthographicSize().first;
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition({w / 6, p.y, p.z});
}

// With the same w of 18 this lands at 12, well to the right of the limit placed above.
void RockGeneratorPosition::Start() {
    const float w = Orvex::Supporter::GetCameraOrthographicSize().first;
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition({2 * w / 3, p.y, p.z});
}

}  // namespace BriskoGames::ZarozerUrad
