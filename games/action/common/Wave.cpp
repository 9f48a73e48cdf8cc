/*
 * Starts two endless back-and-forth tweens, one for place and one for scale, and leaves the motion
 * to them.
 */
#include "games/action/common/Wave.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"

namespace MultiplayerGames::FrogsCommon {

void Wave::Start() {
    engine::Transform* t = transform();
    // Drawn once, so a ripple keeps its path; a negative draw starts it leftwards.
    const engine::Vector3 to = t->position() + t->right() * engine::Random::Range(-kMaxDrift, kMaxDrift);
    engine::DOMove(t, to, engine::Random::Range(kMinPeriod, kMaxPeriod))->SetLoops(-1, engine::LoopType::Yoyo);
    engine::DOScale(t, kBreathScale, engine::Random::Range(kMinPeriod, kMaxPeriod))->SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace MultiplayerGames::FrogsCommon
