/*
 * Flattens a path into sample points with the running distance to each, then finds a point by
 * distance instead of by curve parameter, which is what keeps the pace even. The constructor fills
 * both vectors to the same length, and At relies on that when it uses one index for both.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace engine {

PathCurve::PathCurve(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution) {
    resolution = std::clamp(resolution, 1, 1000);
    std::vector<Vector3> p{start};
    p.insert(p.end(), waypoints.begin(), waypoints.end());
    samples_.push_back(p[0]);
    const int last = static_cast<int>(p.size()) - 1;
    for (int i = 0; i < last; ++i) {
        if (type == PathType::Linear) {
            samples_.push_back(p[static_cast<size_t>(i + 1)]);
            continue;
        }
        // The first and last segments lack an outer neighbour, so the clamped index repeats the
        // end point in its place.
        const Vector3 p0 = p[static_cast<size_t>(std::max(i - 1, 0))], p1 = p[static_cast<size_t>(i)], p2 = p[static_cast<size_t>(i + 1)],
                      p3 = p[static_cast<size_t>(std::min(i + 2, last))];
        // Starts at 1 because the sample at t = 0 is the previous segment's end, already stored.
        for (int k = 1; k <= resolution; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(resolution);
            const float t2 = t * t, t3 = t2 * t;
            samples_.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f);
        }
    }
    lengths_.assign(1, 0);
    for (size_t i = 1; i < samples_.size(); ++i) lengths_.push_back(lengths_.back() + Vector3::Distance(samples_[i - 1], samples_[i]));
}

Vector3 PathCurve::At(float fraction) const {
    if (samples_.empty()) return {};
    if (samples_.size() < 2 || lengths_.back() <= 0) return samples_.back();
    const float d = std::clamp(fraction, 0.f, 1.f) * lengths_.back();
    // With lengths 0, 2, 10 and fraction 0.5, d is 5, i becomes 2 and f is 3/8.
    size_t i = static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin());
    if (i >= lengths_.size()) i = lengths_.size() - 1;
    if (i == 0) i = 1;
    const float seg = lengths_[i] - lengths_[i - 1];
    // A repeated waypoint at the end of the path gives a segment of no length, which must not be
    // divided by.
    const float f = seg > 0 ? (d - lengths_[i - 1]) / seg : 1.f;
    return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], f);
}

}  // namespace engine
