/*
 * Copies a camera's pose, lens and pixel rectangle once, then projects camera-space points with
 * plain arithmetic. It is a snapshot: after the camera moves or changes its lens, a new Projector
 * is needed.
 */
#include "engine/render/Projector.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

Projector::Projector(const Camera& cam) {
    Transform* t = cam.transform();
    invRotation_ = Quaternion::Inverse(t->rotation());
    position_ = t->position();
    rect_ = cam.pixelRect();
    orthographic_ = cam.orthographic;
    orthoSize_ = cam.effectiveOrthographicSize();
    tanHalfFov_ = std::tan(cam.effectiveFieldOfView() * 0.5f * Mathf::Deg2Rad);
    aspect_ = cam.aspect();
    near_ = cam.nearClipPlane;
}

Vector2 Projector::ToScreen(Vector3 c) const {
    // A perspective depth within 1e-6 of zero becomes 1e-6, which keeps the divisions below
    // finite; HalfHeight ignores depth for an orthographic camera.
    float z = orthographic_ || std::fabs(c.z) >= 1e-6f ? c.z : 1e-6f;
    float halfH = HalfHeight(z);
    if (std::fabs(halfH) < 1e-12f) return rect_.center();
    float halfW = halfH * aspect_;
    // With halfH 5, rect y 0 and height 100, c.y = 2.5 gives 0.5 + 2.5 / 10 = 0.75, so pixel 75.
    return {rect_.x + (0.5f + c.x / (2 * halfW)) * rect_.width, rect_.y + (0.5f + c.y / (2 * halfH)) * rect_.height};
}

float Projector::PixelsPerUnit(float depth) const {
    float halfH = HalfHeight(depth);
    return std::fabs(halfH) < 1e-12f ? 0.f : rect_.height / (2 * std::fabs(halfH));
}

}  // namespace engine
