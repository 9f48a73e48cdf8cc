/*
 * Lays out each round's targets and tells the level manager when they are used up. Start measures
 * the view and a target's width, which Generate needs for its layout, so it has to run first. An
 * arrow entering a target goes from AimController to the manager's Hit, which adds the point and
 * comes back to HitOne; the last target then asks the manager for the round's end.
 */
#include "games/sports/archery/AimArranger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/base/Contemplator.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/utils/Supporter.h"
#include "games/sports/archery/ArcheryLevelManager.h"
#include "games/sports/archery/rules/ArcheryRules.h"
#include "hub/effects/Effects.h"

namespace MultiplayerGames::Archery {

void AimArranger::Start() {
    Orvex::ObjectPooler::PoolUnderCustomTransform(aim, kPoolName, transform(), kAimPoolSize);
    if (engine::Camera* cam = engine::Camera::main()) wW = Orvex::Supporter::screenAspect() * cam->orthographicSize * 2;
    // The first child with a picture stands for all targets' width, so the pool is set up under
    // this node before the search.
    for (engine::Transform* child : transform()->children())
        if (auto* sr = child->gameObject()->GetComponent<engine::SpriteRenderer>(); sr && sr->sprite) {
            s = sr->sprite->bounds().size().x;
            break;
        }
    if (s <= 0) Orvex::Contemplator::E("Archery: the target has no picture to size it by");
}

void AimArranger::Generate() {
    // The old turn has to stop first, or it would go on turning a node that this round wants
    // upright.
    if (t) t->Kill();
    t = nullptr;
    // Incremental loops each start where the last one ended, so the half turns join into one
    // steady spin.
    if (Orvex::Supporter::RandomBool(kSpinChance))
        t = engine::DORotate(transform(), {0, 0, 180}, kSpinTime)->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Incremental);
    else
        transform()->SetRotation(engine::Quaternion::identity());
    // Targets left over from the last round are hidden before the list forgets them.
    for (const auto& a : aims)
        if (engine::GameObject* go = a.get()) go->SetActive(false);
    aims.clear();
    const TargetLayout layout = DrawLayout(wW, s, {[](float lo, float hi) { return engine::Random::Range(lo, hi); },
                                                  [](int lo, int hi) { return engine::Random::RangeInclusive(lo, hi); }});
    for (engine::Vector2 p : layout.Positions()) {
        engine::GameObject* go = Orvex::ObjectPooler::GetNextGameObject(kPoolName);
        if (!go) continue;
        go->SetActive(true);
        go->transform()->SetPosition({p.x, p.y, 0});
        aims.emplace_back(go);
    }
    // Counts the targets the pool really gave: if 6 are asked for and 5 come, the round ends after
    // 5 hits.
    l = static_cast<int>(aims.size());
}

void AimArranger::HitOne() {
    l -= 1;
    if (l <= 0)
        if (ArcheryLevelManager* lm = ArcheryLevelManager::instance.get()) lm->Reset(kRoundEndDelay);
}

void AimController::OnTriggerEnter2D(engine::Collider2D* other) {
    // A target already hidden by one arrow gives no second point to another.
    if (!other || !gameObject()->activeSelf()) return;
    ArcheryLevelManager* lm = ArcheryLevelManager::instance.get();
    if (other->gameObject()->CompareTag("Player2")) {
        if (lm) lm->Hit(true);
    } else if (other->gameObject()->CompareTag("Player1")) {
        if (lm) lm->Hit(false);
    } else {
        return;
    }
    SelfDestroy();
}

void AimController::SelfDestroy() {
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(transform()->position(), -1);
    // The target is hidden and not destroyed, since it belongs to the pool.
    gameObject()->SetActive(false);
}

}  // namespace MultiplayerGames::Archery
