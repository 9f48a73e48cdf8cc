#pragma once
// The least character controller: an upright capsule that a script moves by a step; it stops at
// solid colliders and slides along them (up to three bends a step), feeling no forces and
// pushing nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CharacterController : public Component {
public:
    // Which sides touched something during the last Move (bits).
    enum CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

    float radius = 0.5f;
    float height = 2;
    Vector3 center;
    // Kept between the capsule and what it touches, so the next step starts clear of it.
    float skinWidth = 0.02f;

    // Moves by `motion` (world units) as far as the solid colliders let it; the flags of the
    // contacts on the way.
    int Move(Vector3 motion);
    int collisionFlags() const { return flags_; }
    bool isGrounded() const { return (flags_ & Below) != 0; }
    // The last move's displacement over its frame's time.
    Vector3 velocity() const { return velocity_; }

private:
    int flags_ = None;
    Vector3 velocity_;
};

}  // namespace engine
