/*
 * Checks EvaluateEase against known results. A table of time and value pairs covers the shape of
 * the curves, a sweep over the enum covers both ends and times outside 0 to 1, and two further
 * tests pass the optional parameters that change Flash, Back and Elastic. The cases call the
 * function directly and share nothing but the constant table, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

struct Point {
    Ease ease;
    float t;
    float expected;
};

// Values from the closed forms (Back overshoot 1.70158; Elastic amplitude 1, period 0.3).
const Point kPoints[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.5f, 0.5f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.5f, 0.86602540f},
    {Ease::InOutCirc, 0.25f, 0.06698730f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.5f, 0.5f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::InOutElastic, 0.5f, 0.5f},
    // two flashes: at once to the end, back to the start at half time, to the end again
    {Ease::Flash, 0.0f, 1.0f},
    {Ease::Flash, 0.25f, 0.5f},
    {Ease::Flash, 0.5f, 0.0f},
    {Ease::Flash, 0.75f, 0.5f},
    {Ease::Flash, 1.0f, 1.0f},
    {Ease::InFlash, 0.75f, 0.25f},
    {Ease::OutFlash, 0.75f, 0.75f},
};

TEST(Ease, KnownPoints) {
    // The tolerance absorbs float rounding, and the message names the row by its enum number and
    // time, since the table has no labels.
    for (const Point& p : kPoints)
        EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.expected, 2e-6f) << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, EveryEaseButFlashStartsAtZeroAndEndsAtOne) {
    // The sweep relies on the enum order: Linear first, consecutive values, and the flashes from
    // Flash on. An ease added before Flash is covered without touching this test.
    for (int i = static_cast<int>(Ease::Linear); i < static_cast<int>(Ease::Flash); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_EQ(EvaluateEase(e, 0), 0.f) << i;
        EXPECT_EQ(EvaluateEase(e, 1), 1.f) << i;
        // Times outside 0 to 1 are clamped, so even the overshooting eases give exactly 0 and 1
        // there.
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.f) << i;
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.f) << i;
    }
}

TEST(Ease, FlashCountDecidesTheEndValue) {
    // An odd count ends back at 0 and an even one at 1. Zero flashes give 0.
    const struct {
        float count;
        float atEnd;
    } cases[] = {{1, 0}, {2, 1}, {3, 0}, {4, 1}, {0, 0}};
    for (auto c : cases) EXPECT_EQ(EvaluateEase(Ease::Flash, 1, c.count), c.atEnd) << c.count;
}

TEST(Ease, ParametersChangeBackAndElastic) {
    // no overshoot: OutBack becomes OutCubic
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0.f), 0.875f, 1e-6f);
    // a longer period swings less often: at t = 0.5 with period 1 the sine is at (0.5 - 0.25) turns
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, 1.f, 1.f), 1 + std::pow(2.f, -5.f) * std::sin(0.25f * 2 * 3.14159265f),
                1e-6f);
}

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

}  // namespace
