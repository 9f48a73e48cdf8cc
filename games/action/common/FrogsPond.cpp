/*
 * Helpers for a pond scene: filling the dragonfly pools, drawing the pause before the next spawn,
 * and making plain child nodes.
 */
#include "games/action/common/FrogsPond.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/pooling/ObjectPooler.h"

namespace MultiplayerGames::FrogsCommon {

std::vector<std::string> PoolEach(const std::vector<engine::Prefab>& templates, engine::Transform* holder, int count) {
    std::vector<Orvex::PoolTemplate> all(templates.begin(), templates.end());
    // The pooler takes a list of its own template type, hence the copy.
    if (auto made = Orvex::ObjectPooler::PoolUnderCustomTransform(&all, holder, count)) return *made;
    return {};
}

float SpawnWait(float minRate, float maxRate) {
    // the rates are spawns per second: the wait lies between their inverses
    const float a = minRate > 0 ? 1 / minRate : 1, b = maxRate > 0 ? 1 / maxRate : 1;
    // Inverting swaps the order, so the bounds are sorted again: rates 0.5 and 2 give waits from
    // 0.5 to 2 s. A rate of zero or less counts as a 1 s bound.
    return engine::Random::Range(std::min(a, b), std::max(a, b));
}

engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

}  // namespace MultiplayerGames::FrogsCommon
