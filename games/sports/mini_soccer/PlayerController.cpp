/*
 * Steers one figure, from a joystick in Update or, for the computer, from a move that schedules
 * its successor. Both ways end in ChangeVelocity, which sets speed, angle and animation and acts
 * only while the game is on. The goal message takes over during the pause and tweens the figure
 * back to the place and angle that Start saved.
 */
#include "games/sports/mini_soccer/PlayerController.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BodyTweens2D.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "games/sports/mini_soccer/MiniSoccerLevelManager.h"
#include "games/sports/mini_soccer/rules/MiniSoccerRules.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::MiniSoccer {

void PlayerController::Start() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // Found by name, so the scene's ball must be called "ball"; without it the computer's figure
    // never picks a target.
    if (engine::GameObject* b = engine::GameObject::Find("ball")) ball = b->transform();
    isPlayer2 = gameObject()->CompareTag("Player2");
    if (IsMachineControlled()) {
        engine::Ref<PlayerController> self(this);
        // The first move waits a frame because ChangeVelocity needs orgRot, which is set only
        // further down.
        Orvex::LWatcher::ScheduleNextFrame([self] {
            if (PlayerController* p = self.get()) p->MachinesPlayersMove();
        });
        if (engine::Joystick* j = joystick.get()) j->gameObject()->SetActive(false);
    }
    orgPos = transform()->position();
    orgRot = transform()->rotation();
    const engine::Vector3 e = orgRot.eulerAngles();
    const std::string angles = "(" + engine::fmt::Number(e.x, "F1") + ", " + engine::fmt::Number(e.y, "F1") + ", " +
                               engine::fmt::Number(e.z, "F1") + ")";
    Orvex::Contemplator::Log(engine::fmt::Format("Original Rotation: {0}", angles));
    Orvex::MessageQueue::Subscribe(MiniSoccerLevelManager::kChannel, this);
}

bool PlayerController::IsMachineControlled() const {
    return gameObject()->CompareTag("Player2") && GameManager::levelMode == LevelMode::VS_COMPUTER;
}

void PlayerController::Update() {
    if (IsMachineControlled()) return;
    engine::Joystick* j = joystick.get();
    // Only the stick's direction counts past the dead zone: ChangeVelocity makes it a unit vector,
    // so a half-pushed stick also runs at the full 1.5 units a second.
    if (j && j->Direction().magnitude() > kStickDeadZone) ChangeVelocity(j->Direction());
    else StopVelocity();
}

void PlayerController::ChangeVelocity(engine::Vector2 direction) {
    // Update calls this or StopVelocity every frame for a person's figure; without this check in
    // both, they would disturb the walk back during the pause.
    if (!GameManager::IsPlaying()) return;
    engine::Rigidbody2D* rb = rigidbody2D.get();
    if (rb) rb->SetVelocity(UnitOrZero(direction) * kFigureSpeed);
    const float angle = Heading(orgRot.eulerAngles().z, direction);
    transform()->SetEulerAngles({0, 0, angle});
    if (rb) rb->SetRotation(angle);
    RunAnim();
}

void PlayerController::StopVelocity() {
    if (!GameManager::IsPlaying()) return;
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    StopAnim();
}

void PlayerController::RunAnim() {
    if (engine::Animator* a = animator.get()) a->Play(kRun);
}

void PlayerController::StopAnim() {
    if (engine::Animator* a = animator.get()) a->Play(kStand);
}

void PlayerController::MachinesPlayersMove() {
    if (GameManager::IsPlaying()) {
        if (engine::Transform* b = ball.get()) {
            const engine::Vector3 at = transform()->position(), ballAt = b->position();
            const engine::Vector2 target = MachineTarget({ballAt.x, ballAt.y}, {at.x, at.y});
            // The velocity holds until the next move, so the figure runs straight for up to 0.5 s,
            // or 0.75 units. With the figure at {0, 1.4} and the ball at {1, 2}, the target is {1,
            // 3} and it runs along {1, 1.6}, up and round the ball.
            ChangeVelocity(target - engine::Vector2{at.x, at.y});
        }
    }
    // the computer's clock runs through pauses; it only acts while the game is on
    engine::Ref<PlayerController> self(this);
    // Scheduled outside the check above, or the first pause would end the chain for good. It ends
    // when the figure is gone.
    Orvex::LWatcher::Schedule([self] {
        if (PlayerController* p = self.get()) p->MachinesPlayersMove();
    }, engine::Random::Range(kMachineMinWait, kMachineMaxWait));
}

void PlayerController::MessageArrives(const std::string& channel, const std::string&) {
    if (channel != MiniSoccerLevelManager::kChannel) return;
    engine::Rigidbody2D* rb = rigidbody2D.get();
    if (!rb) return;
    // The speed left from play is cleared first, so that the tweens alone carry the figure home.
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
    engine::DOMove(rb, {orgPos.x, orgPos.y}, kWalkBackTime);
    engine::DORotate(rb, orgRot.eulerAngles().z, kWalkBackTime);
    if (engine::Animator* a = animator.get()) a->Play(kStand);
}

}  // namespace MultiplayerGames::MiniSoccer
