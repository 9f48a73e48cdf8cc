#pragma once
// Tweens that move a 2D body through the physics: each update hands the tween's value to
// MovePosition / MoveRotation, so the body travels with a velocity and strikes what it meets
// (a transform tween teleports it and leaves it at rest). Header-only over tween::Property,
// so only code that uses them links engine_tween.
#include <memory>
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/PathCurve.h"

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

// Along the waypoints from the body's position now, at constant pace, on the curve the transform
// path tween walks; the body moves in the physics step, so it strikes what it meets on the way.
// A restart loop walks the same curve again from its start. The mode is accepted as the
// transform tween's is.
inline TweenPtr DOPath(Rigidbody2D* rb, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                       PathMode = PathMode::Full3D, int resolution = 10) {
    if (!rb) return tween::MissingTarget("DOPath");
    const Vector2 at = rb->position();
    auto curve = std::make_shared<PathCurve>(Vector3{at.x, at.y, 0}, waypoints, type, resolution);
    auto progress = std::make_shared<float>(0.f);
    return tween::Property(rb, [progress] { return *progress; },
                           [rb, curve, progress](float f) {
                               *progress = f;
                               const Vector3 p = curve->At(f);
                               rb->MovePosition({p.x, p.y});
                           },
                           1.f, duration);
}

}  // namespace engine
