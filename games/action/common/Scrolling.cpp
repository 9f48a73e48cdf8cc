/*
 * Drifts a container along its negative right axis and feeds it pooled stars. StarSlider measures
 * its band, fills the pool, scatters the first stars and then starts a repeating job that runs
 * until the object is destroyed.
 */
#include "games/action/common/Scrolling.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"

namespace MultiplayerGames::Scrolling {

void Slider::Update() { transform()->SetPosition(transform()->position() - transform()->right() * speed * engine::Time::deltaTime); }

void StarSlider::Start() {
    engine::Transform* t = transform();
    if (t->childCount() < 2) {
        engine::Log::Error("StarSlider: the starfield needs its two markers");
        return;
    }
    // Both positions are read before the markers are destroyed. Only the heights are sorted, so
    // the first child must be the left marker and the second the right one.
    const engine::Vector3 a = t->GetChild(0)->position(), b = t->GetChild(1)->position();
    minx = a.x;
    maxx = b.x;
    miny = std::min(a.y, b.y);
    maxy = std::max(a.y, b.y);
    engine::Destroy(t->GetChild(1)->gameObject());
    engine::Destroy(t->GetChild(0)->gameObject());
    if (!slider) slider = t;
    poolingKey = Orvex::ObjectPooler::PoolUnderCustomTransform(Orvex::PoolTemplate(star), slider.get(), kPooled);
    for (int i = 0; i < kScattered; ++i) PlaceAStar(engine::Random::Range(minx, maxx), engine::Random::Range(miny, maxy));
    // The repeating job outlives this call, so it holds a checked reference rather than a bare
    // `this`.
    engine::Ref<StarSlider> self(this);
    repeat_ = Orvex::LWatcher::RunMeEveryNSeconds([self] {
        if (!self) return;
        const int n = engine::Random::RangeInclusive(1, 2);
        for (int i = 0; i < n; ++i) self->PlaceAStar(self->maxx, engine::Random::Range(self->miny, self->maxy));
    }, kEvery, true);
}

void StarSlider::OnDestroy() {
    if (repeat_) Orvex::LWatcher::StopLocalCoroutine(repeat_);
}

void StarSlider::PlaceAStar(float x, float y) {
    // The key stays empty when the markers were missing, and then no star is placed.
    if (poolingKey.empty()) return;
    engine::GameObject* s = Orvex::ObjectPooler::GetNextGameObject(poolingKey);
    if (!s) return;
    // Only x and y are set; the star keeps its own depth.
    s->transform()->SetPosition({x, y, s->transform()->position().z});
    s->SetActive(true);
    ++placed;
}

}  // namespace MultiplayerGames::Scrolling
