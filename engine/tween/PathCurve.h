#pragma once
// A path through waypoints, walked at constant pace: straight segments or a Catmull-Rom curve
// measured with `resolution` samples per segment. The path tweens of transforms and of bodies
// both walk it, so a body follows the very curve a transform would.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };
// Accepted for the callers that name one; it would only steer an orientation along the path,
// which is not offered, so every mode moves the same way.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

class PathCurve {
public:
    PathCurve() = default;
    // From `start` through `waypoints`.
    PathCurve(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution);
    // The point `fraction` (0..1, clamped) of the way along; the start for an empty path.
    Vector3 At(float fraction) const;
    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    bool Empty() const { return samples_.empty(); }

private:
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;
};

}  // namespace engine
