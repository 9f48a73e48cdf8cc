/*
 * Finds the object under a screen point in the 2D world and in the 3D one, limited to the default
 * raycast layers the camera also draws, through two functions that registration hands to the event
 * system.
 */
#include "engine/physicsui/PointerRaycasters.h"

#include <cmath>

#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine::physics {
namespace {
GameObject* Pick2D(Camera& cam, Vector2 screen) {
    int mask = kDefaultRaycastLayers & cam.cullingMask;
    if (cam.orthographic) return Physics2D::PickAtWorldPoint(Vector2(cam.ScreenToWorldPoint({screen.x, screen.y, 0})), mask);
    // A perspective view meets the 2D world where its ray crosses the plane z = 0.
    Ray ray = cam.ScreenPointToRay({screen.x, screen.y, 0});
    // A ray almost parallel to the plane has no usable crossing, and dividing by its z would blow
    // up.
    if (std::fabs(ray.direction.z) < 1e-6f) return nullptr;
    // From z = -10 with direction z 0.5, t is 20; a negative t puts the plane behind the camera.
    float t = -ray.origin.z / ray.direction.z;
    if (t < 0) return nullptr;
    return Physics2D::PickAtWorldPoint(Vector2(ray.GetPoint(t)), mask);
}

GameObject* Pick3D(Camera& cam, Vector2 screen) {
    Ray ray = cam.ScreenPointToRay({screen.x, screen.y, 0});
    return Physics::PickRay(ray.origin, ray.direction, kDefaultRaycastLayers & cam.cullingMask);
}
}  // namespace

void RegisterPointerRaycasters() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    EventSystem::AddWorldRaycaster(&Pick2D);
    EventSystem::AddWorldRaycaster(&Pick3D);
}

}  // namespace engine::physics
