#pragma once
// Values over a normalised time (0..1) for effects: colour gradients (curves are the animation
// module's AnimationCurve), and the "constant or random between two constants" values of particle
// settings.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Colour and alpha keys, each blended linearly between its neighbours; constant beyond the
// first and last. Without keys: white.
class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    Color Evaluate(float t) const;
    // From one colour to another, alpha included.
    static Gradient Between(Color from, Color to);
};

// A constant, or a value drawn uniformly between two constants.
struct MinMaxCurve {
    float constantMin = 0, constantMax = 0;
    MinMaxCurve(float constant = 0) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float mn, float mx) : constantMin(mn), constantMax(mx) {}
    float constant() const { return constantMax; }
    float Draw(Rng& rng) const { return constantMin == constantMax ? constantMax : rng.Range(constantMin, constantMax); }
};

// A colour, or one blended at random between two colours.
struct MinMaxGradient {
    Color colorMin = Color::white(), colorMax = Color::white();
    MinMaxGradient(Color c = Color::white()) : colorMin(c), colorMax(c) {}
    MinMaxGradient(Color a, Color b) : colorMin(a), colorMax(b) {}
    Color color() const { return colorMax; }
    Color Draw(Rng& rng) const { return colorMin == colorMax ? colorMax : Color::Lerp(colorMin, colorMax, rng.NextFloat01Closed()); }
};

}  // namespace engine
