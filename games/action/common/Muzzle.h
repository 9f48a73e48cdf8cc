#pragma once
// A shot out of a gun's muzzle: the next copy of a pool placed at the muzzle, switched on, and
// sent along the line from the gun through the muzzle.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Shots {

// The copy sent, or nothing when the pool has none (or no muzzle is given).
engine::GameObject* FireFromMuzzle(const std::string& pool, const engine::Transform* gun, const engine::Transform* muzzle, float speed);

}  // namespace MultiplayerGames::Shots
