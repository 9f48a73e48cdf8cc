/*
 * Drives the obstacles with tweens: three start an endless motion in Start and need no per-frame
 * code, while the plank waits for a player's collision, shakes, and gets a physics body from Fall
 * when the shake ends.
 */
#include "games/reflex/common/ChickenObstacles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace MultiplayerGames {

void GroundFinishChickenGame::Start() {
    // The callback can run after the component is gone, so it holds a checked reference instead of
    // `this`.
    engine::Ref<GroundFinishChickenGame> self(this);
    // the first leg eases as tweens do by default; then a steady to and fro
    engine::DOLocalMoveX(transform(), endPosX, kLegTime)->OnComplete([self] {
        if (!self) return;
        engine::DOLocalMoveX(self->transform(), self->startPosX, kLegTime)->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Yoyo);
    });
}

void TrapChickenGame::Start() {
    // FastBeyond360 keeps the full turn; taken as a shortest rotation, 360 degrees would be no
    // movement.
    engine::DOLocalRotate(transform(), {0, 0, 360}, 1, engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Restart);
}

void WaveChickenGame::Start() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    // maxY is the anchored y to reach, not an offset from the starting height.
    engine::DOAnchorPosY(rt, maxY, duration)->SetEase(engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo);
}

void WoodChickenGame::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (!c.gameObject || !c.gameObject->CompareTag("Player")) return;
    // the picture shakes, the collider stays where it is until the plank falls
    engine::Transform* shaken = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    const float from = shaken->localPosition().y;
    engine::Ref<WoodChickenGame> self(this);
    tween = engine::DOLocalMoveY(shaken, from + kLift, isGameScreamChicken ? 0.1f : 0.2f)
                ->SetEase(engine::Ease::Linear)
                ->SetLoops(kHalfCycles, engine::LoopType::Yoyo)
                ->OnComplete([self] {
                    if (self) self->Fall();
                });
}

void WoodChickenGame::Fall() {
    if (tween) tween->Kill();
    if (GetComponent<engine::Rigidbody2D>()) return;
    auto* rb = gameObject()->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(isGameScreamChicken ? 0.2f : 0.1f);
    if (isGameScreamChicken) rb->SetFreezeRotation(true);
}

}  // namespace MultiplayerGames
