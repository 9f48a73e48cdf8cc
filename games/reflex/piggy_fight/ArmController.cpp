/*
 * Drives one stretchable arm that pulls a coin, for a person's finger, a seat key, the mouse or
 * the machine. In each frame of play Update asks GetTouch for a screen point, then redraws the arm
 * if it holds a coin, or tries to grab one there. The machine takes its coin on a timer in
 * MachineMoves instead, and GetTouch then gives it the top bank as its finger. followee is the
 * shared state: Grab and MachineMoves set it and register the arm as a puller, and LetGo undoes
 * both.
 */
#include "games/reflex/piggy_fight/ArmController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/Supporter.h"
#include "games/reflex/piggy_fight/CoinController.h"
#include "games/reflex/piggy_fight/CoinGenerator.h"
#include "games/reflex/piggy_fight/PiggyFightLM.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::PiggyFight {

namespace {
engine::SpriteRenderer* RendererOf(engine::Transform* t) { return t ? t->GetComponent<engine::SpriteRenderer>() : nullptr; }
}  // namespace

void ArmController::Start() {
    arm = transform()->Find("Arm");
    hand = transform()->Find("Hand");
    finger = transform()->Find("Finger");
    armSR = RendererOf(arm.get());
    handSR = RendererOf(hand.get());
    fingerSR = RendererOf(finger.get());
    // Nothing has been grabbed yet, so this only blanks the three sprites without calling a coin.
    LetGo(false);
    if (IsMachine()) {
        engine::Ref<ArmController> self(this);
        Orvex::LWatcher::Schedule([self] { if (self) self->MachineMoves(); }, engine::Random::Range(2.5f, 3.f));
    }
}

// A coin that is dead or inactive counts as not held even while followee still points at it.
// Update then calls LetGo, which clears the stale reference.
bool ArmController::Holding() const {
    const CoinController* c = followee.get();
    return c && !c->dead && c->gameObject()->activeInHierarchy();
}

bool ArmController::GetTouch(engine::Vector2& screen) const {
    if (IsMachine()) {
        PiggyFightLM* lm = PiggyFightLM::instance.get();
        engine::Camera* cam = engine::Camera::main();
        // Without a held coin the machine has no touch, so Update lets go and never reaches Grab
        // for it.
        if (!Holding() || !lm || !lm->topBank || !cam) return false;
        const engine::Vector3 s = cam->WorldToScreenPoint(lm->topBank->position());
        screen = {s.x, s.y};
        return true;
    }
    // A person's finger drives the arm of its id. A seat's key finger (the desktop's stand-in
    // for a finger) takes the arms from the last one down, so that it never shares an arm with
    // the mouse or a real finger.
    bool realTouch = false;
    for (const engine::Touch& t : engine::Input::touches()) {
        realTouch = realTouch || !t.seatKey;
        const int id = t.seatKey ? PiggyFightLM::kFingerArms - 1 - t.fingerId : t.fingerId;
        if (id == fingerID) {
            screen = t.position;
            return true;
        }
    }
    // The mouse acts as finger 0, and only while no real touch is down. Seat keys do not count as
    // real touches, so a key and the mouse can each drive an arm at once.
    if (fingerID == 0 && !realTouch && engine::Input::GetMouseButton(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        screen = {m.x, m.y};
        return true;
    }
    return false;
}

void ArmController::Update() {
    if (!GameManager::IsPlaying()) return;
    engine::Vector2 screen;
    if (!GetTouch(screen)) {
        LetGo(true);
        return;
    }
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 p = cam->ScreenToWorldPoint({screen.x, screen.y, kTouchDepth});
    if (Holding()) {
        // The grip is the spot on the coin where it was taken, moving with it: taken at (1.3, 2.1)
        // on a coin at (1, 2), delta is (0.3, 0.1), and with the coin at (2, 2) the grip is (2.3,
        // 2.1).
        const engine::Vector3 grip = followee->transform()->position() + delta;
        if ((p - grip).magnitude() <= kRedrawDistance) return;
        Draw(p, grip);
        return;
    }
    // Drops a coin that no longer counts as held before looking for another. This runs in each
    // frame of a touch, so a finger that slides onto a coin takes it.
    LetGo(true);
    Grab(p);
}

void ArmController::Draw(engine::Vector3 p, engine::Vector3 grip) {
    transform()->SetPosition(p);
    const bool down = p.y < grip.y;
    if (armSR) armSR->sprite = down ? blueArm : redArm;
    if (handSR) handSR->sprite = down ? blueHand : redHand;
    if (fingerSR) fingerSR->sprite = down ? blueFinger : redFinger;
    // Set after the arm's own transform has moved, since that move carries the child hand along
    // with it.
    if (hand) hand->SetPosition(grip);
    const engine::Vector3 along = grip - p;
    // A zero vector has no direction, so the angles then stay as they were.
    if (along.magnitude() > 0) {
        const float z = GameSupporter::ZRotate(along, 0);
        if (hand) hand->SetEulerAngles({0, 0, z});
        if (arm) arm->SetEulerAngles({0, 0, z});
    }
    // The length follows the distance from finger to grip: twice kArmLength gives a y scale of 2.
    if (arm) arm->SetLocalScale({1, along.magnitude() / kArmLength, 1});
}

void ArmController::Grab(engine::Vector3 p) {
    // The last argument is a layer mask, hence the shift: only colliders on the hint layer are
    // found.
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({p.x, p.y}, 1 << kHintLayer);
    if (!hit || !hit->gameObject()->CompareTag("Coin")) return;
    CoinController* coin = hit->GetComponent<CoinController>();
    if (!coin || coin->dead) return;
    followee = coin;
    coin->AddPuller(this);
    delta = p - coin->transform()->position();
    // the arm stands at the finger from the grab on, so that the coin is not pulled towards
    // where the arm last was
    transform()->SetPosition(p);
}

void ArmController::LetGo(bool callOutToPuller) {
    // The coin must be told before followee is cleared, or it would keep this arm among its
    // pullers.
    if (CoinController* c = followee.get(); c && callOutToPuller) c->RemovePuller(this);
    followee = nullptr;
    if (armSR) armSR->sprite = nullptr;
    if (handSR) handSR->sprite = nullptr;
    if (fingerSR) fingerSR->sprite = nullptr;
}

void ArmController::MachineMoves() {
    CoinGenerator* gen = CoinGenerator::instance.get();
    if (Orvex::Supporter::RandomBool(0.7f)) {
        if (gen && !gen->coins.empty()) {
            CoinController* picked = gen->RandomCoin();
            // A coin that already has a machine puller is passed over, and the arm keeps whatever
            // it held.
            if (picked && !picked->ContainsMachinesPuller()) {
                // Leaves the old coin first; overwriting followee alone would leave this arm
                // registered there.
                LetGo(true);
                followee = picked;
                picked->AddPuller(this);
            }
        } else {
            LetGo(true);
        }
    } else {
        LetGo(true);
    }
    // Each run schedules the next, so a return added above this point would stop the machine's
    // moves for good.
    engine::Ref<ArmController> self(this);
    Orvex::LWatcher::Schedule([self] { if (self) self->MachineMoves(); }, engine::Random::Range(3.5f, 5.f));
}

}  // namespace MultiplayerGames::PiggyFight
