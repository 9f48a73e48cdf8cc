/*
 * Carries a bow through its cycle: Ready lays an arrow on, Set draws it, Fire lets it go, and a
 * timed step brings Ready back. A person's bow is driven from Update by pointers, while the
 * computer's skips that and moves through ConductAMachinesMove and timers. The arrow reference
 * tells whether there is something to shoot, touched whether it is drawn, and allowRotating
 * whether pointers may turn the bow. Tween and timer callbacks hold references and test them, as
 * the bow or the arrow may be gone when they run.
 */
#include "games/sports/archery/BowController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "games/sports/archery/ArcheryLevelManager.h"
#include "games/sports/archery/StationaryController.h"
#include "games/sports/archery/rules/ArcheryRules.h"
#include "games/sports/common/SportsScene.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Archery {

namespace {
constexpr float kShortest = 1e-5f;

// The arrow's first child marks where the string holds it; without an arrow or a child there is no
// nock, and callers leave the strings alone.
engine::Transform* Nock(engine::GameObject* a) { return a && a->transform()->childCount() > 0 ? a->transform()->GetChild(0) : nullptr; }

Difficulty FromHub(AIDifficulty d) {
    switch (d) {
        case AIDifficulty::EASY: return Difficulty::EASY;
        case AIDifficulty::MEDIUM: return Difficulty::MEDIUM;
        // A value other than easy or medium plays as hard.
        default: return Difficulty::HARD;
    }
}
}  // namespace

void BowController::Start() {
    isPlayer2 = gameObject()->CompareTag("Player2");
    // The children are taken by position: the two string halves, then the end point. Reordering
    // them in the scene breaks the bow.
    if (transform()->childCount() < 3) {
        Orvex::Contemplator::E("Archery: a bow needs its two string halves and its end point");
        return;
    }
    string1 = transform()->GetChild(0);
    string2 = transform()->GetChild(1);
    initialEndPosition = transform()->GetChild(2);
    orgRotString1 = string1->localRotation();
    initialStringScale = string1->localScale().y;
    if (auto* sr = string1->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(); sr && sr->sprite)
        stringLength = sr->sprite->bounds().size().x;
}

bool BowController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

// Where the arrow's origin lies, in the bow's space, when its nock is on the end point. With an
// unturned end point at (0, 0.5) and a delta 1.2 long this is (0, 1.7). Ready has to measure delta
// first.
engine::Vector3 BowController::RestPosition() const {
    engine::Transform* end = initialEndPosition.get();
    if (!end) return {};
    return end->localPosition() + end->localRotation() * engine::Vector3::up() * delta.magnitude();
}

// A bow has one pending step at a time: a new one replaces the old, so a reload and a shot cannot
// both be waiting.
void BowController::Chain(float delay, void (BowController::*step)()) {
    Orvex::LWatcher::StopLocalCoroutine(chainCoroutine);
    engine::Ref<BowController> self(this);
    chainCoroutine = Orvex::LWatcher::Schedule([self, step] {
        if (BowController* b = self.get()) (b->*step)();
    }, delay);
}

void BowController::Update() {
    if (IsMachineControlled()) return;
    // The order matters: the flag is cleared, pointers in the bow's zone set it again, and
    // CheckPointerUp reads a flag still clear as a release.
    touchingInFrame = false;
    Sports::ForEachPointer([this](engine::Vector2 p) { PointerDown(p); });
    CheckPointerUp();
}

