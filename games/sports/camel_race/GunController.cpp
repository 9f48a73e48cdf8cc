/*
 * Fires pooled balls for one side. A player's launcher polls touches, or the mouse when there are
 * none, in Update; the computer's skips Update and runs on the chain of timed calls begun in
 * Start. Both end in Shoot, which alone enforces the cool-down and the playing state, so callers
 * may ask as often as they like.
 */
#include "games/sports/camel_race/GunController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "framework/base/Contemplator.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/TransformUtility.h"
#include "games/sports/camel_race/rules/CamelRules.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::CamelRace {

void GunController::Start() {
    muzzle = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Muzzle");
    if (!muzzle) Orvex::Contemplator::E("CamelRace: a launcher has no Muzzle");
    if (IsMachineControlled()) MachineShoots();
}

bool GunController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void GunController::Update() {
    if (IsMachineControlled()) return;
    shootABulletThisFrame = false;
    const float H = static_cast<float>(engine::Screen::height);
    const auto& touches = engine::Input::touches();
    // Every touch is looked at, since both players may hold the screen at once. On a screen 1000
    // high, y = 700 is red's and y = 500 is blue's.
    for (const engine::Touch& t : touches)
        if (InLaunchersHalf(t.position.y, H, isPlayer2)) shootABulletThisFrame = true;
    if (touches.empty() && engine::Input::GetMouseButton(0)) {
        if (InLaunchersHalf(engine::Input::mousePosition().y, H, isPlayer2)) Shoot();
        return;
    }
    if (shootABulletThisFrame) Shoot();
}

void GunController::PointerDown(float, float y) {
    if (InLaunchersHalf(y, static_cast<float>(engine::Screen::height), isPlayer2)) shootABulletThisFrame = true;
}

void GunController::Shoot() {
    const float now = engine::Time::timeF();
    if (!CanShoot(now, lastShoot, coolDown) || !GameManager::IsPlaying()) return;
    // The cool-down starts before a ball is fetched, so a try that finds no ball or muzzle uses it
    // up too.
    lastShoot = now;
    engine::GameObject* ball = Orvex::ObjectPooler::GetNextGameObject(kPoolName);
    engine::Transform* m = muzzle.get();
    if (!ball || !m) return;
    ball->SetActive(true);
    // A ball that dropped into a hole comes back shrunk and half faded, so scale and colour are
    // restored here.
    ball->transform()->SetLocalScale({1, 1, 1});
    if (auto* sr = ball->GetComponent<engine::SpriteRenderer>()) sr->color = engine::Color::white();
    ball->transform()->SetPosition(m->position());
    if (auto* rb = ball->GetComponent<engine::Rigidbody2D>()) {
        // The muzzle's offset from the launcher is the aim: blue's (0.22, 0.25) normalizes to
        // about (0.66, 0.75), a velocity near (1.98, 2.25).
        const engine::Vector3 d = (m->position() - transform()->position()).normalized();
        rb->SetPosition({m->position().x, m->position().y});
        rb->SetVelocity(engine::Vector2{d.x, d.y} * kBallSpeed);
        rb->SetAngularVelocity(0);
    }
}

void GunController::MachineShoots() {
    Shoot();
    engine::Ref<GunController> self(this);
    // Each call books the next, even while Shoot refuses because play hasn't begun; with a
    // coolDown of 1 the delay is 1 to 1.5. The chain ends once the launcher is gone.
    Orvex::LWatcher::Schedule([self] {
        if (GunController* g = self.get()) g->MachineShoots();
    }, engine::Random::Range(coolDown, 1.5f * coolDown));
}

}  // namespace MultiplayerGames::CamelRace
