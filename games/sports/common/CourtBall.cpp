/*
 * Shared pieces for balls that fly by script rather than by physics forces. CourtBallBody fits the
 * body and trail, FlightClock moves the ball and reports the middle of its flight, and
 * FlightTweens replaces or stops the effects running on it. The clock and the tweens work through
 * pointers to state kept elsewhere, which is why const methods can change it.
 */
#include "games/sports/common/CourtBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/scheduling/Commons.h"

namespace MultiplayerGames::Sports {

engine::TrailRenderer* CourtBallBody(engine::GameObject* go, float radius, const TrailLook& look) {
    // A kinematic body with a trigger collider reports overlaps but is not pushed by them, so the
    // script alone decides the path.
    engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(true);
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = look.time;
    trail->startWidth = look.width;
    trail->startColor = look.color;
    // Same colour with alpha 0, so the tail fades out without changing its tint.
    trail->endColor = {look.color.r, look.color.g, look.color.b, 0};
    trail->sortingOrder = look.order;
    return trail;
}

engine::Routine TrailWidth(engine::Ref<engine::TrailRenderer> trail, float duration, float from, float to) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Fetched anew each frame, as the trail may be destroyed while the routine waits. From 1
        // to 2 over 0.5 s, the multiplier is 1.5 at 0.25 s.
        if (engine::TrailRenderer* t = trail.get()) t->widthMultiplier = from + engine::Mathf::Clamp01(elapsed / duration) * (to - from);
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    // The loop ends before the full value is set, so it is set here; a duration of 0 comes
    // straight to this line.
    if (engine::TrailRenderer* t = trail.get()) t->widthMultiplier = to;
}

// Kills both scale tweens and the trail routine and empties their slots, so calling it again does
// nothing.
void FlightTweens::Clear(engine::Component* owner) const {
    for (engine::TweenPtr* t : {scaleup, scaledown}) {
        if (*t) (*t)->Kill();
        *t = nullptr;
    }
    if (*changeTrailSize) owner->StopCoroutine(*changeTrailSize);
    *changeTrailSize = nullptr;
}

void FlightTweens::RestartTrail(engine::Component* owner, engine::Routine routine) const {
    // The old routine has to stop first, or two would set the trail's width in turn.
    if (*changeTrailSize) owner->StopCoroutine(*changeTrailSize);
    *changeTrailSize = owner->StartCoroutine(std::move(routine));
}

bool FlightClock::Step(engine::Transform* ball, engine::Vector2 target, engine::Vector3 from, float speed) const {
    const float dt = engine::Time::deltaTime;
    const engine::Vector3 p = ball->position();
    const engine::Vector2 at = engine::Vector2::MoveTowards({p.x, p.y}, target, speed * dt);
    ball->SetPosition({at.x, at.y, 0});
    *distanceTraveled += speed * dt;
    *timeToHalfDistance += dt;
    // True just once a flight, at the first step to reach half the way. For a path of 4 at speed 8
    // with 0.1 s frames the distance runs 0.8, 1.6, 2.4, so the third step reports, with 0.3 s
    // kept. Nothing here resets the counters, so a new flight needs them cleared.
    if (*hasCalledOnce || *distanceTraveled < (target - engine::Vector2{from.x, from.y}).magnitude() / 2) return false;
    *timeToHalfDistances = *timeToHalfDistance;
    *hasCalledOnce = true;
    return true;
}

void ShowMark(engine::Component* owner, const engine::Prefab& mark, engine::Vector3 at, float jitter, float lifetime) {
    if (!owner || !mark) return;
    engine::GameObject* go = engine::Instantiate(mark, {at.x, at.y + engine::Random::Range(-jitter, jitter), at.z},
                                                 engine::Quaternion::identity());
    if (!go) return;
    engine::Ref<engine::GameObject> ref(go);
    Orvex::Commons::SetTimeout(owner, [ref] {
        // The mark may already be gone when the timeout fires, hence the check.
        if (ref) engine::Destroy(ref);
    }, lifetime);
}

}  // namespace MultiplayerGames::Sports
