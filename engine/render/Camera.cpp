/*
 * Converts points between world, camera, viewport, screen and image space, and keeps a list of the
 * living cameras. The viewport, with (0, 0) and (1, 1) at its corners, is the hub: screen and
 * image points pass through it on their way to the world and back. The projection methods share
 * aspect() and the effective sizes, so a change there moves drawing sizes, taps and rays together.
 * Constructors and the destructor maintain the list that main() and allCameras() walk.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Never destroyed: a camera still alive while static objects go (the world is one of them) can
// still take itself out.
std::vector<Camera*>& Registry() {
    static auto* r = new std::vector<Camera*>;
    return *r;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }
// Written by hand so that the copy enters the registry too. A field added to the class must be
// added here as well, or copies silently get its default.
Camera::Camera(const Camera& o) : Component(o) {
    orthographic = o.orthographic; orthographicSize = o.orthographicSize; fieldOfView = o.fieldOfView;
    nearClipPlane = o.nearClipPlane; farClipPlane = o.farClipPlane; rect = o.rect; depth = o.depth;
    backgroundColor = o.backgroundColor; clearFlags = o.clearFlags; cullingMask = o.cullingMask;
    targetSize = o.targetSize; fitWidthAspect = o.fitWidthAspect;
    Registry().push_back(this);
}
Camera::~Camera() {
    auto& r = Registry();
    // Closes the gap without reordering the rest, which keeps the creation order that main() and
    // allCameras() rely on.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Rect Camera::pixelRect() const {
    float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
    // Clamps the edges rather than the size, so a rect that hangs over the screen is cut: x = 0.5
    // with width 1 on an 800 pixel wide screen gives x = 400 and width 400. A rect wholly outside
    // ends up with no area.
    float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    return {x0 * W, y0 * H, (x1 - x0) * W, (y1 - y0) * H};
}

float Camera::aspect() const {
    if (targetSize.x > 0 && targetSize.y > 0) return targetSize.x / targetSize.y;
    Rect p = pixelRect();
    // A viewport without height counts as square, which avoids a division by zero.
    return p.height > 0 ? p.width / p.height : 1.f;
}

namespace {
// How much taller the view must be to keep the reference width: 1 when off or wide enough.
float WidthFitStretch(float reference, float actual) {
    // For a reference of 0.5625 and an actual aspect of 0.45 this gives 1.25. An orthographic size
    // of 5 then becomes 6.25, and the width in view stays 2 * 6.25 * 0.45 = 5.625, the same as 2 *
    // 5 * 0.5625.
    return reference > 0 && actual > 0 && actual < reference ? reference / actual : 1.f;
}
}  // namespace

float Camera::effectiveOrthographicSize() const { return orthographicSize * WidthFitStretch(fitWidthAspect, aspect()); }

float Camera::effectiveFieldOfView() const {
    float k = WidthFitStretch(fitWidthAspect, aspect());
    if (k == 1.f) return fieldOfView;
    // The visible height grows with the tangent of the half angle, so the stretch goes on the
    // tangent and not on the angle: 60 degrees stretched by 1.25 gives about 71.6, not 75.
    return 2 * std::atan(std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * k) * Mathf::Rad2Deg;
}

Vector2 Camera::imageSize() const {
    if (targetSize.x > 0 && targetSize.y > 0) return targetSize;
    Rect p = pixelRect();
    return {p.width, p.height};
}
Vector3 Camera::ImageToViewportPoint(Vector3 i) const {
    Vector2 s = imageSize();
    return {s.x > 0 ? i.x / s.x : 0, s.y > 0 ? i.y / s.y : 0, i.z};
}
// With a targetSize of 200 x 100 shown over a full 800 x 600 screen, the image point (100, 50)
// becomes (0.5, 0.5) in the viewport and (400, 300) on the screen.
Vector3 Camera::ImageToScreenPoint(Vector3 i) const { return ViewportToScreenPoint(ImageToViewportPoint(i)); }
Vector3 Camera::ScreenToImagePoint(Vector3 screen) const {
    Vector3 v = ScreenToViewportPoint(screen);
    Vector2 s = imageSize();
    return {v.x * s.x, v.y * s.y, v.z};
}
Vector3 Camera::WorldToImagePoint(Vector3 w) const {
    Vector3 v = WorldToViewportPoint(w);
    Vector2 s = imageSize();
    return {v.x * s.x, v.y * s.y, v.z};
}
Ray Camera::ImagePointToRay(Vector3 i) const { return ViewportPointToRay(ImageToViewportPoint(i)); }

Vector3 Camera::WorldToCameraPoint(Vector3 w) const {
    Transform* t = transform();
    // Undoes the position first and the rotation second, the reverse of ViewportToWorldPoint. The
    // transform's scale takes no part.
    return Quaternion::Inverse(t->rotation()) * (w - t->position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    // With orthographic size 5, aspect 2 and an unrotated camera at the origin, the point (5, 2.5,
    // 10) has halfH 5 and halfW 10, and gives (0.75, 0.75, 10). In perspective a depth near zero
    // is replaced for the division, while the returned z stays the real one.
    Vector3 c = WorldToCameraPoint(w);
    float halfH, halfW;
    if (orthographic) {
        halfH = effectiveOrthographicSize();
    } else {
        // a point behind the camera projects mirrored; its negative depth tells callers so
        float z = std::fabs(c.z) < 1e-6f ? 1e-6f : c.z;
        halfH = z * std::tan(effectiveFieldOfView() * 0.5f * Mathf::Deg2Rad);
    }
    halfW = halfH * aspect();
    // A view of no height, from a size or angle of 0, puts the point at the centre instead of
    // dividing by zero.
    if (std::fabs(halfH) < 1e-12f) return {0.5f, 0.5f, c.z};
    return {0.5f + c.x / (2 * halfW), 0.5f + c.y / (2 * halfH), c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    // In perspective v.z sets how far apart the points lie: at depth 0 every viewport point gives
    // the camera's own position, so callers must pass a real depth.
    float halfH = orthographic ? effectiveOrthographicSize() : v.z * std::tan(effectiveFieldOfView() * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    Vector3 c{(v.x - 0.5f) * 2 * halfW, (v.y - 0.5f) * 2 * halfH, v.z};
    Transform* t = transform();
    return t->position() + t->rotation() * c;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = pixelRect();
    // Points outside the viewport give values below 0 or above 1; they are not clamped. An empty
    // viewport gives 0.
    return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

// Orthographic rays run parallel, starting on the near plane. Perspective rays take their
// direction from two points one unit of depth apart, which still works with a near plane of 0,
// where the first point is the camera itself.
Ray Camera::ViewportPointToRay(Vector3 v) const {
    Transform* t = transform();
    if (orthographic) return Ray(ViewportToWorldPoint({v.x, v.y, nearClipPlane}), t->forward());
    Vector3 nearP = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    Vector3 farP = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1});
    return Ray(nearP, farP - nearP);
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    // Cameras register in their constructor, so one without a game object can turn up here; that
    // is tested before the active state. The result is a snapshot of pointers the caller does not
    // own.
    for (Camera* c : Registry())
        if (c->IsAlive() && c->gameObject() && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

Camera* Camera::main() {
    // With several matching cameras the one created first wins; `depth` plays no part.
    for (Camera* c : Registry())
        if (c->IsAlive() && c->gameObject() && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

Vector2 Camera::MainWorldToScreen(Vector3 w) {
    Camera* c = main();
    if (!c) {
        Log::Error("No main camera to map a world point to the screen");
        // Without a camera the world x and y come back unchanged, so the log is the one sign that
        // no mapping took place.
        return {w.x, w.y};
    }
    return Vector2(c->WorldToScreenPoint(w));
}

}  // namespace engine
