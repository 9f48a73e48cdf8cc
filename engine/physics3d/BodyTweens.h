#pragma once
// Tweens that move a 3D body through the physics: each update hands the tween's value to
// MovePosition / MoveRotation, so the body travels with a velocity and strikes what it meets
// (a transform tween teleports it and leaves it at rest). Header-only over tween::Property,
// so only code that uses them links engine_tween.
#include <memory>
#include <optional>

#include "engine/physics3d/Physics3D.h"
#include "engine/tween/DOTween.h"

namespace engine {

inline TweenPtr DOMove(Rigidbody* rb, Vector3 to, float duration) {
    return tween::Property(rb, [rb] { return rb->position(); }, [rb](Vector3 p) { rb->MovePosition(p); }, to, duration);
}
// Turns the shortest way from the rotation at the start to the one of these Euler angles.
inline TweenPtr DORotate(Rigidbody* rb, Vector3 toEuler, float duration) {
    Quaternion to = Quaternion::Euler(toEuler);
    auto from = std::make_shared<std::optional<Quaternion>>();
    return tween::Property(
        rb, [] { return 0.f; },
        [rb, from, to](float f) {
            if (!*from) *from = rb->rotation();  // read once, at the first update
            rb->MoveRotation(Quaternion::SlerpUnclamped(**from, to, f));
        },
        1.f, duration);
}

}  // namespace engine
