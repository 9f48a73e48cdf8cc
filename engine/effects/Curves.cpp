/*
 * Keeps colour and alpha as two separate key lists sorted by time, and blends each on its own when
 * a gradient is evaluated.
 */
#include "engine/effects/Curves.h"

#include <algorithm>

namespace engine {

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

namespace {
// Needs keys in ascending time. Values 0 at 0.2 and 1 at 0.6 give 0.25 at t = 0.3. Two keys at one
// time make a hard step, with the earlier one used at exactly that time.
template <class Key, class V, class Get>
V Blend(const std::vector<Key>& keys, float t, V none, Get get) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1.f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    Color c = Blend(colorKeys, t, Color::white(), [](const GradientColorKey& k) { return k.color; });
    // Replaces the alpha blended from the colour keys, so Between passes alpha as keys of its own.
    c.a = Blend(alphaKeys, t, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

Gradient Gradient::Between(Color from, Color to) {
    Gradient g;
    g.SetKeys({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
    return g;
}

}  // namespace engine
