#pragma once
// One camera's 3D triangles gathered from every renderer that draws in depth (meshes) and drawn
// together far to near, so that a ball inside a hoop or pins on a lane overlap rightly across
// renderers. The pipeline draws the set when the run of such renderers in its order ends.
#include <vector>

#include "engine/render/Graphics.h"

namespace engine {

class DepthBatch {
public:
    // One triangle (three screen vertices) at its camera depth.
    static void Add(const DrawVertex v[3], float depth);
    static bool empty();
    // Draws what was gathered, farthest first (equal depths in the order added), and empties it.
    static void Flush();
};

}  // namespace engine
