/*
 * Carries a cloud across the sky by tweening both anchor corners of its rect together, then sets
 * them back and goes again.
 */
#include "games/reflex/strength_test/CloudStrengTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"

namespace MultiplayerGames::StrengthTest {

void CloudStrengTest::HandleMoveToTarget() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    // One duration for both corners keeps them in step, so the cloud holds its width on the way.
    const float d = static_cast<float>(engine::Random::RangeInclusive(kMinPass, kMaxPass));
    engine::Ref<CloudStrengTest> self(this);
    engine::tween::Property(rt, [rt] { return rt->anchorMin(); }, [rt](engine::Vector2 v) { rt->SetAnchorMin(v); }, posMinTarget, d)
        ->OnComplete([self, rt] {
            if (!self) return;
            rt->SetAnchorMin(self->posMinSpawn);
            // Only this corner's completion starts the next pass; starting one from both would
            // double the tweens each time.
            self->HandleMoveToTarget();
        });
    engine::tween::Property(rt, [rt] { return rt->anchorMax(); }, [rt](engine::Vector2 v) { rt->SetAnchorMax(v); }, posMaxTarget, d)
        ->OnComplete([self, rt] {
            if (self) rt->SetAnchorMax(self->posMaxSpawn);
        });
}

}  // namespace MultiplayerGames::StrengthTest
