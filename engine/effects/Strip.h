#pragma once
// The band drawn by line and trail renderers: it faces the camera, its width is in world units
// at each point's depth, and corners are mitred (up to a limit). Internal to the module.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"
#include "engine/render/Projector.h"

namespace engine {

struct StripPoint {
    Vector3 world;
    float width = 0;
    Color color;
};

// Appends two vertices per point and two triangles per segment whose ends are both visible;
// `loop` adds the segment from the last point back to the first.
void BuildStrip(const Projector& pj, const std::vector<StripPoint>& pts, bool loop, std::vector<DrawVertex>& v,
                std::vector<int>& idx);

}  // namespace engine
