/*
 * Moves one mallet, either after a player's pointer or, for red against the computer, by tweens of
 * its own. A pointer on the mallet only sets destPos, and Update then moves the body there, so the
 * last target stays in force when the finger lifts. The computer picks a move only when its
 * previous tween has ended. Both ways pass through Clamped, which keeps targets within minPos and
 * maxPos.
 */
#include "games/sports/air_hockey/MalletController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/BodyTweens2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "framework/utils/Supporter.h"
#include "games/sports/air_hockey/rules/AirHockeyRules.h"
#include "games/sports/common/SportsScene.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::AirHockey {

namespace {
constexpr float kDefendBelowHook = 0.45f;
// Targets nearer than this count as reached, for players and computer alike.
constexpr float kFollowSlack = 0.01f;
}  // namespace

void MalletController::Start() {
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // Starting with the current position as target keeps the mallet still until it is first
    // touched.
    destPos = transform()->position();
    isPlayer2 = gameObject()->CompareTag("Player2");
    if (IsMachineControlled()) DetermineMissWeight();
    StartCoroutine([this]() -> engine::Routine {
        // Waits a frame so that the rest of the scene can be set up before the hook is looked for;
        // if none is found, the defend position keeps its value.
        co_await engine::NextFrame{};
        if (engine::GameObject* hook = engine::GameObject::Find("Hook 1"))
            player2DefendPosition = hook->transform()->position() - engine::Vector3{0, kDefendBelowHook, 0};
    });
}

bool MalletController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

// Picks the computer's speed, not a weight: a new value from 3 to 5 every 0.5 to 1 s, without end.
// MoveTo reads it when a move begins, so a running move keeps its pace.
void MalletController::DetermineMissWeight() {
    StartCoroutine([this]() -> engine::Routine {
        for (;;) {
            velocity = engine::Random::Range(3.f, 5.f);
            co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 1.f)};
        }
    });
}

void MalletController::PlaceAt(engine::Vector3 at) {
    // A tween still running would drag the mallet off its spot again.
    if (machineTween) machineTween->Kill();
    machineTween = nullptr;
    transform()->SetPosition(at);
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) {
        rb->SetPosition({at.x, at.y});
        rb->SetVelocity({0, 0});
    }
    // Without this, Update would pull a player's mallet back to the last touched target.
    destPos = at;
}

// Each minimum must not exceed its maximum, as std::clamp requires. The height z passes through
// unchanged.
engine::Vector3 MalletController::Clamped(engine::Vector3 p) const {
    return {std::clamp(p.x, minPos.x, maxPos.x), std::clamp(p.y, minPos.y, maxPos.y), p.z};
}

void MalletController::Update() {
    if (!GameManager::IsPlaying()) return;
    if (IsMachineControlled()) {
        MachineUpdate();
        return;
    }
    Sports::ForEachPointer([this](engine::Vector2 p) { PointerDown(p); });
    engine::Rigidbody2D* rb = rigidbody2D.get();
    if (rb && engine::Vector2::Distance(rb->position(), {destPos.x, destPos.y}) > kFollowSlack) rb->MovePosition({destPos.x, destPos.y});
}

void MalletController::PointerDown(engine::Vector2 screen) {
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::width) ||
        screen.y > static_cast<float>(engine::Screen::height))
        return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // the finger must be on the mallet
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
    if (!hit || hit->gameObject() != gameObject()) return;
    // A player's mallet obeys only touches on its own half, so a finger that crosses the middle
    // stops steering it.
    if (OnRedHalf(screen, engine::Screen::height) != isPlayer2) return;
    const engine::Vector2 t = TouchTarget(screen, engine::Screen::width, engine::Screen::height, Orvex::Supporter::orthoWidth(),
                                          Orvex::Supporter::orthoHeight());
    destPos = Clamped({t.x, t.y, transform()->position().z});
}

void MalletController::MachineUpdate() {
    // A move once begun is carried through, even if the puck has gone elsewhere meanwhile.
    if (machineTween && machineTween->IsActive()) return;
    engine::Transform* p = puck.get();
    if (!p) return;
    const engine::Vector3 at = p->position();
    switch (ChooseMachineMove(at.y, transform()->position().y)) {
        case MachineMove::Defend: MoveTo(player2DefendPosition); break;
        case MachineMove::Attack: MoveTo(at); break;
        case MachineMove::Wait: break;
    }
}

void MalletController::MoveTo(engine::Vector3 to) {
    engine::Rigidbody2D* rb = rigidbody2D.get();
    if (!rb) return;
    const engine::Vector3 target = Clamped(to);
    const float distance = engine::Vector2::Distance(rb->position(), {target.x, target.y});
    // Also guards the division below, which needs a speed above zero. A distance of 2 at speed 4
    // gives a move of 0.5 s, and the linear ease holds that speed throughout.
    if (distance < kFollowSlack || velocity <= 0) return;
    machineTween = engine::DOMove(rb, {target.x, target.y}, distance / velocity)->SetEase(engine::Ease::Linear);
}

// Keeps the grip on its mallet while the seat's action key is up; while the key is held the grip
// is left alone. Running in LateUpdate lets it follow after the frame's Update calls.
void KeyGrip::LateUpdate() {
    engine::Transform* m = mallet.get();
    if (!m || engine::Input::GetKey(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action))) return;
    transform()->SetPosition(m->position());
}

}  // namespace MultiplayerGames::AirHockey
