#pragma once
// What the sports duels' scenes and players share: a plain world rectangle (tables, rinks, walls
// and lines are built of them) and the pointers a person's bat or mallet follows.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Sports {

// A rectangle picture `size` units (width, height) at the world point `at`, under `parent`, drawn
// at sorting order `order`; its picture is named `picture`.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::Color color, int order, const std::string& picture);

// Calls `point` with every touch's screen point, in order; with no touch, with the mouse's while
// its left button is held.
void ForEachPointer(const std::function<void(engine::Vector2)>& point);

}  // namespace MultiplayerGames::Sports
