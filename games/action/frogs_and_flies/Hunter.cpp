/*
 * Turns taps, or the computer's timer, into tongue shots and turns what the tongue touches into
 * catches. Both inputs end in Shoot, which reverses and slows the Lentil and plays the tongue and
 * body tweens. Contacts arrive separately in OnTriggerEnter2D, which hangs the dragonfly on the
 * tongue's tip, shrinks it away and calls its Catch.
 */
#include "games/action/frogs_and_flies/Hunter.h"

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/touch/TouchSupporter.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/frogs_and_flies/Dragonfly.h"
#include "games/action/frogs_and_flies/Lentil.h"
#include "games/action/frogs_and_flies/SceneValues.h"
#include "games/action/frogs_and_flies/rules/FrogsAndFliesRules.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::FrogsAndFlies {

bool Hunter::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void Hunter::Start() {
    // The callbacks below can fire after this frog is gone, so they hold a Ref and test it instead
    // of using a bare `this`.
    engine::Ref<Hunter> self(this);
    // a held finger shoots as fast as the cool-down allows
    if (!isPlayer2 || GameManager::levelMode == LevelMode::TWO_PLAYER) {
        // The last two arguments split the screen by height: blue takes 0 to 0.5 and red 0.5 to 1.
        tapKey_ = Orvex::TouchSupporter::RecognizeTap([self](const Orvex::TouchSupporter::TouchResultInfo&) {
            if (self) self->Shoot();
        }, 1, std::numeric_limits<int>::max(), true, 0, 1, isPlayer2 ? 0.5f : 0, isPlayer2 ? 1 : 0.5f);
    }
    tongue = Orvex::TransformUtility::FindFirstChildWithName(transform(), kTongueName, true);
    body = Orvex::TransformUtility::FindFirstChildWithName(transform(), kBodyName, true);
    // The tip is searched for inside the tongue, so the tongue has to be found first.
    if (tongue) tipOfTheTongue = Orvex::TransformUtility::FindFirstChildWithName(tongue.get(), kTipName, true);
    // The pad is the frog's direct parent; without one `lentil` stays null and shots leave out the
    // spin changes.
    if (engine::Transform* parent = transform()->parent()) lentil = parent->GetComponent<Lentil>();
    if (IsMachineControlled()) {
        machine_ = Orvex::LWatcher::Schedule([self] {
            if (self) self->MachineMoves();
        }, engine::Random::Range(kMachineFirstMin, kMachineFirstMax));
    }
}

void Hunter::OnDestroy() {
    // Both handles are empty when that kind of input was never set up, hence the tests.
    if (tapKey_) Orvex::TouchSupporter::StopHandler(*tapKey_);
    if (machine_) Orvex::LWatcher::StopLocalCoroutine(machine_);
}

void Hunter::MachineMoves() {
    // blind to the dragonflies, and on after the result (the shots are refused then)
    Shoot();
    engine::Ref<Hunter> self(this);
    machine_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->MachineMoves();
    }, engine::Random::Range(kMachineNextMin, kMachineNextMax));
}

void Hunter::Shoot() {
    // A refused shot returns before anything changes, so it neither reverses the pad nor restarts
    // the cool-down.
    if (!CanShoot(engine::Time::time, lastShoot) || !GameManager::IsPlaying()) return;
    if (lentil) {
        lentil->SlowDown();
        lentil->ReverseRotation();
    }
    lastShoot = engine::Time::time;
    // Captured apart from the frog, since the tween's completion needs just the pad and has to
    // check that it still exists.
    engine::Ref<Lentil> pad = lentil;
    if (tongue) {
        tongueSeq_ = engine::DOTween::Sequence();
        // Stretches the tongue along y to full length and back to 0, 0.35 seconds in all. The pad
        // regains its speed when this sequence completes.
        tongueSeq_->Append(engine::DOScale(tongue.get(), engine::Vector3{1, 1, 1}, kTongueOut))
            ->Append(engine::DOScale(tongue.get(), engine::Vector3{1, 0, 1}, kTongueIn))
            ->OnComplete([pad] {
                if (pad) pad->FasterUp();
            });
    }
    if (body) {
        bodySeq_ = engine::DOTween::Sequence();
        bodySeq_->Append(engine::DOScale(body.get(), kBodyPuff, kTongueOut))->Append(engine::DOScale(body.get(), 1.f, kTongueIn));
    }
}

void Hunter::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(kBaitTag)) return;
    // The collider may sit on a child of the dragonfly, so the parents are searched and the whole
    // dragonfly is moved, not the touched part alone.
    Dragonfly* fly = other->GetComponentInParent<Dragonfly>();
    engine::Transform* t = fly ? fly->transform() : other->transform();
    // Keeps the world position, so the dragonfly does not jump and then rides back with the
    // tongue.
    if (tipOfTheTongue) t->SetParent(tipOfTheTongue.get(), true);
    engine::Ref<engine::GameObject> go(t->gameObject());
    // Deactivated, not destroyed, so that the pool can hand the copy out again.
    engine::DOScale(t, 0.f, kSwallowTime)->OnComplete([go] {
        if (go) go->SetActive(false);
    });
    // A second contact during the swallow comes through here too, but Catch ignores it.
    if (fly) fly->Catch(isPlayer2);
    Orvex::AudioAgent::PlaySoundIfAllowed(cloakingSound);
}

}  // namespace MultiplayerGames::FrogsAndFlies
