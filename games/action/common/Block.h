#pragma once
// The plain rectangles the action duels lay their courts out with: floors, walls, lines.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Arena {

// "name" under `parent`, centred at world `at`, `size` units across, in `color` at sorting order
// `order`; the picture is cached under `look`. Its scale is the size, so a unit box collider
// added to it covers it.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                          engine::Color color, int order, const std::string& look);

}  // namespace MultiplayerGames::Arena
