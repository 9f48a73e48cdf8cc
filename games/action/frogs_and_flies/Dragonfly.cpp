/*
 * Feeds the pond with pooled dragonflies and steers each one until a tongue catches it. The
 * generator's Generate places one copy beyond an edge and schedules its own next run. A Dragonfly
 * draws destinations on a timer while Update flies and turns it towards the latest. Catch passes
 * the reward to FrogsAndFliesLM, and enabling the copy again makes it catchable once more.
 */
#include "games/action/frogs_and_flies/Dragonfly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/action/common/FrogsPond.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/Supporter.h"
#include "games/action/frogs_and_flies/FrogsAndFliesLM.h"
#include "games/action/frogs_and_flies/rules/FrogsAndFliesRules.h"
#include "hub/effects/Effects.h"

namespace MultiplayerGames::FrogsAndFlies {

void DragonflyGenerator::Start() {
    // The pool keys and the view size have to be ready before the first Generate, which reads
    // both.
    keys = FrogsCommon::PoolEach(flies, transform(), kCopies);
    std::tie(cw, ch) = Orvex::Supporter::GetCameraOrthographicSize();
    Generate();
}

void DragonflyGenerator::OnDestroy() {
    if (next_) Orvex::LWatcher::StopLocalCoroutine(next_);
}

void DragonflyGenerator::Generate() {
    // With fewer than two kinds nothing is spawned, yet the next run is still scheduled below.
    if (keys.size() >= 2) {
        const std::string& key = Orvex::Supporter::RandomBool(kSecondKindChance) ? keys[1] : keys[0];
        if (engine::GameObject* go = Orvex::ObjectPooler::GetNextGameObject(key)) {
            // Activation runs OnEnable, which clears `caught`; without it a reused copy would
            // score nothing.
            go->SetActive(true);
            // a catch left it under a tongue
            go->transform()->SetParent(nullptr, true);
            // Being swallowed shrank it to scale 0, so a reused copy would otherwise be invisible.
            go->transform()->SetLocalScale({1, 1, 1});
            const float side = Orvex::Supporter::RandomBool(0.5f) ? 1.f : -1.f;
            // One unit outside the view: a width of 9 gives x at -5.5 or 5.5.
            go->transform()->SetPosition({side * (cw / 2 + 1), engine::Random::Range(-ch / 2, ch / 2), 0});
        }
    }
    engine::Ref<DragonflyGenerator> self(this);
    next_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->Generate();
    }, FrogsCommon::SpawnWait(minRate, maxRate));
}

void Dragonfly::Start() {
    std::tie(cw, ch) = Orvex::Supporter::GetCameraOrthographicSize();
    engine::Ref<Dragonfly> self(this);
    picks_ = Orvex::LWatcher::RunMeEveryNSeconds([self] {
        if (self) self->PickDestination();
    }, engine::Random::Range(kMinNewDestination, kMaxNewDestination), true);
}

void Dragonfly::OnDestroy() {
    if (picks_) Orvex::LWatcher::StopLocalCoroutine(picks_);
}

void Dragonfly::PickDestination() {
    const engine::Vector3 p{engine::Random::Range(-kSpread * cw, kSpread * cw), engine::Random::Range(-kSpread * ch, kSpread * ch), 0};
    // A refused point is not redrawn: the old destination stays until the next draw, and the
    // heading is refreshed from the current position.
    if (AcceptsDestination(p, f1P, f2P)) destPos = p;
    destDir = engine::Quaternion::Euler({0, 0, GameSupporter::ZRotate(destPos - transform()->position(), 0)});
}

void Dragonfly::Update() {
    const float dt = engine::Time::deltaTime;
    engine::Transform* t = transform();
    const engine::Vector3 to = destPos - t->position();
    // Stops within one step of the goal instead of overshooting and jittering: at speed 1 and dt
    // 0.02 it rests once closer than 0.02. The second test avoids normalizing a zero vector.
    if (to.magnitude() >= posSpeed * dt && to.magnitude() > 0) t->SetPosition(t->position() + to.normalized() * (posSpeed * dt));
    t->SetRotation(engine::Quaternion::Lerp(t->rotation(), destDir, kTurnRate * dt));
}

void Dragonfly::Catch(bool isPlayer2) {
    if (caught) return;
    caught = true;
    if (FrogsAndFliesLM* lm = FrogsAndFliesLM::instance.get()) lm->IncreaseScore(isPlayer2, reward);
}

}  // namespace MultiplayerGames::FrogsAndFlies
