#pragma once
// One camera's 3D triangles gathered from every renderer that draws in depth (meshes) and drawn
// together through a depth buffer (DepthRaster), so that a ball inside a hoop, pins on a lane or
// two crossing boxes hide each other rightly per pixel, across renderers. The finished picture is
// blended onto the target in one copy. The pipeline draws the set when the run of such renderers
// in its order ends.
#include "engine/render/Graphics.h"

namespace engine {

class DepthBatch {
public:
    // One triangle (three screen vertices) at one camera depth for all its corners.
    static void Add(const DrawVertex v[3], float depth);
    // One triangle with each corner's camera depth (distance along the view); in perspective the
    // depth between corners is interpolated as the projection does.
    static void Add(const DrawVertex v[3], const float depth[3], bool perspective);
    static bool empty();
    // Draws what was gathered and empties it: opaque triangles by the depth buffer, see-through
    // ones after them, farthest first (equal depths in the order added).
    static void Flush();
};

}  // namespace engine
