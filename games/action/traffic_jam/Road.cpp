/*
 * Keeps the road moving past the cars with two independent components. Each slides its own object
 * to the right and places pooled children under it, so one move per frame carries them all.
 * CommuterManager adds traffic on a timer that re-arms itself, while StripeGenerator checks every
 * frame whether the left end needs more stripes.
 */
#include "games/action/traffic_jam/Road.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/Supporter.h"
#include "games/action/traffic_jam/SceneValues.h"
#include "games/action/traffic_jam/rules/TrafficJamRules.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::TrafficJam {

namespace {
constexpr int kMostStripesAFrame = 50;
// Gain per second and ceiling: a road starting at speed 2 reaches 3 after four seconds.
constexpr float kStripeSpeedUp = 0.25f, kStripeTopSpeed = 10;
constexpr float kBeyondLeft = 2;
constexpr float kDrawMin = 1.5f, kDrawMax = 4;
}  // namespace

void CommuterManager::Start() {
    std::tie(cw, ch) = Orvex::Supporter::GetCameraOrthographicSize();
    // Start fills keys before the first Generate, which picks from them.
    keys.clear();
    for (const engine::Prefab& c : commuters) keys.push_back(Orvex::ObjectPooler::PoolUnderCustomTransform(Orvex::PoolTemplate(c), transform(), kCommuterCopies));
    Generate();
}

void CommuterManager::OnDestroy() {
    if (next_) Orvex::LWatcher::StopLocalCoroutine(next_);
}

void CommuterManager::Update() {
    transform()->SetPosition(transform()->position() + engine::Vector3{speed * engine::Time::deltaTime, 0, 0});
}

void CommuterManager::Generate() {
    engine::Ref<CommuterManager> self(this);
    const auto again = [self] {
        if (self) self->Generate();
    };
    if (!GameManager::IsPlaying()) {
        // Before play the timer only polls, every minT, and places nothing.
        next_ = Orvex::LWatcher::Schedule(again, minT);
        return;
    }
    if (!keys.empty()) {
        const std::string& key = keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
        // With no object from the pool this turn is skipped, but the next is still scheduled
        // below.
        if (engine::GameObject* c = Orvex::ObjectPooler::GetNextGameObject(key)) {
            const bool vsComputer = GameManager::levelMode == LevelMode::VS_COMPUTER;
            const float top = CommuterTop(vsComputer, ch, engine::Random::Range(kDrawMin, kDrawMax));
            c->SetActive(true);
            // A world position, so commuters enter at the same x however far the parent has slid.
            c->transform()->SetPosition({kCommuterX, engine::Random::Range(-ch / 4, top), 0});
            ++entered;
        }
    }
    next_ = Orvex::LWatcher::Schedule(again, engine::Random::Range(minT, maxT));
}

void StripeGenerator::Start() {
    std::tie(cw, ch) = Orvex::Supporter::GetCameraOrthographicSize();
    pooled = StripePool(cw, distance);
    Orvex::ObjectPooler::PoolUnderCustomTransform(Orvex::PoolTemplate(stripe), kStripePool, transform(), pooled);
    if (engine::GameObject* first = Orvex::ObjectPooler::GetNextGameObject(kStripePool)) {
        first->SetActive(true);
        // The first stripe lies on the right edge; last always names the leftmost one, from which
        // Generate continues.
        first->transform()->SetPosition({cw / 2, 0, 0});
        last = first->transform();
    }
}

void StripeGenerator::Update() {
    if (!generating) return;
    const float dt = engine::Time::deltaTime;
    transform()->SetPosition(transform()->position() + engine::Vector3{initialSpeed * dt, 0, 0});
    initialSpeed = std::min(initialSpeed + kStripeSpeedUp * dt, kStripeTopSpeed);
    Generate();
}

int StripeGenerator::Generate() {
    int placed = 0;
    // Fills until the next stripe would lie 2 or more past the left edge. With cw 20 and distance
    // 3, a first stripe at 10 is followed by seven, from 7 down to -11; -14 is too far.
    while (last && last->position().x - distance > -cw / 2 - kBeyondLeft) {
        engine::GameObject* next = Orvex::ObjectPooler::GetNextGameObject(kStripePool);
        if (!next) break;
        next->SetActive(true);
        next->transform()->SetPosition({last->position().x - distance, 0, 0});
        last = next->transform();
        // a fill that never ends (a spacing too small for the road) stops the stripes for good
        if (++placed >= kMostStripesAFrame) {
            // This also halts the sliding, since Update returns early once the flag is off.
            generating = false;
            break;
        }
    }
    return placed;
}

}  // namespace MultiplayerGames::TrafficJam
