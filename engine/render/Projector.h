#pragma once
// A camera's projection read once, for renderers that project many world points (meshes, lines,
// trails, particles, world text): world to camera space (x right, y up, z forward), then to
// screen pixels (y up), as Camera::WorldToScreenPoint does point by point.
#include "engine/core/Math.h"

namespace engine {

class Camera;

class Projector {
public:
    explicit Projector(const Camera& cam);

    Vector3 ToCamera(Vector3 world) const { return invRotation_ * (world - position_); }
    Vector3 DirectionToCamera(Vector3 worldDir) const { return invRotation_ * worldDir; }
    // ToCamera as a matrix, for many points at once.
    Matrix4x4 WorldToCameraMatrix() const {
        return Matrix4x4::TRS(Vector3::zero(), invRotation_, Vector3::one()) * Matrix4x4::TRS(-position_, Quaternion::identity(), Vector3::one());
    }
    // A camera-space point to the screen; perspective points need z > 0.
    Vector2 ToScreen(Vector3 c) const;
    Vector2 WorldToScreen(Vector3 world) const { return ToScreen(ToCamera(world)); }
    // Screen pixels per world unit at a camera-space depth.
    float PixelsPerUnit(float depth) const;
    // Perspective drawing keeps only what lies beyond the near plane; orthographic keeps all, as
    // sprites do.
    bool Visible(Vector3 c) const { return orthographic_ || c.z >= near_; }

    bool orthographic() const { return orthographic_; }
    float nearClipPlane() const { return near_; }
    Rect pixelRect() const { return rect_; }

private:
    float HalfHeight(float depth) const { return orthographic_ ? orthoSize_ : depth * tanHalfFov_; }
    Quaternion invRotation_;
    Vector3 position_;
    Rect rect_;
    bool orthographic_ = true;
    float orthoSize_ = 5, tanHalfFov_ = 0.577f, aspect_ = 1, near_ = 0.3f;
};

}  // namespace engine
