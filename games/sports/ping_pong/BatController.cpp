/*
 * Moves one bat each frame, by pointer for a person or by a ball-following rule for the computer,
 * and plays its swing. Two endless coroutines redraw the computer's line, speed and miss weight,
 * and Update reads the latest values. Update also leaves the frame's movement in dir, which
 * BallController uses as the stroke, so the swing itself has no effect on the ball.
 */
#include "games/sports/ping_pong/BatController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/utils/Supporter.h"
#include "games/sports/ping_pong/BallController.h"
#include "games/sports/ping_pong/PingPongLevelManager.h"
#include "games/sports/ping_pong/rules/PingPongRules.h"
#include "games/sports/common/SportsScene.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::PingPong {

namespace {
constexpr float kFollowRate = 16;
constexpr float kSwingAngle = 45;
constexpr float kSwingTime = 0.3f;
constexpr float kSwingReachY = 0.8f;
constexpr float kBladeOffset = 0.5f;

void MoveBody(engine::Transform* t, engine::Vector3 at) {
    t->SetPosition(at);
}
}  // namespace

void BatController::Start() {
    if (engine::Transform* b = ball.get()) ballController = b->gameObject()->GetComponent<BallController>();
    curPos = destPos = transform()->position();
    // Without separate pictures the bat's own transform is the one that swings.
    if (!look) look = transform();
    destRot = look->rotation();
    isPlayer2 = gameObject()->CompareTag("Player2");
    machineY_ = curPos.y;
    // Relies on isPlayer2, which is set from the tag just above.
    if (IsMachineControlled()) {
        MovesUpAndDown();
        DetermineMissWeight();
    }
    Orvex::MessageQueue::Subscribe(PingPongLevelManager::kChannel, this);
}

bool BatController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void BatController::MessageArrives(const std::string& channel, const std::string& message) {
    if (channel != PingPongLevelManager::kChannel || message != PingPongLevelManager::kShootMessage) return;
    // The serve may have moved this bat. Taking the new place as both target and last position
    // keeps Update from pulling it back or counting the jump as a stroke.
    curPos = destPos = transform()->position();
}

void BatController::MovesUpAndDown() {
    StartCoroutine([this]() -> engine::Routine {
        for (;;) {
            const float h = Orvex::Supporter::orthoHeight();
            // A view 10 high gives a line between 2 and 4 above the middle.
            machineY_ = engine::Random::Range(h / 5, h / 2.5f);
            co_await engine::WaitForSeconds{engine::Random::Range(0.7f, 1.f)};
        }
    });
}

void BatController::DetermineMissWeight() {
    StartCoroutine([this]() -> engine::Routine {
        for (;;) {
            missWeight = DrawMissWeight(missProbability, engine::Random::Shared());
            velocity = engine::Random::Range(3.f, 5.f);
            co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 1.f)};
        }
    });
}

void BatController::PointerDown(engine::Vector2 screen) {
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::width) ||
        screen.y > static_cast<float>(engine::Screen::height))
        return;
    // A pointer counts only for the bat of its own half, so two people can play at once.
    if (OnRedHalf(screen, engine::Screen::height) != isPlayer2) return;
    const engine::Vector2 t = BatTarget(screen, engine::Screen::width, engine::Screen::height, Orvex::Supporter::orthoWidth(),
                                        Orvex::Supporter::orthoHeight(), isPlayer2);
    destPos = {t.x, t.y, transform()->position().z};
}

void BatController::Update() {
    PingPongLevelManager* lm = PingPongLevelManager::instance.get();
    const float dt = engine::Time::deltaTime;
    engine::Vector3 pos = transform()->position();
    // While paused the bat holds still, but the code below still runs, so dir falls to zero.
    if (GameManager::IsPlaying() && lm && !lm->gamePaused) {
        if (IsMachineControlled()) {
            engine::Transform* b = ball.get();
            const BallController* bc = ballController.get();
            if (b && bc) {
                const engine::Vector3 target{MachineTargetX(b->position().x, bc->curTouches, bc->threshold, missWeight), machineY_, pos.z};
                const engine::Vector3 to = target - pos;
                const float step = velocity * dt;
                // Stops when less than one step away, which avoids overshooting and trembling
                // around the target.
                if (to.magnitude() > step) pos = pos + to.normalized() * step;
            }
        } else {
            Sports::ForEachPointer([this](engine::Vector2 p) { PointerDown(p); });
            // Covers a share of the remaining way: at 60 frames a second 16/60, about 27%. The cap
            // at 1 prevents overshoot on a long frame.
            if ((destPos - pos).magnitude() > 0.01f) pos = pos + (destPos - pos) * std::min(kFollowRate * dt, 1.f);
        }
        MoveBody(transform(), pos);
    }
    // Movement per frame, not per second.
    dir = pos - curPos;
    curPos = pos;
    // Skipped during a swing, as the tween and this easing would both write the rotation.
    if (engine::Transform* l = look.get(); l && (!swingTween || !swingTween->IsActive()))
        l->SetRotation(engine::Quaternion::Lerp(l->rotation(), destRot, std::min(kFollowRate * dt, 1.f)));
    if (engine::Transform* b = ball.get()) {
        const engine::Vector3 at = b->position();
        // The blade lies beside the bat's node: with pos.x = 1 blue's is centred at 1.5 and swings
        // for a ball between x 1 and 2.
        const float bladeX = pos.x + (isPlayer2 ? -kBladeOffset : kBladeOffset);
        if (std::fabs(at.y - pos.y) < kSwingReachY && std::fabs(at.x - bladeX) < kBladeOffset) Swing();
    }
}

void BatController::Swing() {
    engine::Transform* l = look.get();
    // Called on each frame the ball is near, so a running swing must not be restarted.
    if (!l || (swingTween && swingTween->IsActive())) return;
    engine::DOTween::Kill(l);
    l->SetEulerAngles({0, 0, kSwingAngle});
    swingTween = engine::DORotate(l, {0, 0, 0}, kSwingTime);
}

}  // namespace MultiplayerGames::PingPong