void BowController::Ready() {
    if (arrow) {
        // laid on by a new round while the bow still turned back from its last shot: the turn's
        // end took the aim away and replaced the pending shot, so give both back
        allowRotating = true;
        if (IsMachineControlled()) {
            Set();
            ConductAMachinesMove();
        }
        return;
    }
    StationaryController* set = source.get();
    engine::GameObject* a = set ? set->GetAnArrow() : nullptr;
    if (!a) return;
    arrow = a;
    a->transform()->SetParent(transform(), true);
    a->transform()->SetLocalRotation(engine::Quaternion::identity());
    // Measured from the nock to the arrow's origin, so it gives the arrow's length behind its
    // origin and, by its size, the rest position.
    if (engine::Transform* nock = Nock(a)) delta = a->transform()->position() - nock->position();
    ResetStrings();
    engine::Ref<BowController> self(this);
    // Once the arrow is laid on, the computer draws and aims by itself; a person's bow waits for a
    // touch.
    engine::DOLocalMove(a->transform(), RestPosition(), kLayOnTime)->OnComplete([self] {
        BowController* b = self.get();
        if (!b || !b->IsMachineControlled()) return;
        b->Set();
        b->ConductAMachinesMove();
    });
    touched = false;
    allowRotating = true;
}

// Draws the arrow back to the bow's origin, with the strings following its nock on each tween
// update. The earlier move is killed first, or two tweens would pull the arrow to different
// places.
void BowController::Set() {
    engine::GameObject* a = arrow.get();
    if (!a) return;
    touched = true;
    engine::DOKill(a->transform());
    engine::Ref<BowController> self(this);
    engine::DOLocalMove(a->transform(), {0, 0, 0}, kLayOnTime)->OnUpdate([self] {
        if (BowController* b = self.get()) b->UpdateStrings();
    });
}

// Undoes Set by easing the arrow back to rest; the arrow stays on the bow for the next touch.
void BowController::Unset() {
    engine::GameObject* a = arrow.get();
    if (!a) return;
    touched = false;
    engine::DOKill(a->transform());
    engine::Ref<BowController> self(this);
    engine::DOLocalMove(a->transform(), RestPosition(), kLayOnTime)->OnUpdate([self] {
        if (BowController* b = self.get()) b->UpdateStrings();
    });
}

// Turns each string half from its own place towards the nock and stretches it to the distance.
// With a stringLength of 1, a nock 0.6 away gives a scale of 0.3. Without a known length the old
// scale stays, which avoids dividing by zero.
void BowController::StringsTo(engine::Vector3 nock) {
    for (engine::Transform* s : {string1.get(), string2.get()}) {
        if (!s) continue;
        const engine::Vector3 d = nock - s->position();
        s->SetRotation(engine::Quaternion::Euler({0, 0, GameSupporter::ZRotate(d, 0)}));
        const engine::Vector3 scale = s->localScale();
        s->SetLocalScale({scale.x, stringLength > 0 ? d.magnitude() / stringLength * 0.5f : scale.y, scale.z});
    }
}

void BowController::UpdateStrings() {
    if (engine::Transform* nock = Nock(arrow.get())) StringsTo(nock->position());
}

void BowController::ResetStrings() {
    if (engine::Transform* s = string1.get()) {
        s->SetLocalRotation(orgRotString1);
        s->SetLocalScale({s->localScale().x, initialStringScale, s->localScale().z});
    }
    if (engine::Transform* s = string2.get()) {
        // The second half mirrors the first: if one rests at 30 degrees, the other rests at -30.
        s->SetLocalRotation(engine::Quaternion::Inverse(orgRotString1));
        s->SetLocalScale({s->localScale().x, initialStringScale, s->localScale().z});
    }
}

void BowController::PointerDown(engine::Vector2 screen) {
    if (!allowRotating) return;
    const float W = static_cast<float>(engine::Screen::width), H = static_cast<float>(engine::Screen::height);
    if (!InBowZone(screen.y, H, isPlayer2)) return;
    // Drawing starts on the first touched frame; while the finger stays, later frames just turn
    // the bow.
    if (!touched) Set();
    const float angle = BowAngle(screen.x, W, isPlayer2);
    // Red's bow rests at 180, so an angle of 200 is stored as a turn of 20 from rest.
    v = isPlayer2 ? angle - 180 : angle;
    transform()->SetRotation(engine::Quaternion::Euler({0, 0, angle}));
    touched = true;
    touchingInFrame = true;
}

// A drawn bow with no pointer in its zone this frame counts as released, so a finger that slides
// out of the zone shoots too. Outside play the arrow is eased back instead.
void BowController::CheckPointerUp() {
    if (!touched || touchingInFrame) return;
    if (GameManager::IsPlaying())
        Fire();
    else
        Unset();
}

