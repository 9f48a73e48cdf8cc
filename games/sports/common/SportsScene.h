#pragma once
// What the sports duels' scenes and players share: a plain world rectangle (tables, rinks, walls
// and lines are built of them), walls, a walled goal end and the pointers a person's bat or
// mallet follows.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Sports {

// A rectangle picture `size` units (width, height) at the world point `at`, under `parent`, drawn
// at sorting order `order`; its picture is named `picture`.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::Color color, int order, const std::string& picture);

// A block that balls and pucks bounce off: a box collider of its size, with `bounce`.
engine::GameObject* Wall(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                         float bounce, engine::Color color, int order, const std::string& picture);

// A ball's body on `go`: no gravity, continuous collisions so that a fast ball passes through
// nothing, slowed by `drag`, with a circle collider of `radius` of `material`.
engine::Rigidbody2D* BallBody(engine::GameObject* go, float radius, float drag, engine::PhysicsMaterial2D material);

// Blocks and walls of one game, their pictures named `prefix` + their names.
struct Pictures {
    std::string prefix;
    engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                              engine::Color color, int order) const;
    engine::GameObject* Wall(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                             float bounce, engine::Color color, int order) const;
};

// The top or bottom end of a walled field `halfWidth` x `halfHeight` about the origin: the end
// wall either side of the goal's mouth and, behind the mouth, a slot whose walls take the ball's
// speed, so that a ball that goes in stays in. Pieces are named "<Top|Bottom><piece>", their
// pictures `picturePrefix` + that name.
struct GoalEndSpec {
    float halfWidth = 0, halfHeight = 0, wallThickness = 0;
    float goalHalfWidth = 0, slotDepth = 0;
    float wallBounce = 0;
    engine::Color wallColor, slotColor;
    int wallOrder = 0, slotOrder = 0;
    std::string picturePrefix;
};
// Returns the slot's trigger, tagged "Goal" and named `goalName`.
engine::GameObject* GoalEnd(engine::Transform* parent, bool top, const std::string& goalName, const GoalEndSpec& spec);

// Calls `point` with every touch's screen point, in order; with no touch, with the mouse's while
// its left button is held. Whether there was any.
bool ForEachPointer(const std::function<void(engine::Vector2)>& point);

}  // namespace MultiplayerGames::Sports
