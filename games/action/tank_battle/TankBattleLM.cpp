/*
 * Runs the tank duel from the count-down to the winner. Tanks drive by joystick or by a timer,
 * while turrets aim and fire pooled bullets on their own for both sides. A bullet flies until its
 * life runs out or it meets something with an accepted tag, and an enemy tank passes the contact
 * on to TankBattleLM::Hit. Hit lowers the health, shows it on the scoreboard and declares the
 * other side the winner at zero. The Player2 tag together with the VS_COMPUTER mode marks the side
 * that drives itself.
 */
#include "games/action/tank_battle/TankBattleLM.h"

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Widgets.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/settings/AudioSetting.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::TankBattle {

namespace {
using Orvex::LWatcher;

// the camera's shake on a hit
constexpr float kShakeTime = 0.3f, kShakeStrength = 0.1f, kShakeRandomness = 90;
constexpr int kShakeVibrato = 10;
// The range of driving speeds; each tank draws one in Start and keeps it as its speed on dry
// ground.
constexpr float kSpeedMin = 1, kSpeedMax = 2;
// Seconds between two course changes of the computer's tank.
constexpr float kDriveMin = 2, kDriveMax = 5;
// Seconds between two looks of a turret at its enemy.
constexpr float kAimMin = 0.5f, kAimMax = 1;
// A stick pushed no further than this counts as released.
constexpr float kMinStick = 0.01f;
}  // namespace

// ---- the level manager ----

void TankBattleLM::Start() {
    // Driving and turret turning check IsPlaying, so they wait for the game that this callback
    // starts.
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    // the board shows the full health once its own start has zeroed it
    engine::Ref<TankBattleLM> self(this);
    LWatcher::ScheduleNextFrame([self] {
        if (self) self->UpdateUI();
    });
}

void TankBattleLM::Hit(bool isPlayer2) {
    // References to the side that was hit, so the results written back below land in the right
    // members.
    int& health = isPlayer2 ? player2Health : player1Health;
    float& last = isPlayer2 ? lastPlayer2Hit : lastPlayer1Hit;
    // The namespace is needed because this method hides the free function of the same name. That
    // rule takes the health, the last hit's time and the present time and returns the new pair.
    const HitOutcome o = TankBattle::Hit(health, last, engine::Time::timeF());
    health = o.health;
    last = o.lastHit;
    UpdateUI();
    Orvex::AudioAgent::PlaySoundIfAllowed(isPlayer2 ? explosion2Audio : explosion1Audio);
    // The winner is the side that was not hit: player 2 at zero health gives the game to player 1.
    if (health <= 0)
        GameManager::DeclareGamesWinner(isPlayer2 ? Player::PLAYER_1 : Player::PLAYER_2, player1Health, player2Health, 0, 0, -1, false);
    // A hit during a shake starts no second one, which would begin from a camera already out of
    // place.
    if (!shakeTween || !shakeTween->IsActive())
        if (engine::Camera* cam = engine::Camera::main()) {
            engine::Ref<TankBattleLM> self(this);
            shakeTween = engine::DOShakePosition(cam->transform(), kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness, false, true);
            shakeTween->OnComplete([self] {
                if (self) self->shakeTween.reset();
            });
        }
    if (GameManager::IsPlaying()) Orvex::AudioAgent::VibrateIfAllowed();
}

void TankBattleLM::UpdateUI() {
    // The score fields show the health left, so they count down during the game.
    if (UIScoreboard* board = UIScoreboard::instance.get()) {
        board->UpdateScore(Player::PLAYER_1, player1Health);
        board->UpdateScore(Player::PLAYER_2, player2Health);
    }
}

// ---- tanks ----

bool TankController::IsMachineControlled() const {
    return gameObject()->CompareTag("Player2") && GameManager::levelMode == LevelMode::VS_COMPUTER;
}

void TankController::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    rigidbody2D = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (IsMachineControlled()) {
        MachinesTankMoves();
        if (animator) animator->Play("Moving");
        if (joystick) joystick->gameObject()->SetActive(false);
    }
    isPlayer2 = gameObject()->CompareTag("Player2");
    orgVelocity = velocity = engine::Random::Range(kSpeedMin, kSpeedMax);
}

void TankController::Update() {
    // The computer's tank is driven by the timer in MachinesTankMoves, not by the frame.
    if (IsMachineControlled()) return;
    const engine::Vector2 d = joystick ? joystick->Direction() : engine::Vector2{};
    if (d.magnitude() > kMinStick) {
        ChangeVelocity(d.x, d.y);
        RunAnim();
    } else {
        // Only the animation and the engine sound stop here; the body keeps its velocity and is
        // left to slow down by itself.
        StopAnim();
    }
}

void TankController::ChangeVelocity(float dirX, float dirY) {
    if (!GameManager::IsPlaying()) return;
    // Only the stick's direction counts: (0.3, 0.4) becomes (0.6, 0.8), so a half-pushed stick
    // still drives at full speed.
    const engine::Vector2 n = engine::Vector2{dirX, dirY}.normalized();
    if (rigidbody2D) rigidbody2D->SetVelocity(n * velocity);
    transform()->SetRotation(engine::Quaternion::Euler(0, 0, HeadingAngle(n)));
}

// With y fixed at -1 and x between -1 and 1, the course stays within 45 degrees of straight down.
// The method then schedules itself again, and the chain goes on even while ChangeVelocity refuses
// to move because no game is playing.
void TankController::MachinesTankMoves() {
    ChangeVelocity(engine::Random::Range(-1.f, 1.f), -1);
    engine::Ref<TankController> self(this);
    drive_ = LWatcher::Schedule(
        [self] {
            if (self) self->MachinesTankMoves();
        },
        engine::Random::Range(kDriveMin, kDriveMax));
}

