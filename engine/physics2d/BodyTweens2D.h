#pragma once
// Tweens that move a 2D body through the physics: each update hands the tween's value to
// MovePosition / MoveRotation, so the body travels with a velocity and strikes what it meets
// (a transform tween teleports it and leaves it at rest). Header-only over tween::Property,
// so only code that uses them links engine_tween.
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/DOTween.h"

namespace engine {

inline TweenPtr DOMove(Rigidbody2D* rb, Vector2 to, float duration) {
    return tween::Property(rb, [rb] { return rb->position(); }, [rb](Vector2 p) { rb->MovePosition(p); }, to, duration);
}
inline TweenPtr DOMoveX(Rigidbody2D* rb, float to, float duration) {
    return tween::Property(rb, [rb] { return rb->position().x; }, [rb](float x) { rb->MovePosition({x, rb->position().y}); }, to,
                           duration);
}
inline TweenPtr DOMoveY(Rigidbody2D* rb, float to, float duration) {
    return tween::Property(rb, [rb] { return rb->position().y; }, [rb](float y) { rb->MovePosition({rb->position().x, y}); }, to,
                           duration);
}
// Degrees, the nearest way round from the angle at the start.
inline TweenPtr DORotate(Rigidbody2D* rb, float toDeg, float duration) {
    return tween::Property(rb, [rb] { return rb->rotation(); }, [rb](float a) { rb->MoveRotation(a); }, toDeg, duration);
}

}  // namespace engine
