/*
 * Turns a fruit through two phases that schedule each other, a fast one and a slow one, until the
 * pending timeout is stopped. That timeout is kept in c, so stopping c is enough to end the cycle.
 * Knives that hit become children of the fruit, which is why both Activate and Deactivate sort the
 * children by whether they carry a Knife.
 */
#include "games/action/knife_thrower/FruitController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/scheduling/Commons.h"
#include "framework/utils/Supporter.h"
#include "games/action/knife_thrower/Knife.h"
#include "games/action/knife_thrower/SceneValues.h"

namespace MultiplayerGames::KnifeThrower {

void FruitController::OnCloned(const engine::CloneMap&) {
    rigidbody = GetComponent<engine::Rigidbody2D>();
    // A copied handle would refer to the template's timeout, not to one of this copy's.
    c = {};
}

void FruitController::Activate() {
    rigidbody = GetComponent<engine::Rigidbody2D>();
    RotatingPhase();
    std::vector<engine::Transform*> brought;
    for (int i = 0; i < transform()->childCount(); ++i) brought.push_back(transform()->GetChild(i));
    for (engine::Transform* t : brought)
        if (!t->GetComponent<Knife>()) engine::Destroy(t->gameObject());
}

void FruitController::Deactivate() {
    StopCoroutine(c);
    c = {};
    if (rigidbody) rigidbody->SetAngularVelocity(0);
    // The list is taken first because ReturnToPool moves a knife to another parent. Of children 0,
    // 1 and 2, removing 0 would shift 1 into its place and an index loop would skip it.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < transform()->childCount(); ++i) children.push_back(transform()->GetChild(i));
    for (engine::Transform* t : children) {
        // the stuck knives are pooled copies: they leave with the fruit and come back to be
        // handed out again, rather than being destroyed with it
        if (auto* knife = t->GetComponent<Knife>())
            knife->ReturnToPool();
        else
            engine::Destroy(t->gameObject());
    }
}

void FruitController::RotatingPhase() {
    if (rigidbody) rigidbody->SetAngularVelocity(Orvex::Supporter::RandomBool() ? kFastTurn : -kFastTurn);
    // The timeout may outlive the fruit, so it holds a reference that can be tested.
    engine::Ref<FruitController> self(this);
    c = Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->SlowingDownPhase();
    }, engine::Random::Range(kFastPhaseMin, kFastPhaseMax));
}

void FruitController::SlowingDownPhase() {
    // Keeps the direction of the fast phase; a speed of exactly 0 counts as positive.
    if (rigidbody) rigidbody->SetAngularVelocity(rigidbody->angularVelocity() < 0 ? -kSlowTurn : kSlowTurn);
    engine::Ref<FruitController> self(this);
    c = Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->RotatingPhase();
    }, engine::Random::Range(kSlowPhaseMin, kSlowPhaseMax));
}

}  // namespace MultiplayerGames::KnifeThrower
