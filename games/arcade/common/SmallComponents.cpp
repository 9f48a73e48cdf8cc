/*
 * Holds the per-frame and start-up work of small components that act on their own transform.
 */
#include "games/arcade/common/SmallComponents.h"

#include "hub/effects/TweenStore.h"

namespace BriskoGames {

void BombBattleSea::LateUpdate() {
    if (shadow) shadow->SetPosition(transform()->position() + shadowAddPos);
}

void BombBattleSea::OnDisable() { TweenStore::DKill(transform()); }

void ResetLocalScale::Start() {
    const engine::Vector3 s = transform()->lossyScale();
    // A world scale of 2 gives 0.5; an axis scaled to 0 gives 1 instead of dividing by zero.
    auto inverse = [](float v) { return v != 0 ? 1 / v : 1.f; };
    transform()->SetLocalScale({inverse(s.x), inverse(s.y), inverse(s.z)});
}

engine::Routine ResetLocalScale::ieDelayAction(float delay, std::function<void()> action) {
    co_await engine::WaitForSeconds{delay};
    if (action) action();
}

}  // namespace BriskoGames
