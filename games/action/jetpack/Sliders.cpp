/*
 * Spawns coin groups and obstacles on random timers. Each line's Start reads its band from two
 * markers, fills its pools and books the first spawn; every spawn then leads to the next until
 * OnDestroy stops the pending timer. Spawned objects are pooled under `slider`, so they move with
 * that container.
 */
#include "games/action/jetpack/Sliders.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "games/action/jetpack/JetpackLM.h"
#include "games/action/jetpack/SceneValues.h"
#include "games/action/jetpack/rules/JetpackRules.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Jetpack {

bool ReadMarkers(engine::Transform* line, float& x, float& miny, float& maxy) {
    if (line->childCount() < 2) {
        engine::Log::Error("Jetpack: the spawn line '" + line->gameObject()->name() + "' needs its two markers");
        return false;
    }
    // World positions, read before the markers go. Only the second marker's x counts, and the
    // heights may come in either order: 3.8 and 1 give a band from 1 to 3.8.
    const engine::Vector3 a = line->GetChild(0)->position(), b = line->GetChild(1)->position();
    x = b.x;
    miny = std::min(a.y, b.y);
    maxy = std::max(a.y, b.y);
    // The higher index goes first, so index 0 still names the other marker even if removal takes
    // effect at once.
    engine::Destroy(line->GetChild(1)->gameObject());
    engine::Destroy(line->GetChild(0)->gameObject());
    return true;
}

void CoinSlider::Start() {
    // A line without markers never books a timer, so it stays idle.
    if (!ReadMarkers(transform(), x, miny, maxy)) return;
    poolingKey = Orvex::ObjectPooler::PoolUnderCustomTransform(Orvex::PoolTemplate(coin), slider.get(), kCopies);
    // Scales the waits between coin groups, the first included: 0.5 would turn 1 to 4 s into 0.5
    // to 2 s.
    multiplier = SpawnMultiplier(allowCheating, GameManager::levelMode);
    ScheduleNext(kFirstCoinsMin, kFirstCoinsMax);
}

void CoinSlider::OnDestroy() {
    if (next_) Orvex::LWatcher::StopLocalCoroutine(next_);
}

void CoinSlider::ScheduleNext(float minWait, float maxWait) {
    engine::Ref<CoinSlider> self(this);
    next_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->PlaceCoin();
    }, engine::Random::Range(minWait, maxWait) * multiplier);
}

// Lays one group in a straight line from a random height, then books the next group itself, so an
// extra call from elsewhere would start a second chain of timers.
void CoinSlider::PlaceCoin() {
    engine::Vector3 at{x, engine::Random::Range(miny, maxy), 0};
    const float u = engine::Random::Range(-1.f, 1.f), v = engine::Random::Range(-1.f, 0.f);
    const engine::Vector3 direction = CoinDirection(u, v);
    const int count = engine::Random::RangeInclusive(kGroupMin, kGroupMax);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* c = poolingKey.empty() ? nullptr : Orvex::ObjectPooler::GetNextGameObject(poolingKey);
        // When the pool gives nothing the group is cut short, but it still counts and the next one
        // is still booked.
        if (!c) break;
        c->SetActive(true);
        c->transform()->SetPosition(at);
        // Stepped after placing, so the first coin sits on the spawn line itself.
        at = at + direction * kCoinSpacing;
    }
    ++groups;
    ScheduleNext(kCoinsMin, kCoinsMax);
}

void ObstacleSlider::Start() {
    if (!ReadMarkers(transform(), x, miny, maxy)) return;
    poolingKeys.clear();
    // One pool per prefab, so each kind is equally likely however many copies are in use.
    for (const engine::Prefab& p : obstacles)
        poolingKeys.push_back(Orvex::ObjectPooler::PoolUnderCustomTransform(Orvex::PoolTemplate(p), slider.get(), kCopies));
    ScheduleNext(kFirstObstacleMin, kFirstObstacleMax);
}

void ObstacleSlider::OnDestroy() {
    if (next_) Orvex::LWatcher::StopLocalCoroutine(next_);
}

void ObstacleSlider::ScheduleNext(float minWait, float maxWait) {
    engine::Ref<ObstacleSlider> self(this);
    // The timer books its successor, not PlaceAnObstacle, so a direct call places one extra
    // obstacle without disturbing the rhythm.
    next_ = Orvex::LWatcher::Schedule([self] {
        if (!self) return;
        self->PlaceAnObstacle();
        self->ScheduleNext(kObstacleMin, kObstacleMax);
    }, engine::Random::Range(minWait, maxWait));
}

engine::GameObject* ObstacleSlider::PlaceAnObstacle() {
    if (poolingKeys.empty()) return nullptr;
    // The upper bound is left out of the draw, so the index stays inside the list.
    const std::string& key = poolingKeys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(poolingKeys.size())))];
    engine::GameObject* o = Orvex::ObjectPooler::GetNextGameObject(key);
    if (!o) return nullptr;
    o->SetActive(true);
    o->transform()->SetPosition({x, engine::Random::Range(miny, maxy), 0});
    ++placed;
    // Comes after the obstacle is positioned, because the sign takes its height from there.
    if (alert && AlertSystem::instance) AlertSystem::instance->AlertAt(o->transform()->position());
    return o;
}

}  // namespace MultiplayerGames::Jetpack