void TankController::RunAnim() {
    if (animator) animator->Play("Moving");
    Orvex::AudioAgent::UnmuteSoundIfAllowed(tankEngineAudio);
}

void TankController::StopAnim() {
    if (animator) animator->Play("Idle");
    Orvex::AudioAgent::MuteSound(tankEngineAudio);
}

void TankController::OnTriggerEnter2D(engine::Collider2D* other) {
    // Taken from orgVelocity, not from the present speed, so entering a second patch does not slow
    // the tank twice. The body feels it at the next ChangeVelocity, which for the computer is its
    // next course change.
    if (other && other->gameObject()->CompareTag("Water")) velocity = orgVelocity * kWaterShare;
}

void TankController::OnTriggerExit2D(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag("Water")) velocity = orgVelocity;
}

// ---- turrets ----

bool GunController::IsMachineControlled() const {
    return gameObject()->CompareTag("Player2") && GameManager::levelMode == LevelMode::VS_COMPUTER;
}

void GunController::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    // The first child marks the barrel's end; without it Fire returns before placing a bullet.
    if (transform()->childCount() > 0) muzzle = transform()->GetChild(0);
    // The pool is filled before the firing timer starts, under the same name that Fire asks for.
    Orvex::ObjectPooler::PoolWithinScene(Orvex::PoolTemplate(bullet), bulletName, kPoolSize);
    machineDriven = IsMachineControlled();
    if (machineDriven) {
        const Interval range = ComputerFireInterval(GameManager::aIDifficulty());
        // Drawn once, so the computer's turret keeps a steady rhythm for the whole game.
        fireInterval = engine::Random::Range(range.min, range.max);
    } else {
        fireInterval = kHumanFireInterval;
    }
    engine::Ref<GunController> self(this);
    LWatcher::RunMeEveryNSeconds(
        [self] {
            if (self) self->Fire();
        },
        fireInterval, false);
    RunAnim();
    ChangeDirection();
}

void GunController::Update() {
    if (!GameManager::IsPlaying()) return;
    // Closes only a deltaTime share of the remaining turn, about 2 percent in a frame of 0.02
    // seconds, so the turret trails its target and slows as it nears the aim.
    transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), destRotation, engine::Time::deltaTime));
}

// Aims at where the enemy is now and keeps that aim until the next call, so a moving tank can get
// out of the line. If the enemy is gone, the last aim stays and the timer still goes on.
void GunController::ChangeDirection() {
    if (enemy) {
        const engine::Vector3 d = enemy->position() - transform()->position();
        destRotation = engine::Quaternion::Euler(0, 0, AimAngle(d));
    }
    engine::Ref<GunController> self(this);
    LWatcher::Schedule(
        [self] {
            if (self) self->ChangeDirection();
        },
        engine::Random::Range(kAimMin, kAimMax));
}

void GunController::Fire() {
    engine::GameObject* b = Orvex::ObjectPooler::GetNextGameObject(bulletName);
    if (!b || !muzzle) return;
    // The bullet is moved before it is switched on, so it never appears where its last flight
    // ended.
    b->transform()->SetPosition(muzzle->position());
    b->SetActive(true);
    // The shot follows the barrel as it points at this moment, not the line to the enemy. The
    // bullet normalizes the direction, so the barrel's length does not change its speed.
    if (auto* c = b->GetComponent<BulletController>()) c->direction = muzzle->position() - transform()->position();
}

void GunController::RunAnim() {
    if (animator) animator->Play("Fire");
    if (!Orvex::AudioSetting::IsSoundOn()) Orvex::AudioAgent::MuteSound(fireAudio);
}

// ---- bullets ----

void BulletController::OnEnable() {
    // Bullets are reused, and the timer of an earlier flight could switch this one off too soon.
    LWatcher::StopLocalCoroutine(life);
    engine::Ref<BulletController> self(this);
    life = LWatcher::Schedule(
        [self] {
            if (self) self->gameObject()->SetActive(false);
        },
        kLife);
    isPlayer2 = gameObject()->CompareTag("Player2");
    // Cleared for each flight, since the last one may have left it set.
    effectShown = false;
}

void BulletController::Update() {
    // A bullet without a direction stays where it is until its life runs out.
    const engine::Vector3 d = direction.magnitude() < 0.00001f ? engine::Vector3{} : direction.normalized();
    transform()->SetPosition(transform()->position() + d * (velocity * engine::Time::deltaTime));
}

void BulletController::OnTriggerEnter2D(engine::Collider2D* other) {
    // A bullet switched off by one contact ignores further ones, so one shot cannot hit twice.
    if (!other || !gameObject()->activeSelf()) return;
    engine::GameObject* go = other->gameObject();
    const std::string& tag = go->tag();
    // Other tags, such as Water, let the bullet fly on.
    if (tag != "Player1" && tag != "Player2" && tag != "Neither") return;
    // own tank, own turret, own bullets
    if (tag == gameObject()->tag()) return;
    gameObject()->SetActive(false);
    // When two bullets meet, the first to handle the contact marks the other, so only one effect
    // is shown for both.
    if (go->name().find("Bullet") != std::string::npos)
        if (auto* b = go->GetComponent<BulletController>()) b->effectShown = true;
    if (!effectShown) {
        if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(transform()->position(), -1);
        effectShown = true;
    }
    // Health is lost only through a TankController of the other side; anything else with an
    // accepted tag just uses up the bullet.
    if (auto* tank = go->GetComponent<TankController>(); tank && tank->isPlayer2 != isPlayer2)
        if (TankBattleLM* lm = TankBattleLM::instance.get()) lm->Hit(tank->isPlayer2);
}

}  // namespace MultiplayerGames::TankBattle