void BowController::Fire() {
    engine::GameObject* a = arrow.get();
    // The bow can still be touched just after a shot, which marks it touched with no arrow on it;
    // the release then ends here.
    if (!a) {
        touched = false;
        return;
    }
    Orvex::Contemplator::Log("Firing");
    // The computer's timer can run out while the game is not in play. It then aims again, and
    // repeats this until a shot falls within play.
    if (!GameManager::IsPlaying()) {
        ConductAMachinesMove();
        return;
    }
    // Taken off the bow before the release begins, so the same arrow cannot be fired twice. The
    // callbacks keep their own reference in shot.
    arrow = nullptr;
    touched = false;
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
    engine::DOKill(a->transform());
    engine::Ref<BowController> self(this);
    engine::Ref<engine::GameObject> shot(a);
    engine::DOLocalMove(a->transform(), RestPosition(), kReleaseTime)
        ->OnUpdate([self, shot] {
            BowController* b = self.get();
            if (engine::Transform* nock = Nock(shot.get()); b && nock) b->StringsTo(nock->position());
        })
        ->OnComplete([self, shot] {
            BowController* b = self.get();
            engine::GameObject* go = shot.get();
            if (!b || !go) return;
            engine::Transform* nock = Nock(go);
            engine::Vector3 d = nock ? go->transform()->position() - nock->position() : engine::Vector3{};
            // Without a nock, or with one on the arrow's origin, there is no direction to
            // normalize, and the arrow gets zero speed.
            d = d.magnitude() < kShortest ? engine::Vector3{} : d.normalized();
            // Detached with its world place kept, so the bow turning back does not swing the arrow
            // in flight.
            go->transform()->SetParent(nullptr, true);
            if (auto* rb = go->GetComponent<engine::Rigidbody2D>()) {
                rb->SetSimulated(true);
                // The body is put where the arrow is drawn before it gets its speed, so the flight
                // starts from the bow.
                rb->SetPosition({go->transform()->position().x, go->transform()->position().y});
                rb->SetVelocity(engine::Vector2{d.x, d.y} * kArrowSpeed);
            }
            b->ResetStrings();
            engine::Destroy(go, kArrowLife);
            // The bow turns back to its side's rest angle, and after that the reload is scheduled
            // and the shot reported.
            engine::DORotate(b->transform(), {0, 0, b->isPlayer2 ? 180.f : 0.f}, kTurnBackTime)->OnComplete([self] {
                BowController* bow = self.get();
                if (!bow) return;
                bow->allowRotating = false;
                engine::DOKill(bow->transform());
                bow->Chain(kReloadDelay, &BowController::Ready);
                if (ArcheryLevelManager* lm = ArcheryLevelManager::instance.get()) lm->ReportFired(bow->isPlayer2);
            });
        });
}

// Picks a random aim, starts the turn and leaves Fire to a timer. The angle is drawn within the
// difficulty's spread, kept within kAimClamp and added to red's resting 180, so a draw of -12
// turns the bow to 168. A larger timeDivisor shoots sooner: 2 seconds divided by 2 leave 1.
void BowController::ConductAMachinesMove() {
    Orvex::Contemplator::Log("Conducting a machine's move");
    const float w = engine::Random::Range(kAimTimeMin, kAimTimeMax);
    const AimRow row = AimFor(FromHub(GameManager::aIDifficulty()));
    const float angle = std::clamp(engine::Random::Range(-row.spread, row.spread), -kAimClamp, kAimClamp);
    const float aimTime = w / row.timeDivisor;
    engine::DOKill(transform());
    // The turn's length is varied apart from the timer, so the shot comes at aimTime whatever
    // factor is drawn.
    engine::DORotate(transform(), {0, 0, angle + 180}, aimTime * engine::Random::Range(kTurnFactorMin, kTurnFactorMax));
    Chain(aimTime, &BowController::Fire);
}

}  // namespace MultiplayerGames::Archery
