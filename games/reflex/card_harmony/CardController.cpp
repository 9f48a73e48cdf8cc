/*
 * Animates one card's turns through two stored angles, which Apply combines into the rotation. The
 * tweens hold a checked reference, since the card may be destroyed while they run.
 */
#include "games/reflex/card_harmony/CardController.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace MultiplayerGames::CardHarmony {

// The angles are kept here rather than read back from the rotation, which may come back as an
// equal turn of other angles.
void CardController::Apply() { transform()->SetRotation(engine::Quaternion::Euler(0, yAngle_, zAngle_)); }

void CardController::TurnTo(float z, float seconds) {
    engine::Ref<CardController> self(this);
    const float from = zAngle_;
    engine::DOVirtual::Float(from, z, seconds, [self](float v) {
        if (!self) return;
        self->zAngle_ = v;
        self->Apply();
    })->SetTarget(transform());
}

// Kills the card's running tweens first, including a deal turn, which then stays at the angle it
// had reached. Growing, turning and settling take 0.15 s each and run in sequence, 0.45 s in all.
void CardController::Flip(float y) {
    engine::Transform* t = transform();
    engine::DOKill(t);
    engine::Ref<CardController> self(this);
    engine::DOScale(t, kPopScale, kStepSeconds)->OnComplete([self, y] {
        if (!self) return;
        engine::DOVirtual::Float(self->yAngle_, y, kStepSeconds, [self](float v) {
            if (!self) return;
            self->yAngle_ = v;
            self->Apply();
        })
            ->SetTarget(self->transform())
            ->OnComplete([self] {
                if (self) engine::DOScale(self->transform(), kRestScale, kStepSeconds);
            });
    });
}

}  // namespace MultiplayerGames::CardHarmony
