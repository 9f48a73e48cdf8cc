/*
 * Turns normalised time into progress with a closed formula per curve, chosen by a switch. The
 * flash curves leave first through their own function, because they do not simply run from 0 to 1;
 * the others have their ends pinned, so the formulas only see t strictly between 0 and 1. Progress
 * may leave that range in the back and elastic curves, so code that applies it must not assume
 * 0..1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas, with n equal to d squared so that they join at 1: at t = 1/d the first gives
// n/(d*d) = 1, and at 2/d the second gives 0.25 + 0.75 = 1. The added constants are the low points
// of the later bounces.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Returns {amplitude, phase shift} for the elastic eases; period in fractions of the duration.
void ElasticShape(float amplitude, float period, float& a, float& s) {
    a = amplitude;
    if (a < 1) {
        a = 1;
        s = period / 4;
    } else {
        // Chosen so that a * sin(s * 2pi / period) is 1, which makes the out curve start at 0 and
        // the in curve arrive at 1. For a = 1 it equals period / 4, the value used above.
        s = period / kTwoPi * std::asin(1 / a);
    }
}

float FlashShape(Ease e, float s) {
    switch (e) {
        case Ease::InFlash: return s * s;
        case Ease::OutFlash: return 1 - (1 - s) * (1 - s);
        case Ease::InOutFlash: return s < 0.5f ? 2 * s * s : 1 - (2 - 2 * s) * (2 - 2 * s) / 2;
        default: return s;
    }
}

float EvaluateFlash(Ease e, float t, float count) {
    int n = std::isnan(count) ? 2 : static_cast<int>(std::lround(count));
    if (n < 1) n = 1;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // For n = 2, t = 0.75 falls in stretch k = 1 with s = 0.5. At t = 1 the index would be n, so
    // it is pulled back to the last stretch, with s = 1.
    int k = static_cast<int>(std::floor(t * n));
    if (k > n - 1) k = n - 1;
    float s = t * n - k;
    float shaped = FlashShape(e, s);
    return k % 2 == 0 ? 1 - shaped : shaped;
}

}  // namespace

float EvaluateEase(Ease e, float t, float p1, float p2) {
    if (e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash) return EvaluateFlash(e, t, p1);
    // The formulas need these limits: InExpo would give about 0.001 at t = 0, and the circular
    // curves would take the root of a negative number outside 0..1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float back = std::isnan(p1) ? 1.70158f : p1;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        // The second half runs u from -1 to 0, so the halves meet: at t = 0.5 it gives 0.5 * -1 +
        // 1 = 0.5. The other InOut powers are joined in the same way.
        case Ease::InOutCubic: { if (t < 0.5f) return 4 * t * t * t; float u = 2 * t - 2; return 0.5f * u * u * u + 1; }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
        case Ease::InOutQuart: { if (t < 0.5f) return 8 * t * t * t * t; float u = 2 * t - 2; return 1 - 0.5f * u * u * u * u; }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { float u = t - 1; return u * u * u * u * u + 1; }
        case Ease::InOutQuint: { if (t < 0.5f) return 16 * t * t * t * t * t; float u = 2 * t - 2; return 0.5f * u * u * u * u * u + 1; }
        case Ease::InExpo: return std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo: return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10) : 1 - 0.5f * std::pow(2.f, -20 * t + 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: { float u = t - 1; return std::sqrt(1 - u * u); }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            float u = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        case Ease::InElastic: {
            float a, s, p = std::isnan(p2) ? 0.3f : p2;
            ElasticShape(std::isnan(p1) ? 1.f : p1, p, a, s);
            float u = t - 1;
            return -(a * std::pow(2.f, 10 * u) * std::sin((u - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            float a, s, p = std::isnan(p2) ? 0.3f : p2;
            ElasticShape(std::isnan(p1) ? 1.f : p1, p, a, s);
            return a * std::pow(2.f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
        }
        case Ease::InOutElastic: {
            float a, s, p = std::isnan(p2) ? 0.45f : p2;
            ElasticShape(std::isnan(p1) ? 1.f : p1, p, a, s);
            float u = 2 * t - 1;
            if (u < 0) return -0.5f * (a * std::pow(2.f, 10 * u) * std::sin((u - s) * kTwoPi / p));
            return a * std::pow(2.f, -10 * u) * std::sin((u - s) * kTwoPi / p) * 0.5f + 1;
        }
        // The bracket is negative while t < back / (back + 1), about 0.63 by default, so the value
        // dips below 0 before it rises.
        case Ease::InBack: return t * t * ((back + 1) * t - back);
        case Ease::OutBack: { float u = t - 1; return u * u * ((back + 1) * u + back) + 1; }
        case Ease::InOutBack: {
            float s = back * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        // The out curve mirrored in both time and value, so the small bounces come first.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : (1 + OutBounce(2 * t - 1)) * 0.5f;
        default: return t;
    }
}

}  // namespace engine
