#pragma once
// Small generic helpers for terse scene code. "Absent" covers a null pointer and an engine object
// that has been destroyed (also through an engine::Ref).
#include <array>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace Orvex {

namespace detail {
template <typename T>
bool Absent(const T&) {
    return false;  // a value is never absent
}
template <typename T>
bool Absent(T* p) {
    if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<T>>) return !engine::IsAlive(p);
    else return p == nullptr;
}
template <typename T>
bool Absent(const engine::Ref<T>& r) {
    return !r;
}
template <typename F>
struct IsStdFunction : std::false_type {};
template <typename R, typename... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};
// Only function objects that can be empty are tested for absence.
template <typename F>
bool MissingAction(const F& f) {
    using D = std::decay_t<F>;
    if constexpr (IsStdFunction<D>::value || std::is_pointer_v<D>) return !f;
    else return false;
}
}  // namespace detail

class CommonExtension {
public:
    // Clamped into the closed range between the smaller and the larger end; NaN stays NaN.
    static float CutOffInclusive(float value, float end1, float end2) {
        float lo = end1 < end2 ? end1 : end2, hi = end1 < end2 ? end2 : end1;
        if (value < lo) value = lo;
        if (value > hi) value = hi;
        return value;
    }
    static int CutOffInclusive(int value, int end1, int end2) {
        int lo = end1 < end2 ? end1 : end2, hi = end1 < end2 ? end2 : end1;
        if (value < lo) value = lo;
        if (value > hi) value = hi;
        return value;
    }

    // Runs the action (with the object, or without arguments) unless the object is absent.
    template <typename P, typename F>
    static P IfNotNull(P obj, F&& action) {
        if (!detail::Absent(obj)) Invoke(obj, std::forward<F>(action));
        return obj;
    }
    template <typename P, typename F>
    static P IfNull(P obj, F&& action) {
        if (detail::Absent(obj)) Invoke(obj, std::forward<F>(action));
        return obj;
    }
    // Runs the action with the object and returns it (configuring inside one expression).
    template <typename T, typename F>
    static T PassTo(T obj, F&& action) {
        action(obj);
        return obj;
    }

    template <typename T, typename... V>
    static bool IsInSet(const T& t, const V&... set) {
        return ((t == set) || ...);
    }
    template <typename T, typename V>
    static bool IsInSet(const T& t, const std::vector<V>& set) {
        for (const auto& v : set)
            if (t == v) return true;
        return false;
    }

    // A uniformly drawn element; T's default for an empty array.
    template <typename T>
    static T RandomItem(const std::vector<T>& arr) {
        if (arr.empty()) return T{};
        return arr[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(arr.size())))];
    }
    template <typename T, size_t N>
    static T RandomItem(const std::array<T, N>& arr) {
        if constexpr (N == 0) return T{};
        else return arr[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(N)))];
    }

private:
    template <typename P, typename F>
    static void Invoke(P& obj, F&& action) {
        if (detail::MissingAction(action)) return;  // an absent action is skipped
        if constexpr (std::is_invocable_v<F, P&>) action(obj);
        else action();
    }
};

}  // namespace Orvex
