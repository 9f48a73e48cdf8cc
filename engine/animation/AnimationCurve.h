#pragma once
// A value over time: keys joined by cubic Hermite segments through their tangents. An infinite
// out-tangent (or the next key's in-tangent) holds the key's value until the next key.
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // Straight lines through (time, value) points.
    static AnimationCurve Linear(std::vector<std::pair<float, float>> points);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) { return Linear({{t0, v0}, {t1, v1}}); }
    // Each value held until the next point.
    static AnimationCurve Steps(std::vector<std::pair<float, float>> points);
    static AnimationCurve Constant(float t0, float t1, float v) { return Linear({{t0, v}, {t1, v}}); }

    void AddKey(Keyframe k);  // kept in time order
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Clamped to the first and last keys outside them; 0 with no keys.
    float Evaluate(float t) const;
    float lastTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
