/*
 * Capture or CaptureFrom reads the getter and fixes start_, end_ and change_; Apply then computes
 * start_ + change_ * progress, rounds it when snapping and hands it to the setter, without reading
 * the value back in between.
 */
#pragma once
// A tween of one value read and written through a getter and a setter. Internal to the module.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    ValueTween(Getter g, Setter s, T end, float duration, bool snapping = false)
        : get_(std::move(g)), set_(std::move(s)), end_(end), snapping_(snapping) {
        SetDuration(duration);
    }

protected:
    bool Capture() override {
        start_ = get_();
        // A relative end_ is an offset up to here and absolute afterwards, so a second call would
        // add the start again.
        if (relative_) end_ = start_ + end_;
        change_ = end_ - start_;
        return true;
    }
    // Swaps the ends: with a current value of 10 and a given 4 it runs from 4 to 10, or from 14 to
    // 10 when relative.
    bool CaptureFrom(bool relative) override {
        T current = get_();
        start_ = relative ? current + end_ : end_;
        end_ = current;
        change_ = end_ - start_;
        set_(Snap(start_));
        return true;
    }
    // Increments extend progress past 1: start 0, change 5, eased 0.5 and two increments give
    // 12.5.
    void Apply(float eased, int increments) override { set_(Snap(At(eased + static_cast<float>(increments)))); }
    void ReleaseCallables() override {
        Tween::ReleaseCallables();
        get_ = nullptr;
        set_ = nullptr;
    }

private:
    T At(float x) const {
        if constexpr (std::is_same_v<T, int>)
            return Mathf::RoundToInt(static_cast<float>(start_) + static_cast<float>(change_) * x);
        else
            return start_ + change_ * x;
    }
    T Snap(T v) const {
        if (!snapping_) return v;
        if constexpr (std::is_same_v<T, float>)
            return std::round(v);
        else if constexpr (std::is_same_v<T, Vector2>)
            return {std::round(v.x), std::round(v.y)};
        else if constexpr (std::is_same_v<T, Vector3>)
            return {std::round(v.x), std::round(v.y), std::round(v.z)};
        else
            return v;
    }

    Getter get_;
    Setter set_;
    T start_{}, end_{}, change_{};
    bool snapping_ = false;
};

}  // namespace engine
