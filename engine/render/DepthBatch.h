#pragma once
// One camera's 3D triangles gathered from every renderer that draws in depth (meshes) and drawn
// together through a depth buffer (DepthRaster), so that a ball inside a hoop, pins on a lane or
// two crossing boxes hide each other rightly per pixel, across renderers. The finished picture is
// blended onto the target in one copy. The pipeline draws the set as a layer when the run of such
// renderers in its order ends, and the picture when a renderer of another kind comes.
#include "engine/render/Graphics.h"

namespace engine {

class DepthBatch {
public:
    // One triangle (three screen vertices) at one camera depth for all its corners.
    static void Add(const DrawVertex v[3], float depth);
    // One triangle with each corner's camera depth (distance along the view); in perspective the
    // depth between corners is interpolated as the projection does.
    static void Add(const DrawVertex v[3], const float depth[3], bool perspective);
    // Nothing gathered and no picture under way.
    static bool empty();
    // Draws what was gathered into the picture under way, over all it holds whatever their
    // depths (a higher sorting order): opaque triangles by the depth buffer, see-through ones
    // after them, farthest first (equal depths in the order added). Opaque layers share one
    // picture; see-through ones begin a picture of their own.
    static void Layer();
    // Layer, then the picture onto the target in one copy.
    static void Flush();
};

}  // namespace engine
