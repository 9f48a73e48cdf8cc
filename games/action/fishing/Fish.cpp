/*
 * Moves the fish and feeds them into the pond. FishManager pools the fish prefabs and places a
 * copy at an edge on its timer; FishController wanders until its trigger meets a bait it bites,
 * then trails that bait. The bite also queues the fish on the HookController, which calls
 * ScaleDown when the line lands, and the copy is switched off for later use.
 */
#include "games/action/fishing/Fish.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tweening.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/CommonExtension.h"
#include "framework/utils/Supporter.h"
#include "games/action/fishing/HookController.h"
#include "games/action/fishing/SceneValues.h"
#include "games/action/fishing/rules/FishingRules.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Fishing {

void FishController::Start() {
    engine::Ref<FishController> self(this);
    wander_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->Wander();
    }, engine::Random::Range(kMinWander, kMaxWander));
    delta = {engine::Random::Range(-0.2f, 0.2f), engine::Random::Range(-0.2f, 0.2f), 0};
}

void FishController::OnDestroy() {
    if (wander_) Orvex::LWatcher::StopLocalCoroutine(wander_);
}

// Each call books the next one, so wander_ holds the pending timer for OnDestroy to stop. With the
// default rSpeed of 3, w turns the fish 3 degrees a second one way or the other.
void FishController::Wander() {
    pSpeed = engine::Random::Range(0.05f, 0.3f);
    w = Orvex::Supporter::RandomSet(-1.f, 1.f);
    // the pace keeps changing while the fish waits in its pool
    engine::Ref<FishController> self(this);
    wander_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->Wander();
    }, engine::Random::Range(kMinWander, kMaxWander));
}

void FishController::Update() {
    const float dt = engine::Time::deltaTime;
    engine::Transform* t = transform();
    if (!target) {
        t->SetEulerAngles({0, 0, t->eulerAngles().z + rSpeed * dt * w});
        t->SetPosition(t->position() + t->up() * (pSpeed * dt));
        return;
    }
    const engine::Vector3 bait = target->position();
    if (bait == t->position()) return;
    const float wanted = GameSupporter::ZRotate(bait - t->position(), t->eulerAngles().z);
    t->SetRotation(engine::Quaternion::Lerp(t->rotation(), engine::Quaternion::Euler({0, 0, wanted}), kFollow * dt));
    // The fish closes in on a point delta off the bait, so several on one bait spread out. At 60
    // frames a second it covers 5% of the gap a frame; the clamp keeps a frame over 1/3 s from
    // overshooting.
    t->SetPosition(engine::Vector3::Lerp(t->position(), bait - delta, std::clamp(kFollow * dt, 0.f, 1.f)));
}

void FishController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(kBaitTag)) return;
    // HookController::Hook parents the bait to its baitHook, so the controller is looked for two
    // levels up; a bait already let go has no parent and is ignored.
    engine::Transform* baitHook = other->transform()->parent();
    engine::Transform* hookObject = baitHook ? baitHook->parent() : nullptr;
    HookController* hook = hookObject ? hookObject->GetComponent<HookController>() : nullptr;
    if (!hook || !Bites(myBaitIndex, hook->baitIndex, enqueued)) return;
    enqueued = true;
    hook->EnqueueMe(this);
    target = other->transform();
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(other->transform()->position(), -1);
}

void FishController::ScaleDown() {
    // Cleared first, else Update would keep pulling the fish along with the bait as it shrinks.
    target = nullptr;
    engine::Ref<engine::GameObject> go(gameObject());
    engine::DOScale(transform(), 0.f, kScaleDownTime)->OnComplete([go] {
        if (!go) return;
        go->SetActive(false);
        // The copy goes back to full size once hidden, or its next use would start at scale 0.
        go->transform()->SetLocalScale({1, 1, 1});
    });
}

void FishManager::Start() {
    std::vector<Orvex::PoolTemplate> templates(fish.begin(), fish.end());
    if (auto made = Orvex::ObjectPooler::PoolWithinScene(&templates, kCopies)) keys = *made;
    std::tie(cw, ch) = Orvex::Supporter::GetCameraOrthographicSize();
    engine::Ref<FishManager> self(this);
    spawns_ = Orvex::LWatcher::RunMeEveryNSeconds([self] {
        if (self) self->GenerateFish();
    }, kEvery, true);
}

void FishManager::OnDestroy() {
    if (spawns_) Orvex::LWatcher::StopLocalCoroutine(spawns_);
}

void FishManager::GenerateFish() {
    if (!GameManager::IsPlaying() || keys.empty()) return;
    engine::GameObject* go = Orvex::ObjectPooler::GetNextGameObject(Orvex::CommonExtension::RandomItem(keys));
    if (!go) return;
    go->SetActive(true);
    // from either edge, facing into the pond
    const bool right = Orvex::Supporter::RandomBool(0.5f);
    // One unit beyond the edge: a view 9 wide and 16 high gives x of 5.5 or -5.5 and y within 5.6
    // of the middle. Fish swim along their up axis, so 90 degrees sends one from the right edge
    // leftwards.
    go->transform()->SetPosition({(right ? 1.f : -1.f) * (cw / 2 + 1), engine::Random::Range(-kSpread * ch, kSpread * ch), 0});
    go->transform()->SetEulerAngles({0, 0, right ? 90.f : -90.f});
}

}  // namespace MultiplayerGames::Fishing
