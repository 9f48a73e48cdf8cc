#pragma once
// Easing curves: map a tween's normalised time (0..1) to its progress (0 = start value, 1 = end).
#include <functional>
#include <limits>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// A custom curve (a scene's animation curve): normalised time in, progress out.
using EaseCurve = std::function<float(float)>;

// The ease of every tween that sets none is OutQuad. Sequences are the exception: they run
// Linear unless SetEase is called on them.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

inline constexpr float kEaseDefaultParam = std::numeric_limits<float>::quiet_NaN();

// The usual closed forms. Parameters left at NaN take the ease's own default:
//   Back     overshoot 1.70158 (InOutBack scales it by 1.525)
//   Elastic  amplitude 1 (values below 1 count as 1) and period 0.3 of the duration
//            (0.45 for InOutElastic)
//   Flash    overshootOrAmplitude is the number of flashes (rounded, at least 1, default 2). Each
//            flash is one stretch of the duration: the even ones jump to the end value and go
//            back towards the start, the odd ones go to the end value, so an even count ends on
//            the end value and an odd count on the start value. In/Out/InOut shape each stretch
//            like the quadratic eases; the period is not used.
// Every ease but the flashes gives exactly 0 at t <= 0 and 1 at t >= 1.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kEaseDefaultParam, float period = kEaseDefaultParam);

}  // namespace engine
