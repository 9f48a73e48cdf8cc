/*
 * Builds sorted key lists and evaluates them as cubic Hermite segments. The constructor and AddKey
 * both keep the keys in time order, which Evaluate's binary search depends on. Step curves have no
 * mode of their own: infinite tangents mark them.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(std::vector<std::pair<float, float>> points) {
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Keyframe> k(points.size());
    for (size_t i = 0; i < points.size(); ++i) k[i] = {points[i].first, points[i].second, 0, 0};
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        float dt = k[i + 1].time - k[i].time;
        // Points at the same time get slope 0 instead of a division by zero.
        float slope = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(k));
}

AnimationCurve AnimationCurve::Steps(std::vector<std::pair<float, float>> points) {
    std::vector<Keyframe> k;
    const float inf = std::numeric_limits<float>::infinity();
    for (auto& [t, v] : points) k.push_back({t, v, inf, inf});
    return AnimationCurve(std::move(k));
}

void AnimationCurve::AddKey(Keyframe k) {
    // Lands after keys of equal time, as the stable sort does, so the last one added starts the
    // following segment.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), k.time, [](float t, const Keyframe& x) { return t < x.time; });
    keys_.insert(at, k);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // t is strictly between the first and last times here, so both neighbours exist.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    const float dt = b.time - a.time;
    // Has to come before the polynomial, which an infinite tangent would turn into infinity or
    // NaN.
    if (!(dt > 0) || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Linear points (0, 0) and (2, 10) have slope 5; at t = 1 this gives 0 + 1.25 + 5 - 1.25 = 5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
