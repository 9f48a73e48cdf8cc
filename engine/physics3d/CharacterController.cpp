/*
 * Sweeps a capsule along the requested step, stops it short of each solid hit, turns the rest
 * along the surface, and writes the transform once at the end.
 */
#include "engine/physics3d/CharacterController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"

namespace engine {

int CharacterController::Move(Vector3 motion) {
    flags_ = None;
    Vector3 position = transform()->position() + center;
    const Vector3 start = position;
    Vector3 remaining = motion;
    for (int bend = 0; bend < 3; ++bend) {
        const float length = remaining.magnitude();
        if (length < 1e-6f) break;
        const Physics::CapsuleSweep sweep = Physics::SweepCapsule(position, height, radius, remaining, gameObject());
        if (!sweep.hit) {
            position += remaining;
            break;
        }
        const Vector3 direction = remaining / length;
        // Length 1, fraction 0.5 and skin 0.02 give 0.48; a hit nearer than the skin gives 0, not
        // a step back.
        const float travel = std::max(0.f, sweep.fraction * length - skinWidth);
        position += direction * travel;
        // 0.7 is the cosine of about 45 degrees: steeper slopes count as Sides.
        if (sweep.normal.y > 0.7f) flags_ |= Below;
        else if (sweep.normal.y < -0.7f) flags_ |= Above;
        else flags_ |= Sides;
        // what is left of the step, along the surface
        Vector3 left = remaining - direction * travel;
        left -= sweep.normal * Vector3::Dot(left, sweep.normal);
        remaining = left;
    }
    transform()->SetPosition(position - center);
    const float dt = Time::deltaTime;
    // Taken from the distance covered, not `motion`, so a fully blocked move gives zero.
    velocity_ = dt > 0 ? (position - start) / dt : Vector3{};
    return flags_;
}

}  // namespace engine
