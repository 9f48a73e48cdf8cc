/*
 * Shows dragonflies from a pool. Generate takes one copy, places it, sets a timer to hide it and
 * then schedules its own next run, so a single chain of timers drives the spawning. Each dragonfly
 * picks a new heading on a repeating timer and turns toward it frame by frame. The timers hold
 * Refs that are tested before use, since the object may be gone when they fire.
 */
#include "games/action/frogs_fight/Dragonfly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/action/common/FrogsPond.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/CommonExtension.h"
#include "framework/utils/Supporter.h"
#include "hub/effects/Effects.h"

namespace MultiplayerGames::FrogsFight {

void DragonflyGenerator::Start() {
    // Generate reads the pool keys and the camera's size, so both are set before its first call.
    keys = FrogsCommon::PoolEach(flies, transform(), kCopies);
    std::tie(cw, ch) = Orvex::Supporter::GetCameraOrthographicSize();
    Generate();
}

void DragonflyGenerator::OnDestroy() {
    if (next_) Orvex::LWatcher::StopLocalCoroutine(next_);
}

void DragonflyGenerator::Generate() {
    if (!keys.empty()) {
        if (engine::GameObject* go = Orvex::ObjectPooler::GetNextGameObject(Orvex::CommonExtension::RandomItem(keys))) {
            go->SetActive(true);
            go->transform()->SetPosition({engine::Random::Range(-cw / 2, cw / 2), engine::Random::Range(-ch / 2, ch / 2), 0});
            go->transform()->SetLocalScale({1, 1, 1});
            engine::Ref<Dragonfly> fly(go->GetComponent<Dragonfly>());
            Orvex::LWatcher::Schedule([fly] {
                if (fly) fly->Deactivate();
            }, engine::Random::Range(minLifeTime, maxLifeTime));
        }
    }
    // This stands outside the checks above, so the chain goes on even when there are no keys or
    // the pool gives no copy.
    engine::Ref<DragonflyGenerator> self(this);
    next_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->Generate();
    }, FrogsCommon::SpawnWait(minRate, maxRate));
}

void Dragonfly::Start() {
    engine::Ref<Dragonfly> self(this);
    turns_ = Orvex::LWatcher::RunMeEveryNSeconds([self] {
        if (!self) return;
        engine::Vector3 d{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f), 0};
        // A draw of almost no length becomes the zero vector instead of being divided by that
        // length.
        d = d.magnitude() < 0.00001f ? engine::Vector3{} : d.normalized();
        self->destDir = engine::Quaternion::Euler({0, 0, GameSupporter::ZRotate(d, 0)});
    }, engine::Random::Range(kMinTurnEvery, kMaxTurnEvery), true);
}

void Dragonfly::Update() {
    // Each frame covers deltaTime's share of the turn still left, so the turn slows toward its
    // end: at 60 frames a second about 37% remains after one second.
    transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), destDir, engine::Time::deltaTime));
}

void Dragonfly::OnDestroy() {
    if (turns_) Orvex::LWatcher::StopLocalCoroutine(turns_);
}

void Dragonfly::Deactivate() { gameObject()->SetActive(false); }

}  // namespace MultiplayerGames::FrogsFight
