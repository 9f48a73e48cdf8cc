/*
 * Runs each gun from swing to shot and each grenade from launch to burst. A gun swings until a
 * finger touches its half of the screen, then holds its angle while the charge grows, and fires
 * when the finger lifts. For the computer the finger is a flag that timers raise and lower, so
 * Update treats both kinds of player alike. The shot carries its owner in isShotByPlayer2, and the
 * burst picks the tag to clear from it.
 */
#include "games/action/zombies/Guns.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/common/Muzzle.h"
#include "games/action/zombies/SceneValues.h"
#include "games/action/zombies/rules/ZombieRules.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Zombies {

bool GunController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void GunController::Start() {
    z = -zA;
    dir = 1;
    muzzle = Orvex::TransformUtility::FindFirstChildWithName(transform(), kMuzzle);
    sprite = Orvex::TransformUtility::FindFirstChildWithName(transform(), kGunSprite);
    if (!IsMachineControlled()) return;
    engine::Ref<GunController> self(this);
    // machine_ holds the timer now pending, here and in MachineTouches, so that OnDestroy can stop
    // it.
    machine_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->MachineTouches();
    }, engine::Random::Range(kMachineFirstMin, kMachineFirstMax));
}

void GunController::OnDestroy() {
    if (machine_) Orvex::LWatcher::StopLocalCoroutine(machine_);
}

void GunController::Update() {
    if (!GameManager::IsPlaying()) return;
    const float now = engine::Time::timeF();
    // Fire sets lastTime, so the gun stands still for a while after a shot; the far negative start
    // value keeps a new gun from counting as just fired.
    if (Frozen(now, lastTime)) return;
    if (!holding) {
        const Swing s = StepSwing({z, dir}, engine::Time::deltaTime, zA, zSpeed);
        z = s.z;
        dir = s.dir;
        SetRotation();
        if (IsFingerTouching()) {
            // The angle stays as it is from here on. The return below leaves the first charge step
            // to the next frame.
            holding = true;
            holdTime = now;
        }
        return;
    }
    const float c = Charge(now - holdTime);
    if (engine::Transform* s = sprite.get()) {
        engine::Vector3 p = s->localPosition();
        p.y = DrawBackY(c);
        s->SetLocalPosition(p);
    }
    // On the frame of the release c is already worked out, so the shot gets the whole time held.
    if (IsFingerTouching()) return;
    Fire(c / kMaxCharge);
    if (engine::Transform* s = sprite.get()) {
        // Ends a recoil still running on the sprite, so that two tweens don't move it at once.
        engine::DOTween::Kill(s);
        engine::Ref<engine::Transform> back(s);
        engine::DOLocalMove(s, {0, kRecoilY, 0}, kRecoilOut)->OnComplete([back] {
            if (back) engine::DOLocalMove(back.get(), {0, 0, 0}, kRecoilBack);
        });
    }
    // Reached whether or not Fire produced a shot, so a release always returns the gun to its
    // swing.
    holding = false;
}

void GunController::SetRotation() { transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, z)); }

bool GunController::IsFingerTouching() const {
    if (IsMachineControlled()) return machineFingerTouching;
    const float middle = static_cast<float>(engine::Screen::height) / 2;
    // On a screen 1920 high, y = 960 is still blue's and 961 is red's, so no point belongs to
    // both.
    const auto mine = [&](engine::Vector2 p) { return isPlayer2 ? p.y > middle : p.y <= middle; };
    // All touches are looked through, so both players can hold at the same time. While there are
    // touches the mouse is not asked.
    if (engine::Input::touchCount() > 0) {
        for (const engine::Touch& t : engine::Input::touches())
            if (mine(t.position)) return true;
        return false;
    }
    if (!engine::Input::GetMouseButton(0)) return false;
    const engine::Vector3 m = engine::Input::mousePosition();
    return mine({m.x, m.y});
}

// One press and one rest of the computer's finger, each of random length. The rest ends by calling
// this again, so the cycle goes on with one timer pending at a time. Update fires when it sees the
// flag drop.
void GunController::MachineTouches() {
    machineFingerTouching = true;
    engine::Ref<GunController> self(this);
    machine_ = Orvex::LWatcher::Schedule([self] {
        if (!self) return;
        self->machineFingerTouching = false;
        self->machine_ = Orvex::LWatcher::Schedule([self] {
            if (self) self->MachineTouches();
        }, engine::Random::Range(kMachineRestMin, kMachineRestMax));
    }, engine::Random::Range(kMachinePressMin, kMachinePressMax));
}

void GunController::Fire(float vecMultiplier) {
    const float now = engine::Time::timeF();
    if (!CanFire(now, lastTime) || !muzzle) return;
    engine::GameObject* shot = Shots::FireFromMuzzle(kBulletPool, transform(), muzzle.get(), kFullSpeed * vecMultiplier);
    if (!shot) return;
    // Both guns draw from the same pool, so a reused grenade may still carry the other side's
    // mark.
    if (auto* b = shot->GetComponent<BulletController>()) b->isShotByPlayer2 = isPlayer2;
    // Set only once a shot has been obtained, so a failed attempt neither freezes the gun nor
    // counts.
    lastTime = now;
    ++shots;
    Orvex::AudioAgent::PlaySoundIfAllowed(popSound);
}

void BulletController::Awake() { rigidbody2D = GetComponent<engine::Rigidbody2D>(); }

// Runs each time the pool's grenade is switched on, and undoes the zero scale that Burst left
// before it swells and shrinks again.
void BulletController::OnEnable() {
    waiting = true;
    engine::DOTween::Kill(transform());
    transform()->SetLocalScale({1, 1, 1});
    engine::Ref<engine::Transform> t(transform());
    engine::DOScale(transform(), kBulletGrow, kBulletGrowTime)->OnComplete([t] {
        if (t) engine::DOScale(t.get(), kBulletShrink, kBulletShrinkTime);
    });
}

void BulletController::Update() {
    engine::Rigidbody2D* rb = rigidbody2D.get();
    // waiting allows one burst per launch. A shot already slower than kBurstSpeed bursts at its
    // first Update.
    if (!waiting || !rb || rb->velocity().magnitude() >= kBurstSpeed) return;
    Burst();
}

void BulletController::Burst() {
    Orvex::AudioAgent::PlaySoundIfAllowed(explosionSound);
    const engine::Vector3 at = transform()->position();
    if (CommonEffectRandomizer::instance) CommonEffectRandomizer::instance->ShowEffectAt(at, 0, -1);
    waiting = false;
    const char* enemy = isShotByPlayer2 ? kBlueTag : kRedTag;
    cleared = 0;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBurstRadius)) {
        engine::GameObject* go = c->gameObject();
        if (!go->CompareTag(enemy)) continue;
        go->SetActive(false);
        ++cleared;
    }
    engine::DOTween::Kill(transform());
    // Hidden by its scale but still active until the timer below switches it off.
    transform()->SetLocalScale({0, 0, 0});
    engine::Ref<engine::GameObject> self(gameObject());
    Orvex::LWatcher::Schedule([self] {
        if (self) self->SetActive(false);
    }, kBurstHide);
}

}  // namespace MultiplayerGames::Zombies
