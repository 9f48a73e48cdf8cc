#pragma once
// What the two frog ponds share besides their ripples: the dragonflies' pools and the wait
// between two of them, and the scene builders' plain child nodes.
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::FrogsCommon {

// Pools `count` copies of each template under `holder`; the pools' keys in template order (none
// when pooling failed).
std::vector<std::string> PoolEach(const std::vector<engine::Prefab>& templates, engine::Transform* holder, int count);
// Seconds until the next spawn at a rate drawn between `minRate` and `maxRate` spawns a second.
float SpawnWait(float minRate, float maxRate);
// A node named `name` under `parent` at the local position `at`.
engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vector3 at = {});

}  // namespace MultiplayerGames::FrogsCommon
