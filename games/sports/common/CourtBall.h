#pragma once
// What the court games' balls share (pickleball, beach volleyball): a ball flown by its transform
// with a trigger that meets the figures, a trail whose width shows the flight's height, and the
// short-lived mark each stroke and landing leaves.
#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/effects/LineRenderer.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Sports {

struct TrailLook {
    float time = 0.25f;
    float width = 0.25f;
    engine::Color color;  // fades to clear along the trail
    int order = 0;
};
// The ball's body on `go`: kinematic, since its transform flies it, with a trigger circle of
// `radius`; and its trail.
engine::TrailRenderer* CourtBallBody(engine::GameObject* go, float radius, const TrailLook& trail);

// The trail's width multiplier from `from` to `to` over `duration` scaled seconds, then `to`.
engine::Routine TrailWidth(engine::Ref<engine::TrailRenderer> trail, float duration, float from, float to);

// The ball's running flight animations: its two scale tweens and its trail-width routine.
struct FlightTweens {
    engine::TweenPtr* scaleup;
    engine::TweenPtr* scaledown;
    engine::Coroutine* changeTrailSize;
    void Clear(engine::Component* owner) const;
    // Starts a new trail-width routine in place of the running one.
    void RestartTrail(engine::Component* owner, engine::Routine routine) const;
};

// One frame of a straight flight at `speed` toward `target` from the stroke's point `from`,
// counting the distance and time flown; the frame that first passes half the distance stores the
// time taken and says so (the ball then starts to fall).
struct FlightClock {
    float* distanceTraveled;
    float* timeToHalfDistance;
    float* timeToHalfDistances;
    bool* hasCalledOnce;
    bool Step(engine::Transform* ball, engine::Vector2 target, engine::Vector3 from, float speed) const;
};

// A copy of `mark` at `at`, its y moved by up to `jitter`, removed `lifetime` real seconds later
// (unless `owner` ends first, with the scene).
void ShowMark(engine::Component* owner, const engine::Prefab& mark, engine::Vector3 at, float jitter, float lifetime);

}  // namespace MultiplayerGames::Sports
