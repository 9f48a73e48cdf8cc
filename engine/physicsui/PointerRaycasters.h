#pragma once
// Pointer events for world objects: the event system asks each camera, top-most depth first, what
// lies under a screen point; these answer with 2D colliders, then 3D colliders, on the layers the
// camera draws (Ignore Raycast excluded).
namespace engine::physics {

// Adds the 2D and the 3D world raycaster once; later calls do nothing.
void RegisterPointerRaycasters();

}  // namespace engine::physics
