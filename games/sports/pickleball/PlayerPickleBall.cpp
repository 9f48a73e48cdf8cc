/*
 * Turns touches, or the mouse when there are none, into drags of one racket. Update feeds each
 * pointer to Pointer, where the first to begin within reach takes controllingFingerId and moves
 * the racket until it ends or is cancelled. Drags pass through ClampPosition, which needs the
 * screenHalfHeight that Start reads from the camera. Kitchen faults found under the racket go to
 * PickleballManager as points for the other side.
 */
#include "games/sports/pickleball/PlayerPickleBall.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "games/sports/pickleball/BallPickleball.h"
#include "games/sports/pickleball/PickleballManager.h"
#include "games/sports/pickleball/rules/PickleballRules.h"

namespace MultiplayerGames::Pickleball {

namespace {
constexpr float kSwingStep = 0.1f;

// Repeated names are kept, since KitchenFaults counts one fault per collider.
std::vector<std::string> NamesAt(engine::Vector3 p) {
    std::vector<std::string> names;
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({p.x, p.y})) names.push_back(c->gameObject()->name());
    return names;
}
}  // namespace

void RacketSwing(engine::Transform* t, std::function<void()> done) {
    // Drops tweens still running on this transform, so two swings don't fight over its turn;
    // SetTarget below is what lets the next Kill find this sequence.
    engine::DOTween::Kill(t);
    auto s = engine::DOTween::Sequence();
    s->Append(engine::DOLocalRotate(t, {0, 0, 45}, kSwingStep))
        ->Append(engine::DOLocalRotate(t, {0, 0, 120}, kSwingStep))
        ->Append(engine::DOLocalRotate(t, {0, 0, 90}, kSwingStep));
    if (done) s->OnComplete(std::move(done));
    s->SetTarget(t);
}

void PlayerPickleBall::Start() {
    mainCamera = engine::Camera::main();
    // The top edge's world y equals half the view height only for a camera centred at y 0, as the
    // scene's kCameraPosition is.
    if (engine::Camera* cam = mainCamera.get())
        screenHalfHeight = cam->ScreenToWorldPoint({0, static_cast<float>(engine::Screen::height), 0}).y;
}

void PlayerPickleBall::Update() {
    const BallPickleball* ball = ballPickleball.get();
    if (ball && ball->isGrounded()) return;
    const int n = engine::Input::touchCount();
    for (int i = 0; i < n; ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        Pointer(t.fingerId, static_cast<int>(t.phase), t.position);
    }
    // Any touch, even one that holds no racket, shuts the mouse out for this frame.
    if (n > 0) return;
    const engine::Vector3 m = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) Pointer(kMouseFinger, static_cast<int>(engine::TouchPhase::Began), {m.x, m.y});
    else if (engine::Input::GetMouseButtonUp(0)) Pointer(kMouseFinger, static_cast<int>(engine::TouchPhase::Ended), {m.x, m.y});
    else if (engine::Input::GetMouseButton(0)) Pointer(kMouseFinger, static_cast<int>(engine::TouchPhase::Moved), {m.x, m.y});
}

void PlayerPickleBall::LateUpdate() {
    // The 1e-6 is a squared distance, so the grip follows once it is more than 0.001 units off.
    engine::Transform* grip = keyGrip.get();
    if (grip && controllingFingerId == kNoFinger && (grip->position() - transform()->position()).sqrMagnitude() > 1e-6f)
        grip->SetPosition(transform()->position());
}

void PlayerPickleBall::Pointer(int finger, int phase, engine::Vector2 screen) {
    engine::Camera* cam = mainCamera.get();
    if (!cam) return;
    const engine::Vector3 p = cam->ScreenToWorldPoint({screen.x, screen.y, kTouchDepth});
    switch (static_cast<engine::TouchPhase>(phase)) {
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
        if (finger == controllingFingerId) controllingFingerId = kNoFinger;
        break;
    case engine::TouchPhase::Moved:
        if (finger == controllingFingerId) transform()->SetPosition(ClampPosition(p + offset));
        break;
    case engine::TouchPhase::Began:
        if (controllingFingerId == kNoFinger && IsTouchingRacket(transform(), p)) {
            controllingFingerId = finger;
            // Keeps the racket from jumping to the finger: grabbed at (1, -9) with the racket at
            // (0, -10), offset is (-1, -1), and a move to (3, -8) puts it at (2, -9).
            offset = transform()->position() - p;
        }
        break;
    case engine::TouchPhase::Stationary:
        break;
    }
}

bool PlayerPickleBall::IsTouchingRacket(const engine::Transform* racket, engine::Vector3 touch) {
    if (!racket) return false;
    const engine::Vector3 r = racket->position();
    return (engine::Vector3{r.x, r.y, r.z} - engine::Vector3{touch.x, touch.y, 0}).magnitude() <= kGrabReach;
}

engine::Vector3 PlayerPickleBall::ClampPosition(engine::Vector3 p) const {
    return {p.x, ClampRacketY(p.y, isBluePlayer, screenHalfHeight), p.z};
}

void PlayerPickleBall::HandleCollideWithNonVolleyArea() {
    PickleballManager* lm = PickleballManager::Instance.get();
    if (!lm) return;
    const int faults = KitchenFaults(NamesAt(transform()->position()), isBluePlayer);
    // With two faults, the first accepted update starts the 1.5 s debounce and the second is
    // refused, so one point is given.
    for (int i = 0; i < faults; ++i) lm->UpdateScore(!isBluePlayer, 1);
}

void PlayerPickleBall::HandleAnimPickleballRacket() { RacketSwing(transform(), nullptr); }

}  // namespace MultiplayerGames::Pickleball
